import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "CheckBox"
    when: windowShown
    // A test case hides itself; shown, its controls are drawn and take the mouse.
    visible: true
    width: 400
    height: 200

    Rectangle {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
        color: palette.window
    }

    Component {
        id: checkBox
        CheckBox { }
    }

    function createCheckBox(properties) {
        const control = createTemporaryObject(checkBox, host, properties || {})
        verify(control)
        return control
    }

    // The visible marks inside the box: the check-mark image and the partial bar.
    function checkMark(control) {
        return control.indicator.children[0]
    }

    function partialMark(control) {
        return control.indicator.children[1]
    }

    function test_layout_data() {
        return [
            { tag: "with text: box at the right end", text: "Metric units", boxX: 278 },
            { tag: "without text: box centred", text: "", boxX: 139 }
        ]
    }

    function test_layout(data) {
        const control = createCheckBox({ text: data.text, width: 300 })
        compare(control.implicitHeight, 34)
        compare(control.height, 34)
        compare(control.leftPadding, 0)
        compare(control.rightPadding, 0)
        compare(control.topPadding, 6)
        compare(control.bottomPadding, 6)
        compare(control.spacing, 0)
        verify(control.mirrored)
        compare(control.background, null)

        compare(control.indicator.width, 22)
        compare(control.indicator.height, 22)
        compare(control.indicator.x, data.boxX)
        compare(control.indicator.y, 6)
        compare(control.indicator.radius, 4)
    }

    function test_labelKeepsClearOfTheBox() {
        const control = createCheckBox({ text: "A label long enough to run into the box at the right end of the row",
                                         width: 200 })
        const label = control.contentItem
        compare(label.x, 0)
        compare(label.width, 200)
        compare(label.leftPadding, 0)
        compare(label.rightPadding, 22)
        compare(label.effectiveHorizontalAlignment, Text.AlignLeft)
        verify(label.truncated)
        compare(label.color, Qt.color("black"))
        compare(label.text, control.text)
        compare(label.font, control.font)
    }

    function test_paddingKeepsSidesAtZero() {
        const control = createCheckBox({ text: "x", padding: 2 })
        compare(control.topPadding, 4)
        compare(control.bottomPadding, 4)
        compare(control.leftPadding, 0)
        compare(control.rightPadding, 0)
        compare(control.implicitHeight, 30)
    }

    function test_checkStates_data() {
        return [
            { tag: "unchecked", state: Qt.Unchecked, fill: "white", check: false, partial: false },
            { tag: "checked", state: Qt.Checked, fill: "#B1E0FF", check: true, partial: false },
            // The fill follows "checked", which the template leaves false while partially checked.
            { tag: "partially checked", state: Qt.PartiallyChecked, fill: "white", check: false, partial: true }
        ]
    }

    function test_checkStates(data) {
        const control = createCheckBox({ text: "x", tristate: true, checkState: data.state })
        compare(control.indicator.color, Qt.color(data.fill))
        compare(control.indicator.border.color, Qt.color("#B9B6B4"))
        compare(control.indicator.border.width, 1)
        compare(checkMark(control).visible, data.check)
        compare(partialMark(control).visible, data.partial)
    }

    function test_marks() {
        const control = createCheckBox({ text: "x", tristate: true })
        const check = checkMark(control)
        compare(check.status, Image.Ready)
        compare(check.color, Qt.color("#3C3838"))
        fuzzyCompare(check.width, 19.8, 0.001)
        fuzzyCompare(check.height, 19.8, 0.001)
        fuzzyCompare(check.x, 1.1, 0.001)
        fuzzyCompare(check.y, 1.1, 0.001)

        const partial = partialMark(control)
        compare(partial.width, 16)
        compare(partial.height, 3)
        compare(partial.x, 3)
        compare(partial.y, 9.5)
        compare(partial.color, Qt.color("black"))
    }

    function test_keyboardFocusFramesTheBox() {
        const control = createCheckBox({ text: "x" })
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.visualFocus)
        compare(control.indicator.border.width, 2)
        compare(control.indicator.border.color, Constants.focusFrame)
    }

    function test_pressAndHoverChangeNothing() {
        const control = createCheckBox({ text: "x", width: 200 })
        const box = control.indicator
        mouseMove(control, box.x + 11, box.y + 11)
        mousePress(control, box.x + 11, box.y + 11)
        verify(control.pressed)
        compare(box.color, Qt.color("white"))
        compare(box.border.width, 1)
        mouseRelease(control, box.x + 11, box.y + 11)
        verify(control.checked)
        compare(box.color, Qt.color("#B1E0FF"))
    }

    function blend(foreground, background, alpha) {
        return Qt.rgba(alpha * foreground.r + (1 - alpha) * background.r,
                       alpha * foreground.g + (1 - alpha) * background.g,
                       alpha * foreground.b + (1 - alpha) * background.b, 1)
    }

    function comparePixel(actual, expected) {
        fuzzyCompare(actual.r, expected.r, 0.02)
        fuzzyCompare(actual.g, expected.g, 0.02)
        fuzzyCompare(actual.b, expected.b, 0.02)
    }

    function test_drawing_data() {
        return [
            { tag: "enabled, unchecked", enabled: true, checked: false, opacity: 1.0 },
            { tag: "enabled, checked", enabled: true, checked: true, opacity: 1.0 },
            { tag: "disabled, unchecked", enabled: false, checked: false, opacity: 0.45 },
            { tag: "disabled, checked", enabled: false, checked: true, opacity: 0.45 }
        ]
    }

    // Box at the right edge in its fill colour, a dark check mark in its middle, faded as a whole.
    function test_drawing(data) {
        const control = createCheckBox({ x: 20, y: 20, width: 200, text: "Label",
                                         enabled: data.enabled, checked: data.checked })
        compare(control.opacity, data.opacity)
        waitForRendering(control)
        const image = grabImage(host)
        const window = Qt.color("#EFECEA")
        const fill = Qt.color(data.checked ? "#B1E0FF" : "white")
        // Inside the box, clear of the check mark's strokes.
        comparePixel(image.pixel(control.x + 178 + 3, control.y + 6 + 3), blend(fill, window, data.opacity))
        // Left of the box, beside the short label: the window.
        comparePixel(image.pixel(control.x + 150, control.y + 17), window)

        let darkest = 1
        for (let x = 178 + 4; x < 178 + 18; ++x) {
            for (let y = 6 + 4; y < 6 + 18; ++y)
                darkest = Math.min(darkest, image.pixel(control.x + x, control.y + y).r)
        }
        if (data.checked)
            verify(darkest < blend(Qt.color("#3C3838"), fill, data.opacity).r + 0.1)
        else
            comparePixel(Qt.rgba(darkest, darkest, darkest, 1), blend(fill, window, data.opacity))

        let labelInk = false
        for (let x = 0; x < 60 && !labelInk; ++x) {
            for (let y = 6; y < 28 && !labelInk; ++y)
                labelInk = image.pixel(control.x + x, control.y + y).r < 0.5
        }
        compare(labelInk, data.enabled)
    }
}
