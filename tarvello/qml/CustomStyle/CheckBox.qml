import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Common

T.CheckBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    leftPadding: 0
    rightPadding: 0
    topPadding: 6 - padding
    bottomPadding: 6 - padding
    spacing: 0

    // Puts the box at the right end; the label keeps its own left alignment.
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: false

    opacity: enabled ? 1.0 : Constants.disabledItemOpacity

    indicator: Rectangle {
        implicitWidth: 22
        implicitHeight: 22

        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2

        color: control.checked ? control.palette.highlight : control.palette.buttonText
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Constants.focusFrame : palette.button
        radius: 4

        ColorImage {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: parent.width * 0.9
            height: parent.height * 0.9
            defaultColor: "#353637"
            color: control.palette.dark
            source: "qrc:/qt-project.org/imports/QtQuick/Controls/Basic/images/check.png"
            visible: control.checkState === Qt.Checked
        }

        Rectangle {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 16
            height: 3
            color: control.palette.text
            visible: control.checkState === Qt.PartiallyChecked
        }
    }

    contentItem: CheckLabel {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0

        text: control.text
        font: control.font
        color: control.palette.windowText
    }
}
