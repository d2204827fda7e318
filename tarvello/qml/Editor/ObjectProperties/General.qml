import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import RendererWrapper

// The general settings of any object: its name, the pre-print script, and its flags.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property ObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: nameProperty.textField.acceptableInput && scriptProperty.isValid

    implicitHeight: generalTitle.height + generalColumn.height

    // A toggle bound to one flag; only the user's click writes.
    component FlagRow: CheckBox {
        id: flagRow

        property BoolObjectProperty flag: null
        // Kept once the object has gone.
        property bool shown: flag ? flag.isEnabled : shown

        width: parent ? parent.width : 0
        checked: flag ? flag.value : checked
        onToggled: {
            if (!flag)
                return
            flag.value = checked
            // A refused change is not announced; show the stored value again.
            checked = Qt.binding(() => flagRow.flag ? flagRow.flag.value : checked)
        }
    }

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
            textField.validator: RegularExpressionValidator {
                regularExpression: root.objectInterface ? root.objectInterface.name.regex : regularExpression
            }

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
            textField.text: textOrBarcodeObjectInterface ? textOrBarcodeObjectInterface.script.value : textField.text
            isValid: textOrBarcodeObjectInterface ? textOrBarcodeObjectInterface.script.isValid
                                                  : (applies ? isValid : true)
            fileSelector.state: "scripts"

            Connections {
                target: scriptProperty.resetButton

                function onClicked() {
                    if (scriptProperty.textOrBarcodeObjectInterface)
                        scriptProperty.textOrBarcodeObjectInterface.script.value = ""
                }
            }

            Connections {
                target: scriptProperty.fileSelector.dialog

                function onAccepted() {
                    if (scriptProperty.textOrBarcodeObjectInterface)
                        scriptProperty.textOrBarcodeObjectInterface.script.value = scriptProperty.fileSelector.selectedFile
                }
            }
        }

        FlagRow {
            objectName: "editableByOperator"

            text: qsTrId(Translations.editableByOperator)
            flag: root.objectInterface ? root.objectInterface.isEditableByAll : null
        }

        FlagRow {
            id: transparent
            objectName: "transparent"

            visible: shown
            text: qsTrId(Translations.transparency)
            flag: root.objectInterface ? root.objectInterface.transparency : null
        }

        FlagRow {
            id: invertedRow
            objectName: "inverted"

            property ShapeObjectInterfaceWrapper shapeObjectInterface:
                root.objectInterface && root.objectInterface.type === ObjectInterfaceWrapper.ObjectType.Shape
                ? root.objectInterface : null
            // Hidden for every object but a shape.
            shown: root.objectInterface ? (flag !== null && flag.isEnabled) : shown
            visible: shown
            text: qsTrId(Translations.inverted)
            flag: shapeObjectInterface ? shapeObjectInterface.isInverted : null
        }

        FlagRow {
            id: editBeforePrinting
            objectName: "editBeforePrinting"

            visible: shown
            text: qsTrId(Translations.editBeforePrinting)
            flag: root.objectInterface ? root.objectInterface.editBeforeStartPrinting : null
        }
    }
}
