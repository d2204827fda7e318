import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Fusion
import QtQuick.Controls.Fusion.impl

T.ToolTip {
    id: control

    // Beside the item, level with it: neither the item, nor the caption above it, nor the next
    // field's caption below it is covered. On its right; on its left where the window has no room
    // on the right.
    readonly property real roomOnTheRight: parent && parent.Window.window
                                           ? parent.Window.width - parent.mapToItem(null, parent.width, 0).x
                                           : 0
    readonly property bool onTheLeft: parent !== null && roomOnTheRight < implicitWidth + margins + 2
                                      && parent.mapToItem(null, 0, 0).x >= implicitWidth + margins + 2

    x: !parent ? 0 : onTheLeft ? -implicitWidth - 2 : parent.width + 2
    y: parent ? Math.round((parent.height - implicitHeight) / 2) : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    margins: 6
    padding: 6

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
        color: control.palette.toolTipText
    }

    background: Rectangle {
        color: control.palette.toolTipBase
        border.color: control.palette.dark
        radius: 3

        Rectangle {
            z: -1
            x: 1; y: 1
            width: parent.width
            height: parent.height
            color: control.palette.shadow
            opacity: 0.5
        }
    }
}
