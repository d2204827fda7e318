import QtQuick
import QtQuick.Controls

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

    TextArea {
        id: textArea

        text: control.content
        verticalAlignment: Text.AlignVCenter

        // Only holds the pattern: a text area takes no validator.
        RegularExpressionValidator {
            id: validator
        }

        Keys.onPressed: event => {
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
        // when the user moves to another control, so the view's focus counts as well.
        onActiveFocusChanged: {
            if (activeFocus || (focus && control.focus))
                return
            if (control.acceptableInput)
                control.accepted()
            else
                text = Qt.binding(() => control.content)
        }
    }
}
