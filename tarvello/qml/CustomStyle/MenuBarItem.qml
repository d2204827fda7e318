import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Common

T.MenuBarItem {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 6

    contentItem: Text {
        text: control.text
        font: control.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: control.highlighted ? control.palette.text : control.palette.buttonText
        opacity: control.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        implicitHeight: 35
        radius: 2
        color: control.highlighted ? control.palette.highlight : "transparent"
        opacity: control.enabled ? 1.0 : Constants.disabledItemOpacity
    }
}
