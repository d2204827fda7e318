import QtQuick
import QtQuick.Controls
import QtTest
import Common
import CustomComponents
import MessageEngineInterface
import RendererWrapper

// The new-project dialog over a real core and bridge, with a fresh workspace for every test.
TestCase {
    id: testCase

    name: "NewProjectDialog"
    when: windowShown

    property string workspace

    Component {
        id: dialogComponent

        NewProjectDialog {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        workspace = testFiles.newFolder().toString()
        fileSystemManager.applicationSettings.libraryPath = workspace
    }

    function makeLibrary(name, projects) {
        verify(testFiles.makeFolder(workspace + "/" + name))
        for (const project of projects)
            verify(testFiles.writeFile(workspace + "/" + name + "/" + project + ".pro", "{}"))
    }

    // Shown, as the program shows it: the library list makes its first row current once it is laid out.
    function createDialog(expectedLibraries) {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        verify(dialog)
        dialog.show()
        tryCompare(part(dialog, "folderListView"), "count", expectedLibraries)
        if (expectedLibraries > 0)
            tryVerify(() => dialog.selectedFolder !== undefined)
        return dialog
    }

    function part(dialog, objectName) {
        const found = findChild(dialog.dialog.contentItem, objectName)
        verify(found, objectName)
        return found
    }

    function createButton(dialog) {
        return findChild(dialog.dialog.footer, "createProjectButton")
    }

    function heights(dialog) {
        return part(dialog, "heightComboBox").model.map(entry => entry.value)
    }

    // What the owner of the dialog does on acceptance.
    function createAsTheOwner(dialog) {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, dialog.selectedFolder, dialog.selectedProjectName,
                                                 dialog.selectedPrinterType, dialog.selectedWidth,
                                                 dialog.selectedHeight)
    }

    function chooseLibrary(dialog, index, expectedFiles) {
        const libraries = part(dialog, "folderListView")
        libraries.forceLayout()
        verify(libraries.itemAtIndex(index), "library " + index)
        mouseClick(libraries.itemAtIndex(index))
        tryCompare(part(dialog, "fileListView"), "count", expectedFiles)
    }

    // Real key presses reach the dialog's window once it is the active one.
    function typeInto(dialog, field, text) {
        dialog.requestActivate()
        tryVerify(() => dialog.active)
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        for (const key of text)
            keyClick(key)
    }

    function test_firstShowing() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        tryCompare(dialog, "visible", true)
        compare(dialog.width, 900)
        compare(dialog.height, 550)
        compare(dialog.selectedProjectName, "")
        verify(!createButton(dialog).enabled)
        compare(createButton(dialog).opacity, Constants.disabledItemOpacity)
        compare(dialog.selectedPrinterType, RendererWrapper.PrinterType.Halvar)
        compare(part(dialog, "printerTypeComboBox").displayText, "Halvar")
        compare(dialog.selectedHeight, 7)
        compare(heights(dialog), [7, 16, 32])
        compare(dialog.selectedWidth, 200)
        compare(dialog.selectedFolder.toString(), workspace + "/Line")
        dialog.dialog.reject()
    }

    function test_entryColumnsShareTheWidth() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        const name = part(dialog, "nameColumn")
        const others = ["printerTypeColumn", "lengthColumn", "heightColumn"].map(id => part(dialog, id))
        tryVerify(() => name.width > 0)
        for (const column of others)
            fuzzyCompare(name.width, 3 * column.width, 1)
        dialog.dialog.reject()
    }

    function test_heightsFollowThePrinterType() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        const printerType = part(dialog, "printerTypeComboBox")
        const height = part(dialog, "heightComboBox")
        printerType.currentIndex = 1
        compare(dialog.selectedPrinterType, RendererWrapper.PrinterType.Merrin)
        compare(heights(dialog), [7, 16, 32, 48, 96, 128])
        compare(dialog.selectedHeight, 7)
        height.currentIndex = 4
        compare(dialog.selectedHeight, 96)
        printerType.currentIndex = 0
        compare(heights(dialog), [7, 16, 32])
        compare(dialog.selectedHeight, 7)
        compare(height.displayText, "7")
    }

    function test_lengthBounds() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        const length = part(dialog, "widthCustomSpinBox")
        compare(length.from, rendererWrapper.width.min)
        compare(length.to, rendererWrapper.width.max)
        length.value = 1000000
        compare(dialog.selectedWidth, rendererWrapper.width.max)
        length.value = 1
        compare(dialog.selectedWidth, rendererWrapper.width.min)
    }

    function test_nameRule_data() {
        return [
            { tag: "existing line1", name: "line1", ignoreCase: false, acceptable: false },
            { tag: "existing line2", name: "line2", ignoreCase: false, acceptable: false },
            { tag: "new line3", name: "line3", ignoreCase: false, acceptable: true },
            { tag: "prefix of nothing: line12", name: "line12", ignoreCase: false, acceptable: true },
            { tag: "other case, case-sensitive system", name: "LINE1", ignoreCase: false, acceptable: true },
            { tag: "other case, case-ignoring system", name: "LINE1", ignoreCase: true, acceptable: false },
            { tag: "100 characters", name: "n".repeat(100), ignoreCase: false, acceptable: true },
            { tag: "101 characters", name: "n".repeat(101), ignoreCase: false, acceptable: false },
            { tag: "with extension", name: "line3.pro", ignoreCase: false, acceptable: false },
            { tag: "slash", name: "a/b", ignoreCase: false, acceptable: false },
            { tag: "empty", name: "", ignoreCase: false, acceptable: false }
        ]
    }

    function test_nameRule(data) {
        makeLibrary("Line", ["line1", "line2"])
        const dialog = createDialog(1)
        dialog.namesIgnoreCase = data.ignoreCase
        tryCompare(part(dialog, "fileListView"), "count", 2)
        const field = part(dialog, "projectName")
        field.text = data.name
        compare(field.acceptableInput, data.acceptable)
        compare(createButton(dialog).enabled, data.acceptable)
    }

    // Characters a name cannot hold are refused as they are typed and the refusal is told on the
    // field; a name taken stays as typed, marked and told.
    function test_refusedNameIsTold() {
        makeLibrary("Line", ["taken"])
        const dialog = createDialog(1)
        tryCompare(part(dialog, "fileListView"), "count", 1)
        const field = part(dialog, "projectName")
        typeInto(dialog, field, "")
        for (const key of "Cheese/200:g")
            keyClick(key)
        compare(field.text, "Cheese200g")
        verify(field.acceptableInput)
        // Told until the next keystroke the field takes.
        keyClick(":")
        compare(field.text, "Cheese200g")
        tryCompare(field, "shownRefusal", "NAME_CHARACTERS_MSG")
        tryCompare(field.ToolTip, "visible", true)

        keySequence(StandardKey.SelectAll)
        for (const key of "taken")
            keyClick(key)
        compare(field.text, "taken")
        verify(!field.acceptableInput)
        tryCompare(field, "shownRefusal", "NAME_TAKEN_MSG")
        verify(!createButton(dialog).enabled)
        dialog.dialog.reject()
    }

    // Cancelled, the dialog opens next with no name; the other entries stay as chosen.
    function test_cancelledDialogOpensWithoutTheName() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        const field = part(dialog, "projectName")
        typeInto(dialog, field, "Cheese 200g")
        part(dialog, "printerTypeComboBox").currentIndex = 1
        part(dialog, "widthCustomSpinBox").value = 640
        mouseClick(findChild(dialog.dialog.footer, "cancelButton"))
        tryCompare(dialog, "visible", false)

        dialog.show()
        tryCompare(dialog, "visible", true)
        compare(field.text, "")
        compare(dialog.selectedProjectName, "")
        verify(!createButton(dialog).enabled)
        compare(dialog.selectedPrinterType, RendererWrapper.PrinterType.Merrin)
        compare(dialog.selectedWidth, 640)
        // Typed anew, the name is the new one only.
        typeInto(dialog, field, "Cheese 200g")
        compare(dialog.selectedProjectName, "Cheese 200g")
        dialog.dialog.reject()
    }

    // One Escape cancels the dialog, as on any desktop, whatever the name field holds while it tells
    // nothing; only an open list of a combo box takes the first Escape for itself.
    function test_oneEscapeCancels_data() {
        return [
            { tag: "nothing typed", typed: "", tip: false, list: false },
            { tag: "name typed", typed: "Cheese", tip: false, list: false },
            { tag: "printer type list open", typed: "Cheese", tip: false, list: true }
        ]
    }

    // A field telling something (a tip, a value it would not take) takes the first Escape: the tip goes,
    // the field is put back where its rule refuses what it holds, and the dialog stays with what was typed
    // elsewhere. The next Escape cancels.
    function test_escapeEndsATipFirst_data() {
        return [
            { tag: "width beyond its range", width: true, typed: "Cheese", text: "200" },
            { tag: "refused character told", width: false, typed: "Cheese:", text: "Cheese" },
            { tag: "taken name told", width: false, typed: "taken", text: "" }
        ]
    }

    function test_escapeEndsATipFirst(data) {
        makeLibrary("Line", ["taken"])
        const dialog = createDialog(1)
        tryCompare(part(dialog, "fileListView"), "count", 1)
        const name = part(dialog, "projectName")
        typeInto(dialog, name, data.typed)
        let field = name
        if (data.width) {
            const spinBox = part(dialog, "widthCustomSpinBox")
            field = spinBox.contentItem
            typeInto(dialog, field, "")
            field.selectAll()
            for (const key of String(spinBox.to + 1))
                keyClick(key)
        }
        tryCompare(field.ToolTip, "visible", true)
        const rejected = createTemporaryObject(spyComponent, testCase,
                                               { target: dialog.dialog, signalName: "rejected" })

        keyClick(Qt.Key_Escape)
        tryCompare(field.ToolTip, "visible", false)
        compare(field.text, data.text)
        verify(dialog.visible)
        compare(rejected.count, 0)
        compare(name.text, data.width ? "Cheese" : data.text)
        if (data.width)
            compare(dialog.selectedWidth, 200)

        keyClick(Qt.Key_Escape)
        compare(rejected.count, 1)
        tryCompare(dialog, "visible", false)
    }

    function test_oneEscapeCancels(data) {
        makeLibrary("Line", ["taken"])
        const dialog = createDialog(1)
        tryCompare(part(dialog, "fileListView"), "count", 1)
        const field = part(dialog, "projectName")
        typeInto(dialog, field, data.typed)
        tryCompare(field.ToolTip, "visible", data.tip)
        const rejected = createTemporaryObject(spyComponent, testCase,
                                               { target: dialog.dialog, signalName: "rejected" })
        if (data.list) {
            const comboBox = part(dialog, "printerTypeComboBox")
            keyClick(Qt.Key_Tab)
            tryCompare(comboBox, "activeFocus", true)
            keyClick(Qt.Key_Space)
            tryCompare(comboBox.popup, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(comboBox.popup, "visible", false)
            verify(dialog.visible)
            compare(rejected.count, 0)
        }
        keyClick(Qt.Key_Escape)
        compare(rejected.count, 1)
        tryCompare(dialog, "visible", false)
        tryCompare(field.ToolTip, "visible", false)

        dialog.show()
        tryCompare(dialog.dialog, "opened", true)
        compare(field.text, "")
    }

    function test_ruleFollowsTheChosenLibrary() {
        makeLibrary("A", ["p"])
        makeLibrary("B", [])
        const dialog = createDialog(2)
        const field = part(dialog, "projectName")
        tryCompare(part(dialog, "fileListView"), "count", 1)
        field.text = "p"
        verify(!field.acceptableInput)
        // An empty library: the rule must drop the other library's names.
        chooseLibrary(dialog, 1, 0)
        tryCompare(field, "acceptableInput", true)
        verify(createButton(dialog).enabled)
        chooseLibrary(dialog, 0, 1)
        tryCompare(field, "acceptableInput", false)
    }

    function test_projectAppearingWhileOpen() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        const field = part(dialog, "projectName")
        field.text = "late"
        verify(createButton(dialog).enabled)
        verify(testFiles.writeFile(workspace + "/Line/late.pro", "{}"))
        tryCompare(createButton(dialog), "enabled", false)
    }

    function test_noLibraryNoCreate() {
        const dialog = createDialog(0)
        part(dialog, "projectName").text = "p"
        compare(dialog.selectedFolder, undefined)
        verify(!createButton(dialog).enabled)
    }

    function test_createRoad() {
        makeLibrary("Line", ["old"])
        const dialog = createDialog(1)
        tryCompare(part(dialog, "fileListView"), "count", 1)
        part(dialog, "printerTypeComboBox").currentIndex = 1
        part(dialog, "heightComboBox").currentIndex = 2
        part(dialog, "widthCustomSpinBox").value = 640
        part(dialog, "projectName").text = "p"
        const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog.dialog, signalName: "accepted" })
        dialog.dialog.accepted.connect(() => createAsTheOwner(dialog))
        createButton(dialog).clicked()
        compare(accepted.count, 1)
        verify(!dialog.visible)

        verify(testFiles.exists(workspace + "/Line/p.pro"))
        verify(rendererWrapper.isProjectOpened)
        compare(rendererWrapper.openedProject, workspace.replace("file://", "") + "/Line/p.pro")
        compare(rendererWrapper.width.max >= 640, true)

        // Shown again: the entries are kept and the name now exists.
        dialog.show()
        tryCompare(part(dialog, "fileListView"), "count", 2)
        compare(dialog.selectedProjectName, "p")
        compare(dialog.selectedPrinterType, RendererWrapper.PrinterType.Merrin)
        compare(dialog.selectedHeight, 32)
        compare(dialog.selectedWidth, 640)
        tryCompare(createButton(dialog), "enabled", false)
        dialog.dialog.reject()
    }

    // The core refuses a name taken on disk before it closes anything, and says so.
    function test_refusedCreationKeepsTheOpenProject() {
        makeLibrary("Line", ["taken"])
        const dialog = createDialog(1)
        part(dialog, "projectName").text = "first"
        createAsTheOwner(dialog)
        verify(rendererWrapper.isProjectOpened)
        const opened = rendererWrapper.openedProject

        const shown = createTemporaryObject(spyComponent, testCase, { target: messageEngine, signalName: "display" })
        messageEngine.enabled = true
        shown.clear()
        fileSystemManager.onCreateProjectClicked(rendererWrapper, dialog.selectedFolder, "taken",
                                                 dialog.selectedPrinterType, dialog.selectedWidth,
                                                 dialog.selectedHeight)
        messageEngine.enabled = false
        compare(shown.count, 1)
        compare(shown.signalArguments[0][0], MessageEngineInterface.FileOrFolderInaccessible)
        verify(rendererWrapper.isProjectOpened)
        compare(rendererWrapper.openedProject, opened)
    }
}
