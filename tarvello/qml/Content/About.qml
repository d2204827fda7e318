import QtQuick
import QtQuick.Controls
import Common
import CustomComponents

// The about dialog; its content is still empty.
CustomDialog {
    id: root

    minimumWidth: 480
    minimumHeight: 330
    title: qsTrId(Translations.about)

    dialog.footer: DialogButtonBox {
        Button {
            text: qsTrId(Translations.close)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
