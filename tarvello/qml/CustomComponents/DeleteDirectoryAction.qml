import QtQuick
import QtQuick.Controls
import CustomControls
import Message
import MessageEngineInterface

// Removes a library folder with everything in it, only after the user has said yes.
Command {
    id: root

    property url folderToDelete
    property CustomMessageDialog confirmationDialog: CustomMessageDialog {
        messageType: Message.Question
        dialog.onAccepted: fileSystemManager.onRemoveFolderClicked(root.folderToDelete)
    }

    onTriggered: {
        // Read when asked, so the question follows the current interface language.
        confirmationDialog.content = messageEngine.getMessage(MessageEngineInterface.DirectoryDeletionConfirmation).message
        confirmationDialog.show()
    }
}
