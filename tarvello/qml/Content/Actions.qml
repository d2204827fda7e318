import QtQml
import QtQuick.Controls
import Common

// The application's commands, shared by the menus, the welcome page and the editor's tool bar.
// Commands that open dialogs do nothing yet; the unsaved-changes guard continues at once.
QtObject {
    id: root

    property Action closeApplication: Action {
        text: qsTrId(Translations.exit)
        onTriggered: root.saveProjectQuestion.trigger(root.closeApplication)
    }

    property Action closeProject: Action {
        text: qsTrId(Translations.closeProject)
        shortcut: "Ctrl+W"
        enabled: rendererWrapper.isProjectOpened
        onTriggered: root.saveProjectQuestion.trigger(root.closeProject)
    }

    property Action saveProject: Action {
        text: qsTrId(Translations.saveProject)
        shortcut: "Ctrl+S"
        enabled: rendererWrapper.isProjectOpened && rendererWrapper.isProjectModified
        onTriggered: fileSystemManager.onSaveClicked(rendererWrapper)
    }

    property Action openProject: Action {
        text: qsTrId(Translations.openProject) + "..."
        shortcut: "Ctrl+O"
        onTriggered: root.saveProjectQuestion.trigger(root.openProject)
    }

    property Action openSpecificProject: Action {
        property url projectToOpen

        onTriggered: root.saveProjectQuestion.trigger(root.openSpecificProject)
    }

    property Action createProject: Action {
        text: qsTrId(Translations.newProject) + "..."
        shortcut: "Ctrl+N"
        onTriggered: root.saveProjectQuestion.trigger(root.createProject)
    }

    property Action newGlobalVariable: Action {
        text: qsTrId(Translations.newGlobalVariable) + "..."
    }

    property Action importPackage: Action {
        id: importPackageAction

        text: qsTrId(Translations.importPackage) + "..."
    }

    property Action settings: Action {
        text: qsTrId(Translations.settings) + "..."
    }

    property Action exportPackage: Action {
        text: qsTrId(Translations.selectProjects) + "..."
        onTriggered: root.saveProjectQuestion.trigger(root.exportPackage)
    }

    property Action saveProjectQuestion: Action {
        property var functionToCall: function() {}

        onTriggered: source => {
            if (source === root.closeApplication) {
                functionToCall = function() {
                    applicationWindow.closingApplication = true
                    Qt.quit()
                }
            } else if (source === root.closeProject) {
                functionToCall = function() { rendererWrapper.isProjectOpened = false }
            } else if (source === root.openSpecificProject) {
                functionToCall = function() {
                    fileSystemManager.onOpenProjectClicked(rendererWrapper, root.openSpecificProject.projectToOpen)
                }
            } else {
                functionToCall = function() {}
            }
            functionToCall()
        }
    }

    property Action exportOpenedProject: Action {
        text: qsTrId(Translations.openedProject) + "..."
        enabled: rendererWrapper.isProjectOpened
        onTriggered: root.saveProjectQuestion.trigger(root.exportOpenedProject)
    }

    property Action openGlobalVariable: Action {
        function open(variableInterface) {
        }

        text: qsTrId(Translations.openGlobalVariable) + "..."
    }

    property Action deleteDirectory: Action {
    }
}
