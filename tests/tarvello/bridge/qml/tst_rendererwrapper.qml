import QtQuick
import QtTest
import RendererWrapper

TestCase {
    id: testCase
    name: "RendererWrapperInQml"
    when: windowShown
    width: 300
    height: 60

    Component {
        id: projectPicture
        Image {
            cache: false
        }
    }

    function test_1_projectIsBound() {
        compare(rendererWrapper.printerType, RendererWrapper.PrinterType.Halvar)
        compare(rendererWrapper.width.value, 120)
        compare(rendererWrapper.height.value, 16)
        verify(rendererWrapper.projectParametersInterfaceWrapper !== null)
        compare(rendererWrapper.projectParametersInterfaceWrapper.dotSize.min, 1)
    }

    function test_2_providerServesTheProjectPicture() {
        const image = createTemporaryObject(projectPicture, testCase, { source: "image://RendererWrapper/project?true" })
        tryCompare(image, "status", Image.Ready)
        compare(image.implicitWidth, 120)
        compare(image.implicitHeight, 16)
    }

    function test_3_paletteClickAddsAndSelects() {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Ellipse
        rendererWrapper.onSceneClicked(10, 2, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        const added = rendererWrapper.selectedObjects[0]
        compare(added.type, ObjectInterfaceWrapper.ObjectType.Shape)
        compare(added.x.value, 10)
        compare(rendererWrapper.newObjectType.selectedObjectType, ObjectInterfaceWrapper.ObjectType.None)
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
        verify(rendererWrapper.isProjectModified)
    }

    function test_4_editThroughAPropertyObjectIsUndoable() {
        const shape = rendererWrapper.selectedObjects[0]
        shape.x.value = 30
        compare(shape.x.value, 30)
        verify(rendererWrapper.isUndoEnabled)
        rendererWrapper.onUndoClicked()
        compare(rendererWrapper.selectedObjects[0].x.value, 10)
        verify(rendererWrapper.isRedoEnabled)
    }
}
