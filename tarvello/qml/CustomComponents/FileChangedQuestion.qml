import QtQuick
import QtQuick.Controls
import Common
import Message

// Asked before a save would replace a file that changed on disk since this program read or wrote
// it (another copy of the program may have saved it): SAVE replaces it, CANCEL (or the window's
// button) writes nothing.
CustomMessageDialog {
    id: root

    property var onReplace: () => {}
    property var onKeep: () => {}

    function ask(filePath, replace, keep) {
        onReplace = replace
        onKeep = keep
        content = qsTrId(Translations.fileChangedOnDiskMsg).arg(filePath)
        show()
    }

    messageType: Message.Question

    dialog.onAccepted: onReplace()
    dialog.onRejected: onKeep()

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "replaceButton"
            text: qsTrId(Translations.save)
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "keepButton"
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
