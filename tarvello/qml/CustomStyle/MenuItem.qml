import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Common

T.MenuItem {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // Two at a time: qmlcachegen compiles Math.max of two numbers only.
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    padding: 6

    // In the open menu that holds the keys, the item's marked letter alone runs it, as on any desktop.
    Shortcut {
        sequence: {
            const marked = /&([^&])/.exec(control.text)
            return marked ? marked[1].toUpperCase() : ""
        }
        enabled: sequence !== "" && control.enabled && !!control.menu && control.menu.opened && control.menu.activeFocus
        onActivated: {
            if (control.subMenu)
                control.clicked()
            else
                Common.pressByKey(control)
        }
    }

    contentItem: Rectangle {
        id: itemContent

        readonly property color textColor: !control.enabled ? control.palette.mid
                                           : control.highlighted ? control.palette.text
                                           : control.palette.buttonText

        implicitWidth: actionText.width + shortcutText.width + 100
        implicitHeight: Math.max(actionText.height, shortcutText.height)
        color: "transparent"

        // The item's mnemonic letter shows underlined; the "&" that marks it does not show.
        MnemonicLabel {
            id: actionText
            mnemonicVisible: true
            anchors.left: parent.left
            anchors.leftMargin: 25
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            verticalAlignment: Text.AlignVCenter
            color: itemContent.textColor
        }

        Text {
            id: shortcutText
            anchors.right: parent.right
            anchors.rightMargin: 25
            anchors.verticalCenter: parent.verticalCenter
            text: {
                const shortcut = control.action ? control.action.shortcut : undefined
                return shortcut === undefined || shortcut === null ? "" : String(shortcut)
            }
            font: control.font
            verticalAlignment: Text.AlignVCenter
            color: itemContent.textColor
        }
    }

    arrow: ColorImage {
        x: control.width - width - 5
        y: (control.height - height) / 2
        width: 7
        height: 11

        visible: !!control.subMenu
        color: control.highlighted ? control.palette.text : control.palette.buttonText
        source: "qrc:///images/Icons/Components/right_ico.png"
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 20

        color: control.highlighted ? control.palette.highlight : "transparent"
        visible: control.down || control.highlighted
    }
}
