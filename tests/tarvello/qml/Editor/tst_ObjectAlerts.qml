import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The issues panel over the real bridge, with the bottom bar as the page wires them.
TestCase {
    id: testCase

    name: "ObjectAlerts"
    when: windowShown
    // Shown, so that the panel takes clicks and drags.
    visible: true
    width: 600
    height: 500

    // The main window's palette reaches the panel as it does on the page.
    Item {
        id: host

        width: testCase.width
        height: testCase.height
        palette: Constants.applicationPalette

        Editor.ObjectAlerts {
            id: objectAlerts

            anchors.bottom: bottomBar.top
            width: 500
            height: 150
            visible: bottomBar.isErrorsButtonChecked
        }

        Editor.BottomBar {
            id: bottomBar

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    // The canvas's picture of the project, fetched at every new picture as the canvas fetches it:
    // at once, and without the selected objects.
    Image {
        id: projectPicture

        property int fetches: 0

        visible: false
        cache: false
    }

    Connections {
        target: rendererWrapper

        function onRefreshProjectPreview() {
            projectPicture.source = "image://RendererWrapper/project?" + (++projectPicture.fetches)
        }
    }

    function init() {
        const folder = testFiles.newFolder()
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "alerts", RendererWrapper.PrinterType.Halvar,
                                                 200, 32)
        verify(rendererWrapper.isProjectOpened)
        objectAlerts.width = 500
        objectAlerts.height = 150
        bottomBar.isErrorsButtonChecked = true
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    // A rectangle placed at (x, y), selected; its wrapper.
    function addShape(x, y) {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(x, y, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0]
    }

    // An object of the kind placed at (x, y) through the palette's path, selected; its wrapper.
    function place(objectType, variableType, x, y) {
        rendererWrapper.newObjectType.selectedObjectType = objectType
        rendererWrapper.newObjectType.selectedVariableType = variableType
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(x, y, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0]
    }

    // The rows the list has made, in list order; without those it keeps hidden for the rows to come.
    function delegatesOf(list, withHidden) {
        const rows = []
        for (let i = 0; i < list.contentItem.children.length; ++i) {
            const child = list.contentItem.children[i]
            if (child.nameRole !== undefined && (withHidden || child.visible))
                rows.push(child)
        }
        return rows.sort((a, b) => a.index - b.index)
    }

    // Every row the list shows a delegate for, in list order, in view or not.
    function laidOutRows(list) {
        // The list takes in model changes once a frame, and a new row takes its height once its
        // lines and its layout are placed; the rows are looked at when all that is done.
        list.forceLayout()
        tryVerify(() => delegatesOf(list).every(row => {
            const messages = findChild(row, "messages")
            return !isPolishScheduled(messages) && !isPolishScheduled(messages.parent)
        }))
        list.forceLayout()
        return delegatesOf(list)
    }

    function allRows() {
        return laidOutRows(findChild(objectAlerts, "alertsList"))
    }

    // The rows of a panel made now, once it has its count of them.
    function freshPanelRows(count) {
        const fresh = createTemporaryObject(panelComponent, host)
        verify(fresh)
        const list = findChild(fresh, "alertsList")
        tryCompare(list, "count", count)
        return laidOutRows(list)
    }

    // The rows in the list's view.
    function shownRows() {
        const list = findChild(objectAlerts, "alertsList")
        return allRows().filter(row => row.visible && row.y + row.height > list.contentY
                                       && row.y < list.contentY + list.height)
    }

    // The row of the objects list that a row of the panel stands for.
    function sourceRowOf(row) {
        return rendererWrapper.objectsListModel.alertedObjects.sourceRow(row.index)
    }

    function linesOf(row) {
        const column = findChild(row, "messages")
        const lines = []
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].text !== undefined)
                lines.push(column.children[i].text)
        }
        return lines
    }

    function iconOf(row) {
        return findChild(row, "messages").parent.children[0]
    }

    function frameOf(row) {
        return row.children[0]
    }

    Component {
        id: panelComponent

        Editor.ObjectAlerts {
            width: 500
            height: 150
        }
    }

    // What a row shows: texts, icon and colours, and where its parts lie in the row, the separator
    // between the name and the lines included.
    function rowLook(row) {
        const messages = findChild(row, "messages")
        const icon = iconOf(row)
        const name = messages.parent.children[1]
        const separator = messages.parent.children[2]
        const dark = separator.children[0]
        const light = dark.children[0]
        const place = item => {
            const at = item.mapToItem(row, 0, 0)
            return String(Qt.rect(at.x, at.y, item.width, item.height))
        }
        return {
            row: String(Qt.rect(row.x, row.y, row.width, row.height)),
            frame: place(frameOf(row)),
            frameColor: String(frameOf(row).color),
            icon: String(icon.source),
            iconPlace: place(icon),
            name: name.text,
            namePlace: place(name),
            nameColor: String(name.color),
            separator: place(separator),
            dark: place(dark),
            darkColor: String(dark.color),
            light: place(light),
            lightColor: String(light.color),
            messages: place(messages),
            lines: linesOf(row)
        }
    }

    // The rows of a panel that lived through the close and the new open show what the rows of a
    // panel made afterwards show.
    function test_rowsAfterAnOpenAreThoseOfAFreshPanel() {
        addShape(195, 0)
        const invalid = addShape(40, 0)
        invalid.name.value = ""
        invalid.width.value = 0
        addShape(190, 10)
        rendererWrapper.onOutsideSceneClicked()
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 3)
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        const list = findChild(objectAlerts, "alertsList")
        const madeBefore = delegatesOf(list, true)
        // The closed project's rows are kept hidden, and the next project shows its rows in them.
        rendererWrapper.isProjectOpened = false
        tryVerify(() => allRows().length === 0)

        fileSystemManager.onOpenProjectClicked(rendererWrapper, rendererWrapper.openedProject)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.objectsListModel.updateSelection(2, false)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 3)
        const fresh = freshPanelRows(3)
        const kept = shownRows()
        compare(kept.length, 3)
        verify(delegatesOf(list, true).every(row => madeBefore.indexOf(row) >= 0), "rows made anew")
        compare(kept.map(rowLook), fresh.map(rowLook))

        const palette = objectAlerts.palette
        for (const row of kept) {
            const look = rowLook(row)
            const name = findChild(row, "messages").parent.children[1]
            const separator = findChild(row, "messages").parent.children[2]
            compare(separator.x, name.x + 150 + 12)
            compare(separator.width, 14)
            compare(findChild(row, "messages").x, separator.x + 14 + 12)
            const dark = separator.children[0]
            compare(dark.mapToItem(separator, 0, 0), Qt.point(6, 2))
            compare(Qt.size(dark.width, dark.height), Qt.size(2, separator.height - 4))
            compare(dark.color, Qt.darker(palette.window, 1.1))
            compare(dark.children[0].mapToItem(separator, 0, 0), Qt.point(7, 2))
            compare(Qt.size(dark.children[0].width, dark.children[0].height), Qt.size(1, separator.height - 4))
            compare(dark.children[0].color, Qt.lighter(palette.window, 1.1))
        }
        compare(rowLook(kept[1]).lines.length, 2)
        compare(rowLook(kept[2]).frameColor, String(palette.highlight))
    }

    // A kept row whose messages change, in number or not, shows the lines a new panel shows. The
    // edits, as [property, value], come in turn and keep the object alerted.
    function test_rowLinesFollowTheirMessages_data() {
        const name = "Validation error - invalid property: \"Object name.\""
        const width = "Validation error - invalid property: \"Width.\""
        return [
            { tag: "one line for another", before: [["x", 195]], after: [["name", ""]], lines: [name] },
            { tag: "one line to two", before: [["name", ""]], after: [["width", 0]], lines: [name, width] },
            { tag: "two lines to one", before: [["name", ""], ["width", 0]], after: [["width", 30]], lines: [name] },
        ]
    }

    function test_rowLinesFollowTheirMessages(data) {
        const shape = addShape(40, 0)
        for (const [property, value] of data.before)
            shape[property].value = value
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        const row = shownRows()[0]
        verify(linesOf(row).length > 0)

        for (const [property, value] of data.after)
            shape[property].value = value
        tryVerify(() => String(linesOf(row)) === String(data.lines))
        compare(shownRows()[0], row)
        compare(rowLook(row), rowLook(freshPanelRows(1)[0]))
    }

    function test_headerAndFrame() {
        compare(objectAlerts.color, "#efecea")
        compare(objectAlerts.border.width, 1)
        compare(objectAlerts.border.color, "#707070")
        compare(objectAlerts.radius, 1)
        const title = findChild(objectAlerts, "title")
        compare(title.text, "Warnings/Errors")
        compare(title.x, 10)
        compare(title.color, "#ffffff")
        const header = title.parent
        compare(header.height, 30)
        compare(header.width, 500)
        compare(header.color, "#707070")
        const close = findChild(objectAlerts, "closeIcon")
        verify(close.visible)
        compare(close.width, 22)
        compare(close.height, 22)
        compare(close.y, 4)
        compare(close.x + close.width, 500 - 10)
        const list = findChild(objectAlerts, "alertsList")
        compare(list.x, 15)
        compare(list.y, 30 + 5)
        compare(list.width, 500 - 15 - 10)
        compare(list.height, 150 - 35 - 5)
    }

    function test_closeIconNeedsRoom_data() {
        return [
            { tag: "too narrow", extra: 0, shown: false },
            { tag: "wide enough", extra: 1, shown: true },
        ]
    }

    function test_closeIconNeedsRoom(data) {
        const title = findChild(objectAlerts, "title")
        objectAlerts.width = title.width + 22 + 10 + 10 + data.extra
        compare(findChild(objectAlerts, "closeIcon").visible, data.shown)
    }

    function test_closeIconHidesThePanel() {
        verify(objectAlerts.visible)
        mouseClick(findChild(objectAlerts, "closeIcon"))
        verify(!bottomBar.isErrorsButtonChecked)
        verify(!objectAlerts.visible)
    }

    function test_noProjectNoRows() {
        addShape(195, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        rendererWrapper.isProjectOpened = false
        tryVerify(() => allRows().length === 0)
        compare(objectAlerts.amountOfDisplayedMessages, 0)
    }

    function test_onlyAlertedObjectsHaveRows() {
        addShape(10, 0)
        addShape(195, 0)
        const invalid = addShape(40, 0)
        invalid.name.value = ""
        invalid.width.value = 0
        invalid.lineWidth.value = 99
        addShape(90, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 2)
        compare(rendererWrapper.objectsListModel.rowCount(), 4)
        compare(allRows().length, 2)
        compare(findChild(objectAlerts, "alertsList").count, 2)

        const rows = shownRows()
        compare(rows.length, 2)
        // Model order: the latest object first; objects without alerts take no room.
        compare(rows[0].index, 0)
        compare(sourceRowOf(rows[0]), 1)
        compare(rows[0].nameRole, "")
        compare(linesOf(rows[0]), ["Validation error - invalid property: \"Object name.\"",
                                   "Validation error - invalid property: \"Width.\"",
                                   "Validation error - invalid property: \"Line width.\""])
        compare(iconOf(rows[0]).source, "qrc:///images/Icons/allert_red_ico.svg")
        compare(sourceRowOf(rows[1]), 2)
        compare(linesOf(rows[1]), ["Object outside printing area"])
        compare(iconOf(rows[1]).source, "qrc:///images/Icons/allert_yello_ico.svg")
        tryCompare(rows[0], "y", 0)
        tryVerify(() => rows[0].height > 3 * 30 && rows[1].y === rows[0].height)
    }

    function test_rowGeometry() {
        addShape(195, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        const row = shownRows()[0]
        const frame = frameOf(row)
        const messages = findChild(row, "messages")
        const icon = iconOf(row)
        tryCompare(row, "width", 500 - 15 - 10)
        compare(frame.width, row.width - 10)
        // The layout places its items late.
        tryCompare(messages, "height", 30)
        compare(frame.height, messages.height + 2)
        compare(icon.width, 32)
        compare(icon.scale, 0.7)
        const name = messages.parent.children[1]
        compare(name.width, 150)
        verify(name.height >= 30)
        verify(name.font.bold)
        compare(name.elide, Text.ElideRight)
        // The layout places its items late.
        tryVerify(() => name.x - (icon.x + icon.width) === 12)
    }

    function test_longMessageWrapsInItsRow() {
        addShape(195, 0)
        objectAlerts.width = 330
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        const row = shownRows()[0]
        const line = findChild(row, "messages").children[0]
        tryVerify(() => line.lineCount > 1)
        compare(line.height, line.implicitHeight)
        tryCompare(frameOf(row), "height", line.height + 2)
    }

    function test_clickSelectsByModelIndex() {
        const alerted = addShape(195, 0)
        const alertedUid = alerted.uid
        addShape(10, 0)
        addShape(50, 0)
        addShape(90, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        const row = shownRows()[0]
        compare(sourceRowOf(row), 3)
        verify(!row.isAlertSelectedRole)
        compare(frameOf(row).color, "#00000000")

        mouseClick(row, 100, 10)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(rendererWrapper.selectedObjects[0].uid, alertedUid)
        verify(row.isAlertSelectedRole)
        compare(frameOf(row).color, "#b1e0ff")
        compare(frameOf(row).border.color, "#b9b6b4")
    }

    // As on any desktop, a click on a row gives the list the keys at that row, where it lies: the last
    // row in view, which the panel's bottom edge cuts, becomes the current one without scrolling, and
    // the arrows and Space go on from it; the focus frame shows once they do.
    function test_clickTakesKeys() {
        const uids = []
        for (let x = 0; x < 20; ++x)
            uids.unshift(addShape(180 + x, 2).uid)
        rendererWrapper.onOutsideSceneClicked()
        const panel = createTemporaryObject(panelComponent, host)
        verify(panel)
        const list = findChild(panel, "alertsList")
        tryCompare(list, "count", 20)
        const shown = laidOutRows(list).filter(row => row.visible && row.y < list.contentY + list.height)
        const last = shown[shown.length - 1]
        verify(last.y + last.height > list.contentY + list.height, "cut by the bottom edge")
        const scrolled = list.contentY
        verify(!list.activeFocus)

        mouseClick(last, 100, 10)
        tryVerify(() => list.rowsHaveFocus)
        compare(list.currentIndex, last.index)
        tryVerify(() => list.currentItem === last)
        verify(!list.highlightItem.children[0].visible)
        compare(list.contentY, scrolled)
        compare(rendererWrapper.selectedObjects.map(object => object.uid), [uids[last.index]])

        keyClick(Qt.Key_Down)
        compare(list.currentIndex, last.index + 1)
        tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
        verify(list.highlightItem.children[0].visible)
        keyClick(Qt.Key_Space)
        compare(rendererWrapper.selectedObjects.map(object => object.uid), [uids[last.index + 1]])
    }

    // The panel by keys alone: Tab reaches its list, the arrows move the framed row, Space and Return
    // select the row's object as a click does.
    function test_selectionByKeyboard_data() {
        return [
            { tag: "space", keys: [Qt.Key_Down, Qt.Key_Space], selected: 1 },
            { tag: "return", keys: [Qt.Key_End, Qt.Key_Up, Qt.Key_Return], selected: 0 },
            { tag: "arrows alone", keys: [Qt.Key_Down], selected: -1 }
        ]
    }

    function test_selectionByKeyboard(data) {
        addShape(195, 0)
        addShape(10, 0)
        addShape(196, 0)
        rendererWrapper.onOutsideSceneClicked()
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 2)
        const list = findChild(objectAlerts, "alertsList")
        tryCompare(list, "count", 2)
        for (let tabs = 0; tabs < 20 && !list.activeFocus; ++tabs)
            keyClick(Qt.Key_Tab)
        verify(list.activeFocus, "reached with Tab")
        for (const key of data.keys)
            keyClick(key)
        tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
        verify(list.highlightItem.children[0].visible)
        compare(rendererWrapper.selectedObjects.length, data.selected < 0 ? 0 : 1)
        for (let i = 0; i < 2; ++i)
            compare(list.itemAtIndex(i).isAlertSelectedRole, i === data.selected, "row " + i)
    }

    function test_selectedObjectKeepsItsAlert_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "text", objectType: O.Text, variableType: V.None },
            { tag: "barcode", objectType: O.Barcode, variableType: V.None },
            { tag: "calendar", objectType: O.Text, variableType: V.Calendar },
            { tag: "shape", objectType: O.Shape, variableType: V.None }
        ]
    }

    // An object reaching past the print area is listed while it is selected, as the canvas shows
    // it; clicking its row selects it and keeps the row.
    function test_selectedObjectKeepsItsAlert(data) {
        const placed = place(data.objectType, data.variableType, 10, 0)
        placed.x.value = 195
        compare(rendererWrapper.selectedObjects[0], placed)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        compare(findChild(bottomBar, "errorsButton").text, "Issues (1)")
        let rows = []
        tryVerify(() => (rows = shownRows()).length === 1)
        compare(linesOf(rows[0]), ["Object outside printing area"])

        // Another object and back: the row stays while the object is shown on its own again.
        place(ObjectInterfaceWrapper.ObjectType.Shape, ObjectInterfaceWrapper.VariableType.None, 10, 0)
        compare(objectAlerts.amountOfDisplayedMessages, 1)
        tryVerify(() => (rows = shownRows()).length === 1)
        mouseClick(rows[0], 100, 10)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(rendererWrapper.selectedObjects[0].uid, placed.uid)
        compare(objectAlerts.amountOfDisplayedMessages, 1)
        compare(findChild(bottomBar, "errorsButton").text, "Issues (1)")
        tryVerify(() => (rows = shownRows()).length === 1)
        verify(rows[0].isAlertSelectedRole)
        compare(linesOf(rows[0]), ["Object outside printing area"])
    }

    function test_severalSelectedHighlightNoRow() {
        addShape(195, 0)
        addShape(-5, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 2)
        const model = rendererWrapper.objectsListModel
        model.updateSelection(0, false)
        model.updateSelection(1, true)
        compare(rendererWrapper.selectedObjects.length, 2)
        const rows = shownRows()
        for (const row of rows) {
            verify(!row.isAlertSelectedRole)
            compare(frameOf(row).color, "#00000000")
        }

        mouseClick(rows[1], 100, 10)
        compare(rendererWrapper.selectedObjects.length, 1)
        verify(rows[1].isAlertSelectedRole)
        verify(!rows[0].isAlertSelectedRole)
    }

    function test_fixedObjectLeavesThePanel() {
        const shape = addShape(195, 0)
        addShape(-5, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 2)
        shape.x.value = 20
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        compare(shownRows().length, 1)
        compare(sourceRowOf(shownRows()[0]), 0)

        shape.x.value = 196
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 2)
        compare(shownRows().length, 2)
        compare(sourceRowOf(shownRows()[1]), 1)
    }

    // The same objects back from the history keep their rows: nothing is built again, and the
    // rows show the restored objects.
    function test_undoAndRedoKeepTheRows() {
        const shape = addShape(195, 0)
        addShape(-5, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 2)
        const before = shownRows()
        compare(before.length, 2)
        const name = before[1].nameRole
        shape.name.value = "Renamed"
        compare(before[1].nameRole, "Renamed")

        rendererWrapper.onUndoClicked()
        const undone = shownRows()
        compare(undone.length, 2)
        verify(undone[0] === before[0])
        verify(undone[1] === before[1])
        compare(undone[1].nameRole, name)

        rendererWrapper.onRedoClicked()
        const redone = shownRows()
        verify(redone[1] === before[1])
        compare(redone[1].nameRole, "Renamed")
        compare(linesOf(redone[1]), ["Object outside printing area"])
    }

    function test_dragTopEdge_data() {
        return [
            { tag: "upwards", to: -48, height: 198 },
            { tag: "downwards", to: 50, height: 100 },
            { tag: "far downwards", to: 400, height: 0 },
        ]
    }

    function test_dragTopEdge(data) {
        const strip = findChild(objectAlerts, "resizeStrip")
        compare(strip.height, 5)
        compare(strip.width, objectAlerts.width)
        compare(strip.cursorShape, Qt.SizeVerCursor)
        mousePress(strip, 100, 2)
        mouseMove(strip, 100, data.to, -1, Qt.LeftButton)
        mouseRelease(strip, 100, data.to)
        compare(objectAlerts.height, data.height)
        // The bottom stays on the bottom bar.
        compare(objectAlerts.y + objectAlerts.height, bottomBar.y)

        // Hiding and showing keeps the dragged height.
        bottomBar.isErrorsButtonChecked = false
        bottomBar.isErrorsButtonChecked = true
        compare(objectAlerts.height, data.height)
    }

    function test_pointerOverTheStripWithoutButtonResizesNothing() {
        const strip = findChild(objectAlerts, "resizeStrip")
        mouseMove(strip, 100, 2)
        mouseMove(strip, 120, 4)
        compare(objectAlerts.height, 150)
    }

    // A paste into another project, whose print area may leave the copy outside: the panel and
    // the bottom bar follow without any further event, although the canvas's picture of the
    // project, which leaves the pasted (selected) copy out, has been drawn in between.
    function test_pasteAcrossProjects_data() {
        return [
            { tag: "outside the narrower print area", x: 150, width: 100, alerts: 1 },
            { tag: "inside the narrower print area", x: 10, width: 100, alerts: 0 },
            { tag: "outside in both", x: 195, width: 200, alerts: 1 },
            { tag: "text outside the narrower print area", x: 150, width: 100, alerts: 1,
              objectType: ObjectInterfaceWrapper.ObjectType.Text },
            { tag: "text inside the narrower print area", x: 10, width: 190, alerts: 0,
              objectType: ObjectInterfaceWrapper.ObjectType.Text }
        ]
    }

    function test_pasteAcrossProjects(data) {
        if (data.objectType === undefined)
            addShape(data.x, 0)
        else
            place(data.objectType, ObjectInterfaceWrapper.VariableType.None, data.x, 0)
        rendererWrapper.onCopyClicked()
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "other",
                                                 RendererWrapper.PrinterType.Halvar, data.width, 32)
        verify(rendererWrapper.isProjectOpened)
        compare(objectAlerts.amountOfDisplayedMessages, 0)

        const fetches = projectPicture.fetches
        rendererWrapper.onPasteClicked()
        verify(projectPicture.fetches > fetches)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(objectAlerts.amountOfDisplayedMessages, data.alerts)
        compare(shownRows().length, data.alerts)
        compare(findChild(bottomBar, "errorsButton").text, "Issues (" + data.alerts + ")")
        if (data.alerts > 0)
            compare(linesOf(shownRows()[0]), ["Object outside printing area"])
    }

    function test_countIsLiveWhileHidden() {
        bottomBar.isErrorsButtonChecked = false
        addShape(195, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
    }

    function test_listScrollsOverItsRows() {
        for (let x = 0; x < 8; ++x)
            addShape(190 + x, 2)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 8)
        const list = findChild(objectAlerts, "alertsList")
        const rows = allRows()
        // Only the rows in view are made.
        verify(rows.length < 8)
        tryVerify(() => list.contentHeight > list.height)
        for (let i = 0; i < 20; ++i)
            mouseWheel(list, 100, 50, 0, -120)
        tryCompare(list, "contentY", list.originY + list.contentHeight - list.height)
        verify(list.atYEnd)
        // The last row stands at the bottom of the view.
        const last = allRows().find(row => row.index === 7)
        verify(last)
        compare(last.y + last.height, list.contentY + list.height)
    }

    function test_scrollBarWhileRowsAreHidden_data() {
        return [
            { tag: "two issues, all shown", issues: 2, scrolls: false },
            { tag: "twenty issues, five shown", issues: 20, scrolls: true }
        ]
    }

    // The bar shows exactly while the panel holds more rows than it shows, and follows the rows.
    function test_scrollBarWhileRowsAreHidden(data) {
        for (let x = 0; x < data.issues; ++x)
            addShape(180 + x, 2)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", data.issues)
        const list = findChild(objectAlerts, "alertsList")
        const bar = findChild(objectAlerts, "alertsScrollBar")
        verify(bar)
        tryCompare(bar, "visible", data.scrolls)
        if (!data.scrolls)
            return
        verify(bar.size < 1)
        compare(bar.position, 0)
        list.positionViewAtEnd()
        tryVerify(() => bar.position + bar.size > 0.99, 5000, "the bar stands at the end")
        // Inside the panel, at its right.
        const place = bar.mapToItem(objectAlerts, 0, 0)
        verify(place.x + bar.width <= objectAlerts.width && place.x > objectAlerts.width / 2)
        // The panel outlives the test: the next one starts at the top.
        list.positionViewAtBeginning()
        tryCompare(bar, "position", 0)
    }

    // Many alerted objects: delegates stand only near the view, and each still selects its own object.
    function test_onlyRowsNearTheViewHaveDelegates() {
        const objects = 60
        const uids = []
        for (let i = 0; i < objects; ++i)
            uids.unshift(addShape(190 + i % 10, 2).uid)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", objects)
        const list = findChild(objectAlerts, "alertsList")
        compare(list.count, objects)
        const rows = allRows()
        verify(rows.length < objects / 2)
        compare(rows[0].index, 0)

        const shown = shownRows()
        const last = shown[shown.length - 1]
        verify(last.index > 0)
        compare(sourceRowOf(last), last.index)
        mouseClick(last, 100, 10)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(rendererWrapper.selectedObjects[0].uid, uids[last.index])
        verify(last.isAlertSelectedRole)
    }

    // Opening a project with many alerted objects: the rows are not laid out yet when the list
    // first fills its view, and still the list makes delegates only for what it shows.
    function test_openingMakesRowsOnlyForTheView() {
        const objects = 60
        for (let i = 0; i < objects; ++i)
            addShape(190 + i % 10, 2)
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        const path = rendererWrapper.openedProject
        const list = findChild(objectAlerts, "alertsList")
        // The rows made for the opened project. The last project's rows, kept for the rows to come,
        // are not made: they leave the view once it has taken in both projects' rows.
        const kept = delegatesOf(list, true)
        let most = 0
        const count = () => {
            most = Math.max(most, delegatesOf(list, true).filter(row => kept.indexOf(row) < 0).length)
        }
        list.contentItem.childrenChanged.connect(count)

        fileSystemManager.onOpenProjectClicked(rendererWrapper, "file://" + path)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", objects)
        const rows = allRows()
        // Nor any ahead of the view, made while nothing else happens.
        wait(200)
        list.contentItem.childrenChanged.disconnect(count)

        verify(rows.length > 0)
        // A row is at least 30 high.
        const inView = Math.ceil(list.height / 30) + 1
        verify(most <= inView, "delegates made: " + most)
        verify(allRows().length <= inView, "rows shown: " + allRows().length)
    }

    function test_messageText_data() {
        const validation = ObjectsListModel.AllertType.ValidationError
        const parameters = ObjectsListModel.ObjectParameters
        const statuses = ObjectsListModel.ObjectStatus
        const line = "Validation error - invalid property: \"%1.\""
        return [
            { tag: "days offset", type: validation, message: parameters.DaysOffset, text: line.arg("Date offset") },
            { tag: "months offset", type: validation, message: parameters.MonthsOffset, text: line.arg("Date offset") },
            { tag: "years offset", type: validation, message: parameters.YearsOffset, text: line.arg("Date offset") },
            { tag: "file name", type: validation, message: parameters.Filename, text: line.arg("File name") },
            { tag: "image file", type: validation, message: parameters.ImageFile, text: line.arg("File name") },
            { tag: "step", type: validation, message: parameters.Step, text: line.arg("Step") },
            { tag: "line step", type: validation, message: parameters.LineStep, text: line.arg("Step") },
            { tag: "plain X", type: validation, message: parameters.X, text: line.arg("X") },
            { tag: "locale as the catalogue has it", type: validation, message: parameters.Locale,
              text: line.arg("locale") },
            { tag: "data corruption parameter", type: validation, message: parameters.DataCorruption,
              text: line.arg("Validation error - data corruption") },
            { tag: "unknown parameter", type: validation, message: 99, text: "" },
            { tag: "warning", type: ObjectsListModel.AllertType.Warning, message: statuses.NoContent,
              text: "Object data empty - no content" },
            { tag: "error", type: ObjectsListModel.AllertType.Error, message: statuses.BarcodeDataInvalidCheck,
              text: "Barcode data invalid - checksum digit" },
            { tag: "first status", type: ObjectsListModel.AllertType.Error, message: statuses.InternalError,
              text: "Internal error" },
            { tag: "unknown status", type: ObjectsListModel.AllertType.Error, message: -1, text: "" },
            { tag: "no alert", type: ObjectsListModel.AllertType.None, message: statuses.NoContent, text: "" },
            { tag: "missing glyphs", type: ObjectsListModel.AllertType.Warning, message: statuses.MissingGlyphs,
              details: ["\u02BC\u03B1", "Font_7x5.pcf"],
              text: "Font Font_7x5.pcf has no glyphs for: \u02BC (U+02BC), \u03B1 (U+03B1)" },
            { tag: "missing glyph beyond 16 bits", type: ObjectsListModel.AllertType.Warning,
              message: statuses.MissingGlyphs, details: ["\u{1F600}", "Font_7x5.pcf"],
              text: "Font Font_7x5.pcf has no glyphs for: \u{1F600} (U+1F600)" },
            { tag: "font name holding a place marker", type: ObjectsListModel.AllertType.Warning,
              message: statuses.MissingGlyphs, details: ["%", "odd%1.ttf"],
              text: "Font odd%1.ttf has no glyphs for: % (U+0025)" },
            { tag: "missing font file", type: ObjectsListModel.AllertType.Error, message: statuses.NoFont,
              details: ["Library_9x7.pcf"], text: "Missing font file Library_9x7.pcf" },
            { tag: "damaged font file", type: ObjectsListModel.AllertType.Error, message: statuses.DamagedFont,
              details: ["Library_9x7.pcf"], text: "Damaged font file Library_9x7.pcf" },
            { tag: "missing image file", type: ObjectsListModel.AllertType.Error, message: statuses.NoImage,
              details: ["logo.png"], text: "Missing image file logo.png" },
            { tag: "image file too big", type: ObjectsListModel.AllertType.Error, message: statuses.TooBigImage,
              details: ["logo.png"], text: "Image file logo.png is too big" },
            { tag: "missing text file", type: ObjectsListModel.AllertType.Error, message: statuses.NoTextFile,
              details: ["lines.txt"], text: "Missing text file lines.txt" },
            { tag: "text file too big", type: ObjectsListModel.AllertType.Error, message: statuses.TooBigTextFile,
              details: ["lines.txt"], text: "Text file lines.txt exceeds the maximum file size of 1MB" },
            { tag: "missing script file", type: ObjectsListModel.AllertType.Error, message: statuses.NoScript,
              details: ["upper.php"], text: "Missing script file upper.php" },
            { tag: "file name holding a place marker", type: ObjectsListModel.AllertType.Error,
              message: statuses.NoImage, details: ["odd%1.png"], text: "Missing image file odd%1.png" },
            { tag: "file fault without a file name", type: ObjectsListModel.AllertType.Error,
              message: statuses.NoFont, text: "Missing font" },
            { tag: "missing global counter", type: ObjectsListModel.AllertType.Error,
              message: statuses.NoExternalCounter, details: ["Batch"], text: "Missing global counter Batch" },
            { tag: "missing global calendar", type: ObjectsListModel.AllertType.Error,
              message: statuses.NoExternalCalendar, details: ["Lot"], text: "Missing global calendar Lot" },
            { tag: "missing global shift code", type: ObjectsListModel.AllertType.Error,
              message: statuses.NoExternalShiftCode, details: ["Shift"], text: "Missing global shift code Shift" },
        ]
    }

    function test_messageText(data) {
        compare(objectAlerts.messageText(data.type, data.message, data.details), data.text)
    }

    function test_missingGlyphsNameTheCharactersAndTheFont_data() {
        return [
            { tag: "Ukrainian Friday with U+02BC", content: "\u043F\u02BC\u044F\u0442\u043D\u0438\u0446\u044F",
              lines: ["Font Font_32x24.pcf has no glyphs for: \u02BC (U+02BC)"] },
            { tag: "Greek date in default bitmap font", content: "\u0391\u03BD\u03AC 13",
              lines: ["Font Font_32x24.pcf has no glyphs for: \u0391 (U+0391), \u03BD (U+03BD), \u03AC (U+03AC)"] },
            { tag: "Latin text has no warning", content: "LOT 13", lines: [] },
        ]
    }

    // A text whose font lacks characters of what it prints is listed with them and the font's file.
    function test_missingGlyphsNameTheCharactersAndTheFont(data) {
        const text = place(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.None, 0, 0)
        text.content.value = data.content
        compare(text.fontFile.value, "Font_32x24.pcf")
        tryCompare(objectAlerts, "amountOfDisplayedMessages", data.lines.length > 0 ? 1 : 0)
        if (data.lines.length === 0)
            return
        let rows = []
        tryVerify(() => (rows = shownRows()).length === 1 && String(linesOf(rows[0])) === String(data.lines))
        compare(iconOf(rows[0]).source, "qrc:///images/Icons/allert_yello_ico.svg")
    }

    // A library with a font, a picture and a text file, and a project of it open.
    function openLibraryProject() {
        const library = testFiles.newFolder()
        for (const folder of ["Fonts", "Images", "TextFiles"])
            verify(testFiles.makeFolder(library + "/" + folder))
        verify(testFiles.copyFile(":/fonts/pcf/fonts/Font_9x7.pcf", library + "/Fonts/Library_9x7.pcf"))
        // 48 by 48 pixels: inside the print area.
        verify(testFiles.copyFile(":/images/Icons/App/undo_light.png", library + "/Images/logo.png"))
        verify(testFiles.writeFile(library + "/TextFiles/lines.txt", "first\n"))
        fileSystemManager.onCreateProjectClicked(rendererWrapper, library, "files", RendererWrapper.PrinterType.Halvar,
                                                 300, 64)
        verify(rendererWrapper.isProjectOpened)
        return library
    }

    function test_fileChangedBehindTheProgramIsNamed_data() {
        return [
            { tag: "font removed", kind: "font", path: "Fonts/Library_9x7.pcf",
              line: "Missing font file Library_9x7.pcf" },
            { tag: "font damaged", kind: "font", path: "Fonts/Library_9x7.pcf", content: "no font at all\n",
              line: "Damaged font file Library_9x7.pcf" },
            { tag: "image removed", kind: "image", path: "Images/logo.png", line: "Missing image file logo.png" },
            { tag: "text file removed", kind: "textFile", path: "TextFiles/lines.txt",
              line: "Missing text file lines.txt" },
            { tag: "text file grown past the limit", kind: "textFile", path: "TextFiles/lines.txt",
              content: "a line\n".repeat(160000), line: "Text file lines.txt exceeds the maximum file size of 1MB" },
        ]
    }

    // A file an object uses is removed or rewritten behind the program's back: without any edit the
    // panel names the object, the file and what is wrong with it.
    function test_fileChangedBehindTheProgramIsNamed(data) {
        const library = openLibraryProject()
        const file = data.path.split("/")[1]
        let object
        if (data.kind === "font") {
            object = place(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.None, 10, 2)
            object.fontFile.value = file
        } else if (data.kind === "image") {
            object = place(ObjectInterfaceWrapper.ObjectType.Image, ObjectInterfaceWrapper.VariableType.None, 10, 2)
            object.imageFile.value = file
        } else {
            object = place(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.TextFile, 10, 2)
            object.variableContentInterfaceWrapper.filename.value = file
        }
        const name = object.name.value
        rendererWrapper.onOutsideSceneClicked()
        tryVerify(() => objectAlerts.amountOfDisplayedMessages === 0, 5000,
                  "alerts before the change: " + JSON.stringify(shownRows().map(linesOf)))

        if (data.content === undefined)
            verify(testFiles.removeFile(library + "/" + data.path))
        else
            verify(testFiles.writeFile(library + "/" + data.path, data.content))
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        let rows = []
        tryVerify(() => (rows = shownRows()).length === 1 && String(linesOf(rows[0])) === data.line,
                  5000, "the panel names the file")
        compare(rows[0].nameRole, name)
        compare(iconOf(rows[0]).source, "qrc:///images/Icons/allert_red_ico.svg")
    }

    // Every enumerator has its own entry: none is lost to a mistyped key.
    function test_mapsCoverTheEnumerations() {
        const parameterKeys = Object.keys(objectAlerts.objectParametersToMessage)
        compare(parameterKeys.length, 51)
        for (let parameter = 0; parameter <= 50; ++parameter)
            verify(objectAlerts.objectParametersToMessage[parameter] !== undefined, "parameter " + parameter)
        const statuses = Object.keys(objectAlerts.objectStatusesToMessage).map(Number)
        compare(statuses.length, 26)
        for (let status = -100; status <= -80; ++status)
            verify(statuses.includes(status), "status " + status)
        for (let status = 0; status <= 4; ++status)
            verify(statuses.includes(status), "status " + status)
    }
}
