import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomComponents

// The application settings. Every change goes to the core at once so the interface follows it
// while the dialog is open; the owner stores the settings on acceptance and reads them back on
// rejection.
CustomDialog {
    id: root

    readonly property var applicationSettings: fileSystemManager.applicationSettings
    readonly property var languageManager: applicationSettings.languageManager
    // The bindings' first values during creation are no change of the user's.
    property bool dialogCompleted: false
    property alias acceptEnabled: buttonOk.enabled

    minimumWidth: 650
    minimumHeight: 250
    title: qsTrId(Translations.settings)

    Component.onCompleted: dialogCompleted = true

    dialog.footer: DialogButtonBox {
        Button {
            id: buttonOk

            objectName: "buttonOk"
            text: qsTrId(Translations.ok)
            enabled: false
            opacity: enabled ? 1.0 : Constants.disabledItemOpacity
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    dialog.contentItem: Item {
        GridLayout {
            width: parent.width
            columns: 2
            rowSpacing: 10
            columnSpacing: 20

            Text {
                text: qsTrId(Translations.workspace)
            }
            PathSelector {
                id: pathSelector

                objectName: "pathSelector"
                Layout.fillWidth: true
                textFieldText: fileSystemManager.nativeLocalPathName(root.applicationSettings.libraryPath)
                button.onClicked: {
                    // Browsing starts in the workspace that is set now.
                    folderDialog.currentFolder = root.applicationSettings.libraryPath
                    folderDialog.show()
                }
            }

            Text {
                text: qsTrId(Translations.language)
            }
            ComboBox {
                objectName: "languageComboBox"
                Layout.preferredWidth: 300
                model: root.languageManager.languages
                currentIndex: root.languageManager.indexLanguage
                onCurrentIndexChanged: {
                    if (root.dialogCompleted)
                        root.acceptEnabled = true
                    root.languageManager.indexLanguage = currentIndex
                }
            }

            Text {
                text: qsTrId(Translations.metricSystem)
            }
            CheckBox {
                // At its own width, so the box lines up with the controls above instead of
                // standing centred in the column.
                objectName: "metricCheckBox"
                checked: root.applicationSettings.metricSystem
                onCheckedChanged: {
                    if (root.dialogCompleted)
                        root.acceptEnabled = true
                    root.applicationSettings.metricSystem = checked
                }
            }
        }

        // The program's own dialog: the platform's shows names as markup.
        FileBrowserDialog {
            id: folderDialog

            objectName: "folderDialog"
            fileMode: FileBrowserDialog.Folder
            title: qsTrId(Translations.workspace)
            acceptText: qsTrId(Translations.ok)
            dialog.onAccepted: {
                root.acceptEnabled = true
                root.applicationSettings.libraryPath = folderDialog.selectedFolder
            }
        }
    }
}
