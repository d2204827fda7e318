import QtQuick
import QtQuick.Controls
import QtTest
import CustomControls

TestCase {
    id: testCase
    name: "CustomTextField"
    width: 400
    height: 200
    visible: true
    when: windowShown

    // The fields stand in a focus scope as in a window's content, beside another control
    // to leave them to; popups open outside it.
    FocusScope {
        id: form
        anchors.fill: parent
        focus: true

        TextField {
            id: other
            y: 100
        }
    }

    Component {
        id: fieldComponent
        CustomTextField {}
    }

    Component {
        id: lettersValidator
        RegularExpressionValidator { regularExpression: /[a-z]{3,5}/ }
    }

    Component {
        id: popupComponent
        Popup {
            focus: true
            width: 50
            height: 50
        }
    }

    function createField(properties) {
        const field = createTemporaryObject(fieldComponent, form, properties)
        verify(field)
        return field
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function clearAndType(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        typeText(text)
    }

    // Why a field refuses is told on the field while it has the focus: a refused keystroke with
    // what was typed, an unacceptable text with its reason; nothing once the text is acceptable.
    function test_refusalsAreTold() {
        const field = createField({ validator: lettersValidator.createObject(testCase),
                                    refusal: "three to five letters",
                                    keystrokeRefusal: typed => "no " + typed })
        clearAndType(field, "a1")
        compare(field.text, "a")
        tryCompare(field, "shownRefusal", "no 1")
        tryCompare(field.ToolTip, "visible", true)
        compare(field.ToolTip.text, "no 1")

        keyClick("b")
        compare(field.text, "ab")
        verify(!field.acceptableInput)
        tryCompare(field, "shownRefusal", "three to five letters")
        compare(field.ToolTip.text, "three to five letters")

        keyClick("c")
        verify(field.acceptableInput)
        tryCompare(field, "shownRefusal", "")
        tryCompare(field.ToolTip, "visible", false)

        keyClick("2")
        tryCompare(field, "shownRefusal", "no 2")
        other.forceActiveFocus()
        tryCompare(field.ToolTip, "visible", false)
        compare(field.shownRefusal, "")
    }

    function test_showsContentAlsoDuringAnEdit() {
        const field = createField({ content: "first" })
        compare(field.text, "first")
        field.forceActiveFocus()
        field.cursorPosition = field.length
        typeText("xy")
        compare(field.text, "firstxy")
        field.content = "second"
        compare(field.text, "second")
    }

    function test_leaving_data() {
        return [
            { tag: "no validator, typed text", validator: false, content: "abc", typed: "hello",
              accepted: true, shown: "hello" },
            { tag: "no validator, emptied", validator: false, content: "abc", typed: "",
              accepted: true, shown: "" },
            { tag: "acceptable", validator: true, content: "abc", typed: "wxyz",
              accepted: true, shown: "wxyz" },
            { tag: "too short", validator: true, content: "abc", typed: "wx",
              accepted: false, shown: "abc" },
            { tag: "no content, unacceptable", validator: true, content: undefined, typed: "wx",
              accepted: false, shown: "" }
        ]
    }

    function test_leaving(data) {
        const properties = {}
        if (data.content !== undefined)
            properties.content = data.content
        if (data.validator)
            properties.validator = createTemporaryObject(lettersValidator, testCase)
        const field = createField(properties)
        const spy = createTemporaryObject(signalSpy, testCase, { target: field, signalName: "accepted" })

        clearAndType(field, data.typed)
        other.forceActiveFocus()

        compare(spy.count, data.accepted ? 1 : 0)
        compare(field.text, data.shown)
        // After a discarded edit the field follows the model again.
        if (!data.accepted && data.content !== undefined) {
            field.content = "model"
            compare(field.text, "model")
        }
    }

    function test_enter_data() {
        return [
            { tag: "Return, acceptable", key: Qt.Key_Return, typed: "wxyz", count: 2, keepsFocus: false },
            { tag: "Enter, acceptable", key: Qt.Key_Enter, typed: "wxyz", count: 2, keepsFocus: false },
            { tag: "Return, unacceptable", key: Qt.Key_Return, typed: "wx", count: 0, keepsFocus: true }
        ]
    }

    function test_enter(data) {
        const field = createField({ content: "abc",
                                    validator: createTemporaryObject(lettersValidator, testCase) })
        const spy = createTemporaryObject(signalSpy, testCase, { target: field, signalName: "accepted" })

        clearAndType(field, data.typed)
        keyClick(data.key)

        // Enter commits, and the focus loss it causes commits the same text once more.
        compare(spy.count, data.count)
        compare(field.activeFocus, data.keepsFocus)
        compare(field.text, data.typed)
    }

    function test_popupKeepsTheEdit() {
        const field = createField({ content: "abc",
                                    validator: createTemporaryObject(lettersValidator, testCase) })
        const spy = createTemporaryObject(signalSpy, testCase, { target: field, signalName: "accepted" })
        clearAndType(field, "wx")

        const popup = createTemporaryObject(popupComponent, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        verify(!field.activeFocus)
        verify(field.focus)

        compare(spy.count, 0)
        compare(field.text, "wx")
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    // Escape brings back the stored value and keeps the field; Tab and Shift+Tab hand on an
    // acceptable edit as Return does and move to the next field.
    function test_escapeAndTab_data() {
        return [
            { tag: "Escape, acceptable", key: Qt.Key_Escape, modifiers: Qt.NoModifier, typed: "abcd", text: "old",
              accepted: 0, focused: true },
            { tag: "Escape, unacceptable", key: Qt.Key_Escape, modifiers: Qt.NoModifier, typed: "ab1", text: "old",
              accepted: 0, focused: true },
            { tag: "Tab, acceptable", key: Qt.Key_Tab, modifiers: Qt.NoModifier, typed: "abcd", text: "abcd",
              accepted: 1, focused: false },
            { tag: "Shift+Tab, acceptable", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, typed: "abcd",
              text: "abcd", accepted: 1, focused: false },
            { tag: "Tab, unacceptable", key: Qt.Key_Tab, modifiers: Qt.NoModifier, typed: "ab1", text: "old",
              accepted: 0, focused: false }
        ]
    }

    function test_escapeAndTab(data) {
        const field = createField({ content: "old", validator: createTemporaryObject(lettersValidator, testCase) })
        const accepted = createTemporaryObject(signalSpy, testCase, { target: field, signalName: "accepted" })
        clearAndType(field, data.typed)
        keyClick(data.key, data.modifiers)
        compare(field.text, data.text)
        compare(accepted.count, data.accepted)
        compare(field.activeFocus, data.focused)
        verify(!field.holdsPendingEdit)
    }

    // A window of its own, of the given type, whose Escape is a shortcut as a dialog's cancel is.
    Component {
        id: windowComponent

        Window {
            id: window

            property int escapes: 0
            property alias field: field

            width: 300
            height: 100
            visible: true

            Shortcut {
                sequence: "Esc"
                onActivated: window.escapes++
            }

            CustomTextField {
                id: field
                width: 200
            }
        }
    }

    // In a dialog's window Escape is the dialog's, at the first press, typing or not; elsewhere it
    // takes the typing back first.
    function test_escapeInAWindow_data() {
        return [
            { tag: "dialog, typed", flags: Qt.Dialog, typed: "abc", text: "abc", escapes: 1 },
            { tag: "dialog, nothing typed", flags: Qt.Dialog, typed: "", text: "old", escapes: 1 },
            { tag: "main window, typed", flags: Qt.Window, typed: "abc", text: "old", escapes: 0 },
            { tag: "main window, nothing typed", flags: Qt.Window, typed: "", text: "old", escapes: 1 }
        ]
    }

    function test_escapeInAWindow(data) {
        const window = createTemporaryObject(windowComponent, testCase, { flags: data.flags })
        verify(window)
        window.field.content = "old"
        window.requestActivate()
        tryVerify(() => window.active)
        window.field.forceActiveFocus()
        tryVerify(() => window.field.activeFocus)
        window.field.selectAll()
        typeText(data.typed)
        compare(window.field.holdsPendingEdit, data.typed !== "")
        keyClick(Qt.Key_Escape)
        compare(window.escapes, data.escapes)
        compare(window.field.text, data.text)
    }
}
