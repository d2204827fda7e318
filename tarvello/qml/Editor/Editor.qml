import QtQuick
import Common

// The editor page: canvas in the middle, palettes and object list on the left, property panel on
// the right, tool bar on top, bottom bar and issues panel below. Later children draw above earlier ones.
Item {
    id: editor

    Scene {
        id: scene

        anchors.top: topBar.bottom
        anchors.left: leftSideBar.right
        anchors.right: rightSideBar.left
        // Showing the issues panel takes its strip from the canvas.
        anchors.bottom: objectAlerts.visible ? objectAlerts.top : bottomBar.top
        anchors.margins: 2
    }

    ObjectAlerts {
        id: objectAlerts

        // The header and five one-line rows.
        height: 200
        anchors.bottom: bottomBar.top
        anchors.left: leftSideBar.right
        anchors.right: rightSideBar.left
        visible: bottomBar.isErrorsButtonChecked
    }

    RightSideBar {
        id: rightSideBar

        anchors.top: topBar.bottom
        anchors.right: editor.right
        anchors.bottom: bottomBar.top
        anchors.topMargin: 2
        anchors.rightMargin: 0
        anchors.bottomMargin: 0
        usable: rendererWrapper.isProjectOpened
        opacity: usable ? 1.0 : Constants.disabledItemOpacity
    }

    TopBar {
        id: topBar

        anchors.top: editor.top
        anchors.left: editor.left
        anchors.right: editor.right
    }

    LeftSideBar {
        id: leftSideBar

        anchors.left: editor.left
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.top
        anchors.topMargin: 0
        anchors.rightMargin: 0
        anchors.bottomMargin: 0
        onPlaceRequested: scene.placeAtVisibleTopLeft()
    }

    BottomBar {
        id: bottomBar

        anchors.left: editor.left
        anchors.right: editor.right
        anchors.bottom: editor.bottom
    }

    // Once the program has started and shows its first page, the property panel makes ahead what
    // the first selection needs.
    Timer {
        interval: 250
        running: true
        onTriggered: rightSideBar.prepare()
    }

    SelectionRehearsal {
        objectName: "selectionRehearsal"
        panel: rightSideBar
    }

    RowsRehearsal {
        objectName: "rowsRehearsal"
        stage: editor.Window.contentItem
        objectsList: leftSideBar.objectsList
        alertsList: objectAlerts
    }

    // Once a new project's first frame is on its way, what the first selection draws into is made
    // while the user has yet to click, not when the click comes.
    Connections {
        id: firstFrameOfProject

        property bool pending: false

        target: editor.Window.window
        enabled: pending

        // On the window's own thread, before the frame is drawn; the pictures come after it.
        function onAfterAnimating() {
            pending = false
            Qt.callLater(() => rendererWrapper.prepareSelectionPictures())
        }
    }

    // The bridge has read the new project's height before it raises the flag.
    Connections {
        target: rendererWrapper

        function onIsProjectOpenedChanged() {
            if (rendererWrapper.isProjectOpened)
                Zoom.adjustZoom(rendererWrapper.height.value)
            firstFrameOfProject.pending = rendererWrapper.isProjectOpened
        }
    }
}
