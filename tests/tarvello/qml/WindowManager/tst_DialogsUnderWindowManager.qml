import QtQuick
import QtQuick.Controls
import QtTest
import Content
import CustomComponents
import GlobalsManager
import RendererWrapper
import Editor as Editor
import WindowPlacement

// The main window and its dialogs under a real X server with a window manager, read back as the
// window manager sees them: every dialog is a dialog window, transient for the main window, with
// no minimise action, inside the screen with the frame the manager draws.
TestCase {
    id: testCase

    name: "DialogsUnderWindowManager"
    when: windowShown

    Component {
        id: contentComponent

        Content { }
    }

    readonly property var screen: Qt.application.screens[0]

    // Seen in the log of an hour's use: a timer started on a thread other than its object's, and text
    // laid out in a font whose glyphs give no extent. Neither may happen as the dialogs come and go.
    function init() {
        failOnWarning(/Timers cannot be started from another thread|Failed to compute left\/right minimum bearings/)
    }

    function cleanup() {
        testCase.Window.window.show()
    }

    function findObject(root, test) {
        const pending = [root]
        while (pending.length > 0) {
            const object = pending.shift()
            if (object !== root && test(object))
                return object
            if (object && object.data !== undefined) {
                for (let i = 0; i < object.data.length; ++i)
                    pending.push(object.data[i])
            }
        }
        return null
    }

    function closeMessageBoxes() {
        for (const open of messageProbe.windows()) {
            if (open instanceof CustomMessageDialog && open.visible)
                open.close()
        }
        tryVerify(() => !messageProbe.windows().some(w => w instanceof CustomMessageDialog && w.visible))
    }

    // As the program runs where alone: no other window on screen while the main window and its dialogs
    // are made and shown. The test's window is back while the main window is made, as a window made
    // inside it shows only with it.
    function createWindow(alone) {
        const harness = testCase.Window.window
        if (alone)
            harness.hide()
        let window = null
        try {
            window = createTemporaryObject(contentComponent, testCase, {
                fileSystemManager: testFileSystemManager,
                versionInfo: testVersionInfo,
                legalInfo: testLegalInfo,
                messageEngine: testMessageEngine
            })
        } finally {
            harness.show()
        }
        verify(window)
        verify(waitForRendering(window.contentItem))
        // Enabled, the engine shows what it held at once.
        tryCompare(testMessageEngine, "enabled", true)
        closeMessageBoxes()
        tryCompare(window, "visibility", Window.Maximized)
        if (alone)
            harness.hide()
        const renderer = findObject(window, object => object instanceof RendererWrapper)
        testFileSystemManager.onCreateProjectClicked(renderer, testFileSystemManager.applicationSettings.libraryPath,
                                                     "window manager " + Date.now(), RendererWrapper.PrinterType.Halvar,
                                                     200, 16)
        verify(renderer.isProjectOpened)
        return window
    }

    // The frame the window manager drew around the window: left, right, top, bottom.
    function frameOf(window) {
        let extents = []
        tryVerify(() => (extents = windowManagerProbe.property(window, "_NET_FRAME_EXTENTS")).length === 4,
                  5000, "the window manager names the frame")
        return { left: Number(extents[0]), right: Number(extents[1]), top: Number(extents[2]), bottom: Number(extents[3]) }
    }

    // No item below the given one waits to be laid out.
    function laidOut(item) {
        if (isPolishScheduled(item))
            return false
        for (let i = 0; i < item.children.length; ++i) {
            if (!laidOut(item.children[i]))
                return false
        }
        return true
    }

    function geometryOf(window) {
        return Qt.rect(window.x, window.y, window.width, window.height)
    }

    // Where the window with its frame lies outside the screen, where it is now or at the geometry it had
    // then; empty where it lies inside.
    function outsideScreen(window, what, geometry) {
        const frame = frameOf(window)
        const area = Qt.rect(screen.virtualX, screen.virtualY, screen.desktopAvailableWidth, screen.desktopAvailableHeight)
        const inner = geometry || geometryOf(window)
        const outer = Qt.rect(inner.x - frame.left, inner.y - frame.top, inner.width + frame.left + frame.right,
                              inner.height + frame.top + frame.bottom)
        if (outer.x >= area.x && outer.y >= area.y && outer.x + outer.width <= area.x + area.width
                && outer.y + outer.height <= area.y + area.height)
            return ""
        return "%1 framed at (%2, %3 %4 x %5) lies outside the screen %6 x %7".arg(what).arg(outer.x).arg(outer.y)
               .arg(outer.width).arg(outer.height).arg(area.width).arg(area.height)
    }

    function verifyFramedInsideScreen(window, what, geometry) {
        const outside = outsideScreen(window, what, geometry)
        verify(outside === "", outside)
    }

    // What the window asks of the window manager's frame (_MOTIF_WM_HINTS: flags, functions,
    // decorations): bit 3 of the functions and bit 5 of the decorations are minimising, bit 4 and
    // bit 6 maximising.
    function verifyNoMinimiseButton(dialog, what) {
        const hints = windowManagerProbe.property(dialog, "_MOTIF_WM_HINTS").map(value => Number(value))
        compare(hints.length, 5, what + " describes its frame")
        verify(hints[0] & 1, what + " names the actions it allows")
        verify(hints[0] & 2, what + " names the decorations it wants")
        compare(hints[1] & (1 | 8 | 16), 0, what + " can be neither minimised nor maximised: " + hints)
        compare(hints[2] & (1 | 32 | 64), 0, what + " has no minimise or maximise button: " + hints)
        verify(hints[1] & 32, what + " can be closed: " + hints)
    }

    // What the window manager lets the user do with the shown dialog, as it names it on the window.
    function allowedActions(dialog, what) {
        let actions = []
        tryVerify(() => (actions = windowManagerProbe.property(dialog, "_NET_WM_ALLOWED_ACTIONS")).length > 0, 5000,
                  what + " is managed")
        return actions
    }

    // The dialog keeps its size: the window manager offers neither maximising nor resizing. Openbox
    // grants minimising to every dialog window whatever the window asks, so that check is an expected
    // failure under it; minimising then takes the dialog and its opener together.
    function verifyAllowedActions(dialog, what) {
        const actions = allowedActions(dialog, what)
        for (const action of ["_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"])
            verify(actions.indexOf(action) < 0, "%1 allows %2: %3".arg(what).arg(action).arg(actions))
        verify(actions.indexOf("_NET_WM_ACTION_CLOSE") >= 0, what + " can be closed: " + actions)
        expectFailContinue("", "openbox offers minimising for every dialog window")
        verify(actions.indexOf("_NET_WM_ACTION_MINIMIZE") < 0, "%1 can be minimised: %2".arg(what).arg(actions))
    }

    function verifyTransientDialog(dialog, window, what) {
        closeMessageBoxes()
        window.requestActivate()
        tryCompare(window, "active", true)
        dialog.show()
        tryCompare(dialog, "visible", true)
        tryCompare(dialog, "active", true)
        compare(windowManagerProbe.property(dialog, "_NET_WM_WINDOW_TYPE")[0], "_NET_WM_WINDOW_TYPE_DIALOG",
                what + " is a dialog window")
        compare(windowManagerProbe.property(dialog, "WM_TRANSIENT_FOR")[0], windowManagerProbe.windowId(window),
                what + " is transient for the main window")
        verifyNoMinimiseButton(dialog, what)
        verifyAllowedActions(dialog, what)
        verifyFramedInsideScreen(dialog, what)
    }

    function hidden(window) {
        return windowManagerProbe.property(window, "_NET_WM_STATE").indexOf("_NET_WM_STATE_HIDDEN") >= 0
    }

    // Minimised as with the frame's button: the window manager hides the dialog and the main window
    // together, and the program learns it from the states the manager gives them.
    function minimiseAsAUser(minimised, window, dialog, what) {
        // A user minimises a dialog that is on screen with its content shown.
        tryCompare(dialog.dialog, "opened", true)
        verify(windowManagerProbe.minimise(minimised))
        tryVerify(() => hidden(dialog), 5000, what + " is minimised")
        tryVerify(() => hidden(window), 5000, "the main window is minimised, not left blocked on screen")
        tryCompare(window, "visibility", Window.Minimized)
    }

    // Restored as from a taskbar: both are back, the main window as it was, the dialog above it with the
    // focus.
    function restoreAsAUser(restored, window, dialog, what) {
        verify(windowManagerProbe.activate(restored))
        tryVerify(() => !hidden(window) && !hidden(dialog), 5000, "both come back")
        tryCompare(window, "visibility", Window.Maximized)
        tryCompare(dialog, "visible", true)
        tryCompare(dialog, "active", true)
        const dialogId = windowManagerProbe.windowId(dialog)
        const windowId = windowManagerProbe.windowId(window)
        // Bottom to top.
        let stacking = []
        tryVerify(() => (stacking = windowManagerProbe.rootProperty("_NET_CLIENT_LIST_STACKING")).indexOf(dialogId)
                        > stacking.indexOf(windowId) && stacking.indexOf(windowId) >= 0, 5000,
                  "%1 (%2) is above the main window (%3): %4".arg(what).arg(dialogId).arg(windowId).arg(stacking))
    }

    function dialogsOf(window) {
        const actions = findObject(window, object => object instanceof Actions)
        const editorActions = findObject(window, object => object instanceof Editor.Actions)
        return {
            "about": findObject(window, object => object instanceof About),
            "settings": actions.settings.applicationSettingsDialog,
            "open project": actions.openProject.openProjectDialog,
            "new project": actions.createProject.newProjectDialog,
            "new global variable": actions.newGlobalVariable.newGlobalVariableDialog,
            "import": actions.importPackage.importDialog,
            "export": actions.exportPackage.exportDialog,
            "save question": actions.saveProjectQuestion.customMessageDialog,
            "open global variable": actions.openGlobalVariable.openGlobalVariableDialog,
            "printing parameters": editorActions.openProjectParameters.projectParameters
        }
    }

    function test_dialogsAreTransientDialogs() {
        const window = createWindow()
        const dialogs = dialogsOf(window)
        for (const what in dialogs) {
            const dialog = dialogs[what]
            verify(dialog, what)
            verifyTransientDialog(dialog, window, what)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }

    function test_minimisingTakesTheQuestionAndItsOpenerTogether_data() {
        return [
            { tag: "the main window minimised, restored from the taskbar", minimised: "window", restored: "window" },
            { tag: "the question minimised, the main window restored from the taskbar", minimised: "question",
              restored: "window" },
            { tag: "the question minimised and activated", minimised: "question", restored: "question" }
        ]
    }

    // Minimising either the main window or its open question hides both: the main window is never
    // left blocked with its question out of sight. Restored, both are back, the question on top.
    function test_minimisingTakesTheQuestionAndItsOpenerTogether(data) {
        const window = createWindow()
        const question = dialogsOf(window)["save question"]
        verifyTransientDialog(question, window, "the question")
        const windows = { "window": window, "question": question }
        minimiseAsAUser(windows[data.minimised], window, question, "the question")
        restoreAsAUser(windows[data.restored], window, question, "the question")
        question.close()
        tryCompare(question, "visible", false)
    }

    // A dialog that ends by opening another, as the dialog that makes a variable opens its editor, leaves
    // the new one to the main window: minimising it takes the main window along, never leaving it
    // blocked with nothing on screen.
    function test_dialogOpenedAsItsOpenerEndsBelongsToTheMainWindow() {
        const window = createWindow()
        const actions = findObject(window, object => object instanceof Actions)
        const workspace = testFileSystemManager.applicationSettings.libraryPath
        verify(testFiles.makeFolder(workspace + "/library " + Date.now() + "/GlobalVariables"))
        const maker = actions.newGlobalVariable.newGlobalVariableDialog
        verifyTransientDialog(maker, window, "the dialog that makes a variable")
        maker.selectedVariableName = "made " + Date.now()
        const create = findObject(maker.dialog.footer, object => object.objectName === "createVariableButton")
        tryVerify(() => create.enabled, 5000, "a variable can be made in the open project's library")
        mouseClick(create)
        const editor = actions.openGlobalVariable.globalVariableEditor
        tryCompare(editor, "visible", true)
        tryCompare(maker, "visible", false)
        compare(windowManagerProbe.property(editor, "WM_TRANSIENT_FOR")[0], windowManagerProbe.windowId(window),
                "the editor is transient for the main window")
        // A user minimises a window the window manager has put on screen and activated.
        tryCompare(editor, "active", true)
        minimiseAsAUser(editor, window, editor, "the editor")
        restoreAsAUser(window, window, editor, "the editor")
        editor.dialog.reject()
        tryCompare(editor, "visible", false)
    }

    // Opens a new global variable of the kind, with as many entries, in the editor over the main
    // window, as the user does; returns the editor as its showing returns.
    function openVariableEditor(window, kind, entries) {
        const library = testFiles.newFolder()
        verify(testFiles.makeFolder(library + "/GlobalVariables"))
        const wrapper = testFileSystemManager.globalsManager.onCreateGlobalVariableClicked(
                          library, "variable " + Date.now(), kind)
        verify(wrapper)
        for (let i = 0; i < entries; ++i) {
            wrapper.addEntry()
            wrapper.selectedEntry.startTime.value = (i < 10 ? "0" : "") + i + ":00"
        }
        closeMessageBoxes()
        window.requestActivate()
        tryCompare(window, "active", true)
        const action = findObject(window, object => object instanceof Actions).openGlobalVariable
        action.open(wrapper)
        return action.globalVariableEditor
    }

    function test_dialogAppearsInsideTheScreen_data() {
        return [
            { tag: "calendar editor", kind: GlobalsManager.GlobalVariableTypes.Calendar, entries: 0 },
            { tag: "shift-code editor with twelve entries", kind: GlobalsManager.GlobalVariableTypes.ShiftCode,
              entries: 12 },
            { tag: "printing parameters", dialog: "printing parameters" },
            { tag: "settings", dialog: "settings" }
        ]
    }

    // A dialog is sized and placed with the frame the window manager gives it: that frame and the
    // dialog lie inside the screen, and it stays there once laid out.
    function test_dialogAppearsInsideTheScreen(data) {
        const window = createWindow(true)
        let dialog = null
        if (data.dialog) {
            dialog = dialogsOf(window)[data.dialog]
            closeMessageBoxes()
            window.requestActivate()
            tryCompare(window, "active", true)
            dialog.show()
        } else {
            dialog = openVariableEditor(window, data.kind, data.entries)
        }
        // Placed with a guessed frame as its showing returns, and again where that one was wrong once the
        // window manager has named the frame, before it draws it.
        compare(dialog.visible, true)
        tryVerify(() => !WindowPlacement.awaitsFrame(dialog), 5000, data.tag + ": the window manager names the frame")
        let outside = ""
        tryVerify(() => (outside = outsideScreen(dialog, data.tag + " once framed")) === "", 5000, outside)
        const placed = geometryOf(dialog)
        tryCompare(dialog, "active", true)
        tryVerify(() => laidOut(dialog.contentItem), 5000, data.tag + " is laid out")
        compare(geometryOf(dialog), placed, "%1 stays where it was placed".arg(data.tag))
        if (data.dialog)
            dialog.close()
        else
            dialog.dialog.reject()
        tryCompare(dialog, "visible", false)
    }

    // A page wider than the screen gets the whole width that the frame the window manager draws
    // leaves, not the width a guessed frame would leave; the rest scrolls.
    function test_editorWiderThanTheScreenTakesTheWholeWidth() {
        const window = createWindow(true)
        const editor = openVariableEditor(window, GlobalsManager.GlobalVariableTypes.Calendar, 0)
        tryCompare(editor, "visible", true)
        const frame = frameOf(editor)
        const room = screen.desktopAvailableWidth - frame.left - frame.right
        const page = findObject(editor.dialog.contentItem, object => object.objectName === "loader").item
        verify(page)
        if (page.implicitWidth + 2 * editor.dialog.padding <= room)
            skip("the calendar page fits the screen's width")
        tryCompare(editor, "width", room)
        verifyFramedInsideScreen(editor, "the calendar editor")
        editor.dialog.reject()
        tryCompare(editor, "visible", false)
    }

    // Restored, the main window keeps its whole frame, as the window manager draws it, on screen.
    function test_restoredMainWindowFrame() {
        const window = createWindow()
        window.showNormal()
        tryCompare(window, "visibility", Window.Windowed)
        tryVerify(() => window.width <= screen.width && window.height <= screen.height)
        // The window manager frames the restored window and may move it once more.
        let outside = ""
        tryVerify(() => (outside = outsideScreen(window, "the restored main window")) === "", 5000, outside)
    }

    // The window manager names the frame as an event after the dialog's showing has returned; the
    // dialog then lies inside the screen with that frame.
    function test_frameArrivesAfterTheShow() {
        const window = createWindow(true)
        const dialog = dialogsOf(window)["settings"]
        closeMessageBoxes()
        window.requestActivate()
        tryCompare(window, "active", true)
        dialog.show()
        verify(WindowPlacement.awaitsFrame(dialog), "the showing returned before the window manager answered")
        tryVerify(() => !WindowPlacement.awaitsFrame(dialog), 5000, "the window manager answers")
        let outside = ""
        tryVerify(() => (outside = outsideScreen(dialog, "the settings")) === "", 5000, outside)
        dialog.close()
        tryCompare(dialog, "visible", false)
        verify(!WindowPlacement.awaitsFrame(dialog))
    }

    function libraryRow(explorer, libraryName) {
        const libraries = findChild(explorer, "folderListView")
        for (let i = 0; i < libraries.count; ++i) {
            if (libraries.model.get(i, "fileName") === libraryName) {
                libraries.positionViewAtIndex(i, ListView.Contain)
                return libraries.itemAtIndex(i)
            }
        }
        return null
    }

    // The folder model sorts in the background, so the row is looked up and clicked until the library
    // is the chosen one.
    function chooseLibrary(explorer, libraryName) {
        tryVerify(() => {
            const item = libraryRow(explorer, libraryName)
            if (item)
                mouseClick(item)
            return String(explorer.selectedFolder).endsWith("/" + libraryName)
        })
    }

    // Imports a package of the open project back into its library through the import dialog, as a
    // user does: its file collides with the library's, and the core asks whether to replace it once
    // the import dialog has ended.
    function askImportQuestion(window) {
        const actions = findObject(window, object => object instanceof Actions)
        const renderer = findObject(window, object => object instanceof RendererWrapper)
        const workspace = testFileSystemManager.applicationSettings.libraryPath
        const name = "import library " + Date.now()
        testFileSystemManager.onCreateFolderClicked(name)
        testFileSystemManager.onCreateProjectClicked(renderer, workspace + "/" + name, "imported",
                                                     RendererWrapper.PrinterType.Halvar, 200, 16)
        verify(renderer.isProjectOpened)
        const packageUrl = testFiles.newFolder() + "/package.zip"
        testFileSystemManager.onExportClicked(["file://" + renderer.openedProject], packageUrl)
        verify(testFiles.exists(packageUrl))
        // The open project's own file is never replaced, so none is open.
        renderer.isProjectOpened = false

        closeMessageBoxes()
        window.requestActivate()
        tryCompare(window, "active", true)
        const importDialog = actions.importPackage.importDialog
        actions.importPackage.trigger()
        tryCompare(importDialog.dialog, "opened", true)
        chooseLibrary(findChild(importDialog, "libraryExplorer"), name)
        findChild(importDialog, "fileDialog").selected = packageUrl
        importDialog.dialog.accept()
        tryCompare(importDialog, "visible", false)
        const question = actions.importPackage.importConflictsMessage
        tryCompare(question, "visible", true, 10000)
        return question
    }

    function test_importQuestionBelongsToTheMainWindow_data() {
        return test_minimisingTakesTheQuestionAndItsOpenerTogether_data()
    }

    // The question the import asks once its dialog has ended is the main window's: minimising either
    // hides both, and restored, both are back with the question on top.
    function test_importQuestionBelongsToTheMainWindow(data) {
        const window = createWindow()
        const question = askImportQuestion(window)
        compare(windowManagerProbe.property(question, "WM_TRANSIENT_FOR")[0], windowManagerProbe.windowId(window),
                "the import question is transient for the main window")
        // A user minimises a window the window manager has taken on and activated, as the windows that
        // the import showed and hid on the way hand the activation back.
        allowedActions(question, "the import question")
        tryVerify(() => windowManagerProbe.exposed(question), 5000, "the program sees the import question on screen")
        const questionId = windowManagerProbe.windowId(question)
        tryVerify(() => windowManagerProbe.rootProperty("_NET_ACTIVE_WINDOW")[0] === questionId, 5000,
                  "the window manager activates the import question")
        tryCompare(question, "active", true)
        const windows = { "window": window, "question": question }
        minimiseAsAUser(windows[data.minimised], window, question, "the import question")
        restoreAsAUser(windows[data.restored], window, question, "the import question")
        question.close()
        tryCompare(question, "visible", false)
    }
}
