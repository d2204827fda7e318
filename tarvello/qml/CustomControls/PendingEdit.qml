import QtQuick

// One field's part in PendingEdits: lists the field while it holds an edit of its own and passes
// on the request to hand it on. Does nothing unless `enabled`.
QtObject {
    id: root

    // The field that holds the edit; it answers `commitRequested`.
    property var field: null
    property bool enabled: false
    property bool pending: false

    signal commitRequested()

    onPendingChanged: {
        if (enabled)
            PendingEdits.setPending(field, pending)
    }
    Component.onDestruction: PendingEdits.setPending(field, false)

    property Connections requests: Connections {
        target: PendingEdits
        enabled: root.enabled

        function onCommitRequested() { root.commitRequested() }
    }
}
