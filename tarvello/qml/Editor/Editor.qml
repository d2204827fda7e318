import QtQuick
import Common

// The editor page: canvas in the middle, palettes and object list on the left, property panel on
// the right, tool bar on top, bottom bar and issues panel below. Later children draw above earlier ones.
Item {
    id: editor

    objectName: "editorPage"

    // Whether the page makes ahead, while the program waits for the user, what a first selection and
    // the first rows need. Only the program's benchmark turns this off, to show what it saves.
    property bool makesAhead: true

    Scene {
        id: scene

        anchors.top: topBar.bottom
        anchors.left: leftSideBar.right
        anchors.right: rightSideBar.left
        // Showing the issues panel takes its strip from the canvas.
        anchors.bottom: objectAlerts.visible ? objectAlerts.top : bottomBar.top
        anchors.margins: 2
        // Reached with F6, the canvas shows that it holds the focus.
        border.width: activeFocus ? 2 : 0
        border.color: Constants.focusFrame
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
        running: editor.makesAhead
        onTriggered: rightSideBar.prepare()
    }

    // F6 and Shift+F6 move the focus from pane to pane in this order, as on any desktop: the palettes,
    // the canvas, the objects list, the property panel and, while it shows, the issues panel. A pane
    // takes the focus at its own first stop of the Tab chain, the canvas as a whole.
    readonly property var panes: [leftSideBar.paletteKeys, scene, leftSideBar.objectsList, rightSideBar, objectAlerts]

    function paneIsOpen(pane) {
        if (pane === leftSideBar.paletteKeys)
            return pane.activeFocusOnTab
        if (pane === rightSideBar)
            return rightSideBar.usable
        return pane.visible
    }

    function isInside(item, ancestor) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    function enterPane(pane) {
        if (pane === leftSideBar.paletteKeys || pane === scene) {
            pane.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        const first = pane.nextItemInFocusChain(true)
        if (first && isInside(first, pane))
            first.forceActiveFocus(Qt.TabFocusReason)
        else
            pane.forceActiveFocus(Qt.TabFocusReason)
    }

    function movePaneFocus(step) {
        const focused = editor.Window.activeFocusItem
        let from = panes.findIndex(pane => isInside(focused, pane))
        if (from < 0)
            from = step > 0 ? panes.length - 1 : 0
        for (let passed = 1; passed <= panes.length; ++passed) {
            const pane = panes[(from + step * passed + panes.length * passed) % panes.length]
            if (paneIsOpen(pane)) {
                enterPane(pane)
                return
            }
        }
    }

    Shortcut {
        sequence: "F6"
        enabled: editor.visible
        onActivated: editor.movePaneFocus(1)
    }

    Shortcut {
        sequence: "Shift+F6"
        enabled: editor.visible
        onActivated: editor.movePaneFocus(-1)
    }

    SelectionRehearsal {
        objectName: "selectionRehearsal"
        panel: rightSideBar
        enabled: editor.makesAhead
    }

    RowsRehearsal {
        objectName: "rowsRehearsal"
        enabled: editor.makesAhead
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
            firstFrameOfProject.pending = rendererWrapper.isProjectOpened && editor.makesAhead
        }
    }
}
