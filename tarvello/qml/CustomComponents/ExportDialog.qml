import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common

// Collects the project files to pack and the package file to write; exports nothing itself.
CustomDialog {
    id: root

    property alias selectedProjectFiles: libraryExplorer.selectedFiles
    property alias selectedDestinationPath: fileDialog.selected

    title: qsTrId(Translations.createZipPackage)

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "exportButton"
            text: qsTrId(Translations.exportLabel)
            enabled: libraryExplorer.selectedFiles.length > 0 && packageSelector.textFieldText !== ""
            opacity: enabled ? 1.0 : Constants.disabledItemOpacity
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    dialog.contentItem: ColumnLayout {
        spacing: 20

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                id: projectsCaption

                width: parent.width
                text: qsTrId(Translations.selectProjectsToExport)
            }

            LibraryExplorer {
                id: libraryExplorer

                objectName: "libraryExplorer"
                anchors.top: projectsCaption.bottom
                anchors.topMargin: 5
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                state: "export"
            }
        }

        PathSelectorWithTitle {
            id: packageSelector

            objectName: "packageSelector"
            Layout.fillWidth: true
            titleText: qsTrId(Translations.packageDestination)
            button.onClicked: fileDialog.show()
        }
    }

    // Asks before an existing file is chosen; the program then replaces it without asking again.
    FileBrowserDialog {
        id: fileDialog

        property var selected

        objectName: "fileDialog"
        acceptText: qsTrId(Translations.exportLabel)
        dialog.onAccepted: {
            fileDialog.selected = fileDialog.selectedFile
            packageSelector.textFieldText = fileSystemManager.nativeLocalPathName(fileDialog.selectedFile)
        }
    }
}
