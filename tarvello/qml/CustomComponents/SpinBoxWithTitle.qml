import QtQuick
import Common
import CustomControls

// A caption over a spin box that commits only acceptable input.
Item {
    id: root

    property alias content: caption.text
    property alias spinBox: spinBox
    // Where true, steps made from the keyboard (Up, Down) are held as an edit in progress, as typed
    // text is, and handed on once: when the box loses the focus, or before a command. A step of the
    // pointer is handed on at once.
    property bool holdsKeyboardSteps: false
    // A step held and not yet handed on: the box shows its value in place of the stored one.
    readonly property bool holdsStep: internal.holding
    // A value to hand on: the box's value.
    signal modified()

    readonly property bool acceptableInput: true

    function commitPendingEdit() {
        if (!internal.holding)
            return
        internal.holding = false
        root.modified()
    }

    implicitHeight: caption.height + spinBox.height

    QtObject {
        id: internal

        property bool holding: false
        // The key being pressed steps the value.
        property bool keyStep: false
    }

    PendingEdit {
        field: root
        enabled: root.holdsKeyboardSteps
        pending: internal.holding
    }

    Text {
        id: caption

        width: root.width
        height: 24
        verticalAlignment: Text.AlignTop
        opacity: root.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    CustomSpinBox {
        id: spinBox

        anchors.top: caption.bottom
        width: root.width
        height: 30

        // Told before the box steps for the key.
        Keys.onPressed: event => {
            internal.keyStep = event.key === Qt.Key_Up || event.key === Qt.Key_Down
            event.accepted = false
        }
        Keys.onReleased: event => {
            internal.keyStep = false
            event.accepted = false
        }
        onValueModified: {
            if (root.holdsKeyboardSteps && internal.keyStep && activeFocus) {
                internal.holding = true
                return
            }
            internal.holding = false
            root.modified()
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                root.commitPendingEdit()
        }
    }
}
