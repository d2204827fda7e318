import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Qt.labs.folderlistmodel
import Common
import CustomControls

// Lists the libraries of the workspace, the kinds of resources of one and their files; creates and removes libraries.
Item {
    id: root

    signal fileDoubleClicked()

    property alias fileModel: fileModel
    // The chosen library: the highlighted row, the folder of the file list and what the dialogs act on.
    // Set only once the library list has settled after a change.
    readonly property alias selectedFolder: internal.chosenUrl
    property var selectedFiles: {
        const files = []
        for (let i = 0; i < selectedItemsGroup.count; ++i)
            files.push(fileModel.get(selectedItemsGroup.get(i).itemsIndex, "fileUrl"))
        return files
    }
    // Where the file system ignores letter case, a name differing only in case names an existing folder.
    property bool namesIgnoreCase: Qt.platform.os === "windows" || Qt.platform.os === "osx"


    function newNameRule(model) {
        const rule = Common.createNewEntityRegex(model)
        return namesIgnoreCase ? new RegExp(rule.source, "i") : rule
    }

    onVisibleChanged: {
        internal.promptWhenListed = false
        newFolderDialogOpeningTimer.restart()
    }
    Component.onCompleted: internal.settle()

    Timer {
        id: newFolderDialogOpeningTimer

        objectName: "newFolderDialogOpeningTimer"
        interval: 300
        repeat: false
        onTriggered: internal.promptForLibrary()
    }

    QtObject {
        id: folderModelRevision

        property int value: 0
    }

    // What the state decides, and the folder the file list shows.
    QtObject {
        id: internal

        // Held by its address, not by its row: a library added or removed before it moves its row.
        // When it is not listed (none chosen yet, or it has gone) the first library becomes the chosen one.
        property string chosenLibrary: ""
        property var chosenUrl: undefined
        // The library the keys walked to, held by its address too: the list's current row follows it
        // through a change, as the highlight follows the chosen one. Taken from the keys themselves,
        // not from the current row, which the list moves on its own while rows come and go.
        property string keysLibrary: ""

        function rowOf(library) {
            for (let i = 0; i < folderModel.count; ++i) {
                if (folderModel.get(i, "fileUrl").toString() === library)
                    return i
            }
            return -1
        }

        // Called once the list has taken a change in full: a re-read removes and inserts rows in one go,
        // and neither the chosen library nor the keys may pass to another in between.
        function settle() {
            let row = rowOf(chosenLibrary)
            if (row < 0 && folderModel.count > 0) {
                row = 0
                chosenLibrary = folderModel.get(0, "fileUrl").toString()
            }
            let keysRow = rowOf(keysLibrary)
            if (keysRow < 0) {
                keysRow = row
                keysLibrary = chosenLibrary
            }
            folderListView.currentIndex = keysRow
            const url = row < 0 ? undefined : folderModel.get(row, "fileUrl")
            if (String(url) !== String(chosenUrl))
                chosenUrl = url
        }

        function choose(url) {
            chosenLibrary = url.toString()
            keysLibrary = chosenLibrary
            settle()
        }

        function walkedTo(index) {
            if (index >= 0 && index < folderModel.count)
                keysLibrary = folderModel.get(index, "fileUrl").toString()
        }

        // A click on a file, from the mouse or the keyboard.
        function clickFile(index) {
            const file = fileDelegateModel.items.get(index)
            if (multipleSelection) {
                file.inSelected = !file.inSelected
            } else {
                if (selectedItemsGroup.count > 0)
                    selectedItemsGroup.remove(0, selectedItemsGroup.count)
                file.inSelected = true
            }
        }

        // Never the last library, and only one that is chosen.
        readonly property bool canRemoveLibrary: folderModel.count > 1 && root.selectedFolder !== undefined

        function removeChosenLibrary() {
            actions.deleteDirectory.folderToDelete = root.selectedFolder
            actions.deleteDirectory.trigger()
        }

        function listChanged() {
            ++folderModelRevision.value
            Qt.callLater(settle)
        }

        property bool multipleSelection: false
        property bool hasLibraryFooter: true
        property bool promptsForLibrary: false
        // The folder is read in the background: an empty list means no library only once it is read.
        property bool promptWhenListed: false

        function promptForLibrary() {
            if (!root.visible || !promptsForLibrary)
                return
            if (folderModel.status !== FolderListModel.Ready) {
                promptWhenListed = true
                return
            }
            if (folderModel.count === 0)
                newFolderDialog.show()
        }
        property bool holdsGlobalVariables: false
        readonly property string resourceDirectoryPath: resourceListView.currentIndex < 0
            ? "" : resourceListView.model[resourceListView.currentIndex].directoryPath
        readonly property url fileFolder: root.selectedFolder === undefined
            ? fileSystemManager.applicationSettings.libraryPath
            : fileSystemManager.mendedLibrary(root.selectedFolder).toString() + resourceDirectoryPath

        // Modification dates as the interface language writes them: its long date with short day and
        // month names, no time of day.
        readonly property var dateLocale: Qt.locale(Qt.uiLanguage)
        readonly property string dateForm: dateLocale.dateFormat(Locale.LongFormat).replace("dddd", "ddd").replace("MMMM", "MMM")

        // The folder model keeps the old rows until it has read the new folder; their selection goes at once.
        onFileFolderChanged: {
            if (selectedItemsGroup.count > 0)
                selectedItemsGroup.remove(0, selectedItemsGroup.count)
        }
    }

    Connections {
        target: folderModel

        function onCountChanged() { internal.listChanged() }
        function onStatusChanged() {
            if (internal.promptWhenListed && folderModel.status === FolderListModel.Ready) {
                internal.promptWhenListed = false
                internal.promptForLibrary()
            }
        }
        function onModelReset() { internal.listChanged() }
        function onRowsInserted() { internal.listChanged() }
        function onRowsRemoved() { internal.listChanged() }
        function onDataChanged() { internal.listChanged() }
    }

    FolderListModel {
        id: folderModel

        folder: fileSystemManager.applicationSettings.libraryPath
        showDirs: true
        showFiles: false
        sortField: FolderListModel.Name
    }

    FolderListModel {
        id: fileModel

        folder: internal.fileFolder
        showDirs: false
        showFiles: true
        sortField: FolderListModel.Name
    }

    DelegateModel {
        id: fileDelegateModel

        model: fileModel
        groups: [
            DelegateModelGroup {
                id: selectedItemsGroup

                name: "selected"
            }
        ]
        delegate: Rectangle {
            id: fileRow

            required property int index
            required property string fileName
            required property var fileModified

            width: ListView.view.width
            height: 30
            color: DelegateModel.inSelected ? palette.highlight : palette.alternateBase

            Text {
                width: parent.width * fileListView.percentageAmountOfSpaceForFirstColumn
                height: parent.height
                padding: 5
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: fileRow.fileName
            }

            Text {
                x: parent.width * fileListView.percentageAmountOfSpaceForFirstColumn
                width: parent.width - x
                height: parent.height
                padding: 5
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: fileRow.fileModified ? fileRow.fileModified.toLocaleDateString(internal.dateLocale, internal.dateForm) : ""
                visible: text !== ""
            }

            MouseArea {
                anchors.fill: parent
                onClicked: internal.clickFile(fileRow.index)
                onDoubleClicked: root.fileDoubleClicked()
            }
        }
    }

    component ListViewHeader: Rectangle {
        property alias firstColumnTitle: caption.text

        height: 30
        z: 2
        color: palette.midlight

        Text {
            id: caption

            height: parent.height
            padding: 5
            verticalAlignment: Text.AlignVCenter
        }
    }

    component ListViewDelegate: Rectangle {
        id: delegateRow

        required property int index
        property alias firstTextContent: content.text
        property bool chosen: ListView.isCurrentItem

        signal clicked()

        width: ListView.view.width
        height: 30
        color: chosen ? palette.highlight : palette.alternateBase

        Text {
            id: content

            width: parent.width
            height: parent.height
            padding: 5
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 1
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        MouseArea {
            anchors.fill: parent
            onClicked: delegateRow.clicked()
        }
    }

    component DragHandle: MouseArea {
        required property Item column
        required property Item neighbour

        width: 5
        anchors.top: column.top
        anchors.bottom: column.bottom
        anchors.right: column.right
        cursorShape: Qt.SizeHorCursor
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const oldWidth = column.width
            const difference = oldWidth - Math.max(100, oldWidth + mouse.x)
            if (neighbour.width + difference > 100) {
                column.width = oldWidth - difference
                neighbour.width += difference
            }
        }
    }

    Rectangle {
        id: folderSelectionContainer

        objectName: "folderSelectionContainer"

        width: 150
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        border.width: 1
        border.color: palette.mid
        radius: 2
        color: "transparent"

        KeyboardListView {
            id: folderListView

            objectName: "folderListView"

            anchors.fill: parent
            anchors.margins: parent.border.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: folderModel
            headerPositioning: ListView.OverlayHeader
            footerPositioning: ListView.OverlayFooter
            header: ListViewHeader {
                width: folderListView.width
                firstColumnTitle: qsTrId(Translations.library)
            }
            footer: internal.hasLibraryFooter ? libraryFooter : null
            removesRows: internal.hasLibraryFooter
            onRowWalkedTo: index => internal.walkedTo(index)
            onRowClicked: index => internal.choose(folderModel.get(index, "fileUrl"))
            // As the remove button does, to the library the key is on.
            onRowRemoved: index => {
                internal.choose(folderModel.get(index, "fileUrl"))
                if (internal.canRemoveLibrary)
                    internal.removeChosenLibrary()
            }
            delegate: ListViewDelegate {
                required property string fileName
                required property url fileUrl

                firstTextContent: fileName
                chosen: fileUrl.toString() === internal.chosenLibrary
                onClicked: internal.choose(fileUrl)
            }

            ScrollBar.vertical: ScrollBar {
                topPadding: 30
                bottomPadding: internal.hasLibraryFooter ? 25 : 0
            }
        }
    }

    Component {
        id: libraryFooter

        Rectangle {
            width: folderListView.width
            height: 25
            z: 2
            color: palette.midlight

            Row {
                height: parent.height

                ToolButton {
                    objectName: "addLibraryButton"
                    width: height
                    height: parent.height
                    icon.source: "qrc:///images/Icons/Meter/plus.svg"
                    opacity: enabled ? 1.0 : Constants.disabledItemOpacity
                    onClicked: newFolderDialog.show()
                }

                ToolButton {
                    objectName: "removeLibraryButton"
                    width: height
                    height: parent.height
                    icon.source: "qrc:///images/Icons/Meter/minus.svg"
                    enabled: internal.canRemoveLibrary
                    opacity: enabled ? 1.0 : Constants.disabledItemOpacity
                    onClicked: internal.removeChosenLibrary()
                }
            }
        }
    }

    Rectangle {
        id: resourceSelectionContainer

        objectName: "resourceSelectionContainer"

        width: 250
        anchors.left: folderSelectionContainer.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        border.width: 1
        border.color: palette.mid
        radius: 2
        color: "transparent"

        KeyboardListView {
            id: resourceListView

            objectName: "resourceListView"

            anchors.fill: parent
            anchors.margins: parent.border.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: 0
            model: [
                { displayed: Translations.projects, directoryPath: "" },
                { displayed: Translations.fonts, directoryPath: "/%1".arg(fileSystemManager.fontsDirectory) },
                { displayed: Translations.images, directoryPath: "/%1".arg(fileSystemManager.imagesDirectory) },
                { displayed: Translations.scripts, directoryPath: "/%1".arg(fileSystemManager.scriptsDirectory) },
                { displayed: Translations.textFiles, directoryPath: "/%1".arg(fileSystemManager.textFilesDirectory) },
                { displayed: Translations.globalVariables,
                  directoryPath: "/%1".arg(fileSystemManager.globalVariablesDirectory) }
            ]
            headerPositioning: ListView.OverlayHeader
            header: ListViewHeader {
                width: resourceListView.width
                firstColumnTitle: qsTrId(Translations.resources)
            }
            delegate: ListViewDelegate {
                required property var modelData

                firstTextContent: qsTrId(modelData.displayed)
            }
            onCurrentIndexChanged: {
                if (internal.holdsGlobalVariables && currentIndex !== 5)
                    currentIndex = 5
            }

            ScrollBar.vertical: ScrollBar {
                topPadding: 30
            }
        }
    }

    Rectangle {
        id: fileSelectionContainer

        objectName: "fileSelectionContainer"

        anchors.left: resourceSelectionContainer.visible ? resourceSelectionContainer.right
                                                         : folderSelectionContainer.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        border.width: 1
        border.color: palette.mid
        radius: 2
        color: "transparent"

        KeyboardListView {
            id: fileListView

            objectName: "fileListView"

            readonly property real percentageAmountOfSpaceForFirstColumn: 0.7

            anchors.fill: parent
            anchors.margins: parent.border.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: fileDelegateModel
            // Return opens a file as a double click does, where one file is chosen at a time.
            opensRows: !internal.multipleSelection
            onRowClicked: index => internal.clickFile(index)
            onRowOpened: index => {
                if (!fileDelegateModel.items.get(index).inSelected)
                    internal.clickFile(index)
                root.fileDoubleClicked()
            }
            headerPositioning: ListView.OverlayHeader
            header: Rectangle {
                width: fileListView.width
                height: 30
                z: 2
                color: palette.midlight

                Text {
                    width: parent.width * fileListView.percentageAmountOfSpaceForFirstColumn
                    height: parent.height
                    padding: 5
                    verticalAlignment: Text.AlignVCenter
                    text: qsTrId(Translations.name)
                }

                Text {
                    x: parent.width * fileListView.percentageAmountOfSpaceForFirstColumn
                    height: parent.height
                    padding: 5
                    verticalAlignment: Text.AlignVCenter
                    text: qsTrId(Translations.modified)
                }
            }

            ScrollBar.vertical: ScrollBar {
                topPadding: 30
            }
        }
    }

    DragHandle {
        objectName: "folderColumnHandle"
        column: folderSelectionContainer
        neighbour: resourceSelectionContainer.visible ? resourceSelectionContainer : fileSelectionContainer
    }

    DragHandle {
        objectName: "resourceColumnHandle"
        column: resourceSelectionContainer
        neighbour: fileSelectionContainer
        visible: resourceSelectionContainer.visible
    }

    CustomDialog {
        id: newFolderDialog

        property alias regularExpressionValidator: regularExpressionValidator

        objectName: "newFolderDialog"
        minimumWidth: 500
        minimumHeight: 120
        title: qsTrId(Translations.createNewLibrary)

        dialog.onAccepted: fileSystemManager.onCreateFolderClicked(folderName.text)
        dialog.footer: DialogButtonBox {
            Button {
                objectName: "createLibraryButton"
                text: qsTrId(Translations.create)
                enabled: folderName.acceptableInput
                opacity: enabled ? 1.0 : Constants.disabledItemOpacity
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTrId(Translations.cancel)
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        dialog.contentItem: RowLayout {
            spacing: 20

            Text {
                text: qsTrId(Translations.name)
            }

            CustomTextField {
                id: folderName

                objectName: "folderName"
                Layout.fillWidth: true
                // A name taken is kept as typed and marked; a refused character is told.
                refusal: !acceptableInput && text !== "" ? qsTrId(Translations.nameTakenMsg) : ""
                keystrokeRefusal: typed => Common.newEntityKeystrokeRefusal(typed)
                validator: RegularExpressionValidator {
                    id: regularExpressionValidator

                    // Checked from the start: an empty workspace never announces its count.
                    regularExpression: {
                        folderModelRevision.value
                        return root.newNameRule(folderModel)
                    }
                }
            }
        }
    }

    states: [
        State {
            name: "newProject"
            PropertyChanges { target: resourceSelectionContainer; visible: false }
            PropertyChanges { target: fileModel; nameFilters: fileSystemManager.projectNameFilters }
            PropertyChanges { target: internal; promptsForLibrary: true }
        },
        State {
            name: "openProject"
            PropertyChanges { target: resourceSelectionContainer; visible: false }
            PropertyChanges { target: fileModel; nameFilters: fileSystemManager.projectNameFilters }
            PropertyChanges { target: internal; hasLibraryFooter: false }
        },
        State {
            name: "import"
            PropertyChanges { target: resourceSelectionContainer; visible: false }
            PropertyChanges { target: fileModel; nameFilters: fileSystemManager.projectNameFilters }
            PropertyChanges { target: internal; promptsForLibrary: true }
        },
        State {
            name: "export"
            PropertyChanges { target: resourceSelectionContainer; visible: false }
            PropertyChanges { target: fileModel; nameFilters: fileSystemManager.projectNameFilters }
            PropertyChanges { target: internal; hasLibraryFooter: false; multipleSelection: true }
        },
        State {
            name: "newGlobalVariable"
            PropertyChanges { target: resourceSelectionContainer; visible: false }
            PropertyChanges { target: fileModel; nameFilters: fileSystemManager.globalVariableNameFilters }
            PropertyChanges { target: resourceListView; currentIndex: 5 }
            PropertyChanges { target: internal; promptsForLibrary: true; holdsGlobalVariables: true }
        },
        State {
            name: "openGlobalVariable"
            PropertyChanges { target: resourceSelectionContainer; visible: false }
            PropertyChanges { target: fileModel; nameFilters: fileSystemManager.globalVariableNameFilters }
            PropertyChanges { target: resourceListView; currentIndex: 5 }
            PropertyChanges { target: internal; hasLibraryFooter: false; holdsGlobalVariables: true }
        }
    ]
}
