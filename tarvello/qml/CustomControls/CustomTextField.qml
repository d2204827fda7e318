import QtQuick
import QtQuick.Controls

// A text field that hands an edit on only while it is acceptable; otherwise leaving it
// shows the model's value again.
TextField {
    id: control

    property string content: ""

    // Typing does not remove this binding, so a new model value replaces the edit.
    text: content

    onEditingFinished: focus = false

    // Only leaving the field counts: losing the active focus to a popup or another
    // window keeps the focus of the scope, and the edit stays.
    onActiveFocusChanged: {
        if (activeFocus || focus)
            return
        if (acceptableInput)
            accepted()
        else
            text = Qt.binding(() => control.content)
    }
}
