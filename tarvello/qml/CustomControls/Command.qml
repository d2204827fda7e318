import QtQuick.Controls
import CustomControls

// A command of the menus, the tool bar and the keys. Text typed into the project's fields and not
// yet handed on belongs to the project before the command acts: this handler runs before the
// command's own, as a base type's handlers run before those of the types built on it.
Action {
    onTriggered: PendingEdits.handOnBeforeCommand()
}
