import QtCore
import QtQuick
import QtQuick.Controls
import Qt.labs.folderlistmodel
import Common
import CustomControls
import Message
import MessageEngineInterface
import FileSystemManager

// The program's own file dialog: a folder to browse, whose names are shown as typed, never as
// markup. It asks for a file to write (a typed name, which gets the suffix when it lacks it),
// for one or several files to read, or for a folder. A file to write that exists is replaced only
// after the user has said so; a folder of that name is refused. The owner reads selectedFile,
// selectedFiles or selectedFolder on the dialog's acceptance.
CustomDialog {
    id: root

    enum Mode { SaveFile, OpenFile, OpenFiles, Folder }

    // The name is where Return accepts, in every mode that shows it.
    openingFocus: fileNameField.visible ? fileNameField : null

    property int fileMode: FileBrowserDialog.SaveFile
    // The text of the button that accepts, naming what the owner will do with the choice.
    property string acceptText: fileMode === FileBrowserDialog.SaveFile ? qsTrId(Translations.save)
                                                                       : qsTrId(Translations.open)
    // The kinds of file offered, each as "Description (*.a *.b)" or as the bare patterns;
    // the chosen one decides what the list shows. A folder dialog lists folders only.
    property var nameFilters: ["Zip files (*.zip)"]
    property int currentFilter: 0
    readonly property string nameFilter: nameFilters.length > 0 ? nameFilters[Math.min(currentFilter, nameFilters.length - 1)] : ""
    readonly property var patterns: nameFilter.match(/\*\.[^\s()]+/g) || []
    // The suffix a typed name gets: that of the filter's first pattern.
    readonly property string suffix: patterns.length > 0 ? patterns[0].substring(2) : ""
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
    property var selectedFiles: []
    property url selectedFolder
    // The names of the files picked in the list (reading modes), in list order.
    property var pickedNames: []
    // The name of the folder last clicked in the current folder; only a click picks one, never
    // the list's own current row, which a new listing moves.
    property string pickedFolder: ""
    // The typed name with the suffix, or "" while it is not a usable name.
    readonly property string candidateName: {
        const name = fileNameField.text.trim()
        // A name, not a path: the folder is chosen in the list.
        if (name === "" || name === "." || name === ".." || /[\/\\]/.test(name))
            return ""
        return suffix === "" || name.toLowerCase().endsWith("." + suffix.toLowerCase()) ? name : name + "." + suffix
    }
    readonly property bool canAccept: fileMode === FileBrowserDialog.SaveFile ? candidateName !== ""
                                    : fileMode === FileBrowserDialog.Folder ? true : pickedNames.length > 0

    function fileUrlOf(name) {
        const folder = currentFolder.toString()
        // Encoded, so that characters such as "#" and "%" stay part of the name.
        return Qt.url(folder + (folder.endsWith("/") ? "" : "/") + encodeURIComponent(name))
    }

    // Ends the dialog with what the mode asks for. A name to write is looked up on disk now, not
    // in the listing, which may be late, hide files or compare names otherwise than the file system.
    function acceptName() {
        if (!canAccept)
            return
        if (fileMode === FileBrowserDialog.Folder) {
            selectedFolder = pickedFolder !== "" ? fileUrlOf(pickedFolder) : currentFolder
            dialog.accept()
            return
        }
        if (fileMode !== FileBrowserDialog.SaveFile) {
            selectedFiles = pickedNames.map(name => fileUrlOf(name))
            selectedFile = selectedFiles[0]
            dialog.accept()
            return
        }
        const target = fileUrlOf(candidateName)
        const kind = fileSystemManager.pathKind(target)
        if (kind === FileSystemManager.PathKind.Folder) {
            const refusal = messageEngine.getMessage(MessageEngineInterface.NameIsFolder, [candidateName])
            folderRefusal.messageType = refusal.messageType
            folderRefusal.content = refusal.message
            folderRefusal.show()
            return
        }
        if (kind === FileSystemManager.PathKind.File) {
            replaceQuestion.content = qsTrId(Translations.replace) + " \"" + candidateName + "\"?\n"
                    + fileSystemManager.nativeLocalPathName(target)
            replaceQuestion.show()
            return
        }
        finish()
    }

    function finish() {
        selectedFile = fileUrlOf(candidateName)
        selectedFiles = [selectedFile]
        dialog.accept()
    }

    function enterFolder(folder) {
        currentFolder = folder
        pickedFolder = ""
        pickedNames = []
    }

    // A click picks the one file; with Ctrl, where several may be chosen, it adds or drops it.
    function pick(name, adding) {
        if (fileMode === FileBrowserDialog.SaveFile) {
            fileNameField.text = name
            return
        }
        if (!adding || fileMode !== FileBrowserDialog.OpenFiles) {
            pickedNames = [name]
            return
        }
        const names = pickedNames.slice()
        const at = names.indexOf(name)
        if (at >= 0)
            names.splice(at, 1)
        else
            names.push(name)
        pickedNames = names
    }

    // A click on a row of the list, from the mouse or the keyboard.
    function clickRow(index, modifiers) {
        const name = folderModel.get(index, "fileName")
        if (folderModel.get(index, "fileIsDir"))
            pickedFolder = name
        else
            pick(name, modifiers & Qt.ControlModifier)
    }

    // A double click: a folder is entered, a file is chosen.
    function openRow(index) {
        if (folderModel.get(index, "fileIsDir")) {
            enterFolder(folderModel.get(index, "fileUrl"))
        } else {
            pick(folderModel.get(index, "fileName"), false)
            acceptName()
        }
    }

    minimumWidth: 800
    title: acceptText
    defaultButton: acceptButton
    onCurrentFilterChanged: pickedNames = []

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

    dialog.contentItem: KeyboardListView {
        id: fileList

        objectName: "fileList"
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        opensRows: true
        onRowClicked: (index, modifiers) => root.clickRow(index, modifiers)
        onRowOpened: index => root.openRow(index)

        model: FolderListing {
            id: folderModel

            objectName: "folderModel"
            folder: root.currentFolder
            showFiles: root.fileMode !== FileBrowserDialog.Folder
            patterns: root.patterns
            showDirsFirst: true
            showDotAndDotDot: false
            sortCaseSensitive: false
        }

        delegate: Rectangle {
            id: entry

            required property int index
            required property string fileName
            required property url fileUrl
            required property bool fileIsDir
            readonly property string text: fileIsDir ? fileName + "/" : fileName
            readonly property bool highlighted: fileIsDir ? root.pickedFolder === fileName
                                                          : root.pickedNames.indexOf(fileName) >= 0

            width: ListView.view.width
            height: 36
            color: highlighted ? root.dialog.palette.highlight : "transparent"

            Text {
                objectName: "entryText"
                anchors.fill: parent
                leftPadding: 12
                rightPadding: 12
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                // A name is never markup.
                textFormat: Text.PlainText
                text: entry.text
                font.bold: entry.fileIsDir
                color: entry.highlighted ? root.dialog.palette.highlightedText : root.dialog.palette.text
            }

            MouseArea {
                anchors.fill: parent
                onClicked: mouse => root.clickRow(entry.index, mouse.modifiers)
                onDoubleClicked: root.openRow(entry.index)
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
                visible: root.fileMode !== FileBrowserDialog.Folder
            }

            // Typed into when a file is written; shows the picked files otherwise.
            TextField {
                id: fileNameField

                objectName: "fileNameField"
                width: parent.width - fileNameLabel.width - filterChoice.width - 2 * parent.spacing
                visible: root.fileMode !== FileBrowserDialog.Folder
                readOnly: root.fileMode !== FileBrowserDialog.SaveFile
                onAccepted: root.acceptName()

                Binding on text {
                    when: root.fileMode !== FileBrowserDialog.SaveFile
                    value: root.pickedNames.map(name => "\"" + name + "\"").join(" ")
                }
            }

            ComboBox {
                id: filterChoice

                objectName: "filterChoice"
                width: Math.max(200, implicitWidth)
                height: fileNameField.height
                visible: root.fileMode !== FileBrowserDialog.Folder
                enabled: root.nameFilters.length > 1
                model: root.nameFilters
                currentIndex: root.currentFilter
                onActivated: index => root.currentFilter = index
            }
        }

        DialogButtonBox {
            width: parent.width

            Button {
                id: acceptButton

                objectName: "acceptButton"
                text: root.acceptText
                enabled: root.canAccept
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

    CustomMessageDialog {
        id: folderRefusal

        objectName: "folderRefusal"
        messageType: Message.Error

        dialog.footer: DialogButtonBox {
            Button {
                objectName: "okButton"
                text: qsTrId(Translations.ok)
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }
}
