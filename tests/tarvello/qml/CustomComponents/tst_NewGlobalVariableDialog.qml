import QtQuick
import QtTest
import Common
import CustomComponents
import GlobalsManager

// The new-global-variable dialog over a real core, with a fresh workspace for every test.
TestCase {
    id: testCase

    name: "NewGlobalVariableDialog"
    when: windowShown

    property string workspace

    Component {
        id: dialogComponent

        NewGlobalVariableDialog {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        workspace = testFiles.newFolder().toString()
        fileSystemManager.applicationSettings.libraryPath = workspace
    }

    // A library with its "GlobalVariables" folder holding the named variables, unless variables is null.
    function makeLibrary(name, variables) {
        verify(testFiles.makeFolder(workspace + "/" + name))
        if (variables === null)
            return
        verify(testFiles.makeFolder(workspace + "/" + name + "/GlobalVariables"))
        for (const variable of variables)
            verify(testFiles.writeFile(workspace + "/" + name + "/GlobalVariables/" + variable + ".egv", "{}"))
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
        return findChild(dialog.dialog.footer, "createVariableButton")
    }

    function chooseLibrary(dialog, index, expectedFiles) {
        const libraries = part(dialog, "folderListView")
        libraries.forceLayout()
        verify(libraries.itemAtIndex(index), "library " + index)
        mouseClick(libraries.itemAtIndex(index))
        tryCompare(part(dialog, "fileListView"), "count", expectedFiles)
    }

    function test_firstShowing() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        tryCompare(dialog, "visible", true)
        compare(dialog.title, "NEW_GLOBAL_VARIABLE")
        compare(dialog.width, 900)
        compare(dialog.height, 550)
        compare(dialog.selectedVariableName, "")
        verify(!createButton(dialog).enabled)
        compare(createButton(dialog).opacity, Constants.disabledItemOpacity)
        compare(dialog.selectedVariable, GlobalsManager.GlobalVariableTypes.Counter)
        compare(part(dialog, "variableTypeComboBox").displayText, Translations.counter)
        // The library itself, not its "GlobalVariables" folder.
        compare(dialog.selectedFolder.toString(), workspace + "/Line")
        dialog.dialog.reject()
    }

    function test_entryColumnsShareTheWidth() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        const name = part(dialog, "nameColumn")
        const type = part(dialog, "typeColumn")
        tryVerify(() => name.width > 0)
        fuzzyCompare(name.width, 3 * type.width, 1)
        fuzzyCompare(name.width + 20 + type.width, dialog.width - 2 * dialog.dialog.padding, 1)
        dialog.dialog.reject()
    }

    function test_types_data() {
        return [
            { tag: "counter", index: 0, value: GlobalsManager.GlobalVariableTypes.Counter, text: "COUNTER" },
            { tag: "shift code", index: 1, value: GlobalsManager.GlobalVariableTypes.ShiftCode, text: "SHIFT_CODE" },
            { tag: "calendar", index: 2, value: GlobalsManager.GlobalVariableTypes.Calendar, text: "CALENDAR" }
        ]
    }

    function test_types(data) {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        const types = part(dialog, "variableTypeComboBox")
        compare(types.count, 3)
        types.currentIndex = data.index
        compare(dialog.selectedVariable, data.value)
        compare(types.displayText, data.text)
        dialog.dialog.reject()
    }

    function test_nameRule_data() {
        return [
            { tag: "existing counter", name: "c1", type: 0, ignoreCase: false, acceptable: false },
            { tag: "existing shift code, counter chosen", name: "s1", type: 0, ignoreCase: false, acceptable: false },
            { tag: "existing counter, calendar chosen", name: "c1", type: 2, ignoreCase: false, acceptable: false },
            { tag: "new c2", name: "c2", type: 0, ignoreCase: false, acceptable: true },
            { tag: "prefix of nothing: c12", name: "c12", type: 1, ignoreCase: false, acceptable: true },
            { tag: "part of a name: c", name: "c", type: 0, ignoreCase: false, acceptable: true },
            { tag: "other case, case-sensitive system", name: "C1", type: 0, ignoreCase: false, acceptable: true },
            { tag: "other case, case-ignoring system", name: "C1", type: 0, ignoreCase: true, acceptable: false },
            { tag: "new name, case-ignoring system", name: "C2", type: 0, ignoreCase: true, acceptable: true },
            { tag: "100 characters", name: "v".repeat(100), type: 0, ignoreCase: false, acceptable: true },
            { tag: "101 characters", name: "v".repeat(101), type: 0, ignoreCase: false, acceptable: false },
            { tag: "with extension", name: "c2.egv", type: 0, ignoreCase: false, acceptable: false },
            { tag: "slash", name: "a/b", type: 0, ignoreCase: false, acceptable: false },
            { tag: "backslash", name: "a\\b", type: 0, ignoreCase: false, acceptable: false },
            { tag: "empty", name: "", type: 0, ignoreCase: false, acceptable: false }
        ]
    }

    function test_nameRule(data) {
        makeLibrary("Line", ["c1", "s1"])
        const dialog = createDialog(1)
        dialog.namesIgnoreCase = data.ignoreCase
        tryCompare(part(dialog, "fileListView"), "count", 2)
        part(dialog, "variableTypeComboBox").currentIndex = data.type
        const field = part(dialog, "variableName")
        field.text = data.name
        compare(field.acceptableInput, data.acceptable)
        compare(createButton(dialog).enabled, data.acceptable)
        compare(createButton(dialog).opacity, data.acceptable ? 1.0 : Constants.disabledItemOpacity)
        dialog.dialog.reject()
    }

    // Only the chosen library's "GlobalVariables" folder counts, not its projects.
    function test_ruleFollowsTheChosenLibrary() {
        makeLibrary("A", ["v"])
        makeLibrary("B", [])
        verify(testFiles.writeFile(workspace + "/B/w.pro", "{}"))
        const dialog = createDialog(2)
        const field = part(dialog, "variableName")
        tryCompare(part(dialog, "fileListView"), "count", 1)
        field.text = "v"
        verify(!field.acceptableInput)
        // An empty folder: the rule must drop the other library's names.
        chooseLibrary(dialog, 1, 0)
        tryCompare(field, "acceptableInput", true)
        verify(createButton(dialog).enabled)
        field.text = "w"
        verify(field.acceptableInput)
        field.text = "v"
        chooseLibrary(dialog, 0, 1)
        tryCompare(field, "acceptableInput", false)
        verify(!createButton(dialog).enabled)
        dialog.dialog.reject()
    }

    function test_libraryWithoutGlobalVariablesFolder() {
        makeLibrary("Bare", null)
        verify(testFiles.writeFile(workspace + "/Bare/v.egv", "{}"))
        const dialog = createDialog(1)
        const field = part(dialog, "variableName")
        field.text = "v"
        tryCompare(part(dialog, "fileListView"), "count", 0)
        verify(field.acceptableInput)
        verify(createButton(dialog).enabled)
        dialog.dialog.reject()
    }

    function test_variableAppearingWhileOpen() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        const field = part(dialog, "variableName")
        field.text = "late"
        verify(createButton(dialog).enabled)
        verify(testFiles.writeFile(workspace + "/Line/GlobalVariables/late.egv", "{}"))
        tryCompare(createButton(dialog), "enabled", false)
        dialog.dialog.reject()
    }

    function test_noLibraryNoCreate() {
        const dialog = createDialog(0)
        part(dialog, "variableName").text = "v"
        compare(dialog.selectedFolder, undefined)
        verify(!createButton(dialog).enabled)
        dialog.dialog.reject()
    }

    // What the owner does on acceptance, then the dialog shown again for the next variable.
    function test_createRoad() {
        makeLibrary("Line", ["c1"])
        const dialog = createDialog(1)
        tryCompare(part(dialog, "fileListView"), "count", 1)
        part(dialog, "variableTypeComboBox").currentIndex = 2
        part(dialog, "variableName").text = "v"
        const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog.dialog, signalName: "accepted" })
        let created = null
        dialog.dialog.accepted.connect(() => {
            created = fileSystemManager.globalsManager.onCreateGlobalVariableClicked(
                dialog.selectedFolder, dialog.selectedVariableName, dialog.selectedVariable)
        })
        mouseClick(createButton(dialog))
        compare(accepted.count, 1)
        tryCompare(dialog, "visible", false)
        verify(created)
        fileSystemManager.globalsManager.onRejectGlobalVariableClicked()
        verify(testFiles.exists(workspace + "/Line/GlobalVariables/v.egv"))

        // Shown again: the entries are kept and the name now exists.
        dialog.show()
        tryCompare(part(dialog, "fileListView"), "count", 2)
        compare(dialog.selectedVariableName, "v")
        compare(dialog.selectedVariable, GlobalsManager.GlobalVariableTypes.Calendar)
        compare(dialog.selectedFolder.toString(), workspace + "/Line")
        tryCompare(createButton(dialog), "enabled", false)
        dialog.dialog.reject()
    }

    // A file that came after the dialog checked the name keeps its variable, in a library that is
    // not the open project's as in the current one: the acceptance opens no editor.
    function test_acceptanceOverAFileThatArrivedKeepsIt() {
        makeLibrary("Line", [])
        const dialog = createDialog(1)
        part(dialog, "variableName").text = "late"
        verify(createButton(dialog).enabled)
        const file = workspace + "/Line/GlobalVariables/late.egv"
        const stored = JSON.stringify({ VariableType: "Calendar", Calendar: {} })
        verify(testFiles.writeFile(file, stored))

        const created = fileSystemManager.globalsManager.onCreateGlobalVariableClicked(
            dialog.selectedFolder, dialog.selectedVariableName, GlobalsManager.GlobalVariableTypes.Counter)
        compare(created, null)
        compare(testFiles.readFile(file), stored)
        dialog.dialog.reject()
    }
}
