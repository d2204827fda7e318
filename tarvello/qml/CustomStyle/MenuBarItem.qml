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

    // The title's mnemonic letter shows underlined; the "&" that marks it does not show.
    contentItem: MnemonicLabel {
        text: control.text
        mnemonicVisible: true
        font: control.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: control.highlighted ? control.palette.text : control.palette.buttonText
        opacity: control.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    // Whether a press on this title is closing its menu, rather than a key or a click elsewhere.
    property bool pressClosesMenu: false

    onPressed: pressClosesMenu = menu && menu.opened

    // Qt's bar stays in its open-menus state when the menu closes on Escape while the pointer rests
    // on its title: the next title passed over opens its menu, and the click on that title closes
    // it again. Triggered once more, the title ends that state, as a click on it would.
    Connections {
        target: control.menu

        function onAboutToHide() {
            const leftOpen = control.hovered && !control.pressClosesMenu
            control.pressClosesMenu = false
            if (leftOpen) {
                Qt.callLater(() => {
                    if (control && control.highlighted && !control.menu.visible)
                        control.triggered()
                })
            }
        }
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
