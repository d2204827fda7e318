import QtQuick
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The font and text layout of a text object.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property TextObjectInterfaceWrapper objectInterface: null
    // The font's validity shows on its row only.
    readonly property bool isValid: true

    implicitHeight: styleTitle.height + styleColumn.height

    SectionTitle {
        id: styleTitle
        objectName: "styleTitle"

        width: root.width
        textObject.text: qsTrId(Translations.style)
    }

    Column {
        id: styleColumn
        objectName: "styleColumn"

        anchors.top: styleTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        FilePropertyWithTitle {
            id: fontNameProperty
            objectName: "fontNameProperty"

            width: parent.width
            content: qsTrId(Translations.fontName)
            textField.text: root.objectInterface ? root.objectInterface.fontFile.value : textField.text
            isValid: root.objectInterface ? root.objectInterface.fontFile.isValid : isValid
            chooserState: "fonts"

            Connections {
                target: fontNameProperty.fileSelector ? fontNameProperty.fileSelector.dialog : null

                function onAccepted() {
                    if (root.objectInterface)
                        root.objectInterface.fontFile.value = fontNameProperty.fileSelector.selectedFile
                }
            }
        }

        // Stays in view, dimmed, for a bitmap font.
        Editor.PropertySpinBoxRow {
            objectName: "fontSize"

            enabled: propertyEnabled
            content: qsTrId(Translations.fontSize) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.fontSize : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "fontStretch"

            content: qsTrId(Translations.fontStretch) + " [%]"
            valueProperty: root.objectInterface ? root.objectInterface.fontStretch : null
        }

        Editor.PropertyCheckBoxRow {
            objectName: "isFontBold"

            text: qsTrId(Translations.boldface)
            valueProperty: root.objectInterface ? root.objectInterface.isFontBold : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "lineSpacing"

            content: qsTrId(Translations.lineSpacing) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.lineSpacing : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "letterSpacing"

            content: qsTrId(Translations.letterSpacing) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.letterSpacing : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "rowMultiply"

            content: qsTrId(Translations.rowMultiplicity)
            valueProperty: root.objectInterface ? root.objectInterface.rowMultiply : null
        }
    }
}
