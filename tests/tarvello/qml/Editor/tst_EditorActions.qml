import QtQuick
import QtTest
import RendererWrapper
import Editor as Editor

// The editor's commands over the real bridge, with the main window's names they read.
TestCase {
    id: testCase

    name: "EditorActions"
    when: windowShown
    // Shortcuts go to the window that has the focus.
    visible: true
    width: 200
    height: 200

    // The main window's application side bar, as the actions see it.
    Item {
        id: leftSideBar

        property int currentTabIndex: 1
        readonly property int editorIndex: 1
    }

    Editor.Actions {
        id: editorActions
    }

    // The property panel, whose name field takes what the user types.
    Component {
        id: panelComponent

        Editor.RightSideBar {
            x: 0
            width: 300
            height: 400
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function editorCommands() {
        return [editorActions.undo, editorActions.redo, editorActions.copyObject, editorActions.pasteObject,
                editorActions.deleteObject, editorActions.zoomIn, editorActions.zoomOut, editorActions.resetZoom]
    }

    function openProject(height) {
        const folder = testFiles.newFolder()
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "actions", RendererWrapper.PrinterType.Halvar,
                                                 200, height === undefined ? 32 : height)
        verify(rendererWrapper.isProjectOpened)
    }

    // The name of the object a uid names, as the project holds it; null while it has none.
    function nameOf(uid) {
        const model = rendererWrapper.objectsListModel
        for (let row = 0; row < model.rowCount(); ++row) {
            const index = model.index(row, 0)
            // The model's name and uid roles, the first after Qt.UserRole.
            if (model.data(index, Qt.UserRole + 1) === uid)
                return model.data(index, Qt.UserRole)
        }
        return null
    }

    // Types a name into the panel's name field by key presses, without Return.
    function typeName(panel, text) {
        const field = findChild(panel, "nameProperty").textField
        tryVerify(() => field.visible && field.content === rendererWrapper.selectedObjects[0].name.value)
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        field.selectAll()
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
        compare(field.text, text)
        compare(rendererWrapper.selectedObjects[0].name.value !== text, true)
    }

    // A rectangle placed at (x, y) through the palette's path; it ends up selected alone.
    function addShape(x, y) {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(x, y, false)
        compare(rendererWrapper.selectedObjects.length, 1)
    }

    function objectCount() {
        return rendererWrapper.objectsListModel.rowCount()
    }

    function init() {
        leftSideBar.currentTabIndex = leftSideBar.editorIndex
        Editor.Zoom.resetZoom()
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function test_noProjectDisablesEveryCommand() {
        verify(!rendererWrapper.isProjectOpened)
        for (const action of editorCommands().concat([editorActions.openProjectParameters]))
            verify(!action.enabled, action.text)
    }

    function test_textsShortcutsAndIcons_data() {
        return [
            { tag: "undo", text: "Undo", shortcut: "Ctrl+Z", icon: "qrc:///images/Icons/App/undo_light.png" },
            { tag: "redo", text: "Redo", shortcut: "Ctrl+Y", icon: "qrc:///images/Icons/App/redo_light.png" },
            { tag: "copyObject", text: "Copy", shortcut: "Ctrl+C",
              icon: "qrc:///images/Icons/App/ted_copy_light_ico.png" },
            { tag: "pasteObject", text: "Paste", shortcut: "Ctrl+V",
              icon: "qrc:///images/Icons/App/ted_paste_light_ico.png" },
            { tag: "deleteObject", text: "Delete", shortcut: "Del",
              icon: "qrc:///images/Icons/App/ted_delete_object_light_ico.png" },
            { tag: "zoomIn", text: "Zoom In", shortcut: "Ctrl+=",
              icon: "qrc:///images/Icons/App/ted_zoom_in_light_ico.svg" },
            { tag: "zoomOut", text: "Zoom Out", shortcut: "Ctrl+-",
              icon: "qrc:///images/Icons/App/ted_zoom_out_light_ico.svg" },
            { tag: "resetZoom", text: "Reset Zoom", shortcut: "Ctrl+Backspace", icon: "" },
            { tag: "openProjectParameters", text: "Printing parameters", shortcut: "",
              icon: "qrc:///images/Icons/App/parameters_light_ico.svg" }
        ]
    }

    function test_textsShortcutsAndIcons(data) {
        const action = editorActions[data.tag]
        compare(action.text, data.text)
        compare(action.shortcut === undefined ? "" : String(action.shortcut), data.shortcut)
        compare(String(action.icon.source), data.icon)
    }

    function test_openProjectEnablesByState() {
        openProject()
        verify(!editorActions.undo.enabled)
        verify(!editorActions.redo.enabled)
        verify(!editorActions.copyObject.enabled)
        verify(!editorActions.deleteObject.enabled)
        compare(editorActions.pasteObject.enabled, rendererWrapper.isPasteEnabled)
        verify(editorActions.zoomIn.enabled)
        verify(editorActions.zoomOut.enabled)
        verify(editorActions.resetZoom.enabled)
        verify(editorActions.openProjectParameters.enabled)

        addShape(10, 10)
        verify(editorActions.copyObject.enabled)
        verify(editorActions.deleteObject.enabled)
        verify(editorActions.undo.enabled)

        rendererWrapper.onOutsideSceneClicked()
        verify(!editorActions.copyObject.enabled)
        verify(!editorActions.deleteObject.enabled)

        // Closing disables everything again, the project-less state of start-up.
        rendererWrapper.isProjectOpened = false
        for (const action of editorCommands().concat([editorActions.openProjectParameters]))
            verify(!action.enabled, action.text)
    }

    function test_copyPasteUndoRedoDelete() {
        openProject()
        addShape(10, 10)
        const placed = objectCount()

        editorActions.copyObject.trigger()
        verify(rendererWrapper.isPasteEnabled)
        verify(editorActions.pasteObject.enabled)

        editorActions.pasteObject.trigger()
        compare(objectCount(), placed + 1)
        compare(rendererWrapper.selectedObjects.length, 1)
        verify(rendererWrapper.isProjectModified)
        editorActions.pasteObject.trigger()
        compare(objectCount(), placed + 2)

        editorActions.undo.trigger()
        compare(objectCount(), placed + 1)
        verify(editorActions.redo.enabled)
        editorActions.redo.trigger()
        compare(objectCount(), placed + 2)
        verify(!editorActions.redo.enabled)
        // The undone paste took its object out of the selection; redo does not bring it back.
        compare(rendererWrapper.selectedObjects.length, 0)
        verify(!editorActions.deleteObject.enabled)

        rendererWrapper.onSceneClicked(10, 10, false)
        editorActions.deleteObject.trigger()
        compare(objectCount(), placed + 1)
        compare(rendererWrapper.selectedObjects.length, 0)
        verify(!editorActions.deleteObject.enabled)
    }

    function test_everyChangeIsUnsaved_data() {
        return [
            { tag: "paste", action: "pasteObject" },
            { tag: "delete", action: "deleteObject" },
            { tag: "undo", action: "undo" },
            { tag: "redo", action: "redo" }
        ]
    }

    // Saving is offered after every change that the actions make.
    function test_everyChangeIsUnsaved(data) {
        openProject()
        addShape(10, 10)
        addShape(50, 10)
        editorActions.undo.trigger()
        rendererWrapper.onSceneClicked(10, 10, false)
        editorActions.copyObject.trigger()
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        verify(!rendererWrapper.isProjectModified)

        verify(editorActions[data.action].enabled)
        editorActions[data.action].trigger()
        verify(rendererWrapper.isProjectModified)
    }

    function test_undoKeepsTheSelectionThatStillExists() {
        openProject()
        addShape(10, 10)
        addShape(50, 10)
        rendererWrapper.onSceneClicked(10, 10, true)
        compare(rendererWrapper.selectedObjects.length, 2)

        // Undoing the second placement drops that object from the selection.
        editorActions.undo.trigger()
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(objectCount(), 1)
        verify(editorActions.copyObject.enabled)
    }

    function test_pasteSurvivesAnotherProject() {
        openProject()
        addShape(10, 10)
        editorActions.copyObject.trigger()
        openProject()
        verify(editorActions.pasteObject.enabled)
        editorActions.pasteObject.trigger()
        compare(objectCount(), 1)
    }

    function test_welcomeTabDisablesAllButTheParameters() {
        openProject()
        addShape(10, 10)
        addShape(50, 10)
        editorActions.undo.trigger()
        rendererWrapper.onSceneClicked(10, 10, false)
        editorActions.copyObject.trigger()
        for (const action of editorCommands())
            verify(action.enabled, action.text)

        leftSideBar.currentTabIndex = 0
        for (const action of editorCommands())
            verify(!action.enabled, action.text)
        verify(editorActions.openProjectParameters.enabled)

        leftSideBar.currentTabIndex = leftSideBar.editorIndex
        for (const action of editorCommands())
            verify(action.enabled, action.text)
    }

    function test_zoomLimits() {
        openProject()
        Editor.Zoom.zoomValueIndex = 8
        verify(!editorActions.zoomIn.enabled)
        verify(editorActions.zoomOut.enabled)
        editorActions.resetZoom.trigger()
        compare(Editor.Zoom.zoomValueIndex, 3)

        Editor.Zoom.zoomValueIndex = 0
        verify(editorActions.zoomIn.enabled)
        verify(!editorActions.zoomOut.enabled)
        editorActions.zoomIn.trigger()
        compare(Editor.Zoom.zoomValueIndex, 1)
        editorActions.zoomOut.trigger()
        compare(Editor.Zoom.zoomValueIndex, 0)
    }

    function test_shortcuts_data() {
        return [
            { tag: "editor tab", tab: 1 },
            { tag: "welcome tab", tab: 0 }
        ]
    }

    // Shortcuts act only while their action is enabled, whatever shows them.
    function test_shortcuts(data) {
        openProject()
        addShape(10, 10)
        leftSideBar.currentTabIndex = data.tab
        const active = data.tab === leftSideBar.editorIndex
        const placed = objectCount()

        keyClick(Qt.Key_Equal, Qt.ControlModifier)
        compare(Editor.Zoom.zoomValueIndex, active ? 4 : 3)
        keyClick(Qt.Key_Minus, Qt.ControlModifier)
        keyClick(Qt.Key_Minus, Qt.ControlModifier)
        compare(Editor.Zoom.zoomValueIndex, active ? 2 : 3)
        Editor.Zoom.zoomValueIndex = 6
        keyClick(Qt.Key_Backspace, Qt.ControlModifier)
        compare(Editor.Zoom.zoomValueIndex, active ? 3 : 6)

        keyClick(Qt.Key_C, Qt.ControlModifier)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(objectCount(), active ? placed + 1 : placed)
        keyClick(Qt.Key_Delete)
        compare(objectCount(), placed)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(objectCount(), active ? placed + 1 : placed)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(objectCount(), placed)
    }

    // A name typed and not handed on is handed on before the command's snapshot: the command and
    // the typing are an undo step each, undone in turn.
    function test_pendingNameIsItsOwnUndoStep_data() {
        return [
            { tag: "delete", action: "deleteObject", objectsAfter: 1 },
            { tag: "paste", action: "pasteObject", objectsAfter: 3 },
            { tag: "undo", action: "undo", objectsAfter: 2 }
        ]
    }

    function test_pendingNameIsItsOwnUndoStep(data) {
        openProject()
        const panel = createTemporaryObject(panelComponent, testCase)
        addShape(10, 10)
        const uid = rendererWrapper.selectedObjects[0].uid
        const oldName = rendererWrapper.selectedObjects[0].name.value
        addShape(50, 10)
        rendererWrapper.onSceneClicked(10, 10, false)
        compare(rendererWrapper.selectedObjects[0].uid, uid)
        editorActions.copyObject.trigger()
        typeName(panel, "Renamed")

        editorActions[data.action].trigger()
        compare(objectCount(), data.objectsAfter)
        if (data.action === "undo") {
            // The typing was the last step, and the undo took it back.
            compare(nameOf(uid), oldName)
            editorActions.redo.trigger()
            compare(nameOf(uid), "Renamed")
            return
        }
        editorActions.undo.trigger()
        compare(objectCount(), 2)
        compare(nameOf(uid), "Renamed")
        editorActions.undo.trigger()
        compare(objectCount(), 2)
        compare(nameOf(uid), oldName)
    }

    // A row of the panel's shown tab set, the tab that holds it made current as a click on the tab does.
    function shownRow(panel, objectName) {
        let name = null
        tryVerify(() => {
            name = findChild(panel, "nameProperty")
            return name !== null
        })
        let tabSet = null
        for (let item = name.parent; item && !tabSet; item = item.parent) {
            if (item.tabBar !== undefined && item.stackLayout !== undefined)
                tabSet = item
        }
        verify(tabSet, "the tab set")
        const shown = () => {
            const row = findChild(panel, objectName)
            return row !== null && row.visible && row.enabled ? row : null
        }
        for (let tab = 0; tab < tabSet.tabBar.count && !shown(); ++tab) {
            tabSet.tabBar.currentIndex = tab
            tryCompare(tabSet.stackLayout, "currentIndex", tab)
        }
        tryVerify(() => shown() !== null, 5000, objectName + " shown")
        return shown()
    }

    // Keys stepping one spin box make one undo step, as typing does; steps in the next field are a
    // step of their own. Return ends the edit, and Ctrl+Z takes back each field's steps at once.
    function test_keyStepsOfOneFieldAreOneUndoStep_data() {
        return [
            { tag: "position, Up", first: "x", second: "y", key: Qt.Key_Up },
            { tag: "letter and line spacing, Up", first: "letterSpacing", second: "lineSpacing", key: Qt.Key_Up },
            { tag: "position, Down", first: "y", second: "x", key: Qt.Key_Down, from: 40 }
        ]
    }

    function test_keyStepsOfOneFieldAreOneUndoStep(data) {
        openProject(100)
        const panel = createTemporaryObject(panelComponent, testCase)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.None
        rendererWrapper.onSceneClicked(10, 10, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        const object = rendererWrapper.selectedObjects[0]
        if (data.from !== undefined) {
            object[data.first].value = data.from
            object[data.second].value = data.from
        }
        const first = shownRow(panel, data.first)
        const second = shownRow(panel, data.second)
        const firstBefore = first.valueProperty.value
        const secondBefore = second.valueProperty.value
        const snapshots = createTemporaryObject(spyComponent, testCase,
                                                { target: object, signalName: "propertyAboutToBeModified" })

        first.spinBox.contentItem.forceActiveFocus()
        tryVerify(() => first.spinBox.activeFocus)
        for (let i = 0; i < 5; ++i)
            keyClick(data.key)
        const firstStepped = first.spinBox.value
        verify(firstStepped !== firstBefore, data.first + " stepped")
        compare(first.spinBox.contentItem.text, first.spinBox.textFromValue(firstStepped, first.spinBox.locale))

        second.spinBox.contentItem.forceActiveFocus()
        tryVerify(() => second.spinBox.activeFocus)
        compare(first.valueProperty.value, firstStepped)
        for (let i = 0; i < 3; ++i)
            keyClick(data.key)
        keyClick(Qt.Key_Return)
        tryVerify(() => !second.spinBox.activeFocus)
        const secondStepped = second.valueProperty.value
        verify(secondStepped !== secondBefore, data.second + " stepped")
        compare(snapshots.count, 2)

        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(object[data.second].value, secondBefore)
        compare(object[data.first].value, firstStepped)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(object[data.first].value, firstBefore)
        compare(object[data.second].value, secondBefore)
    }

    // The modified mark follows the project's state through the history: back at the saved state it
    // goes, away from it it comes back; an edit after undoing past the save leaves no way back.
    function test_modifiedFollowsTheSavedState() {
        openProject()
        const panel = createTemporaryObject(panelComponent, testCase)
        addShape(10, 10)
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        verify(!rendererWrapper.isProjectModified)

        typeName(panel, "Renamed")
        keyClick(Qt.Key_Return)
        tryVerify(() => !findChild(panel, "nameProperty").textField.activeFocus)
        verify(rendererWrapper.isProjectModified)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verify(!rendererWrapper.isProjectModified)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        verify(rendererWrapper.isProjectModified)

        // Saved with the rename; undoing it leaves the saved state, redoing comes back to it.
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verify(rendererWrapper.isProjectModified)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        verify(!rendererWrapper.isProjectModified)

        // Two steps back and one forward is still not the saved state.
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        verify(rendererWrapper.isProjectModified)
        // A new edit here drops the saved state from the redo steps: nothing reaches it again.
        addShape(80, 10)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verify(rendererWrapper.isProjectModified)
        verify(!editorActions.redo.enabled || rendererWrapper.isRedoEnabled)
    }
}
