import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomControls
import FileSystemManager
import LegalInfo
import MessageEngine
import RendererWrapper
import VersionInfo
import WindowPlacement
import Editor as Editor

// The main window: menus, side bar, welcome page and editor page. Everything below it reaches
// the shared objects through the names of this window's scope.
ApplicationWindow {
    id: applicationWindow

    required property FileSystemManager fileSystemManager
    required property VersionInfo versionInfo
    required property LegalInfo legalInfo
    required property MessageEngine messageEngine
    property bool closingApplication: false

    // Widest content object of a menu, taken once: later text changes keep the width.
    function widestMenuContent(menu) {
        let widest = 0
        for (let i = 0; i < menu.count; ++i)
            widest = Math.max(widest, menu.itemAt(i).implicitWidth)
        return widest
    }

    // Restored, the window keeps to its screen, centred on it, and no smaller than the least
    // size at which every part is usable; shorter, the side bars scroll.
    readonly property rect restoredGeometry: WindowPlacement.fittedMainWindowRect(applicationWindow,
                                                                                   Qt.size(1920, 1080))
    readonly property size room: WindowPlacement.roomOf(applicationWindow).room

    visible: true
    x: restoredGeometry.x
    y: restoredGeometry.y
    width: restoredGeometry.width
    height: restoredGeometry.height
    minimumWidth: Math.min(Constants.minimumWindowWidth, room.width)
    minimumHeight: Math.min(Constants.minimumWindowHeight, room.height)
    visibility: Window.Maximized
    palette: Constants.applicationPalette
    // Concatenated, not formatted, so a "%" in the path is shown as it is.
    // Marked while another program has changed the project's file.
    title: "Tarvello %1".arg(rendererWrapper.isProjectOpened
                             ? "- " + fileSystemManager.nativeLocalPathName(rendererWrapper.openedProject)
                               + (actions.projectHoldsChanges ? "*" : "")
                               + (fileSystemManager.openProjectChangedElsewhere
                                  ? " " + qsTrId(Translations.changedElsewhereMark) : "")
                             : "")

    // Restored from maximised, the window manager puts the window where it was asked for before its
    // frame was known; with the frame it draws, the window is moved back inside the screen.
    onVisibilityChanged: WindowPlacement.keepInside(applicationWindow)
    onWidthChanged: WindowPlacement.keepInside(applicationWindow)
    onHeightChanged: WindowPlacement.keepInside(applicationWindow)

    onClosing: close => {
        if (closingApplication) {
            close.accepted = true
            return
        }
        close.accepted = false
        actions.closeApplication.trigger()
    }

    // The fields' typed text is handed on before the bridge's commands, and before the core compares,
    // writes or changes the global variable being edited.
    Binding {
        target: PendingEdits
        property: "commands"
        value: rendererWrapper
    }

    Connections {
        target: applicationWindow.fileSystemManager.globalsManager

        function onAboutToChangeEditedVariable() {
            PendingEdits.handOn()
        }
    }

    RendererWrapper {
        id: rendererWrapper

        property Connections connections: Connections {
            target: applicationWindow.fileSystemManager.globalsManager

            function onGlobalVariableChanged(variableName) {
                rendererWrapper.globalVariableChanged(variableName)
            }
        }
    }

    Editor.Actions {
        id: editorActions
    }

    Actions {
        id: actions
    }

    MessageManager {
        id: messageManager
    }

    menuBar: MenuBar {
        id: menuBar

        // Alt with the marked letter opens a menu; in an open menu the marked letter alone runs its item.
        readonly property var titles: Common.withMnemonics([qsTrId(Translations.fileLabel), qsTrId(Translations.edit),
                                                            qsTrId(Translations.view), qsTrId(Translations.settings),
                                                            qsTrId(Translations.help)])

        Menu {
            id: fileMenu

            readonly property var texts: Common.withMnemonics([
                actions.createProject.text, actions.newGlobalVariable.text, actions.openProject.text,
                actions.openGlobalVariable.text, actions.saveProject.text, actions.importPackage.text,
                qsTrId(Translations.exportLabel), actions.closeProject.text, actions.closeApplication.text])

            title: menuBar.titles[0]
            height: implicitContentHeight + 2 * padding
            Component.onCompleted: width = applicationWindow.widestMenuContent(fileMenu)

            MenuItem { action: actions.createProject; text: fileMenu.texts[0] }
            MenuItem { action: actions.newGlobalVariable; text: fileMenu.texts[1] }
            MenuSeparator { }
            MenuItem { action: actions.openProject; text: fileMenu.texts[2] }
            MenuItem { action: actions.openGlobalVariable; text: fileMenu.texts[3] }
            MenuSeparator { }
            MenuItem { action: actions.saveProject; text: fileMenu.texts[4] }
            MenuSeparator { }
            MenuItem { action: actions.importPackage; text: fileMenu.texts[5] }
            Menu {
                id: exportMenu

                readonly property var texts: Common.withMnemonics([actions.exportOpenedProject.text,
                                                                   actions.exportPackage.text])

                title: fileMenu.texts[6]

                MenuItem { action: actions.exportOpenedProject; text: exportMenu.texts[0] }
                MenuItem { action: actions.exportPackage; text: exportMenu.texts[1] }
            }
            MenuSeparator { }
            MenuItem { action: actions.closeProject; text: fileMenu.texts[7] }
            MenuSeparator { }
            MenuItem { action: actions.closeApplication; text: fileMenu.texts[8] }
        }

        Menu {
            id: editMenu

            readonly property var texts: Common.withMnemonics([
                editorActions.undo.text, editorActions.redo.text, editorActions.copyObject.text,
                editorActions.pasteObject.text, editorActions.deleteObject.text])

            title: menuBar.titles[1]
            height: implicitContentHeight + 2 * padding
            Component.onCompleted: width = applicationWindow.widestMenuContent(editMenu)

            MenuItem { action: editorActions.undo; text: editMenu.texts[0] }
            MenuItem { action: editorActions.redo; text: editMenu.texts[1] }
            MenuItem { action: editorActions.copyObject; text: editMenu.texts[2] }
            MenuItem { action: editorActions.pasteObject; text: editMenu.texts[3] }
            MenuItem { action: editorActions.deleteObject; text: editMenu.texts[4] }
        }

        Menu {
            id: viewMenu

            readonly property var texts: Common.withMnemonics([
                editorActions.zoomIn.text, editorActions.zoomOut.text, editorActions.resetZoom.text])

            title: menuBar.titles[2]
            height: implicitContentHeight + 2 * padding
            Component.onCompleted: width = applicationWindow.widestMenuContent(viewMenu)

            MenuItem { action: editorActions.zoomIn; text: viewMenu.texts[0] }
            MenuItem { action: editorActions.zoomOut; text: viewMenu.texts[1] }
            MenuItem { action: editorActions.resetZoom; text: viewMenu.texts[2] }
        }

        Menu {
            id: settingsMenu

            title: menuBar.titles[3]
            height: implicitContentHeight + 2 * padding
            Component.onCompleted: width = applicationWindow.widestMenuContent(settingsMenu)

            MenuItem { action: actions.settings; text: Common.withMnemonics([actions.settings.text])[0] }
        }

        Menu {
            id: helpMenu

            readonly property var texts: Common.withMnemonics([
                qsTrId(Translations.about) + "...", qsTrId(Translations.contact) + "...",
                qsTrId(Translations.documentation)])

            title: menuBar.titles[4]
            height: implicitContentHeight + 2 * padding
            Component.onCompleted: width = applicationWindow.widestMenuContent(helpMenu)

            MenuItem {
                text: helpMenu.texts[0]
                onTriggered: about.show()
            }
            MenuItem {
                text: helpMenu.texts[1]
                onTriggered: contact.show()
            }
            MenuItem {
                text: helpMenu.texts[2]
                onTriggered: fileSystemManager.openDocumentation()
            }
        }
    }

    // As on any desktop, F10 opens the first menu; the arrows walk on from there.
    Shortcut {
        sequence: "F10"
        onActivated: {
            const first = menuBar.itemAt(0)
            if (!first.menu.visible)
                first.triggered()
        }
    }

    About {
        id: about
    }

    Contact {
        id: contact
    }

    Connections {
        target: rendererWrapper

        function onIsProjectOpenedChanged() {
            if (rendererWrapper.isProjectOpened)
                leftSideBar.currentTabIndex = leftSideBar.editorIndex
        }
    }

    Item {
        id: contentArea

        anchors.fill: parent

        // A click on empty background takes the focus from any editor.
        Pane {
            anchors.fill: parent
            focusPolicy: Qt.ClickFocus
        }

        LeftSideBar {
            id: leftSideBar

            property int currentTabIndex: 0

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }

        StackLayout {
            id: pages

            anchors.left: leftSideBar.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            currentIndex: leftSideBar.currentTabIndex

            Item {
                id: welcomePage

                Item {
                    id: header

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 25
                    height: 80

                    Image {
                        id: orvikLogo

                        anchors.left: parent.left
                        anchors.top: parent.top
                        height: 50
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:///images/logo.svg"
                    }

                    Text {
                        id: banner

                        anchors.left: orvikLogo.right
                        anchors.leftMargin: 25
                        anchors.verticalCenter: orvikLogo.verticalCenter
                        text: "ORVIK ZEMK V%1".arg(versionInfo.version)
                        font.pixelSize: 25
                    }
                }

                Column {
                    id: startButtons

                    anchors.left: header.left
                    anchors.top: header.bottom
                    width: 140
                    spacing: 15

                    Repeater {
                        model: [actions.createProject, actions.openProject, actions.importPackage]

                        delegate: Button {
                            required property Action modelData

                            width: startButtons.width
                            height: 30
                            display: AbstractButton.TextOnly
                            action: modelData
                        }
                    }
                }

                Item {
                    id: latestProjects

                    anchors.left: startButtons.right
                    anchors.leftMargin: 30
                    anchors.top: startButtons.top
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 100
                    // Narrower in a narrow window, so that the whole list stays in view.
                    width: Math.min(600, welcomePage.width - x - 25)

                    Text {
                        id: latestProjectsTitle

                        text: qsTrId(Translations.latestProjects)
                        color: applicationWindow.palette.mid
                        font.pixelSize: 15
                    }

                    Rectangle {
                        id: latestProjectsFrame

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: latestProjectsTitle.bottom
                        anchors.topMargin: 10
                        anchors.bottom: parent.bottom
                        color: applicationWindow.palette.button
                        radius: 10

                        KeyboardListView {
                            id: latestProjectsList
                            objectName: "latestProjectsList"

                            // The shown path as a file URL: every character of the name stays itself.
                            function open(path) {
                                actions.openSpecificProject.projectToOpen = fileSystemManager.localFileUrl(path)
                                actions.openSpecificProject.trigger()
                            }

                            // The keys act on the current row, which the view always holds.
                            function pathAt(index) {
                                return itemAtIndex(index).path
                            }

                            anchors.fill: parent
                            anchors.topMargin: 10
                            anchors.bottomMargin: 10
                            model: fileSystemManager.recentProjectsListModel
                            boundsBehavior: Flickable.StopAtBounds
                            spacing: 10
                            clip: true

                            ScrollBar.vertical: ScrollBar {}
                            onRowClicked: index => open(pathAt(index))
                            // As the row's menu does.
                            removesRows: true
                            onRowRemoved: index => model.deleteProject(pathAt(index))

                            delegate: Item {
                                id: projectEntry

                                required property string name
                                required property string path

                                width: ListView.view.width
                                height: 60

                                Rectangle {
                                    anchors.fill: parent
                                    anchors.leftMargin: 5
                                    anchors.rightMargin: 5
                                    radius: 4
                                    color: entryMouseArea.containsMouse ? applicationWindow.palette.highlight
                                                                        : applicationWindow.palette.base

                                    Column {
                                        anchors.fill: parent
                                        anchors.margins: 5
                                        spacing: 10

                                        Text {
                                            textFormat: Text.PlainText
                                            text: projectEntry.name
                                            font.pixelSize: 15
                                        }

                                        Text {
                                            textFormat: Text.PlainText
                                            text: projectEntry.path
                                        }
                                    }

                                    MouseArea {
                                        id: entryMouseArea

                                        anchors.fill: parent
                                        hoverEnabled: true
                                        acceptedButtons: Qt.LeftButton | Qt.RightButton

                                        onClicked: mouse => {
                                            if (mouse.button === Qt.RightButton) {
                                                entryMenu.popup()
                                                return
                                            }
                                            latestProjectsList.open(projectEntry.path)
                                        }
                                    }
                                }

                                Menu {
                                    id: entryMenu

                                    MenuItem {
                                        text: qsTrId(Translations.deleteString)
                                        onTriggered: fileSystemManager.recentProjectsListModel.deleteProject(projectEntry.path)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Editor.Editor {
                id: editor

                // Laid out at the pages' size while hidden as well, so that showing it for the first
                // project lays nothing out anew.
                width: pages.width
                height: pages.height
            }
        }

        // While the core mends a library that an import cut short by a crash left half done; what is
        // opened from that library meanwhile waits for its mend.
        Rectangle {
            id: mendingNotice

            objectName: "mendingNotice"
            visible: fileSystemManager.mending
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            width: mendingText.implicitWidth + 20
            height: mendingText.implicitHeight + 12
            radius: 4
            color: applicationWindow.palette.toolTipBase
            border.color: applicationWindow.palette.mid

            Text {
                id: mendingText

                objectName: "mendingText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: applicationWindow.palette.toolTipText
                text: qsTrId(Translations.mendingLibrary).arg(fileSystemManager.libraryBeingMended)
            }
        }
    }
}
