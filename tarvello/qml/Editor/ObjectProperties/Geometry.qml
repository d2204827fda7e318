import QtQuick
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The position, automatic size, size and rotation of any object.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property ObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: true

    implicitHeight: geometryTitle.height + geometryColumn.height

    SectionTitle {
        id: geometryTitle
        objectName: "geometryTitle"

        width: root.width
        textObject.text: qsTrId(Translations.geometry)
    }

    Column {
        id: geometryColumn
        objectName: "geometryColumn"

        anchors.top: geometryTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        // Pixel captions of the position are the same in every language.
        Editor.PropertySpinBoxRow {
            objectName: "x"

            content: "X [px]"
            valueProperty: root.objectInterface ? root.objectInterface.x : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "y"

            content: "Y [px]"
            valueProperty: root.objectInterface ? root.objectInterface.y : null
        }

        Editor.PropertyComboBoxRow {
            objectName: "autosizeOption"

            visible: propertyEnabled
            content: qsTrId(Translations.autoAdjustment)
            valueProperty: root.objectInterface ? root.objectInterface.autosizeOption : null
            comboBox.model: [
                { text: Translations.withoutScaling, value: ObjectInterfaceWrapper.AutosizeOption.WithoutScaling },
                { text: Translations.fitFrameToContent, value: ObjectInterfaceWrapper.AutosizeOption.FitFrameToContent },
                { text: Translations.fitContentToFrame, value: ObjectInterfaceWrapper.AutosizeOption.FitContentToFrame }
            ]
        }

        Editor.PropertySpinBoxRow {
            objectName: "width"

            visible: propertyEnabled
            content: qsTrId(Translations.width)
            valueProperty: root.objectInterface ? root.objectInterface.width : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "height"

            visible: propertyEnabled
            content: qsTrId(Translations.height)
            valueProperty: root.objectInterface ? root.objectInterface.height : null
        }

        Editor.PropertyComboBoxRow {
            objectName: "rotationAngle"

            content: qsTrId(Translations.rotationAngle)
            valueProperty: root.objectInterface ? root.objectInterface.rotationAngle : null
            comboBox.model: [
                { text: "0", value: 0 },
                { text: "90", value: 90 },
                { text: "180", value: 180 },
                { text: "270", value: 270 }
            ]
        }
    }
}
