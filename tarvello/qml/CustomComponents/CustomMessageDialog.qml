import QtQuick
import QtQuick.Controls
import Common
import Message

// The program's message box: icon, background and title follow the message type.
CustomDialog {
    id: root

    property int messageType: Message.Information
    property alias content: messageText.text

    title: qsTrId(Translations.information)
    minimumWidth: 600
    minimumHeight: 180

    dialog.padding: 0
    dialog.footer: DialogButtonBox {
        Button {
            text: qsTrId(Translations.yes)
            DialogButtonBox.buttonRole: DialogButtonBox.YesRole
        }
        Button {
            text: qsTrId(Translations.no)
            DialogButtonBox.buttonRole: DialogButtonBox.NoRole
        }
    }

    dialog.contentItem: Rectangle {
        id: contentBackground

        // Unknown types look like information.
        color: root.dialog.palette.alternateBase

        states: [
            State {
                name: "information"
                when: root.messageType === Message.Information
                PropertyChanges { target: root; title: qsTrId(Translations.information) }
                PropertyChanges { target: contentBackground; color: root.dialog.palette.alternateBase }
                PropertyChanges { target: icon; source: "qrc:///images/Icons/Messages/allert_info.svg" }
            },
            State {
                name: "question"
                when: root.messageType === Message.Question
                PropertyChanges { target: root; title: qsTrId(Translations.question) }
                PropertyChanges { target: contentBackground; color: root.dialog.palette.alternateBase }
                PropertyChanges { target: icon; source: "qrc:///images/Icons/Messages/alert_question.svg" }
            },
            State {
                name: "warning"
                when: root.messageType === Message.Warning
                PropertyChanges { target: root; title: qsTrId(Translations.warning) }
                PropertyChanges { target: contentBackground; color: Constants.yellow }
                PropertyChanges { target: icon; source: "qrc:///images/Icons/Messages/allert_yello.svg" }
            },
            State {
                name: "error"
                when: root.messageType === Message.Error
                PropertyChanges { target: root; title: qsTrId(Translations.error) }
                PropertyChanges { target: contentBackground; color: Constants.invalidValue }
                PropertyChanges { target: icon; source: "qrc:///images/Icons/Messages/allert_red.svg" }
            }
        ]

        Row {
            id: row

            anchors.fill: parent
            spacing: 0

            Image {
                id: icon

                y: (scrollView.height - height) / 2
                scale: 0.5
                source: "qrc:///images/Icons/Messages/allert_info.svg"
            }

            ScrollView {
                id: scrollView

                width: row.width - icon.implicitWidth
                height: row.height
                contentWidth: availableWidth
                contentHeight: Math.max(messageText.implicitHeight, height)

                Flickable {
                    id: flickable

                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    Text {
                        id: messageText

                        anchors.fill: parent
                        topPadding: 20
                        rightPadding: 20
                        bottomPadding: 20
                        wrapMode: Text.Wrap
                        verticalAlignment: Text.AlignVCenter
                        // Messages carry file names from outside; markup in them stays text.
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
