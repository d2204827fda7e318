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

    // The list after Tab from the control before it has brought the keys there.
    function reachedList(properties) {
        const list = createTemporaryObject(listComponent, form, properties || {})
        verify(list)
        for (const spy of [clickedSpy, openedSpy, removedSpy]) {
            spy.clear()
            spy.target = list
        }
        before.forceActiveFocus(Qt.TabFocusReason)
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
}
