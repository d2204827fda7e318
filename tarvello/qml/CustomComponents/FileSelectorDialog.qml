import QtCore
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Common
import CustomControls
import CustomStyle

// The chooser of one resource by name: a file of the open project's library of the kind
// the state names, a built-in font, or a global variable. It also copies files from
// anywhere into the library folder of that kind.
CustomDialog {
    id: root

    property string selectedFile: ""
    property alias state: statesManager.state
    property var globalVariablesModel
    // The cells are made at the first showing and kept from then on: every file property of a
    // page has its chooser, and most are never opened.
    property bool hasBeenShown: false

    title: qsTrId(Translations.open)
    minimumWidth: 800
    onVisibleChanged: {
        if (visible)
            hasBeenShown = true
    }

    Item {
        id: statesManager

        // Each entry: repeaterModel (the cells), title and iconSource.
        property var sections: []

        visible: false

        states: [
            State {
                name: "scripts"
                PropertyChanges {
                    fileDialog.nameFilters: fileSystemManager.scriptNameFilters
                    fileDialog.currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
                    fileSystemModel.folder: "%1/%2".arg(fileSystemManager.rootPath).arg(fileSystemManager.scriptsDirectory)
                    statesManager.sections: [{
                        title: qsTrId(Translations.localFiles),
                        repeaterModel: fileSystemModel,
                        iconSource: "qrc:///images/Icons/FileSelector/FileScript.svg"
                    }]
                }
            },
            State {
                name: "images"
                PropertyChanges {
                    fileDialog.nameFilters: fileSystemManager.imageNameFilters
                    fileDialog.currentFolder: StandardPaths.writableLocation(StandardPaths.PicturesLocation)
                    fileSystemModel.folder: "%1/%2".arg(fileSystemManager.rootPath).arg(fileSystemManager.imagesDirectory)
                    statesManager.sections: [{
                        title: qsTrId(Translations.localFiles),
                        repeaterModel: fileSystemModel,
                        iconSource: "qrc:///images/Icons/FileSelector/FileImage.svg"
                    }]
                }
            },
            State {
                name: "textFiles"
                PropertyChanges {
                    fileDialog.nameFilters: fileSystemManager.textFileNameFilters
                    fileDialog.currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
                    fileSystemModel.folder: "%1/%2".arg(fileSystemManager.rootPath).arg(fileSystemManager.textFilesDirectory)
                    statesManager.sections: [{
                        title: qsTrId(Translations.localFiles),
                        repeaterModel: fileSystemModel,
                        iconSource: "qrc:///images/Icons/FileSelector/FileScript.svg"
                    }]
                }
            },
            State {
                name: "fonts"
                PropertyChanges {
                    fileDialog.nameFilters: fileSystemManager.fontNameFilters
                    fileDialog.currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
                    fileSystemModel.folder: "%1/%2".arg(fileSystemManager.rootPath).arg(fileSystemManager.fontsDirectory)
                    statesManager.sections: [{
                        title: qsTrId(Translations.localFiles),
                        repeaterModel: fileSystemModel,
                        iconSource: "qrc:///images/Icons/FileSelector/FontFile.svg"
                    }, {
                        title: "ORVIK (PCF)",
                        repeaterModel: Common.pcfFontsModel,
                        iconSource: "qrc:///images/Icons/FileSelector/FontFile.svg"
                    }, {
                        title: "ORVIK (TTF)",
                        repeaterModel: Common.ttfFontsModel,
                        iconSource: "qrc:///images/Icons/FileSelector/FontFile.svg"
                    }]
                }
            },
            State {
                name: "globalVariables"
                PropertyChanges {
                    fileDialog.nameFilters: fileSystemManager.globalVariableNameFilters
                    fileDialog.currentFolder: fileSystemManager.applicationSettings.libraryPath
                    fileSystemModel.folder: "%1/%2".arg(fileSystemManager.rootPath).arg(fileSystemManager.globalVariablesDirectory)
                    statesManager.sections: [{
                        title: qsTrId(Translations.localFiles),
                        repeaterModel: root.globalVariablesModel,
                        iconSource: "qrc:///images/Icons/FileSelector/FileScript.svg"
                    }]
                }
            }
        ]
    }

    // The program's own dialog: the platform's shows names as markup and lists every file.
    FileBrowserDialog {
        id: fileDialog
        objectName: "fileDialog"

        fileMode: FileBrowserDialog.OpenFiles
        acceptText: qsTrId(Translations.importFile)
        dialog.onAccepted: fileSystemManager.onImportFileClicked(fileDialog.selectedFiles, fileSystemModel.folder)
    }

    FolderListing {
        id: fileSystemModel
        objectName: "fileSystemModel"

        patterns: fileDialog.nameFilters
        showDirs: false
        sortField: FolderListModel.Name
        sortCaseSensitive: false

        // Once: the owner has set the state by the time the chooser is complete.
        Component.onCompleted: folderPath.text = fileSystemManager.nativeLocalPathName(folder)
    }

    dialog.topPadding: 0
    dialog.bottomPadding: 0
    dialog.leftPadding: 15
    dialog.rightPadding: 15

    dialog.header: ToolBar {
        height: 38

        RowLayout {
            anchors.fill: parent
            anchors.margins: 5
            spacing: 5

            TextField {
                id: folderPath
                objectName: "folderPath"

                Layout.fillWidth: true
                Layout.fillHeight: true
                readOnly: true
            }

            Button {
                id: importButton
                objectName: "importButton"

                Layout.preferredWidth: 200
                Layout.fillHeight: true
                text: qsTrId(Translations.importFile) + "..."
                background: Rectangle {
                    radius: 2
                    color: Constants.blueButton
                    border.width: 1
                    border.color: importButton.palette.dark

                    FocusFrame {
                        visible: importButton.visualFocus
                    }
                }
                onClicked: fileDialog.show()
            }
        }
    }

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "openButton"
            text: qsTrId(Translations.open)
            enabled: root.selectedFile !== ""
            opacity: enabled ? 1.0 : Constants.disabledItemOpacity
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }

        Button {
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    dialog.contentItem: Item {
        id: content

        ScrollView {
            anchors.fill: parent
            contentHeight: container.implicitHeight

            Flickable {
                id: flickable

                boundsBehavior: Flickable.StopAtBounds
                clip: true
                contentHeight: container.implicitHeight

                Column {
                    id: container
                    objectName: "container"

                    property int selectedItemIndex: -1

                    // Guarded: ids are gone while a closing page tears the chooser down.
                    width: flickable ? flickable.width : 0
                    spacing: 20

                    Repeater {
                        id: gridRepeater

                        // Counted, not the list itself: a re-read list of names then refills
                        // its cells without rebuilding the sections and their selection.
                        model: root.hasBeenShown ? statesManager.sections.length : 0

                        delegate: Column {
                            id: section

                            required property int index
                            readonly property var entry: statesManager.sections[index]

                            objectName: "section"
                            width: container ? container.width : 0
                            padding: 20

                            SectionTitle {
                                objectName: "sectionTitle"
                                width: section.width - 40
                                textObject.text: section.entry ? section.entry.title : ""
                                textObject.font.pixelSize: 25
                                textObject.elide: Text.ElideMiddle
                                textObject.horizontalAlignment: Text.AlignHCenter
                                textObject.wrapMode: Text.WrapAnywhere
                                textObject.maximumLineCount: 5
                            }

                            // A grid positioner places every item it holds: what a press on the cells
                            // does lies beside it.
                            Item {
                                width: grid.width
                                height: grid.height
                                Grid {
                                    id: grid
                                    objectName: "grid"

                                    property int gridIndex: section.index
                                    // The cell selected last in this grid, held by its name: a list that
                                    // changes under it moves the highlight with the file.
                                    property string selectedName: ""
                                    // Where that name stands now; -1 while the list does not hold it.
                                    property int selectedIndex: -1
                                    // The cell the keys are on; its frame shows while the grid has the focus.
                                    property int currentIndex: -1
                                    readonly property int count: cellRepeater.count
                                    property url iconSource: section.entry ? section.entry.iconSource : ""

                                    // After the list changed: the chosen file is found again by its name,
                                    // and one that has gone is no longer offered to OPEN.
                                    function findSelectedName() {
                                        let found = -1
                                        for (let i = 0; i < cellRepeater.count && selectedName !== ""; ++i) {
                                            const cell = cellRepeater.itemAt(i)
                                            if (cell && cell.name === selectedName) {
                                                found = i
                                                break
                                            }
                                        }
                                        selectedIndex = found
                                        if (found !== -1 || selectedName === "")
                                            return
                                        if (container.selectedItemIndex === gridIndex && root.selectedFile === selectedName)
                                            root.selectedFile = ""
                                        selectedName = ""
                                    }

                                    // As a click picks the cell, which the keys then walk on from.
                                    function pick(index) {
                                        const cell = cellRepeater.itemAt(index)
                                        if (!cell)
                                            return
                                        currentIndex = index
                                        selectedName = cell.name
                                        selectedIndex = index
                                        container.selectedItemIndex = gridIndex
                                        root.selectedFile = cell.name
                                    }

                                    function walkTo(index) {
                                        currentIndex = Math.max(0, Math.min(cellRepeater.count - 1, index))
                                        const cell = cellRepeater.itemAt(currentIndex)
                                        if (!cell)
                                            return
                                        const top = cell.mapToItem(flickable.contentItem, 0, 0).y
                                        if (top < flickable.contentY)
                                            flickable.contentY = top
                                        else if (top + cell.height > flickable.contentY + flickable.height)
                                            flickable.contentY = top + cell.height - flickable.height
                                    }

                                    // Reached with Tab, the grid starts at its chosen cell, else where the
                                    // keys left it, else at its first; reached with a press, at the pressed
                                    // cell, where it lies.
                                    onActiveFocusChanged: {
                                        if (activeFocus && !cellPress.pressed)
                                            walkTo(container.selectedItemIndex === gridIndex && selectedIndex >= 0
                                                   ? selectedIndex : currentIndex)
                                    }

                                    width: section.width - 40
                                    spacing: 0
                                    readonly property int cellWidth: 120

                                    columns: Math.max(1, Math.floor(width / cellWidth))
                                    activeFocusOnTab: cellRepeater.count > 0

                                    KeyboardWalk {
                                        id: walk

                                        active: grid.activeFocus
                                        cells: grid
                                        columns: grid.columns
                                        rowsPerPage: () => {
                                            const cell = cellRepeater.itemAt(Math.max(0, grid.currentIndex))
                                            return cell ? Math.max(1, Math.floor(flickable.height / cell.height)) : 1
                                        }
                                        opens: true
                                        onWalked: index => grid.walkTo(index)
                                        onClicked: index => grid.pick(index)
                                        onOpened: index => {
                                            grid.pick(index)
                                            root.dialog.accept()
                                        }
                                    }

                                    // Taken before the dialog's own Return.
                                    Keys.onShortcutOverride: event => event.accepted = walk.takesKey(event)
                                    Keys.onPressed: event => walk.keyPressed(event)

                                    Repeater {
                                        id: cellRepeater

                                        model: section.entry ? section.entry.repeaterModel : null

                                        // Once the model has settled: a re-read removes and inserts rows in one go.
                                        onItemAdded: Qt.callLater(grid.findSelectedName)
                                        onItemRemoved: Qt.callLater(grid.findSelectedName)

                                        delegate: Rectangle {
                                            id: cell
                                            objectName: "cell"

                                            readonly property string name: root.state === "globalVariables"
                                                                            ? modelData : model.fileName
                                            readonly property bool selected: grid.selectedName !== ""
                                                                             && name === grid.selectedName
                                                                             && container.selectedItemIndex === grid.gridIndex

                                            width: grid ? grid.cellWidth : 0
                                            height: cellContent.implicitHeight + 20
                                            color: selected ? palette.highlight : palette.alternateBase

                                            Column {
                                                id: cellContent

                                                anchors.fill: parent
                                                anchors.margins: 10

                                                Image {
                                                    width: cellContent.width
                                                    height: width
                                                    fillMode: Image.PreserveAspectFit
                                                    source: grid.iconSource
                                                }

                                                Text {
                                                    width: cellContent.width
                                                    textFormat: Text.PlainText
                                                    text: cell.name
                                                    elide: Text.ElideMiddle
                                                    horizontalAlignment: Text.AlignHCenter
                                                    wrapMode: Text.WrapAnywhere
                                                    maximumLineCount: 5
                                                }
                                            }

                                            FocusFrame {
                                                visible: grid.activeFocus && index === grid.currentIndex
                                            }

                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: grid.pick(index)
                                                onDoubleClicked: root.dialog.accept()
                                            }
                                        }
                                    }
                                }

                                CellPress {
                                    id: cellPress

                                    anchors.fill: grid
                                    cells: grid
                                    indexAt: (x, y) => {
                                        const cell = grid.childAt(x, y)
                                        for (let i = 0; cell && i < cellRepeater.count; ++i) {
                                            if (cellRepeater.itemAt(i) === cell)
                                                return i
                                        }
                                        return -1
                                    }
                                    itemAt: index => cellRepeater.itemAt(index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
