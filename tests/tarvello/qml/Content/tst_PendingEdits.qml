import QtQuick
import QtQuick.Controls
import QtTest
import Content
import RendererWrapper

// Text typed into a property field without Return, in the whole main window with a real core and
// bridge: whatever would replace the field or read the project hands the typed text on first.
TestCase {
    id: testCase

    property int libraryNumber: 0

    name: "PendingEdits"
    when: windowShown

    Component {
        id: contentComponent

        Content { }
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
    // the first of them selected.
    function createEditor() {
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
        verify(testFileSystemManager.onSaveClicked(renderer))
        verify(!renderer.isProjectModified)

        window.requestActivate()
        tryVerify(() => window.active)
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
        for (const character of text)
            keyClick(character)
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
