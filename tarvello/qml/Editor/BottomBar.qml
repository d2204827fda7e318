import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Common
import CustomStyle

// The editor's bottom bar: the issues button, amber while any object has an alert.
Rectangle {
    id: root

    // Shared with the page, which shows the issues panel, and with the panel's close icon.
    property alias isErrorsButtonChecked: errorsButton.checked

    height: 25
    color: objectAlerts.amountOfDisplayedMessages > 0 ? Constants.bottomBarColor : palette.mid

    Item {
        anchors.fill: parent
        anchors.leftMargin: 5

        Button {
            id: errorsButton

            objectName: "errorsButton"
            anchors.verticalCenter: parent.verticalCenter
            height: 20
            checkable: true
            text: qsTrId(Translations.issues).arg(objectAlerts.amountOfDisplayedMessages)

            contentItem: IconLabel {
                spacing: errorsButton.spacing
                mirrored: errorsButton.mirrored
                display: errorsButton.display
                icon: errorsButton.icon
                text: errorsButton.text
                font: errorsButton.font
                color: errorsButton.palette.buttonText
            }

            background: Rectangle {
                color: errorsButton.hovered || errorsButton.checked ? Qt.lighter(root.color, 1.3) : "transparent"

                FocusFrame {
                    visible: errorsButton.visualFocus
                }
            }
        }
    }
}
