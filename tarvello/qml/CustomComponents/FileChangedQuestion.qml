import QtQuick
import QtQuick.Controls
import Common
import Message

// Asked before a save would replace a file that changed on disk since this program read or wrote
// it (another copy of the program may have saved it): SAVE ANYWAY replaces it, RELOAD FROM DISK
// takes the file as it is now in place of the changes made here, CANCEL (or the window's button)
// writes nothing.
CustomMessageDialog {
    id: root

    property var onReplace: () => {}
    property var onKeep: () => {}
    property var onReload: () => {}

    function ask(filePath, replace, keep, reload) {
        onReplace = replace
        onKeep = keep
        onReload = reload
        content = qsTrId(Translations.fileChangedOnDiskMsg).arg(filePath)
        show()
    }

    messageType: Message.Question

    dialog.onAccepted: onReplace()
    dialog.onRejected: onKeep()
    dialog.onDiscarded: onReload()

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "replaceButton"
            text: qsTrId(Translations.saveAnyway)
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "reloadButton"
            text: qsTrId(Translations.reloadFromDisk)
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
        }
        Button {
            objectName: "keepButton"
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
