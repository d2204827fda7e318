import QtQuick
import QtQuick.Controls
import Common
import Message

// Asked as soon as another program changed a file open here; its text comes from the core's
// message, which names the file. RELOAD takes the file as it is now; KEEP THIS VERSION (or the
// window's button) keeps what this window holds, whose next save then asks before replacing the file.
CustomMessageDialog {
    messageType: Message.Question

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "reloadButton"
            text: qsTrId(Translations.reload)
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "keepButton"
            text: qsTrId(Translations.keepThisVersion)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
