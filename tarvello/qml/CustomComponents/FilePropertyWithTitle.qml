import QtQuick
import QtQuick.Controls
import Common

// A caption over the read-only name of a file or global variable, coloured by its
// validity, with an optional reset button and a button that opens the field's chooser.
Item {
    id: root

    property alias textField: textField
    property alias content: label.text
    property alias resetButton: resetButton
    property alias isValid: fileProperty.isValid
    property bool showResetButton: false
    property FileSelectorDialog fileSelector: FileSelectorDialog {}

    implicitHeight: label.height + fileProperty.height

    Text {
        id: label

        width: root.width
        height: 24
        verticalAlignment: Text.AlignTop
        opacity: root.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    Rectangle {
        id: fileProperty

        property bool isValid: true
        readonly property color borderColor: textField.activeFocus ? textField.palette.highlight
                                                                   : textField.palette.button

        anchors.top: label.bottom
        width: root.width
        height: implicitHeight
        implicitHeight: 30

        TextField {
            id: textField

            // The field's right border lies under the tool box's left border.
            width: fileProperty.width - icon.width + icon.border.width
            height: fileProperty.height
            readOnly: true
            verticalAlignment: TextInput.AlignVCenter
            rightPadding: 5
            opacity: root.enabled ? 1.0 : Constants.disabledItemOpacity

            background: Rectangle {
                radius: 2
                color: fileProperty.isValid ? textField.palette.buttonText : Constants.invalidValue
                border.color: fileProperty.borderColor
            }
        }

        Rectangle {
            id: icon

            anchors.right: fileProperty.right
            width: toolBox.implicitWidth
            height: fileProperty.height
            radius: 2
            border.width: 1
            border.color: fileProperty.borderColor

            Row {
                id: toolBox

                height: icon.height
                spacing: 0

                ToolButton {
                    id: resetButton

                    height: toolBox.height
                    visible: textField.text !== "" && root.showResetButton
                    icon.source: "qrc:///images/Icons/del_dark_ico.svg"
                }

                Rectangle {
                    width: 1
                    height: toolBox.height
                    color: fileProperty.borderColor
                    visible: resetButton.visible
                }

                ToolButton {
                    id: magnifier

                    height: toolBox.height
                    icon.source: "qrc:///images/Icons/Calendar/magnifying-glass.png"
                    onClicked: root.fileSelector.show()
                }
            }
        }
    }
}
