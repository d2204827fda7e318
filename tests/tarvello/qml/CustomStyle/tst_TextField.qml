import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "TextField"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Rectangle {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
        color: palette.window
    }

    Component {
        id: field
        TextField { }
    }

    Component {
        id: intValidator
        IntValidator { bottom: 0; top: 10 }
    }

    Component {
        id: bareBackground
        Rectangle { }
    }

    Component {
        id: tabRow

        Row {
            property alias first: first

            TextField { id: first; text: "0" }
            TextField { objectName: "field"; text: "1" }
            SpinBox { objectName: "spin box"; value: 1; editable: true; to: 100 }
        }
    }

    // Tab and Backtab into a field select its text, so a typed digit replaces the 1; a click
    // places the caret and keeps the text.
    function test_enteringByKeyboardSelectsTheText_data() {
        return [
            { tag: "Tab into a field", target: "field", how: "tab", typed: "3" },
            { tag: "Tab into a spin box", target: "spin box", how: "tab", typed: "3" },
            { tag: "Backtab into a field", target: "field", how: "backtab", typed: "3" },
            { tag: "click into a field", target: "field", how: "click", typed: "13" }
        ]
    }

    function test_enteringByKeyboardSelectsTheText(data) {
        const row = createTemporaryObject(tabRow, host)
        verify(row)
        const target = findChild(row, data.target)
        const editor = target.contentItem instanceof TextInput ? target.contentItem : target
        if (data.how === "click") {
            mouseClick(editor, editor.width - 2, editor.height / 2)
        } else if (data.how === "tab") {
            // From the control before the target.
            if (data.target === "field")
                row.first.forceActiveFocus()
            else
                findChild(row, "field").forceActiveFocus()
            keyClick(Qt.Key_Tab)
        } else {
            findChild(row, "spin box").forceActiveFocus()
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        }
        tryVerify(() => editor.activeFocus)
        compare(editor.selectedText, data.how === "click" ? "" : "1")
        keyClick(Qt.Key_3)
        compare(editor.text, data.typed)
    }

    function createField(properties) {
        const control = createTemporaryObject(field, host, properties || {})
        verify(control)
        return control
    }

    function test_implicitWidthIgnoresText_data() {
        return [
            { tag: "empty", properties: {} },
            { tag: "long placeholder", properties: { placeholderText: "a placeholder much wider than the field itself" } },
            { tag: "long text", properties: { text: "a text that is much wider than the field itself" } }
        ]
    }

    function test_implicitWidthIgnoresText(data) {
        const control = createField(data.properties)
        compare(control.implicitWidth, 120)
        verify(control.implicitHeight >= 24)
        verify(control.implicitHeight >= control.contentHeight + 12)
    }

    function test_withoutBackgroundSizeFollowsContent() {
        const control = createField({ text: "some text", placeholderText: "a longer placeholder text here" })
        control.background = createTemporaryObject(bareBackground, control)
        const placeholder = findPlaceholder(control)
        compare(control.implicitWidth, Math.max(control.contentWidth, placeholder.implicitWidth) + 13)
    }

    function test_paddings_data() {
        return [
            { tag: "default", padding: undefined, vertical: 6 },
            { tag: "padding 2", padding: 2, vertical: 4 }
        ]
    }

    function test_paddings(data) {
        const control = createField(data.padding === undefined ? {} : { padding: data.padding })
        compare(control.leftPadding, 12)
        compare(control.rightPadding, 1)
        compare(control.topPadding, data.vertical)
        compare(control.bottomPadding, data.vertical)
    }

    function test_colours() {
        const control = createField({ text: "abc" })
        compare(control.color, Qt.color("black"))
        compare(control.selectionColor, Qt.color("#B1E0FF"))
        compare(control.selectedTextColor, Qt.color("black"))
        compare(control.verticalAlignment, TextInput.AlignVCenter)
        compare(control.background.color, Qt.color("white"))
        compare(control.background.radius, 2)
        compare(control.background.border.color, Qt.color("#B9B6B4"))
        control.forceActiveFocus()
        compare(control.background.border.color, Qt.color("#B1E0FF"))
    }

    function test_validity_data() {
        return [
            { tag: "acceptable", validated: true, text: "5", enabled: true, colour: "white", opacity: 1.0 },
            { tag: "too large", validated: true, text: "20", enabled: true, colour: "#E63329", opacity: 1.0 },
            { tag: "intermediate (empty)", validated: true, text: "", enabled: true, colour: "#E63329", opacity: 1.0 },
            { tag: "disabled, too large", validated: true, text: "20", enabled: false, colour: "white", opacity: 0.45 },
            { tag: "disabled, acceptable", validated: true, text: "5", enabled: false, colour: "white", opacity: 0.45 },
            { tag: "no validator", validated: false, text: "anything #!", enabled: true, colour: "white", opacity: 1.0 }
        ]
    }

    function test_validity(data) {
        const control = createField({ text: data.text, enabled: data.enabled })
        if (data.validated)
            control.validator = createTemporaryObject(intValidator, control)
        compare(control.background.color, Qt.color(data.colour))
        compare(control.opacity, data.opacity)
    }

    function test_validityFollowsEdits() {
        const control = createField({ text: "5" })
        control.validator = createTemporaryObject(intValidator, control)
        control.text = "50"
        compare(control.background.color, Qt.color("#E63329"))
        control.enabled = false
        compare(control.background.color, Qt.color("white"))
        control.enabled = true
        control.text = "7"
        compare(control.background.color, Qt.color("white"))
    }

    // The whole field fades over the window: same colours, 45 % opacity.
    function test_disabledFieldIsFaded() {
        const control = createField({ x: 10, y: 10, enabled: false })
        waitForRendering(control)
        const image = grabImage(host)
        const expected = Qt.rgba((0.45 * 255 + 0.55 * 0xEF) / 255, (0.45 * 255 + 0.55 * 0xEC) / 255,
                                 (0.45 * 255 + 0.55 * 0xEA) / 255, 1)
        const pixel = image.pixel(control.x + 60, control.y + 12)
        fuzzyCompare(pixel.r, expected.r, 0.02)
        fuzzyCompare(pixel.g, expected.g, 0.02)
        fuzzyCompare(pixel.b, expected.b, 0.02)
        control.enabled = true
        waitForRendering(control)
        compare(grabImage(host).pixel(control.x + 60, control.y + 12), Qt.color("white"))
    }

    function findPlaceholder(control) {
        for (let i = 0; i < control.children.length; ++i) {
            if (control.children[i].text === control.placeholderText && control.children[i] !== control.background)
                return control.children[i]
        }
        return null
    }

    function test_placeholder_data() {
        return [
            { tag: "empty", text: "", focus: false, centred: false, visible: true },
            { tag: "empty, focused", text: "", focus: true, centred: false, visible: true },
            { tag: "empty, focused, centred", text: "", focus: true, centred: true, visible: false },
            { tag: "empty, centred, unfocused", text: "", focus: false, centred: true, visible: true },
            { tag: "with text", text: "x", focus: false, centred: false, visible: false }
        ]
    }

    function test_placeholder(data) {
        const control = createField({ text: data.text, placeholderText: "Name",
                                      horizontalAlignment: data.centred ? Qt.AlignHCenter : Qt.AlignLeft })
        if (data.focus)
            control.forceActiveFocus()
        const placeholder = findPlaceholder(control)
        verify(placeholder)
        compare(placeholder.visible, data.visible)
        compare(placeholder.x, 12)
        compare(placeholder.y, 6)
        compare(placeholder.width, control.width - 13)
        compare(placeholder.height, control.height - 12)
        compare(placeholder.elide, Text.ElideRight)
        compare(placeholder.color, Qt.color("black"))
    }
}
