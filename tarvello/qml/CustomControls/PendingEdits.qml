pragma Singleton
import QtQuick

// Text typed into the fields that edit the open project and not yet handed on. The bridge tells
// before every command that takes an undo snapshot, changes the selection, steps through the
// history or reads the whole project, and the global variables' core before it compares, writes or
// changes the variable being edited; each field holding an edit then hands on an acceptable one as
// Return would, once, and an unacceptable one is left as it is. The main window names its bridge;
// without one, the bridge published to the QML engine is heard.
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

    property QtObject bridge: typeof rendererWrapper !== "undefined" ? rendererWrapper : null
    property QtObject globalsManager: typeof fileSystemManager !== "undefined" && fileSystemManager
                                      ? fileSystemManager.globalsManager : null

    // A command is about to act: the bridge tells, as before any change of the project; without a
    // bridge the fields are asked at once.
    function handOnBeforeCommand() {
        if (bridge)
            bridge.handOnTypedText()
        else
            internal.handOn()
    }

    property Connections bridgeConnections: Connections {
        target: root.bridge

        function onAboutToChange() {
            internal.handOn()
        }
    }

    property Connections globalsManagerConnections: Connections {
        target: root.globalsManager

        function onAboutToChangeEditedVariable() {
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
