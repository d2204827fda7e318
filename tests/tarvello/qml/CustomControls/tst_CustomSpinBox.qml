import QtQuick
import QtQuick.Controls
import QtTest
import CustomControls

TestCase {
    id: testCase
    name: "CustomSpinBox"
    width: 400
    height: 300
    visible: true
    when: windowShown

    TextField {
        id: other
        y: 200
    }

    Component {
        id: spinBoxComponent
        CustomSpinBox {
            locale: Qt.locale("en_US")
            from: 0
            to: 5000
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function createSpinBox(properties) {
        const spinBox = createTemporaryObject(spinBoxComponent, testCase, properties)
        verify(spinBox)
        return spinBox
    }

    function clearAndType(spinBox, text) {
        const editor = spinBox.contentItem
        editor.forceActiveFocus()
        editor.selectAll()
        keyClick(Qt.Key_Delete)
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_shownText_data() {
        return [
            { tag: "mm 5000", metric: true, to: 5000, value: 5000, shown: "5000" },
            { tag: "mm without group separators", metric: true, to: 100000, value: 12345, shown: "12345" },
            { tag: "inch 5000", metric: false, to: 5000, value: 5000, shown: "196.85" },
            { tag: "inch 0", metric: false, to: 5000, value: 0, shown: "0.00" },
            { tag: "inch 25", metric: false, to: 5000, value: 25, shown: "0.98" }
        ]
    }

    function test_shownText(data) {
        const spinBox = createSpinBox({ metric: data.metric, to: data.to, value: data.value })
        compare(spinBox.contentItem.text, data.shown)
    }

    function test_switchingUnitsKeepsTheValue() {
        const spinBox = createSpinBox({ value: 254 })
        compare(spinBox.contentItem.text, "254")
        spinBox.metric = false
        compare(spinBox.contentItem.text, "10.00")
        compare(spinBox.value, 254)
        spinBox.metric = true
        compare(spinBox.contentItem.text, "254")
    }

    function test_enterCommits_data() {
        return [
            { tag: "mm whole", metric: true, typed: "250", value: 250, shown: "250" },
            { tag: "mm fraction is cut", metric: true, typed: "12.5", value: 12, shown: "12" },
            { tag: "1 inch", metric: false, typed: "1", value: 25, shown: "0.98" },
            { tag: "half an inch rounds up", metric: false, typed: "0.5", value: 13, shown: "0.51" },
            { tag: "196.85 inch", metric: false, typed: "196.85", value: 5000, shown: "196.85" },
            { tag: "200 inch is bounded", metric: false, typed: "200", value: 5000, shown: "196.85" }
        ]
    }

    function test_enterCommits(data) {
        const spinBox = createSpinBox({ metric: data.metric, value: 100 })
        const spy = createTemporaryObject(signalSpy, testCase,
                                          { target: spinBox.contentItem, signalName: "accepted" })
        clearAndType(spinBox, data.typed)

        keyClick(Qt.Key_Return)

        compare(spinBox.value, data.value)
        compare(spinBox.contentItem.text, data.shown)
        verify(!spinBox.activeFocus)
        compare(spy.count, 1)
    }

    function test_leavingCommitsAcceptableText_data() {
        return [
            { tag: "mm", metric: true, typed: "42", value: 42 },
            { tag: "inch", metric: false, typed: "2", value: 51 }
        ]
    }

    function test_leavingCommitsAcceptableText(data) {
        const spinBox = createSpinBox({ metric: data.metric, value: 100 })
        const spy = createTemporaryObject(signalSpy, testCase,
                                          { target: spinBox.contentItem, signalName: "accepted" })
        clearAndType(spinBox, data.typed)

        other.forceActiveFocus()

        compare(spinBox.value, data.value)
        compare(spy.count, 1)
    }

    function test_unacceptableTextIsDiscarded_data() {
        return [
            { tag: "mm empty", metric: true, from: 10, typed: "", key: 0, shown: "100" },
            { tag: "mm beyond the top", metric: true, from: 10, typed: "6000", key: 0, shown: "100" },
            { tag: "mm below the bottom", metric: true, from: 10, typed: "5", key: 0, shown: "100" },
            { tag: "inch empty", metric: false, from: 0, typed: "", key: 0, shown: "3.94" },
            { tag: "mm beyond the top, Return", metric: true, from: 10, typed: "6000", key: Qt.Key_Return,
              shown: "100" }
        ]
    }

    function test_unacceptableTextIsDiscarded(data) {
        const spinBox = createSpinBox({ metric: data.metric, from: data.from, value: 100 })
        const spy = createTemporaryObject(signalSpy, testCase,
                                          { target: spinBox.contentItem, signalName: "accepted" })
        clearAndType(spinBox, data.typed)
        verify(!spinBox.contentItem.acceptableInput)

        if (data.key) {
            // Enter with unacceptable input keeps the focus and the text.
            keyClick(data.key)
            verify(spinBox.contentItem.activeFocus)
            compare(spinBox.contentItem.text, data.typed)
        }
        other.forceActiveFocus()

        compare(spinBox.value, 100)
        compare(spinBox.contentItem.text, data.shown)
        compare(spy.count, 0)
        // The editor follows the value again.
        spinBox.value = 254
        compare(spinBox.contentItem.text, data.metric ? "254" : "10.00")
    }

    function test_keystrokesThatCannotMakeANumberAreRefused_data() {
        return [
            { tag: "letter", typed: "1a", shown: "1", refused: "a" },
            { tag: "exponent", typed: "1e3", shown: "13", refused: "e" },
            { tag: "third decimal", typed: "1.234", shown: "1.23", refused: "5" }
        ]
    }

    // Refused, and the range told on the field.
    function test_keystrokesThatCannotMakeANumberAreRefused(data) {
        const spinBox = createSpinBox({ metric: false, value: 100 })
        clearAndType(spinBox, data.typed)
        compare(spinBox.contentItem.text, data.shown)
        keyClick(data.refused)
        compare(spinBox.contentItem.text, data.shown)
        tryCompare(spinBox.contentItem, "shownRefusal", "Minimum value: 0.00. Maximum value: 196.85.")
        tryCompare(spinBox.contentItem.ToolTip, "visible", true)
    }

    // A number beyond the range keeps every digit typed, marked and with the range told, and is
    // never stored: not on Return, not on leaving.
    function test_numberBeyondTheRangeStaysAsTyped_data() {
        return [
            { tag: "50 where 9 is the most", metric: true, to: 9, value: 3, typed: "50",
              range: "Minimum value: 0. Maximum value: 9.", shown: "3" },
            { tag: "a fifth digit of inches", metric: false, to: 5000, value: 100, typed: "12345",
              range: "Minimum value: 0.00. Maximum value: 196.85.", shown: "3.94" },
            { tag: "beyond a negative bottom", metric: true, from: -5, to: 5, value: 0, typed: "-60",
              range: "Minimum value: -5. Maximum value: 5.", shown: "0" }
        ]
    }

    function test_numberBeyondTheRangeStaysAsTyped(data) {
        const spinBox = createSpinBox({ metric: data.metric, from: data.from ?? 0, to: data.to, value: data.value })
        const editor = spinBox.contentItem
        clearAndType(spinBox, data.typed)
        compare(editor.text, data.typed)
        verify(!editor.acceptableInput)
        tryCompare(editor, "shownRefusal", data.range)
        tryCompare(editor.ToolTip, "visible", true)
        compare(editor.ToolTip.text, data.range)

        keyClick(Qt.Key_Return)
        compare(editor.text, data.typed)
        compare(spinBox.value, data.value)
        other.forceActiveFocus()
        compare(spinBox.value, data.value)
        compare(editor.text, data.shown)
        tryCompare(editor.ToolTip, "visible", false)
    }

    function test_arrowKeysStepAndTheTextFollows() {
        const spinBox = createSpinBox({ metric: false, value: 254, stepSize: 254 })
        spinBox.contentItem.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(spinBox.value, 508)
        compare(spinBox.contentItem.text, "20.00")
    }

    function test_inchTextReadsBackTheSameValue() {
        const spinBox = createSpinBox({ metric: false, to: 30000 })
        for (let value = 0; value <= 30000; ++value) {
            const text = spinBox.textFromValue(value, spinBox.locale)
            if (spinBox.valueFromText(text, spinBox.locale) !== value)
                fail(value + " mm shown as " + text + " reads back differently")
        }
    }

    function test_toolTip_data() {
        return [
            { tag: "mm", metric: true, text: "Minimum value: 0. Maximum value: 5000.",
              narrowed: "Minimum value: 0. Maximum value: 2540." },
            { tag: "inch", metric: false, text: "Minimum value: 0.00. Maximum value: 196.85.",
              narrowed: "Minimum value: 0.00. Maximum value: 100.00." }
        ]
    }

    // The tip shows the range as it is while it shows, also after the bounds change.
    function test_toolTip(data) {
        const spinBox = createSpinBox({ metric: data.metric, from: 254, to: 508 })
        compare(spinBox.ToolTip.delay, 300)
        spinBox.from = 0
        spinBox.to = 5000

        mouseMove(spinBox, 10, 5)
        tryCompare(spinBox.ToolTip, "visible", true)
        const tip = spinBox.ToolTip.toolTip
        tryVerify(() => tip.opened)
        compare(tip.text, data.text)
        compare(tip.contentItem.text, data.text)

        spinBox.to = 2540
        compare(tip.text, data.narrowed)
        verify(tip.opened)
        mouseMove(testCase, 300, 290)
        tryCompare(spinBox.ToolTip, "visible", false)
    }

    function test_toolTipLeavesTheFieldFreeAndEndsWithTheEdit_data() {
        return [
            { tag: "Return", key: Qt.Key_Return },
            { tag: "Escape", key: Qt.Key_Escape },
            { tag: "Tab", key: Qt.Key_Tab }
        ]
    }

    // The range shows beside the box, level with it: clear of the field, of the caption above it
    // and of what lies below it. It goes when the edit ends by Return, Escape or Tab, until the
    // pointer comes back.
    function test_toolTipLeavesTheFieldFreeAndEndsWithTheEdit(data) {
        const spinBox = createSpinBox({ y: 100 })
        mouseMove(spinBox, 10, 5)
        tryCompare(spinBox.ToolTip, "visible", true)
        const tip = spinBox.ToolTip.toolTip
        tryVerify(() => tip.opened)
        const place = tip.background.mapToItem(spinBox, 0, 0)
        verify(place.x >= spinBox.width, "the tip starts right of the box, at " + place.x)
        verify(place.y >= -2 && place.y + tip.background.height <= spinBox.height + 2,
               "the tip stays level with the box, from %1 to %2".arg(place.y).arg(place.y + tip.background.height))

        mouseClick(spinBox.contentItem)
        verify(spinBox.contentItem.activeFocus)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_1)
        keyClick(data.key)
        tryCompare(spinBox.ToolTip, "visible", false)
        mouseMove(spinBox, 12, 6)
        tryVerify(() => spinBox.hovered)
        // The tip's delay runs only once it is asked to show, and it is not.
        verify(!spinBox.ToolTip.visible, "the ended edit keeps the tip away while the pointer stays")
        verify(!tip.visible)

        mouseMove(testCase, 300, 290)
        mouseMove(spinBox, 10, 5)
        tryCompare(spinBox.ToolTip, "visible", true)
    }

    function test_noToolTipWhileDisabled() {
        const spinBox = createSpinBox({})
        mouseMove(spinBox, 10, 5)
        tryCompare(spinBox.ToolTip, "visible", true)
        spinBox.enabled = false
        tryCompare(spinBox.ToolTip, "visible", false)
    }

    function test_validatorBounds() {
        const spinBox = createSpinBox({ from: 300, to: 20, decimals: 3 })
        compare(spinBox.validator.bottom, 20)
        compare(spinBox.validator.top, 300)
        compare(spinBox.validator.decimals, 3)
        compare(spinBox.validator.notation, DoubleValidator.StandardNotation)
    }
}
