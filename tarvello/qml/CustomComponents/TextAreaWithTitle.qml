import QtQuick
import Common
import CustomControls

// A caption over a text area that commits only text matching its pattern, also when PendingEdits asks.
Item {
    id: root

    property alias labelText: caption.text
    property alias customTextArea: customTextArea

    implicitHeight: caption.height + customTextArea.height

    Text {
        id: caption

        width: root.width
        height: 24
        verticalAlignment: Text.AlignTop
        opacity: root.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    // Its own implicit height: the area grows with its text.
    CustomTextArea {
        id: customTextArea

        anchors.top: caption.bottom
        width: root.width
        commitsWhenAsked: true
    }
}
