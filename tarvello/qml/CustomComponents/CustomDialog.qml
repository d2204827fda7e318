import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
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
    // What Return presses; without one, the footer's first button that accepts or says yes.
    property T.AbstractButton defaultButton: null
    // The control each opening focuses; without one, the first field, else the first control.
    property Item openingFocus: null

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

    // Activated, by its first showing or back from a window it opened (a chooser, a question), the
    // dialog's focused control keeps showing its focus: the window system's focus change is never
    // a keyboard one, and would leave the control unframed.
    onActiveFocusItemChanged: {
        const held = root.activeFocusItem
        if (held && held.focusReason === Qt.ActiveWindowFocusReason)
            held.focusReason = Qt.TabFocusReason
    }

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

            // Held by an item of the dialog, which no dialog replaces: an open list of a combo box or
            // another popup above the dialog then takes Return itself.
            Shortcut {
                sequences: ["Return", "Enter"]
                enabled: dialog.opened && !(root.activeFocusItem instanceof TextEdit)
                onActivated: {
                    const button = dialog.pressedByReturn()
                    if (!button || !button.enabled || !button.visible)
                        return
                    // As a click does: the field being edited hands on its text first.
                    button.forceActiveFocus(Qt.OtherFocusReason)
                    button.clicked()
                }
            }
        }

        // Focused while open, so that keys reach the dialog: it opens with its first control focused,
        // Tab stays inside, Escape cancels (where the dialog allows it) and Return presses the focused
        // button or the default one, as on any desktop.
        focus: true

        function pressedByReturn() {
            const focused = root.activeFocusItem
            if (focused instanceof T.AbstractButton)
                return focused
            if (root.defaultButton)
                return root.defaultButton
            const box = dialog.footer instanceof T.DialogButtonBox ? dialog.footer : null
            for (let i = 0; box && i < box.count; ++i) {
                const role = box.itemAt(i).DialogButtonBox.buttonRole
                if (role === DialogButtonBox.AcceptRole || role === DialogButtonBox.YesRole)
                    return box.itemAt(i)
            }
            return null
        }

        // Every opening starts as the first: the focus a closing left behind (say on Cancel) is
        // not kept, and the control is entered as by Tab, so that it shows its focus.
        onOpened: {
            const first = root.openingFocus || Common.firstControl(dialog.contentItem)
            if (first)
                first.forceActiveFocus(Qt.TabFocusReason)
        }

        onAboutToShow: isDialogButtonClicked = false
        onAccepted: onButtonClicked()
        onApplied: onButtonClicked()
        onDiscarded: onButtonClicked()
        onRejected: onButtonClicked()
        onReset: onButtonClicked()
    }
}
