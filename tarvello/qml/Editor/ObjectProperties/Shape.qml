import QtQuick
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The line width and filling of a shape object.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property ShapeObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: true

    implicitHeight: shapeTitle.height + shapeColumn.height

    SectionTitle {
        id: shapeTitle
        objectName: "shapeTitle"

        width: root.width
        textObject.text: qsTrId(Translations.shape)
    }

    Column {
        id: shapeColumn
        objectName: "shapeColumn"

        anchors.top: shapeTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Editor.PropertySpinBoxRow {
            objectName: "lineWidth"

            content: qsTrId(Translations.lineWidth) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.lineWidth : null
        }

        Editor.PropertyCheckBoxRow {
            id: isFilledCheckBox
            objectName: "isFilledCheckBox"

            visible: propertyEnabled
            text: qsTrId(Translations.filled)
            valueProperty: root.objectInterface ? root.objectInterface.isFilled : null
        }
    }
}
