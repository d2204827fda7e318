import QtQuick
import QtQuick.Controls
import CustomStyle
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
    // The chooser behind the magnifier, null until it is first opened or asked for: a page has one
    // per file property, and most are never opened. It gets the state and the global variables
    // named here.
    readonly property FileSelectorDialog fileSelector: internal.chooser
    property string chooserState: ""
    property var globalVariablesModel

    // The chooser, made on first use.
    function chooser() {
        if (!internal.chooser) {
            // The state before completion: the chooser reads its folder once, as it completes.
            const chooser = chooserComponent.createObject(root, { state: root.chooserState })
            chooser.state = Qt.binding(() => root.chooserState)
            chooser.globalVariablesModel = Qt.binding(() => root.globalVariablesModel)
            internal.chooser = chooser
        }
        return internal.chooser
    }

    // Forgets the chooser, which is made afresh when next opened, as for a new field.
    function startOver() {
        const chooser = internal.chooser
        if (!chooser)
            return
        internal.chooser = null
        if (chooser.visible)
            chooser.close()
        chooser.destroy()
    }

    implicitHeight: label.height + fileProperty.height

    QtObject {
        id: internal

        property FileSelectorDialog chooser: null
    }

    Component {
        id: chooserComponent

        FileSelectorDialog {}
    }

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
                    onClicked: root.chooser().show()
                }
            }
        }
    }
}
