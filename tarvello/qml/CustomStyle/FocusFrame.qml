import QtQuick
import Common

// The frame a control shows while it has the keyboard's focus; filled in its parent's shape.
Rectangle {
    objectName: "focusFrame"
    anchors.fill: parent
    color: "transparent"
    radius: parent.radius !== undefined ? parent.radius : 0
    border.width: 2
    border.color: Constants.focusFrame
}
