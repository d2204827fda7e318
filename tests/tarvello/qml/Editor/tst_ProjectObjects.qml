import QtQuick
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The object list over the real bridge: order, look, selection shared with the bridge, reordering by dragging.
TestCase {
    id: testCase

    name: "ProjectObjects"
    when: windowShown
    visible: true
    width: 300
    height: 500

    readonly property var model: rendererWrapper.objectsListModel

    Component {
        id: panelComponent

        Editor.ProjectObjects {
            width: 210
            height: 400
        }
    }

    // The main window's application side bar, as the editor's commands see it.
    Item {
        id: leftSideBar

        property int currentTabIndex: 1
        readonly property int editorIndex: 1
    }

    // The editor's commands, reached by their shortcuts.
    Editor.Actions {
        id: editorActions
    }

    ShownState {
        id: shownState
    }

    SignalSpy {
        id: movedSpy

        target: rendererWrapper.objectsListModel
        signalName: "itemMoved"
    }

    function findAll(item, predicate, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (predicate(child))
                found.push(child)
            findAll(child, predicate, found)
        }
        return found
    }

    function listView(panel) {
        return findAll(panel, item => item.cacheBuffer !== undefined && item.model !== undefined, [])[0]
    }

    // Every row the list has made, shown or kept hidden for the rows to come.
    function madeRows(panel) {
        return findAll(listView(panel), item => item.nameRole !== undefined && item.held !== undefined, [])
    }

    // The rows the list shows, top first.
    function rows(panel) {
        return madeRows(panel).filter(row => row.visible).sort((a, b) => a.y - b.y)
    }

    function rowNames(panel) {
        return rows(panel).map(row => row.nameRole)
    }

    // The rows once the list has laid out the model's order.
    function shownRows(panel) {
        tryVerify(() => String(rowNames(panel)) === String(modelNames()))
        return rows(panel)
    }

    function contentOf(row) {
        return findAll(row, item => item.radius === 1, [])[0]
    }

    function textOf(row) {
        return findAll(row, item => item.elide !== undefined, [])[0]
    }

    function imageOf(row) {
        return findAll(row, item => item.fillMode !== undefined, [])[0]
    }

    function modelNames() {
        const names = []
        for (let i = 0; i < model.rowCount(); ++i)
            names.push(model.data(model.index(i, 0), 256))
        return names
    }

    function selectedNames() {
        return rendererWrapper.selectedObjects.map(object => object.name.value)
    }

    // Each object's layer, by name; selects through the model, so the selection is cleared afterwards.
    function layersByName() {
        const layers = {}
        for (let i = 0; i < model.rowCount(); ++i) {
            model.updateSelection(i, false)
            layers[rendererWrapper.selectedObjects[0].name.value] = rendererWrapper.selectedObjects[0].layer.value
        }
        rendererWrapper.onOutsideSceneClicked()
        return layers
    }

    // Layers as the saved project holds them: reopening makes fresh wrappers, which read the library anew.
    function savedLayers() {
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        const count = model.rowCount()
        fileSystemManager.onOpenProjectClicked(rendererWrapper, rendererWrapper.openedProject)
        verify(rendererWrapper.isProjectOpened)
        compare(model.rowCount(), count)
        return layersByName()
    }

    // Layers as the project file holds them after a save, read without reopening the project.
    function writtenLayers() {
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        const layers = {}
        for (const object of JSON.parse(testFiles.readFile("file://" + rendererWrapper.openedProject)).Objects)
            layers[object.Name] = object.Z
        return layers
    }

    function openProject() {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "list",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
    }

    function place(type, variable, shape, x) {
        rendererWrapper.newObjectType.selectedObjectType = type
        rendererWrapper.newObjectType.selectedVariableType = variable
        rendererWrapper.newObjectType.selectedShapeType = shape
        rendererWrapper.onSceneClicked(x, 5, false)
    }

    function placeTexts(count) {
        for (let i = 0; i < count; ++i)
            place(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.None,
                  ShapeObjectInterfaceWrapper.Type.None, 5 + 30 * i)
        compare(model.rowCount(), count)
    }

    // Rectangles 4 apart, more than the list shows at once.
    function placeShapes(count) {
        for (let i = 0; i < count; ++i)
            place(ObjectInterfaceWrapper.ObjectType.Shape, ObjectInterfaceWrapper.VariableType.None,
                  ShapeObjectInterfaceWrapper.Type.Rectangle, 5 + 4 * i)
        compare(model.rowCount(), count)
    }

    // The rows over the part of the list in view; kept rows stay where they were, out of it.
    function rowsInSight(panel) {
        const list = listView(panel)
        return rows(panel).filter(row => row.y + row.height > list.contentY && row.y < list.contentY + list.height)
    }

    function createPanel(properties) {
        const panel = createTemporaryObject(panelComponent, testCase, properties)
        verify(panel)
        tryCompare(listView(panel), "count", model.rowCount())
        return panel
    }

    // Saved and with nothing selected, so that a drag's effects stand out.
    function settle() {
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        verify(!rendererWrapper.isProjectModified)
        rendererWrapper.onOutsideSceneClicked()
        movedSpy.clear()
    }

    // Drags the row by its middle until the dragged content's centre is at the list's y `to`
    // (or the pointer has travelled `limit`), giving the event loop a turn after every step as a user would.
    // Returns the model's order after each reorder.
    function dragRow(panel, row, to, limit) {
        const list = listView(panel)
        const content = contentOf(row)
        const start = row.mapToItem(panel, row.width / 2, row.height / 2)
        const direction = to < content.mapToItem(list.contentItem, 0, content.height / 2).y ? -1 : 1
        const orders = []
        let y = start.y
        const place = Qt.rect(15, row.mapToItem(panel, 0, 0).y, 175, 30)
        mousePress(panel, start.x, start.y)
        // A press alone lifts nothing.
        compare(content.parent, row)
        let lifted = false
        while (Math.abs(y - start.y) < limit
               && direction * (to - content.mapToItem(list.contentItem, 0, content.height / 2).y) > 0) {
            y += 2 * direction
            mouseMove(panel, start.x, y, -1, Qt.LeftButton)
            wait(0)
            if (!lifted && content.parent === panel) {
                lifted = true
                // Once the drag starts, the row floats in the panel at its place in the list, moved
                // no further than the pointer's last step.
                const floating = content.mapToItem(panel, 0, 0)
                compare(Qt.rect(floating.x, place.y, content.width, content.height), place)
                verify(Math.abs(floating.y - place.y) <= 2, "floats at " + floating.y + ", not " + place.y)
            }
            if (movedSpy.count > orders.length)
                orders.push(modelNames())
        }
        const centre = content.mapToItem(list.contentItem, 0, content.height / 2).y
        mouseRelease(panel, start.x, y)
        return { orders: orders, centre: centre }
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.None
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.None
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.None
    }

    function test_emptyWithoutProject() {
        const panel = createPanel()
        compare(listView(panel).count, 0)
        compare(panel.color, Constants.applicationPalette.base)
        compare(panel.border.color, Constants.applicationPalette.dark)
        const title = findAll(panel, item => item.content !== undefined, [])[0]
        compare(title.content, "Objects list")
        compare(title.height, 40)
        const list = listView(panel)
        compare(Qt.rect(list.x, list.y, list.width, list.height), Qt.rect(15, 40, 185, 355))
    }

    // A long list makes rows only for what it shows, also none ahead, and the others as they come into
    // view; rows that left the view are kept hidden for the rows that come next, never more of them
    // than the view shows.
    function test_rowsOnlyForTheView() {
        openProject()
        const objects = 40
        placeShapes(objects)
        const panel = createPanel()
        const list = listView(panel)
        // Rows 30 high, 5 apart.
        const inView = Math.ceil(list.height / 35) + 1
        // The list makes its rows as it lays out.
        waitForItemPolished(list)
        verify(rows(panel).length <= inView, "rows made: " + rows(panel).length)
        compare(rows(panel)[0].nameRole, modelNames()[0])

        list.positionViewAtEnd()
        tryVerify(() => rows(panel).some(row => row.nameRole === modelNames()[objects - 1]))
        waitForItemPolished(list)
        const inSight = rowsInSight(panel)
        verify(inSight.length <= inView, "rows in view: " + inSight.length)
        compare(inSight[inSight.length - 1].nameRole, modelNames()[objects - 1])
        verify(madeRows(panel).length <= 2 * inView, "rows made: " + madeRows(panel).length)
    }

    // Rows that scrolled out and back show what a new panel's rows show, though their objects were
    // selected and renamed while out of the view.
    function test_rowsScrolledBackShowWhatFreshOnesWould() {
        openProject()
        const objects = 40
        placeShapes(objects)
        rendererWrapper.onOutsideSceneClicked()
        const kept = createPanel()
        const list = listView(kept)
        tryVerify(() => rows(kept).some(row => row.nameRole === modelNames()[0]))
        list.positionViewAtEnd()
        tryVerify(() => rows(kept).some(row => row.nameRole === modelNames()[objects - 1]))

        // A row dragged, while the list scrolls it out of view.
        const pressed = rowsInSight(kept)[rowsInSight(kept).length - 1]
        mousePress(pressed)
        for (let y = pressed.height / 2; !pressed.held && y < pressed.height; y += 2)
            mouseMove(pressed, pressed.width / 2, y, -1, Qt.LeftButton)
        verify(pressed.held)
        // The press made its row the current one.
        const current = pressed.DelegateModel.itemsIndex
        compare(list.currentIndex, current)
        list.positionViewAtBeginning()
        mouseRelease(pressed)
        list.positionViewAtEnd()

        model.updateSelection(1, false)
        rendererWrapper.selectedObjects[0].name.value = "Renamed out of view"
        model.updateSelection(2, true)
        list.positionViewAtBeginning()
        tryVerify(() => rowsInSight(kept).length > 0 && rowsInSight(kept)[0].nameRole === modelNames()[0])
        // A fresh list with the same current row, which the view tells its row of.
        const fresh = createPanel()
        listView(fresh).currentIndex = current
        listView(fresh).positionViewAtBeginning()
        const looks = panel => JSON.stringify(rowsInSight(panel).map(rowLook))
        tryVerify(() => rowsInSight(fresh).length > 0 && looks(kept) === looks(fresh))
        compare(rowsInSight(kept).map(rowLook), rowsInSight(fresh).map(rowLook))
        // Every property of every item of each row, whatever it holds.
        const differences = () => {
            const keptRows = rowsInSight(kept)
            const freshRows = rowsInSight(fresh)
            const found = []
            for (let i = 0; i < Math.max(keptRows.length, freshRows.length); ++i)
                found.push(...shownState.differences(keptRows[i] ? shownState.of(keptRows[i]) : [],
                                                     freshRows[i] ? shownState.of(freshRows[i]) : []))
            return found.slice(0, 6).join("\n")
        }
        tryVerify(() => differences() === "", 3000)
        compare(differences(), "")
        compare(rowsInSight(kept)[1].nameRole, "Renamed out of view")
        compare(rowsInSight(kept).map(row => row.isSelectedRole).slice(0, 4), [false, true, true, false])
    }

    function test_topLayerFirst() {
        openProject()
        const panel = createPanel()
        place(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.None,
              ShapeObjectInterfaceWrapper.Type.None, 5)
        place(ObjectInterfaceWrapper.ObjectType.Barcode, ObjectInterfaceWrapper.VariableType.Counter,
              ShapeObjectInterfaceWrapper.Type.None, 50)
        place(ObjectInterfaceWrapper.ObjectType.Shape, ObjectInterfaceWrapper.VariableType.None,
              ShapeObjectInterfaceWrapper.Type.Ellipse, 100)
        const names = modelNames()
        compare(names.length, 3)
        tryCompare(listView(panel), "count", 3)
        tryVerify(() => String(rowNames(panel)) === String(names))

        // Each placed object took the top layer and became row 0.
        const layers = layersByName()
        verify(layers[names[0]] > layers[names[1]])
        verify(layers[names[1]] > layers[names[2]])

        const shown = shownRows(panel)
        compare(shown.map(row => String(imageOf(row).source)),
                ["qrc:///images/Icons/shapes_circle_ico.svg", "qrc:///images/Icons/counter_barcode_ico.svg",
                 "qrc:///images/Icons/text_ico.svg"])
        compare(shown.map(row => textOf(row).text), names)
        for (let i = 0; i < shown.length; ++i) {
            const content = contentOf(shown[i])
            const place = content.mapToItem(panel, 0, 0)
            compare(Qt.rect(place.x, place.y, content.width, content.height), Qt.rect(15, 40 + 35 * i, 175, 30), i)
        }
    }

    function test_lookFollowsTheBridgeSelection() {
        openProject()
        const panel = createPanel()
        placeTexts(2)
        // The last placed object is selected by the bridge; its row shows it.
        let shown = shownRows(panel)
        compare(contentOf(shown[0]).color, Constants.applicationPalette.highlight)
        compare(textOf(shown[0]).color, Constants.applicationPalette.highlightedText)
        compare(contentOf(shown[1]).color, Constants.applicationPalette.midlight)
        compare(textOf(shown[1]).color, Constants.applicationPalette.text)
        compare(contentOf(shown[1]).border.color, Constants.applicationPalette.button)

        rendererWrapper.onOutsideSceneClicked()
        compare(contentOf(shown[0]).color, Constants.applicationPalette.midlight)
        compare(textOf(shown[0]).color, Constants.applicationPalette.text)
    }

    function test_clickSelection() {
        openProject()
        const panel = createPanel()
        placeTexts(3)
        rendererWrapper.onOutsideSceneClicked()
        const names = modelNames()
        const shown = shownRows(panel)

        mouseClick(shown[1])
        compare(selectedNames(), [names[1]])
        mouseClick(shown[2], 20, 15, Qt.LeftButton, Qt.ControlModifier)
        compare(selectedNames(), [names[1], names[2]])
        compare(shown.map(row => row.isSelectedRole), [false, true, true])
        mouseClick(shown[0])
        compare(selectedNames(), [names[0]])
        compare(shown.map(row => row.isSelectedRole), [true, false, false])
        mouseClick(shown[2], 20, 15, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(shown[0], 20, 15, Qt.LeftButton, Qt.ControlModifier)
        compare(selectedNames(), [names[2]])
        mouseClick(shown[2], 20, 15, Qt.LeftButton, Qt.ControlModifier)
        compare(selectedNames(), [])
        compare(shown.map(row => row.isSelectedRole), [false, false, false])
        compare(movedSpy.count, 0)
    }

    // As on any desktop, a click gives the list the keys at the clicked object's row, also with Ctrl,
    // and the keys go on from it; the focus frame shows once they do, not after the click.
    function test_clickTakesKeys_data() {
        return [
            { tag: "click", clicks: [[2, Qt.NoModifier]], keys: [[Qt.Key_Up], [Qt.Key_Space]], selected: [1] },
            { tag: "ctrl click adds, the keys go on from it", clicks: [[0, Qt.NoModifier], [2, Qt.ControlModifier]],
              keys: [[Qt.Key_Down], [Qt.Key_Space, Qt.ControlModifier]], selected: [0, 2, 3] },
            { tag: "ctrl click drops, the keys go on from it", clicks: [[3, Qt.NoModifier], [1, Qt.ControlModifier],
                                                                       [3, Qt.ControlModifier]],
              keys: [[Qt.Key_Up], [Qt.Key_Space, Qt.ControlModifier]], selected: [1, 2] }
        ]
    }

    function test_clickTakesKeys(data) {
        openProject()
        const panel = createPanel()
        placeTexts(4)
        rendererWrapper.onOutsideSceneClicked()
        const names = modelNames()
        const shown = shownRows(panel)
        const list = listView(panel)
        verify(!list.activeFocus)
        for (const [row, modifiers] of data.clicks)
            mouseClick(shown[row], 20, 15, Qt.LeftButton, modifiers)
        const last = data.clicks[data.clicks.length - 1][0]
        tryVerify(() => list.rowsHaveFocus)
        compare(list.currentIndex, last)
        tryVerify(() => list.currentItem === shown[last])
        verify(!list.highlightItem.children[0].visible)
        for (const key of data.keys)
            keyClick(key[0], key[1] || Qt.NoModifier)
        tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
        verify(list.highlightItem.children[0].visible)
        compare(selectedNames(), data.selected.map(row => names[row]))
        compare(movedSpy.count, 0)
    }

    // The list by keys alone: Tab reaches it, the arrows move the framed row, Space and Return select
    // as a click does, with Ctrl they add or drop the row.
    function test_selectionByKeyboard_data() {
        return [
            { tag: "space selects", keys: [[Qt.Key_Down], [Qt.Key_Space]], selected: [1] },
            { tag: "return selects", keys: [[Qt.Key_End], [Qt.Key_Return]], selected: [2] },
            { tag: "arrows alone select nothing", keys: [[Qt.Key_Down], [Qt.Key_Down]], selected: [] },
            { tag: "ctrl space adds", keys: [[Qt.Key_Space], [Qt.Key_End], [Qt.Key_Space, Qt.ControlModifier]],
              selected: [0, 2] },
            { tag: "ctrl space drops", keys: [[Qt.Key_Space], [Qt.Key_Space, Qt.ControlModifier]], selected: [] },
            { tag: "space again selects one", keys: [[Qt.Key_Space], [Qt.Key_Down], [Qt.Key_Space, Qt.ControlModifier],
                                                     [Qt.Key_Home], [Qt.Key_Space]], selected: [0] }
        ]
    }

    function test_selectionByKeyboard(data) {
        openProject()
        const panel = createPanel()
        placeTexts(3)
        rendererWrapper.onOutsideSceneClicked()
        const names = modelNames()
        shownRows(panel)
        const list = listView(panel)
        for (let tabs = 0; tabs < 10 && !list.activeFocus; ++tabs)
            keyClick(Qt.Key_Tab)
        verify(list.activeFocus, "reached with Tab")
        // The current row stays with its object as rows come above it: the walk starts at the top.
        keyClick(Qt.Key_Home)
        for (const key of data.keys)
            keyClick(key[0], key[1] || Qt.NoModifier)
        compare(selectedNames(), data.selected.map(row => names[row]))
        tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
        verify(list.highlightItem.children[0].visible)
        compare(movedSpy.count, 0)
    }

    // Also in a list too short for its rows, which could take the drag as a flick.
    function test_dragMovesLayers_data() {
        return [{ tag: "fits", height: 400 }, { tag: "scrolls", height: 200 }]
    }

    function test_dragMovesLayers(data) {
        openProject()
        const panel = createPanel({ height: data.height })
        placeTexts(5)
        const before = savedLayers()
        // The view lays out the rows that came before the next frame.
        tryVerify(() => (listView(panel).contentHeight > listView(panel).height) === (data.tag === "scrolls"))
        settle()
        const [a, b, c, d, e] = modelNames()
        const list = listView(panel)

        // Row 3 up until its centre is over the middle of row 1.
        const dragged = shownRows(panel)[3]
        const result = dragRow(panel, dragged, 50, 150)
        compare(result.orders, [[a, b, d, c, e], [a, d, b, c, e]])
        compare(movedSpy.count, 2)
        tryVerify(() => String(rowNames(panel)) === String([a, d, b, c, e]))
        // Back in its row, wherever that now is.
        compare(contentOf(dragged).parent, dragged)
        compare(dragged.y, 35)
        compare(contentOf(dragged).mapToItem(list.contentItem, 0, 0).y, 35)
        compare(rendererWrapper.selectedObjects.length, 0)
        verify(rendererWrapper.isProjectModified)

        const after = savedLayers()
        compare(after[d], before[b])
        compare(after[b], before[c])
        compare(after[c], before[d])
        compare(after[a], before[a])
        compare(after[e], before[e])
    }

    // A drag over two rows is one undo step of its own: undo brings back the order before it and
    // keeps the placement made before it; the state before the drag is the saved one.
    function test_dragIsOneUndoStep() {
        openProject()
        const panel = createPanel()
        placeTexts(3)
        settle()
        const [a, b, c] = modelNames()

        dragRow(panel, shownRows(panel)[2], 15, 150)
        compare(movedSpy.count, 2)
        compare(modelNames(), [c, a, b])
        verify(rendererWrapper.isProjectModified)

        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(modelNames(), [a, b, c])
        tryVerify(() => String(rowNames(panel)) === String([a, b, c]))
        verify(!rendererWrapper.isProjectModified)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(modelNames(), [c, a, b])
        verify(rendererWrapper.isProjectModified)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(model.rowCount(), 2)
    }

    // Ctrl with Up, Down, Home or End on the focused row moves its object as a drag does: one undo
    // step each, the project modified, and the focused row going with its object.
    function test_keysMoveTheFocusedRow_data() {
        return [
            { tag: "ctrl+up", from: 2, key: Qt.Key_Up, to: 1 },
            { tag: "ctrl+down", from: 0, key: Qt.Key_Down, to: 1 },
            { tag: "ctrl+home", from: 3, key: Qt.Key_Home, to: 0 },
            { tag: "ctrl+end", from: 0, key: Qt.Key_End, to: 3 },
            { tag: "ctrl+up on the top row", from: 0, key: Qt.Key_Up, to: 0 }
        ]
    }

    function test_keysMoveTheFocusedRow(data) {
        openProject()
        const panel = createPanel()
        placeTexts(4)
        settle()
        const names = modelNames()
        shownRows(panel)
        const list = listView(panel)
        for (let tabs = 0; tabs < 10 && !list.activeFocus; ++tabs)
            keyClick(Qt.Key_Tab)
        verify(list.activeFocus, "reached with Tab")
        keyClick(Qt.Key_Home)
        for (let row = 0; row < data.from; ++row)
            keyClick(Qt.Key_Down)
        compare(list.currentIndex, data.from)

        keyClick(data.key, Qt.ControlModifier)
        const expected = names.slice()
        expected.splice(data.to, 0, expected.splice(data.from, 1)[0])
        compare(modelNames(), expected)
        tryVerify(() => String(rowNames(panel)) === String(expected))
        compare(list.currentIndex, data.to)
        verify(list.activeFocus)
        compare(rendererWrapper.selectedObjects.length, 0)
        compare(rendererWrapper.isProjectModified, data.from !== data.to)
        compare(movedSpy.count, data.from !== data.to ? 1 : 0)
        if (data.from === data.to)
            return

        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(modelNames(), names)
        verify(!rendererWrapper.isProjectModified)
        compare(model.rowCount(), 4)
    }

    // The project holds its objects in the order the list shows, top first, on the layers n to 1 that
    // a save writes; saving changes neither, and a second save writes the same.
    function verifyOrder(panel, expected, step) {
        compare(modelNames(), expected, step)
        tryVerify(() => String(rowNames(panel)) === String(expected), 5000, step + ": rows shown " + rowNames(panel))
        const written = writtenLayers()
        for (let row = 0; row < expected.length; ++row)
            compare(written[expected[row]], expected.length - row, step + ": written layer of " + expected[row])
        compare(Object.keys(written).length, expected.length, step)
        compare(modelNames(), expected, step + ": after the save")
        compare(writtenLayers(), written, step + ": saved again")
    }

    function clickRowNamed(panel, name) {
        const row = shownRows(panel).find(row => row.nameRole === name)
        verify(row, name)
        mouseClick(row)
        compare(selectedNames(), [name])
    }

    // Copy and paste, delete, undo and redo by their keys and a reorder by a drag: each leaves the
    // order it made, and is a step that undo and redo bring back as it was.
    function test_layerOrderThroughKeysAndDrags() {
        openProject()
        const panel = createPanel()
        placeTexts(4)
        const [d, c, b, a] = modelNames()
        verifyOrder(panel, [d, c, b, a], "placed")

        clickRowNamed(panel, b)
        keyClick(Qt.Key_C, Qt.ControlModifier)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(model.rowCount(), 5)
        const pasted = selectedNames()[0]
        verify(![a, b, c, d].includes(pasted))
        // A copy lies just over its original.
        verifyOrder(panel, [d, c, pasted, b, a], "pasted")

        settle()
        dragRow(panel, shownRows(panel)[4], 50, 200)
        verifyOrder(panel, [d, a, c, pasted, b], "dragged")

        clickRowNamed(panel, c)
        keyClick(Qt.Key_Delete)
        verifyOrder(panel, [d, a, pasted, b], "deleted")

        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verifyOrder(panel, [d, a, c, pasted, b], "delete undone")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verifyOrder(panel, [d, c, pasted, b, a], "drag undone")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        verifyOrder(panel, [d, c, b, a], "paste undone")
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        verifyOrder(panel, [d, c, pasted, b, a], "paste redone")
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        verifyOrder(panel, [d, a, c, pasted, b], "drag redone")
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        verifyOrder(panel, [d, a, pasted, b], "delete redone")
    }

    // After each of these the list shows the objects as they are drawn, top first, and a drag
    // then moves exactly the row the user holds.
    function test_dragAfterAnEditMovesTheHeldRow_data() {
        return [
            { tag: "delete the second, undo", steps: ["delete", "undo"] },
            { tag: "delete the second, undo, redo", steps: ["delete", "undo", "redo"] },
            { tag: "paste a copy of the third", steps: ["paste"] },
            { tag: "reorder, undo", steps: ["reorder", "undo"] }
        ]
    }

    function test_dragAfterAnEditMovesTheHeldRow(data) {
        openProject()
        const panel = createPanel()
        placeTexts(4)
        for (const step of data.steps) {
            if (step === "delete") {
                model.updateSelection(1, false)
                rendererWrapper.onDeleteClicked()
            } else if (step === "paste") {
                model.updateSelection(2, false)
                rendererWrapper.onCopyClicked()
                rendererWrapper.onPasteClicked()
            } else if (step === "reorder") {
                model.onItemMoved(3, 0)
            } else if (step === "undo") {
                rendererWrapper.onUndoClicked()
            } else if (step === "redo") {
                rendererWrapper.onRedoClicked()
            }
        }
        // As the rows stand now, not as a reopened project would list them.
        const names = modelNames()
        const before = writtenLayers()
        for (let row = 1; row < names.length; ++row)
            verify(before[names[row - 1]] > before[names[row]], "row " + row + " is drawn under the row above")
        settle()

        // The last row up until its centre is over the middle of row 1.
        const last = names.length - 1
        const dragged = shownRows(panel)[last]
        compare(dragged.nameRole, names[last])
        dragRow(panel, dragged, 50, 40 * names.length)
        const expected = names.slice()
        expected.splice(1, 0, expected.splice(last, 1)[0])
        tryVerify(() => String(rowNames(panel)) === String(expected))
        compare(modelNames(), expected)
        const after = savedLayers()
        compare(after[names[last]], before[names[1]])
        for (let row = 1; row < expected.length; ++row)
            verify(after[expected[row - 1]] > after[expected[row]], "row " + row + " after the drag")
    }

    function test_dragDownOneRow() {
        openProject()
        const panel = createPanel()
        placeTexts(3)
        settle()
        const [a, b, c] = modelNames()
        const result = dragRow(panel, shownRows(panel)[0], 50, 100)
        compare(result.orders, [[b, a, c]])
        compare(movedSpy.count, 1)
        tryVerify(() => String(rowNames(panel)) === String([b, a, c]))
        compare(rendererWrapper.selectedObjects.length, 0)
    }

    function test_pressAndReleaseSelectsOnly() {
        openProject()
        const panel = createPanel()
        placeTexts(3)
        settle()
        const names = modelNames()
        const row = shownRows(panel)[2]
        mousePress(row, 20, 15)
        // Pressed in place, the row stays in the list: only a drag lifts it.
        verify(!row.held)
        compare(contentOf(row).parent, row)
        mouseRelease(row, 20, 15)
        compare(selectedNames(), [names[2]])
        compare(movedSpy.count, 0)
        compare(modelNames(), names)
        compare(contentOf(row).parent, row)
        verify(!rendererWrapper.isProjectModified)
    }

    // Released where it was pressed, so only the drag itself can keep the release from selecting.
    function test_shortDragChangesNothing() {
        openProject()
        const panel = createPanel()
        placeTexts(3)
        settle()
        const names = modelNames()
        const row = shownRows(panel)[1]
        const content = contentOf(row)
        const list = listView(panel)
        const start = row.mapToItem(panel, row.width / 2, row.height / 2)
        mousePress(panel, start.x, start.y)
        let y = start.y
        // Row 1's centre is at 50; row 2's middle starts at 80.
        while (content.mapToItem(list.contentItem, 0, content.height / 2).y < 70 && y < start.y + 40) {
            y += 2
            mouseMove(panel, start.x, y, -1, Qt.LeftButton)
            wait(0)
        }
        verify(content.mapToItem(list.contentItem, 0, content.height / 2).y >= 70, "the drag started")
        while (y > start.y) {
            y -= 2
            mouseMove(panel, start.x, y, -1, Qt.LeftButton)
            wait(0)
        }
        mouseRelease(panel, start.x, start.y)
        compare(movedSpy.count, 0)
        compare(modelNames(), names)
        compare(rendererWrapper.selectedObjects.length, 0)
        verify(!rendererWrapper.isProjectModified)
        compare(contentOf(row).parent, row)
    }

    function test_singleObjectDragChangesNothing() {
        openProject()
        const panel = createPanel()
        placeTexts(1)
        const before = savedLayers()
        settle()
        const result = dragRow(panel, shownRows(panel)[0], 100, 60)
        verify(result.centre > 50, "the drag started")
        compare(movedSpy.count, 0)
        verify(!rendererWrapper.isProjectModified)
        compare(savedLayers(), before)
    }

    function test_longNameIsElided() {
        openProject()
        const panel = createPanel()
        placeTexts(1)
        const longName = "Averyveryverylongobjectnamethatcannotpossiblyfitintothisrow"
        rendererWrapper.selectedObjects[0].name.value = longName
        compare(rendererWrapper.selectedObjects[0].name.value, longName)
        const row = shownRows(panel)[0]
        tryCompare(row, "nameRole", longName)
        const text = textOf(row)
        compare(text.text, longName)
        compare(text.lineCount, 1)
        verify(text.truncated)
        compare(contentOf(row).height, 30)
    }

    // What a row shows, with the place of its icon and name in the row.
    function rowLook(row) {
        const content = contentOf(row)
        const image = imageOf(row)
        const text = textOf(row)
        const iconAt = image.mapToItem(content, 0, 0)
        const textAt = text.mapToItem(content, 0, 0)
        return {
            name: row.nameRole,
            selected: row.isSelectedRole,
            color: String(content.color),
            content: String(Qt.rect(content.x, content.y, content.width, content.height)),
            icon: String(image.source),
            iconRect: String(Qt.rect(iconAt.x, iconAt.y, image.width, image.height)),
            fillMode: image.fillMode,
            text: text.text,
            textRect: String(Qt.rect(textAt.x, textAt.y, text.width, text.height)),
            textColor: String(text.color),
            truncated: text.truncated,
            lineCount: text.lineCount
        }
    }

    function test_rowsAfterAnOpenAreThoseOfAFreshPanel_data() {
        return [
            { tag: "narrowest", width: 210 },
            { tag: "widened", width: 330 }
        ]
    }

    // The rows of a panel that lived through the close and the new open show what the rows of a
    // panel made afterwards show: icon at the row's left, the name beside it up to the right margin.
    function test_rowsAfterAnOpenAreThoseOfAFreshPanel(data) {
        openProject()
        const kept = createPanel({ width: data.width })
        place(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.None,
              ShapeObjectInterfaceWrapper.Type.None, 5)
        place(ObjectInterfaceWrapper.ObjectType.Barcode, ObjectInterfaceWrapper.VariableType.Counter,
              ShapeObjectInterfaceWrapper.Type.None, 50)
        place(ObjectInterfaceWrapper.ObjectType.Shape, ObjectInterfaceWrapper.VariableType.None,
              ShapeObjectInterfaceWrapper.Type.Ellipse, 100)
        rendererWrapper.selectedObjects[0].name.value = "Averyveryverylongobjectnamethatcannotpossiblyfitintothisrow"
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        shownRows(kept)
        const madeBefore = madeRows(kept)
        // Left on its last row, as the keys or a press leave it.
        listView(kept).currentIndex = 2

        // The closed project's rows are kept hidden, and the next project shows its rows in them.
        rendererWrapper.isProjectOpened = false
        tryCompare(listView(kept), "count", 0)
        tryVerify(() => rows(kept).length === 0)
        fileSystemManager.onOpenProjectClicked(rendererWrapper, rendererWrapper.openedProject)
        verify(rendererWrapper.isProjectOpened)
        model.updateSelection(1, false)

        const fresh = createPanel({ width: data.width })
        const keptRows = shownRows(kept)
        const freshRows = shownRows(fresh)
        compare(keptRows.length, 3)
        verify(madeRows(kept).every(row => madeBefore.indexOf(row) >= 0), "rows made anew")
        // The keys go on from where they would in a fresh panel.
        compare(listView(kept).currentIndex, listView(fresh).currentIndex)
        compare(listView(kept).contentY, listView(fresh).contentY)
        compare(keptRows.map(rowLook), freshRows.map(rowLook))
        for (const row of keptRows) {
            const look = rowLook(row)
            compare(look.content, String(Qt.rect(0, 0, data.width - 35, 30)))
            compare(look.iconRect, String(Qt.rect(10, 5, 20, 20)))
            compare(look.textRect, String(Qt.rect(35, 5, data.width - 80, 20)))
            compare(look.lineCount, 1)
        }
        verify(rowLook(keptRows[0]).truncated)
        verify(!rowLook(keptRows[2]).truncated)
        verify(rowLook(keptRows[1]).selected)
        compare(rowLook(keptRows[1]).textColor, String(Constants.applicationPalette.highlightedText))
        compare(rowLook(keptRows[2]).textColor, String(Constants.applicationPalette.text))
    }
}
