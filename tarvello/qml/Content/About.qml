import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomComponents

// The program's version and build date, and the components it uses with their licences.
CustomDialog {
    id: root

    minimumWidth: 480
    minimumHeight: 330
    title: qsTrId(Translations.about)

    // The interpreter's version is asked for only now, so that starting the program runs none.
    onVisibleChanged: {
        if (visible)
            legalInfo.queryInterpreterVersion()
    }

    dialog.footer: DialogButtonBox {
        Button {
            text: qsTrId(Translations.close)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    dialog.contentItem: Item {
        TabBar {
            id: tabBar

            // Both tabs take the width of the wider title, also after a change of language;
            // rounded up, so that no title is cut.
            property int tabBarWidth: {
                let widest = 0
                for (let i = 0; i < contentChildren.length; ++i)
                    widest = Math.max(widest, contentChildren[i].implicitWidth)
                return Math.ceil(widest)
            }

            objectName: "tabBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top

            Repeater {
                model: [Translations.information, Translations.legalInfo]

                TabButton {
                    required property string modelData

                    text: qsTrId(modelData)
                    width: tabBar.tabBarWidth
                    height: tabBar.height
                }
            }
        }

        StackLayout {
            id: stackLayout

            objectName: "stackLayout"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: tabBar.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 12
            currentIndex: tabBar.currentIndex

            Item {
                id: informationPage

                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: labelOrvikID.top
                    spacing: 12

                    Image {
                        width: sourceSize.width
                        height: sourceSize.height
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:///images/logo.svg"
                    }

                    RowLayout {
                        spacing: 12

                        Label {
                            objectName: "softwareVersion"
                            text: qsTrId(Translations.softwareVersion).arg(versionInfo.version)
                        }
                    }

                    RowLayout {
                        spacing: 12

                        Label {
                            id: buildDate

                            objectName: "buildDate"
                            text: qsTrId(Translations.buildDate).arg(versionInfo.buildDateTime)
                        }
                    }
                }

                Label {
                    id: labelOrvikID

                    objectName: "labelOrvikID"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    text: "Orvik Marking Systems. All rights reserved."
                }
            }

            ListView {
                id: legalList

                objectName: "legalList"
                clip: true
                spacing: 3
                boundsBehavior: Flickable.StopAtBounds
                model: legalInfo

                ScrollBar.vertical: ScrollBar {
                    id: legalScrollBar
                }

                delegate: Text {
                    id: textDelegate

                    required property string name
                    required property string version
                    required property string licence
                    required property string licenceDetails
                    required property string url

                    // Clear of the scroll bar while there is one.
                    width: ListView.view.width - (legalScrollBar.visible ? legalScrollBar.width : 0)
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    text: "%1 - %2".arg(version !== "" ? "%1 (%2)".arg(name).arg(version) : name)
                                   .arg(url !== "" ? "%1 (%2)".arg(licence).arg(url) : licence)

                    // The home page goes to the browser; the licence link, whose target is the
                    // licence's name, opens the row's licence window.
                    onLinkActivated: link => {
                        if (Common.openWebOrMailLink(link))
                            return
                        licenceDetails.content = textDelegate.licenceDetails
                        licenceDetails.show()
                    }

                    // The row's own window with the text of its licence.
                    CustomDialog {
                        id: licenceDetails

                        property string content

                        objectName: "licenceDetails"
                        title: "Licence"

                        dialog.contentItem: ScrollView {
                            contentWidth: availableWidth
                            contentHeight: content.implicitHeight

                            Flickable {
                                width: parent.width
                                boundsBehavior: Flickable.StopAtBounds

                                // A text edit, not a text: when the fonts change, Qt lays a text's
                                // document out again on the render thread, which cannot start the
                                // document's timers; a text edit has it laid out on the main thread.
                                TextEdit {
                                    id: content

                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.rightMargin: 20
                                    readOnly: true
                                    textFormat: TextEdit.RichText
                                    wrapMode: TextEdit.Wrap
                                    text: licenceDetails.content
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
