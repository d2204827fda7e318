import QtQuick
import Common
import CustomControls

// A caption over a text field that commits only acceptable input, also when PendingEdits asks.
Item {
    id: root

    property alias labelText: caption.text
    property alias textField: textField

    implicitHeight: caption.height + textField.height

    Text {
        id: caption

        width: root.width
        height: 24
        verticalAlignment: Text.AlignTop
        opacity: root.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    CustomTextField {
        id: textField

        anchors.top: caption.bottom
        width: root.width
        height: 30
        verticalAlignment: TextInput.AlignVCenter
        commitsWhenAsked: true
    }
}
