import QtQuick
import QtTest
import CustomComponents
import WindowPlacement

// Dialogs on an X server whose root window still lists what a window manager did, though none answers:
// one crashed or was replaced. A dialog shows at once with a guessed frame; the window manager is asked
// for the frame only where its check window names itself, and the program goes on meanwhile.
TestCase {
    id: testCase

    name: "DialogsWithoutWindowManager"
    when: windowShown

    Component {
        id: dialogComponent

        CustomDialog { }
    }

    Timer {
        id: ticker

        property int ticks: 0

        interval: 1
        repeat: true
        onTriggered: ++ticks
    }

    function cleanup() {
        ticker.stop()
        windowManagerProbe.setProperty(null, "_NET_SUPPORTED", "ATOM", [])
        windowManagerProbe.setProperty(null, "_NET_SUPPORTING_WM_CHECK", "WINDOW", [])
        windowManagerProbe.setProperty(testCase.Window.window, "_NET_SUPPORTING_WM_CHECK", "WINDOW", [])
    }

    // What a window manager leaves on the root window: the list of what it does, frame requests
    // among them, and, but for "none", a check window; a "live" one names itself as well.
    function leaveWindowManagerSigns(check) {
        const harness = testCase.Window.window
        const harnessId = windowManagerProbe.windowId(harness)
        verify(windowManagerProbe.setProperty(null, "_NET_SUPPORTED", "ATOM",
                                              ["_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK",
                                               "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"]))
        if (check !== "none")
            verify(windowManagerProbe.setProperty(null, "_NET_SUPPORTING_WM_CHECK", "WINDOW", [harnessId]))
        if (check === "live")
            verify(windowManagerProbe.setProperty(harness, "_NET_SUPPORTING_WM_CHECK", "WINDOW", [harnessId]))
    }

    function test_dialogShowsWithoutWaiting_data() {
        return [
            { tag: "no check window", check: "none", asked: false },
            { tag: "stale check window that does not name itself", check: "stale", asked: false },
            { tag: "live check window of a manager that never answers", check: "live", asked: true }
        ]
    }

    // Asked or not, the showing returns before any answer, and the program's timers go on firing
    // while the dialog is shown; an unanswered question ends by itself.
    function test_dialogShowsWithoutWaiting(data) {
        leaveWindowManagerSigns(data.check)
        const dialog = createTemporaryObject(dialogComponent, testCase)
        verify(dialog)
        dialog.show()
        compare(WindowPlacement.awaitsFrame(dialog), data.asked,
                data.asked ? "the window manager is asked and the showing returned before its answer"
                           : "no window manager that could answer is asked")
        ticker.start()
        const ticks = ticker.ticks
        tryVerify(() => ticker.ticks > ticks + 2, 5000, "the program goes on while the dialog is shown")
        verify(dialog.visible)
        tryVerify(() => !WindowPlacement.awaitsFrame(dialog), 5000, "no question stays open")
        // With the guessed frame, inside the screen.
        const screen = Qt.application.screens[0]
        verify(dialog.x >= 0 && dialog.y >= 0 && dialog.x + dialog.width <= screen.width
               && dialog.y + dialog.height <= screen.height,
               "(%1, %2 %3 x %4)".arg(dialog.x).arg(dialog.y).arg(dialog.width).arg(dialog.height))
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    // A show that ends before the answer leaves no question open for the next.
    function test_closedBeforeTheAnswer() {
        leaveWindowManagerSigns("live")
        const dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.show()
        verify(WindowPlacement.awaitsFrame(dialog))
        dialog.close()
        verify(!WindowPlacement.awaitsFrame(dialog), "closed, the dialog awaits nothing")
        dialog.show()
        verify(WindowPlacement.awaitsFrame(dialog), "shown again, it asks again")
        dialog.close()
        verify(!WindowPlacement.awaitsFrame(dialog))
    }
}
