import QtQml
import QtQuick.Controls
import Common
import CustomControls

// The editor's commands, shared by the Edit and View menus and the editor's tool bar.
// Made in the main window's scope: `leftSideBar` here is the application side bar.
// Each command first hands on what was typed into the property fields (Command), so the typing
// is its own undo step and the command's snapshot holds it.
QtObject {
    id: root

    // Shortcuts and menu items must not act on a project that is not on screen.
    function isEditorTabActive() {
        return leftSideBar.currentTabIndex === leftSideBar.editorIndex
    }

    property Action undo: Command {
        text: qsTrId(Translations.undo)
        shortcut: "Ctrl+Z"
        icon.source: "qrc:///images/Icons/App/undo_light.png"
        enabled: rendererWrapper.isProjectOpened && rendererWrapper.isUndoEnabled && root.isEditorTabActive()
        onTriggered: rendererWrapper.onUndoClicked()
    }

    property Action redo: Command {
        text: qsTrId(Translations.redo)
        shortcut: "Ctrl+Y"
        icon.source: "qrc:///images/Icons/App/redo_light.png"
        enabled: rendererWrapper.isProjectOpened && rendererWrapper.isRedoEnabled && root.isEditorTabActive()
        onTriggered: rendererWrapper.onRedoClicked()
    }

    property Action copyObject: Command {
        text: qsTrId(Translations.copy)
        shortcut: "Ctrl+C"
        icon.source: "qrc:///images/Icons/App/ted_copy_light_ico.png"
        enabled: rendererWrapper.isProjectOpened && rendererWrapper.selectedObjects.length > 0
                 && root.isEditorTabActive()
        onTriggered: rendererWrapper.onCopyClicked()
    }

    property Action pasteObject: Command {
        text: qsTrId(Translations.paste)
        shortcut: "Ctrl+V"
        icon.source: "qrc:///images/Icons/App/ted_paste_light_ico.png"
        enabled: rendererWrapper.isProjectOpened && rendererWrapper.isPasteEnabled && root.isEditorTabActive()
        onTriggered: rendererWrapper.onPasteClicked()
    }

    property Action deleteObject: Command {
        text: qsTrId(Translations.deleteString)
        shortcut: "Del"
        icon.source: "qrc:///images/Icons/App/ted_delete_object_light_ico.png"
        enabled: rendererWrapper.isProjectOpened && rendererWrapper.selectedObjects.length > 0
                 && root.isEditorTabActive()
        onTriggered: rendererWrapper.onDeleteClicked()
    }

    property Action zoomIn: Command {
        text: qsTrId(Translations.zoomIn)
        shortcut: "Ctrl+="
        icon.source: "qrc:///images/Icons/App/ted_zoom_in_light_ico.svg"
        enabled: rendererWrapper.isProjectOpened && Zoom.zoomValueIndex < Zoom.zoomValues.length - 1
                 && root.isEditorTabActive()
        onTriggered: Zoom.zoomIn()
    }

    property Action zoomOut: Command {
        text: qsTrId(Translations.zoomOut)
        shortcut: "Ctrl+-"
        icon.source: "qrc:///images/Icons/App/ted_zoom_out_light_ico.svg"
        enabled: rendererWrapper.isProjectOpened && Zoom.zoomValueIndex > 0 && root.isEditorTabActive()
        onTriggered: Zoom.zoomOut()
    }

    property Action resetZoom: Command {
        text: qsTrId(Translations.resetZoom)
        shortcut: "Ctrl+Backspace"
        enabled: rendererWrapper.isProjectOpened && root.isEditorTabActive()
        onTriggered: Zoom.resetZoom()
    }

    // Reached only from the tool bar, which is on the editor page.
    property Action openProjectParameters: Command {
        property ProjectParameters projectParameters: ProjectParameters {}

        text: qsTrId(Translations.printingParameters)
        icon.source: "qrc:///images/Icons/App/parameters_light_ico.svg"
        enabled: rendererWrapper.isProjectOpened
        onTriggered: projectParameters.show()
    }
}
