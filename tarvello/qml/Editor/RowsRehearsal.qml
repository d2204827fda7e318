import QtQuick
import CustomControls
import RendererWrapper

// While the program waits, with nothing selected and nothing typed, the objects list and the issues
// panel make their rows a few times out of sight, over scratch rows of every kind: the script engine
// compiles what it runs only after a few calls, so the first open then makes its rows at the cost of
// later ones. The copies are hidden, take no focus and show rows of a scratch project, so nothing of
// them reaches the open project, the program's lists or its counts. A copy lives until the next turn:
// the list makes its rows when the window lays out. Last, the page's own lists, while out of sight and
// empty, show the scratch rows for one turn, and keep those rows for the first project to show. A
// selection or an edit stops the rehearsal until the program waits again.
QtObject {
    id: root

    // Off, nothing is made ahead.
    property bool enabled: true
    // Where the hidden copies are held: in the window, so that they are laid out, but in no page.
    required property Item stage
    // The page's own objects list and issues panel: out of sight and empty, they show the scratch
    // rows for one turn after the copies and keep those rows for the project that opens next.
    property Item objectsList: null
    property Item alertsList: null
    readonly property var ownLists: [objectsList, alertsList].filter(list => list !== null)
    property bool ownListsRehearsed: false
    readonly property bool ownListsShowScratch: scratchRows !== null
                                                && ownLists.some(list => list.rows === scratchRows)
    // The scratch rows never show, nor stand for the project's.
    readonly property bool ownListsInSight: ownLists.some(list => list.visible)
    onOwnListsInSightChanged: giveListsTheirRows()
    // Copies made: the engine compiles a function at its third call.
    property int rounds: 3
    // How long the program waits before the first copy, and between copies.
    property int delay: 500
    property int pace: 50
    readonly property bool waiting: stage !== null && rendererWrapper.selectedObjects.length === 0
                                    && PendingEdits.pendingFields.length === 0
    property int roundsLeft: rounds
    readonly property bool done: roundsLeft === 0 && copy === null && scratchRows === null
    property Item copy: null
    // Made for the first copy and shown by every one: the copies rehearse the rows, not the project.
    property ObjectsListModel scratchRows: null

    property ScratchObjects scratch: ScratchObjects {}
    property Timer timer: Timer {
        interval: root.roundsLeft === root.rounds ? root.delay : root.pace
        running: root.enabled && root.waiting && !root.done
        repeat: true
        onTriggered: root.next()
    }
    property Component copies: Component {
        Item {
            property alias rows: list.rows

            visible: false

            ProjectObjects {
                id: list

                width: 250
                height: 600
            }

            ObjectAlerts {
                width: 800
                height: 200
                rows: list.rows
            }
        }
    }

    function giveListsTheirRows() {
        for (const list of ownLists) {
            if (list.rows === scratchRows)
                list.rows = Qt.binding(() => rendererWrapper.objectsListModel)
        }
    }

    function ownListsOutOfSight() {
        return ownLists.length > 0
                && ownLists.every(list => !list.visible && list.rows.rowCount() === 0)
    }

    property Connections projectWatch: Connections {
        target: rendererWrapper

        function onIsProjectOpenedChanged() { root.giveListsTheirRows() }
    }

    // Lets go of the last copy and makes the next one, while the program still waits.
    function next() {
        if (!waiting || done)
            return
        if (copy !== null) {
            const last = copy
            copy = null
            last.parent = null
            last.destroy()
        }
        if (roundsLeft === 0) {
            if (ownListsShowScratch) {
                giveListsTheirRows()
            } else if (!ownListsRehearsed && ownListsOutOfSight()) {
                ownListsRehearsed = true
                for (const list of ownLists)
                    list.rows = scratchRows
                return
            }
            scratchRows = null
            scratch.clear()
            return
        }
        if (scratchRows === null)
            scratchRows = scratch.rowsOfEveryKind()
        copy = copies.createObject(stage, { rows: scratchRows })
        --roundsLeft
    }
}
