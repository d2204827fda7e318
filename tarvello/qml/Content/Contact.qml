import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomComponents

// The maker's offices; web and mail links go to the desktop's default handlers.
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

    dialog.contentItem: Item {
        ColumnLayout {
            id: column

            width: parent.width
            spacing: 10

            Text {
                objectName: "contactHeading"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                text: "<h2>%1</h2>".arg(qsTrId(Translations.contact))
            }

            // The maker's own texts: not translated.
            Repeater {
                model: [
                    {
                        role: "Head office",
                        address: "ul. Przemysłowa 12, 60-101 Poznań, Poland",
                        phones: ["+48 61 000 10 00", "+48 61 000 10 01"],
                        web: "https://www.orvik.example",
                        mail: "office@orvik.example"
                    },
                    {
                        role: "Sales",
                        address: "ul. Przemysłowa 12, 60-101 Poznań, Poland",
                        phones: ["+48 61 000 20 00", "+48 600 000 200"],
                        web: "https://www.orvik.example/sales",
                        mail: "sales@orvik.example"
                    },
                    {
                        role: "Technical service",
                        address: "ul. Fabryczna 5, 60-102 Poznań, Poland",
                        phones: ["+48 61 000 30 00", "+48 600 000 300"],
                        web: "https://www.orvik.example/service",
                        mail: "service@orvik.example"
                    },
                    {
                        role: "Spare parts and inks",
                        address: "ul. Fabryczna 5, 60-102 Poznań, Poland",
                        phones: ["+48 61 000 40 00"],
                        web: "https://shop.orvik.example",
                        mail: "parts@orvik.example"
                    }
                ]

                // No break after the last line: its empty line would push the fourth office
                // under the buttons.
                Text {
                    required property var modelData

                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    text: "<b>%1</b><br>".arg(modelData.role)
                          + "<b><font color=\"#C84037\">Orvik Marking Systems Sp. z o.o.</font></b><br>"
                          + modelData.address + "<br>"
                          + "tel. " + modelData.phones.join(" / ") + "<br>"
                          + "<a href=\"%1\">%1</a> / ".arg(modelData.web)
                          + "<a href=\"mailto:%1\">%1</a>".arg(modelData.mail)

                    onLinkActivated: link => Common.openWebOrMailLink(link)
                }
            }
        }
    }
}
