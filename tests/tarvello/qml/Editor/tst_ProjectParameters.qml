import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The printing-parameters window over the real bridge and the real unit setting.
TestCase {
    id: testCase

    name: "ProjectParameters"
    when: windowShown
    visible: true
    width: 200
    height: 200

    readonly property var defaults: ({
        ParametersFilePath: "", PrintDistance: 250, TextRepetitions: 1, RepetitionDistance: 0,
        RowMultiply: 1, UpsideDownPrint: false, ReversePrint: false, DotSize: 2
    })

    // The main window's application side bar and actions, as the window sees them.
    Item {
        id: leftSideBar

        property int currentTabIndex: 1
        readonly property int editorIndex: 1
    }

    Editor.Actions {
        id: editorActions
    }

    Component {
        id: windowComponent

        Editor.ProjectParameters {}
    }

    // A project file with the given printing parameters, opened as the user opens one.
    function openProject(parameters, width) {
        const file = testFiles.newFolder().toString() + "/parameters.pro"
        const project = {
            Version: "1.0", UID: 1, Width: width === undefined ? 200 : width, Height: 32, PrinterType: "Halvar",
            DropsCount: 0, ProjectParameters: Object.assign({}, defaults, parameters), Objects: []
        }
        verify(testFiles.writeFile(file, JSON.stringify(project)))
        fileSystemManager.onOpenProjectClicked(rendererWrapper, file)
        verify(rendererWrapper.isProjectOpened)
        verify(!rendererWrapper.isProjectModified)
        return rendererWrapper.projectParametersInterfaceWrapper
    }

    function createWindow() {
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        window.show()
        tryCompare(window, "visible", true)
        // Active counts a window over the active test window too; typing needs the focus in it.
        tryVerify(() => window.activeFocusItem !== null, 5000, "the window has the focus")
        return window
    }

    function part(window, objectName) {
        const found = findChild(window.contentItem, objectName)
        verify(found, objectName)
        return found
    }

    function field(window, rowName) {
        return part(window, rowName).spinBox.contentItem
    }

    // Types into a row's field as the user does and confirms with Return.
    function typeInto(window, rowName, text) {
        const input = field(window, rowName)
        mouseClick(input)
        tryVerify(() => input.activeFocus)
        input.selectAll()
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
        tryVerify(() => !input.activeFocus)
    }

    function init() {
        fileSystemManager.applicationSettings.metricSystem = true
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
        fileSystemManager.applicationSettings.metricSystem = true
    }

    function test_theActionShowsTheOneWindowHiddenUntilThen() {
        const window = editorActions.openProjectParameters.projectParameters
        verify(!window.visible)
        verify(!editorActions.openProjectParameters.enabled)
        openProject({})
        verify(!window.visible)
        verify(editorActions.openProjectParameters.enabled)
        editorActions.openProjectParameters.trigger()
        tryCompare(window, "visible", true)
        compare(window.title, "Parameters")
        compare(window.modality, Qt.ApplicationModal)
        verify(Qt.colorEqual(window.color, Constants.applicationPalette.base))
        compare(part(window, "heading").textObject.text,
                "Printing parameters")
        window.close()
        tryCompare(window, "visible", false)
    }

    function test_rowsInBothUnits_data() {
        return [
            { tag: "millimetres", metric: true, distance: "250", unit: "[mm]", repetition: "40" },
            { tag: "inches", metric: false, distance: "9.84", unit: "[inch]", repetition: "1.57" }
        ]
    }

    function test_rowsInBothUnits(data) {
        fileSystemManager.applicationSettings.metricSystem = data.metric
        const parameters = openProject({ PrintDistance: 250, TextRepetitions: 3, RepetitionDistance: 40,
                                         RowMultiply: 2, DotSize: 5, UpsideDownPrint: true })
        const window = createWindow()

        compare(part(window, "dotSizeRow").content, "Ink droplet size")
        compare(field(window, "dotSizeRow").text, "5")
        compare(part(window, "printDistanceRow").content, "Print distance " + data.unit)
        compare(field(window, "printDistanceRow").text, data.distance)
        compare(field(window, "textRepetitionsRow").text, "3")
        compare(part(window, "repetitionDistanceRow").content, "Repetition distance " + data.unit)
        compare(field(window, "repetitionDistanceRow").text, data.repetition)
        compare(part(window, "rowMultiplyRow").content, "Row multiplicity")
        compare(field(window, "rowMultiplyRow").text, "2")
        verify(part(window, "upsideDownPrintBox").checked)
        verify(!part(window, "reversePrintBox").checked)
        compare(part(window, "upsideDownPrintBox").text, "Mirror vertically")
        compare(part(window, "printDistanceRow").spinBox.to, 5000)

        // Showing writes nothing back.
        compare(parameters.printDistance.value, 250)
        verify(!rendererWrapper.isProjectModified)
        verify(!rendererWrapper.isUndoEnabled)

        // A change of the unit relabels and redisplays at once, writing nothing.
        fileSystemManager.applicationSettings.metricSystem = !data.metric
        compare(part(window, "printDistanceRow").content, "Print distance " + (data.metric ? "[inch]" : "[mm]"))
        compare(field(window, "printDistanceRow").text, data.metric ? "9.84" : "250")
        compare(parameters.printDistance.value, 250)
        verify(!rendererWrapper.isProjectModified)
    }

    function test_outOfRangeValuesAreShownInvalidAndKept_data() {
        return [
            { tag: "print distance, millimetres", metric: true, key: "PrintDistance", value: 6000,
              row: "printDistanceRow", shown: "6000", property: "printDistance" },
            { tag: "print distance, inches", metric: false, key: "PrintDistance", value: 6000,
              row: "printDistanceRow", shown: "236.22", property: "printDistance" },
            { tag: "dot size", metric: true, key: "DotSize", value: 9, row: "dotSizeRow", shown: "9",
              property: "dotSize" },
            { tag: "row multiplicity", metric: true, key: "RowMultiply", value: 20, row: "rowMultiplyRow",
              shown: "20", property: "rowMultiply" }
        ]
    }

    function test_outOfRangeValuesAreShownInvalidAndKept(data) {
        fileSystemManager.applicationSettings.metricSystem = data.metric
        const stored = {}
        stored[data.key] = data.value
        const parameters = openProject(stored)
        compare(parameters[data.property].value, data.value)

        const window = createWindow()
        const input = field(window, data.row)
        compare(input.text, data.shown)
        verify(Qt.colorEqual(input.background.color, Constants.invalidValue))
        // A valid neighbour keeps the field's own colour.
        verify(Qt.colorEqual(field(window, "textRepetitionsRow").background.color, Constants.applicationPalette.buttonText))

        // Entering and leaving the field is no edit.
        mouseClick(input)
        tryVerify(() => input.activeFocus)
        mouseClick(window.contentItem, 5, window.height - 5)
        tryVerify(() => !input.activeFocus)
        compare(input.text, data.shown)
        verify(Qt.colorEqual(input.background.color, Constants.invalidValue))

        window.close()
        tryCompare(window, "visible", false)
        compare(parameters[data.property].value, data.value)
        verify(!rendererWrapper.isProjectModified)
        verify(!rendererWrapper.isUndoEnabled)
    }

    // It opens with its first field focused, so typing goes there; Escape first takes back a number the
    // field would not take, and its tip, then closes it, and it opens again the same way.
    function test_keyboardOpensAndEscapeCloses() {
        const parameters = openProject({ DotSize: 3 })
        const window = createWindow()
        for (let opening = 0; opening < 2; ++opening) {
            const first = field(window, "dotSizeRow")
            tryCompare(window, "activeFocusItem", first)
            first.cursorPosition = first.length
            keyClick(Qt.Key_7)
            compare(first.text, "37")
            verify(!first.acceptableInput)
            keyClick(Qt.Key_Escape)
            verify(window.visible)
            compare(first.text, "3")
            tryCompare(first.ToolTip, "visible", false)
            keyClick(Qt.Key_Escape)
            tryCompare(window, "visible", false)
            compare(parameters.dotSize.value, 3)
            verify(!rendererWrapper.isProjectModified)
            compare(first.text, "3")
            window.show()
            tryCompare(window, "active", true)
        }
        window.close()
    }

    function test_typedValueReplacesAnInvalidOne_data() {
        return [
            { tag: "the maximum itself", typed: "5000", stored: 5000 },
            { tag: "a value within", typed: "120", stored: 120 }
        ]
    }

    function test_typedValueReplacesAnInvalidOne(data) {
        const parameters = openProject({ PrintDistance: 6000 })
        const window = createWindow()
        typeInto(window, "printDistanceRow", data.typed)
        compare(parameters.printDistance.value, data.stored)
        verify(rendererWrapper.isProjectModified)
        compare(field(window, "printDistanceRow").text, data.typed)
        verify(Qt.colorEqual(field(window, "printDistanceRow").background.color, Constants.applicationPalette.buttonText))
    }

    function test_typedInchesAreStoredAsWholeMillimetres() {
        fileSystemManager.applicationSettings.metricSystem = false
        const parameters = openProject({ PrintDistance: 250 })
        const window = createWindow()
        typeInto(window, "printDistanceRow", "3.95")
        compare(parameters.printDistance.value, 100)
        compare(field(window, "printDistanceRow").text, "3.94")
        verify(rendererWrapper.isProjectModified)

        // Above the maximum in inches but not in millimetres: taken as the maximum.
        typeInto(window, "printDistanceRow", "300")
        compare(parameters.printDistance.value, 5000)
        compare(field(window, "printDistanceRow").text, "196.85")
    }

    function test_steppingWritesAndMarksModified() {
        let parameters = openProject({ PrintDistance: 5000, RowMultiply: 1 }, 30000)
        const window = createWindow()
        const distance = part(window, "printDistanceRow").spinBox

        mouseClick(field(window, "printDistanceRow"))
        keyClick(Qt.Key_Up)
        compare(distance.value, 5000)
        compare(parameters.printDistance.value, 5000)
        verify(!rendererWrapper.isProjectModified)

        // Steps from the keyboard are one edit, as typing is: handed on as the field is left, and one
        // step of undo.
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Down)
        compare(distance.value, 4997)
        compare(field(window, "printDistanceRow").text, "4997")
        compare(parameters.printDistance.value, 5000)
        keyClick(Qt.Key_Return)
        tryVerify(() => !field(window, "printDistanceRow").activeFocus)
        compare(parameters.printDistance.value, 4997)
        verify(rendererWrapper.isProjectModified)
        verify(rendererWrapper.isUndoEnabled)
        rendererWrapper.onUndoClicked()
        compare(rendererWrapper.projectParametersInterfaceWrapper.printDistance.value, 5000)
        verify(!rendererWrapper.isProjectModified)

        // A project 30000 wide allows a row multiplicity of 1 only.
        parameters = rendererWrapper.projectParametersInterfaceWrapper
        const rows = part(window, "rowMultiplyRow").spinBox
        compare(rows.to, 1)
        mouseClick(field(window, "rowMultiplyRow"))
        keyClick(Qt.Key_Up)
        compare(parameters.rowMultiply.value, 1)
    }

    // The window has the size of its shown rows before it is first shown, so it opens with the last
    // check box inside and keeps that size once its column has laid the rows out.
    function test_sizedToItsRowsBeforeShowing_data() {
        return [
            { tag: "one repetition", repetitions: 1 },
            { tag: "two repetitions", repetitions: 2 }
        ]
    }

    function test_sizedToItsRowsBeforeShowing(data) {
        openProject({ TextRepetitions: data.repetitions })
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        const sizeBeforeShowing = Qt.size(window.width, window.height)
        window.show()
        tryCompare(window, "visible", true)
        verify(waitForRendering(window.contentItem))
        compare(Qt.size(window.width, window.height), sizeBeforeShowing)
        const box = part(window, "reversePrintBox")
        const place = box.mapToItem(null, 0, 0, box.width, box.height)
        verify(place.y + place.height <= window.height, "the last check box ends inside the window")
        compare(part(window, "repetitionDistanceRow").visible, data.repetitions > 1)
    }

    function test_repetitionDistanceRowFollowsTextRepetitions() {
        const parameters = openProject({ TextRepetitions: 1 })
        const window = createWindow()
        const row = part(window, "repetitionDistanceRow")
        verify(!row.visible)
        const lowHeight = window.height
        const width = window.width

        // Each step is handed on with Return, which ends the edit.
        mouseClick(field(window, "textRepetitionsRow"))
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(parameters.textRepetitions.value, 2)
        verify(rendererWrapper.isProjectModified)
        tryVerify(() => row.visible)
        tryCompare(window, "height", lowHeight + 40)
        compare(window.width, width)

        mouseClick(field(window, "textRepetitionsRow"))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !row.visible)
        tryCompare(window, "height", lowHeight)
    }

    function test_checkBoxesWriteEachToggle() {
        const parameters = openProject({ ReversePrint: false })
        const window = createWindow()
        const box = part(window, "reversePrintBox")

        mouseClick(box)
        verify(parameters.reversePrint.value)
        verify(rendererWrapper.isProjectModified)
        mouseClick(box)
        verify(!parameters.reversePrint.value)

        // Two toggles, two undo steps.
        rendererWrapper.onUndoClicked()
        verify(rendererWrapper.projectParametersInterfaceWrapper.reversePrint.value)
        verify(box.checked)
        rendererWrapper.onUndoClicked()
        verify(!rendererWrapper.projectParametersInterfaceWrapper.reversePrint.value)
        verify(!box.checked)
        verify(!rendererWrapper.isUndoEnabled)
    }

    function test_anotherProjectRebindsWithoutWriting() {
        const window = createWindow()
        openProject({ PrintDistance: 250, TextRepetitions: 7, DotSize: 3 })
        compare(field(window, "printDistanceRow").text, "250")
        compare(field(window, "textRepetitionsRow").text, "7")
        compare(field(window, "dotSizeRow").text, "3")

        const parameters = openProject({ PrintDistance: 4000, TextRepetitions: 1, DotSize: 7 })
        compare(field(window, "printDistanceRow").text, "4000")
        compare(field(window, "textRepetitionsRow").text, "1")
        compare(field(window, "dotSizeRow").text, "7")
        compare(parameters.printDistance.value, 4000)
        verify(!rendererWrapper.isProjectModified)
    }

    // The row-multiplicity bounds follow the width: the new bounds apply before the new value.
    function test_newBoundsBeforeTheNewValue() {
        const window = createWindow()
        openProject({ RowMultiply: 1 }, 30000)
        compare(part(window, "rowMultiplyRow").spinBox.to, 1)
        const parameters = openProject({ RowMultiply: 5 }, 200)
        const spinBox = part(window, "rowMultiplyRow").spinBox
        compare(spinBox.to, 10)
        compare(spinBox.value, 5)

        mouseClick(field(window, "rowMultiplyRow"))
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(parameters.rowMultiply.value, 6)
    }
}
