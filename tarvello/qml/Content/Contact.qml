import QtQuick
import QtQuick.Controls
import Common
import CustomComponents

// The contact dialog; its content is still empty.
CustomDialog {
    id: root

    minimumWidth: 550
    minimumHeight: 520
    title: qsTrId(Translations.contact)

    dialog.footer: DialogButtonBox {
        Button {
            text: qsTrId(Translations.close)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
