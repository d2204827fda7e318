import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// Projects stored with values the editor would not let through, shown in the whole editor page:
// selecting an object, fetching its pictures and turning every page of it is no edit.
TestCase {
    id: testCase

    name: "ShowingIsNoEdit"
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

    function findAll(item, predicate, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (predicate(child))
                found.push(child)
            findAll(child, predicate, found)
        }
        return found
    }

    // Every whole number below the element, objects and lists included, set to `value`.
    function pushNumbers(element, value) {
        for (const key in element) {
            const member = element[key]
            if (key === "UID" || key === "Z")
                continue
            if (typeof member === "number")
                element[key] = value
            else if (member !== null && typeof member === "object")
                pushNumbers(member, value)
        }
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function test_showingIsNoEdit_data() {
        const kinds = [
            { name: "text", type: ObjectInterfaceWrapper.ObjectType.Text, variable: ObjectInterfaceWrapper.VariableType.None },
            { name: "counter", type: ObjectInterfaceWrapper.ObjectType.Text, variable: ObjectInterfaceWrapper.VariableType.Counter },
            { name: "date", type: ObjectInterfaceWrapper.ObjectType.Text, variable: ObjectInterfaceWrapper.VariableType.DateTime },
            { name: "calendar", type: ObjectInterfaceWrapper.ObjectType.Text, variable: ObjectInterfaceWrapper.VariableType.Calendar },
            { name: "shift code", type: ObjectInterfaceWrapper.ObjectType.Text, variable: ObjectInterfaceWrapper.VariableType.ShiftCode },
            { name: "code", type: ObjectInterfaceWrapper.ObjectType.Barcode, variable: ObjectInterfaceWrapper.VariableType.None },
            { name: "line", type: ObjectInterfaceWrapper.ObjectType.Shape, variable: ObjectInterfaceWrapper.VariableType.None, shape: ShapeObjectInterfaceWrapper.Type.Line },
            { name: "image", type: ObjectInterfaceWrapper.ObjectType.Image, variable: ObjectInterfaceWrapper.VariableType.None }
        ]
        const rows = []
        for (const kind of kinds) {
            for (const value of [-100000, 100000]) {
                const row = Object.assign({}, kind)
                row.tag = kind.name + ", numbers " + value
                row.value = value
                rows.push(row)
            }
        }
        return rows
    }

    function test_showingIsNoEdit(data) {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "stored",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.newObjectType.selectedObjectType = data.type
        rendererWrapper.newObjectType.selectedVariableType = data.variable
        rendererWrapper.newObjectType.selectedShapeType = data.shape !== undefined ? data.shape
                                                                                     : ShapeObjectInterfaceWrapper.Type.None
        rendererWrapper.onSceneClicked(5, 5, false)
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
        verify(fileSystemManager.onSaveClicked(rendererWrapper))

        const file = "file://" + rendererWrapper.openedProject
        const project = JSON.parse(testFiles.readFile(file))
        pushNumbers(project.Objects[0], data.value)
        verify(testFiles.writeFile(file, JSON.stringify(project)))
        fileSystemManager.onOpenProjectClicked(rendererWrapper, file)
        verify(rendererWrapper.isProjectOpened)
        verify(!rendererWrapper.isProjectModified)
        // Waiting with nothing selected, the page shows objects of the project's kinds out of sight.
        let rehearsal = null
        for (let i = 0; i < page.data.length; ++i) {
            if (page.data[i].objectName === "selectionRehearsal")
                rehearsal = page.data[i]
        }
        verify(rehearsal)
        tryVerify(() => rehearsal.done, 5000)
        verify(!rendererWrapper.isProjectModified, "modified by waiting")
        verify(!rendererWrapper.isUndoEnabled, "an undo step by waiting")

        rendererWrapper.objectsListModel.updateSelection(0, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        wait(100)
        const bars = findAll(page, item => item instanceof TabBar && item.visible, [])
        for (const bar of bars) {
            for (let i = 0; i < bar.count; ++i) {
                bar.currentIndex = i
                wait(50)
            }
        }
        verify(!rendererWrapper.isProjectModified, "modified by showing")
        verify(!rendererWrapper.isUndoEnabled, "an undo step by showing")
        rendererWrapper.onOutsideSceneClicked()
        rendererWrapper.objectsListModel.updateSelection(0, false)
        wait(50)
        verify(!rendererWrapper.isProjectModified, "modified by showing again")
    }
}
