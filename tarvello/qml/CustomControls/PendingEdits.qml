pragma Singleton
import QtQuick

// Text typed into the fields that edit the open project and not yet handed on. Whatever would
// replace such a field or read the project (a new selection, saving, the unsaved-changes
// question) first calls commit(), on which each field holding an edit hands on an acceptable one
// as Return would; an unacceptable one is left as it is.
QtObject {
    id: root

    // The fields that hold an edit of their own, in the order they began it.
    property var pendingFields: []
    // An edit that commit() would hand on: saving then has something to write.
    readonly property bool holdsAcceptableEdit: pendingFields.some(field => field.acceptableInput)

    // Only the listed fields are asked. Handing one edit on may take another field away, which
    // then leaves the list: it is not asked.
    function commit() {
        for (const field of pendingFields.slice()) {
            if (pendingFields.indexOf(field) >= 0)
                field.commitPendingEdit()
        }
    }

    function setPending(field, pending) {
        if ((pendingFields.indexOf(field) >= 0) === pending)
            return
        pendingFields = pending ? pendingFields.concat([field]) : pendingFields.filter(other => other !== field)
    }
}
