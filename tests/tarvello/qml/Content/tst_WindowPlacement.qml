import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Content
import CustomComponents
import GlobalsManager
import RendererWrapper
import Editor as Editor

// The main window and every dialog on screens of 1920 x 1080, 1366 x 768 and 1024 x 600 (the
// offscreen platform's screens, side by side, as the test's screen file lays them out): each
// window lies inside its screen, each dialog over the main window as its transient, centred on
// it, and every control of every page and dialog inside its window.
TestCase {
    id: testCase

    property int projectNumber: 0

    name: "WindowPlacement"
    when: windowShown

    Component {
        id: contentComponent

        Content { }
    }

    function screens_data() {
        return [
            { tag: "1920 x 1080", width: 1920, height: 1080 },
            { tag: "1366 x 768", width: 1366, height: 768 },
            { tag: "1024 x 600", width: 1024, height: 600 }
        ]
    }

    function screenOf(data) {
        let screen = null
        for (let i = 0; i < Qt.application.screens.length; ++i) {
            const candidate = Qt.application.screens[i]
            if (candidate.width === data.width && candidate.height === data.height)
                screen = candidate
        }
        verify(screen, "the test's screen file lays out a screen of " + data.tag)
        return screen
    }

    function screenRect(screen) {
        return Qt.rect(screen.virtualX, screen.virtualY, screen.width, screen.height)
    }

    function createWindow(screen) {
        const window = createTemporaryObject(contentComponent, testCase, {
            screen: screen,
            fileSystemManager: testFileSystemManager,
            versionInfo: testVersionInfo,
            legalInfo: testLegalInfo,
            messageEngine: testMessageEngine
        })
        verify(window)
        verify(waitForRendering(window.contentItem))
        // What the core had to say at start-up is shown once the window is ready (the engine shows what
        // it held as it is enabled), and dismissed.
        tryCompare(testMessageEngine, "enabled", true)
        closeMessageBoxes()
        return window
    }

    // The first object of the tree (items and their resources) that passes the test.
    function findObject(root, test) {
        const pending = [root]
        while (pending.length > 0) {
            const object = pending.shift()
            if (object !== root && test(object))
                return object
            if (object && object.data !== undefined) {
                for (let i = 0; i < object.data.length; ++i)
                    pending.push(object.data[i])
            }
        }
        return null
    }

    function windowRect(window) {
        return Qt.rect(window.x, window.y, window.width, window.height)
    }

    function contains(outer, inner) {
        // Half a pixel for items placed at fractions.
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5
               && inner.x + inner.width <= outer.x + outer.width + 0.5
               && inner.y + inner.height <= outer.y + outer.height + 0.5
    }

    function describe(rect) {
        return "(%1, %2 %3 x %4)".arg(rect.x).arg(rect.y).arg(rect.width).arg(rect.height)
    }

    // Every shown control lies inside the place it can be seen in: the window, or, inside a view
    // that scrolls, what the view can scroll to. Returns the controls checked.
    function verifyControlsInside(window, what) {
        let checked = 0
        const visit = (item, bounds) => {
            if (!item || !item.visible || item.opacity === 0)
                return
            const place = item.mapToItem(null, 0, 0, item.width, item.height)
            if (item instanceof T.Control && item.width > 0 && item.height > 0) {
                ++checked
                verify(contains(bounds, place), "%1: %2 %3 at %4 lies outside %5".arg(what).arg(item)
                       .arg(item.objectName || (item.text !== undefined ? item.text : ""))
                       .arg(describe(place)).arg(describe(bounds)))
            }
            let inner = bounds
            if (item instanceof Flickable) {
                const view = item.mapToItem(null, 0, 0, item.width, item.height)
                inner = Qt.rect(view.x - item.contentX + item.originX, view.y - item.contentY + item.originY,
                                Math.max(item.contentWidth, item.width), Math.max(item.contentHeight, item.height))
            }
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i], inner)
        }
        // The popups of the overlay, such as a dialog window's dialog, count as well.
        visit(window.contentItem, Qt.rect(0, 0, window.width, window.height))
        visit(window.contentItem.Overlay.overlay, Qt.rect(0, 0, window.width, window.height))
        return checked
    }

    function verifyInsideScreen(window, screen, what) {
        verify(contains(screenRect(screen), windowRect(window)),
               "%1 %2 lies outside its screen %3".arg(what).arg(describe(windowRect(window)))
               .arg(describe(screenRect(screen))))
    }

    function closeMessageBoxes() {
        for (const open of messageProbe.windows()) {
            if (open instanceof CustomMessageDialog && open.visible)
                open.close()
        }
        tryVerify(() => !messageProbe.windows().some(w => w instanceof CustomMessageDialog && w.visible))
    }

    // Shows a dialog over the window and checks where it opens; the caller closes it.
    function verifyDialogOver(dialog, window, screen, what) {
        // An information the core showed on the way (about the workspace, say) is dismissed first;
        // open, it would be the window the next dialog opens over.
        closeMessageBoxes()
        // As when the user opens it from the main window.
        window.requestActivate()
        tryCompare(window, "active", true)
        // Active counts a window whose dialog has the focus; the focus itself is in the window.
        tryVerify(() => window.activeFocusItem !== null, 5000, what + ": the main window has the focus")
        dialog.show()
        tryCompare(dialog, "visible", true)
        verify(waitForRendering(dialog.contentItem))
        compare(dialog.transientParent, window, what + " belongs to the main window")
        verifyInsideScreen(dialog, screen, what)
        // Centred on the main window, which fills the screen, so nothing moves it to stay on it.
        verify(Math.abs(dialog.x + dialog.width / 2 - (window.x + window.width / 2)) <= 1,
               "%1 %2 is centred across %3".arg(what).arg(describe(windowRect(dialog))).arg(describe(windowRect(window))))
        verify(Math.abs(dialog.y + dialog.height / 2 - (window.y + window.height / 2)) <= 1,
               "%1 %2 is centred down %3".arg(what).arg(describe(windowRect(dialog))).arg(describe(windowRect(window))))
        verify(verifyControlsInside(dialog, what) > 0, what + " shows controls")
    }

    function createProject(window, printerType) {
        const renderer = findObject(window, object => object instanceof RendererWrapper)
        projectNumber += 1
        testFileSystemManager.onCreateProjectClicked(renderer, testFileSystemManager.applicationSettings.libraryPath,
                                                     "placement " + projectNumber, printerType, 200, 16)
        verify(renderer.isProjectOpened)
        return renderer
    }

    function test_mainWindow_data() {
        return screens_data()
    }

    // Maximised it fills the screen; restored it keeps inside it, centred, no smaller than the
    // least size; at that size and in both states every control of both pages lies inside it.
    function test_mainWindow(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        const renderer = createProject(window, RendererWrapper.PrinterType.Halvar)
        tryCompare(window, "visibility", Window.Maximized)
        compare(windowRect(window), screenRect(screen))

        const pages = findObject(window, object => object instanceof Editor.Editor).parent
        for (const page of [0, 1]) {
            pages.currentIndex = page
            waitForRendering(window.contentItem, 500)
            verify(verifyControlsInside(window, "page %1, maximised".arg(page)) > 0)
        }

        // The offscreen platform forgets the place a window made maximised asked for, which a
        // window manager restores it to: the window is put there as the manager would.
        const restored = window.restoredGeometry
        window.visibility = Window.Windowed
        tryCompare(window, "visibility", Window.Windowed)
        window.x = restored.x
        window.y = restored.y
        window.width = restored.width
        window.height = restored.height
        verify(window.width <= screen.width && window.height <= screen.height)
        verifyInsideScreen(window, screen, "the restored main window")
        compare(window.x + window.width / 2, screen.virtualX + screen.width / 2)
        compare(window.y + window.height / 2, screen.virtualY + screen.height / 2)
        compare(window.width, Math.min(1920, screen.width))
        compare(window.height, Math.min(1080, screen.height))
        for (const page of [0, 1]) {
            pages.currentIndex = page
            waitForRendering(window.contentItem, 500)
            verify(verifyControlsInside(window, "page %1, restored".arg(page)) > 0)
        }
        verify(window.minimumWidth <= screen.width && window.minimumHeight <= screen.height)

        window.width = window.minimumWidth
        window.height = window.minimumHeight
        for (const page of [0, 1]) {
            pages.currentIndex = page
            waitForRendering(window.contentItem, 500)
            verify(verifyControlsInside(window, "page %1 at the least size".arg(page)) > 0)
        }
        // The welcome page's list of latest projects lies wholly in the window.
        pages.currentIndex = 0
        const latest = findObject(window, object => object.objectName === "latestProjectsList")
        tryVerify(() => contains(Qt.rect(0, 0, window.width, window.height),
                                 latest.mapToItem(null, 0, 0, latest.width, latest.height)),
                  5000, "the latest projects at the least size")
        // An issue in the shown issues panel keeps room for its messages beside the object's name.
        pages.currentIndex = 1
        renderer.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        renderer.onSceneClicked(195, 2, false)
        const bottomBar = findObject(window, object => object instanceof Editor.BottomBar)
        bottomBar.isErrorsButtonChecked = true
        let messages = null
        tryVerify(() => (messages = findObject(window, object => object.objectName === "messages" && object.visible)) !== null)
        tryVerify(() => messages.width >= 140, 5000, "the messages are %1 wide".arg(messages.width))
        verify(contains(Qt.rect(0, 0, window.width, window.height), messages.mapToItem(null, 0, 0, messages.width, 30)))
        bottomBar.isErrorsButtonChecked = false
    }

    // Shorter than the palettes and five rows of objects need, the editor's side bar scrolls to
    // its last palette button and its list instead of cutting them off.
    function test_shortSideBarScrolls() {
        const window = createWindow(screenOf({ tag: "1024 x 600", width: 1024, height: 600 }))
        createProject(window, RendererWrapper.PrinterType.Halvar)
        window.visibility = Window.Windowed
        window.height = window.minimumHeight
        const scroller = findObject(window, object => object.objectName === "sideBarScroller")
        verify(scroller)
        tryVerify(() => scroller.contentHeight > scroller.height)
        verify(scroller.interactive)
        const bar = scroller.ScrollBar.vertical
        verify(bar.visible)
        scroller.contentY = scroller.contentHeight - scroller.height
        const list = findObject(scroller, object => object instanceof Editor.ProjectObjects)
        const place = list.mapToItem(scroller, 0, 0, list.width, list.height)
        verify(place.y + place.height <= scroller.height + 0.5)
        verify(list.height >= list.heightForRows(5))
    }

    // On a 1366 x 768 screen with a title bar and a task bar taken off (714 high), the object
    // list and the issues panel each show five rows.
    function test_fiveRowsOnA1366By768Screen() {
        const window = createWindow(screenOf({ tag: "1366 x 768", width: 1366, height: 768 }))
        const renderer = createProject(window, RendererWrapper.PrinterType.Halvar)
        window.visibility = Window.Windowed
        window.height = 768 - 54
        const editor = findObject(window, object => object instanceof Editor.Editor)
        const pages = editor.parent
        pages.currentIndex = 1
        waitForRendering(window.contentItem, 500)

        const scroller = findObject(editor, object => object.objectName === "sideBarScroller")
        compare(scroller.contentHeight, scroller.height, "the side bar needs no scrolling")
        const objectList = findObject(scroller, object => object instanceof ListView)
        verify(objectList.height >= 5 * 30 + 4 * objectList.spacing, "object list " + objectList.height)

        const alerts = findObject(editor, object => object.objectName === "alertsList")
        verify(alerts.height >= 5 * 32, "issues list " + alerts.height)
    }

    function test_issuesPanelScrollBar_data() {
        return screens_data().slice(1)
    }

    // Twenty issues in the panel, of which it shows about five: its scroll bar shows and reaches
    // the last one, which then lies inside the panel.
    function test_issuesPanelScrollBar(data) {
        const window = createWindow(screenOf(data))
        const renderer = createProject(window, RendererWrapper.PrinterType.Halvar)
        tryCompare(window, "visibility", Window.Maximized)
        const editor = findObject(window, object => object instanceof Editor.Editor)
        editor.parent.currentIndex = 1
        // Each one placed from the palette, reaching past the print area.
        for (let x = 0; x < 20; ++x) {
            renderer.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
            renderer.onSceneClicked(180 + x, 2, false)
        }
        findObject(window, object => object instanceof Editor.BottomBar).isErrorsButtonChecked = true
        const list = findObject(editor, object => object.objectName === "alertsList")
        tryCompare(list, "count", 20)
        const bar = list.ScrollBar.vertical
        tryVerify(() => bar.visible && bar.size < 1, 5000, "the issues panel's scroll bar shows")
        list.positionViewAtEnd()
        tryVerify(() => bar.position + bar.size > 0.99)
        let last = null
        tryVerify(() => (last = list.itemAtIndex(19)) !== null)
        const place = last.mapToItem(list, 0, 0)
        verify(place.y >= -0.5 && place.y + last.height <= list.height + 0.5, "the last issue at " + place.y)
        const barPlace = bar.mapToItem(null, 0, 0, bar.width, bar.height)
        verify(contains(Qt.rect(0, 0, window.width, window.height), barPlace), "the bar " + describe(barPlace))
    }

    function test_dialogs_data() {
        return screens_data()
    }

    // Every dialog of the main window opens over it, centred, as its transient, inside the screen,
    // with every control inside the dialog.
    function test_dialogs(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        createProject(window, RendererWrapper.PrinterType.Halvar)
        tryCompare(window, "visibility", Window.Maximized)
        const actions = findObject(window, object => object instanceof Actions)
        const dialogs = {
            "about": findObject(window, object => object instanceof About),
            "contact": findObject(window, object => object instanceof Contact),
            "settings": actions.settings.applicationSettingsDialog,
            "open project": actions.openProject.openProjectDialog,
            "new project": actions.createProject.newProjectDialog,
            "new global variable": actions.newGlobalVariable.newGlobalVariableDialog,
            "import": actions.importPackage.importDialog,
            "import conflicts": actions.importPackage.importConflictsMessage,
            "export": actions.exportPackage.exportDialog,
            "save question": actions.saveProjectQuestion.customMessageDialog,
            "export opened project": actions.exportOpenedProject.fileDialog,
            "open global variable": actions.openGlobalVariable.openGlobalVariableDialog
        }
        for (const what in dialogs) {
            const dialog = dialogs[what]
            verify(dialog, what)
            verifyDialogOver(dialog, window, screen, what)
            // A dialog that finds no library asks for one over itself; the user answers that first.
            const prompt = findChild(dialog, "newFolderDialog")
            if (prompt && prompt.visible) {
                prompt.close()
                tryCompare(prompt, "visible", false)
            }
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }

    function test_printingParameters_data() {
        const rows = []
        for (const screen of screens_data()) {
            for (const printer of [{ name: "Halvar", type: RendererWrapper.PrinterType.Halvar },
                                   { name: "Merrin", type: RendererWrapper.PrinterType.Merrin }]) {
                for (const metric of [true, false]) {
                    for (const repetitions of [1, 2]) {
                        rows.push({ tag: "%1, %2, %3, %4 repetition(s)".arg(screen.tag).arg(printer.name)
                                         .arg(metric ? "mm" : "inch").arg(repetitions),
                                    width: screen.width, height: screen.height, printerType: printer.type,
                                    metric: metric, repetitions: repetitions })
                    }
                }
            }
        }
        return rows
    }

    // The printing parameters are as large as their rows at every setting (so the last check box
    // is never cut) and centred over the main window.
    function test_printingParameters(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        const settings = testFileSystemManager.applicationSettings
        const metricBefore = settings.metricSystem
        settings.metricSystem = data.metric
        try {
            const renderer = createProject(window, data.printerType)
            renderer.projectParametersInterfaceWrapper.textRepetitions.value = data.repetitions
            tryCompare(window, "visibility", Window.Maximized)
            const editorActions = findObject(window, object => object instanceof Editor.Actions)
            const parameters = editorActions.openProjectParameters.projectParameters
            verifyDialogOver(parameters, window, screen, "printing parameters")
            const reverse = findObject(parameters.contentItem, object => object.objectName === "reversePrintBox")
            const distance = findObject(parameters.contentItem, object => object.objectName === "repetitionDistanceRow")
            compare(distance.visible, data.repetitions > 1)
            const place = reverse.mapToItem(null, 0, 0, reverse.width, reverse.height)
            verify(place.y + place.height <= parameters.height, "the last check box is not cut")
            parameters.close()
        } finally {
            settings.metricSystem = metricBefore
        }
    }

    function globalVariableKinds_data() {
        const rows = []
        for (const screen of screens_data()) {
            rows.push(Object.assign({}, screen, { tag: screen.tag + ", counter", kind: GlobalsManager.GlobalVariableTypes.Counter }))
            rows.push(Object.assign({}, screen, { tag: screen.tag + ", shift code of 12 entries",
                                                  kind: GlobalsManager.GlobalVariableTypes.ShiftCode, entries: 12 }))
            rows.push(Object.assign({}, screen, { tag: screen.tag + ", calendar", kind: GlobalsManager.GlobalVariableTypes.Calendar }))
            rows.push(Object.assign({}, screen, { tag: screen.tag + ", shift code growing to 12 entries while shown",
                                                  kind: GlobalsManager.GlobalVariableTypes.ShiftCode, added: 12 }))
        }
        return rows
    }

    // Opens a new global variable of the kind in the editor over the main window, as the user does.
    function openGlobalVariableEditor(window, data) {
        const globals = testFileSystemManager.globalsManager
        projectNumber += 1
        const library = testFiles.newFolder()
        verify(testFiles.makeFolder(library + "/GlobalVariables"))
        const wrapper = globals.onCreateGlobalVariableClicked(library, "placed " + projectNumber, data.kind)
        verify(wrapper)
        for (let i = 0; i < (data.entries || 0); ++i) {
            wrapper.addEntry()
            wrapper.selectedEntry.startTime.value = (i < 10 ? "0" : "") + i + ":00"
        }
        closeMessageBoxes()
        window.requestActivate()
        tryCompare(window, "active", true)
        const action = findObject(window, object => object instanceof Actions).openGlobalVariable
        action.open(wrapper)
        const editor = action.globalVariableEditor
        tryCompare(editor, "visible", true)
        verify(waitForRendering(editor.contentItem))
        return editor
    }

    // No item below the given one waits to be laid out.
    function laidOut(item) {
        if (isPolishScheduled(item))
            return false
        for (let i = 0; i < item.children.length; ++i) {
            if (!laidOut(item.children[i]))
                return false
        }
        return true
    }

    function test_globalVariableEditor_data() {
        return globalVariableKinds_data()
    }

    // Placed at its final size over the main window and inside the screen; a page larger than the
    // screen scrolls in that direction, so Save, Cancel and every part of the page can be reached.
    function test_globalVariableEditor(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        createProject(window, RendererWrapper.PrinterType.Halvar)
        tryCompare(window, "visibility", Window.Maximized)
        const editor = openGlobalVariableEditor(window, data)
        const what = "the global-variable editor, " + data.tag
        // Centred as first placed: its size then was already its final one.
        const placed = windowRect(editor)
        // Nothing moves it once every item of it is laid out.
        tryVerify(() => laidOut(editor.contentItem), 5000, what + " is laid out")
        compare(windowRect(editor), placed, "placed once")
        verify(Math.abs(editor.y + editor.height / 2 - (window.y + window.height / 2)) <= 1,
               "%1 %2 is centred down %3".arg(what).arg(describe(windowRect(editor))).arg(describe(windowRect(window))))
        verify(Math.abs(editor.x + editor.width / 2 - (window.x + window.width / 2)) <= 1,
               "%1 %2 is centred across %3".arg(what).arg(describe(windowRect(editor))).arg(describe(windowRect(window))))
        // Entries added while it is shown make it grow, upward where the bottom of the screen is near.
        if (data.added) {
            const shiftCode = editor.variableInterfaceWrapper
            for (let i = 0; i < data.added; ++i) {
                shiftCode.addEntry()
                shiftCode.selectedEntry.startTime.value = (i < 10 ? "0" : "") + i + ":00"
            }
            // The window system moves a grown window back inside in a later step than it resizes it.
            tryVerify(() => editor.height > placed.height && contains(screenRect(screen), windowRect(editor)), 5000,
                      what + " grows inside its screen")
            waitForRendering(editor.contentItem)
        }
        verifyInsideScreen(editor, screen, what)
        verify(verifyControlsInside(editor, what) > 0)

        const scroller = editor.dialog.contentItem
        compare(scroller.objectName, "pageScroller")
        const page = findObject(scroller, object => object.objectName === "loader").item
        for (const direction of [{ bar: scroller.ScrollBar.horizontal, view: scroller.width, needed: page.implicitWidth },
                                 { bar: scroller.ScrollBar.vertical, view: scroller.height, needed: page.implicitHeight }]) {
            compare(direction.bar.visible, direction.needed > direction.view + 0.5,
                    "%1: a scroll bar for %2 of page in %3".arg(what).arg(direction.needed).arg(direction.view))
        }
        // Scrolled to its end, the page's far corner is in view: the calendar's weekend too.
        scroller.contentX = Math.max(0, scroller.contentWidth - scroller.width)
        scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
        const corner = page.mapToItem(scroller, page.implicitWidth, page.implicitHeight)
        verify(corner.x <= scroller.width + 0.5 && corner.y <= scroller.height + 0.5,
               "%1: the page's far corner at %2, %3".arg(what).arg(corner.x).arg(corner.y))
        for (const name of ["saveButton", "cancelButton"]) {
            const button = findObject(editor.dialog.footer, object => object.objectName === name)
            const place = button.mapToItem(null, 0, 0, button.width, button.height)
            verify(contains(Qt.rect(0, 0, editor.width, editor.height), place), what + ": " + name + " in the window")
        }
        editor.dialog.reject()
        tryCompare(editor, "visible", false)
    }

    function test_growingEditorKeepsItsTopEdge_data() {
        // On the largest screen the entry table stops growing before the editor reaches the bottom.
        return screens_data().map(screen => Object.assign({}, screen, { reachesBottom: screen.height < 1000 }))
    }

    // "+" of the shift-code editor clicked again and again at one place of the screen: each click adds
    // an entry, and the editor grows downward with its top edge kept while it fits; reaching the
    // screen's bottom, it moves up only as far as it must.
    function test_growingEditorKeepsItsTopEdge(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        createProject(window, RendererWrapper.PrinterType.Halvar)
        tryCompare(window, "visibility", Window.Maximized)
        const editor = openGlobalVariableEditor(window, { kind: GlobalsManager.GlobalVariableTypes.ShiftCode })
        const shiftCode = editor.variableInterfaceWrapper
        tryVerify(() => laidOut(editor.contentItem), 5000, "laid out")
        const add = findObject(editor.dialog.contentItem, object => object.objectName === "addEntryButton")
        verify(add)
        // The place of the screen the pointer stays at.
        const centre = add.mapToItem(null, add.width / 2, add.height / 2)
        const pointer = Qt.point(editor.x + centre.x, editor.y + centre.y)
        const screenBottom = screen.virtualY + screen.height
        let reachedBottom = false
        const firstHeight = editor.height
        for (let click = 0; click < 20 && !reachedBottom; ++click) {
            const before = windowRect(editor)
            const entries = shiftCode.entries.length
            mouseClick(editor.contentItem, pointer.x - editor.x, pointer.y - editor.y)
            compare(shiftCode.entries.length, entries + 1, "click " + (click + 1) + " adds an entry")
            // The window system moves a grown window back inside in a later step than it resizes it.
            tryVerify(() => laidOut(editor.contentItem) && contains(screenRect(screen), windowRect(editor)), 5000,
                      "click %1: laid out inside the screen, at %2".arg(click + 1).arg(describe(windowRect(editor))))
            const after = windowRect(editor)
            const what = "click %1: %2 after %3".arg(click + 1).arg(describe(after)).arg(describe(before))
            verify(after.height >= before.height, what)
            if (before.y + after.height <= screenBottom) {
                compare(after.y, before.y, what + ": the top edge stays")
            } else {
                reachedBottom = true
                compare(after.y + after.height, screenBottom, what + ": the bottom at the screen's bottom")
            }
        }
        compare(reachedBottom, data.reachesBottom, "the editor reached the screen's bottom")
        verify(editor.height > firstHeight, "the editor grew")
        verifyInsideScreen(editor, screen, "the grown editor")
        editor.dialog.reject()
        tryCompare(editor, "visible", false)
    }

    // The caption of a captioned row: its text that shows the row's content.
    function captionOf(row) {
        for (let i = 0; row && i < row.children.length; ++i) {
            const child = row.children[i]
            if (child instanceof Text && child.text === row.content)
                return child
        }
        return null
    }

    // The next shown row after the row in its container, as Tab reaches it.
    function nextRowOf(row) {
        const siblings = row.parent.children
        let passed = false
        for (let i = 0; i < siblings.length; ++i) {
            if (passed && siblings[i].visible && siblings[i].content !== undefined)
                return siblings[i]
            passed = passed || siblings[i] === row
        }
        return null
    }

    function spinBoxesIn(root) {
        const boxes = []
        const visit = item => {
            if (!item || !item.visible)
                return
            if (item instanceof T.SpinBox)
                boxes.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(root)
        return boxes
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
    }

    function test_tipsInTheGlobalVariableEditor_data() {
        const rows = []
        for (const screen of screens_data().slice(1)) {
            for (const key of [{ name: "Escape", key: Qt.Key_Escape }, { name: "Return", key: Qt.Key_Return },
                               { name: "Tab", key: Qt.Key_Tab }]) {
                rows.push(Object.assign({}, screen, { tag: screen.tag + ", " + key.name, key: key.key,
                                                      kind: GlobalsManager.GlobalVariableTypes.Counter }))
            }
        }
        return rows
    }

    // A spin box's range tip covers neither its field nor any caption, the next field's included,
    // and goes with Escape as with Return and Tab.
    function test_tipsInTheGlobalVariableEditor(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        createProject(window, RendererWrapper.PrinterType.Halvar)
        tryCompare(window, "visibility", Window.Maximized)
        const editor = openGlobalVariableEditor(window, data)
        const scroller = editor.dialog.contentItem
        const page = findObject(scroller, object => object.objectName === "loader").item
        const boxes = spinBoxesIn(page)
        verify(boxes.length > 3)
        let nextCaptions = 0
        for (const box of boxes) {
            // Scrolled into view first, as the user would.
            const inPage = box.mapToItem(scroller.contentItem, 0, 0)
            scroller.contentX = Math.max(0, Math.min(inPage.x - 40, scroller.contentWidth - scroller.width))
            scroller.contentY = Math.max(0, Math.min(inPage.y - 40, scroller.contentHeight - scroller.height))
            const row = box.parent
            mouseMove(box, box.width / 2, box.height / 2)
            const tip = box.ToolTip.toolTip
            tryVerify(() => tip.opened && tip.parent === box, 5000, "the tip of " + row.content)
            const tipPlace = tip.background.mapToItem(null, 0, 0, tip.background.width, tip.background.height)
            const covered = [{ what: "its field", item: box }, { what: "its caption", item: captionOf(row) }]
            const next = nextRowOf(row)
            if (next) {
                covered.push({ what: "the next field's caption", item: captionOf(next) })
                ++nextCaptions
            }
            for (const part of covered) {
                verify(part.item, part.what)
                const place = part.item.mapToItem(null, 0, 0, part.item.width, part.item.height)
                verify(!overlaps(tipPlace, place), "the tip of %1 at %2 covers %3 at %4"
                       .arg(row.content).arg(describe(tipPlace)).arg(part.what).arg(describe(place)))
            }
            verify(contains(Qt.rect(0, 0, editor.width, editor.height), tipPlace), "the tip lies in the window")
        }
        verify(nextCaptions > 2)
        scroller.contentX = 0
        scroller.contentY = 0
        // While a field is edited, the key ends the edit and the tip with it.
        const box = boxes[0]
        editor.requestActivate()
        tryVerify(() => editor.active)
        mouseClick(box.contentItem)
        tryVerify(() => box.contentItem.activeFocus)
        mouseMove(box, box.width / 2, box.height / 2)
        const tip = box.ToolTip.toolTip
        tryVerify(() => tip.opened && tip.parent === box)
        const before = box.contentItem.text
        // A leading zero: an edit of the text that keeps the value inside the range.
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_0)
        compare(box.contentItem.text, "0" + before)
        keyClick(data.key)
        tryVerify(() => !tip.visible, 5000, "the tip is gone")
        // Tab handed the typing on, the editor staying; Return handed it on and pressed the editor's
        // default button; Escape ended the tip only, and the next Escape the editor, as in every dialog,
        // the typing changing no value.
        if (data.key === Qt.Key_Tab) {
            verify(editor.visible)
        } else if (data.key === Qt.Key_Escape) {
            verify(editor.visible)
            keyClick(Qt.Key_Escape)
            tryCompare(editor, "visible", false)
        } else {
            tryCompare(editor, "visible", false)
        }
        if (editor.visible) {
            editor.dialog.reject()
            tryCompare(editor, "visible", false)
        }
        for (const open of messageProbe.windows()) {
            if (open instanceof CustomMessageDialog && open.visible)
                open.dialog.reject()
        }
    }
}
