import QtQuick
import QtQuick.Controls
import Common
import Message
import MessageEngineInterface

// The unsaved-changes question: SAVE accepts, DISCARD discards, CANCEL (or the window's button) rejects.
CustomMessageDialog {
    messageType: Message.Question

    // Names what SAVE saves; read when asked, so the question follows the current interface language.
    property var question: () => messageEngine.getMessage(MessageEngineInterface.ProjectSaveChangesConfirmation).message

    function ask() {
        content = question()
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
