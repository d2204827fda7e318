import QtQuick

// Lies over cells that the keyboard walks. As on any desktop, a press on a cell gives their owner the
// keyboard focus and makes the cell the current one, so that the keys go on from it; the press itself
// goes on to the cell, whose clicks, double clicks, drags and menus stay its own. A press scrolls
// nothing, and a control of the cell's own that holds the focus keeps it.
MouseArea {
    id: area

    // The owner of the cells, with its `currentIndex`.
    required property Item cells
    // The cell at a point of this area: its index, -1 where there is none.
    property var indexAt: (x, y) => -1
    property var itemAt: index => null
    // Gives the owner the focus; a list gives it to its rows, not to the control of its own it had last.
    property var takeFocus: () => cells.forceActiveFocus(Qt.MouseFocusReason)
    // Makes the cell the current one where it lies.
    property var makeCurrent: index => cells.currentIndex = index

    function isInside(item, ancestor) {
        for (; item; item = item.parent) {
            if (item === ancestor)
                return true
        }
        return false
    }

    acceptedButtons: Qt.LeftButton | Qt.RightButton

    // `pressed` holds while this runs: the owner, told of the focus it takes, leaves its view in place.
    onPressed: mouse => {
        mouse.accepted = false
        const index = indexAt(mouse.x, mouse.y)
        if (index < 0)
            return
        // The focus first: an edit in the field that had it is handed on before another cell is current.
        if (!isInside(Window.activeFocusItem, itemAt(index)))
            takeFocus()
        makeCurrent(index)
    }
}
