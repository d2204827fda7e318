import QtCore
import QtQuick
import QtQuick.Controls
import Qt.labs.folderlistmodel
import Common
import Message

// Asks for the file to write: a folder to browse and a typed name, which gets the suffix when
// it lacks it. An existing file is replaced only after the user has said so. The owner reads
// selectedFile on the dialog's acceptance.
CustomDialog {
    id: root

    // The text of the button that accepts, naming what the owner will do with the file.
    property string acceptText: qsTrId(Translations.save)
    // The one kind of file offered, as "Description (*.suffix)".
    property string nameFilter: "Zip files (*.zip)"
    readonly property string suffix: {
        const match = /\*\.(\w+)/.exec(nameFilter)
        return match ? match[1] : ""
    }
    property url currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
    // The folder above the current one; the same folder at the top of a drive or of the tree.
    readonly property url parentFolder: {
        const folder = currentFolder.toString().replace(/\/+$/, "")
        const cut = folder.lastIndexOf("/")
        if (cut < 0 || folder.endsWith(":"))
            return currentFolder
        const parent = folder.substring(0, cut)
        // "file://" and a drive such as "file:///C:" keep their slash.
        return Qt.url(parent.endsWith(":") || parent.endsWith("//") ? parent + "/" : parent)
    }
    // Set when the dialog is accepted; kept until the next acceptance.
    property url selectedFile
    // The typed name with the suffix, or "" while it is not a usable name.
    readonly property string candidateName: {
        const name = fileNameField.text.trim()
        // A name, not a path: the folder is chosen in the list.
        if (name === "" || name === "." || name === ".." || /[\/\\]/.test(name))
            return ""
        return suffix === "" || name.toLowerCase().endsWith("." + suffix.toLowerCase()) ? name : name + "." + suffix
    }

    function fileUrlOf(name) {
        const folder = currentFolder.toString()
        // Encoded, so that characters such as "#" and "%" stay part of the name.
        return Qt.url(folder + (folder.endsWith("/") ? "" : "/") + encodeURIComponent(name))
    }

    // By the whole address: the list may still hold the folder shown before.
    function isListed(file) {
        for (let i = 0; i < folderModel.count; ++i) {
            if (folderModel.get(i, "fileUrl").toString() === file.toString())
                return true
        }
        return false
    }

    // Ends the dialog with the typed name, after asking before an existing file is replaced.
    function acceptName() {
        if (candidateName === "")
            return
        if (isListed(fileUrlOf(candidateName))) {
            replaceQuestion.content = qsTrId(Translations.replace) + " \"" + candidateName + "\"?\n"
                    + fileSystemManager.nativeLocalPathName(fileUrlOf(candidateName))
            replaceQuestion.show()
            return
        }
        finish()
    }

    function finish() {
        selectedFile = fileUrlOf(candidateName)
        dialog.accept()
    }

    function enterFolder(folder) {
        currentFolder = folder
        fileList.currentIndex = -1
    }

    minimumWidth: 800
    title: acceptText

    dialog.header: ToolBar {
        height: 38

        Row {
            anchors.fill: parent
            anchors.margins: 5
            spacing: 5

            Button {
                id: upButton

                objectName: "upButton"
                width: height
                height: parent.height
                enabled: root.parentFolder.toString() !== root.currentFolder.toString()
                icon.source: "qrc:///images/Icons/Components/down_ico.png"
                icon.color: palette.buttonText
                rotation: 180
                onClicked: root.enterFolder(root.parentFolder)
            }

            TextField {
                objectName: "folderPath"
                width: parent.width - upButton.width - parent.spacing
                height: parent.height
                readOnly: true
                text: fileSystemManager.nativeLocalPathName(root.currentFolder)
            }
        }
    }

    dialog.contentItem: ListView {
        id: fileList

        objectName: "fileList"
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        model: FolderListModel {
            id: folderModel

            objectName: "folderModel"
            folder: root.currentFolder
            nameFilters: root.suffix === "" ? [] : ["*." + root.suffix]
            showDirsFirst: true
            showDotAndDotDot: false
            sortCaseSensitive: false
        }

        delegate: ItemDelegate {
            id: entry

            required property int index
            required property string fileName
            required property url fileUrl
            required property bool fileIsDir

            width: ListView.view.width
            text: fileIsDir ? fileName + "/" : fileName
            highlighted: ListView.isCurrentItem
            font.bold: fileIsDir
            palette.text: root.dialog.palette.text
            palette.highlightedText: root.dialog.palette.highlightedText
            palette.highlight: root.dialog.palette.highlight

            onClicked: {
                fileList.currentIndex = index
                if (!fileIsDir)
                    fileNameField.text = fileName
            }
            onDoubleClicked: {
                if (fileIsDir) {
                    root.enterFolder(fileUrl)
                } else {
                    fileNameField.text = fileName
                    root.acceptName()
                }
            }
        }
    }

    dialog.footer: Column {
        spacing: 10
        topPadding: 10

        Row {
            x: root.dialog.padding
            width: parent.width - 2 * root.dialog.padding
            spacing: 10

            Text {
                id: fileNameLabel

                height: fileNameField.height
                verticalAlignment: Text.AlignVCenter
                color: root.dialog.palette.text
                text: qsTrId(Translations.fileName)
            }

            TextField {
                id: fileNameField

                objectName: "fileNameField"
                width: parent.width - fileNameLabel.width - filterLabel.width - 2 * parent.spacing
                focus: true
                onAccepted: root.acceptName()
            }

            Text {
                id: filterLabel

                objectName: "filterLabel"
                height: fileNameField.height
                verticalAlignment: Text.AlignVCenter
                color: root.dialog.palette.text
                text: root.nameFilter
            }
        }

        DialogButtonBox {
            width: parent.width

            Button {
                objectName: "acceptButton"
                text: root.acceptText
                enabled: root.candidateName !== ""
                opacity: enabled ? 1.0 : Constants.disabledItemOpacity
                // Not the accept role: an existing file is asked about before the dialog ends.
                DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
                onClicked: root.acceptName()
            }

            // The box is not the dialog's footer itself, so its roles end nothing by themselves.
            Button {
                objectName: "cancelButton"
                text: qsTrId(Translations.cancel)
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                onClicked: root.dialog.reject()
            }
        }
    }

    CustomMessageDialog {
        id: replaceQuestion

        objectName: "replaceQuestion"
        messageType: Message.Question

        dialog.footer: DialogButtonBox {
            Button {
                objectName: "replaceButton"
                text: qsTrId(Translations.replace)
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }

            Button {
                objectName: "keepButton"
                text: qsTrId(Translations.cancel)
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }

        dialog.onAccepted: root.finish()
    }
}
