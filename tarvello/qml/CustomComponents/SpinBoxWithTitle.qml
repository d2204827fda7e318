import QtQuick
import Common
import CustomControls

// A caption over a spin box that commits only acceptable input.
Item {
    id: root

    property alias content: caption.text
    property alias spinBox: spinBox

    implicitHeight: caption.height + spinBox.height

    Text {
        id: caption

        width: root.width
        height: 24
        verticalAlignment: Text.AlignTop
        opacity: root.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    CustomSpinBox {
        id: spinBox

        anchors.top: caption.bottom
        width: root.width
        height: 30
    }
}
