import QtQuick
import QtQuick.Controls
import QtTest
import Common
import CustomComponents

TestCase {
    id: testCase

    name: "CustomDialog"
    when: windowShown
    width: 200
    height: 200

    Component {
        id: dialogComponent

        CustomDialog {
            // Counts the caller's own reject handler, which must run beside the window's.
            property int userRejections: 0

            dialog.contentItem: Item {}
            dialog.footer: DialogButtonBox {
                Button {
                    objectName: "accept"
                    text: "Accept"
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                }
                Button {
                    objectName: "reject"
                    text: "Reject"
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }
                Button {
                    objectName: "destructive"
                    text: "Discard"
                    DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                }
                Button {
                    objectName: "apply"
                    text: "Apply"
                    DialogButtonBox.buttonRole: DialogButtonBox.ApplyRole
                }
                Button {
                    objectName: "reset"
                    text: "Reset"
                    DialogButtonBox.buttonRole: DialogButtonBox.ResetRole
                }
            }
            dialog.onRejected: userRejections++
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    readonly property var resultSignals: ["accepted", "applied", "discarded", "rejected", "reset"]

    function createDialog(properties) {
        const window = createTemporaryObject(dialogComponent, testCase, properties || {})
        verify(window)
        const spies = {}
        for (const signalName of resultSignals)
            spies[signalName] = createTemporaryObject(spyComponent, testCase,
                                                      { target: window.dialog, signalName: signalName })
        return { window: window, spies: spies }
    }

    // Windows still shown at a test's end are hidden at once: their deferred destruction
    // would leave a modal window blocking the next test.
    property var shownWindows: []

    function cleanup() {
        for (const window of shownWindows)
            window.visible = false
        shownWindows = []
    }

    function showDialog(window) {
        shownWindows.push(window)
        window.show()
        tryCompare(window.dialog, "opened", true)
    }

    function resultCount(spies) {
        let count = 0
        for (const signalName of resultSignals)
            count += spies[signalName].count
        return count
    }

    function test_hiddenUntilShown() {
        const created = createDialog()
        const window = created.window
        compare(window.title, "ZEMK")
        compare(window.visible, false)
        compare(window.dialog.visible, false)
        compare(window.modality, Qt.ApplicationModal)
        // A dialog window, without a minimise or maximise button.
        compare(window.flags & (Qt.Dialog | Qt.WindowCloseButtonHint | Qt.WindowTitleHint | Qt.MSWindowsFixedSizeDialogHint
                                | Qt.WindowMinMaxButtonsHint),
                Qt.Dialog | Qt.WindowCloseButtonHint | Qt.WindowTitleHint | Qt.MSWindowsFixedSizeDialogHint)

        showDialog(window)
        compare(window.dialog.isDialogButtonClicked, false)
        compare(window.dialog.padding, 20)
    }

    function test_size_data() {
        return [
            { tag: "default", properties: {}, width: 900, height: 550 },
            { tag: "own minimum", properties: { minimumWidth: 650, minimumHeight: 250 }, width: 650, height: 250 }
        ]
    }

    function test_size(data) {
        const window = createDialog(data.properties).window
        showDialog(window)
        compare(window.width, data.width)
        compare(window.height, data.height)
        // Fixed size: the window cannot be made larger either.
        compare(window.maximumWidth, data.width)
        compare(window.maximumHeight, data.height)
        // The dialog fills the window.
        compare(window.dialog.x, 0)
        compare(window.dialog.y, 0)
        compare(window.dialog.width, data.width)
        compare(window.dialog.height, data.height)
    }

    function test_paletteAndBackground() {
        const window = createDialog().window
        showDialog(window)
        const dialog = window.dialog
        verify(Qt.colorEqual(dialog.palette.alternateBase, Constants.applicationPalette.alternateBase))
        verify(Qt.colorEqual(dialog.palette.buttonText, Constants.applicationPalette.buttonText))
        const image = grabImage(dialog.background)
        verify(Qt.colorEqual(image.pixel(10, 10), Constants.applicationPalette.alternateBase),
               "background pixel " + image.pixel(10, 10))
    }

    function test_buttonEndsDialog_data() {
        return [
            { tag: "accept role", button: "accept", signalName: "accepted" },
            { tag: "reject role", button: "reject", signalName: "rejected" },
            { tag: "destructive role", button: "destructive", signalName: "discarded" },
            { tag: "apply role", button: "apply", signalName: "applied" },
            { tag: "reset role", button: "reset", signalName: "reset" }
        ]
    }

    function test_buttonEndsDialog(data) {
        const created = createDialog()
        const window = created.window
        showDialog(window)
        const button = findChild(window.dialog.footer, data.button)
        verify(button)

        mouseClick(button)
        compare(created.spies[data.signalName].count, 1)
        compare(resultCount(created.spies), 1)
        compare(window.dialog.isDialogButtonClicked, true)
        tryCompare(window, "visible", false)
        compare(window.dialog.visible, false)
    }

    function test_closeRequestRejectsOnce() {
        const created = createDialog()
        const window = created.window
        showDialog(window)

        window.close()
        compare(created.spies.rejected.count, 1)
        compare(window.userRejections, 1)
        compare(resultCount(created.spies), 1)
        tryCompare(window, "visible", false)
        compare(window.dialog.visible, false)
    }

    function test_closeRequestAfterResultIsAccepted() {
        const created = createDialog()
        const window = created.window
        showDialog(window)
        mouseClick(findChild(window.dialog.footer, "accept"))
        tryCompare(window, "visible", false)

        window.close()
        compare(created.spies.rejected.count, 0)
        compare(window.visible, false)
    }

    function test_showAgainStartsUnended_data() {
        return test_buttonEndsDialog_data()
    }

    function test_showAgainStartsUnended(data) {
        const created = createDialog()
        const window = created.window
        showDialog(window)
        mouseClick(findChild(window.dialog.footer, data.button))
        tryCompare(window, "visible", false)
        compare(window.dialog.visible, false)
        const rejectionsBefore = created.spies.rejected.count

        showDialog(window)
        compare(window.dialog.isDialogButtonClicked, false)
        window.close()
        compare(created.spies.rejected.count, rejectionsBefore + 1)
        compare(window.userRejections, rejectionsBefore + 1)
        compare(resultCount(created.spies), 2)
        tryCompare(window, "visible", false)
    }

    // Return presses the default button (here the focused first button, the accepting one) and
    // Escape cancels, as on any desktop.
    function test_keyboard_data() {
        return [
            { tag: "Escape rejects", key: Qt.Key_Escape, signalName: "rejected" },
            { tag: "Return accepts", key: Qt.Key_Return, signalName: "accepted" },
            { tag: "Enter accepts", key: Qt.Key_Enter, signalName: "accepted" }
        ]
    }

    function test_keyboard(data) {
        const created = createDialog()
        const window = created.window
        showDialog(window)
        window.requestActivate()
        tryCompare(window, "active", true)

        keyClick(data.key)
        compare(created.spies[data.signalName].count, 1)
        compare(resultCount(created.spies), 1)
        tryCompare(window, "visible", false)
        compare(window.dialog.visible, false)
    }

    Component {
        id: formComponent

        CustomDialog {
            property alias field: field
            property alias choice: choice
            property alias okButton: okButton
            property int handedOn: 0
            property int handedOnWhenAccepted: -1

            dialog.contentItem: Column {
                Item { width: 10; height: 10 }
                TextField { id: field; objectName: "field"; onEditingFinished: handedOn++ }
                ComboBox { id: choice; objectName: "choice"; model: ["one", "two", "three"] }
            }
            dialog.footer: DialogButtonBox {
                Button {
                    objectName: "cancel"
                    text: "Cancel"
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }
                Button {
                    id: okButton
                    objectName: "ok"
                    text: "OK"
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                }
            }
            dialog.onAccepted: handedOnWhenAccepted = handedOn
        }
    }

    // A dialog opens with its first field focused; Return there hands the typed text on and presses
    // the default button; on a focused button Return presses that one; an open list takes Return
    // itself, and a disabled default button is not pressed.
    function test_keyboardWalk_data() {
        return [
            { tag: "Return in the field", steps: [], ended: "accepted" },
            { tag: "Return on a focused Cancel", steps: ["cancel"], ended: "rejected" },
            { tag: "Return in an open list", steps: ["list"], ended: "" },
            { tag: "default disabled", steps: ["disable"], ended: "" }
        ]
    }

    function test_keyboardWalk(data) {
        const window = createTemporaryObject(formComponent, testCase)
        verify(window)
        const spies = {}
        for (const signalName of resultSignals)
            spies[signalName] = createTemporaryObject(spyComponent, testCase,
                                                      { target: window.dialog, signalName: signalName })
        showDialog(window)
        window.requestActivate()
        tryCompare(window, "active", true)
        tryCompare(window, "activeFocusItem", window.field)
        keyClick(Qt.Key_A)
        compare(window.field.text, "a")

        for (const step of data.steps) {
            if (step === "cancel") {
                const cancel = findChild(window.dialog.footer, "cancel")
                for (let presses = 0; presses < 5 && window.activeFocusItem !== cancel; ++presses)
                    keyClick(Qt.Key_Tab)
                compare(window.activeFocusItem, cancel)
                verify(cancel.visualFocus)
            } else if (step === "list") {
                window.choice.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
                tryCompare(window.choice.popup, "opened", true)
                keyClick(Qt.Key_Down)
            } else if (step === "disable") {
                window.okButton.enabled = false
            }
        }
        keyClick(Qt.Key_Return)
        if (data.ended === "") {
            compare(resultCount(spies), 0)
            verify(window.visible)
            if (data.steps[0] === "list") {
                tryCompare(window.choice.popup, "visible", false)
                compare(window.choice.currentIndex, 1)
            }
            window.dialog.reject()
        } else {
            compare(spies[data.ended].count, 1)
            compare(resultCount(spies), 1)
            if (data.ended === "accepted") {
                compare(window.handedOnWhenAccepted, 1)
            }
        }
        tryCompare(window, "visible", false)
    }

    Component {
        id: newProjectComponent

        NewProjectDialog {}
    }

    Component {
        id: importComponent

        ImportDialog {}
    }

    // Shows its focus as a user sees it: a field by its marked border, any other control by its frame.
    function showsFocus(control) {
        if (!control.activeFocus)
            return false
        if (control instanceof TextInput)
            return Qt.colorEqual(control.background.border.color, control.palette.highlight)
        const frame = findChild(control.background, "focusFrame")
        return frame !== null && frame.visible
    }

    function openByKeyboard(window) {
        showDialog(window)
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    // Closed from the keyboard with Cancel, a dialog opens again as it first opened: its first field
    // (without one, its first control) focused and framed, so that typing lands there.
    function test_reopenStartsFresh_data() {
        return [
            { tag: "form", component: formComponent, first: "field", typed: true },
            { tag: "new project", component: newProjectComponent, first: "projectName", typed: true },
            { tag: "import, no field", component: importComponent, first: "zipSelector", typed: false }
        ]
    }

    function test_reopenStartsFresh(data) {
        fileSystemManager.applicationSettings.libraryPath = testFiles.newFolder().toString()
        const window = createTemporaryObject(data.component, testCase)
        verify(window)
        const rejected = createTemporaryObject(spyComponent, testCase, { target: window.dialog, signalName: "rejected" })
        const named = findChild(window.dialog.contentItem, data.first)
        const first = () => data.typed ? named : named.button

        for (let opening = 0; opening < 2; ++opening) {
            openByKeyboard(window)
            tryCompare(window, "activeFocusItem", first())
            tryVerify(() => showsFocus(first()), 5000, "focus shown on opening " + opening)
            if (data.typed) {
                keyClick(Qt.Key_B)
                compare(first().text, "b", "typed on opening " + opening)
            }

            for (let presses = 0; presses < 20 && !(window.activeFocusItem instanceof Button
                                                    && window.activeFocusItem.DialogButtonBox.buttonRole
                                                       === DialogButtonBox.RejectRole); ++presses)
                keyClick(Qt.Key_Tab)
            verify(showsFocus(window.activeFocusItem), "Cancel shows its focus")
            keyClick(Qt.Key_Space)
            tryCompare(rejected, "count", opening + 1)
            tryCompare(window, "visible", false)
        }
    }

    Component {
        id: exportComponent

        ExportDialog {}
    }

    Component {
        id: newVariableComponent

        NewGlobalVariableDialog {}
    }

    function isInside(item, ancestor) {
        for (; item; item = item.parent) {
            if (item === ancestor)
                return true
        }
        return false
    }

    // Where the focus stands: a list whose rows have it, else the focused item itself.
    function tabStop(window) {
        for (let up = window.activeFocusItem; up; up = up.parent) {
            if (up.rowsHaveFocus === true)
                return up
        }
        return window.activeFocusItem
    }

    // Whatever Tab reaches shows that it has the focus: a field by its marked border, a list by the
    // frame on its current row (or on the whole list while it is empty), any other control by its frame.
    function focusShownIn(window) {
        const stop = tabStop(window)
        if (!stop)
            return false
        if (stop.rowsHaveFocus === true)
            return stop.currentItem ? stop.highlightItem.children[0].visible : stop.wholeListFrame.visible
        return showsFocus(stop)
    }

    // Every control Tab reaches, round the whole dialog, shows its focus, and the buttons come left to
    // right; New project with a name typed, so that Create is enabled and in the round as well.
    function test_everyTabStopShowsItsFocus_data() {
        return [
            { tag: "new project", component: newProjectComponent, typed: "keys" },
            { tag: "import", component: importComponent, typed: "" },
            { tag: "export", component: exportComponent, typed: "" },
            { tag: "new global variable", component: newVariableComponent, typed: "night" }
        ]
    }

    function test_everyTabStopShowsItsFocus(data) {
        const library = testFiles.newFolder().toString()
        verify(testFiles.makeFolder(library + "/Line"))
        fileSystemManager.applicationSettings.libraryPath = library
        const window = createTemporaryObject(data.component, testCase)
        verify(window)
        openByKeyboard(window)
        tryVerify(() => window.activeFocusItem !== null && focusShownIn(window), 5000, "the opening focus")
        for (const key of data.typed)
            keyClick(key)
        const create = findChild(window.dialog.footer, "createProjectButton")
        if (create)
            tryCompare(create, "enabled", true)
        const first = tabStop(window)
        const seen = []
        const footerButtons = []
        for (let presses = 0; presses < 40; ++presses) {
            keyClick(Qt.Key_Tab)
            const name = String(window.activeFocusItem) + " " + window.activeFocusItem.objectName
            tryVerify(() => focusShownIn(window), 5000, "no focus shown on " + name + " after " + seen.join(", "))
            if (tabStop(window) === first)
                break
            seen.push(name)
            if (window.activeFocusItem instanceof Button && isInside(window.activeFocusItem, window.dialog.footer))
                footerButtons.push(window.activeFocusItem)
        }
        compare(tabStop(window), first, "round the dialog")
        // The buttons are reached as they stand, left to right.
        verify(footerButtons.length > 0)
        for (let i = 1; i < footerButtons.length; ++i)
            verify(footerButtons[i].x > footerButtons[i - 1].x, footerButtons.map(button => button.text).join(", "))
        if (create)
            verify(seen.some(name => name.endsWith("createProjectButton")))
        window.dialog.reject()
    }

    // Back from the file chooser opened with Space, the import dialog's Browse still shows its frame.
    function test_frameKeptAfterBrowse() {
        fileSystemManager.applicationSettings.libraryPath = testFiles.newFolder().toString()
        const window = createTemporaryObject(importComponent, testCase)
        verify(window)
        openByKeyboard(window)
        const browse = findChild(window.dialog.contentItem, "zipSelector").button
        tryVerify(() => showsFocus(browse))

        keyClick(Qt.Key_Space)
        const chooser = findChild(window, "fileDialog")
        tryCompare(chooser.dialog, "opened", true)
        chooser.requestActivate()
        tryCompare(chooser, "active", true)
        keyClick(Qt.Key_Escape)
        tryCompare(chooser, "visible", false)
        // What the window manager does when the chooser goes.
        window.requestActivate()
        tryCompare(window, "activeFocusItem", browse)
        tryVerify(() => showsFocus(browse), 5000, "Browse shows its focus again")
    }

    function test_applicationModalWhileShown() {
        const window = createDialog().window
        compare(modalityProbe.modalWindow(), null)

        showDialog(window)
        compare(modalityProbe.modalWindow(), window)

        mouseClick(findChild(window.dialog.footer, "reject"))
        tryCompare(window, "visible", false)
        compare(modalityProbe.modalWindow(), null)
    }
}
