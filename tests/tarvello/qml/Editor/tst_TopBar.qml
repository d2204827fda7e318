import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The tool bar over the real bridge and editor actions, with the main window's names it reads.
TestCase {
    id: testCase

    name: "TopBar"
    when: windowShown
    // Shown, so that the bar takes clicks, keys and hovering.
    visible: true
    width: 1200
    height: 200

    // The main window's application side bar, as the editor actions see it.
    Item {
        id: leftSideBar

        property int currentTabIndex: 1
        readonly property int editorIndex: 1
    }

    Editor.Actions {
        id: editorActions
    }

    // The application's project actions, as the main window holds them.
    QtObject {
        id: actions

        property Action createProject: Action {
            text: qsTrId(Translations.newProject) + "..."
            shortcut: "Ctrl+N"
        }
        property Action openProject: Action {
            text: qsTrId(Translations.openProject) + "..."
            shortcut: "Ctrl+O"
        }
        property Action saveProject: Action {
            text: qsTrId(Translations.saveProject)
            shortcut: "Ctrl+S"
            enabled: rendererWrapper.isProjectOpened && rendererWrapper.isProjectModified
        }
    }

    // The main window's palette reaches the bar as it does on the page.
    Item {
        id: host

        width: testCase.width
        height: testCase.height
        palette: Constants.applicationPalette
    }

    Component {
        id: topBarComponent

        Editor.TopBar {}
    }

    function openProject(length) {
        const folder = testFiles.newFolder()
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "bar", RendererWrapper.PrinterType.Halvar,
                                                 length, 32)
        verify(rendererWrapper.isProjectOpened)
        compare(rendererWrapper.width.value, length)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function createBar() {
        const bar = createTemporaryObject(topBarComponent, host)
        verify(bar)
        // The offscreen platform does not hover by default; a desktop does.
        for (const button of buttonsOf(bar))
            button.hoverEnabled = true
        findChild(bar, "lengthField").hoverEnabled = true
        // Rows place their items late.
        const buttons = buttonsOf(bar)
        const sizeRow = findChild(bar, "widthHeightRow")
        tryVerify(() => buttons[buttons.length - 1].x > 0 && sizeRow.children[3].x > 0)
        return bar
    }

    // The bar's buttons, left to right, without the separators.
    function buttonsOf(bar) {
        const row = findChild(bar, "undoRedoLayout")
        const buttons = []
        for (let i = 0; i < row.children.length; ++i) {
            // Separators have no action.
            if (row.children[i].action !== undefined)
                buttons.push(row.children[i])
        }
        return buttons
    }

    function expectedActions() {
        return [actions.createProject, actions.openProject, actions.saveProject, editorActions.undo,
                editorActions.redo, editorActions.copyObject, editorActions.pasteObject, editorActions.deleteObject,
                editorActions.zoomIn, editorActions.zoomOut, editorActions.openProjectParameters]
    }

    function typeIntoField(field, text, finishKey) {
        mouseClick(field)
        verify(field.activeFocus)
        field.selectAll()
        for (const character of text)
            keyClick(character)
        if (finishKey !== undefined)
            keyClick(finishKey)
    }

    function test_geometryAndColour() {
        const bar = createBar()
        compare(bar.width, host.width)
        compare(bar.height, 40)
        compare(bar.color, "#707070")
        const row = findChild(bar, "widthHeightRow")
        tryCompare(row, "height", 28)
        for (const button of buttonsOf(bar)) {
            compare(button.width, 30)
            compare(button.height, 30)
            compare(button.display, AbstractButton.IconOnly)
        }
    }

    function test_buttonsInActionOrder() {
        const bar = createBar()
        const buttons = buttonsOf(bar)
        const expected = expectedActions()
        compare(buttons.length, expected.length)
        for (let i = 0; i < expected.length; ++i)
            verify(buttons[i].action === expected[i], "button " + i + " is bound to " + expected[i].text)
        // Four separators between the five groups.
        const row = findChild(bar, "undoRedoLayout")
        compare(row.children.length, expected.length + 4)
    }

    function test_withoutProjectOnlyNewAndOpenAreEnabled() {
        const bar = createBar()
        const buttons = buttonsOf(bar)
        for (let i = 0; i < buttons.length; ++i) {
            const enabled = i < 2
            compare(buttons[i].enabled, enabled, buttons[i].action.text)
            compare(buttons[i].opacity, enabled ? 1.0 : Constants.disabledItemOpacity, buttons[i].action.text)
        }
        verify(!findChild(bar, "lengthField").enabled)
        verify(!findChild(bar, "heightField").enabled)
    }

    function test_buttonTriggersItsAction() {
        const bar = createBar()
        const button = buttonsOf(bar)[1]
        const spy = createTemporaryObject(spyComponent, testCase, { target: actions.openProject,
                                                                    signalName: "triggered" })
        mouseClick(button)
        compare(spy.count, 1)
    }

    function test_disabledButtonDoesNothing() {
        const bar = createBar()
        const button = buttonsOf(bar)[2]
        const spy = createTemporaryObject(spyComponent, testCase, { target: actions.saveProject,
                                                                    signalName: "triggered" })
        mouseClick(button)
        compare(spy.count, 0)
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // Lives as long as the bridge's signals reach it.
    SignalSpy {
        id: renderSpy

        target: rendererWrapper
        signalName: "refreshProjectPreview"
    }

    function test_toolTipFromAction_data() {
        return [
            { tag: "with shortcut", index: 3, text: "Undo (Ctrl+Z)" },
            { tag: "shortcut as written", index: 8, text: "Zoom In (Ctrl+=)" },
            { tag: "without shortcut", index: 10, text: "Printing parameters" },
        ]
    }

    function test_toolTipFromAction(data) {
        const bar = createBar()
        const button = buttonsOf(bar)[data.index]
        compare(button.ToolTip.text, data.text)
        compare(button.ToolTip.delay, 300)
    }

    function test_toolTipShowsWhileHovered() {
        const bar = createBar()
        const button = buttonsOf(bar)[0]
        mouseMove(button, 15, 15)
        tryVerify(() => button.ToolTip.toolTip.visible && button.ToolTip.toolTip.text === "New project... (Ctrl+N)")
        mouseMove(host, 600, 150)
        tryVerify(() => !button.ToolTip.toolTip.visible)
    }

    function test_noToolTipWithoutAction() {
        const bar = createBar()
        const button = buttonsOf(bar)[0]
        button.action = null
        compare(button.ToolTip.text, "")
        mouseMove(button, 15, 15)
        verify(button.hovered)
        verify(!button.ToolTip.visible)
    }

    function test_editorButtonsFollowTheProject() {
        openProject(200)
        const bar = createBar()
        const buttons = buttonsOf(bar)
        // Undo, redo, copy, paste, delete wait for history, a stash or a selection.
        for (const index of [3, 4, 5, 7])
            verify(!buttons[index].enabled, buttons[index].action.text)
        verify(buttons[10].enabled)
        compare(buttons[10].opacity, 1.0)

        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(10, 2, false)
        for (const index of [2, 3, 5, 7]) {
            verify(buttons[index].enabled, buttons[index].action.text)
            compare(buttons[index].opacity, 1.0)
        }
        // The delete button deletes the selected object.
        mouseClick(buttons[7])
        compare(rendererWrapper.objectsListModel.rowCount(), 0)
        compare(buttons[7].opacity, Constants.disabledItemOpacity)
    }

    function test_sizeFieldsShowTheProject() {
        openProject(200)
        const bar = createBar()
        const lengthField = findChild(bar, "lengthField")
        const heightField = findChild(bar, "heightField")
        compare(lengthField.text, "200")
        compare(heightField.text, "32")
        verify(lengthField.enabled)
        verify(!heightField.enabled)
        compare(lengthField.width, 80)
        compare(heightField.width, 80)
    }

    function test_lengthToolTipGivesTheBounds() {
        openProject(200)
        const bar = createBar()
        const field = findChild(bar, "lengthField")
        compare(rendererWrapper.width.min, 30)
        compare(field.ToolTip.text,
                "Minimum value: 30. Maximum value: %1.".arg(rendererWrapper.width.max))
        compare(field.ToolTip.delay, 300)
        mouseMove(field, 20, 10)
        tryCompare(field.ToolTip, "visible", true)
        mouseMove(host, 600, 150)
        tryCompare(field.ToolTip, "visible", false)
    }

    function test_noLengthToolTipWithoutProject() {
        const bar = createBar()
        const field = findChild(bar, "lengthField")
        mouseMove(field, 20, 10)
        verify(!field.ToolTip.visible)
    }

    function test_newLengthIsCommittedAndUndoable() {
        openProject(200)
        const bar = createBar()
        const field = findChild(bar, "lengthField")
        renderSpy.clear()
        verify(!rendererWrapper.isUndoEnabled)
        verify(!rendererWrapper.isProjectModified)

        typeIntoField(field, "500", Qt.Key_Return)
        compare(rendererWrapper.width.value, 500)
        compare(field.text, "500")
        verify(rendererWrapper.isUndoEnabled)
        verify(rendererWrapper.isProjectModified)
        verify(renderSpy.count > 0)

        // The undo button brings the length back, and the field follows.
        mouseClick(buttonsOf(bar)[3])
        compare(rendererWrapper.width.value, 200)
        compare(field.text, "200")
    }

    function test_sameLengthAddsNoUndoStep() {
        openProject(200)
        const bar = createBar()
        const field = findChild(bar, "lengthField")
        typeIntoField(field, "200", Qt.Key_Enter)
        verify(!field.activeFocus)
        compare(rendererWrapper.width.value, 200)
        verify(!rendererWrapper.isUndoEnabled)
        verify(!rendererWrapper.isProjectModified)
    }

    function test_unacceptableLengthIsNotCommitted_data() {
        return [
            { tag: "below the minimum", aboveMaximum: false },
            { tag: "above the maximum", aboveMaximum: true },
        ]
    }

    function test_unacceptableLengthIsNotCommitted(data) {
        openProject(200)
        const bar = createBar()
        const field = findChild(bar, "lengthField")
        const text = data.aboveMaximum ? String(rendererWrapper.width.max + 1) : "20"
        typeIntoField(field, text, Qt.Key_Return)
        compare(rendererWrapper.width.value, 200)
        compare(field.text, text)
        compare(field.background.color, Constants.invalidValue)

        host.forceActiveFocus()
        verify(!field.activeFocus)
        compare(field.text, "200")
        compare(rendererWrapper.width.value, 200)
        verify(!rendererWrapper.isUndoEnabled)
    }

    function test_leavingTheFieldCommits() {
        openProject(200)
        const bar = createBar()
        const field = findChild(bar, "lengthField")
        typeIntoField(field, "300")
        compare(rendererWrapper.width.value, 200)
        host.forceActiveFocus()
        compare(rendererWrapper.width.value, 300)
    }

    // Closing the project takes the focus from the field; that is no edit.
    function test_closingWhileEditingWritesNothing() {
        openProject(200)
        const bar = createBar()
        const field = findChild(bar, "lengthField")
        typeIntoField(field, "300")
        rendererWrapper.isProjectOpened = false
        verify(!field.activeFocus)
        compare(rendererWrapper.width.value, 200)
        compare(field.text, "200")
        verify(!rendererWrapper.isProjectModified)
    }

    // A stored length outside the bounds stays as it is until the user edits it.
    function test_outOfRangeLengthIsShownNotWritten() {
        openProject(20)
        const bar = createBar()
        const field = findChild(bar, "lengthField")
        compare(field.text, "20")
        verify(!field.acceptableInput)
        compare(field.background.color, Constants.invalidValue)
        mouseClick(field)
        verify(field.activeFocus)
        host.forceActiveFocus()
        compare(rendererWrapper.width.value, 20)
        verify(!rendererWrapper.isProjectModified)
        verify(!rendererWrapper.isUndoEnabled)

        typeIntoField(field, "100", Qt.Key_Return)
        compare(rendererWrapper.width.value, 100)
        verify(rendererWrapper.isProjectModified)
    }

    Item {
        id: narrowHost

        width: 400
        height: 40
        palette: Constants.applicationPalette
    }

    function test_narrowBarCutsButtonsAndKeepsTheSizeRow() {
        openProject(200)
        const bar = createTemporaryObject(topBarComponent, narrowHost)
        compare(bar.width, 400)
        const buttonRow = findChild(bar, "undoRedoLayout")
        const sizeRow = findChild(bar, "widthHeightRow")
        // The inner item is 400 - 2 * 10 wide.
        tryVerify(() => sizeRow.width > 300 && sizeRow.x + sizeRow.width === 380)
        verify(sizeRow.x > 0)
        verify(buttonRow.clip)
        compare(buttonRow.width, sizeRow.x)
        const buttons = buttonsOf(bar)
        const last = buttons[buttons.length - 1]
        tryVerify(() => last.x > 0)
        verify(last.x + last.width > buttonRow.width)
    }
}
