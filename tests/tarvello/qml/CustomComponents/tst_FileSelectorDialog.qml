import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.folderlistmodel
import Common
import CustomComponents
import RendererWrapper

TestCase {
    id: testCase

    name: "FileSelectorDialog"
    // Folder listings come from a thread of their own, late on a loaded machine.
    readonly property int listingTimeout: 20000
    when: windowShown
    width: 200
    height: 200

    // The open project's library; the chooser reads it as the core's root path.
    property string library: ""

    Component {
        id: chooserComponent

        FileSelectorDialog {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // Qt 6.4's object lists are not JavaScript arrays.
    function listOf(list) {
        const items = []
        for (let i = 0; i < list.length; ++i)
            items.push(list[i])
        return items
    }

    function init() {
        library = testFiles.newFolder().toString()
        for (const folder of ["Scripts", "Scripts/Nested", "Fonts", "TextFiles", "GlobalVariables"])
            verify(testFiles.makeFolder(library + "/" + folder))
        for (const file of ["Scripts/beta.php", "Scripts/Alpha.php", "Scripts/delta.php", "Scripts/Charlie.php",
                            "Scripts/notes.txt", "Scripts/Nested/deep.php", "Fonts/Local_8x8.pcf",
                            "Fonts/readme.txt", "TextFiles/lines.txt"])
            verify(testFiles.writeFile(library + "/" + file, "x"))
        fileSystemManager.onCreateProjectClicked(rendererWrapper, library, "chooser",
                                                 RendererWrapper.PrinterType.Halvar, 200, 7)
        compare(fileSystemManager.rootPath.toString(), library)
    }

    function createChooser(properties) {
        const chooser = createTemporaryObject(chooserComponent, testCase, properties)
        verify(chooser)
        chooser.show()
        tryCompare(chooser, "visible", true)
        tryCompare(chooser.dialog, "opened", true)
        return chooser
    }

    // The folder model fills and sorts in the background: wait for the four scripts in their
    // final order and for their cells to be laid out before touching them.
    function waitForScripts(chooser) {
        const model = part(chooser, "fileSystemModel")
        tryCompare(model, "count", 4, listingTimeout)
        tryVerify(() => model.get(0, "fileName") === "Alpha.php" && model.get(3, "fileName") === "delta.php",
                  listingTimeout)
        tryVerify(() => cells(sections(chooser)[0]).length === 4 && cells(sections(chooser)[0])[3].x === 3 * 120,
                  listingTimeout)
    }

    function part(chooser, objectName) {
        const found = findChild(chooser, objectName)
        verify(found, objectName)
        return found
    }

    function sections(chooser) {
        return listOf(part(chooser, "container").children).filter(child => child.objectName === "section")
    }

    function gridOf(section) {
        return findChild(section, "grid")
    }

    function cells(section) {
        return listOf(gridOf(section).children).filter(child => child.objectName === "cell")
    }

    function names(section) {
        return cells(section).map(cell => cell.name)
    }

    function highlighted(chooser) {
        const found = []
        sections(chooser).forEach((section, s) => cells(section).forEach((cell, c) => {
            if (cell.color === chooser.dialog.palette.highlight)
                found.push([s, c])
        }))
        return found
    }

    // "Import file...": the browser shows the folder, the files are picked (with Ctrl after the
    // first) and accepted, as the user does.
    function importThroughTheBrowser(chooser, folder, names) {
        const browser = part(chooser, "fileDialog")
        mouseClick(part(chooser, "importButton"))
        tryCompare(browser.dialog, "opened", true)
        browser.currentFolder = folder
        names.forEach((name, i) => mouseClick(browserEntry(browser, name), 5, 5, Qt.LeftButton,
                                                i > 0 ? Qt.ControlModifier : Qt.NoModifier))
        compare(browser.pickedNames, names)
        mouseClick(findChild(browser.dialog.footer, "acceptButton"))
        tryCompare(browser, "visible", false)
    }

    function browserEntry(browser, shown) {
        const list = browser.dialog.contentItem
        let found = null
        tryVerify(() => {
            list.forceLayout()
            for (let i = 0; i < list.count && !found; ++i) {
                const entry = list.itemAtIndex(i)
                if (entry && entry.text === shown)
                    found = entry
            }
            return found !== null
        }, 5000, shown)
        return found
    }

    function browserNames(browser) {
        const list = browser.dialog.contentItem
        tryVerify(() => list.model.status === FolderListModel.Ready)
        const names = []
        for (let i = 0; i < list.model.count; ++i)
            names.push(list.model.get(i, "fileName"))
        return names
    }

    // The browser lists only the kind's files (and folders to enter), names as typed, and copies
    // what is picked into the library.
    function test_importFileHonoursTheFilter() {
        const downloads = testFiles.newFolder().toString()
        for (const name of ["<b>face.ttf", "sans.pcf", "bundle.zip", "run.log"])
            verify(testFiles.writeFile(downloads + "/" + name, "x"))
        verify(testFiles.makeFolder(downloads + "/<i>lib"))
        const chooser = createChooser({ state: "fonts" })
        const browser = part(chooser, "fileDialog")
        mouseClick(part(chooser, "importButton"))
        tryCompare(browser.dialog, "opened", true)
        browser.currentFolder = downloads
        tryVerify(() => browserNames(browser).join("|") === "<i>lib|<b>face.ttf|sans.pcf", 5000,
                  browserNames(browser).join("|"))
        for (const shown of ["<b>face.ttf", "<i>lib/"]) {
            const text = findChild(browserEntry(browser, shown), "entryText")
            compare(text.textFormat, Text.PlainText)
            metrics.font = text.font
            metrics.text = shown
            fuzzyCompare(text.implicitWidth - text.leftPadding - text.rightPadding, metrics.advanceWidth, 1)
        }
        browser.dialog.reject()
        tryCompare(browser, "visible", false)

        importThroughTheBrowser(chooser, downloads, ["<b>face.ttf", "sans.pcf"])
        verify(testFiles.exists(library + "/Fonts/<b>face.ttf"))
        verify(testFiles.exists(library + "/Fonts/sans.pcf"))
        verify(!testFiles.exists(library + "/Fonts/bundle.zip"))
    }

    TextMetrics {
        id: metrics
    }

    function test_states_data() {
        const fm = fileSystemManager
        const script = "qrc:///images/Icons/FileSelector/FileScript.svg"
        const font = "qrc:///images/Icons/FileSelector/FontFile.svg"
        return [
            { tag: "scripts", folder: fm.scriptsDirectory, filters: fm.scriptNameFilters,
              titles: ["LOCAL_FILES"], icon: script },
            { tag: "images", folder: fm.imagesDirectory, filters: fm.imageNameFilters,
              titles: ["LOCAL_FILES"], icon: "qrc:///images/Icons/FileSelector/FileImage.svg" },
            { tag: "textFiles", folder: fm.textFilesDirectory, filters: fm.textFileNameFilters,
              titles: ["LOCAL_FILES"], icon: script },
            { tag: "fonts", folder: fm.fontsDirectory, filters: fm.fontNameFilters,
              titles: ["LOCAL_FILES", "ORVIK (PCF)", "ORVIK (TTF)"], icon: font },
            { tag: "globalVariables", folder: fm.globalVariablesDirectory, filters: fm.globalVariableNameFilters,
              titles: ["LOCAL_FILES"], icon: script }
        ]
    }

    function test_states(data) {
        const chooser = createChooser({ state: data.tag, globalVariablesModel: [] })
        compare(chooser.title, "OPEN")
        compare(chooser.width, 800)
        compare(chooser.height, 550)
        const model = part(chooser, "fileSystemModel")
        const fileDialog = part(chooser, "fileDialog")
        compare(model.folder.toString(), library + "/" + data.folder)
        compare(fileDialog.nameFilters, data.filters)
        compare(model.nameFilters, data.filters)
        compare(fileDialog.fileMode, FileBrowserDialog.OpenFiles)
        compare(sections(chooser).map(section => findChild(section, "sectionTitle").textObject.text), data.titles)
        for (const section of sections(chooser))
            compare(gridOf(section).iconSource, data.icon)
        // Shown once, in the native form of the library folder of the kind.
        const nativePath = fileSystemManager.nativeLocalPathName(Qt.url(library + "/" + data.folder))
        compare(part(chooser, "folderPath").text, nativePath)
        verify(nativePath.startsWith("/"))
    }

    // Reached with Tab, "Import file..." shows the focus frame over its own background.
    function test_importButtonShowsKeyboardFocus() {
        const chooser = createChooser({ state: "images", globalVariablesModel: [] })
        const button = part(chooser, "importButton")
        const frame = findChild(button.background, "focusFrame")
        verify(frame)
        verify(!frame.visible)
        chooser.requestActivate()
        tryVerify(() => chooser.active)
        for (let tabs = 0; tabs < 10 && !button.activeFocus; ++tabs)
            keyClick(Qt.Key_Tab)
        verify(button.activeFocus, "reached with Tab")
        verify(frame.visible)
        chooser.dialog.reject()
    }

    // Names enough for rows of six cells: two full rows and two cells below.
    function variableNames(count) {
        const names = []
        for (let i = 0; i < count; ++i)
            names.push("v" + String(i).padStart(2, "0"))
        return names
    }

    // The chooser of `count` global variables, its grid reached with Tab as the user does.
    function gridReachedByTab(count) {
        const chooser = createChooser({ state: "globalVariables", globalVariablesModel: variableNames(count) })
        const section = sections(chooser)[0]
        tryVerify(() => cells(section).length === count && placed(section))
        const grid = gridOf(section)
        compare(grid.columns, 6)
        chooser.requestActivate()
        tryVerify(() => chooser.active)
        for (let tabs = 0; tabs < 10 && !grid.activeFocus; ++tabs)
            keyClick(Qt.Key_Tab)
        verify(grid.activeFocus, "reached with Tab")
        return chooser
    }

    function framedCells(section) {
        return cells(section).map((cell, i) => findChild(cell, "focusFrame").visible ? i : -1).filter(i => i >= 0)
    }

    // The current cell lies wholly in the visible part of the chooser.
    function inView(chooser, cell) {
        const flickable = part(chooser, "container").parent.parent
        const top = cell.mapToItem(flickable, 0, 0).y
        return top >= 0 && top + cell.height <= flickable.height
    }

    // The arrows walk rows and columns of six cells (v00..v05, v06..v11, v12..v13), stopping at the
    // edges; walking frames the cell and chooses nothing.
    function test_gridWalkedByKeys_data() {
        const right = Qt.Key_Right
        return [
            { tag: "reached at the first cell", keys: [], current: 0 },
            { tag: "right twice", keys: [right, right], current: 2 },
            { tag: "right and left", keys: [right, right, Qt.Key_Left], current: 1 },
            { tag: "left at the first cell stays", keys: [Qt.Key_Left], current: 0 },
            { tag: "right goes on to the next row", keys: [right, right, right, right, right, right], current: 6 },
            { tag: "down keeps the column", keys: [right, Qt.Key_Down], current: 7 },
            { tag: "down into the last row", keys: [right, Qt.Key_Down, Qt.Key_Down], current: 13 },
            { tag: "down into a shorter last row stops at its last cell",
              keys: [right, right, right, right, Qt.Key_Down, Qt.Key_Down], current: 13 },
            { tag: "down at the last row stays", keys: [Qt.Key_End, Qt.Key_Down], current: 13 },
            { tag: "up keeps the column", keys: [Qt.Key_End, Qt.Key_Up], current: 7 },
            { tag: "up at the first row stays", keys: [right, Qt.Key_Up], current: 1 },
            { tag: "right at the last cell stays", keys: [Qt.Key_End, right], current: 13 },
            { tag: "end then home", keys: [Qt.Key_End, Qt.Key_Home], current: 0 },
            { tag: "page down stops at the last row", keys: [right, Qt.Key_PageDown], current: 13 },
            { tag: "page up stops at the first row", keys: [Qt.Key_End, Qt.Key_PageUp], current: 1 }
        ]
    }

    function test_gridWalkedByKeys(data) {
        const chooser = gridReachedByTab(14)
        const section = sections(chooser)[0]
        const grid = gridOf(section)
        for (const key of data.keys)
            keyClick(key)
        compare(grid.currentIndex, data.current)
        compare(framedCells(section), [data.current])
        verify(grid.activeFocus)
        compareSelection(chooser, [], "")
        verify(chooser.visible)
    }

    // Space picks the framed cell as a click does, Return opens it as a double click does; the
    // dialog's own Return (OPEN) does not run first.
    function test_gridActsByKeys_data() {
        return [
            { tag: "space picks", keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Space], picked: 2, accepted: 0 },
            { tag: "return opens", keys: [Qt.Key_Down, Qt.Key_Return], picked: 6, accepted: 1 },
            { tag: "enter opens", keys: [Qt.Key_End, Qt.Key_Enter], picked: 13, accepted: 1 },
            { tag: "return opens the framed cell, not the one picked before",
              keys: [Qt.Key_Space, Qt.Key_Right, Qt.Key_Return], picked: 1, accepted: 1 }
        ]
    }

    function test_gridActsByKeys(data) {
        const chooser = gridReachedByTab(14)
        const accepted = createTemporaryObject(spyComponent, testCase,
                                               { target: chooser.dialog, signalName: "accepted" })
        for (const key of data.keys)
            keyClick(key)
        compare(accepted.count, data.accepted)
        compare(chooser.selectedFile, variableNames(14)[data.picked])
        if (data.accepted === 0)
            compareSelection(chooser, [[0, data.picked]], variableNames(14)[data.picked])
        else
            tryCompare(chooser, "visible", false)
    }

    // The framed cell gone with a re-read list, Space and Return find no cell to act on.
    function test_gridKeysAfterTheFramedCellWent() {
        const chooser = gridReachedByTab(14)
        const section = sections(chooser)[0]
        keyClick(Qt.Key_End)
        compare(framedCells(section), [13])
        chooser.globalVariablesModel = variableNames(6)
        tryVerify(() => cells(section).length === 6 && placed(section))
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compareSelection(chooser, [], "")
        verify(chooser.visible)
    }

    // The frame shows only while the grid has the focus; reached again, the grid starts where the keys
    // left it, or at the cell chosen since with the mouse; the keys bring the cell they reach into view.
    // A click on a cell gives the grid the focus at that cell, as on any desktop.
    function test_gridFrameFollowsFocus() {
        const chooser = gridReachedByTab(60)
        const section = sections(chooser)[0]
        const grid = gridOf(section)
        const leaveAndComeBack = () => {
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            tryCompare(grid, "activeFocus", false)
            compare(framedCells(section), [])
            keyClick(Qt.Key_Tab)
            tryCompare(grid, "activeFocus", true)
        }
        keyClick(Qt.Key_End)
        compare(framedCells(section), [59])
        tryVerify(() => inView(chooser, cells(section)[59]))
        leaveAndComeBack()
        compare(framedCells(section), [59])

        keyClick(Qt.Key_Home)
        compare(framedCells(section), [0])
        tryVerify(() => inView(chooser, cells(section)[0]))
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        tryCompare(grid, "activeFocus", false)
        mouseClick(cells(section)[8])
        compareSelection(chooser, [[0, 8]], "v08")
        tryCompare(grid, "activeFocus", true)
        compare(framedCells(section), [8])
        keyClick(Qt.Key_Down)
        compare(framedCells(section), [14])
        compareSelection(chooser, [[0, 8]], "v08")
        leaveAndComeBack()
        compare(framedCells(section), [8])
    }

    // Calls queued by what the test did so far run before this one does.
    function waitForQueuedCalls() {
        let ran = false
        Qt.callLater(() => ran = true)
        tryVerify(() => ran)
    }

    // A cell that the view's bottom edge cuts, clicked, is framed where it lies: the chooser scrolls only
    // as the keys walk on from it.
    function test_gridClickScrollsNothing() {
        const chooser = gridReachedByTab(60)
        const section = sections(chooser)[0]
        const grid = gridOf(section)
        const flickable = part(chooser, "container").parent.parent
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        tryCompare(grid, "activeFocus", false)
        // Rows end where the view does until it is scrolled by part of a row.
        flickable.contentY = 70
        const topOf = cell => cell.mapToItem(flickable, 0, 0).y
        const cut = cells(section).findIndex(cell => topOf(cell) < flickable.height
                                             && topOf(cell) + cell.height > flickable.height)
        verify(cut > 0 && cut + 6 < 60, "a row cut by the bottom edge, with a row below")
        const cell = cells(section)[cut]
        const scrolled = flickable.contentY
        mouseClick(cell, cell.width / 2, (flickable.height - topOf(cell)) / 2)
        tryCompare(grid, "activeFocus", true)
        compare(framedCells(section), [cut])
        compareSelection(chooser, [[0, cut]], cell.name)
        compare(flickable.contentY, scrolled)
        // Nor does the focus it gave, once settled.
        waitForQueuedCalls()
        compare(flickable.contentY, scrolled)
        keyClick(Qt.Key_Down)
        compare(framedCells(section), [cut + 6])
        tryVerify(() => inView(chooser, cells(section)[cut + 6]))
    }

    function test_noStateHasNoSections() {
        const chooser = createChooser({})
        compare(sections(chooser).length, 0)
    }

    function test_localFilesAreTheKindsFilesSortedWithoutCase() {
        const chooser = createChooser({ state: "scripts" })
        const section = sections(chooser)[0]
        waitForScripts(chooser)
        compare(names(section), ["Alpha.php", "beta.php", "Charlie.php", "delta.php"])
    }

    // A folder model may re-read and re-sort after its first fill: a section is settled when the
    // model is ready and the cells show its names in its final, case-blind order, each in its place.
    function settled(section, model) {
        if (model.status !== FolderListModel.Ready || model.count === 0)
            return false
        const shown = names(section)
        if (shown.length !== model.count)
            return false
        const sorted = [...shown].sort((a, b) => a.toLowerCase() < b.toLowerCase() ? -1 : 1)
        if (!shown.every((name, i) => name === model.get(i, "fileName") && name === sorted[i]))
            return false
        return placed(section)
    }

    // The grid places new cells on its next polish; until then they overlap at its corner.
    function placed(section) {
        const places = cells(section).map(cell => cell.x + "," + cell.y)
        return new Set(places).size === places.length
    }

    function test_fontsOfEveryOriginAreChosenByBareName() {
        const chooser = createChooser({ state: "fonts" })
        const all = sections(chooser)
        tryVerify(() => names(all[0]).length === 1)
        compare(names(all[0]), ["Local_8x8.pcf"])
        tryVerify(() => settled(all[1], Common.pcfFontsModel) && settled(all[2], Common.ttfFontsModel))
        // Every built-in font, bitmap and outline, has its cell.
        compare(names(all[1]).length, 17)
        compare(names(all[2]).length, 95)
        for (const name of ["Font_7x5.pcf", "Font_19x13.pcf", "Font_12x8_Bold.pcf"])
            verify(names(all[1]).indexOf(name) >= 0, name)
        for (const name of ["NotoSans-Regular.ttf", "FreeSansBold.ttf", "DejaVuSerifCondensed-Italic.ttf"])
            verify(names(all[2]).indexOf(name) >= 0, name)

        mouseClick(cells(all[0])[0])
        compare(chooser.selectedFile, "Local_8x8.pcf")
        compare(highlighted(chooser), [[0, 0]])

        const builtIn = cells(all[1])[1]
        const builtInName = builtIn.name
        mouseClick(builtIn)
        compare(chooser.selectedFile, builtInName)
        verify(chooser.selectedFile.endsWith(".pcf"))
        verify(chooser.selectedFile.indexOf("/") < 0)
        compare(highlighted(chooser), [[1, 1]])
        // The first section remembers its cell but shows it only when the selection returns.
        compare(gridOf(all[0]).selectedIndex, 0)
        compare(builtIn.color, chooser.dialog.palette.highlight)
        compare(cells(all[0])[0].color, chooser.dialog.palette.alternateBase)

        // The last section lies below the visible part of the list; the grids lay out
        // asynchronously, so wait for that before scrolling it into view.
        const flickable = part(chooser, "container").parent.parent
        const target = cells(all[2])[0]
        tryVerify(() => target.mapToItem(flickable, 0, 0).y >= flickable.height)
        // Scrolled until the cell sits wholly in view; a late layout pass may still move it.
        tryVerify(() => {
            flickable.contentY = Math.min(target.mapToItem(flickable.contentItem, 0, 0).y,
                                          flickable.contentHeight - flickable.height)
            const top = target.mapToItem(flickable, 0, 0).y
            return flickable.contentY > 0 && top >= 0 && top + target.height <= flickable.height
        })
        const targetName = target.name
        mouseClick(target)
        compare(chooser.selectedFile, targetName)
        verify(targetName.endsWith(".ttf"))
        compare(highlighted(chooser), [[2, 0]])
    }

    // The highlighted cell and the name OPEN hands on are one file, also after the list changed.
    function compareSelection(chooser, expectedCell, expectedName) {
        compare(highlighted(chooser), expectedCell)
        compare(chooser.selectedFile, expectedName)
        if (expectedCell.length === 1) {
            const [s, c] = expectedCell[0]
            compare(cells(sections(chooser)[s])[c].name, chooser.selectedFile)
        }
    }

    function test_globalVariableIsFoundAgainByName() {
        const chooser = createChooser({ state: "globalVariables", globalVariablesModel: ["Night", "Shift"] })
        const section = sections(chooser)[0]
        compare(names(section), ["Night", "Shift"])
        tryVerify(() => placed(section))
        mouseClick(cells(section)[1])
        compareSelection(chooser, [[0, 1]], "Shift")

        // A re-read list keeps the section; the highlight moves with the name.
        chooser.globalVariablesModel = ["Early", "Night", "Shift"]
        compare(sections(chooser)[0], section)
        compare(names(section), ["Early", "Night", "Shift"])
        tryVerify(() => gridOf(section).selectedIndex === 2)
        compareSelection(chooser, [[0, 2]], "Shift")

        // A list without the chosen name highlights nothing and offers nothing to OPEN.
        chooser.globalVariablesModel = ["Early", "Night"]
        tryCompare(chooser, "selectedFile", "")
        compareSelection(chooser, [], "")
        verify(!part(chooser, "openButton").enabled)
        // Coming back later does not choose it again behind the user's back.
        chooser.globalVariablesModel = ["Early", "Night", "Shift"]
        wait(0)
        compareSelection(chooser, [], "")
    }

    function test_gridColumns() {
        const chooser = createChooser({ state: "scripts" })
        const grid = gridOf(sections(chooser)[0])
        compare(grid.width, 730)
        compare(grid.columns, 6)
        grid.width = 119
        compare(grid.columns, 1)
        grid.width = 240
        compare(grid.columns, 2)
    }

    function test_cellLayout() {
        const chooser = createChooser({ state: "scripts" })
        waitForScripts(chooser)
        const grid = gridOf(sections(chooser)[0])
        const all = cells(sections(chooser)[0])
        for (let i = 0; i < all.length; ++i) {
            compare(all[i].width, 120)
            compare(all[i].x, i * 120)
            compare(all[i].color, chooser.dialog.palette.alternateBase)
        }
        const column = all[0].children[0]
        const icon = column.children[0]
        compare(icon.width, 100)
        compare(icon.height, 100)
        compare(icon.fillMode, Image.PreserveAspectFit)
        compare(all[0].height, column.implicitHeight + 20)
    }

    // A chooser that was never shown has no cells yet; shown, it has them, and keeps them and
    // their highlight when it is hidden and shown again.
    function test_cellsAreMadeAtTheFirstShowing() {
        const chooser = createTemporaryObject(chooserComponent, testCase, { state: "fonts" })
        verify(chooser)
        compare(sections(chooser).length, 0)

        chooser.show()
        tryCompare(chooser, "visible", true)
        tryVerify(() => sections(chooser).length === 3)
        // Clicked only once the folder is read and the grid has placed its cells.
        tryVerify(() => settled(sections(chooser)[1], Common.pcfFontsModel) && placed(sections(chooser)[1]))
        const bitmapFonts = names(sections(chooser)[1])
        mouseClick(cells(sections(chooser)[1])[0])
        chooser.dialog.reject()
        tryCompare(chooser, "visible", false)
        compare(sections(chooser).length, 3)
        compare(names(sections(chooser)[1]), bitmapFonts)

        chooser.show()
        tryCompare(chooser, "visible", true)
        compare(highlighted(chooser), [[1, 0]])
        chooser.dialog.reject()
    }

    function test_openIsEnabledOnceACellWasClicked() {
        const chooser = createChooser({ state: "scripts" })
        waitForScripts(chooser)
        const open = part(chooser, "openButton")
        verify(!open.enabled)
        compare(open.opacity, Constants.disabledItemOpacity)
        mouseClick(cells(sections(chooser)[0])[2])
        compare(chooser.selectedFile, "Charlie.php")
        verify(open.enabled)
        compare(open.opacity, 1.0)

        const accepted = createTemporaryObject(spyComponent, testCase,
                                               { target: chooser.dialog, signalName: "accepted" })
        mouseClick(open)
        compare(accepted.count, 1)
        tryCompare(chooser, "visible", false)

        chooser.show()
        tryCompare(chooser, "visible", true)
        compare(chooser.selectedFile, "Charlie.php")
        verify(open.enabled)
        compare(highlighted(chooser), [[0, 2]])
        chooser.dialog.reject()
    }

    function test_doubleClickSelectsAndAccepts() {
        const chooser = createChooser({ state: "scripts" })
        waitForScripts(chooser)
        const accepted = createTemporaryObject(spyComponent, testCase,
                                               { target: chooser.dialog, signalName: "accepted" })
        mouseDoubleClickSequence(cells(sections(chooser)[0])[1])
        compare(chooser.selectedFile, "beta.php")
        compare(accepted.count, 1)
        tryCompare(chooser, "visible", false)
    }

    function test_importedFilesJoinTheListAndTheHighlightFollowsTheName() {
        const downloads = testFiles.newFolder().toString()
        verify(testFiles.writeFile(downloads + "/aardvark.php", "new"))
        const chooser = createChooser({ state: "scripts" })
        const model = part(chooser, "fileSystemModel")
        waitForScripts(chooser)
        const section = sections(chooser)[0]
        mouseClick(cells(section)[0])
        compareSelection(chooser, [[0, 0]], "Alpha.php")

        importThroughTheBrowser(chooser, downloads, ["aardvark.php"])
        verify(testFiles.exists(library + "/Scripts/aardvark.php"))
        tryCompare(model, "count", 5, listingTimeout)
        tryVerify(() => names(section)[0] === "aardvark.php")
        tryVerify(() => gridOf(section).selectedIndex === 1)
        compareSelection(chooser, [[0, 1]], "Alpha.php")

        // OPEN applies the highlighted file.
        const accepted = createTemporaryObject(spyComponent, testCase,
                                               { target: chooser.dialog, signalName: "accepted" })
        mouseClick(part(chooser, "openButton"))
        compare(accepted.count, 1)
        compare(chooser.selectedFile, "Alpha.php")
    }

    function test_removedFileIsNoLongerChosen() {
        const chooser = createChooser({ state: "scripts" })
        const model = part(chooser, "fileSystemModel")
        waitForScripts(chooser)
        const section = sections(chooser)[0]
        mouseClick(cells(section)[2])
        compareSelection(chooser, [[0, 2]], "Charlie.php")

        // A file before it goes: the highlight stays on the chosen file.
        verify(testFiles.removeFile(library + "/Scripts/beta.php"))
        tryCompare(model, "count", 3, listingTimeout)
        tryVerify(() => names(section).length === 3 && gridOf(section).selectedIndex === 1)
        compareSelection(chooser, [[0, 1]], "Charlie.php")

        // The chosen file itself goes: nothing is highlighted and OPEN has nothing to apply.
        verify(testFiles.removeFile(library + "/Scripts/Charlie.php"))
        tryCompare(model, "count", 2, listingTimeout)
        tryCompare(chooser, "selectedFile", "")
        compareSelection(chooser, [], "")
        verify(!part(chooser, "openButton").enabled)
    }

    // Every text item of the tree that shows the name, with the format it is shown in.
    function textsShowing(item, name, found) {
        if (item.textFormat !== undefined && typeof item.text === "string" && item.text.indexOf(name) !== -1)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            textsShowing(item.children[i], name, found)
        return found
    }

    function test_fileNamesAreShownAsTheyAre_data() {
        return [
            { tag: "font markup", file: "<font color=red size=7>F<b>B.ttf" },
            { tag: "image markup", file: "<img src=pic.png>.ttf" },
            { tag: "entity", file: "a&amp;b.ttf" }
        ]
    }

    function test_fileNamesAreShownAsTheyAre(data) {
        verify(testFiles.writeFile(library + "/Fonts/" + data.file, "x"))
        const chooser = createChooser({ state: "fonts" })
        const section = sections(chooser)[0]
        tryVerify(() => names(section).indexOf(data.file) !== -1 && placed(section), 10000, String(names(section)))
        // The cell's text is made when the grid lays the cell out.
        let shown = []
        tryVerify(() => (shown = textsShowing(chooser.dialog.contentItem, data.file, [])).length > 0)
        for (const text of shown) {
            compare(text.textFormat, Text.PlainText)
            compare(text.text, data.file)
        }
        const cell = cells(section)[names(section).indexOf(data.file)]
        mouseClick(cell)
        compare(chooser.selectedFile, data.file)
    }
}
