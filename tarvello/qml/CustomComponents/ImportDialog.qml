import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common

// Collects the package to import and the library to extract it into; imports nothing itself.
// Its choices stay readable after it closes: the conflict question repeats the import with them.
CustomDialog {
    id: root

    property alias selectedZipFile: fileDialog.selected
    property alias selectedDestinationPath: libraryExplorer.selectedFolder

    title: qsTrId(Translations.importZipPackage)

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "importButton"
            text: qsTrId(Translations.importLabel)
            enabled: zipSelector.textFieldText !== "" && libraryExplorer.selectedFolder !== undefined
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

        PathSelectorWithTitle {
            id: zipSelector

            objectName: "zipSelector"
            Layout.fillWidth: true
            titleText: qsTrId(Translations.selectSourceZip)
            button.onClicked: fileDialog.show()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                id: destinationCaption

                width: parent.width
                text: qsTrId(Translations.selectDestFolder)
            }

            LibraryExplorer {
                id: libraryExplorer

                objectName: "libraryExplorer"
                anchors.top: destinationCaption.bottom
                anchors.topMargin: 5
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                state: "import"
            }
        }
    }

    // The program's own dialog: the platform's shows names as markup.
    FileBrowserDialog {
        id: fileDialog

        property var selected

        objectName: "fileDialog"
        fileMode: FileBrowserDialog.OpenFile
        nameFilters: ["Zip files (*.zip)"]
        dialog.onAccepted: {
            fileDialog.selected = fileDialog.selectedFile
            zipSelector.textFieldText = fileSystemManager.nativeLocalPathName(fileDialog.selectedFile)
        }
    }
}
