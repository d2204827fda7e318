import QtQuick

// The keys that walk cells laid out in rows, as on any desktop: the arrows, Home, End, Page Up and
// Page Down move the current cell, and Space, Return and Delete act on it as the mouse does; where
// the owner reorders its cells, Ctrl with Up, Down, Home or End moves the current one. The
// owner hands its key events on to takesKey and keyPressed, moves its current cell where `walked`
// says and brings it into view.
QtObject {
    // The keys are the cells' now: their owner has the focus, not a control of its own.
    property bool active: false
    // The owner of the cells, with its `count` and `currentIndex`, read as each key comes: a view
    // tells of a new count only once it has laid its rows out.
    property Item cells: null
    // Cells in a row, left to right; a list has one and is walked up and down only.
    property int columns: 1
    property var rowsPerPage: () => 1
    // Return acts as a double click, where one opens a cell; else as a click.
    property bool opens: false
    property bool removes: false
    // Ctrl+Up and Ctrl+Down move the current cell one row up or down, Ctrl+Home and Ctrl+End to the
    // first or the last row, as dragging it does.
    property bool moves: false

    signal walked(int index)
    // What a click on the cell does: Space, and Return where no cell opens.
    signal clicked(int index, int modifiers)
    // What a double click on the cell does: Return, where cells open.
    signal opened(int index)
    // What the owner's own remove action does to the cell: Delete, where the owner has one.
    signal removed(int index)
    // The current cell is to go to index `to`.
    signal moved(int index, int to)

    // The keys the cells take; the others, and those with no cell to act on, go on to the window.
    function takesKey(event) {
        if (!active || !cells)
            return false
        const count = cells.count
        const currentIndex = cells.currentIndex
        // A cell that went with the owner's last change is no cell to act on.
        const onCell = currentIndex >= 0 && currentIndex < count
        const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        if (isMoveKey(event))
            return moves && onCell
        switch (event.key) {
        case Qt.Key_Left:
        case Qt.Key_Right:
            return plain && count > 0 && columns > 1
        case Qt.Key_Up:
        case Qt.Key_Down:
        case Qt.Key_Home:
        case Qt.Key_End:
        case Qt.Key_PageUp:
        case Qt.Key_PageDown:
            return plain && count > 0
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter:
            return onCell
        case Qt.Key_Delete:
            return plain && removes && onCell
        }
        return false
    }

    // The cell as many rows away as asked, in the same column; at the first or the last row it stops,
    // on the last cell where the last row is shorter.
    function rowsAway(rows) {
        const from = Math.max(0, cells.currentIndex)
        const lastRow = Math.floor((cells.count - 1) / columns)
        const row = Math.max(0, Math.min(lastRow, Math.floor(from / columns) + rows))
        return Math.min(cells.count - 1, row * columns + from % columns)
    }

    function isMoveKey(event) {
        return (event.modifiers & ~Qt.KeypadModifier) === Qt.ControlModifier && moveTarget(event.key) !== undefined
    }

    // Where Ctrl with the key moves the current cell; undefined for a key that moves none.
    function moveTarget(key) {
        switch (key) {
        case Qt.Key_Up:
            return Math.max(0, cells.currentIndex - 1)
        case Qt.Key_Down:
            return Math.min(cells.count - 1, cells.currentIndex + 1)
        case Qt.Key_Home:
            return 0
        case Qt.Key_End:
            return cells.count - 1
        }
        return undefined
    }

    function keyPressed(event) {
        if (!takesKey(event))
            return
        event.accepted = true
        const count = cells.count
        const currentIndex = cells.currentIndex
        if (isMoveKey(event)) {
            moved(currentIndex, moveTarget(event.key))
            return
        }
        switch (event.key) {
        case Qt.Key_Left:
            walked(Math.max(0, currentIndex - 1))
            break
        case Qt.Key_Right:
            walked(Math.min(count - 1, currentIndex + 1))
            break
        case Qt.Key_Up:
            walked(rowsAway(-1))
            break
        case Qt.Key_Down:
            walked(rowsAway(1))
            break
        case Qt.Key_Home:
            walked(0)
            break
        case Qt.Key_End:
            walked(count - 1)
            break
        case Qt.Key_PageUp:
            walked(rowsAway(-rowsPerPage()))
            break
        case Qt.Key_PageDown:
            walked(rowsAway(rowsPerPage()))
            break
        default:
            // A held key acts once.
            if (event.isAutoRepeat)
                break
            if (event.key === Qt.Key_Delete)
                removed(currentIndex)
            else if (event.key !== Qt.Key_Space && opens)
                opened(currentIndex)
            else
                clicked(currentIndex, event.modifiers)
        }
    }
}
