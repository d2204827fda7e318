import QtQuick
import QtTest
import Common
import CustomComponents
import MessageEngineInterface

// The explorer over a real core and a fresh workspace folder for every test.
Item {
    id: scope

    width: 900
    height: 500

    // The application actions as the main window offers them; the explorer uses only this one.
    QtObject {
        id: actions

        property DeleteDirectoryAction deleteDirectory: DeleteDirectoryAction {}
    }

    Component {
        id: explorerComponent

        LibraryExplorer {
            width: 800
            height: 400
            palette: Constants.applicationPalette
        }
    }

    TextMetrics {
        id: metrics
    }

    TestCase {
        id: testCase

        name: "LibraryExplorer"
        when: windowShown

        property string workspace
        property string startLanguage

        function initTestCase() {
            startLanguage = Qt.uiLanguage
        }

        function init() {
            workspace = testFiles.newFolder().toString()
            fileSystemManager.applicationSettings.libraryPath = workspace
        }

        function cleanup() {
            const confirmation = actions.deleteDirectory.confirmationDialog
            if (confirmation.visible)
                confirmation.dialog.reject()
            Qt.uiLanguage = startLanguage
        }

        function makeLibrary(name, files) {
            verify(testFiles.makeFolder(workspace + "/" + name))
            for (const file of files || []) {
                const path = workspace + "/" + name + "/" + file
                verify(testFiles.makeFolder(path.substring(0, path.lastIndexOf("/"))))
                verify(testFiles.writeFile(path, "{}"))
            }
        }

        function createExplorer(properties, expectedLibraries) {
            const explorer = createTemporaryObject(explorerComponent, scope, properties)
            verify(explorer)
            tryCompare(part(explorer, "folderListView"), "count", expectedLibraries)
            // The chosen library is taken once the list has settled.
            if (expectedLibraries > 0)
                tryVerify(() => explorer.selectedFolder !== undefined)
            return explorer
        }

        function part(explorer, objectName) {
            const found = findChild(explorer, objectName)
            verify(found, objectName)
            return found
        }

        function newFolderDialog(explorer) {
            return part(explorer, "newFolderDialog")
        }

        function folderNameField(explorer) {
            return findChild(newFolderDialog(explorer).dialog.contentItem, "folderName")
        }

        function createButton(explorer) {
            return findChild(newFolderDialog(explorer).dialog.footer, "createLibraryButton")
        }

        // Every row, once the view has made them all.
        function listedNames(listView) {
            tryVerify(() => {
                listView.forceLayout()
                for (let i = 0; i < listView.count; ++i) {
                    if (!listView.itemAtIndex(i))
                        return false
                }
                return true
            }, 5000, "rows made")
            const names = []
            for (let i = 0; i < listView.count; ++i)
                names.push(listView.itemAtIndex(i).fileName)
            return names
        }

        function clickRow(listView, index) {
            tryVerify(() => {
                listView.forceLayout()
                return listView.itemAtIndex(index) !== null
            }, 5000, "row " + index)
            mouseClick(listView.itemAtIndex(index))
        }

        function test_librariesSortedAndFirstChosen() {
            makeLibrary("Beta", ["b.pro"])
            makeLibrary("Alpha", ["a1.pro", "a2.pro"])
            const explorer = createExplorer({}, 2)
            const folders = part(explorer, "folderListView")
            compare(listedNames(folders), ["Alpha", "Beta"])
            compare(folders.currentIndex, 0)
            compare(explorer.selectedFolder.toString(), workspace + "/Alpha")
            compare(folders.currentItem.color, Constants.applicationPalette.highlight)
            compare(folders.itemAtIndex(1).color, Constants.applicationPalette.alternateBase)
            tryCompare(part(explorer, "fileListView"), "count", 2)
            compare(listedNames(part(explorer, "fileListView")), ["a1.pro", "a2.pro"])

            clickRow(folders, 1)
            compare(explorer.selectedFolder.toString(), workspace + "/Beta")
            tryCompare(part(explorer, "fileListView"), "count", 1)
        }

        function test_states_data() {
            return [
                { tag: "default", state: "", resources: true, footer: true,
                  files: ["notes.txt", "p1.pro", "p2.pro"] },
                { tag: "newProject", state: "newProject", resources: false, footer: true, files: ["p1.pro", "p2.pro"] },
                { tag: "openProject", state: "openProject", resources: false, footer: false, files: ["p1.pro", "p2.pro"] },
                { tag: "import", state: "import", resources: false, footer: true, files: ["p1.pro", "p2.pro"] },
                { tag: "export", state: "export", resources: false, footer: false, files: ["p1.pro", "p2.pro"] },
                { tag: "newGlobalVariable", state: "newGlobalVariable", resources: false, footer: true,
                  files: ["c1.egv"] },
                { tag: "openGlobalVariable", state: "openGlobalVariable", resources: false, footer: false,
                  files: ["c1.egv"] }
            ]
        }

        function test_states(data) {
            makeLibrary("Line", ["p1.pro", "p2.pro", "notes.txt", "GlobalVariables/c1.egv", "GlobalVariables/x.txt"])
            const explorer = createExplorer({ state: data.state }, 1)
            const files = part(explorer, "fileListView")
            tryCompare(files, "count", data.files.length)
            compare(listedNames(files), data.files)
            compare(part(explorer, "resourceSelectionContainer").visible, data.resources)
            const fileColumn = part(explorer, "fileSelectionContainer")
            const leftColumn = data.resources ? part(explorer, "resourceSelectionContainer")
                                              : part(explorer, "folderSelectionContainer")
            compare(fileColumn.x, leftColumn.x + leftColumn.width)
            compare(fileColumn.x + fileColumn.width, explorer.width)
            compare(!!findChild(explorer, "addLibraryButton"), data.footer)
        }

        function test_globalVariableKindIsHeld() {
            makeLibrary("Line", ["p1.pro", "GlobalVariables/c1.egv"])
            const explorer = createExplorer({ state: "openGlobalVariable" }, 1)
            const kinds = part(explorer, "resourceListView")
            compare(kinds.currentIndex, 5)
            kinds.currentIndex = 0
            compare(kinds.currentIndex, 5)
            tryCompare(part(explorer, "fileListView"), "count", 1)
        }

        function test_libraryWithoutGlobalVariablesFolderListsNothing() {
            makeLibrary("Bare", ["p1.pro"])
            const explorer = createExplorer({ state: "newGlobalVariable" }, 1)
            tryVerify(() => explorer.fileModel.folder.toString() === workspace + "/Bare/GlobalVariables")
            compare(explorer.fileModel.count, 0)
        }

        function test_resourceKinds() {
            makeLibrary("Line", ["p1.pro", "Fonts/f.ttf", "Images/i.png", "Scripts/s.php", "TextFiles/t.txt",
                                 "GlobalVariables/g.egv"])
            const explorer = createExplorer({}, 1)
            const kinds = part(explorer, "resourceListView")
            const files = part(explorer, "fileListView")
            const expected = ["p1.pro", "f.ttf", "i.png", "s.php", "t.txt", "g.egv"]
            for (let kind = 0; kind < 6; ++kind) {
                clickRow(kinds, kind)
                compare(kinds.currentIndex, kind)
                tryVerify(() => files.count === 1 && files.itemAtIndex(0)
                          && files.itemAtIndex(0).fileName === expected[kind], 5000, expected[kind])
            }
        }

        function test_selection_data() {
            return [
                { tag: "single: click selects", state: "newProject", clicks: [1], expected: ["b.pro"] },
                { tag: "single: click on the selected keeps it", state: "openProject", clicks: [1, 1],
                  expected: ["b.pro"] },
                { tag: "single: click moves", state: "import", clicks: [0, 2], expected: ["c.pro"] },
                { tag: "export: several in list order", state: "export", clicks: [2, 0], expected: ["a.pro", "c.pro"] },
                { tag: "export: second click deselects", state: "export", clicks: [2, 0, 2], expected: ["a.pro"] },
                { tag: "export: none", state: "export", clicks: [1, 1], expected: [] }
            ]
        }

        function test_selection(data) {
            makeLibrary("Line", ["c.pro", "a.pro", "b.pro"])
            const explorer = createExplorer({ state: data.state }, 1)
            const files = part(explorer, "fileListView")
            tryCompare(files, "count", 3)
            for (const index of data.clicks)
                clickRow(files, index)
            compare(explorer.selectedFiles.map(url => url.toString().substring(url.toString().lastIndexOf("/") + 1)),
                    data.expected)
            for (let i = 0; i < 3; ++i) {
                const selected = data.expected.indexOf(files.itemAtIndex(i).fileName) >= 0
                compare(files.itemAtIndex(i).color,
                        selected ? Constants.applicationPalette.highlight : Constants.applicationPalette.alternateBase)
            }
        }

        function test_doubleClickAndLibraryChange() {
            makeLibrary("A", ["a.pro"])
            makeLibrary("B", ["b.pro"])
            const explorer = createExplorer({ state: "openProject" }, 2)
            const files = part(explorer, "fileListView")
            tryCompare(files, "count", 1)
            const doubleClicks = createTemporaryObject(spyComponent, testCase,
                                                       { target: explorer, signalName: "fileDoubleClicked" })
            mouseDoubleClickSequence(fileRow(files, 0))
            compare(doubleClicks.count, 1)
            compare(explorer.selectedFiles.length, 1)

            clickRow(part(explorer, "folderListView"), 1)
            compare(explorer.selectedFiles, [])
        }

        // The view makes its rows after the model has them: wait for the row as well.
        function fileRow(files, index) {
            tryVerify(() => {
                files.forceLayout()
                return files.itemAtIndex(index) !== null
            }, 5000, "file row " + index)
            return files.itemAtIndex(index)
        }

        // The date column writes the modification date in the interface language, without the time of day.
        // Tab walks to the list; its current row then shows the focus frame.
        function tabTo(list) {
            list.Window.window.requestActivate()
            tryVerify(() => list.Window.active)
            for (let tabs = 0; tabs < 10 && !list.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(list.activeFocus, list.objectName + " reached with Tab")
            tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
            verify(list.highlightItem.children[0].visible)
        }

        function fileNames(urls) {
            return urls.map(url => url.toString().substring(url.toString().lastIndexOf("/") + 1))
        }

        // Each list of the explorer by keys alone: the arrows move the framed row, Space and Return do
        // what a click does, Return opens a file as a double click does, Delete asks to remove the library.
        function test_keyboard_data() {
            return [
                { tag: "library chosen by space", state: "newProject", list: "folderListView",
                  keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Space], library: "C", files: [] },
                { tag: "library chosen by return", state: "newProject", list: "folderListView",
                  keys: [Qt.Key_End, Qt.Key_Up, Qt.Key_Return], library: "B", files: [] },
                { tag: "arrows alone choose no library", state: "newProject", list: "folderListView",
                  keys: [Qt.Key_Down], library: "A", files: [] },
                { tag: "file chosen by space", state: "import", list: "fileListView",
                  keys: [Qt.Key_Down, Qt.Key_Space], library: "A", files: ["a2.pro"] },
                { tag: "file opened by return", state: "openProject", list: "fileListView",
                  keys: [Qt.Key_End, Qt.Key_Return], library: "A", files: ["a3.pro"], opened: 1 },
                { tag: "export: files added and dropped by space and return", state: "export", list: "fileListView",
                  keys: [Qt.Key_Space, Qt.Key_End, Qt.Key_Return, Qt.Key_Home, Qt.Key_Space],
                  library: "A", files: ["a3.pro"] },
                { tag: "library removal asked by delete", state: "newProject", list: "folderListView",
                  keys: [Qt.Key_Down, Qt.Key_Delete], library: "B", files: [], removal: "B" }
            ]
        }

        function test_keyboard(data) {
            makeLibrary("A", ["a1.pro", "a2.pro", "a3.pro"])
            makeLibrary("B", ["b.pro"])
            makeLibrary("C", [])
            const explorer = createExplorer({ state: data.state }, 3)
            tryCompare(part(explorer, "fileListView"), "count", 3)
            const doubleClicks = createTemporaryObject(spyComponent, testCase,
                                                       { target: explorer, signalName: "fileDoubleClicked" })
            const list = part(explorer, data.list)
            tabTo(list)
            for (const key of data.keys)
                keyClick(key)
            // The question, a window of its own, takes the keys from there.
            if (data.removal === undefined)
                verify(list.activeFocus)
            tryCompare(explorer, "selectedFolder", Qt.url(workspace + "/" + data.library))
            compare(fileNames(explorer.selectedFiles), data.files)
            compare(doubleClicks.count, data.opened || 0)
            const confirmation = actions.deleteDirectory.confirmationDialog
            compare(confirmation.visible, data.removal !== undefined)
            if (data.removal !== undefined)
                compare(actions.deleteDirectory.folderToDelete.toString(), workspace + "/" + data.removal)
        }

        // As on any desktop, a click on a row gives its list the keys at that row, from the list that had
        // them: the arrows then walk the clicked list, from the clicked row, and Space and Return act there.
        // The focus frame shows once the keys act on the list, not after the click.
        function test_clickTakesKeys_data() {
            return [
                { tag: "open project: file clicked after the libraries", state: "openProject", from: "folderListView",
                  list: "fileListView", row: 0, keys: [Qt.Key_Down, Qt.Key_Return], current: 1, library: "A",
                  files: ["a2.pro"], opened: 1 },
                { tag: "export: file clicked, the next added by space", state: "export", from: "folderListView",
                  list: "fileListView", row: 1, keys: [Qt.Key_Down, Qt.Key_Space], current: 2, library: "A",
                  files: ["a2.pro", "a3.pro"] },
                { tag: "library clicked after the files", state: "newProject", from: "fileListView",
                  list: "folderListView", row: 1, keys: [Qt.Key_Down, Qt.Key_Space], current: 2, library: "C",
                  files: [] },
                { tag: "resource kind clicked after the files", state: "", from: "fileListView",
                  list: "resourceListView", row: 1, keys: [Qt.Key_Down], current: 2, library: "A", files: [] }
            ]
        }

        function test_clickTakesKeys(data) {
            makeLibrary("A", ["a1.pro", "a2.pro", "a3.pro"])
            makeLibrary("B", ["b.pro"])
            makeLibrary("C", [])
            const explorer = createExplorer({ state: data.state }, 3)
            tryCompare(part(explorer, "fileListView"), "count", 3)
            const doubleClicks = createTemporaryObject(spyComponent, testCase,
                                                       { target: explorer, signalName: "fileDoubleClicked" })
            const from = part(explorer, data.from)
            tabTo(from)
            const list = part(explorer, data.list)
            clickRow(list, data.row)
            tryVerify(() => list.rowsHaveFocus)
            verify(!from.activeFocus)
            compare(list.currentIndex, data.row)
            verify(!list.highlightItem.children[0].visible)
            for (const key of data.keys)
                keyClick(key)
            compare(list.currentIndex, data.current)
            tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
            verify(list.highlightItem.children[0].visible)
            tryCompare(explorer, "selectedFolder", Qt.url(workspace + "/" + data.library))
            compare(fileNames(explorer.selectedFiles), data.files)
            compare(doubleClicks.count, data.opened || 0)
        }

        // The kinds of resources follow the arrows, as the file list shows.
        function test_resourceKindsByKeyboard() {
            makeLibrary("Line", ["p1.pro", "Fonts/f.ttf", "Images/i.png"])
            const explorer = createExplorer({}, 1)
            const kinds = part(explorer, "resourceListView")
            const files = part(explorer, "fileListView")
            tabTo(kinds)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(kinds.currentIndex, 2)
            tryVerify(() => files.count === 1 && files.itemAtIndex(0) && files.itemAtIndex(0).fileName === "i.png")
        }

        function test_modifiedDateFollowsTheInterfaceLanguage_data() {
            return [
                { tag: "German", language: "de_DE" },
                { tag: "Russian", language: "ru_RU" },
                { tag: "Spanish", language: "es_ES" },
                { tag: "English", language: "en_US" },
            ]
        }

        function test_modifiedDateFollowsTheInterfaceLanguage(data) {
            Qt.uiLanguage = "en_US"
            makeLibrary("Line", ["a.pro"])
            const explorer = createExplorer({}, 1)
            const files = part(explorer, "fileListView")
            tryCompare(files, "count", 1)
            const dateText = fileRow(files, 0).children[1]
            tryVerify(() => explorer.fileModel.get(0, "fileModified") !== undefined)
            const modified = explorer.fileModel.get(0, "fileModified")
            tryVerify(() => dateText.text !== "")
            const english = dateText.text

            Qt.uiLanguage = data.language
            const locale = Qt.locale(data.language)
            const names = [locale.dayName(modified.getDay(), Locale.ShortFormat),
                           locale.monthName(modified.getMonth(), Locale.ShortFormat),
                           String(modified.getFullYear())]
            tryVerify(() => names.every(name => dateText.text.indexOf(name) >= 0), 5000,
                      dateText.text + " names " + names.join(" "))
            if (data.language !== "en_US")
                verify(dateText.text !== english, english)
            verify(dateText.visible)
            verify(dateText.text.indexOf(":") < 0, dateText.text)
            compare(dateText.x, files.width * 0.7)
        }

        function test_namesShownAsPlainText() {
            makeLibrary("<b>bold", [])
            const explorer = createExplorer({}, 1)
            tryVerify(() => part(explorer, "folderListView").itemAtIndex(0) !== null)
            const shown = part(explorer, "folderListView").itemAtIndex(0).firstTextContent
            compare(shown, "<b>bold")
            const row = part(explorer, "folderListView").itemAtIndex(0).children[0]
            metrics.font = row.font
            metrics.text = "<b>bold"
            fuzzyCompare(row.implicitWidth - row.leftPadding - row.rightPadding, metrics.advanceWidth, 1)
        }

        function test_createLibrary() {
            makeLibrary("Existing", [])
            const explorer = createExplorer({}, 1)
            mouseClick(part(explorer, "addLibraryButton"))
            const dialog = newFolderDialog(explorer)
            verify(dialog.visible)
            compare(dialog.width, 500)
            compare(dialog.height, 120)
            const field = folderNameField(explorer)
            field.text = "Fresh"
            verify(createButton(explorer).enabled)
            compare(createButton(explorer).opacity, 1.0)
            createButton(explorer).clicked()
            verify(!dialog.visible)
            tryCompare(part(explorer, "folderListView"), "count", 2)
            for (const folder of ["GlobalVariables", "Images", "Fonts", "Scripts", "TextFiles"])
                verify(testFiles.exists(workspace + "/Fresh/" + folder), folder)
            // Not made current by the explorer.
            compare(explorer.selectedFolder.toString(), workspace + "/Existing")

            // The last name stays and is now refused.
            dialog.show()
            compare(field.text, "Fresh")
            verify(!createButton(explorer).enabled)
            compare(createButton(explorer).opacity, Constants.disabledItemOpacity)
            dialog.dialog.reject()
        }

        function test_nameRule_data() {
            return [
                { tag: "plain name", name: "Line 3", ignoreCase: false, acceptable: true },
                { tag: "100 characters", name: "x".repeat(100), ignoreCase: false, acceptable: true },
                { tag: "101 characters", name: "x".repeat(101), ignoreCase: false, acceptable: false },
                { tag: "empty", name: "", ignoreCase: false, acceptable: false },
                { tag: "dot", name: "a.b", ignoreCase: false, acceptable: false },
                { tag: "slash", name: "a/b", ignoreCase: false, acceptable: false },
                { tag: "colon", name: "a:b", ignoreCase: false, acceptable: false },
                { tag: "existing", name: "Alpha", ignoreCase: false, acceptable: false },
                { tag: "other case, case-sensitive system", name: "alpha", ignoreCase: false, acceptable: true },
                { tag: "other case, case-ignoring system", name: "ALPHA", ignoreCase: true, acceptable: false },
                { tag: "new name, case-ignoring system", name: "Alphabet", ignoreCase: true, acceptable: true },
                { tag: "base name of a folder with a dot", name: "Plant", ignoreCase: false, acceptable: false },
                { tag: "brackets in an existing name", name: "Line (2)", ignoreCase: false, acceptable: false },
                { tag: "brackets dropped", name: "Line 2", ignoreCase: false, acceptable: true }
            ]
        }

        function test_nameRule(data) {
            makeLibrary("Alpha", [])
            makeLibrary("Plant.A", [])
            makeLibrary("Line (2)", [])
            const explorer = createExplorer({ namesIgnoreCase: data.ignoreCase }, 3)
            const field = folderNameField(explorer)
            field.text = data.name
            compare(field.acceptableInput, data.acceptable)
            compare(createButton(explorer).enabled, data.acceptable)
        }

        // An empty workspace never announces its count; the rule holds all the same.
        function test_nameRuleInEmptyWorkspace_data() {
            return [
                { tag: "empty", name: "", acceptable: false },
                { tag: "dot", name: "a.b", acceptable: false },
                { tag: "101 characters", name: "y".repeat(101), acceptable: false },
                { tag: "plain", name: "First", acceptable: true }
            ]
        }

        function test_nameRuleInEmptyWorkspace(data) {
            const explorer = createExplorer({}, 0)
            const field = folderNameField(explorer)
            field.text = data.name
            compare(field.acceptableInput, data.acceptable)
            compare(createButton(explorer).enabled, data.acceptable)
        }

        function test_prompt_data() {
            return [
                { tag: "newProject, no library", state: "newProject", libraries: 0, prompt: true },
                { tag: "import, no library", state: "import", libraries: 0, prompt: true },
                { tag: "newGlobalVariable, no library", state: "newGlobalVariable", libraries: 0, prompt: true },
                { tag: "openProject, no library", state: "openProject", libraries: 0, prompt: false },
                { tag: "openGlobalVariable, no library", state: "openGlobalVariable", libraries: 0, prompt: false },
                { tag: "export, no library", state: "export", libraries: 0, prompt: false },
                { tag: "default, no library", state: "", libraries: 0, prompt: false },
                { tag: "newProject, one empty library", state: "newProject", libraries: 1, prompt: false }
            ]
        }

        function test_prompt(data) {
            if (data.libraries > 0)
                makeLibrary("Empty", [])
            const explorer = createExplorer({ state: data.state, visible: false }, data.libraries)
            const timer = part(explorer, "newFolderDialogOpeningTimer")
            explorer.visible = true
            verify(timer.running)
            tryCompare(timer, "running", false)
            compare(newFolderDialog(explorer).visible, data.prompt)
            if (data.prompt)
                newFolderDialog(explorer).dialog.reject()
        }

        function test_promptWaitsForTheFolderToBeRead_data() {
            return [
                { tag: "one library", libraries: 1, prompt: false },
                { tag: "no library", libraries: 0, prompt: true }
            ]
        }

        // The delay may end before the library folder is read, as on a slow or busy disk.
        function test_promptWaitsForTheFolderToBeRead(data) {
            if (data.libraries > 0)
                makeLibrary("Only", [])
            const explorer = createTemporaryObject(explorerComponent, scope, { state: "newProject", visible: false })
            verify(explorer)
            explorer.visible = true
            const timer = part(explorer, "newFolderDialogOpeningTimer")
            timer.stop()
            timer.triggered()
            tryCompare(part(explorer, "folderListView"), "count", data.libraries)
            if (data.prompt) {
                tryCompare(newFolderDialog(explorer), "visible", true)
                newFolderDialog(explorer).dialog.reject()
            } else {
                verify(!newFolderDialog(explorer).visible)
            }
        }

        function test_noPromptWhenHiddenWithinTheDelay() {
            const explorer = createExplorer({ state: "newProject", visible: false }, 0)
            const timer = part(explorer, "newFolderDialogOpeningTimer")
            explorer.visible = true
            explorer.visible = false
            tryCompare(timer, "running", false)
            verify(!newFolderDialog(explorer).visible)
        }

        function test_removeLibrary() {
            makeLibrary("A", ["a.pro"])
            const explorer = createExplorer({}, 1)
            const remove = part(explorer, "removeLibraryButton")
            verify(!remove.enabled)
            compare(remove.opacity, Constants.disabledItemOpacity)
            makeLibrary("B", [])
            tryCompare(part(explorer, "folderListView"), "count", 2)
            verify(remove.enabled)
            compare(remove.opacity, 1.0)

            const confirmation = actions.deleteDirectory.confirmationDialog
            mouseClick(remove)
            verify(confirmation.visible)
            compare(actions.deleteDirectory.folderToDelete.toString(), workspace + "/A")
            compare(confirmation.content,
                    messageEngine.getMessage(MessageEngineInterface.DirectoryDeletionConfirmation).message)
            // NO keeps the library.
            confirmation.dialog.footer.itemAt(1).clicked()
            verify(!confirmation.visible)
            verify(testFiles.exists(workspace + "/A/a.pro"))

            // The title-bar close button keeps it too.
            mouseClick(remove)
            confirmation.close()
            verify(!confirmation.visible)
            verify(testFiles.exists(workspace + "/A"))

            // YES removes it with everything inside.
            mouseClick(remove)
            confirmation.dialog.footer.itemAt(0).clicked()
            verify(!testFiles.exists(workspace + "/A"))
            tryCompare(part(explorer, "folderListView"), "count", 1)
            verify(!remove.enabled)
        }

        function highlightedLibraries(explorer) {
            const libraries = part(explorer, "folderListView")
            libraries.forceLayout()
            const names = []
            for (let i = 0; i < libraries.count; ++i) {
                const row = libraries.itemAtIndex(i)
                if (row && Qt.colorEqual(row.color, Constants.applicationPalette.highlight))
                    names.push(row.fileName)
            }
            return names
        }

        // The highlight, the chosen library and the file list name one library whatever happens to
        // the workspace: a library appearing before the chosen one, the chosen one removed.
        function test_chosenLibraryFollowsTheWorkspace() {
            makeLibrary("B", ["b.pro"])
            makeLibrary("C", ["c.pro"])
            const explorer = createExplorer({ state: "openProject" }, 2)
            const files = part(explorer, "fileListView")
            clickRow(part(explorer, "folderListView"), 1)
            compare(explorer.selectedFolder.toString(), workspace + "/C")
            tryVerify(() => files.count === 1 && fileRow(files, 0).fileName === "c.pro")
            mouseClick(fileRow(files, 0))
            compare(explorer.selectedFiles.map(String), [workspace + "/C/c.pro"])

            makeLibrary("A", ["a.pro"])
            tryCompare(part(explorer, "folderListView"), "count", 3)
            tryVerify(() => highlightedLibraries(explorer).join() === "C")
            compare(explorer.selectedFolder.toString(), workspace + "/C")
            compare(explorer.fileModel.folder.toString(), workspace + "/C")
            compare(explorer.selectedFiles.map(String), [workspace + "/C/c.pro"])

            // Removed by someone else: the first library takes its place, everywhere at once.
            verify(testFiles.removeFolder(workspace + "/C"))
            tryCompare(part(explorer, "folderListView"), "count", 2)
            tryVerify(() => highlightedLibraries(explorer).join() === "A")
            compare(explorer.selectedFolder.toString(), workspace + "/A")
            tryVerify(() => files.count === 1 && fileRow(files, 0).fileName === "a.pro")
            compare(explorer.selectedFiles, [])
        }

        // The row the keys are on is held by its library, as the chosen one is: a library another program
        // adds or removes while the user walks the list leaves the keys where they were.
        function test_keysStayOnTheirLibraryWhileTheWorkspaceChanges_data() {
            return [
                { tag: "a library added before", change: () => makeLibrary("A", []), libraries: 4,
                  cursor: "C", next: "D" },
                { tag: "a library added after", change: () => makeLibrary("E", []), libraries: 4,
                  cursor: "C", next: "D" },
                { tag: "another library removed", change: () => verify(testFiles.removeFolder(workspace + "/D")),
                  libraries: 2, cursor: "C", next: "C" },
                { tag: "the library under the keys removed: they go to the chosen one",
                  change: () => verify(testFiles.removeFolder(workspace + "/C")), libraries: 2,
                  cursor: "B", next: "D" }
            ]
        }

        function test_keysStayOnTheirLibraryWhileTheWorkspaceChanges(data) {
            makeLibrary("B", [])
            makeLibrary("C", [])
            makeLibrary("D", [])
            const explorer = createExplorer({ state: "newProject" }, 3)
            const folders = part(explorer, "folderListView")
            tabTo(folders)
            keyClick(Qt.Key_Down)
            compare(folders.currentItem.fileName, "C")

            data.change()
            tryCompare(folders, "count", data.libraries)
            tryVerify(() => highlightedLibraries(explorer).join() === "B")
            tryVerify(() => folders.currentItem !== null && folders.currentItem.fileName === data.cursor)
            verify(folders.rowsHaveFocus)
            keyClick(Qt.Key_Down)
            compare(folders.currentItem.fileName, data.next)
            keyClick(Qt.Key_Space)
            compare(explorer.selectedFolder.toString(), workspace + "/" + data.next)
        }

        function test_resizeColumns_data() {
            return [
                { tag: "library narrower, stops at 100", handle: "folderColumnHandle", dx: -120,
                  widths: [100, 300] },
                { tag: "library wider, within bounds", handle: "folderColumnHandle", dx: 50, widths: [200, 200] },
                { tag: "library wider, neighbour would drop to 100", handle: "folderColumnHandle", dx: 150,
                  widths: [150, 250] },
                { tag: "resources narrower", handle: "resourceColumnHandle", dx: -100, widths: [150, 150] }
            ]
        }

        function test_resizeColumns(data) {
            makeLibrary("A", [])
            const explorer = createExplorer({}, 1)
            const handle = part(explorer, data.handle)
            const libraries = part(explorer, "folderSelectionContainer")
            const resources = part(explorer, "resourceSelectionContainer")
            const files = part(explorer, "fileSelectionContainer")
            const total = libraries.width + resources.width + files.width
            // The handle's own position counts: a press at its left edge and a move by dx.
            mousePress(handle, 0, 10)
            mouseMove(handle, data.dx, 10, -1, Qt.LeftButton)
            mouseRelease(handle, 0, 10)
            compare([libraries.width, resources.width], data.widths)
            compare(libraries.width + resources.width + files.width, total)
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
