import QtQuick
import CustomStyle

// A list whose rows the keyboard walks as on any desktop: Tab reaches it, the arrows, Home, End,
// Page Up and Page Down move the current row, which shows the focus frame while the keys act on the
// list, and Return, Space and Delete act on that row as the list's own mouse actions do; a list
// that reorders its rows moves the current one with Ctrl and Up, Down, Home or End.
ListView {
    id: view

    // What a click on the row does: Space, and Return where the list opens no rows.
    signal rowClicked(int index, int modifiers)
    // What a double click on the row does: Return, where the list opens its rows.
    signal rowOpened(int index)
    // What the list's own remove action does to the row: Delete, where the list has one.
    signal rowRemoved(int index)
    // What dragging the row to index `to` does: Ctrl with Up, Down, Home or End, where the list has it.
    signal rowMoved(int index, int to)
    // The keys made the row at index the current one.
    signal rowWalkedTo(int index)

    property bool opensRows: false
    property bool removesRows: false
    property bool movesRows: false

    // The focus is on the rows, not on a control of the header, the footer or a row.
    readonly property bool rowsHaveFocus: activeFocus && !controlHasFocus()
    // The keys reached the rows, or acted on them, since the last press on a row.
    property bool keysReachedRows: false
    // As a control shows its focus frame only to the keys, the rows show theirs only once the keys
    // reached them: after a press the pressed row shows itself, and the frame would follow it for nothing.
    readonly property bool framesCurrentRow: rowsHaveFocus && keysReachedRows
    onRowsHaveFocusChanged: keysReachedRows = rowsHaveFocus && !rowPress.pressed

    // The view gives its current row the focus within it: a row itself stands for the rows.
    function controlHasFocus() {
        const focused = Window.activeFocusItem
        if (focused === view || !rowPress.isInside(focused, view))
            return false
        return focused.parent !== contentItem || focused === headerItem || focused === footerItem
    }

    function rowsPerPage() {
        const rowHeight = currentItem ? currentItem.height + spacing : 0
        const shown = height - (headerItem ? headerItem.height : 0) - (footerItem ? footerItem.height : 0)
        return rowHeight > 0 ? Math.max(1, Math.floor(shown / rowHeight)) : 1
    }

    function moveTo(index) {
        currentIndex = Math.max(0, Math.min(count - 1, index))
        positionViewAtIndex(currentIndex, ListView.Contain)
        keepClearOfOverlays()
    }

    // A header or footer that stays in place covers the rows under it; the current row is kept clear.
    function keepClearOfOverlays() {
        const row = currentItem
        if (!row)
            return
        const top = headerItem && headerPositioning !== ListView.InlineHeader ? headerItem.height : 0
        const bottom = footerItem && footerPositioning !== ListView.InlineFooter ? footerItem.height : 0
        if (row.y < contentY + top)
            contentY = row.y - top
        else if (row.y + row.height > contentY + height - bottom)
            contentY = row.y + row.height - height + bottom
    }

    activeFocusOnTab: true
    // The rows' own walking stops at the ends and lets the key go on; this list keeps it.
    keyNavigationEnabled: false
    highlightFollowsCurrentItem: framesCurrentRow
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    highlight: Item {
        // Over the rows, under a header that stays in place.
        z: 1.5

        FocusFrame {
            visible: view.framesCurrentRow
        }
    }

    // With no row to frame, as when it is empty, the list frames itself; held here, outside the rows.
    property Item wholeListFrame: FocusFrame {
        parent: view
        visible: view.framesCurrentRow && !view.currentItem
    }

    // Reached from outside, the list shows its current row, the first where it has none, and gives the
    // focus to its rows, not to the header or footer control that had it last. Reached with Shift+Tab
    // from after the list, the footer's control is the first stop, as it is the last going on; from
    // that control (`backFromFooter`) the rows come next. A control that a press gave the focus keeps
    // it, and the view stays where it is.
    function focusRows(backFromFooter) {
        if (!activeFocus)
            return
        const focused = Window.activeFocusItem
        if (controlHasFocus() && focused.focusReason === Qt.MouseFocusReason)
            return
        if (count > 0)
            moveTo(currentIndex)
        if (!controlHasFocus())
            return
        if (!backFromFooter && focused.focusReason === Qt.BacktabFocusReason && rowPress.isInside(focused, footerItem))
            return
        if (currentItem)
            currentItem.forceActiveFocus(Qt.TabFocusReason)
        else
            Window.activeFocusItem.focus = false
    }

    // Once the focus has settled: the control inside takes it only after the list has. Taken with a
    // press on a row, the focus stays where the press put it and the view where it is.
    onActiveFocusChanged: {
        if (!rowPress.pressed)
            Qt.callLater(focusRows, false)
    }

    // The row at a point of the list, -1 on the header, the footer and the room after the rows.
    function rowAt(x, y) {
        for (const overlay of [headerItem, footerItem]) {
            if (overlay && overlay.contains(overlay.mapFromItem(view, x, y)))
                return -1
        }
        const point = mapToItem(contentItem, x, y)
        return indexAt(point.x, point.y)
    }

    // Under the scroll bar, which takes its own presses.
    CellPress {
        id: rowPress

        parent: view
        anchors.fill: parent
        cells: view
        indexAt: (x, y) => view.rowAt(x, y)
        itemAt: index => view.itemAtIndex(index)
        takeFocus: () => {
            view.forceActiveFocus(Qt.MouseFocusReason)
            if (view.controlHasFocus())
                view.Window.activeFocusItem.focus = false
        }
        // Setting the current row brings it wholly into view; a press leaves the view where it is.
        makeCurrent: index => {
            view.keysReachedRows = false
            const y = view.contentY
            view.currentIndex = index
            view.contentY = y
        }
    }

    // Shift+Tab from the footer's first control would pass over the rows: the list, the focus scope
    // holding that control, is not a stop on the way back. The rows are reached as Tab reaches them.
    Shortcut {
        sequence: "Shift+Tab"
        enabled: {
            const focused = view.Window.activeFocusItem
            return focused !== null && focused !== view.footerItem && rowPress.isInside(focused, view.footerItem)
                    && !rowPress.isInside(focused.nextItemInFocusChain(false), view)
        }
        onActivated: view.focusRows(true)
    }

    KeyboardWalk {
        id: walk

        active: view.rowsHaveFocus
        cells: view
        rowsPerPage: () => view.rowsPerPage()
        opens: view.opensRows
        removes: view.removesRows
        moves: view.movesRows
        onWalked: index => {
            view.moveTo(index)
            view.rowWalkedTo(view.currentIndex)
        }
        onClicked: (index, modifiers) => view.rowClicked(index, modifiers)
        onOpened: index => view.rowOpened(index)
        onRemoved: index => view.rowRemoved(index)
        // The current row goes with its row and is brought into view where it lands.
        onMoved: (index, to) => {
            view.rowMoved(index, to)
            view.moveTo(to)
        }
    }

    // Taken before the window's shortcuts, such as Return for a dialog's default button or Delete for
    // the selected objects.
    Keys.onShortcutOverride: event => event.accepted = walk.takesKey(event)
    Keys.onPressed: event => {
        if (walk.takesKey(event))
            keysReachedRows = true
        walk.keyPressed(event)
    }
}
