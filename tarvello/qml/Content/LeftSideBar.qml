import QtQuick
import QtQuick.Controls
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
                { caption: Translations.welcome, icon: "qrc:///images/Icons/menu_ico.svg", shortcut: "Ctrl+1" },
                { caption: Translations.editor, icon: "qrc:///images/Icons/edit_project_ico.svg", shortcut: "Ctrl+2" }
            ]

            delegate: MouseArea {
                id: tab

                required property int index
                required property var modelData

                objectName: "pageTab" + index
                width: root.width
                height: 70
                // A stop of the Tab chain; Space and Return show the tab's page, as a click does.
                activeFocusOnTab: true
                hoverEnabled: true

                onClicked: root.currentTabIndex = index

                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                        return
                    event.accepted = true
                    root.currentTabIndex = index
                }

                // Each page has its key, from anywhere in the window.
                Shortcut {
                    sequence: tab.modelData.shortcut
                    onActivated: root.currentTabIndex = tab.index
                }

                ToolTip.text: qsTrId(tab.modelData.caption) + " (" + tab.modelData.shortcut + ")"
                ToolTip.visible: containsMouse || activeFocus
                ToolTip.delay: 500

                Rectangle {
                    anchors.fill: parent
                    color: root.currentTabIndex === tab.index ? root.palette.highlight : "transparent"
                    border.width: tab.activeFocus ? 2 : 0
                    border.color: Constants.focusFrame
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
