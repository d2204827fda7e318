import QtQuick
import QtQuick.Controls
import CustomStyle
import CustomControls
import Common

// A caption over a combo box of the program's style.
Item {
    id: root

    property alias content: caption.text
    property alias comboBox: comboBox
    // Where true, choices made from the keyboard in the closed box (arrows, letters) are held as an
    // edit in progress, as typed text is, and handed on once: when the box loses the focus, or before
    // a command. A choice from the open list is handed on at once, as is every choice elsewhere.
    property bool holdsKeyboardChoices: false
    // A choice to hand on: the box's current entry.
    signal chosen()

    readonly property bool acceptableInput: true

    function commitPendingEdit() {
        if (!internal.holding)
            return
        internal.holding = false
        root.chosen()
    }

    implicitHeight: caption.height + comboBox.height

    QtObject {
        id: internal

        property bool holding: false
    }

    PendingEdit {
        field: root
        enabled: root.holdsKeyboardChoices
        pending: internal.holding
    }

    Text {
        id: caption

        width: root.width
        // A box that continues the row above has no caption of its own, nor its room.
        height: text === "" ? 0 : 24
        verticalAlignment: Text.AlignTop
        opacity: root.enabled ? 1.0 : Constants.disabledItemOpacity
    }

    ComboBox {
        id: comboBox

        anchors.top: caption.bottom
        width: root.width
        height: 30

        // The open list is closed only after it has told of the choice; the keys reach a closed box
        // that has the focus.
        onActivated: {
            if (root.holdsKeyboardChoices && activeFocus && !popup.visible) {
                internal.holding = true
                return
            }
            internal.holding = false
            root.chosen()
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                root.commitPendingEdit()
        }
    }
}
