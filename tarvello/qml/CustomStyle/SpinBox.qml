import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Common

T.SpinBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    // Two at a time: qmlcachegen compiles Math.max of two numbers only.
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             up.implicitIndicatorHeight + down.implicitIndicatorHeight)

    padding: 0
    leftPadding: padding + (control.mirrored ? (up.indicator ? up.indicator.width : 0) : 0)
    rightPadding: padding + (control.mirrored ? 0 : (up.indicator ? up.indicator.width : 0))

    opacity: enabled ? 1.0 : Constants.disabledItemOpacity

    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextField {
        z: 2
        text: control.textFromValue(control.value, control.locale)
        font: control.font
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
    }

    up.indicator: Rectangle {
        x: control.mirrored ? 1 : control.width - width - 1
        y: 1
        height: control.height / 2 - 1
        implicitWidth: 16
        implicitHeight: 10

        radius: 1.7
        clip: true
        color: control.up.pressed ? control.palette.midlight : "transparent"

        ColorImage {
            // Turned over, the downward caret points up.
            scale: -1
            width: parent.width
            height: parent.height
            opacity: enabled ? 1.0 : Constants.disabledItemOpacity
            color: control.palette.mid
            source: "qrc:///images/Icons/Components/caret-down.svg"
            fillMode: Image.Pad
        }
    }

    down.indicator: Rectangle {
        x: control.mirrored ? 1 : control.width - width - 1
        y: control.height - height - 1
        height: control.height / 2 - 1
        implicitWidth: 16
        implicitHeight: 10

        radius: 1.7
        clip: true
        color: control.down.pressed ? control.palette.midlight : "transparent"

        ColorImage {
            width: parent.width
            height: parent.height
            opacity: enabled ? 1.0 : Constants.disabledItemOpacity
            color: control.palette.mid
            source: "qrc:///images/Icons/Components/caret-down.svg"
            fillMode: Image.Pad
        }
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 24

        radius: 2
        color: control.palette.buttonText
        border.color: control.palette.button
        opacity: control.opacity

        Rectangle {
            x: control.mirrored ? 1 : parent.width - width - 1
            y: 1
            width: Math.max(control.up.indicator ? control.up.indicator.width : 0,
                            control.down.indicator ? control.down.indicator.width : 0) + 1
            height: parent.height - 2
            radius: 2

            Rectangle {
                x: control.mirrored ? parent.width - 1 : 0
                width: 1
                height: parent.height
                color: control.palette.button
            }
        }
    }
}
