import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// Object ids stay unique through what the program does at idle (its rehearsals make projects of
// their own) and every edit after it, and each undo and redo step brings back what it should.
TestCase {
    id: testCase

    name: "ObjectIds"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Item {
        id: leftSideBar

        property int currentTabIndex: 1
        readonly property int editorIndex: 1
    }

    QtObject {
        id: actions

        property Action createProject: Action {}
        property Action openProject: Action {}
        property Action saveProject: Action {}
    }

    Editor.Actions {
        id: editorActions
    }

    Component {
        id: pageComponent

        Editor.Editor {
            width: testCase.width
            height: testCase.height
        }
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function pageChild(page, name) {
        for (let i = 0; i < page.data.length; ++i) {
            if (page.data[i].objectName === name)
                return page.data[i]
        }
        return null
    }

    function add(type, x) {
        rendererWrapper.newObjectType.selectedObjectType = type
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.None
        rendererWrapper.newObjectType.selectedShapeType = type === ObjectInterfaceWrapper.ObjectType.Shape
                ? ShapeObjectInterfaceWrapper.Type.Rectangle : ShapeObjectInterfaceWrapper.Type.None
        const rows = rendererWrapper.objectsListModel.rowCount()
        rendererWrapper.onSceneClicked(x, 4, false)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.None
        compare(rendererWrapper.objectsListModel.rowCount(), rows + 1)
        rendererWrapper.onOutsideSceneClicked()
    }

    function createProject(name, objects) {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), name,
                                                 RendererWrapper.PrinterType.Halvar, 300, 32)
        verify(rendererWrapper.isProjectOpened)
        const types = [ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.ObjectType.Shape,
                       ObjectInterfaceWrapper.ObjectType.Barcode]
        for (let i = 0; i < objects; ++i)
            add(types[i % types.length], 2 + 40 * i)
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        return "file://" + rendererWrapper.openedProject
    }

    // The objects as a save writes them; every uid must be held once.
    function savedObjects() {
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        const objects = JSON.parse(testFiles.readFile("file://" + rendererWrapper.openedProject)).Objects
        const uids = objects.map(object => object.UID)
        compare(new Set(uids).size, uids.length, "uids " + JSON.stringify(uids))
        compare(objects.length, rendererWrapper.objectsListModel.rowCount())
        return JSON.stringify(objects)
    }

    function test_idsStayUnique() {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        const other = createProject("other", 2)
        rendererWrapper.objectsListModel.updateSelection(1, false)
        rendererWrapper.onCopyClicked()
        const file = createProject("six", 6)
        fileSystemManager.onOpenProjectClicked(rendererWrapper, file)
        verify(rendererWrapper.isProjectOpened)

        // Everything the program does at idle runs to its end.
        const selectionRehearsal = pageChild(page, "selectionRehearsal")
        const rowsRehearsal = pageChild(page, "rowsRehearsal")
        verify(selectionRehearsal && rowsRehearsal)
        tryVerify(() => selectionRehearsal.done && rowsRehearsal.done, 10000)
        verify(!rendererWrapper.isProjectModified)

        // Each step's objects, the opened ones first.
        const states = [savedObjects()]
        add(ObjectInterfaceWrapper.ObjectType.Shape, 250)
        states.push(savedObjects())
        // The stash still holds the other project's object.
        verify(rendererWrapper.isPasteEnabled)
        rendererWrapper.onPasteClicked()
        states.push(savedObjects())
        rendererWrapper.onOutsideSceneClicked()
        rendererWrapper.objectsListModel.updateSelection(0, false)
        rendererWrapper.onCopyClicked()
        rendererWrapper.onPasteClicked()
        states.push(savedObjects())
        rendererWrapper.onOutsideSceneClicked()

        for (let step = states.length - 2; step >= 0; --step) {
            verify(rendererWrapper.isUndoEnabled, "undo to step " + step)
            rendererWrapper.onUndoClicked()
            compare(savedObjects(), states[step], "undone to step " + step)
        }
        verify(!rendererWrapper.isUndoEnabled)
        for (let step = 1; step < states.length; ++step) {
            verify(rendererWrapper.isRedoEnabled, "redo to step " + step)
            rendererWrapper.onRedoClicked()
            compare(savedObjects(), states[step], "redone to step " + step)
        }

        fileSystemManager.onOpenProjectClicked(rendererWrapper, other)
        fileSystemManager.onOpenProjectClicked(rendererWrapper, file)
        tryVerify(() => selectionRehearsal.done && rowsRehearsal.done, 10000)
        compare(savedObjects(), states[states.length - 1])
        add(ObjectInterfaceWrapper.ObjectType.Shape, 280)
        savedObjects()
    }
}
