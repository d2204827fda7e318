pragma Singleton
import QtQuick

// Text typed into the fields and not yet handed on. What the application gives as `commands` tells
// before each of its commands acts (its aboutToChange signal), and anything else that is about to
// read or change what the fields edit calls handOn(); each field holding an edit then hands on an
// acceptable one as Return would, once, and an unacceptable one is left as it is.
QtObject {
    id: root

    // The fields that hold an edit of their own, in the order they began it.
    property var pendingFields: []
    // An edit that would be handed on: saving or closing then has something to write.
    readonly property bool holdsAcceptableEdit: pendingFields.some(field => field.acceptableInput)

    function setPending(field, pending) {
        if ((pendingFields.indexOf(field) >= 0) === pending)
            return
        pendingFields = pending ? pendingFields.concat([field]) : pendingFields.filter(other => other !== field)
    }

    // Tells with aboutToChange() before each of its commands, and handOnTypedText() makes it tell now;
    // none until the application gives it.
    property QtObject commands: null

    // A command is about to act: the commands' owner tells, as before any of its commands; without
    // one the fields are asked at once.
    function handOnBeforeCommand() {
        if (commands)
            commands.handOnTypedText()
        else
            internal.handOn()
    }

    // Something other than the commands is about to read or change what the fields edit.
    function handOn() {
        internal.handOn()
    }

    property Connections commandsConnections: Connections {
        target: root.commands

        function onAboutToChange() {
            internal.handOn()
        }
    }

    property QtObject internal: QtObject {
        // Only the listed fields are asked. Handing one edit on may take another field away, which
        // then leaves the list: it is not asked.
        function handOn() {
            for (const field of root.pendingFields.slice()) {
                if (root.pendingFields.indexOf(field) >= 0)
                    field.commitPendingEdit()
            }
        }
    }
}
