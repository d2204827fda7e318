import QtQuick
import QtQuick.Controls
import CustomStyle
// The module's own C++ types are not seen by its QML files without it (Qt 6.4).
import CustomControls
import Common

// A spin box of whole numbers (millimetres where it edits a length) that shows its value
// in millimetres or in inches and takes a typed number only while it is acceptable.
SpinBox {
    id: control

    property bool metric: true
    // Whether a typed number not yet handed on is handed on when PendingEdits asks.
    property alias commitsWhenAsked: textField.commitsWhenAsked
    // Where true, steps made from the keyboard (Up, Down) are held as an edit in progress, as typed
    // text is, and handed on once: when the box loses the focus, or when PendingEdits asks before a
    // command. A step of the pointer is handed on at once.
    property bool holdsKeyboardSteps: false
    // A step held and not yet handed on.
    readonly property bool holdsStep: heldStep.holding
    // A value to hand on: every modified value, or the last of a run of held steps.
    signal valueChosen()
    property int decimals: 2
    // What the field shows while it holds no edit of the user's: the value, unless the owner
    // shows another text in its place.
    property string shownText: textFromValue(value, locale)
    readonly property int decimalFactor: 1
    readonly property real mmToInchFactor: 25.4

    editable: true
    hoverEnabled: true

    // Told before the box steps for the key.
    Keys.onPressed: event => {
        heldStep.byKey = event.key === Qt.Key_Up || event.key === Qt.Key_Down
        event.accepted = false
    }
    Keys.onReleased: event => {
        heldStep.byKey = false
        event.accepted = false
    }
    onValueModified: {
        if (holdsKeyboardSteps && heldStep.byKey && activeFocus) {
            heldStep.holding = true
            return
        }
        heldStep.holding = false
        valueChosen()
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            heldStep.commitPendingEdit()
    }

    // The held steps' part in PendingEdits.
    QtObject {
        id: heldStep

        property bool holding: false
        // The key being pressed steps the value.
        property bool byKey: false
        readonly property bool acceptableInput: true

        function commitPendingEdit() {
            if (!holding)
                return
            holding = false
            control.valueChosen()
        }

        property PendingEdit pendingEdit: PendingEdit {
            field: heldStep
            enabled: control.holdsKeyboardSteps
            pending: heldStep.holding
        }
    }

    // As a new box, when the box is kept for another value: the range is told again.
    function startOver() {
        internal.editEnded = false
    }

    onHoveredChanged: {
        if (!hovered)
            internal.editEnded = false
    }

    QtObject {
        id: internal

        property bool editEnded: false
        // Made only while it may be told: the bounds change with every property a row shows.
        readonly property string range: !control.hovered && !textField.activeFocus ? ""
                                        : qsTrId(Translations.minMaxValueMsg).arg(control.textFromValue(control.from, control.locale))
                                        .arg(control.textFromValue(control.to, control.locale))
        // Changes only when the tip's text comes or goes, after the text is set: the tip opens
        // with its text and is not asked to open again as the text changes.
        readonly property bool rangeMade: control.ToolTip.text !== ""
    }

    validator: DoubleValidator {
        // Reads the text in the locale the text is written in.
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
        decimals: control.decimals
        notation: DoubleValidator.StandardNotation
    }

    textFromValue: function(value, locale) {
        if (metric)
            return String(value)
        return Number(value / decimalFactor / mmToInchFactor).toLocaleString(locale, "f", decimals)
    }

    valueFromText: function(text, locale) {
        // The template reads the editor at every focus loss; an unacceptable text is
        // discarded rather than bounded into a value.
        if (text === textField.text && !textField.acceptableInput)
            return value
        let number
        try {
            number = Number.fromLocaleString(locale, text)
        } catch (error) {
            return value
        }
        return metric ? number : Math.round(number * mmToInchFactor * decimalFactor)
    }

    // The editor's model value is the shown text of the value: a discarded edit then
    // falls back to the value in the display unit.
    contentItem: CustomTextField {
        id: textField

        z: 2
        content: control.shownText
        font: control.font
        // A number of the right form beyond the range stays as typed, marked, with the range told.
        validator: FormValidator {
            rule: control.validator
            form: DoubleValidator {
                locale: control.locale.name
                bottom: Math.min(control.from, control.to) < 0 ? -2147483648 : 0
                top: 2147483647
                decimals: control.decimals
                notation: DoubleValidator.StandardNotation
            }
        }
        refusal: internal.range
        ownerTipShown: control.ToolTip.visible
        inputMethodHints: control.inputMethodHints
        readOnly: !control.editable
        // The implicit width first: reading it may still resize the editor.
        clip: implicitWidth > width

        onAccepted: {
            internal.editEnded = true
            control.focus = false
        }

        // Escape ends the edit as Return and Tab do: the range tip goes.
        onEscapeTyped: internal.editEnded = true

        // The spin box is a focus scope: the editor may keep its focus inside it when the
        // user moves to another control. Without that focus the field has handled it.
        onActiveFocusChanged: {
            if (!activeFocus)
                internal.editEnded = true
            if (activeFocus || !focus || control.focus || !holdsPendingEdit)
                return
            if (acceptableInput)
                accepted()
            else
                text = Qt.binding(() => content)
        }
    }

    // The range is made only while it may show: the bounds change with every property a row
    // shows. An ended edit takes the range away until the pointer comes back.
    ToolTip.text: hovered && enabled && !internal.editEnded && textField.shownRefusal === "" ? internal.range : ""
    ToolTip.visible: internal.rangeMade
    ToolTip.delay: 300
}
