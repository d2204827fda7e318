import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The palettes and the side bar over the real bridge: layout, resizing and the kind of the next object.
TestCase {
    id: testCase

    name: "LeftSideBar"
    when: windowShown
    visible: true
    width: 420
    height: 800

    readonly property int objectNone: ObjectInterfaceWrapper.ObjectType.None
    readonly property int variableNone: ObjectInterfaceWrapper.VariableType.None
    readonly property int shapeNone: ShapeObjectInterfaceWrapper.Type.None

    Component {
        id: sideBarComponent

        Editor.LeftSideBar {
            height: 760
        }
    }

    Component {
        id: titleComponent

        Editor.SectionTitle {
            width: 200
        }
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

    function palettes(sideBar) {
        return findAll(sideBar, item => item.highlightedIndex !== undefined && item.objectsModel !== undefined, [])
            .sort((a, b) => a.y - b.y)
    }

    function buttons(palette) {
        return findAll(palette, item => item.modelData !== undefined && item.checkable !== undefined, [])
            .sort((a, b) => a.index - b.index)
    }

    function button(sideBar, paletteIndex, buttonIndex) {
        return buttons(palettes(sideBar)[paletteIndex])[buttonIndex]
    }

    function objectList(sideBar) {
        return findAll(sideBar, item => item.cacheBuffer !== undefined && item.model !== undefined, [])[0]
    }

    function columnCount(palette) {
        return new Set(buttons(palette).map(b => b.x)).size
    }

    function createSideBar() {
        const sideBar = createTemporaryObject(sideBarComponent, testCase)
        verify(sideBar)
        // The grids count their buttons once they are complete, then lay them out.
        tryVerify(() => String(palettes(sideBar).map(p => p.height)) === "145,145,102")
        return sideBar
    }

    function openProject() {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "palettes",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
    }

    function kinds() {
        const chosen = rendererWrapper.newObjectType
        return [chosen.selectedObjectType, chosen.selectedVariableType, chosen.selectedShapeType]
    }

    function placeObject(x, y) {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.onSceneClicked(x, y, false)
        compare(rendererWrapper.selectedObjects.length, 1)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
        // One bridge serves every test: no kind may leak into the next.
        rendererWrapper.newObjectType.selectedObjectType = objectNone
        rendererWrapper.newObjectType.selectedVariableType = variableNone
        rendererWrapper.newObjectType.selectedShapeType = shapeNone
    }

    function test_startLayout() {
        const sideBar = createSideBar()
        compare(sideBar.width, 210)
        compare(sideBar.color, Constants.applicationPalette.mid)
        const all = palettes(sideBar)
        compare(all.length, 3)
        compare(all.map(p => p.y), [0, 145, 290])
        compare(all.map(p => p.height), [145, 145, 102])
        compare(all.map(p => p.width), [210, 210, 210])
        compare(all.map(p => p.title), [qsTrId("TEXT_OBJECTS"), qsTrId("CODES_1D_2D"), qsTrId("GRAPHICS")])
        compare(all.map(p => buttons(p).length), [7, 7, 4])
        // Four columns 43 apart from 20 inside the palette, rows under the 40-high heading.
        const text = buttons(all[0])
        for (let i = 0; i < text.length; ++i) {
            const place = text[i].mapToItem(all[0], 0, 0)
            compare(Qt.point(place.x, place.y), Qt.point(20 + (i % 4) * 43, 40 + Math.floor(i / 4) * 43), i)
            compare(text[i].width, 42)
            compare(text[i].height, 42)
        }
        compare(columnCount(all[2]), 4)
        const list = objectList(sideBar).parent
        compare(list.y, 392)
        compare(list.height, 760 - 392)
        compare(list.width, 210)
    }

    // Every entry of the three palettes: tool tip, icon and the kinds it chooses.
    function test_entries_data() {
        const types = ObjectInterfaceWrapper.ObjectType
        const variables = ObjectInterfaceWrapper.VariableType
        const shapes = ShapeObjectInterfaceWrapper.Type
        const variableRows = [[variables.None, "STATIC_TEXT", "text"], [variables.DateTime, "DATE_TIME", "date_time"],
                              [variables.Calendar, "CALENDAR", "calendar"], [variables.ShiftCode, "SHIFT_CODE", "shiftcode"],
                              [variables.Counter, "COUNTER", "counter"], [variables.TextFile, "TEXT_FILE", "file"],
                              [variables.CommunicationPort, "COMMUNICATION_PORT", "comport"]]
        const rows = []
        for (let i = 0; i < variableRows.length; ++i) {
            const [variable, tip, icon] = variableRows[i]
            rows.push({ tag: "text " + tip, palette: 0, button: i, tip: tip, kinds: [types.Text, variable, shapes.None],
                        icon: icon + "_ico.svg" })
            rows.push({ tag: "code " + tip, palette: 1, button: i, tip: tip, kinds: [types.Barcode, variable, shapes.None],
                        icon: icon + "_barcode_ico.svg" })
        }
        rows.push({ tag: "line", palette: 2, button: 0, tip: "LINE", kinds: [types.Shape, variables.None, shapes.Line],
                    icon: "shapes_line_ico.svg" })
        rows.push({ tag: "rectangle", palette: 2, button: 1, tip: "RECTANGLE",
                    kinds: [types.Shape, variables.None, shapes.Rectangle], icon: "shapes_square_ico.svg" })
        rows.push({ tag: "ellipse", palette: 2, button: 2, tip: "ELLIPSE",
                    kinds: [types.Shape, variables.None, shapes.Ellipse], icon: "shapes_circle_ico.svg" })
        rows.push({ tag: "image", palette: 2, button: 3, tip: "IMAGE", kinds: [types.Image, variables.None, shapes.None],
                    icon: "picture_ico.svg" })
        return rows
    }

    function test_entries(data) {
        openProject()
        const sideBar = createSideBar()
        const chosen = button(sideBar, data.palette, data.button)
        compare(chosen.ToolTip.text, qsTrId(data.tip))
        verify(chosen.ToolTip.text !== data.tip, "translated")
        compare(String(chosen.icon.source), "qrc:///images/Icons/" + data.icon)
        verify(!chosen.checked)

        mouseClick(chosen)
        verify(chosen.checked)
        compare(kinds(), data.kinds)
        compare(palettes(sideBar)[data.palette].highlightedIndex, data.button)
        const checkedButtons = findAll(sideBar, item => item.modelData !== undefined && item.checked === true, [])
        compare(checkedButtons.length, 1)

        mouseClick(chosen)
        verify(!chosen.checked)
        compare(kinds(), [objectNone, variableNone, shapeNone])
        compare(palettes(sideBar)[data.palette].highlightedIndex, -1)
    }

    function test_noProjectDisablesThePalettes() {
        const sideBar = createSideBar()
        verify(!rendererWrapper.isProjectOpened)
        for (const palette of palettes(sideBar))
            verify(!palette.enabled)
        const counter = button(sideBar, 0, 4)
        mouseClick(counter)
        verify(!counter.checked)
        compare(kinds(), [objectNone, variableNone, shapeNone])
        compare(objectList(sideBar).count, 0)

        openProject()
        for (const palette of palettes(sideBar))
            verify(palette.enabled)
    }

    function test_choosingClearsTheSelection() {
        openProject()
        const sideBar = createSideBar()
        placeObject(10, 5)
        const counter = button(sideBar, 0, 4)
        mouseClick(counter)
        verify(counter.checked)
        compare(rendererWrapper.selectedObjects.length, 0)
        compare(kinds(), [ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Counter,
                          shapeNone])
    }

    function test_checkMoves_data() {
        return [
            { tag: "to another palette", palette: 2, button: 0,
              kinds: [ObjectInterfaceWrapper.ObjectType.Shape, ObjectInterfaceWrapper.VariableType.None,
                      ShapeObjectInterfaceWrapper.Type.Line] },
            { tag: "within the palette", palette: 0, button: 2,
              kinds: [ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Calendar,
                      ShapeObjectInterfaceWrapper.Type.None] }
        ]
    }

    function test_checkMoves(data) {
        openProject()
        const sideBar = createSideBar()
        const counter = button(sideBar, 0, 4)
        const other = button(sideBar, data.palette, data.button)
        mouseClick(counter)
        verify(counter.checked)
        mouseClick(other)
        verify(other.checked)
        verify(!counter.checked)
        compare(kinds(), data.kinds)
        compare(findAll(sideBar, item => item.modelData !== undefined && item.checked === true, []).length, 1)
    }

    // Return or Space on the palettes' current tool chooses its kind and asks once for the object to be
    // placed, as a click on the canvas would; another key asks nothing.
    function test_keysOnAToolAskToPlace_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, requests: 1 },
            { tag: "Space", key: Qt.Key_Space, requests: 1 },
            { tag: "Enter", key: Qt.Key_Enter, requests: 1 },
            { tag: "a letter", key: Qt.Key_A, requests: 0 }
        ]
    }

    function test_keysOnAToolAskToPlace(data) {
        openProject()
        const sideBar = createSideBar()
        const requests = createTemporaryObject(spyComponent, testCase, { target: sideBar, signalName: "placeRequested" })
        const counter = button(sideBar, 0, 4)
        sideBar.paletteKeys.forceActiveFocus(Qt.TabFocusReason)
        for (let tools = 0; tools < 4; ++tools)
            keyClick(Qt.Key_Right)
        compare(sideBar.paletteKeys.currentTool(), counter)
        keyClick(data.key)
        compare(requests.count, data.requests)
        if (data.requests > 0) {
            compare(kinds(), [ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Counter,
                              ShapeObjectInterfaceWrapper.Type.None])
            verify(counter.checked)
        } else {
            compare(kinds(), [objectNone, variableNone, shapeNone])
        }
    }

    // In a bar too short for it all, what Tab and the arrows reach scrolls into view: the list's current
    // row below the palettes, the last row, and a tool above again.
    function test_keyboardFocusScrollsIntoView() {
        openProject()
        for (let i = 0; i < 8; ++i)
            placeObject(5 + 20 * i, 2)
        const sideBar = createTemporaryObject(sideBarComponent, testCase, { height: 300 })
        verify(sideBar)
        const scroller = findChild(sideBar, "sideBarScroller")
        const list = objectList(sideBar)
        tryCompare(list, "count", 8)
        const inView = item => {
            const top = item.mapToItem(scroller, 0, 0).y
            return top >= 0 && top + item.height <= scroller.height
        }
        // The arrows walk down the palettes to the image tool, and the palettes are one stop of the chain.
        sideBar.paletteKeys.forceActiveFocus(Qt.TabFocusReason)
        for (let rows = 0; rows < 12; ++rows)
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        const imageTool = button(sideBar, 2, 3)
        compare(sideBar.paletteKeys.currentTool(), imageTool)
        tryVerify(() => inView(imageTool), 5000, "image tool in view")
        keyClick(Qt.Key_Tab)
        tryVerify(() => list.activeFocus)
        keyClick(Qt.Key_Home)
        tryVerify(() => list.currentItem && inView(list.currentItem), 5000, "first row in view")
        keyClick(Qt.Key_End)
        tryVerify(() => list.currentIndex === 7 && inView(list.currentItem), 5000, "last row in view")
        const firstTool = button(sideBar, 0, 0)
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        tryVerify(() => sideBar.paletteKeys.activeFocus)
        for (let rows = 0; rows < 12; ++rows)
            keyClick(Qt.Key_Up)
        for (let tools = 0; tools < 4; ++tools)
            keyClick(Qt.Key_Left)
        compare(sideBar.paletteKeys.currentTool(), firstTool)
        tryVerify(() => inView(firstTool), 5000, "first tool in view")
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function test_placingAnObjectUnchecks() {
        openProject()
        const sideBar = createSideBar()
        const counter = button(sideBar, 0, 4)
        mouseClick(counter)
        rendererWrapper.onSceneClicked(20, 5, false)
        verify(!counter.checked)
        compare(kinds(), [objectNone, variableNone, shapeNone])
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(rendererWrapper.selectedObjects[0].type, ObjectInterfaceWrapper.ObjectType.Text)
        const list = objectList(sideBar)
        tryCompare(list, "count", 1)
    }

    function test_clickOutsideThePictureUnchecks() {
        openProject()
        const sideBar = createSideBar()
        const line = button(sideBar, 2, 0)
        mouseClick(line)
        rendererWrapper.onOutsideSceneClicked()
        verify(!line.checked)
        compare(kinds(), [objectNone, variableNone, shapeNone])
        compare(objectList(sideBar).count, 0)
    }

    function test_selectingARowUnchecks() {
        openProject()
        const sideBar = createSideBar()
        placeObject(10, 5)
        const line = button(sideBar, 2, 0)
        mouseClick(line)
        compare(rendererWrapper.selectedObjects.length, 0)
        const list = objectList(sideBar)
        tryCompare(list, "count", 1)
        tryVerify(() => findAll(list, item => item.nameRole !== undefined, []).length === 1)
        mouseClick(findAll(list, item => item.nameRole !== undefined, [])[0])
        compare(rendererWrapper.selectedObjects.length, 1)
        verify(!line.checked)
        compare(kinds(), [objectNone, variableNone, shapeNone])
    }

    function test_checkSurvivesAnotherProject() {
        openProject()
        const sideBar = createSideBar()
        const counter = button(sideBar, 0, 4)
        mouseClick(counter)
        rendererWrapper.isProjectOpened = false
        verify(counter.checked)
        openProject()
        verify(counter.checked)
        rendererWrapper.onSceneClicked(20, 5, false)
        verify(!counter.checked)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(rendererWrapper.selectedObjects[0].type, ObjectInterfaceWrapper.ObjectType.Text)
    }

    // The right edge follows the pointer; the text and code palettes reflow, the graphics one keeps 4 columns.
    function test_resize_data() {
        return [
            { tag: "249", move: 39, width: 249, columns: 5, heights: [145, 145, 102] },
            { tag: "291", move: 81, width: 291, columns: 6, heights: [145, 145, 102] },
            { tag: "333", move: 123, width: 333, columns: 7, heights: [102, 102, 102] },
            { tag: "narrower", move: -60, width: 210, columns: 4, heights: [145, 145, 102] }
        ]
    }

    function test_resize(data) {
        const sideBar = createSideBar()
        // The 5-wide strip starts at 205; pressed at its left edge, x within it is the width's step.
        mousePress(sideBar, 205, 400)
        mouseMove(sideBar, 205 + data.move, 400, -1, Qt.LeftButton)
        mouseRelease(sideBar, 205 + data.move, 400)
        compare(sideBar.width, data.width)
        const all = palettes(sideBar)
        tryCompare(all[0], "height", data.heights[0])
        compare(all.map(p => p.height), data.heights)
        compare(all.map(p => p.width), [data.width, data.width, data.width])
        tryVerify(() => columnCount(all[0]) === data.columns)
        compare(columnCount(all[1]), data.columns)
        compare(columnCount(all[2]), 4)
        compare(objectList(sideBar).parent.y, data.heights[0] + data.heights[1] + data.heights[2])
    }

    function test_resizeFollowsThePointer() {
        const sideBar = createSideBar()
        mousePress(sideBar, 207, 400)
        mouseMove(sideBar, 230, 400, -1, Qt.LeftButton)
        // Pressed 2 inside the strip: the first move takes the offset, then the strip's left edge tracks the pointer.
        compare(sideBar.width, 235)
        mouseMove(sideBar, 260, 400, -1, Qt.LeftButton)
        compare(sideBar.width, 265)
        mouseMove(sideBar, 150, 400, -1, Qt.LeftButton)
        compare(sideBar.width, 210)
        mouseRelease(sideBar, 150, 400)
        mouseMove(sideBar, 300, 400)
        compare(sideBar.width, 210)
    }

    function test_sectionTitle() {
        const title = createTemporaryObject(titleComponent, testCase)
        compare(title.content, "Section Title")
        compare(title.height, 40)
        const text = findAll(title, item => item.fontSizeMode !== undefined, [])[0]
        const line = findAll(title, item => item.radius !== undefined, [])[0]
        compare(text.text, "Section Title")
        compare(text.y, 12)
        compare(text.font.pixelSize, 12)
        compare(text.color, Constants.applicationPalette.text)
        compare(text.x + text.width / 2, 100)
        compare(line.width, 120)
        compare(line.height, 2)
        compare(line.x, 40)
        compare(line.y, text.y + text.height + 5)
        compare(line.color, Constants.applicationPalette.dark)

        // A text wider than the heading keeps its size and stays centred.
        title.content = "A heading far wider than the two hundred pixels it is given"
        compare(text.font.pixelSize, 12)
        verify(text.width > 200)
        compare(text.x + text.width / 2, 100)
    }
}
