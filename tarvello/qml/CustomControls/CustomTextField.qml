import QtQuick
import QtQuick.Controls
import Common
import CustomStyle

// A text field that hands an edit on only while it is acceptable; otherwise leaving it
// shows the model's value again.
TextField {
    id: control

    property string content: ""
    // Set by the fields that edit the open project: an edit not yet handed on is then handed on
    // when PendingEdits asks, before anything replaces the field or reads the project.
    property bool commitsWhenAsked: false
    // Escape was typed in the field, whether the field takes the key or passes it on.
    signal escapeTyped()

    // The user's own text, different from the model's and not yet handed on.
    readonly property bool holdsPendingEdit: internal.edited && text !== content
    // Why the field does not take what was typed, told beside the field: `refusal` while the typed
    // text stays unacceptable, `keystrokeRefusal(typed)` when a typed character was not taken.
    property string refusal: ""
    property var keystrokeRefusal: typed => refusal
    // The reason shown now, empty while there is none to tell.
    readonly property string shownRefusal: !activeFocus ? ""
                                           : internal.refusedKeystroke !== "" ? keystrokeRefusal(internal.refusedKeystroke)
                                           : holdsPendingEdit && !acceptableInput ? refusal : ""

    // Hands on the user's acceptable edit as Return does; anything else stays as it is.
    function commitPendingEdit() {
        if (holdsPendingEdit && acceptableInput)
            accepted()
    }

    // Forgets what was typed, as a new field would: the model's value again and nothing to undo.
    function discardEdit() {
        internal.edited = false
        internal.refusedKeystroke = ""
        // Setting a text forgets the field's undo steps; the same text would not be set.
        if (canUndo || canRedo)
            text = text === "" ? " " : ""
        text = Qt.binding(() => control.content)
    }

    // As a new field, when the field is kept for another object.
    function startOver() {
        discardEdit()
    }

    // Typing does not remove this binding, so a new model value replaces the edit.
    text: content

    onTextEdited: {
        internal.edited = true
        internal.refusedKeystroke = ""
    }

    // A tip the owner shows about the field (a spin box's range), which Escape ends first too.
    property bool ownerTipShown: false
    // A tip beside the field, or a value it would not take: the first Escape is the field's then.
    readonly property bool needsEscape: shownRefusal !== "" || ownerTipShown || (holdsPendingEdit && !acceptableInput)

    // Escape first ends a tip and takes back a value the field would not take; then it brings back the
    // stored value. Without either, or in a dialog once the field has nothing to tell, the key goes on,
    // so that the dialog closes by it.
    function keepsEscape() {
        return needsEscape || (holdsPendingEdit && !Common.escapeEndsWindow(control))
    }

    Keys.onShortcutOverride: event => {
        if (event.key !== Qt.Key_Escape) {
            event.accepted = false
            return
        }
        // Decided before the owner hears of the key, which may take its tip away.
        internal.escapeKept = keepsEscape()
        internal.escapeDecided = true
        escapeTyped()
        event.accepted = internal.escapeKept
    }
    // Tab and Shift+Tab hand on an acceptable edit as Return does, also where the field keeps its
    // focus in a scope of its own, and move on as usual.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
            commitPendingEdit()
        else if (event.text !== "" && event.text >= " " && event.text !== "\u007f" && !readOnly)
            internal.watch(event.text)
        event.accepted = false
    }
    Keys.onEscapePressed: event => {
        const kept = internal.escapeDecided ? internal.escapeKept : keepsEscape()
        internal.escapeDecided = false
        if (!kept) {
            event.accepted = false
            return
        }
        // In a dialog an acceptable edit stays: the press was for the tip, and the next one is the dialog's.
        if (acceptableInput && Common.escapeEndsWindow(control))
            internal.refusedKeystroke = ""
        else
            discardEdit()
    }
    onAccepted: internal.edited = false
    onEditingFinished: focus = false

    // Only leaving the field counts: losing the active focus to a popup or another
    // window keeps the focus of the scope, and the edit stays. An edit handed on already (Return,
    // Tab) is not handed on again.
    onActiveFocusChanged: {
        internal.refusedKeystroke = ""
        if (activeFocus || focus || !holdsPendingEdit)
            return
        if (acceptableInput) {
            accepted()
        } else {
            internal.edited = false
            text = Qt.binding(() => control.content)
        }
    }

    ToolTip.text: shownRefusal
    ToolTip.visible: shownRefusal !== ""

    QtObject {
        id: internal

        property bool edited: false
        // What the shortcut override decided about the Escape being typed.
        property bool escapeKept: false
        property bool escapeDecided: false
        // The last typed character the field did not take, told until the next edit.
        property string refusedKeystroke: ""
        property string watched: ""
        property string stateBefore: ""

        function state() {
            return control.text + "\u0000" + control.cursorPosition + "\u0000" + control.selectedText
        }

        // The field takes or refuses the key after this handler; the outcome is read afterwards.
        function watch(typed) {
            watched = typed
            stateBefore = state()
            Qt.callLater(settle)
        }

        // Nothing of the keystroke stays once it is told apart.
        function settle() {
            if (watched !== "" && state() === stateBefore && control.activeFocus)
                refusedKeystroke = watched
            watched = ""
            stateBefore = ""
        }
    }

    // A refused keystroke is told for a while, then the field shows only what stays unacceptable.
    Timer {
        running: internal.refusedKeystroke !== ""
        interval: 4000
        onTriggered: internal.refusedKeystroke = ""
    }

    PendingEdit {
        field: control
        enabled: control.commitsWhenAsked
        pending: control.holdsPendingEdit
    }
}
