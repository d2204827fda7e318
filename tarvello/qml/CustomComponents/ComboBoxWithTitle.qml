import QtQuick
import QtQuick.Controls
import CustomStyle
import Common

// A caption over a combo box of the program's style.
Item {
    id: root

    property alias content: caption.text
    property alias comboBox: comboBox

    implicitHeight: caption.height + comboBox.height

    Text {
        id: caption

        width: root.width
        height: 24
        verticalAlignment: Text.AlignTop
        opacity: root.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    ComboBox {
        id: comboBox

        anchors.top: caption.bottom
        width: root.width
        height: 30
    }
}
