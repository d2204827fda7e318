import QtQuick
import QtQuick.Controls
import Common
import CustomStyle

// A multi-line field that hands its text on only while the text matches `regex`;
// Enter commits, Shift+Enter adds a line break.
ScrollView {
    id: control

    signal accepted()

    property alias regex: validator.regularExpression
    readonly property alias textAreaText: textArea.text
    // The style's text area colours its background by this name.
    readonly property bool acceptableInput: validator.regularExpression.test(textArea.text)
    property string content: ""
    // Set by the fields that edit the open project: an edit not yet handed on is then handed on
    // when PendingEdits asks, before anything replaces the field or reads the project.
    property bool commitsWhenAsked: false
    // The user's own text, different from the model's and not yet handed on.
    readonly property bool holdsPendingEdit: internal.edited && textArea.text !== content
    // Escape brings back the stored value; in a dialog the key is the dialog's, which it cancels.
    function keepsEscape() {
        return holdsPendingEdit && !Common.escapeEndsWindow(control)
    }
    // Why the typed text is not handed on, told beside the area while the user edits it.
    property string refusal: ""

    ToolTip.text: textArea.activeFocus && holdsPendingEdit && !acceptableInput ? refusal : ""
    ToolTip.visible: ToolTip.text !== ""

    // Hands on the user's acceptable edit as Return does; anything else stays as it is.
    function commitPendingEdit() {
        if (holdsPendingEdit && acceptableInput)
            accepted()
    }

    // Forgets what was typed, as a new area would: the model's text again, nothing to undo, at the top.
    function discardEdit() {
        internal.edited = false
        // Setting a text forgets the area's undo steps; the same text would not be set.
        if (textArea.canUndo || textArea.canRedo)
            textArea.text = textArea.text === "" ? " " : ""
        textArea.text = Qt.binding(() => control.content)
        textArea.cursorPosition = 0
        contentItem.contentX = 0
        contentItem.contentY = 0
    }

    // As a new area, when the area is kept for another object.
    function startOver() {
        discardEdit()
    }

    onAccepted: internal.edited = false

    // The area's own height, also after an edit: the view would otherwise take the text's height
    // from the first edit on and shrink.
    contentHeight: textArea.implicitHeight

    TextArea {
        id: textArea

        text: control.content
        verticalAlignment: Text.AlignVCenter

        // Only holds the pattern: a text area takes no validator.
        RegularExpressionValidator {
            id: validator
        }

        // Kept inside the area: a scroll view takes its children for its content.
        QtObject {
            id: internal

            property bool edited: false
        }

        PendingEdit {
            field: control
            enabled: control.commitsWhenAsked
            pending: control.holdsPendingEdit
        }

        // A text area tells no user edit apart; while it has the focus, a change is the user's.
        onTextChanged: {
            if (activeFocus)
                internal.edited = true
        }

        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && control.keepsEscape()

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Escape && control.keepsEscape()) {
                event.accepted = true
                control.discardEdit()
                return
            }
            // Tab moves on as in every other field, handing on the text as Return does; a tab
            // character is never typed into the project.
            if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                event.accepted = true
                control.commitPendingEdit()
                const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
                const next = textArea.nextItemInFocusChain(forward)
                if (next && next !== textArea)
                    next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                else
                    textArea.focus = false
                return
            }
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                return
            event.accepted = true
            if (event.modifiers & Qt.ShiftModifier) {
                // Inserted rather than assigned, so the text keeps following `content`.
                textArea.insert(textArea.length, "\n")
                textArea.cursorPosition = textArea.length
            } else if (control.acceptableInput) {
                textArea.focus = false
            }
        }

        // The scroll view is a focus scope of its own: the area keeps its focus inside it
        // when the user moves to another control, so the view's focus counts as well. An edit handed
        // on already (Tab) is not handed on again.
        onActiveFocusChanged: {
            if (activeFocus || (focus && control.focus) || !control.holdsPendingEdit)
                return
            if (control.acceptableInput) {
                control.accepted()
            } else {
                internal.edited = false
                text = Qt.binding(() => control.content)
            }
        }
    }
}
