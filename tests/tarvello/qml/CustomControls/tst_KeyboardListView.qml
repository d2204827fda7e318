import QtQuick
import QtQuick.Controls
import QtTest
import Common
import CustomControls

// The list walked by keys alone: reached with Tab, its current row framed and moved by the arrows and
// the page keys, and the row acted on with Return, Space and Delete before the window's shortcuts.
TestCase {
    id: testCase
    name: "KeyboardListView"
    width: 300
    height: 400
    visible: true
    when: windowShown

    property int windowDeletes: 0
    property int windowReturns: 0

    // The window's own uses of the keys, as the editor's Delete and a dialog's Return.
    Shortcut {
        sequence: "Del"
        onActivated: testCase.windowDeletes++
    }
    Shortcut {
        sequence: "Return"
        onActivated: testCase.windowReturns++
    }

    FocusScope {
        id: form
        anchors.fill: parent
        focus: true

        Button {
            id: before
            objectName: "before"
            text: "Before"
        }
    }

    Component {
        id: listComponent

        KeyboardListView {
            y: 50
            width: 200
            // Six rows and a bit in view.
            height: 200
            clip: true
            model: 20
            delegate: Rectangle {
                required property int index
                width: ListView.view.width
                height: 30
            }
        }
    }

    SignalSpy { id: clickedSpy; signalName: "rowClicked" }
    SignalSpy { id: openedSpy; signalName: "rowOpened" }
    SignalSpy { id: removedSpy; signalName: "rowRemoved" }

    function init() {
        windowDeletes = 0
        windowReturns = 0
    }

    // The list, with the focus on the control before it.
    function createdList(properties, component) {
        const list = createTemporaryObject(component || listComponent, form, properties || {})
        verify(list)
        for (const spy of [clickedSpy, openedSpy, removedSpy]) {
            spy.clear()
            spy.target = list
        }
        before.forceActiveFocus(Qt.TabFocusReason)
        return list
    }

    // The list after Tab from the control before it has brought the keys there.
    function reachedList(properties) {
        const list = createdList(properties)
        keyClick(Qt.Key_Tab)
        tryCompare(list, "activeFocus", true)
        return list
    }

    function focusFrame(list) {
        const highlight = list.highlightItem
        verify(highlight)
        return highlight.children[0]
    }

    // The frame shows on the current row, which lies in view.
    function verifyFramedCurrentRow(list) {
        tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
        const frame = focusFrame(list)
        compare(frame.objectName, "focusFrame")
        verify(frame.visible)
        compare(frame.height, list.currentItem.height)
        tryVerify(() => list.currentItem.y >= list.contentY
                  && list.currentItem.y + list.currentItem.height <= list.contentY + list.height)
    }

    function test_walk_data() {
        return [
            { tag: "reached at the first row", keys: [], current: 0 },
            { tag: "down twice", keys: [Qt.Key_Down, Qt.Key_Down], current: 2 },
            { tag: "up at the first row stays", keys: [Qt.Key_Up], current: 0 },
            { tag: "down and up", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up], current: 1 },
            { tag: "end", keys: [Qt.Key_End], current: 19 },
            { tag: "down at the last row stays", keys: [Qt.Key_End, Qt.Key_Down], current: 19 },
            { tag: "end then home", keys: [Qt.Key_End, Qt.Key_Home], current: 0 },
            { tag: "page down by the rows in view", keys: [Qt.Key_PageDown], current: 6 },
            { tag: "page down twice", keys: [Qt.Key_PageDown, Qt.Key_PageDown], current: 12 },
            { tag: "page down stops at the last row", keys: [Qt.Key_End, Qt.Key_PageDown], current: 19 },
            { tag: "page up from the last row", keys: [Qt.Key_End, Qt.Key_PageUp], current: 13 },
            { tag: "page up stops at the first row", keys: [Qt.Key_Down, Qt.Key_PageUp], current: 0 }
        ]
    }

    function test_walk(data) {
        const list = reachedList()
        for (const key of data.keys)
            keyClick(key)
        compare(list.currentIndex, data.current)
        verifyFramedCurrentRow(list)
        // The list keeps the keys it walks with.
        verify(list.activeFocus)
        compare(clickedSpy.count + openedSpy.count + removedSpy.count, 0)
    }

    // Each key acts on the current row as the list's mouse action does, before the window's shortcut;
    // a key the list has no action for goes on to the window.
    function test_actions_data() {
        return [
            { tag: "space clicks", key: Qt.Key_Space, modifiers: Qt.NoModifier, properties: {},
              spy: "clicked", windowDeletes: 0, windowReturns: 0 },
            { tag: "ctrl space clicks with ctrl", key: Qt.Key_Space, modifiers: Qt.ControlModifier, properties: {},
              spy: "clicked", windowDeletes: 0, windowReturns: 0 },
            { tag: "return clicks where rows do not open", key: Qt.Key_Return, modifiers: Qt.NoModifier,
              properties: {}, spy: "clicked", windowDeletes: 0, windowReturns: 0 },
            { tag: "return opens where rows open", key: Qt.Key_Return, modifiers: Qt.NoModifier,
              properties: { opensRows: true }, spy: "opened", windowDeletes: 0, windowReturns: 0 },
            { tag: "space clicks where rows open", key: Qt.Key_Space, modifiers: Qt.NoModifier,
              properties: { opensRows: true }, spy: "clicked", windowDeletes: 0, windowReturns: 0 },
            { tag: "delete removes where rows are removed", key: Qt.Key_Delete, modifiers: Qt.NoModifier,
              properties: { removesRows: true }, spy: "removed", windowDeletes: 0, windowReturns: 0 },
            { tag: "delete goes on to the window", key: Qt.Key_Delete, modifiers: Qt.NoModifier,
              properties: {}, spy: "", windowDeletes: 1, windowReturns: 0 }
        ]
    }

    function test_actions(data) {
        const list = reachedList(data.properties)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(data.key, data.modifiers)
        const spies = { clicked: clickedSpy, opened: openedSpy, removed: removedSpy }
        for (const name in spies)
            compare(spies[name].count, name === data.spy ? 1 : 0, name)
        if (data.spy !== "") {
            compare(spies[data.spy].signalArguments[0][0], 2)
            if (data.spy === "clicked")
                compare(spies.clicked.signalArguments[0][1] & Qt.ControlModifier, data.modifiers & Qt.ControlModifier)
        }
        compare(windowDeletes, data.windowDeletes)
        compare(windowReturns, data.windowReturns)
    }

    // Whether the window shows the frame's colour at the left edge of the current row.
    function frameDrawn(list) {
        const point = list.currentItem.mapToItem(null, 1, list.currentItem.height / 2)
        return Qt.colorEqual(grabImage(list.Window.contentItem).pixel(point.x, point.y), Constants.focusFrame)
    }

    // The frame shows over the row only while the list has the focus: Tab takes it on, Shift+Tab back.
    function test_frameFollowsFocus() {
        const list = reachedList()
        keyClick(Qt.Key_Down)
        verifyFramedCurrentRow(list)
        tryVerify(() => frameDrawn(list))
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        tryCompare(before, "activeFocus", true)
        tryCompare(focusFrame(list), "visible", false)
        tryVerify(() => !frameDrawn(list))
        compare(list.currentIndex, 1)
        keyClick(Qt.Key_Tab)
        tryCompare(list, "activeFocus", true)
        verifyFramedCurrentRow(list)
        compare(list.currentIndex, 1)
    }

    // A bar of buttons, no focus scope of its own.
    Component {
        id: footerComponent

        Rectangle {
            property alias button: button
            property alias secondButton: secondButton

            width: 200
            height: 30

            Row {
                Button {
                    id: button
                    text: "Add"
                }
                Button {
                    id: secondButton
                    text: "Remove"
                }
            }
        }
    }

    // A control in the list's footer keeps its keys, and the rows show no frame while it has the focus.
    function test_footerControlKeepsItsKeys() {
        const list = reachedList({ footer: footerComponent, removesRows: true })
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Tab)
        tryVerify(() => list.footerItem && list.footerItem.button.activeFocus)
        verify(!focusFrame(list).visible)
        verify(!list.wholeListFrame.visible)
        for (const key of [Qt.Key_Down, Qt.Key_End, Qt.Key_Delete])
            keyClick(key)
        compare(list.currentIndex, 1)
        compare(removedSpy.count, 0)
        compare(windowDeletes, 1)
        before.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        tryVerify(() => list.activeFocus && !list.footerItem.button.activeFocus)
        verifyFramedCurrentRow(list)
        compare(list.currentIndex, 1)
    }

    // Shift+Tab walks back as Tab walks on, through the footer's controls and the rows: from the control
    // before the list round to the footer's last control, on to its first, to the rows at their current
    // row, and out of the list.
    function test_backtabMirrorsTab() {
        const list = reachedList({ footer: footerComponent })
        keyClick(Qt.Key_Down)
        const walk = (key, modifiers, reached, what) => {
            keyClick(key, modifiers)
            tryVerify(reached, 5000, what)
        }
        walk(Qt.Key_Tab, Qt.NoModifier, () => list.footerItem && list.footerItem.button.activeFocus, "first control")
        walk(Qt.Key_Tab, Qt.NoModifier, () => list.footerItem.secondButton.activeFocus, "second control")
        walk(Qt.Key_Tab, Qt.NoModifier, () => before.activeFocus, "round to the control before")
        for (const round of ["from before the list", "again"]) {
            walk(Qt.Key_Tab, Qt.ShiftModifier, () => list.footerItem.secondButton.activeFocus, round + ": second control")
            verify(!list.rowsHaveFocus)
            walk(Qt.Key_Tab, Qt.ShiftModifier, () => list.footerItem.button.activeFocus, round + ": first control")
            walk(Qt.Key_Tab, Qt.ShiftModifier, () => list.rowsHaveFocus, round + ": rows")
            verifyFramedCurrentRow(list)
            compare(list.currentIndex, 1)
            walk(Qt.Key_Tab, Qt.ShiftModifier, () => before.activeFocus, round + ": out of the list")
            tryCompare(focusFrame(list), "visible", false)
        }
    }

    Component {
        id: headerComponent

        Rectangle {
            width: 200
            height: 30
            z: 2
        }
    }

    // A header or footer that stays in place never covers the current row.
    function test_rowsClearOfOverlays_data() {
        return [
            { tag: "up under the header", keys: [Qt.Key_End, Qt.Key_PageUp, Qt.Key_Up] },
            { tag: "home", keys: [Qt.Key_End, Qt.Key_Home] },
            { tag: "down over the footer", keys: [Qt.Key_PageDown, Qt.Key_Down] },
            { tag: "end", keys: [Qt.Key_End] }
        ]
    }

    function test_rowsClearOfOverlays(data) {
        const list = reachedList({ header: headerComponent, headerPositioning: ListView.OverlayHeader,
                                   footer: headerComponent, footerPositioning: ListView.OverlayFooter })
        for (const key of data.keys)
            keyClick(key)
        tryVerify(() => list.currentItem !== null)
        const row = list.currentItem
        verify(row.y >= list.contentY + 30, "below the header")
        verify(row.y + row.height <= list.contentY + list.height - 30, "above the footer")
    }

    // Reached with no current row, the list starts at its first.
    function test_noCurrentRow() {
        const list = reachedList({ currentIndex: -1 })
        tryCompare(list, "currentIndex", 0)
        verifyFramedCurrentRow(list)
    }

    // Reached while its current row lies out of view, the list brings the row into view.
    function test_currentRowComesIntoView() {
        const list = createTemporaryObject(listComponent, form, { currentIndex: 15 })
        verify(list)
        list.positionViewAtBeginning()
        verify(list.currentItem.y > list.contentY + list.height)
        before.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        tryCompare(list, "activeFocus", true)
        compare(list.currentIndex, 15)
        verifyFramedCurrentRow(list)
    }

    // An empty list takes the focus as well and frames itself whole, until it has a row.
    function test_emptyList() {
        const list = reachedList({ model: 0 })
        compare(list.currentIndex, -1)
        verify(list.wholeListFrame.visible)
        compare(list.wholeListFrame.parent, list)
        compare(list.wholeListFrame.width, list.width)
        compare(list.wholeListFrame.height, list.height)
        for (const key of [Qt.Key_Down, Qt.Key_End, Qt.Key_Space, Qt.Key_Return])
            keyClick(key)
        compare(clickedSpy.count + openedSpy.count, 0)
        compare(windowReturns, 1)

        list.model = 3
        keyClick(Qt.Key_Down)
        verifyFramedCurrentRow(list)
        verify(!list.wholeListFrame.visible)
    }

    // Rows with mouse actions and controls of their own, as the lists' rows have, under a header with a
    // control of its own and beside a scroll bar.
    Component {
        id: pressListComponent

        KeyboardListView {
            id: pressList

            // What reached the rows' own mouse areas, as "click 2", "right 2", "double 2".
            property var rowActions: []

            y: 50
            width: 280
            // A header and six rows and a bit in view.
            height: 230
            clip: true
            model: 20
            header: Rectangle {
                property alias button: headerButton

                width: 280
                height: 30
                z: 2

                Button {
                    id: headerButton
                    width: 80
                    height: 30
                    text: "Sort"
                }
            }
            headerPositioning: ListView.OverlayHeader
            delegate: Rectangle {
                required property int index
                property alias checkBox: checkBox
                property alias field: field

                width: ListView.view.width
                height: 30

                MouseArea {
                    width: 100
                    height: 30
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: mouse => pressList.rowActions.push(
                                   (mouse.button === Qt.RightButton ? "right " : "click ") + index)
                    onDoubleClicked: pressList.rowActions.push("double " + index)
                }
                CheckBox {
                    id: checkBox
                    x: 110
                    width: 30
                    height: 30
                }
                TextField {
                    id: field
                    x: 150
                    width: 70
                    height: 30
                }
            }

            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AlwaysOn
            }
        }
    }

    // The list of rows to press, laid out, with the focus outside it.
    function listForPresses(properties) {
        const list = createdList(properties, pressListComponent)
        tryVerify(() => list.headerItem !== null && list.itemAtIndex(Math.min(8, list.count - 1)) !== null)
        return list
    }

    // The middle of a row's own mouse area, whose top lies at `y` in the list.
    function pressRow(list, y, button, modifiers) {
        mouseClick(list, 50, y + 15, button || Qt.LeftButton, modifiers || Qt.NoModifier)
    }

    // As on any desktop, a press on a row gives the list the focus and makes the row the current one,
    // where it lies, with any button and modifier; the click goes on to the row; the keys then go on
    // from that row, and Tab from the list. As a pressed control, the list shows no focus frame until
    // the keys act on it.
    function test_pressMakesRowCurrent_data() {
        return [
            { tag: "row in view", scroll: 0, rowTop: 60, button: Qt.LeftButton, modifiers: Qt.NoModifier,
              row: 1, action: "click 1" },
            { tag: "row partly shown at the bottom", scroll: 0, rowTop: 210, button: Qt.LeftButton,
              modifiers: Qt.NoModifier, row: 6, action: "click 6" },
            { tag: "row partly shown under the header", scroll: 95, rowTop: 25, button: Qt.LeftButton,
              modifiers: Qt.NoModifier, row: 3, action: "click 3" },
            { tag: "with ctrl", scroll: 0, rowTop: 120, button: Qt.LeftButton, modifiers: Qt.ControlModifier,
              row: 3, action: "click 3" },
            { tag: "right button", scroll: 0, rowTop: 90, button: Qt.RightButton, modifiers: Qt.NoModifier,
              row: 2, action: "right 2" },
            { tag: "after the header's button had the keys", scroll: 0, rowTop: 150, button: Qt.LeftButton,
              modifiers: Qt.NoModifier, row: 4, action: "click 4", headerFirst: true }
        ]
    }

    // Calls queued by what the test did so far run before this one does.
    function waitForQueuedCalls() {
        let ran = false
        Qt.callLater(() => ran = true)
        tryVerify(() => ran)
    }

    function test_pressMakesRowCurrent(data) {
        const list = listForPresses({ opensRows: true })
        list.contentY = list.originY + data.scroll
        const scrolled = list.contentY
        if (data.headerFirst) {
            mouseClick(list.headerItem.button)
            tryVerify(() => list.headerItem.button.activeFocus)
        }
        pressRow(list, data.rowTop, data.button, data.modifiers)
        tryVerify(() => list.rowsHaveFocus)
        compare(list.currentIndex, data.row)
        compare(list.rowActions, [data.action])
        verify(!focusFrame(list).visible)
        verify(!frameDrawn(list))
        // A press never scrolls.
        compare(list.contentY, scrolled)
        // Nor does the focus it gave, once settled: the list hands it on by a queued call.
        waitForQueuedCalls()
        compare(list.contentY, scrolled)

        keyClick(Qt.Key_Down)
        compare(list.currentIndex, data.row + 1)
        verifyFramedCurrentRow(list)
        tryVerify(() => frameDrawn(list))
        keyClick(Qt.Key_Return)
        compare(openedSpy.count, 1)
        compare(openedSpy.signalArguments[0][0], data.row + 1)
    }

    // A press takes the frame off the row the keys had reached; a key that acts on the pressed row
    // without moving frames that row, where it lies.
    function test_keysFramePressedRow() {
        const list = listForPresses()
        list.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        verifyFramedCurrentRow(list)
        tryVerify(() => frameDrawn(list))
        pressRow(list, 150)
        compare(list.currentIndex, 4)
        tryVerify(() => !focusFrame(list).visible)
        tryVerify(() => !frameDrawn(list))
        keyClick(Qt.Key_Space)
        compare(list.currentIndex, 4)
        verifyFramedCurrentRow(list)
        tryVerify(() => frameDrawn(list))
    }

    // After a press on a row, Tab goes on from the list to its footer's control, and Shift+Tab comes
    // back to the pressed row.
    function test_tabGoesOnFromPressedList() {
        const list = createdList({ footer: footerComponent })
        tryVerify(() => list.itemAtIndex(3) !== null)
        mouseClick(list, 50, 3 * 30 + 15)
        tryVerify(() => list.rowsHaveFocus)
        compare(list.currentIndex, 3)
        keyClick(Qt.Key_Tab)
        tryVerify(() => list.footerItem.button.activeFocus)
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        tryVerify(() => list.rowsHaveFocus)
        compare(list.currentIndex, 3)
        verifyFramedCurrentRow(list)
    }

    SignalSpy { id: focusSpy; signalName: "activeFocusChanged" }

    // A press on a control of the list's own leaves the focus to it, as its press gives it, and the
    // keys with it: a control in a row, whose row becomes the current one, or in the header, which
    // leaves the current row. Pressed again, the control keeps the focus throughout.
    function test_pressOnControl_data() {
        return [
            { tag: "check box in a row", control: list => list.itemAtIndex(2).checkBox, current: 2 },
            { tag: "text field in a row", control: list => list.itemAtIndex(2).field, current: 2 },
            { tag: "header button", control: list => list.headerItem.button, current: 5 }
        ]
    }

    function test_pressOnControl(data) {
        const list = listForPresses({ currentIndex: 5 })
        const control = data.control(list)
        mouseClick(control)
        tryVerify(() => control.activeFocus)
        compare(list.currentIndex, data.current)
        verify(!list.rowsHaveFocus)
        verify(!focusFrame(list).visible)
        for (const key of [Qt.Key_Down, Qt.Key_Return])
            keyClick(key)
        compare(list.currentIndex, data.current)
        compare(clickedSpy.count + openedSpy.count, 0)

        focusSpy.clear()
        focusSpy.target = control
        mouseClick(control)
        verify(control.activeFocus)
        compare(focusSpy.count, 0)
    }

    // The room after the rows and the scroll bar are no rows: a press there leaves the focus and the
    // current row where they were.
    function test_pressBesideRows_data() {
        return [
            { tag: "after the last row", model: 3, x: 50, y: 200 },
            { tag: "scroll bar", model: 20, x: 275, y: 100 }
        ]
    }

    function test_pressBesideRows(data) {
        const list = listForPresses({ model: data.model, currentIndex: 1 })
        const scrollBar = list.ScrollBar.vertical
        tryVerify(() => data.model < 20 || scrollBar.contains(scrollBar.mapFromItem(list, data.x, data.y)))
        mousePress(list, data.x, data.y)
        compare(list.currentIndex, 1)
        verify(before.activeFocus)
        mouseRelease(list, data.x, data.y)
        compare(list.currentIndex, 1)
        verify(before.activeFocus)
        compare(list.rowActions, [])
    }
}
