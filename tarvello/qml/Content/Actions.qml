import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import CustomControls
import FileSystemManager
import Message
import MessageEngineInterface

// The application's commands, shared by the menus, the welcome page and the editor's tool bar.
// Each owns the dialogs it needs, made once and kept, so a dialog keeps its last choices.
// Every command that would leave or replace the open project passes the unsaved-changes guard.
// Every command first hands on what was typed into the project's fields and not yet handed on
// (Command); saving and the guard count such an edit as a change.
QtObject {
    id: root

    // What the title's "*" and the Save command follow: the project's own changes and an
    // acceptable edit typed into one of its fields, not yet handed on.
    readonly property bool projectHoldsChanges: rendererWrapper.isProjectModified || PendingEdits.holdsAcceptableEdit

    property Action closeApplication: Command {
        text: qsTrId(Translations.exit)
        onTriggered: root.saveProjectQuestion.trigger(root.closeApplication)
    }

    property Action closeProject: Command {
        text: qsTrId(Translations.closeProject)
        shortcut: "Ctrl+W"
        enabled: rendererWrapper.isProjectOpened
        onTriggered: root.saveProjectQuestion.trigger(root.closeProject)
    }

    property Action saveProject: Command {
        text: qsTrId(Translations.saveProject)
        shortcut: "Ctrl+S"
        icon.source: "qrc:///images/Icons/App/save_light_ico.svg"
        // As the title's "*" shows; enabled, it writes the file, also where the typed edit it
        // hands on changes nothing.
        enabled: rendererWrapper.isProjectOpened && root.projectHoldsChanges
        // A failure is reported by the core itself.
        onTriggered: {
            root.saveProjectThen(() => {})
        }
    }

    // Asked before a save replaces a file that another program changed on disk meanwhile.
    property FileChangedQuestion fileChangedQuestion: FileChangedQuestion {}

    // Saves the open project, then runs `then`; a file changed on disk is replaced, and `then`
    // run, only once the user says so.
    function saveProjectThen(then) {
        if (fileSystemManager.onSaveClicked(rendererWrapper)) {
            then()
            return
        }
        if (!fileSystemManager.openProjectChangedOnDisk(rendererWrapper))
            return
        // Reloaded, the window shows the file; the pending command waits for the user again.
        fileChangedQuestion.ask(fileSystemManager.nativeLocalPathName(rendererWrapper.openedProject), () => {
            if (fileSystemManager.onSaveClicked(rendererWrapper, true))
                then()
        }, () => {}, () => fileSystemManager.onReloadProjectClicked(rendererWrapper))
    }

    // Shown by the message display as soon as another program changed the open project's file.
    property ChangedElsewhereQuestion projectChangedElsewhereQuestion: ChangedElsewhereQuestion {
        dialog.onAccepted: fileSystemManager.onReloadProjectClicked(rendererWrapper)
    }

    property Action openProject: Command {
        property CustomDialog openProjectDialog: LibraryChooser {
            title: qsTrId(Translations.openProject)
            explorerState: "openProject"
            onChosen: file => fileSystemManager.onOpenProjectClicked(rendererWrapper, file)
        }

        text: qsTrId(Translations.openProject) + "..."
        shortcut: "Ctrl+O"
        icon.source: "qrc:///images/Icons/App/folder_light_ico.svg"
        onTriggered: root.saveProjectQuestion.trigger(root.openProject)
    }

    property Action openSpecificProject: Command {
        property url projectToOpen

        onTriggered: root.saveProjectQuestion.trigger(root.openSpecificProject)
    }

    property Action createProject: Command {
        property NewProjectDialog newProjectDialog: NewProjectDialog {
            dialog.onAccepted: fileSystemManager.onCreateProjectClicked(rendererWrapper, selectedFolder,
                                                                        selectedProjectName, selectedPrinterType,
                                                                        selectedWidth, selectedHeight)
        }

        text: qsTrId(Translations.newProject) + "..."
        shortcut: "Ctrl+N"
        icon.source: "qrc:///images/Icons/App/new_project_light_ico.png"
        onTriggered: root.saveProjectQuestion.trigger(root.createProject)
    }

    property Action newGlobalVariable: Command {
        property NewGlobalVariableDialog newGlobalVariableDialog: NewGlobalVariableDialog {
            dialog.onAccepted: root.openGlobalVariable.open(
                                   fileSystemManager.globalsManager.onCreateGlobalVariableClicked(
                                       selectedFolder, selectedVariableName, selectedVariable))
        }

        text: qsTrId(Translations.newGlobalVariable) + "..."
        onTriggered: newGlobalVariableDialog.show()
    }

    property Action importPackage: Command {
        id: importPackageAction

        property ImportDialog importDialog: ImportDialog {
            dialog.onAccepted: importPackageAction.importWith(FileSystemManager.ImportOptions.None)
        }

        // Filled and shown by the message display when the package collides with existing files.
        // Closing it by the window's button rejects it, which skips the colliding files.
        property CustomMessageDialog importConflictsMessage: CustomMessageDialog {
            messageType: Message.Question
            dialog.footer: DialogButtonBox {
                Button {
                    text: qsTrId(Translations.replace)
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                }
                Button {
                    text: qsTrId(Translations.skip)
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }
            }
            dialog.onAccepted: importPackageAction.importWith(FileSystemManager.ImportOptions.Replace)
            dialog.onRejected: importPackageAction.importWith(FileSystemManager.ImportOptions.Skip)
        }

        // Opens and closes with the import, which runs while the window goes on; its CANCEL stops it.
        property ImportProgressDialog progressDialog: ImportProgressDialog {
            job: fileSystemManager.packageImport
        }

        // The core answers once the import has ended: a message, or the conflict question above.
        function importWith(option) {
            fileSystemManager.onImportZipClicked(importDialog.selectedZipFile, importDialog.selectedDestinationPath,
                                                 option)
        }

        text: qsTrId(Translations.importPackage) + "..."
        // One import at a time.
        enabled: !fileSystemManager.packageImport.busy
        onTriggered: importDialog.show()
    }

    property Action settings: Command {
        property ApplicationSettingsDialog applicationSettingsDialog: ApplicationSettingsDialog {
            dialog.onAccepted: fileSystemManager.applicationSettings.saveSettings()
            dialog.onRejected: fileSystemManager.applicationSettings.loadSettings()
        }

        text: qsTrId(Translations.settings) + "..."
        onTriggered: {
            // OK becomes available only after a change.
            applicationSettingsDialog.acceptEnabled = false
            applicationSettingsDialog.show()
        }
    }

    property Action exportPackage: Command {
        property ExportDialog exportDialog: ExportDialog {
            dialog.onAccepted: fileSystemManager.onExportClicked(selectedProjectFiles, selectedDestinationPath)
        }

        text: qsTrId(Translations.selectProjects) + "..."
        onTriggered: root.saveProjectQuestion.trigger(root.exportPackage)
    }

    // The unsaved-changes guard: triggered with the asking action as its source, it runs that
    // action's continuation at once, or after SAVE (only when the file was written) or DISCARD.
    property Action saveProjectQuestion: Command {
        id: saveProjectQuestionAction

        property var functionToCall: function() {}

        property CustomMessageDialog customMessageDialog: SaveChangesQuestion {
            dialog.onAccepted: root.saveProjectThen(saveProjectQuestionAction.functionToCall)
            dialog.onDiscarded: saveProjectQuestionAction.functionToCall()
        }

        function continuationOf(source) {
            switch (source) {
            case root.exportOpenedProject:
                return () => root.exportOpenedProject.fileDialog.show()
            case root.exportPackage:
                return () => root.exportPackage.exportDialog.show()
            case root.closeApplication:
                return () => {
                    applicationWindow.closingApplication = true
                    Qt.quit()
                }
            case root.openProject:
                return () => root.openProject.openProjectDialog.show()
            case root.openSpecificProject:
                return () => fileSystemManager.onOpenProjectClicked(rendererWrapper,
                                                                    root.openSpecificProject.projectToOpen)
            case root.createProject:
                return () => root.createProject.newProjectDialog.show()
            case root.closeProject:
                return () => { rendererWrapper.isProjectOpened = false }
            }
            return function() {}
        }

        onTriggered: source => {
            functionToCall = continuationOf(source)
            if (!rendererWrapper.isProjectModified && !PendingEdits.holdsAcceptableEdit) {
                functionToCall()
                return
            }
            customMessageDialog.ask()
        }
    }

    property Action exportOpenedProject: Command {
        property CustomDialog fileDialog: FileBrowserDialog {
            acceptText: qsTrId(Translations.exportLabel)
            // The core packs the editor's state as it is: after DISCARD the file stays unsaved.
            dialog.onAccepted: fileSystemManager.onExportOpenedProjectClicked(rendererWrapper,
                                                                             root.exportOpenedProject.fileDialog.selectedFile)
        }

        text: qsTrId(Translations.openedProject) + "..."
        enabled: rendererWrapper.isProjectOpened
        onTriggered: root.saveProjectQuestion.trigger(root.exportOpenedProject)
    }

    property Action openGlobalVariable: Command {
        property CustomDialog globalVariableEditor: GlobalVariableEditor {
            id: globalVariableEditor

            // Opened as the dialog that chose or made the variable ends, when no window has the focus:
            // the main window's, so that the window manager keeps the two together.
            openedBy: applicationWindow
            // Unwritten, the editor stays open over the core's message or the question below.
            save: () => {
                const globals = fileSystemManager.globalsManager
                if (globals.onSaveGlobalVariableClicked())
                    return true
                if (globals.editedFileChangedOnDisk()) {
                    root.fileChangedQuestion.ask(fileSystemManager.nativeLocalPathName(globals.editedFilePath()), () => {
                        if (globals.onSaveGlobalVariableClicked(true))
                            globalVariableEditor.dialog.accept()
                    }, () => {}, () => globals.onReloadGlobalVariableClicked())
                }
                return false
            }
            dialog.onRejected: fileSystemManager.globalsManager.onRejectGlobalVariableClicked()
        }

        // Shown by the message display as soon as another program changed the edited variable's file.
        property ChangedElsewhereQuestion variableChangedElsewhereQuestion: ChangedElsewhereQuestion {
            dialog.onAccepted: fileSystemManager.globalsManager.onReloadGlobalVariableClicked()
        }

        property CustomDialog openGlobalVariableDialog: LibraryChooser {
            title: qsTrId(Translations.openGlobalVariable)
            explorerState: "openGlobalVariable"
            onChosen: file => root.openGlobalVariable.open(
                          fileSystemManager.globalsManager.getGlobalVariableInterfaceWrapper(file))
        }

        // A null wrapper means the core has already said why there is nothing to edit.
        function open(variableInterface) {
            if (!variableInterface)
                return
            globalVariableEditor.variableInterfaceWrapper = variableInterface
            globalVariableEditor.show()
        }

        text: qsTrId(Translations.openGlobalVariable) + "..."
        onTriggered: openGlobalVariableDialog.show()
    }

    property DeleteDirectoryAction deleteDirectory: DeleteDirectoryAction {}
}
