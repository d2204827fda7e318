import QtQuick
import QtQuick.Controls
import QtTest
import Common
import CustomControls

TestCase {
    id: testCase
    name: "CustomTextArea"
    width: 400
    height: 300
    visible: true
    when: windowShown

    TextField {
        id: other
        y: 200
    }

    Component {
        id: areaComponent
        CustomTextArea {
            width: 200
            height: 80
        }
    }

    // Of its own height, as the captioned area holds it.
    Component {
        id: ownHeightComponent
        CustomTextArea {
            width: 200
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function createArea(properties) {
        const area = createTemporaryObject(areaComponent, testCase, properties)
        verify(area)
        return area
    }

    function textAreaOf(area) {
        const items = area.contentChildren
        for (let i = 0; i < items.length; ++i) {
            if (items[i] instanceof TextArea)
                return items[i]
        }
        fail("the scroll view holds no text area")
    }

    function typeText(text) {
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_acceptableInput_data() {
        return [
            { tag: "empty pattern, line breaks", regex: undefined, text: "one\ntwo\n", acceptable: true },
            { tag: "empty pattern, empty text", regex: undefined, text: "", acceptable: true },
            { tag: "anchored, clean", regex: /^[a-z\n]+$/, text: "abc\ndef", acceptable: true },
            { tag: "anchored, one offending character", regex: /^[a-z\n]+$/, text: "abc\nd1f", acceptable: false },
            { tag: "unanchored, a match anywhere", regex: /[0-9]/, text: "abc 7 def", acceptable: true },
            { tag: "unanchored, no match", regex: /[0-9]/, text: "abc", acceptable: false }
        ]
    }

    function test_acceptableInput(data) {
        const properties = { content: data.text }
        if (data.regex !== undefined)
            properties.regex = data.regex
        const area = createArea(properties)
        compare(area.textAreaText, data.text)
        compare(area.acceptableInput, data.acceptable)
        // The style's text area marks unacceptable input by this control's verdict.
        const background = textAreaOf(area).background
        compare(Qt.colorEqual(background.color, Constants.invalidValue), !data.acceptable)
    }

    function test_acceptableInputFollowsTyping() {
        const area = createArea({ regex: /^[a-z]*$/, content: "abc" })
        const textArea = textAreaOf(area)
        textArea.forceActiveFocus()
        textArea.cursorPosition = textArea.length
        keyClick("1")
        verify(!area.acceptableInput)
        keyClick(Qt.Key_Backspace)
        verify(area.acceptableInput)
    }

    function test_enter_data() {
        return [
            { tag: "Return, acceptable", key: Qt.Key_Return, typed: "xy", accepted: 1, keepsFocus: false },
            { tag: "keypad Enter, acceptable", key: Qt.Key_Enter, typed: "xy", accepted: 1, keepsFocus: false },
            { tag: "Return, unacceptable", key: Qt.Key_Return, typed: "x1", accepted: 0, keepsFocus: true },
            { tag: "keypad Enter, unacceptable", key: Qt.Key_Enter, typed: "x1", accepted: 0, keepsFocus: true }
        ]
    }

    function test_enter(data) {
        const area = createArea({ regex: /^[a-z]*$/, content: "abc" })
        const textArea = textAreaOf(area)
        const spy = createTemporaryObject(signalSpy, testCase, { target: area, signalName: "accepted" })
        textArea.forceActiveFocus()
        textArea.cursorPosition = textArea.length
        typeText(data.typed)

        keyClick(data.key)

        // The key never breaks a line.
        compare(area.textAreaText, "abc" + data.typed)
        compare(spy.count, data.accepted)
        compare(textArea.activeFocus, data.keepsFocus)
    }

    // The area keeps its height while a line is typed and grows for a line break.
    function test_heightFollowsTheLinesNotTheFirstEdit() {
        const area = createTemporaryObject(ownHeightComponent, testCase, { content: "abc" })
        const textArea = textAreaOf(area)
        tryVerify(() => area.height > 0)
        const untouched = area.height
        textArea.forceActiveFocus()
        textArea.cursorPosition = textArea.length
        typeText("d")
        compare(area.height, untouched)
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        tryVerify(() => area.height > untouched)
    }

    function test_discardedEditShowsTheContentAsNew() {
        const area = createArea({ content: "abc" })
        const textArea = textAreaOf(area)
        textArea.forceActiveFocus()
        textArea.cursorPosition = textArea.length
        typeText("xyz")
        verify(area.holdsPendingEdit)
        verify(textArea.canUndo)
        area.discardEdit()
        compare(area.textAreaText, "abc")
        verify(!area.holdsPendingEdit)
        verify(!textArea.canUndo)
        compare(textArea.cursorPosition, 0)
        // The content is followed again.
        area.content = "new"
        compare(area.textAreaText, "new")
    }

    function test_shiftEnterAppendsALineBreak_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "keypad Enter", key: Qt.Key_Enter }
        ]
    }

    function test_shiftEnterAppendsALineBreak(data) {
        const area = createArea({ content: "abcdef" })
        const textArea = textAreaOf(area)
        const spy = createTemporaryObject(signalSpy, testCase, { target: area, signalName: "accepted" })
        textArea.forceActiveFocus()
        textArea.cursorPosition = 3

        keyClick(data.key, Qt.ShiftModifier)

        compare(area.textAreaText, "abcdef\n")
        compare(textArea.cursorPosition, textArea.length)
        verify(textArea.activeFocus)
        compare(spy.count, 0)
        // The area still shows the model's value when the model changes.
        area.content = "new"
        compare(area.textAreaText, "new")
    }

    function test_leaving_data() {
        return [
            { tag: "acceptable", typed: "xy", accepted: 1, shown: "abcxy" },
            { tag: "unacceptable", typed: "x1", accepted: 0, shown: "abc" }
        ]
    }

    function test_leaving(data) {
        const area = createArea({ regex: /^[a-z]*$/, content: "abc" })
        const textArea = textAreaOf(area)
        const spy = createTemporaryObject(signalSpy, testCase, { target: area, signalName: "accepted" })
        textArea.forceActiveFocus()
        textArea.cursorPosition = textArea.length
        typeText(data.typed)

        other.forceActiveFocus()

        compare(spy.count, data.accepted)
        compare(area.textAreaText, data.shown)
        verify(!textArea.activeFocus)
    }

    // Tab and Shift+Tab never type a tab: they hand on an acceptable text as Return does and move to
    // the next field. Escape brings back the stored text and keeps the area.
    function test_tabAndEscape_data() {
        return [
            { tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, typed: "abc", text: "abc", accepted: 1 },
            { tag: "Shift+Tab", key: Qt.Key_Tab, modifiers: Qt.ShiftModifier, typed: "abc", text: "abc", accepted: 1 },
            { tag: "Backtab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, typed: "abc", text: "abc", accepted: 1 },
            { tag: "Tab, unacceptable", key: Qt.Key_Tab, modifiers: Qt.NoModifier, typed: "ab1", text: "old",
              accepted: 0 },
            { tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, typed: "abc", text: "old", accepted: 0,
              focused: true }
        ]
    }

    function test_tabAndEscape(data) {
        const area = createArea({ content: "old", regex: /^[a-z]+$/ })
        const spy = createTemporaryObject(signalSpy, testCase, { target: area, signalName: "accepted" })
        const textArea = textAreaOf(area)
        textArea.forceActiveFocus()
        tryVerify(() => textArea.activeFocus)
        textArea.selectAll()
        typeText(data.typed)
        keyClick(data.key, data.modifiers)
        compare(area.textAreaText, data.text)
        compare(spy.count, data.accepted)
        compare(textArea.activeFocus, data.focused === true)
        if (data.focused !== true)
            verify(other.activeFocus)
        verify(!area.holdsPendingEdit)
    }

    // A window of its own, of the given type, whose Escape is a shortcut as a dialog's cancel is.
    Component {
        id: windowComponent

        Window {
            id: window

            property int escapes: 0
            property alias area: area

            width: 300
            height: 120
            visible: true

            Shortcut {
                sequence: "Esc"
                onActivated: window.escapes++
            }

            CustomTextArea {
                id: area
                width: 200
                height: 80
            }
        }
    }

    // In a dialog's window Escape is the dialog's at the first press; elsewhere it takes the typing
    // back first.
    function test_escapeInAWindow_data() {
        return [
            { tag: "dialog", flags: Qt.Dialog, text: "abc", escapes: 1 },
            { tag: "main window", flags: Qt.Window, text: "old", escapes: 0 }
        ]
    }

    function test_escapeInAWindow(data) {
        const window = createTemporaryObject(windowComponent, testCase, { flags: data.flags })
        verify(window)
        window.area.content = "old"
        window.requestActivate()
        tryVerify(() => window.active)
        const textArea = textAreaOf(window.area)
        textArea.forceActiveFocus()
        tryVerify(() => textArea.activeFocus)
        textArea.selectAll()
        typeText("abc")
        verify(window.area.holdsPendingEdit)
        keyClick(Qt.Key_Escape)
        compare(window.escapes, data.escapes)
        compare(window.area.textAreaText, data.text)
    }
}
