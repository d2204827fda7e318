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

    function test_keyboard_data() {
        return [
            { tag: "Escape rejects", key: Qt.Key_Escape, rejections: 1, visible: false },
            { tag: "Return ends nothing", key: Qt.Key_Return, rejections: 0, visible: true },
            { tag: "Enter ends nothing", key: Qt.Key_Enter, rejections: 0, visible: true }
        ]
    }

    function test_keyboard(data) {
        const created = createDialog()
        const window = created.window
        showDialog(window)
        window.requestActivate()
        tryCompare(window, "active", true)

        keyClick(data.key)
        compare(created.spies.rejected.count, data.rejections)
        compare(resultCount(created.spies), data.rejections)
        tryCompare(window, "visible", data.visible)
        compare(window.dialog.visible, data.visible)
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
