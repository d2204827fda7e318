import QtQuick
import QtQuick.Controls
import QtTest
import Content
import CustomControls
import RendererWrapper

// Text typed into a property field without Return, in the whole main window with a real core and
// bridge: whatever would replace the field or read the project hands the typed text on first.
TestCase {
    id: testCase

    property int libraryNumber: 0

    name: "PendingEdits"
    when: windowShown

    Component {
        id: spyComponent

        SignalSpy {}
    }

    Component {
        id: contentComponent

        Content { }
    }

    // Messages queued before the window (the test program's start-up ones) are delivered to nobody:
    // else they open a box half a second after the window shows, which takes the keys wherever the
    // test is by then.
    function init() {
        testMessageEngine.enabled = true
        testMessageEngine.enabled = false
    }

    // The first object of the window's tree (items and their resources) that passes the test.
    function findObject(root, test) {
        const pending = [root]
        while (pending.length > 0) {
            const object = pending.shift()
            if (object !== root && test(object))
                return object
            if (object.data !== undefined) {
                for (let i = 0; i < object.data.length; ++i)
                    pending.push(object.data[i])
            }
        }
        return null
    }

    // A window with a saved project of two rectangles, "first" at (5, 2) and "second" at (40, 2),
    // the first of them selected; `prepare`, given the bridge, runs just before the save.
    function createEditor(prepare) {
        const window = createTemporaryObject(contentComponent, testCase, {
            fileSystemManager: testFileSystemManager,
            versionInfo: testVersionInfo,
            legalInfo: testLegalInfo,
            messageEngine: testMessageEngine
        })
        verify(window)
        // Wide enough for the canvas to show both objects beside the side bars.
        window.visibility = Window.Windowed
        window.width = 1600
        window.height = 900
        const renderer = findObject(window, object => object instanceof RendererWrapper)
        const actions = findObject(window, object => object instanceof Actions)
        verify(renderer && actions)

        libraryNumber += 1
        const libraryName = "pending" + libraryNumber
        testFileSystemManager.onCreateFolderClicked(libraryName)
        testFileSystemManager.onCreateProjectClicked(renderer,
                                                     testFileSystemManager.applicationSettings.libraryPath + "/"
                                                     + libraryName,
                                                     "edits", RendererWrapper.PrinterType.Halvar, 200, 16)
        verify(renderer.isProjectOpened)
        for (const x of [5, 40]) {
            renderer.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
            renderer.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
            renderer.onSceneClicked(x, 2, false)
        }
        renderer.selectedObjects[0].name.value = "second"
        renderer.objectsListModel.updateSelection(1, false)
        renderer.selectedObjects[0].name.value = "first"
        if (prepare)
            prepare(renderer)
        verify(testFileSystemManager.onSaveClicked(renderer))
        verify(!renderer.isProjectModified)

        window.requestActivate()
        tryVerify(() => window.active)
        // A frame drawn from here on shows all of the above; asked for, since every frame the
        // changes asked for may have been drawn while the window became active.
        window.update()
        verify(waitForRendering(window.contentItem))
        return { window: window, renderer: renderer, actions: actions }
    }

    // The visible part of the current page: pages of an earlier selection may linger, hidden.
    function shown(editor, objectName) {
        let part = null
        tryVerify(() => {
            part = findObject(editor.window, object => object.objectName === objectName && object.visible)
            return part !== null
        })
        return part
    }

    function nameField(editor) {
        return shown(editor, "nameProperty").textField
    }

    // Types into the field as a user does, without Return.
    function typeInto(field, text) {
        field.forceActiveFocus()
        verify(field.activeFocus)
        field.selectAll()
        for (const character of text) {
            verify(field.activeFocus, "the focus went to " + field.Window.activeFocusItem + " in "
                   + (field.Window.activeFocusItem ? field.Window.activeFocusItem.Window.window : null)
                   + ", active: " + field.Window.window.active)
            keyClick(character)
        }
        compare(field.text, text)
    }

    function listNames(renderer) {
        const model = renderer.objectsListModel
        const names = []
        for (let row = 0; row < model.rowCount(); ++row)
            names.push(model.data(model.index(row, 0), 256))
        return names.sort()
    }

    function savedObjects(renderer) {
        const text = testFiles.readFile("file://" + renderer.openedProject)
        verify(text.length > 0)
        return JSON.parse(text).Objects
    }

    function savedNames(renderer) {
        return savedObjects(renderer).map(object => object.Name).sort()
    }

    function listRow(editor, name) {
        const row = findObject(editor.window, object => object.nameRole === name && object.held !== undefined)
        verify(row)
        return row
    }

    function canvasArea(editor) {
        const picture = findObject(editor.window, object => object instanceof Image && object.fillMode === Image.Pad
                                                            && object.cache === false)
        verify(picture)
        // The picture's own area, not one of the selected objects' frames drawn over it.
        const area = findObject(picture, object => object instanceof MouseArea && object.parent === picture)
        verify(area)
        return area
    }

    function questionOf(editor) {
        return editor.actions.saveProjectQuestion.customMessageDialog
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

    function closeDialogs(editor) {
        for (const dialog of [questionOf(editor), editor.actions.openProject.openProjectDialog,
                              editor.actions.createProject.newProjectDialog])
            dialog.close()
    }

    // Another object chosen in the list or on the canvas: the typed name is the first object's now.
    function test_selectionChangeHandsTheNameOn_data() {
        return [
            { tag: "click in the object list", road: "list" },
            { tag: "click on the canvas", road: "canvas" }
        ]
    }

    function test_selectionChangeHandsTheNameOn(data) {
        const editor = createEditor()
        const field = nameField(editor)
        typeInto(field, "renamed")
        compare(listNames(editor.renderer), ["first", "second"])

        if (data.road === "list")
            mouseClick(listRow(editor, "second"))
        else
            mouseClick(canvasArea(editor), 45, 4)
        compare(editor.renderer.selectedObjects.length, 1)
        compare(editor.renderer.selectedObjects[0].name.value, "second")

        compare(listNames(editor.renderer), ["renamed", "second"])
        verify(editor.renderer.isProjectModified)
        verify(editor.renderer.isUndoEnabled)
        compare(nameField(editor).text, "second")
    }

    // Ctrl+S writes what the fields show, whether or not the project had other changes.
    function test_saveWritesWhatTheFieldShows_data() {
        return [
            { tag: "name, project unchanged", field: "name", modified: false },
            { tag: "name, project changed", field: "name", modified: true },
            { tag: "X, project unchanged", field: "x", modified: false }
        ]
    }

    function test_saveWritesWhatTheFieldShows(data) {
        const editor = createEditor()
        if (data.modified) {
            editor.renderer.selectedObjects[0].y.value = 3
            verify(editor.renderer.isProjectModified)
        }
        if (data.field === "name")
            typeInto(nameField(editor), "renamed")
        else
            typeInto(shown(editor, "x").spinBox.contentItem, "42")
        verify(editor.actions.saveProject.enabled)

        keySequence("Ctrl+S")

        verify(!editor.renderer.isProjectModified)
        const first = savedObjects(editor.renderer).filter(object => object.Name !== "second")[0]
        if (data.field === "name") {
            compare(first.Name, "renamed")
        } else {
            compare(first.Name, "first")
            compare(first.X, 42)
        }
    }

    // A typed name is a change: the commands that would leave the project ask about it.
    function test_guardAsksAboutATypedName_data() {
        return [
            { tag: "Ctrl+O", keys: "Ctrl+O" },
            { tag: "Ctrl+W", keys: "Ctrl+W" },
            { tag: "closing the window", keys: "" }
        ]
    }

    function test_guardAsksAboutATypedName(data) {
        const editor = createEditor()
        typeInto(nameField(editor), "renamed")
        if (data.keys.length > 0)
            keySequence(data.keys)
        else
            editor.window.close()
        const question = questionOf(editor)
        tryCompare(question.dialog, "opened", true)
        verify(editor.renderer.isProjectModified)
        compare(listNames(editor.renderer), ["renamed", "second"])

        mouseClick(buttonOf(question, DialogButtonBox.AcceptRole))
        tryCompare(question, "visible", false)
        compare(savedNames(editor.renderer), ["renamed", "second"])
        closeDialogs(editor)
    }

    // The editor's command of this name, as its tool bar button gives it.
    function editorCommand(editor, name) {
        const commands = findObject(editor.window, object => object.undo !== undefined && object.pasteObject !== undefined)
        verify(commands && commands[name], name)
        return commands[name]
    }

    // Names in the list's order, top layer first.
    function listOrder(renderer) {
        const model = renderer.objectsListModel
        const names = []
        for (let row = 0; row < model.rowCount(); ++row)
            names.push(model.data(model.index(row, 0), 256))
        return names
    }

    // The selected object's frame on the canvas, dragged by the pointer a step at a time.
    function dragOnTheCanvas(editor, dx) {
        let frame = null
        tryVerify(() => {
            frame = findObject(editor.window, object => object.objectName === "objectPreview" && object.visible
                                                       && object.wrapper === editor.renderer.selectedObjects[0])
            return frame !== null
        })
        const area = findObject(frame, object => object instanceof MouseArea)
        verify(area)
        const y = area.height / 2
        mousePress(area, 3, y)
        for (let x = 3; x <= 3 + dx; x += 2)
            mouseMove(area, x, y, -1, Qt.LeftButton)
        mouseRelease(area, 3 + dx, y)
    }

    // A row of the list dragged by the pointer below the row under it.
    function dragInTheList(editor, name) {
        const row = listRow(editor, name)
        const x = row.width / 2
        mousePress(row, x, row.height / 2)
        for (let y = row.height / 2; y <= row.height * 2; y += 2) {
            mouseMove(row, x, y, -1, Qt.LeftButton)
            wait(0)
        }
        mouseRelease(row, x, row.height * 2)
    }

    // A name typed without Return, then a command, by a drag of the mouse where it has one: the name is handed on once,
    // before the command, as a step of its own, and the command is one step.
    function test_commandHandsTheTypedNameOnOnce_data() {
        return [
            { tag: "drag on the canvas", command: "drag", after: ["renamed", "second"], undone: ["renamed", "second"] },
            { tag: "Undo", command: "undo", after: ["first", "second"] },
            { tag: "Delete", command: "deleteObject", after: ["second"], undone: ["renamed", "second"] },
            { tag: "Paste", command: "pasteObject", after: ["renamed", "second", "second(1)"],
              undone: ["renamed", "second"] },
            { tag: "layer move in the list", command: "layers", after: ["renamed", "second"], order: ["renamed", "second"],
              undone: ["renamed", "second"] }
        ]
    }

    function test_commandHandsTheTypedNameOnOnce(data) {
        const editor = createEditor()
        const renderer = editor.renderer
        const first = renderer.selectedObjects[0]
        const x = first.x.value
        if (data.command === "pasteObject") {
            renderer.objectsListModel.updateSelection(0, false)
            renderer.onCopyClicked()
            renderer.objectsListModel.updateSelection(1, false)
            compare(renderer.selectedObjects, [first])
        }
        const field = nameField(editor)
        const handedOn = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "accepted" })
        typeInto(field, "renamed")
        compare(listOrder(renderer), ["second", "first"])

        if (data.command === "drag")
            dragOnTheCanvas(editor, 12)
        else if (data.command === "layers")
            dragInTheList(editor, "second")
        else
            editorCommand(editor, data.command).trigger()

        compare(handedOn.count, 1)
        compare(listNames(renderer), data.after)
        if (data.order)
            compare(listOrder(renderer), data.order)
        if (data.command === "drag")
            verify(first.x.value > x)
        if (data.command === "undo") {
            // The undo took back the name handed on, and only it.
            renderer.onRedoClicked()
            compare(listNames(renderer), ["renamed", "second"])
            return
        }
        // One step takes back the command, the next the name.
        if (data.undone) {
            renderer.onUndoClicked()
            compare(listNames(renderer), data.undone)
            if (data.command === "drag")
                compare(renderer.selectedObjects[0].x.value, x)
        }
        renderer.onUndoClicked()
        compare(listNames(renderer), ["first", "second"])
        compare(handedOn.count, 1)
    }

    function editorCommands(editor) {
        const commands = findObject(editor.window, object => object.undo !== undefined && object.pasteObject !== undefined)
        verify(commands)
        return commands
    }

    // The menu bar's items that lead to the command's item, that item last; null where no menu holds it.
    function menuPath(window, action) {
        const bar = window.menuBar
        const pathIn = menu => {
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (item.action === action)
                    return [item]
                if (item.subMenu) {
                    const path = pathIn(item.subMenu)
                    if (path)
                        return [item].concat(path)
                }
            }
            return null
        }
        for (let i = 0; i < bar.count; ++i) {
            const path = pathIn(bar.menuAt(i))
            if (path)
                return [bar.itemAt(i)].concat(path)
        }
        return null
    }

    function toolButton(editor, action) {
        return findObject(editor.window, object => object instanceof ToolButton && object.action === action && object.visible)
    }

    // How a user reaches the command: its keys, its tool bar button or its menu item.
    function triggerAsAUser(editor, action, road) {
        if (road === "keys") {
            keySequence(String(action.shortcut))
        } else if (road === "tool bar") {
            const button = toolButton(editor, action)
            verify(button, "no tool button for " + action.text)
            mouseClick(button)
        } else {
            const path = menuPath(editor.window, action)
            verify(path, "no menu item for " + action.text)
            for (const item of path) {
                tryVerify(() => item.visible && item.width > 0, 5000, item.text)
                mouseClick(item)
            }
        }
    }

    // Every command of the menus, the tool bar and the keys, by each road a user takes to it while the
    // name field holds typed text: each hands the text on once, before it acts.
    function test_everyCommandHandsTheTypedNameOn_data() {
        const rows = []
        const guarded = ["createProject", "openProject", "exportOpenedProject", "exportPackage", "closeProject",
                         "closeApplication"]
        for (const name of guarded)
            rows.push({ tag: name + " by the menu", set: "actions", name: name, road: "menu", asks: true })
        for (const name of ["newGlobalVariable", "openGlobalVariable", "importPackage", "settings", "saveProject"])
            rows.push({ tag: name + " by the menu", set: "actions", name: name, road: "menu" })
        for (const name of ["undo", "redo", "copyObject", "pasteObject", "deleteObject", "zoomIn", "zoomOut", "resetZoom"])
            rows.push({ tag: name + " by the menu", set: "editorActions", name: name, road: "menu" })
        for (const name of ["createProject", "openProject", "saveProject", "undo", "redo", "copyObject", "pasteObject",
                            "deleteObject", "zoomIn", "zoomOut", "openProjectParameters"]) {
            const set = ["createProject", "openProject", "saveProject"].includes(name) ? "actions" : "editorActions"
            rows.push({ tag: name + " by the tool bar", set: set, name: name, road: "tool bar",
                        asks: guarded.includes(name) })
        }
        // The keys a text field leaves to the window.
        for (const name of ["createProject", "openProject", "closeProject", "saveProject"])
            rows.push({ tag: name + " by its keys", set: "actions", name: name, road: "keys", asks: name !== "saveProject" })
        for (const name of ["zoomIn", "zoomOut"])
            rows.push({ tag: name + " by its keys", set: "editorActions", name: name, road: "keys" })
        return rows
    }

    function test_everyCommandHandsTheTypedNameOn(data) {
        // Something to paste and something to redo.
        const editor = createEditor(renderer => {
            renderer.onCopyClicked()
            renderer.selectedObjects[0].y.value = 3
            renderer.onUndoClicked()
        })
        const renderer = editor.renderer
        verify(renderer.isRedoEnabled)
        compare(renderer.selectedObjects[0].name.value, "first")
        const commands = data.set === "actions" ? editor.actions : editorCommands(editor)
        const action = commands[data.name]
        const field = nameField(editor)
        const handedOn = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "accepted" })
        typeInto(field, "renamed")
        verify(action.enabled, data.name)

        triggerAsAUser(editor, action, data.road)

        compare(handedOn.count, 1)
        const names = listNames(renderer)
        if (data.name === "undo") {
            // The name was the last step, and the undo took it back.
            compare(names, ["first", "second"])
            renderer.onRedoClicked()
            compare(listNames(renderer), ["renamed", "second"])
        } else if (data.name === "deleteObject") {
            compare(names, ["second"])
            renderer.onUndoClicked()
            compare(listNames(renderer), ["renamed", "second"])
        } else if (data.name === "copyObject") {
            // The copy is of the renamed object.
            renderer.onPasteClicked()
            compare(listNames(renderer).filter(name => name.startsWith("renamed")).length, 2)
        } else {
            verify(names.includes("renamed"), String(names))
        }
        if (data.asks) {
            const question = questionOf(editor)
            tryCompare(question.dialog, "opened", true)
            mouseClick(buttonOf(question, DialogButtonBox.RejectRole))
            tryCompare(question, "visible", false)
            verify(renderer.isProjectOpened)
        }
        if (data.name === "openProjectParameters")
            action.projectParameters.close()
    }

    // The walk above takes every command that a menu, the tool bar or a key offers.
    function test_everyOfferedCommandIsWalked() {
        const editor = createEditor()
        const walked = test_everyCommandHandsTheTypedNameOn_data().map(row => row.set + "." + row.name)
        for (const set of ["actions", "editorActions"]) {
            const commands = set === "actions" ? editor.actions : editorCommands(editor)
            for (const name in commands) {
                const action = commands[name]
                if (!(action instanceof Action))
                    continue
                const offered = menuPath(editor.window, action) !== null || toolButton(editor, action) !== null
                                || (action.shortcut !== undefined && String(action.shortcut) !== "")
                if (offered)
                    verify(walked.includes(set + "." + name), set + "." + name + " is not walked")
            }
        }
    }

    // A name another object holds is not handed on and stops nothing.
    function test_unacceptableNameStopsNothing() {
        const editor = createEditor()
        const field = nameField(editor)
        typeInto(field, "second")
        verify(!field.acceptableInput)
        verify(!editor.actions.saveProject.enabled)

        keySequence("Ctrl+O")
        tryCompare(editor.actions.openProject.openProjectDialog, "visible", true)
        verify(!questionOf(editor).visible)
        verify(!editor.renderer.isProjectModified)
        compare(listNames(editor.renderer), ["first", "second"])
        closeDialogs(editor)

        mouseClick(listRow(editor, "second"))
        compare(editor.renderer.selectedObjects[0].name.value, "second")
        compare(listNames(editor.renderer), ["first", "second"])
        verify(!editor.renderer.isProjectModified)
    }
}
