import QtQuick
import QtQuick.Controls
import Common
import WindowPlacement

// A dialog as a top-level window of its own: any result closes the window, and closing
// the window from outside counts as a rejection, so every caller's reject path runs.
Window {
    id: root

    property alias dialog: dialog
    // The window that opens this dialog without a user's action there; otherwise the opener is the
    // window the user is working in.
    property Window openedBy: null
    // Asked before a close from outside rejects the dialog; a dialog that first asks the user returns
    // false and ends itself once answered.
    property var allowsClosing: () => true

    title: "ZEMK"
    minimumWidth: 900
    minimumHeight: 550
    // The platform hint alone does not fix the size everywhere.
    maximumWidth: minimumWidth
    maximumHeight: minimumHeight
    width: minimumWidth
    height: minimumHeight
    visible: false
    modality: Qt.ApplicationModal
    flags: Qt.Dialog | Qt.WindowCloseButtonHint | Qt.WindowTitleHint | Qt.MSWindowsFixedSizeDialogHint
    // A window does not inherit another's palette; the dialogs that this window opens, such as
    // the platform's file dialogs drawn inside it, take theirs from here.
    palette: Constants.applicationPalette

    // Over the window that opened it, as its transient, on whichever screen that is.
    Component.onCompleted: WindowPlacement.placeWhenShown(root)

    // Grown while shown, it keeps inside its screen: up where it would pass the bottom.
    onWidthChanged: WindowPlacement.keepInside(root)
    onHeightChanged: WindowPlacement.keepInside(root)

    // A close from outside ends the dialog as a rejection. Qt drops the rejection's own
    // close request while this one is being handled, so this request closes the window.
    onClosing: close => {
        if (!dialog.isDialogButtonClicked && !allowsClosing()) {
            close.accepted = false
            return
        }
        if (!dialog.isDialogButtonClicked)
            dialog.reject()
        close.accepted = dialog.isDialogButtonClicked
    }

    Dialog {
        id: dialog

        property bool isDialogButtonClicked: false

        function onButtonClicked() {
            isDialogButtonClicked = true
            // Apply, reset and discard leave the dialog open; a dialog left open would not
            // open again, and so not reset, when the window is next shown.
            close()
            root.close()
        }

        padding: 20
        visible: root.visible
        width: root.width
        height: root.height
        palette: Constants.applicationPalette

        background: Rectangle {
            color: dialog.palette.alternateBase
        }

        onAboutToShow: isDialogButtonClicked = false
        onAccepted: onButtonClicked()
        onApplied: onButtonClicked()
        onDiscarded: onButtonClicked()
        onRejected: onButtonClicked()
        onReset: onButtonClicked()
    }
}
