import QtQuick

// One field's part in PendingEdits: lists the field while it takes part (`enabled`) and holds an
// edit of its own, so that PendingEdits asks that field alone to hand the edit on.
QtObject {
    // The field that holds the edit; PendingEdits calls its commitPendingEdit().
    property var field: null
    property bool enabled: false
    property bool pending: false
    readonly property bool listed: enabled && pending

    onListedChanged: PendingEdits.setPending(field, listed)
    Component.onDestruction: PendingEdits.setPending(field, false)
}
