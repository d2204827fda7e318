import QtQuick
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The general settings of any object: its name, the pre-print script, and its flags.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property ObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: nameProperty.textField.acceptableInput && scriptProperty.isValid

    implicitHeight: generalTitle.height + generalColumn.height

    SectionTitle {
        id: generalTitle
        objectName: "generalTitle"

        width: root.width
        textObject.text: qsTrId(Translations.general)
    }

    Column {
        id: generalColumn
        objectName: "generalColumn"

        anchors.top: generalTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        TextFieldWithTitle {
            id: nameProperty
            objectName: "nameProperty"

            width: parent.width
            labelText: qsTrId(Translations.objectName)
            textField.content: root.objectInterface ? root.objectInterface.name.value : textField.content
            // The name's own validator, kept for the next object's until one is shown.
            textField.validator: root.objectInterface ? root.objectInterface.name.validator : textField.validator
            textField.refusal: !textField.acceptableInput && textField.text !== "" ? qsTrId(Translations.nameTakenMsg) : ""
            textField.keystrokeRefusal: typed => root.objectInterface
                                                 ? Common.lengthRefusal(root.objectInterface.name.regex, Number.MAX_SAFE_INTEGER)
                                                 : ""

            Connections {
                target: nameProperty.textField

                function onAccepted() {
                    if (root.objectInterface)
                        root.objectInterface.name.value = nameProperty.textField.text
                }
            }
        }

        FilePropertyWithTitle {
            id: scriptProperty
            objectName: "scriptProperty"

            // Only text and barcode objects run a script; kept once the object has gone.
            property var textOrBarcodeObjectInterface: root.objectInterface
                                                       && (root.objectInterface.type === ObjectInterfaceWrapper.ObjectType.Text
                                                           || root.objectInterface.type === ObjectInterfaceWrapper.ObjectType.Barcode)
                                                       ? root.objectInterface : null
            property bool applies: root.objectInterface ? textOrBarcodeObjectInterface !== null : applies

            width: parent.width
            visible: applies
            content: qsTrId(Translations.prePrintScript)
            showResetButton: true
            // Empty for an object without a script, as on a new page.
            textField.text: textOrBarcodeObjectInterface ? textOrBarcodeObjectInterface.script.value
                                                         : (root.objectInterface ? "" : textField.text)
            isValid: textOrBarcodeObjectInterface ? textOrBarcodeObjectInterface.script.isValid
                                                  : (applies ? isValid : true)
            chooserState: "scripts"

            Connections {
                target: scriptProperty.resetButton

                function onClicked() {
                    if (scriptProperty.textOrBarcodeObjectInterface)
                        scriptProperty.textOrBarcodeObjectInterface.script.value = ""
                }
            }

            Connections {
                target: scriptProperty.fileSelector ? scriptProperty.fileSelector.dialog : null

                function onAccepted() {
                    if (scriptProperty.textOrBarcodeObjectInterface)
                        scriptProperty.textOrBarcodeObjectInterface.script.value = scriptProperty.fileSelector.selectedFile
                }
            }
        }

        Editor.PropertyCheckBoxRow {
            objectName: "editableByOperator"

            text: qsTrId(Translations.editableByOperator)
            valueProperty: root.objectInterface ? root.objectInterface.isEditableByAll : null
        }

        Editor.PropertyCheckBoxRow {
            id: transparent
            objectName: "transparent"

            visible: propertyEnabled
            text: qsTrId(Translations.transparency)
            valueProperty: root.objectInterface ? root.objectInterface.transparency : null
        }

        Editor.PropertyCheckBoxRow {
            id: invertedRow
            objectName: "inverted"

            property ShapeObjectInterfaceWrapper shapeObjectInterface:
                root.objectInterface && root.objectInterface.type === ObjectInterfaceWrapper.ObjectType.Shape
                ? root.objectInterface as ShapeObjectInterfaceWrapper : null
            // Hidden for every object but a shape.
            propertyEnabled: root.objectInterface ? (!!valueProperty && valueProperty.isEnabled)
                                                  : propertyEnabled
            visible: propertyEnabled
            text: qsTrId(Translations.inverted)
            valueProperty: shapeObjectInterface ? shapeObjectInterface.isInverted : null
        }

        Editor.PropertyCheckBoxRow {
            id: editBeforePrinting
            objectName: "editBeforePrinting"

            visible: propertyEnabled
            text: qsTrId(Translations.editBeforePrinting)
            valueProperty: root.objectInterface ? root.objectInterface.editBeforeStartPrinting : null
        }
    }
}
