import QtQuick
import CustomControls
import RendererWrapper

// While the program waits, with nothing selected and nothing typed, the property panel shows an object
// of each kind a few times, out of sight: the script engine compiles what it runs only after a few
// calls, so the first selection of a kind then costs what later ones cost. Before the first project,
// while the program waits on its first page, that is every kind; with a project open, each kind it
// holds that was not shown yet. The objects are of a scratch project, never the open one. One object
// is shown per turn of the event loop, each turn ending as a deselection does; a selection or an edit
// stops the rehearsal until the program waits again.
QtObject {
    id: root

    // Off, nothing is made ahead.
    property bool enabled: true
    required property Item panel
    // Showings of each kind: the engine compiles a function at its third call.
    property int rounds: 3
    // How long the program waits before the first showing.
    property int delay: 500
    // Whether a project was open since the program started.
    property bool projectSeen: false
    readonly property bool waiting: (rendererWrapper.isProjectOpened || !projectSeen)
                                    && rendererWrapper.selectedObjects.length === 0
                                    && PendingEdits.pendingFields.length === 0
    // The showings left for the open project; null until it is first waited on.
    property var turns: null
    readonly property bool done: turns !== null && turns.length === 0

    property ScratchObjects scratch: ScratchObjects {}
    property Timer timer: Timer {
        interval: root.delay
        running: root.enabled && root.waiting && !root.done
        onTriggered: root.next()
    }
    // Kinds shown often enough already, by "type/variable".
    property var rehearsedKinds: ({})

    function kindOf(wrapper) {
        return wrapper.type + "/" + (wrapper.variableType === undefined ? 0 : wrapper.variableType)
    }

    // The next showing, while the program still waits; the one after it at the next turn.
    function next() {
        if (!waiting || done)
            return
        if (turns === null) {
            const wrappers = rendererWrapper.isProjectOpened ? scratch.likeThoseOf(rendererWrapper.objectsListModel)
                                                             : scratch.ofEveryKind()
            const planned = []
            for (let round = 0; round < rounds; ++round) {
                for (let i = 0; i < wrappers.length; ++i) {
                    if (!rehearsedKinds[kindOf(wrappers[i])])
                        planned.push(wrappers[i])
                }
            }
            turns = planned
        }
        const wrapper = turns[0]
        if (!panel.rehearse(wrapper))
            return
        turns = turns.slice(1)
        if (turns.indexOf(wrapper) < 0)
            rehearsedKinds[kindOf(wrapper)] = true
        if (!done)
            Qt.callLater(next)
    }

    Component.onCompleted: projectSeen = rendererWrapper.isProjectOpened

    // Another project: its own kinds, from the start.
    property Connections projects: Connections {
        target: rendererWrapper

        // The pages let go of the scratch objects long before.
        function onIsProjectOpenedChanged() {
            if (rendererWrapper.isProjectOpened)
                root.projectSeen = true
            root.turns = null
            root.scratch.clear()
        }
    }
}
