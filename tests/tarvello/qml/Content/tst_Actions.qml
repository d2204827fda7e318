import QtQuick
import QtQuick.Controls
import Qt.labs.folderlistmodel
import QtTest
import Content
import FileSystemManager
import GlobalsManager
import Message
import MessageEngineInterface
import RendererWrapper

// The application commands with a real core and bridge: enabling, the unsaved-changes guard's
// roads, the open-project chooser, the import's progress and the import conflict question.
TestCase {
    id: testCase

    // The main window's names that the commands read.
    property var fileSystemManager: testFileSystemManager
    property var messageEngine: testMessageEngine
    property int libraryNumber: 0

    name: "Actions"
    when: windowShown

    QtObject {
        id: applicationWindow

        property bool closingApplication: false
    }

    RendererWrapper {
        id: rendererWrapper
    }

    Actions {
        id: actions
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function cleanup() {
        for (const dialog of [actions.saveProjectQuestion.customMessageDialog, actions.fileChangedQuestion,
                              actions.openProject.openProjectDialog,
                              actions.createProject.newProjectDialog, actions.exportPackage.exportDialog,
                              actions.importPackage.importConflictsMessage, actions.exportOpenedProject.fileDialog,
                              actions.importPackage.importDialog, actions.deleteDirectory.confirmationDialog,
                              actions.projectChangedElsewhereQuestion, actions.openGlobalVariable.globalVariableEditor])
            dialog.close()
        importGate.release()
        tryCompare(fileSystemManager.packageImport, "busy", false)
        rendererWrapper.isProjectOpened = false
        applicationWindow.closingApplication = false
    }

    // A new library of the workspace, as the library explorer makes one; returns its url.
    function newLibrary() {
        libraryNumber += 1
        const name = "actions library " + libraryNumber
        fileSystemManager.onCreateFolderClicked(name)
        return fileSystemManager.applicationSettings.libraryPath + "/" + name
    }

    // Opens a new project in its own library; returns the library's url.
    function openProject(name) {
        const library = newLibrary()
        fileSystemManager.onCreateProjectClicked(rendererWrapper, library, name, RendererWrapper.PrinterType.Halvar,
                                                 200, 16)
        verify(rendererWrapper.isProjectOpened)
        verify(!rendererWrapper.isProjectModified)
        return library
    }

    function addShape() {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(5, 2, false)
        verify(rendererWrapper.isProjectModified)
    }

    function objectCount() {
        return rendererWrapper.objectsListModel.rowCount()
    }

    // Found by role: the test runs without a catalogue, so the texts are ids.
    function buttonOf(dialog, role) {
        const box = dialog.dialog.footer
        for (let i = 0; i < box.count; ++i) {
            if (box.itemAt(i).DialogButtonBox.buttonRole === role)
                return box.itemAt(i)
        }
        fail("no button of role " + role)
    }

    // The project's library, then its one file. The folder model sorts in the background,
    // so the row is looked up and clicked until the library is the chosen one.
    // The workspace fills up over the tests: the row is brought into view first.
    function chooseLibrary(explorer, libraryName) {
        tryVerify(() => {
            const item = libraryRow(explorer, libraryName)
            if (item)
                mouseClick(item)
            return String(explorer.selectedFolder).endsWith("/" + libraryName)
        })
    }

    function libraryRow(explorer, libraryName) {
        const libraries = findChild(explorer, "folderListView")
        for (let i = 0; i < libraries.count; ++i) {
            if (libraries.model.get(i, "fileName") === libraryName) {
                libraries.positionViewAtIndex(i, ListView.Contain)
                libraries.forceLayout()
                const item = libraries.itemAtIndex(i)
                return item && item.fileName === libraryName ? item : null
            }
        }
        return null
    }

    function nameOf(url) {
        const text = decodeURIComponent(String(url))
        return text.substring(text.lastIndexOf("/") + 1)
    }

    // The names of the highlighted rows among those the view has made, the given one's included.
    function highlighted(explorer, libraryName) {
        const libraries = findChild(explorer, "folderListView")
        if (!libraryRow(explorer, libraryName))
            return ["not made"]
        const names = []
        for (let i = 0; i < libraries.count; ++i) {
            const item = libraries.itemAtIndex(i)
            if (item && item.chosen)
                names.push(item.fileName)
        }
        return names
    }

    // Someone else makes a library whose name sorts before every other; the chosen one stays
    // highlighted, listed and chosen.
    function addLibraryFirst(explorer, chosenName) {
        const libraries = findChild(explorer, "folderListView")
        libraryNumber += 1
        const added = "0 added first " + libraryNumber
        fileSystemManager.onCreateFolderClicked(added)
        // Listed, and before the chosen library.
        tryVerify(() => {
            let at = -1
            for (let i = 0; i < libraries.count; ++i) {
                const name = libraries.model.get(i, "fileName")
                if (name === added)
                    at = i
                if (name === chosenName)
                    return at >= 0
            }
            return false
        }, 5000, added)
        tryVerify(() => highlighted(explorer, chosenName).join("|") === chosenName, 5000, "highlight")
        tryVerify(() => nameOf(explorer.selectedFolder) === chosenName)
        compare(nameOf(explorer.fileModel.folder), chosenName)
    }

    // Open, import and new project act on the highlighted library, also after a library has
    // appeared before it while the dialog was open or closed.
    function test_commandsActOnTheHighlightedLibrary() {
        openProject("to import")
        const packageUrl = newLibrary() + "/to import.zip"
        fileSystemManager.onExportClicked(["file://" + rendererWrapper.openedProject], packageUrl)
        verify(testFiles.exists(packageUrl))
        const library = openProject("highlighted")
        const libraryName = nameOf(library)
        rendererWrapper.isProjectOpened = false

        // Open.
        actions.openProject.trigger()
        const chooser = actions.openProject.openProjectDialog
        tryCompare(chooser.dialog, "opened", true)
        const openExplorer = findChild(chooser, "libraryExplorer")
        chooseLibrary(openExplorer, libraryName)
        addLibraryFirst(openExplorer, libraryName)
        const files = findChild(openExplorer, "fileListView")
        tryVerify(() => {
            files.forceLayout()
            return files.count === 1 && files.itemAtIndex(0) && files.itemAtIndex(0).fileName === "highlighted.pro"
        })
        mouseClick(files.itemAtIndex(0))
        mouseClick(findChild(chooser.dialog.footer, "openButton"))
        tryCompare(chooser, "visible", false)
        verify(rendererWrapper.isProjectOpened)
        compare(nameOf(rendererWrapper.openedProject), "highlighted.pro")
        verify(rendererWrapper.openedProject.indexOf("/" + libraryName + "/") >= 0)

        // Import, into a dialog opened again after a library appeared while it was closed.
        const importDialog = actions.importPackage.importDialog
        actions.importPackage.trigger()
        tryCompare(importDialog.dialog, "opened", true)
        const importExplorer = findChild(importDialog, "libraryExplorer")
        chooseLibrary(importExplorer, libraryName)
        importDialog.dialog.reject()
        tryCompare(importDialog, "visible", false)
        libraryNumber += 1
        fileSystemManager.onCreateFolderClicked("0 added while closed " + libraryNumber)
        actions.importPackage.trigger()
        tryCompare(importDialog.dialog, "opened", true)
        addLibraryFirst(importExplorer, libraryName)
        const browser = findChild(importDialog, "fileDialog")
        mouseClick(findChild(importDialog, "zipSelector").button)
        tryCompare(browser.dialog, "opened", true)
        browser.currentFolder = packageUrl.substring(0, packageUrl.lastIndexOf("/"))
        const list = browser.dialog.contentItem
        let packageRow = null
        tryVerify(() => {
            list.forceLayout()
            for (let i = 0; i < list.count && !packageRow; ++i) {
                if (list.itemAtIndex(i) && list.itemAtIndex(i).text === "to import.zip")
                    packageRow = list.itemAtIndex(i)
            }
            return packageRow !== null
        })
        mouseClick(packageRow)
        mouseClick(findChild(browser.dialog.footer, "acceptButton"))
        tryCompare(browser, "visible", false)
        mouseClick(findChild(importDialog.dialog.footer, "importButton"))
        tryCompare(importDialog, "visible", false)
        tryCompare(fileSystemManager.packageImport, "busy", false)
        verify(testFiles.exists(library + "/to import.pro"))

        // New project.
        actions.createProject.trigger()
        const newProjectDialog = actions.createProject.newProjectDialog
        tryCompare(newProjectDialog.dialog, "opened", true)
        const newExplorer = findChild(newProjectDialog, "libraryExplorer")
        chooseLibrary(newExplorer, libraryName)
        addLibraryFirst(newExplorer, libraryName)
        findChild(newProjectDialog, "projectName").text = "fresh"
        mouseClick(findChild(newProjectDialog.dialog.footer, "createProjectButton"))
        tryCompare(newProjectDialog, "visible", false)
        verify(testFiles.exists(library + "/fresh.pro"))
        compare(rendererWrapper.openedProject.indexOf("/" + libraryName + "/fresh.pro") >= 0, true)
    }

    // The library of the open project stays, with the reason said; once the project is closed it goes.
    function test_libraryRemovedOnceItsProjectIsClosed() {
        const library = openProject("in use")
        const shown = createTemporaryObject(spyComponent, testCase, { target: messageEngine, signalName: "display" })
        // Messages queued by earlier tests come out first.
        messageEngine.enabled = true
        shown.clear()
        const remove = actions.deleteDirectory
        remove.folderToDelete = library
        remove.trigger()
        tryCompare(remove.confirmationDialog.dialog, "opened", true)
        remove.confirmationDialog.dialog.accept()
        compare(shown.count, 1)
        compare(shown.signalArguments[0][0], MessageEngineInterface.LibraryHoldsOpenProject)
        verify(testFiles.exists(library))

        actions.closeProject.trigger()
        verify(!rendererWrapper.isProjectOpened)
        shown.clear()
        remove.trigger()
        tryCompare(remove.confirmationDialog.dialog, "opened", true)
        remove.confirmationDialog.dialog.accept()
        messageEngine.enabled = false
        compare(shown.count, 0)
        verify(!testFiles.exists(library))
    }

    function test_enabling_data() {
        return [
            { tag: "no project", open: false, modified: false, close: false, save: false, exportOpened: false },
            { tag: "unchanged project", open: true, modified: false, close: true, save: false, exportOpened: true },
            { tag: "changed project", open: true, modified: true, close: true, save: true, exportOpened: true }
        ]
    }

    function test_enabling(data) {
        if (data.open)
            openProject("enabling")
        if (data.modified)
            addShape()
        compare(actions.closeProject.enabled, data.close)
        compare(actions.saveProject.enabled, data.save)
        compare(actions.exportOpenedProject.enabled, data.exportOpened)
        for (const always of [actions.openProject, actions.createProject, actions.closeApplication,
                              actions.importPackage, actions.exportPackage, actions.settings])
            verify(always.enabled, always.text)
        compare(actions.openProject.shortcut, "Ctrl+O")
        compare(actions.createProject.shortcut, "Ctrl+N")
        compare(actions.saveProject.shortcut, "Ctrl+S")
        compare(actions.closeProject.shortcut, "Ctrl+W")
    }

    // Without unsaved changes every guarded command acts at once, with no question.
    function test_unchangedProjectActsAtOnce_data() {
        return [
            { tag: "open project", action: "openProject", dialog: "openProjectDialog" },
            { tag: "new project", action: "createProject", dialog: "newProjectDialog" },
            { tag: "export", action: "exportPackage", dialog: "exportDialog" }
        ]
    }

    function test_unchangedProjectActsAtOnce(data) {
        openProject("unchanged")
        actions[data.action].trigger()
        verify(!actions.saveProjectQuestion.customMessageDialog.visible)
        tryCompare(actions[data.action][data.dialog], "visible", true)
    }

    // Exporting the open project asks for a package that need not exist yet: a typed name, given
    // the package's suffix, is written by the core.
    function test_exportOpenedProjectToTypedName_data() {
        return [
            { tag: "name without suffix", typed: "opened", written: "opened.zip" },
            { tag: "name with suffix", typed: "opened.zip", written: "opened.zip" }
        ]
    }

    function test_exportOpenedProjectToTypedName(data) {
        const library = openProject("export " + data.tag)
        const destination = testFiles.newFolder()
        actions.exportOpenedProject.trigger()
        const saver = actions.exportOpenedProject.fileDialog
        tryCompare(saver.dialog, "opened", true)
        const acceptButton = findChild(saver.dialog.footer, "acceptButton")
        // The button names what happens; the test runs without a catalogue.
        compare(acceptButton.text, "EXPORT")
        saver.currentFolder = destination
        const listing = saver.dialog.contentItem.model
        tryVerify(() => listing.folder.toString() === destination.toString() && listing.status === FolderListModel.Ready)
        findChild(saver.dialog.footer, "fileNameField").text = data.typed
        verify(acceptButton.enabled)

        mouseClick(acceptButton)
        tryCompare(saver, "visible", false)
        compare(saver.selectedFile.toString(), destination + "/" + data.written)
        verify(testFiles.exists(destination + "/" + data.written))
    }

    function test_closeWithoutChangesClosesAtOnce() {
        openProject("close at once")
        actions.closeProject.trigger()
        verify(!actions.saveProjectQuestion.customMessageDialog.visible)
        verify(!rendererWrapper.isProjectOpened)
    }

    function test_exitWithoutProjectQuits() {
        const requests = quitProbe.requests
        actions.closeApplication.trigger()
        verify(applicationWindow.closingApplication)
        compare(quitProbe.requests, requests + 1)
    }

    // The three answers to the question about a changed project, on closing it.
    function test_guardRoads_data() {
        return [
            { tag: "cancel", answer: DialogButtonBox.RejectRole, closed: false, savedObjects: 0 },
            { tag: "discard", answer: DialogButtonBox.DestructiveRole, closed: true, savedObjects: 0 },
            { tag: "save", answer: DialogButtonBox.AcceptRole, closed: true, savedObjects: 1 }
        ]
    }

    function test_guardRoads(data) {
        const library = openProject("guard " + data.tag)
        const projectFile = rendererWrapper.openedProject
        addShape()

        actions.closeProject.trigger()
        const question = actions.saveProjectQuestion.customMessageDialog
        tryCompare(question.dialog, "opened", true)
        verify(question.content.length > 0)
        verify(rendererWrapper.isProjectOpened)

        mouseClick(buttonOf(question, data.answer))
        tryCompare(question, "visible", false)
        compare(rendererWrapper.isProjectOpened, !data.closed)
        if (!data.closed) {
            verify(rendererWrapper.isProjectModified)
            compare(objectCount(), 1)
            return
        }
        // What the file holds: the shape only when the answer was to save.
        fileSystemManager.onOpenProjectClicked(rendererWrapper, Qt.resolvedUrl("file://" + projectFile))
        verify(rendererWrapper.isProjectOpened)
        compare(objectCount(), data.savedObjects)
    }

    // A project file written behind the program's back (by a second copy of it, say) is replaced
    // only after the question says so, from the Save command and from the unsaved-changes guard.
    function test_fileChangedOnDiskIsReplacedOnlyWhenAnswered_data() {
        return [
            { tag: "save, cancelled", command: "saveProject", answer: "keepButton" },
            { tag: "save, replaced", command: "saveProject", answer: "replaceButton" },
            { tag: "save, reloaded", command: "saveProject", answer: "reloadButton" },
            { tag: "closing, cancelled", command: "closeProject", answer: "keepButton" },
            { tag: "closing, replaced", command: "closeProject", answer: "replaceButton" },
            { tag: "closing, reloaded", command: "closeProject", answer: "reloadButton" }
        ]
    }

    function test_fileChangedOnDiskIsReplacedOnlyWhenAnswered(data) {
        openProject("changed on disk " + data.tag)
        const projectUrl = "file://" + rendererWrapper.openedProject
        addShape()
        const elsewhere = JSON.parse(testFiles.readFile(projectUrl))
        elsewhere.Name = "saved by another copy"
        const written = JSON.stringify(elsewhere)
        verify(testFiles.writeFile(projectUrl, written))

        actions[data.command].trigger()
        if (data.command === "closeProject") {
            const guard = actions.saveProjectQuestion.customMessageDialog
            tryCompare(guard.dialog, "opened", true)
            mouseClick(buttonOf(guard, DialogButtonBox.AcceptRole))
            tryCompare(guard, "visible", false)
        }
        const question = actions.fileChangedQuestion
        tryCompare(question.dialog, "opened", true)
        compare(question.messageType, Message.Question)
        compare(testFiles.readFile(projectUrl), written)
        verify(rendererWrapper.isProjectModified)
        verify(rendererWrapper.isProjectOpened)

        mouseClick(findChild(question.dialog.footer, data.answer))
        tryCompare(question, "visible", false)
        if (data.answer === "keepButton") {
            compare(testFiles.readFile(projectUrl), written)
            verify(rendererWrapper.isProjectModified)
            verify(rendererWrapper.isProjectOpened)
            compare(objectCount(), 1)
            return
        }
        // The window takes the file as it is now, and the command waits for the user again.
        if (data.answer === "reloadButton") {
            compare(testFiles.readFile(projectUrl), written)
            verify(rendererWrapper.isProjectOpened)
            verify(!rendererWrapper.isProjectModified)
            compare(objectCount(), 0)
            verify(!actions.saveProject.enabled)
            return
        }
        compare(JSON.parse(testFiles.readFile(projectUrl)).Objects.length, 1)
        compare(rendererWrapper.isProjectOpened, data.command !== "closeProject")
        if (data.command === "saveProject")
            verify(!rendererWrapper.isProjectModified)
    }

    // A file whose objects share an id opens mended: the user is told, and Save writes the mended file.
    function test_mendedLoadIsToldAndSavable() {
        openProject("mended ids")
        const projectUrl = "file://" + rendererWrapper.openedProject
        addShape()
        actions.saveProject.trigger()
        verify(!rendererWrapper.isProjectModified)
        const project = JSON.parse(testFiles.readFile(projectUrl))
        project.Objects.push(project.Objects[0])
        verify(testFiles.writeFile(projectUrl, JSON.stringify(project)))
        const shown = createTemporaryObject(spyComponent, testCase, { target: messageEngine, signalName: "display" })
        messageEngine.enabled = true
        shown.clear()

        rendererWrapper.isProjectOpened = false
        fileSystemManager.onOpenProjectClicked(rendererWrapper, projectUrl)
        messageEngine.enabled = false
        verify(rendererWrapper.isProjectOpened)
        compare(shown.count, 1)
        compare(shown.signalArguments[0][0], MessageEngineInterface.ProjectObjectIdsMended)
        compare(objectCount(), 2)
        verify(rendererWrapper.isProjectModified)
        verify(actions.saveProject.enabled)

        actions.saveProject.trigger()
        verify(!rendererWrapper.isProjectModified)
        verify(!actions.saveProject.enabled)
        const saved = JSON.parse(testFiles.readFile(projectUrl)).Objects
        compare(saved.length, 2)
        verify(saved[0].UID !== saved[1].UID)
    }

    // A global variable whose file cannot be written: the core's error is shown, the editor stays open
    // with the user's values, and cancelled then, the registry holds what the file held.
    function test_failedGlobalVariableSaveKeepsTheEditor() {
        const library = openProject("unsavable variable")
        const globals = fileSystemManager.globalsManager
        const file = library + "/GlobalVariables/lot.egv"
        actions.openGlobalVariable.open(globals.onCreateGlobalVariableClicked(library, "lot",
                                                                              GlobalsManager.GlobalVariableTypes.Counter))
        const editor = actions.openGlobalVariable.globalVariableEditor
        tryVerify(() => editor.dialog.opened)
        const wrapper = editor.variableInterfaceWrapper
        verify(wrapper)
        verify(!wrapper.reversedSectionSequence.value)
        const reversed = findChild(editor.dialog.contentItem, "reversedSectionSequence")
        verify(reversed)
        mouseClick(reversed)
        verify(wrapper.reversedSectionSequence.value)
        // A folder where the file was: whoever runs the test, nothing can be written there.
        verify(testFiles.removeFile(file))
        verify(testFiles.makeFolder(file))
        const shown = createTemporaryObject(spyComponent, testCase, { target: messageEngine, signalName: "display" })
        const announced = createTemporaryObject(spyComponent, testCase, { target: globals,
                                                                          signalName: "globalVariableChanged" })
        messageEngine.enabled = true
        shown.clear()

        mouseClick(findChild(editor.dialog.footer, "saveButton"))
        messageEngine.enabled = false
        compare(shown.count, 1)
        verify([MessageEngineInterface.FileOpeningError, MessageEngineInterface.FileSavingError]
               .includes(shown.signalArguments[0][0]))
        compare(announced.count, 0)
        verify(editor.visible)
        verify(editor.dialog.opened)
        compare(editor.variableInterfaceWrapper, wrapper)
        verify(wrapper.reversedSectionSequence.value)

        mouseClick(findChild(editor.dialog.footer, "cancelButton"))
        tryCompare(editor, "visible", false)
        compare(announced.count, 0)
        const reopened = globals.getGlobalVariableInterfaceWrapper(file)
        verify(reopened)
        verify(!reopened.reversedSectionSequence.value)
        globals.onRejectGlobalVariableClicked()
    }

    function test_globalVariableFileChangedOnDisk_data() {
        return [
            { tag: "save anyway", answer: "replaceButton" },
            { tag: "reload from disk", answer: "reloadButton" },
            { tag: "cancel", answer: "keepButton" }
        ]
    }

    // The global variable's file written by another program while it is edited: SAVE asks the three-way
    // question over the editor, which stays open unless the file was written.
    function test_globalVariableFileChangedOnDisk(data) {
        const library = openProject("variable changed on disk " + data.tag)
        const globals = fileSystemManager.globalsManager
        const file = library + "/GlobalVariables/lot.egv"
        actions.openGlobalVariable.open(globals.onCreateGlobalVariableClicked(library, "lot",
                                                                              GlobalsManager.GlobalVariableTypes.Counter))
        const editor = actions.openGlobalVariable.globalVariableEditor
        tryVerify(() => editor.dialog.opened)
        const wrapper = editor.variableInterfaceWrapper
        mouseClick(findChild(editor.dialog.contentItem, "reversedSectionSequence"))
        verify(wrapper.reversedSectionSequence.value)
        const elsewhere = JSON.parse(testFiles.readFile(file))
        elsewhere.Counter.Sections[0].Step = 7
        const written = JSON.stringify(elsewhere)
        verify(testFiles.writeFile(file, written))

        mouseClick(findChild(editor.dialog.footer, "saveButton"))
        const question = actions.fileChangedQuestion
        tryCompare(question.dialog, "opened", true)
        verify(editor.visible)
        compare(testFiles.readFile(file), written)
        mouseClick(findChild(question.dialog.footer, data.answer))
        tryCompare(question, "visible", false)

        if (data.answer === "replaceButton") {
            tryCompare(editor, "visible", false)
            const saved = JSON.parse(testFiles.readFile(file))
            verify(saved.Counter.ReversedSectionSequence)
            verify(saved.Counter.Sections[0].Step !== 7)
            return
        }
        verify(editor.visible)
        compare(editor.variableInterfaceWrapper, wrapper)
        if (data.answer === "keepButton") {
            compare(testFiles.readFile(file), written)
            verify(wrapper.reversedSectionSequence.value)
            mouseClick(findChild(editor.dialog.footer, "cancelButton"))
            tryCompare(editor, "visible", false)
        } else {
            // The editor shows the file as it is now, and saving it asks nothing more.
            verify(!wrapper.reversedSectionSequence.value)
            compare(wrapper.sections[0].step.value, 7)
            verify(!globals.isEditedVariableModified())
            mouseClick(findChild(editor.dialog.footer, "saveButton"))
            tryCompare(editor, "visible", false)
            verify(!question.visible)
            compare(JSON.parse(testFiles.readFile(file)).Counter.Sections[0].Step, 7)
        }
    }

    // A save that cannot write the file stops the pending command: nothing is closed or quit.
    function test_failedSaveStopsTheCommand() {
        const library = openProject("unsavable")
        addShape()
        // Without its folder the project file cannot be written, whoever runs the test.
        verify(testFiles.removeFolder(library))
        verify(rendererWrapper.isProjectOpened)
        const requests = quitProbe.requests

        actions.closeApplication.trigger()
        const question = actions.saveProjectQuestion.customMessageDialog
        tryCompare(question.dialog, "opened", true)
        mouseClick(buttonOf(question, DialogButtonBox.AcceptRole))
        tryCompare(question, "visible", false)
        verify(rendererWrapper.isProjectOpened)
        verify(rendererWrapper.isProjectModified)
        verify(!applicationWindow.closingApplication)
        compare(quitProbe.requests, requests)
    }

    // After DISCARD the package holds the editor's state, while the file and the unsaved mark stay.
    function test_exportAfterDiscardPacksTheEditorState() {
        openProject("export discarded")
        const projectUrl = "file://" + rendererWrapper.openedProject
        const fileBefore = testFiles.readFile(projectUrl)
        compare(JSON.parse(fileBefore).Objects.length, 0)
        addShape()

        actions.exportOpenedProject.trigger()
        const question = actions.saveProjectQuestion.customMessageDialog
        tryCompare(question.dialog, "opened", true)
        mouseClick(buttonOf(question, DialogButtonBox.DestructiveRole))
        tryCompare(question, "visible", false)
        // What the platform's file dialog hands on when a file is chosen.
        const packageUrl = newLibrary() + "/discarded.zip"
        fileSystemManager.onExportOpenedProjectClicked(rendererWrapper, packageUrl)
        verify(testFiles.exists(packageUrl))

        compare(testFiles.readFile(projectUrl), fileBefore)
        verify(rendererWrapper.isProjectModified)
        compare(objectCount(), 1)

        const target = newLibrary()
        fileSystemManager.onImportZipClicked(packageUrl, target, FileSystemManager.ImportOptions.None)
        tryCompare(fileSystemManager.packageImport, "busy", false)
        compare(JSON.parse(testFiles.readFile(target + "/export discarded.pro")).Objects.length, 1)
    }

    // SAVE that cannot write the file stops the export before a file is asked for.
    function test_failedSaveStopsTheExport() {
        const library = openProject("export unsavable")
        addShape()
        verify(testFiles.removeFolder(library))

        actions.exportOpenedProject.trigger()
        const question = actions.saveProjectQuestion.customMessageDialog
        tryCompare(question.dialog, "opened", true)
        let asked = false
        actions.saveProjectQuestion.functionToCall = () => { asked = true }
        mouseClick(buttonOf(question, DialogButtonBox.AcceptRole))
        tryCompare(question, "visible", false)
        verify(!asked)
        verify(rendererWrapper.isProjectModified)
    }

    // A new trigger replaces the pending continuation: only the last command runs.
    function test_lastCommandWins() {
        openProject("last wins")
        addShape()
        actions.closeProject.trigger()
        actions.openProject.trigger()
        const question = actions.saveProjectQuestion.customMessageDialog
        tryCompare(question.dialog, "opened", true)
        mouseClick(buttonOf(question, DialogButtonBox.DestructiveRole))
        tryCompare(actions.openProject.openProjectDialog, "visible", true)
        verify(rendererWrapper.isProjectOpened)
    }

    function test_openProjectChooser_data() {
        return [
            { tag: "OPEN", doubleClick: false },
            { tag: "double-click", doubleClick: true }
        ]
    }

    function test_openProjectChooser(data) {
        const library = openProject("chosen " + data.tag)
        const libraryName = decodeURIComponent(library.substring(library.lastIndexOf("/") + 1))
        rendererWrapper.isProjectOpened = false

        actions.openProject.trigger()
        const chooser = actions.openProject.openProjectDialog
        tryCompare(chooser.dialog, "opened", true)
        const open = findChild(chooser.dialog.footer, "openButton")
        const explorer = findChild(chooser, "libraryExplorer")
        const libraries = findChild(explorer, "folderListView")
        const files = findChild(explorer, "fileListView")

        chooseLibrary(explorer, libraryName)
        // The file list follows the library in the background too.
        const projectFile = "chosen " + data.tag + ".pro"
        tryVerify(() => {
            files.forceLayout()
            return files.count === 1 && files.itemAtIndex(0) && files.itemAtIndex(0).fileName === projectFile
        })
        compare(explorer.selectedFiles.length, 0)
        verify(!open.enabled)

        files.forceLayout()
        if (data.doubleClick) {
            mouseDoubleClickSequence(files.itemAtIndex(0))
        } else {
            mouseClick(files.itemAtIndex(0))
            verify(open.enabled)
            mouseClick(open)
        }
        tryCompare(chooser, "visible", false)
        verify(rendererWrapper.isProjectOpened)
        verify(rendererWrapper.openedProject.endsWith(projectFile))
    }

    // REPLACE overwrites the colliding project with the package's; SKIP and closing the question keep it.
    function test_importConflictAnswers_data() {
        return [
            { tag: "replace", answer: DialogButtonBox.AcceptRole, objects: 0 },
            { tag: "skip", answer: DialogButtonBox.RejectRole, objects: 1 },
            { tag: "closed", answer: -1, objects: 1 }
        ]
    }

    function test_importConflictAnswers(data) {
        const library = openProject("packed " + data.tag)
        const projectUrl = "file://" + rendererWrapper.openedProject
        const packageUrl = newLibrary() + "/package.zip"
        fileSystemManager.onExportClicked([projectUrl], packageUrl)
        // The library's copy moves on after the export.
        addShape()
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        rendererWrapper.isProjectOpened = false

        const importDialog = actions.importPackage.importDialog
        actions.importPackage.trigger()
        tryCompare(importDialog.dialog, "opened", true)
        chooseLibrary(findChild(importDialog, "libraryExplorer"), nameOf(library))
        findChild(importDialog, "fileDialog").selected = packageUrl
        importDialog.dialog.accept()
        tryCompare(fileSystemManager.packageImport, "busy", false)
        const question = actions.importPackage.importConflictsMessage
        question.content = "conflict"
        question.show()
        tryCompare(question.dialog, "opened", true)
        if (data.answer < 0)
            question.close()
        else
            mouseClick(buttonOf(question, data.answer))
        tryCompare(question, "visible", false)
        tryCompare(fileSystemManager.packageImport, "busy", false)

        fileSystemManager.onOpenProjectClicked(rendererWrapper, projectUrl)
        verify(rendererWrapper.isProjectOpened)
        compare(objectCount(), data.objects)
    }

    // While the package goes in, a progress bar and CANCEL show, and only then; CANCEL leaves the
    // library as it was, without it the files arrive.
    function test_importShowsProgressAndCancels_data() {
        return [
            { tag: "cancelled", cancel: true, byClosing: false },
            { tag: "window closed", cancel: true, byClosing: true },
            { tag: "let finish", cancel: false, byClosing: false }
        ]
    }

    function test_importShowsProgressAndCancels(data) {
        openProject("progress " + data.tag)
        const packageUrl = newLibrary() + "/progress.zip"
        fileSystemManager.onExportClicked(["file://" + rendererWrapper.openedProject], packageUrl)
        verify(testFiles.exists(packageUrl))
        rendererWrapper.isProjectOpened = false
        const target = newLibrary()
        verify(testFiles.writeFile(target + "/own.pro", "the library's own"))
        const before = testFiles.contentsBelow(target)

        const importDialog = actions.importPackage.importDialog
        actions.importPackage.trigger()
        tryCompare(importDialog.dialog, "opened", true)
        chooseLibrary(findChild(importDialog, "libraryExplorer"), nameOf(target))
        // What choosing the package in the file dialog leaves.
        findChild(importDialog, "fileDialog").selected = packageUrl
        findChild(importDialog, "zipSelector").textFieldText = fileSystemManager.nativeLocalPathName(packageUrl)
        importGate.hold()
        const job = fileSystemManager.packageImport
        mouseClick(findChild(importDialog.dialog.footer, "importButton"))
        tryCompare(importDialog, "visible", false)

        const progress = actions.importPackage.progressDialog
        tryVerify(() => importGate.reached())
        tryCompare(progress.dialog, "opened", true)
        verify(job.busy)
        verify(!actions.importPackage.enabled)
        // The package's size, once the import has started reading it.
        tryVerify(() => job.total > 0)
        const bar = findChild(progress, "importProgressBar")
        compare(bar.to, job.total)
        compare(bar.value, job.done)
        verify(bar.value < bar.to)
        if (data.cancel) {
            const cancel = findChild(progress.dialog.footer, "cancelImportButton")
            if (data.byClosing)
                progress.close()
            else
                mouseClick(cancel)
            // Asked once; the window stays until the import has stopped.
            tryCompare(cancel, "enabled", false)
            verify(progress.visible)
        }
        importGate.release()
        tryCompare(job, "busy", false)
        tryCompare(progress, "visible", false)
        verify(actions.importPackage.enabled)

        if (data.cancel) {
            compare(testFiles.contentsBelow(target), before)
        } else {
            verify(testFiles.exists(target + "/progress " + data.tag + ".pro"))
            compare(testFiles.readFile(target + "/own.pro"), "the library's own")
        }
    }

    function test_settingsStartWithOkDisabledAndCancelRestores() {
        const dialog = actions.settings.applicationSettingsDialog
        const settings = fileSystemManager.applicationSettings
        const stored = settings.metricSystem
        dialog.acceptEnabled = true
        actions.settings.trigger()
        tryCompare(dialog, "visible", true)
        verify(!dialog.acceptEnabled)

        settings.metricSystem = !stored
        dialog.dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(settings.metricSystem, stored)
    }
}
