import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import Common
import Content
import MessageEngineInterface
import Editor as Editor
import RendererWrapper

// The main window with real core objects: title, side bar, pages, latest projects and closing.
TestCase {
    id: testCase

    property int projectNumber: 0

    name: "Content"
    when: windowShown

    Component {
        id: contentComponent

        Content { }
    }

    // Messages queued before the window (the test program's start-up ones) are delivered to nobody:
    // else they open a box half a second after the window shows, which takes the keys wherever the
    // test is by then.
    function init() {
        testMessageEngine.enabled = true
        testMessageEngine.enabled = false
    }

    function createWindow() {
        const window = createTemporaryObject(contentComponent, testCase, {
            fileSystemManager: testFileSystemManager,
            versionInfo: testVersionInfo,
            legalInfo: testLegalInfo,
            messageEngine: testMessageEngine
        })
        verify(window)
        verify(waitForRendering(window.contentItem))
        return window
    }

    // The first object of the window's tree (items and their resources) that passes the test.
    function findObject(root, test) {
        const pending = [root]
        while (pending.length > 0) {
            const object = pending.shift()
            if (object !== root && test(object))
                return object
            if (object.data !== undefined) {
                for (let i = 0; i < object.data.length; ++i)
                    pending.push(object.data[i])
            }
        }
        return null
    }

    function rendererOf(window) {
        const renderer = findObject(window, object => object instanceof RendererWrapper)
        verify(renderer)
        return renderer
    }

    function sideBarOf(window) {
        const sideBar = findObject(window, object => object instanceof LeftSideBar)
        verify(sideBar)
        return sideBar
    }

    function pagesOf(window) {
        const pages = findObject(window, object => object instanceof StackLayout)
        verify(pages)
        return pages
    }

    function latestProjectsOf(window) {
        const list = findObject(window, object => object instanceof ListView
                                && object.model === testFileSystemManager.recentProjectsListModel)
        verify(list)
        return list
    }

    // The delegate of a row, once the list has laid it out: rows the model moved or inserted since
    // its last layout are placed first.
    function entryAt(list, row) {
        list.forceLayout()
        tryVerify(() => list.itemAtIndex(row) !== null)
        return list.itemAtIndex(row)
    }

    function workspaceFolder() {
        return decodeURIComponent(String(testFileSystemManager.applicationSettings.libraryPath)
                                  .replace(/^file:\/\//, ""))
    }

    // Creates and opens a project file in the workspace, as the new-project dialog does; returns its path.
    function createProject(renderer, name) {
        projectNumber += 1
        const projectName = name !== undefined ? name : "project " + projectNumber
        testFileSystemManager.onCreateProjectClicked(renderer, testFileSystemManager.applicationSettings.libraryPath,
                                                     projectName, RendererWrapper.PrinterType.Halvar, 200, 16)
        verify(renderer.isProjectOpened)
        return workspaceFolder() + "/" + projectName + ".pro"
    }

    function latestPaths() {
        const model = testFileSystemManager.recentProjectsListModel
        const paths = []
        for (let row = 0; row < model.rowCount(); ++row)
            paths.push(model.data(model.index(row, 0), Qt.UserRole + 1))
        return paths
    }

    // Whether the window shows the colour at a point of the item; the whole window is grabbed,
    // so the point is taken in window coordinates.
    function pixelIs(window, item, x, y, expected) {
        const point = item.mapToItem(null, x, y)
        return Qt.colorEqual(grabImage(window.contentItem.parent).pixel(point.x, point.y), expected)
    }

    function test_title_data() {
        return [
            { tag: "no project", open: false, modify: false, save: false },
            { tag: "project open", open: true, modify: false, save: false },
            { tag: "project modified", open: true, modify: true, save: false },
            { tag: "modified project saved", open: true, modify: true, save: true },
            { tag: "path with percent signs", name: "done %1 of %2", open: true, modify: true, save: false }
        ]
    }

    function test_title(data) {
        const window = createWindow()
        const renderer = rendererOf(window)
        let expected = "Tarvello "
        if (data.open)
            expected = "Tarvello - " + createProject(renderer, data.name)
        compare(window.title, expected)
        if (data.modify) {
            renderer.width.value = renderer.width.value + 10
            expected += "*"
        }
        if (data.save) {
            verify(testFileSystemManager.onSaveClicked(renderer))
            expected = expected.slice(0, -1)
        }
        compare(window.title, expected)
    }

    function test_changeByAnotherProgramIsToldAtOnce_data() {
        return [
            { tag: "reload", answer: "reloadButton" },
            { tag: "keep this version", answer: "keepButton" }
        ]
    }

    // Another program (a second copy of this one, say) saves the open project: the title marks it and
    // the question names the file at once; RELOAD takes the file, KEEP leaves the window as it was.
    function test_changeByAnotherProgramIsToldAtOnce(data) {
        const window = createWindow()
        const renderer = rendererOf(window)
        const actions = findObject(window, object => object instanceof Actions)
        verify(actions)
        const file = createProject(renderer)
        renderer.width.value = 250
        const title = "Tarvello - " + file + "*"
        compare(window.title, title)
        const elsewhere = JSON.parse(testFiles.readFile("file://" + file))
        elsewhere.Width = 300
        verify(testFiles.writeFile("file://" + file, JSON.stringify(elsewhere)))

        const mark = " " + qsTrId(Translations.changedElsewhereMark)
        tryCompare(window, "title", title + mark)
        const question = actions.projectChangedElsewhereQuestion
        tryCompare(question.dialog, "opened", true)
        compare(question.content, testMessageEngine.getMessage(MessageEngineInterface.ProjectFileChangedOnDisk,
                                                                [file]).message)
        compare(renderer.width.value, 250)

        mouseClick(findChild(question.dialog.footer, data.answer))
        tryCompare(question, "visible", false)
        if (data.answer === "reloadButton") {
            compare(renderer.width.value, 300)
            verify(!renderer.isProjectModified)
            compare(window.title, "Tarvello - " + file)
            return
        }
        compare(renderer.width.value, 250)
        verify(renderer.isProjectModified)
        compare(window.title, title + mark)
        // Its next save asks, as a save over a changed file does.
        actions.saveProject.trigger()
        tryCompare(actions.fileChangedQuestion.dialog, "opened", true)
        mouseClick(findChild(actions.fileChangedQuestion.dialog.footer, "keepButton"))
        tryCompare(actions.fileChangedQuestion, "visible", false)
        compare(JSON.parse(testFiles.readFile("file://" + file)).Width, 300)
    }

    function test_closedProjectLeavesBareTitle() {
        const window = createWindow()
        const renderer = rendererOf(window)
        createProject(renderer)
        renderer.isProjectOpened = false
        compare(window.title, "Tarvello ")
    }

    function test_sideBar_data() {
        return [
            { tag: "welcome to editor", from: 0, click: 1 },
            { tag: "editor to welcome", from: 1, click: 0 },
            { tag: "current tab clicked again", from: 0, click: 0 }
        ]
    }

    // Each tab is 70 high below a 2-px margin, 2 px apart; the highlight fills the whole tab.
    function test_sideBar(data) {
        const window = createWindow()
        const sideBar = sideBarOf(window)
        const pages = pagesOf(window)
        compare(sideBar.width, 70)
        compare(sideBar.editorIndex, 1)
        sideBar.currentTabIndex = data.from

        mouseClick(sideBar, sideBar.width / 2, 2 + 72 * data.click + 35)
        compare(sideBar.currentTabIndex, data.click)
        compare(pages.currentIndex, data.click)

        for (let tab = 0; tab < 2; ++tab) {
            const expected = tab === data.click ? window.palette.highlight : window.palette.midlight
            verify(pixelIs(window, sideBar, 3, 2 + 72 * tab + 3, expected), "tab " + tab)
        }
        // The gap between the tabs keeps the bar's colour.
        verify(pixelIs(window, sideBar, 3, 73, window.palette.midlight))
    }

    function test_startShowsWelcomePage() {
        const window = createWindow()
        const sideBar = sideBarOf(window)
        compare(sideBar.currentTabIndex, 0)
        compare(pagesOf(window).currentIndex, 0)
        verify(pixelIs(window, sideBar, 3, 5, window.palette.highlight))
    }

    // A library that an import killed halfway left half done is mended behind the window, which says
    // so until the mend has ended.
    function test_mendingIsShownWhileItRuns() {
        const window = createWindow()
        const notice = findChild(window.contentItem, "mendingNotice")
        verify(notice)
        verify(!notice.visible)
        const settings = testFileSystemManager.applicationSettings
        const leftover = settings.libraryPath + "/mended library/.import-left"
        verify(testFiles.makeFolder(leftover + "/Fonts"))
        verify(testFiles.writeFile(leftover + "/Fonts/f.ttf", "staged"))

        languageProbe.attach()
        // Confirming the settings mends the workspace as a start does.
        settings.saveSettings()
        verify(notice.visible)
        compare(findChild(notice, "mendingText").text, "Mending library mended library…")
        languageProbe.detach()
        tryCompare(notice, "visible", false)
        verify(!testFiles.exists(leftover))
    }

    // The part of a dialog's content or footer of the name.
    function dialogPart(dialog, objectName) {
        const pending = [dialog.dialog.contentItem, dialog.dialog.footer]
        while (pending.length > 0) {
            const object = pending.shift()
            if (object.objectName === objectName)
                return object
            for (const list of [object.data, object.contentData]) {
                for (let i = 0; list !== undefined && i < list.length; ++i)
                    pending.push(list[i])
            }
        }
        fail("no " + objectName)
    }

    // The countries of a language are listed as readers of the interface language look them up:
    // chosen in the settings, Russian puts the Cyrillic names before the Latin ones.
    function test_localeListsFollowTheInterfaceLanguage() {
        const settings = testFileSystemManager.applicationSettings
        const languages = settings.languageManager
        languageProbe.attach()
        const startLanguage = languages.indexLanguage
        try {
            const window = createWindow()
            const renderer = rendererOf(window)
            createProject(renderer)
            renderer.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
            renderer.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.DateTime
            renderer.onSceneClicked(10, 2, false)
            compare(renderer.selectedObjects.length, 1)
            const variable = renderer.selectedObjects[0].variableContentInterfaceWrapper
            variable.languages.index = variable.languages.data.indexOf("Serbian [српски]")
            compare(variable.languages.data[variable.languages.index], "Serbian [српски]")
            // The property tab that shows the countries, chosen as a click on the tab does.
            let tabSet = null
            tryVerify(() => {
                tabSet = findObject(window, object => object.tabBar !== undefined && object.stackLayout !== undefined
                                    && object.visible && object.objectWrapper === renderer.selectedObjects[0])
                return tabSet !== null
            }, 5000, "the property tabs")
            const countries = () => {
                const found = findChild(tabSet, "territories")
                return found && found.visible && found.listProperty === variable.territories ? found : null
            }
            for (let tab = 0; tab < tabSet.tabBar.count && !countries(); ++tab) {
                tabSet.tabBar.currentIndex = tab
                tryCompare(tabSet.stackLayout, "currentIndex", tab)
            }
            tryVerify(() => countries() !== null, 5000, "the countries row")
            const row = countries()
            const shown = () => {
                const texts = []
                for (let i = 0; i < row.comboBox.count; ++i)
                    texts.push(row.comboBox.textAt(i))
                return texts
            }
            const latinFirst = () => shown().indexOf("Serbia [Srbija]") < shown().indexOf("Serbia [Србија]")
            verify(shown().indexOf("Serbia [Srbija]") >= 0)
            verify(latinFirst(), shown().join(", "))
            const current = row.comboBox.currentText

            const actions = findObject(window, object => object instanceof Actions)
            actions.settings.trigger()
            const dialog = actions.settings.applicationSettingsDialog
            tryCompare(dialog, "visible", true)
            verify(waitForRendering(dialog.contentItem))
            const comboBox = dialogPart(dialog, "languageComboBox")
            const russian = languages.languages.indexOf("русский")
            verify(russian >= 0)
            mouseClick(comboBox)
            tryCompare(comboBox.popup, "opened", true)
            const list = comboBox.popup.contentItem
            list.positionViewAtIndex(russian, ListView.Contain)
            tryVerify(() => list.itemAtIndex(russian) !== null)
            mouseClick(list.itemAtIndex(russian))
            tryCompare(comboBox.popup, "visible", false)
            mouseClick(dialogPart(dialog, "buttonOk"))
            tryCompare(dialog, "visible", false)

            tryVerify(() => !latinFirst(), 5000, shown().join(", "))
            // The same country stays chosen where the list now shows it.
            compare(row.comboBox.currentText, current)
            compare(variable.territories.data, shown())
        } finally {
            languages.indexLanguage = startLanguage
            settings.saveSettings()
            languageProbe.detach()
        }
    }

    function test_openingProjectShowsEditor() {
        const window = createWindow()
        const renderer = rendererOf(window)
        const sideBar = sideBarOf(window)
        const pages = pagesOf(window)
        createProject(renderer)
        compare(sideBar.currentTabIndex, sideBar.editorIndex)
        compare(pages.currentIndex, 1)

        // Closing the project keeps the editor page; the welcome tab still works.
        renderer.isProjectOpened = false
        compare(pages.currentIndex, 1)
        mouseClick(sideBar, sideBar.width / 2, 2 + 35)
        compare(pages.currentIndex, 0)
    }

    // Place and size of the editor page and its parts down to the given depth, in the page.
    function layoutOf(page, depth) {
        const lines = []
        const walk = (item, path, level) => {
            const place = item.mapToItem(page, 0, 0)
            lines.push(path + " " + Math.round(place.x) + "," + Math.round(place.y) + " "
                       + Math.round(item.width) + "x" + Math.round(item.height))
            if (level < depth) {
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i], path + "/" + i, level + 1)
            }
        }
        walk(page, "", 0)
        return lines
    }

    // The editor page is laid out while the welcome page shows, also after the window changed its size,
    // so that the first project shows it as laid out: as the pages lay it out once shown.
    function test_hiddenEditorPageIsLaidOutAsShown_data() {
        return [{ tag: "as started" }, { tag: "resized", width: 1100, height: 700 }]
    }

    function test_hiddenEditorPageIsLaidOutAsShown(data) {
        const window = createWindow()
        const pages = pagesOf(window)
        const page = pages.children[1]
        if (data.width) {
            window.visibility = Window.Windowed
            window.width = data.width
            window.height = data.height
            tryCompare(pages, "height", data.height - window.menuBar.height)
        }
        compare(pages.currentIndex, 0)
        verify(!page.visible)
        const hidden = layoutOf(page, 1)
        createProject(rendererOf(window))
        compare(pages.currentIndex, 1)
        verify(page.visible)
        compare(layoutOf(page, 0), ["" + " 0,0 " + Math.round(pages.width) + "x" + Math.round(pages.height)])
        compare(layoutOf(page, 1), hidden)
    }

    function test_latestProjectOpensOnLeftClick() {
        const window = createWindow()
        const renderer = rendererOf(window)
        const first = createProject(renderer)
        const second = createProject(renderer)
        const list = latestProjectsOf(window)
        compare(latestPaths().slice(0, 2), [second, first])
        sideBarOf(window).currentTabIndex = 0

        const entry = entryAt(list, 1)
        compare(entry.path, first)
        mouseClick(entry, entry.width / 2, entry.height / 2)
        compare(renderer.openedProject, first)
        compare(latestPaths().slice(0, 2), [first, second])
    }

    // The entry showing a path opens that very file, whatever its name holds.
    function test_latestProjectOpensTheFileItShows_data() {
        return [
            { tag: "percent-encoded letter", name: "a%41b", decoy: "aAb" },
            { tag: "percent-encoded percent sign", name: "c%2541d", decoy: "c%41d" },
            { tag: "hash", name: "e#f" },
            { tag: "question mark", name: "g?h" },
            { tag: "percent sign and blank", name: "50% off" }
        ]
    }

    function test_latestProjectOpensTheFileItShows(data) {
        const window = createWindow()
        const renderer = rendererOf(window)
        if (data.decoy !== undefined)
            createProject(renderer, data.decoy)
        const shown = createProject(renderer, data.name)
        createProject(renderer)
        sideBarOf(window).currentTabIndex = 0
        const list = latestProjectsOf(window)
        const row = latestPaths().indexOf(shown)
        verify(row > 0)

        const entry = entryAt(list, row)
        compare(entry.path, shown)
        mouseClick(entry, entry.width / 2, entry.height / 2)
        compare(renderer.openedProject, shown)
        compare(latestPaths()[0], shown)
    }

    // Every text item of the tree that shows the name.
    function textsShowing(item, name, found) {
        if (item.textFormat !== undefined && typeof item.text === "string" && item.text.indexOf(name) !== -1)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            textsShowing(item.children[i], name, found)
        return found
    }

    function test_latestProjectNamesAndPathsAreShownAsTheyAre_data() {
        return [
            { tag: "font markup", name: "<font color=red size=7>F<b>B" },
            { tag: "image markup", name: "<img src=pic>" }
        ]
    }

    function test_latestProjectNamesAndPathsAreShownAsTheyAre(data) {
        const window = createWindow()
        const renderer = rendererOf(window)
        const path = createProject(renderer, data.name)
        renderer.isProjectOpened = false
        sideBarOf(window).currentTabIndex = 0
        const entry = entryAt(latestProjectsOf(window), 0)
        compare(entry.name, data.name)
        compare(entry.path, path)
        const shown = textsShowing(entry, data.name, [])
        compare(shown.length, 2)
        for (const text of shown)
            compare(text.textFormat, Text.PlainText)
        compare(shown.map(text => text.text).sort(), [data.name, path].sort())
    }

    function test_latestProjectDeletedFromContextMenu() {
        const window = createWindow()
        const renderer = rendererOf(window)
        const kept = createProject(renderer)
        const deleted = createProject(renderer)
        renderer.isProjectOpened = false
        sideBarOf(window).currentTabIndex = 0
        const list = latestProjectsOf(window)
        const countBefore = list.count

        const entry = entryAt(list, 0)
        compare(entry.path, deleted)
        mouseClick(entry, entry.width / 2, entry.height / 2, Qt.RightButton)
        const menu = findObject(entry, object => object instanceof Menu)
        verify(menu)
        tryCompare(menu, "opened", true)
        compare(menu.count, 1)
        mouseClick(menu.itemAt(0))

        compare(list.count, countBefore - 1)
        verify(latestPaths().indexOf(deleted) === -1)
        compare(latestPaths()[0], kept)
        // Only the list changed: nothing was opened.
        verify(!renderer.isProjectOpened)
    }

    // The latest projects by keys alone: Tab reaches the list, the arrows move the framed row, Return
    // and Space open the project as a click does, Delete drops it from the list as the row's menu does.
    function test_latestProjectByKeyboard_data() {
        return [
            { tag: "return opens", keys: [Qt.Key_Home, Qt.Key_Down, Qt.Key_Return], opened: 1, dropped: -1 },
            { tag: "space opens", keys: [Qt.Key_Home, Qt.Key_Down, Qt.Key_Down, Qt.Key_Space], opened: 2,
              dropped: -1 },
            { tag: "delete drops", keys: [Qt.Key_Home, Qt.Key_Down, Qt.Key_Delete], opened: -1, dropped: 1 },
            // A press gives the list the keys at the pressed row, as on any desktop: here the right
            // button's, which opens the row's menu and leaves the project closed.
            { tag: "after the menu of a row, down and return", menuOf: 1, keys: [Qt.Key_Down, Qt.Key_Return],
              opened: 2, dropped: -1 },
            { tag: "after the menu of a row, delete drops it", menuOf: 2, keys: [Qt.Key_Delete], opened: -1,
              dropped: 2 }
        ]
    }

    function test_latestProjectByKeyboard(data) {
        const window = createWindow()
        const renderer = rendererOf(window)
        createProject(renderer)
        createProject(renderer)
        createProject(renderer)
        renderer.isProjectOpened = false
        const paths = latestPaths().slice(0, 3)
        sideBarOf(window).currentTabIndex = 0
        window.requestActivate()
        tryVerify(() => window.active)
        const list = latestProjectsOf(window)
        entryAt(list, 2)
        if (data.menuOf !== undefined) {
            const entry = entryAt(list, data.menuOf)
            mouseClick(entry, entry.width / 2, entry.height / 2, Qt.RightButton)
            compare(list.currentIndex, data.menuOf)
            tryVerify(() => !list.rowsHaveFocus, 5000, "the menu has the keys")
            keyClick(Qt.Key_Escape)
            tryVerify(() => list.rowsHaveFocus, 5000, "the list has the keys back")
            verify(!renderer.isProjectOpened)
        } else {
            tabTo(window, item => isInside(item, list), "the latest projects")
        }
        for (const key of data.keys)
            keyClick(key)
        if (data.opened >= 0) {
            tryCompare(renderer, "openedProject", paths[data.opened])
            compare(latestPaths()[0], paths[data.opened])
            return
        }
        verify(!renderer.isProjectOpened)
        compare(latestPaths().slice(0, 2), paths.filter((path, row) => row !== data.dropped))
        tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
        verify(list.highlightItem.children[0].visible)
    }

    function test_latestProjectFollowsPointer() {
        const window = createWindow()
        createProject(rendererOf(window))
        sideBarOf(window).currentTabIndex = 0
        const list = latestProjectsOf(window)
        const entry = entryAt(list, 0)

        mouseMove(window.contentItem, 1, 1)
        verify(pixelIs(window, entry, 10, 2, window.palette.base))
        mouseMove(entry, entry.width / 2, entry.height / 2)
        verify(pixelIs(window, entry, 10, 2, window.palette.highlight))
        // The margins of 5 stay the frame's colour.
        verify(pixelIs(window, entry, 2, entry.height / 2, window.palette.button))
    }

    function test_closeWithoutProjectQuits() {
        const window = createWindow()
        const requests = quitProbe.requests
        verify(!window.closingApplication)

        window.close()
        // The request itself is refused; the exit path asks the application to quit.
        verify(window.visible)
        compare(window.closingApplication, true)
        compare(quitProbe.requests, requests + 1)

        // The application's quit closes the window, which now agrees.
        window.close()
        verify(!window.visible)
        compare(quitProbe.requests, requests + 1)
    }

    function test_menus_data() {
        return [
            { tag: "File", index: 0, count: 14 },
            { tag: "Edit", index: 1, count: 5 },
            { tag: "View", index: 2, count: 3 },
            { tag: "Settings", index: 3, count: 1 },
            { tag: "Help", index: 4, count: 3 }
        ]
    }

    // As wide as the widest entry and exactly as high as the entries with the padding.
    function test_menus(data) {
        const window = createWindow()
        compare(window.menuBar.count, 5)
        const menu = window.menuBar.menuAt(data.index)
        compare(menu.count, data.count)
        let widest = 0
        for (let i = 0; i < menu.count; ++i)
            widest = Math.max(widest, menu.itemAt(i).implicitWidth)
        verify(widest > 0)
        compare(menu.width, widest)
        compare(menu.height, menu.implicitContentHeight + 2 * menu.padding)
    }

    // The commands' keys work window-wide, through the menu items that show them, and are
    // written in the menus as the commands hold them.
    function test_shortcutsReachTheirCommands_data() {
        return [
            { tag: "Ctrl+N", member: "createProject", dialog: "newProjectDialog" },
            { tag: "Ctrl+O", member: "openProject", dialog: "openProjectDialog" }
        ]
    }

    function test_shortcutsReachTheirCommands(data) {
        const window = createWindow()
        const actions = findObject(window, object => object instanceof Actions)
        verify(actions)
        const dialog = actions[data.member][data.dialog]
        verify(!dialog.visible)
        window.requestActivate()
        tryVerify(() => window.active)
        keySequence(data.tag)
        tryCompare(dialog, "visible", true)
        dialog.dialog.reject()
        tryCompare(dialog, "visible", false)

        const fileMenu = window.menuBar.menuAt(0)
        let shown = null
        for (let i = 0; i < fileMenu.count; ++i) {
            if (fileMenu.itemAt(i).action === actions[data.member])
                shown = fileMenu.itemAt(i)
        }
        verify(shown)
        compare(shown.action.shortcut, data.tag)
    }

    // Presses Tab until the focus reaches an item that passes the test; reading where the focus is
    // is all the test does besides pressing keys.
    function tabTo(window, test, what) {
        for (let presses = 0; presses < 80; ++presses) {
            const focused = window.activeFocusItem
            if (focused && test(focused))
                return focused
            keyClick(Qt.Key_Tab)
        }
        fail("Tab never reached " + what)
    }

    function typeText(text) {
        for (const character of text)
            keyClick(character)
    }

    function isInside(item, ancestor) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    // One whole task with key presses alone: a new project in a library chosen from the list, a counter
    // text placed from the palette, its Sections page filled, and saved.
    function test_wholeTaskByKeyboardAlone() {
        verify(testFiles.makeFolder(testFileSystemManager.applicationSettings.libraryPath + "/Keys"))
        const window = createWindow()
        const renderer = rendererOf(window)
        window.requestActivate()
        tryVerify(() => window.active)

        // The dialog opens with its first field focused, and Return presses Create.
        const actions = findObject(window, object => object instanceof Actions)
        const newProject = actions.createProject.newProjectDialog
        keySequence("Ctrl+N")
        tryCompare(newProject.dialog, "opened", true)
        tryVerify(() => newProject.activeFocusItem && newProject.activeFocusItem.parent
                        && newProject.activeFocusItem.objectName === "projectName")
        tryVerify(() => newProject.selectedFolder !== undefined)
        typeText("keys")
        // The library list is reached with Tab; the arrows walk to the library, Space chooses it.
        // The list holds the focus in its current row.
        const libraries = findChild(newProject, "folderListView")
        verify(libraries)
        tabTo(newProject, item => isInside(item, libraries), "the library list")
        keyClick(Qt.Key_Home)
        for (let presses = 0; presses < libraries.count && libraries.currentItem.fileName !== "Keys"; ++presses)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Space)
        tryVerify(() => String(newProject.selectedFolder).endsWith("/Keys"))
        // Return in the list chooses a library; back in the name field it presses Create.
        tabTo(newProject, item => item.objectName === "projectName",
              "the name field")
        keyClick(Qt.Key_Return)
        tryVerify(() => renderer.isProjectOpened)
        tryCompare(newProject, "visible", false)
        // As the window manager does when a dialog closes.
        window.requestActivate()
        tryVerify(() => window.active)

        // Return on the palette's counter tool places a counter text at the canvas's top-left corner.
        const isCounterTool = item => {
            const kind = item.modelData
            return kind !== undefined && kind !== null && kind.type === ObjectInterfaceWrapper.ObjectType.Text
                    && kind.variable === ObjectInterfaceWrapper.VariableType.Counter
        }
        // The palettes are one stop of the Tab chain; the arrows walk to the counter tool.
        const paletteKeys = tabTo(window, item => item.objectName === "paletteKeys", "the palettes")
        for (let presses = 0; presses < 22 && !isCounterTool(paletteKeys.currentTool()); ++presses)
            keyClick(Qt.Key_Right)
        verify(isCounterTool(paletteKeys.currentTool()))
        verify(findChild(paletteKeys.currentTool(), "keysFrame").visible)
        keyClick(Qt.Key_Return)
        tryCompare(renderer.selectedObjects, "length", 1)
        const counterText = renderer.selectedObjects[0]
        compare(counterText.variableType, ObjectInterfaceWrapper.VariableType.Counter)
        compare(counterText.x.value, 0)
        compare(counterText.y.value, 0)

        // Ctrl+Shift+Tab goes round to the last tab: Sections.
        const sideBar = findObject(window, object => object instanceof Editor.RightSideBar)
        verify(sideBar)
        let tabBar = null
        tryVerify(() => {
            tabBar = findObject(sideBar, object => object instanceof T.TabBar && object.count === 4)
            return tabBar !== null
        })
        tryCompare(tabBar, "currentIndex", 0)
        keySequence("Ctrl+Shift+Tab")
        tryCompare(tabBar, "currentIndex", 3)
        keySequence("Ctrl+Tab")
        tryCompare(tabBar, "currentIndex", 0)
        keySequence("Ctrl+Shift+Tab")
        tryCompare(tabBar, "currentIndex", 3)
        // The tab bar itself is reached with Tab.
        tabTo(window, item => item instanceof T.TabButton && item.TabBar.tabBar === tabBar, "the tab bar")

        const section = counterText.variableContentInterfaceWrapper.sections[0]
        // Each value is handed on as Tab leaves its field; the next field is reached from there.
        const fill = (row, property, value) => {
            tabTo(window, item => item instanceof TextInput && isInside(item, sideBar)
                  && isInside(item, findObject(sideBar, object => object.objectName === row && object.visible)), row)
            typeText(String(value))
            keyClick(Qt.Key_Tab)
            tryCompare(section[property], "value", value)
            tryCompare(tabBar, "currentIndex", 3)
        }
        fill("minimumValue", "min", 3)
        fill("maximumValue", "max", 7)
        fill("step", "step", 2)

        keySequence("Ctrl+S")
        tryVerify(() => !renderer.isProjectModified)
        verify(renderer.openedProject.endsWith("/Keys/keys.pro"))
        const saved = JSON.parse(testFiles.readFile(Qt.url("file://" + renderer.openedProject)))
        compare(saved.Objects.length, 1)
        compare(saved.Objects[0].X, 0)
        compare(saved.Objects[0].Y, 0)
        const stored = saved.Objects[0].Text.Counter.Sections[0]
        compare([stored.Min, stored.Max, stored.Step], [3, 7, 2])
    }

    // Every key the user presses in a counted task goes through these, so that the count is whole.
    property int presses: 0

    function press(key, modifiers) {
        presses += 1
        keyClick(key, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function pressSequence(sequence) {
        presses += 1
        keySequence(sequence)
    }

    function typeCounted(text) {
        for (const character of text)
            press(character)
    }

    function tabCountedTo(window, test, what) {
        for (let tabs = 0; tabs < 40; ++tabs) {
            const focused = window.activeFocusItem
            if (focused && test(focused))
                return focused
            press(Qt.Key_Tab)
        }
        fail("Tab never reached " + what)
    }

    // The letter a text marks as its mnemonic, as the user reads it underlined.
    function mnemonicOf(text) {
        const at = text.search(/&[^&]/)
        verify(at >= 0, "no mnemonic in " + text)
        return text[at + 1].toUpperCase()
    }

    // The menu item of an open menu that shows the command's text, or the given text.
    function menuItemShowing(menu, shown) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.text !== undefined && item.text.replace(/&(.)/g, "$1") === shown)
                return item
        }
        fail("no item showing " + shown)
    }

    // The whole task that took a hundred presses, by keys alone and counted: a new library made from
    // the new-project dialog, a project in it, and one date text placed from the palettes.
    function test_wholeTaskCountedByKeyboardAlone() {
        presses = 0
        const window = createWindow()
        const renderer = rendererOf(window)
        const actions = findObject(window, object => object instanceof Actions)
        window.requestActivate()
        tryVerify(() => window.active)

        const newProject = actions.createProject.newProjectDialog
        pressSequence("Ctrl+N")
        tryCompare(newProject.dialog, "opened", true)
        tryVerify(() => newProject.activeFocusItem && newProject.activeFocusItem.objectName === "projectName")
        typeCounted("dated")

        // The library list's add button opens the new-library dialog; Return creates the typed library.
        const addLibrary = tabCountedTo(newProject, item => item.objectName === "addLibraryButton",
                                        "the add-library button")
        press(Qt.Key_Return)
        const newLibrary = findChild(newProject, "newFolderDialog")
        tryCompare(newLibrary.dialog, "opened", true)
        tryVerify(() => newLibrary.activeFocusItem && newLibrary.activeFocusItem.objectName === "folderName")
        typeCounted("Dates")
        press(Qt.Key_Return)
        tryCompare(newLibrary, "visible", false)
        const libraryFolder = workspaceFolder() + "/Dates"
        tryVerify(() => testFiles.exists(Qt.url("file://" + libraryFolder)))
        // As the window manager does when a dialog closes.
        newProject.requestActivate()
        tryVerify(() => newProject.active)
        // The new library is chosen in the list: Tab reaches its rows, the arrows walk to it, Space chooses.
        const libraries = findChild(newProject, "folderListView")
        tryVerify(() => libraries.count > 0 && Array.from({ length: libraries.count }, (_, row) => row)
                        .some(row => libraries.itemAtIndex(row) && libraries.itemAtIndex(row).fileName === "Dates"))
        tabCountedTo(newProject, item => isInside(item, libraries) && libraries.rowsHaveFocus, "the library rows")
        press(Qt.Key_Home)
        tryVerify(() => libraries.currentItem !== null)
        for (let rows = 0; rows < libraries.count && libraries.currentItem.fileName !== "Dates"; ++rows)
            press(Qt.Key_Down)
        compare(libraries.currentItem.fileName, "Dates")
        tryVerify(() => libraries.rowsHaveFocus)
        press(Qt.Key_Space)
        tryVerify(() => String(newProject.selectedFolder).endsWith("/Dates"))

        tabCountedTo(newProject, item => item.objectName === "projectName", "the name field")
        press(Qt.Key_Return)
        tryVerify(() => renderer.isProjectOpened)
        tryCompare(newProject, "visible", false)
        window.requestActivate()
        tryVerify(() => window.active)

        // F6 reaches the palettes at their current tool; the arrow walks on to the date text.
        press(Qt.Key_F6)
        const paletteKeys = findObject(window, object => object.objectName === "paletteKeys")
        tryVerify(() => paletteKeys.activeFocus)
        const isDateTool = tool => tool.modelData.type === ObjectInterfaceWrapper.ObjectType.Text
                           && tool.modelData.variable === ObjectInterfaceWrapper.VariableType.DateTime
        for (let tools = 0; tools < 22 && !isDateTool(paletteKeys.currentTool()); ++tools)
            press(Qt.Key_Right)
        press(Qt.Key_Return)
        tryCompare(renderer.selectedObjects, "length", 1)
        compare(renderer.selectedObjects[0].variableType, ObjectInterfaceWrapper.VariableType.DateTime)

        pressSequence("Ctrl+S")
        tryVerify(() => !renderer.isProjectModified)
        compare(renderer.openedProject, libraryFolder + "/dated.pro")
        const saved = JSON.parse(testFiles.readFile(Qt.url("file://" + renderer.openedProject)))
        compare(saved.Objects.length, 1)
        verify(presses <= 50, presses + " presses")
    }

    // The menu commands by keys alone: F10 or Alt with a title's marked letter opens its menu, the arrows
    // walk the bar and the menu, the item's marked letter or Return runs it.
    function test_menuCommandsByKeyboard_data() {
        return [
            { tag: "F10, New global variable", opener: "F10", menu: 0, items: ["newGlobalVariable"],
              shows: "newGlobalVariable.newGlobalVariableDialog" },
            { tag: "Alt, Open global variable", menu: 0, items: ["openGlobalVariable"],
              shows: "openGlobalVariable.openGlobalVariableDialog" },
            { tag: "Alt, Export, Select projects", menu: 0, items: ["export", "exportPackage"],
              shows: "exportPackage.exportDialog" },
            { tag: "Alt, Settings", menu: 3, items: ["settings"], shows: "settings.applicationSettingsDialog" },
            { tag: "F10, arrows to Settings, Down and Return", opener: "F10", arrows: 3, menu: 3,
              keys: [Qt.Key_Down, Qt.Key_Return], shows: "settings.applicationSettingsDialog" },
            { tag: "Alt, Help, About", menu: 4, items: [0], shows: "about" },
            { tag: "Alt, Help, Contact", menu: 4, items: [1], shows: "contact" },
            { tag: "Alt, Exit", menu: 0, items: ["closeApplication"], quits: true }
        ]
    }

    function test_menuCommandsByKeyboard(data) {
        presses = 0
        const window = createWindow()
        const actions = findObject(window, object => object instanceof Actions)
        window.requestActivate()
        tryVerify(() => window.active)
        const requests = quitProbe.requests
        const menu = window.menuBar.menuAt(data.menu)

        if (data.opener === "F10") {
            press(Qt.Key_F10)
            tryCompare(window.menuBar.menuAt(0), "opened", true)
            for (let arrows = 0; arrows < (data.arrows || 0); ++arrows)
                press(Qt.Key_Right)
        } else {
            press(mnemonicOf(window.menuBar.itemAt(data.menu).text), Qt.AltModifier)
        }
        tryCompare(menu, "opened", true)
        let open = menu
        for (const entry of data.items || []) {
            let item
            if (typeof entry === "number")
                item = open.itemAt(entry)
            else if (entry === "export")
                item = menuItemShowing(open, qsTrId(Translations.exportLabel))
            else
                item = menuItemShowing(open, actions[entry].text)
            press(mnemonicOf(item.text))
            if (item.subMenu) {
                open = item.subMenu
                tryCompare(open, "opened", true)
            }
        }
        for (const key of data.keys || [])
            press(key)

        if (data.quits) {
            tryCompare(quitProbe, "requests", requests + 1)
            verify(window.closingApplication)
            return
        }
        let shown = data.shows === "about" || data.shows === "contact"
            ? findObject(window, object => object instanceof (data.shows === "about" ? About : Contact))
            : data.shows.split(".").reduce((object, member) => object[member], actions)
        tryCompare(shown, "visible", true)
        tryCompare(menu, "visible", false)
        shown.dialog.reject()
        tryCompare(shown, "visible", false)
    }

    // Every title and item of the menus marks a letter of its own within its menu, underlined, and
    // Escape closes a menu that F10 opened.
    function test_menusMarkTheirMnemonics() {
        const window = createWindow()
        const titles = []
        for (let i = 0; i < window.menuBar.count; ++i) {
            const title = window.menuBar.itemAt(i)
            titles.push(mnemonicOf(title.text))
            verify(title.contentItem.mnemonicVisible)
            compare(title.contentItem.text, title.text)
            const letters = []
            const menu = window.menuBar.menuAt(i)
            for (let j = 0; j < menu.count; ++j) {
                const item = menu.itemAt(j)
                if (item.text !== undefined && item.text !== "")
                    letters.push(mnemonicOf(item.text))
            }
            compare(new Set(letters).size, letters.length, "menu " + i + ": " + letters)
        }
        compare(new Set(titles).size, titles.length)

        window.requestActivate()
        tryVerify(() => window.active)
        keyClick(Qt.Key_F10)
        tryCompare(window.menuBar.menuAt(0), "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(window.menuBar.menuAt(0), "visible", false)
    }

    // The side bar's pages by keys: Ctrl+1 and Ctrl+2 from anywhere, told in the tabs' tips, and the
    // tabs as stops of the Tab chain that Space and Return choose.
    function test_pagesByKeyboard_data() {
        return [
            { tag: "Ctrl+2 then Ctrl+1", sequences: ["Ctrl+2", "Ctrl+1"], pages: [1, 0] },
            { tag: "Ctrl+1 after closing the project", project: true, sequences: ["Ctrl+W", "Ctrl+1"], pages: [1, 0] },
            { tag: "Tab to the editor tab, Space", tabTo: "pageTab1", key: Qt.Key_Space, pages: [1] },
            { tag: "Tab to the editor tab, Return", tabTo: "pageTab1", key: Qt.Key_Return, pages: [1] }
        ]
    }

    function test_pagesByKeyboard(data) {
        const window = createWindow()
        const sideBar = sideBarOf(window)
        const pages = pagesOf(window)
        if (data.project)
            createProject(rendererOf(window))
        window.requestActivate()
        tryVerify(() => window.active)
        compare(findChild(sideBar, "pageTab0").ToolTip.text, qsTrId(Translations.welcome) + " (Ctrl+1)")
        compare(findChild(sideBar, "pageTab1").ToolTip.text, qsTrId(Translations.editor) + " (Ctrl+2)")
        if (data.tabTo) {
            tabTo(window, item => item.objectName === data.tabTo, data.tabTo)
            keyClick(data.key)
            tryCompare(pages, "currentIndex", data.pages[0])
            return
        }
        for (let i = 0; i < data.sequences.length; ++i) {
            keySequence(data.sequences[i])
            tryCompare(pages, "currentIndex", data.pages[i])
            compare(sideBar.currentTabIndex, data.pages[i])
        }
    }

    // Return and Enter press a focused button of the main window, as Space does.
    function test_returnPressesFocusedButton_data() {
        return [
            { tag: "return", key: Qt.Key_Return },
            { tag: "enter", key: Qt.Key_Enter },
            { tag: "space", key: Qt.Key_Space }
        ]
    }

    function test_returnPressesFocusedButton(data) {
        const window = createWindow()
        const actions = findObject(window, object => object instanceof Actions)
        window.requestActivate()
        tryVerify(() => window.active)
        tabTo(window, item => item instanceof T.Button && item.action === actions.createProject, "the New button")
        keyClick(data.key)
        const dialog = actions.createProject.newProjectDialog
        tryCompare(dialog, "visible", true)
        dialog.dialog.reject()
        tryCompare(dialog, "visible", false)
    }

    // The palettes are one stop of the Tab chain; the arrows walk their tools, row by row and on from
    // one palette into the next.
    function test_paletteWalkByArrows_data() {
        return [
            { tag: "right past the last text tool into the codes", keys: Array(7).fill(Qt.Key_Right),
              type: ObjectInterfaceWrapper.ObjectType.Barcode, variable: ObjectInterfaceWrapper.VariableType.None },
            { tag: "left from the first code tool back to the last text tool",
              keys: Array(7).fill(Qt.Key_Right).concat([Qt.Key_Left]),
              type: ObjectInterfaceWrapper.ObjectType.Text,
              variable: ObjectInterfaceWrapper.VariableType.CommunicationPort },
            { tag: "down through the rows into the graphics", keys: Array(12).fill(Qt.Key_Down),
              type: ObjectInterfaceWrapper.ObjectType.Shape, variable: ObjectInterfaceWrapper.VariableType.None },
            { tag: "down then up comes back", keys: [Qt.Key_Down, Qt.Key_Up],
              type: ObjectInterfaceWrapper.ObjectType.Text, variable: ObjectInterfaceWrapper.VariableType.None }
        ]
    }

    function test_paletteWalkByArrows(data) {
        const window = createWindow()
        createProject(rendererOf(window))
        window.requestActivate()
        tryVerify(() => window.active)
        const paletteKeys = tabTo(window, item => item.objectName === "paletteKeys", "the palettes")
        for (const key of data.keys)
            keyClick(key)
        const tool = paletteKeys.currentTool()
        compare(tool.modelData.type, data.type)
        compare(tool.modelData.variable, data.variable)
        verify(findChild(tool, "keysFrame").visible)
        // One Tab leaves the palettes.
        keyClick(Qt.Key_Tab)
        verify(!paletteKeys.activeFocus)
        verify(!isInside(window.activeFocusItem, paletteKeys.parent)
               || window.activeFocusItem.modelData === undefined)
    }

    // F6 and Shift+F6 walk the panes in order: palettes, canvas, objects list, property panel and,
    // while it shows, the issues panel, and round again.
    function test_panesByF6_data() {
        return [
            { tag: "F6 without the issues panel", key: Qt.Key_F6, modifiers: Qt.NoModifier, issues: false,
              order: ["palettes", "canvas", "objects", "properties", "palettes"] },
            { tag: "F6 with the issues panel", key: Qt.Key_F6, modifiers: Qt.NoModifier, issues: true,
              order: ["palettes", "canvas", "objects", "properties", "issues", "palettes"] },
            { tag: "Shift+F6", key: Qt.Key_F6, modifiers: Qt.ShiftModifier, issues: false,
              order: ["properties", "objects", "canvas", "palettes", "properties"] }
        ]
    }

    function test_panesByF6(data) {
        const window = createWindow()
        const renderer = rendererOf(window)
        createProject(renderer)
        const editor = findObject(window, object => object instanceof Editor.Editor)
        const panes = {
            palettes: findObject(editor, object => object.objectName === "paletteKeys"),
            canvas: findObject(editor, object => object instanceof Editor.Scene),
            objects: findObject(editor, object => object instanceof Editor.ProjectObjects),
            properties: findObject(editor, object => object instanceof Editor.RightSideBar),
            issues: findObject(editor, object => object instanceof Editor.ObjectAlerts)
        }
        if (data.issues)
            findObject(editor, object => object instanceof Editor.BottomBar).isErrorsButtonChecked = true
        window.requestActivate()
        tryVerify(() => window.active)
        for (const pane of data.order) {
            keyClick(data.key, data.modifiers)
            tryVerify(() => isInside(window.activeFocusItem, panes[pane]), 5000, pane)
        }
    }
}
