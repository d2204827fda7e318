import QtQuick
import QtQuick.Controls.impl
import Common

// The strip at the left of the main window that switches between the welcome and the editor page.
// The page index, currentTabIndex, is declared by the window on its instance, which owns it.
Rectangle {
    id: root

    readonly property int editorIndex: 1

    width: 70
    color: palette.midlight

    Column {
        anchors.fill: parent
        anchors.topMargin: 2
        spacing: 2

        Repeater {
            model: [
                { caption: Translations.welcome, icon: "qrc:///images/Icons/menu_ico.svg" },
                { caption: Translations.editor, icon: "qrc:///images/Icons/edit_project_ico.svg" }
            ]

            delegate: MouseArea {
                id: tab

                required property int index
                required property var modelData

                width: root.width
                height: 70

                onClicked: root.currentTabIndex = index

                Rectangle {
                    anchors.fill: parent
                    color: root.currentTabIndex === tab.index ? root.palette.highlight : "transparent"
                }

                ColorImage {
                    id: icon
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 10
                    source: tab.modelData.icon
                    color: root.palette.dark
                }

                Text {
                    anchors.top: icon.bottom
                    anchors.bottom: parent.bottom
                    width: parent.width
                    text: qsTrId(tab.modelData.caption)
                    color: root.palette.text
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
