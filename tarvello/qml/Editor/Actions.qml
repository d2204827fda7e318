import QtQml
import QtQuick.Controls
import Common

// The editor's commands, shared by the Edit and View menus and the editor's tool bar.
QtObject {
    id: root

    // Editor commands act only on an open project shown on the editor page.
    readonly property bool editorActive: rendererWrapper.isProjectOpened
                                         && leftSideBar.currentTabIndex === leftSideBar.editorIndex

    property Action undo: Action {
        text: qsTrId(Translations.undo)
        shortcut: "Ctrl+Z"
        enabled: root.editorActive && rendererWrapper.isUndoEnabled
    }

    property Action redo: Action {
        text: qsTrId(Translations.redo)
        shortcut: "Ctrl+Y"
        enabled: root.editorActive && rendererWrapper.isRedoEnabled
    }

    property Action copyObject: Action {
        text: qsTrId(Translations.copy)
        shortcut: "Ctrl+C"
        enabled: root.editorActive && rendererWrapper.selectedObjects.length > 0
    }

    property Action pasteObject: Action {
        text: qsTrId(Translations.paste)
        shortcut: "Ctrl+V"
        enabled: root.editorActive && rendererWrapper.isPasteEnabled
    }

    property Action deleteObject: Action {
        text: qsTrId(Translations.deleteString)
        shortcut: "Del"
        enabled: root.editorActive && rendererWrapper.selectedObjects.length > 0
    }

    property Action zoomIn: Action {
        text: qsTrId(Translations.zoomIn)
        shortcut: "Ctrl+="
        enabled: root.editorActive
    }

    property Action zoomOut: Action {
        text: qsTrId(Translations.zoomOut)
        shortcut: "Ctrl+-"
        enabled: root.editorActive
    }

    property Action resetZoom: Action {
        text: qsTrId(Translations.resetZoom)
        shortcut: "Ctrl+Backspace"
        enabled: root.editorActive
    }
}
