import QtQuick
import QtQuick.Controls
import Common
import Message
import MessageEngineInterface

// The unsaved-changes question: SAVE accepts, DISCARD discards, CANCEL (or the window's button) rejects.
CustomMessageDialog {
    messageType: Message.Question

    // Read when asked, so the question follows the current interface language.
    function ask() {
        content = messageEngine.getMessage(MessageEngineInterface.ProjectSaveChangesConfirmation).message
        show()
    }

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "saveButton"
            text: qsTrId(Translations.save)
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "discardButton"
            text: qsTrId(Translations.discard)
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
        }
        Button {
            objectName: "cancelButton"
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
