import QtQuick
import QtQuick.Controls
import Common
import CustomComponents

// Picks one file of a library with the library explorer: OPEN needs exactly one selected
// file, and a double-click on a file opens it as OPEN does.
CustomDialog {
    id: root

    // The explorer's state: which kind of file it lists.
    property alias explorerState: explorer.state

    signal chosen(url file)

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "openButton"
            text: qsTrId(Translations.open)
            enabled: explorer.selectedFiles.length === 1
            opacity: enabled ? 1.0 : Constants.disabledItemOpacity
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    dialog.contentItem: LibraryExplorer {
        id: explorer

        objectName: "libraryExplorer"
        onFileDoubleClicked: {
            if (selectedFiles.length === 1)
                root.dialog.accept()
        }
    }

    dialog.onAccepted: {
        // Read before anything can change the selection.
        const files = explorer.selectedFiles
        if (files.length === 1)
            chosen(files[0])
    }
}
