import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "SpinBox"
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
        id: spinBox
        SpinBox { }
    }

    Component {
        id: mirroredSpinBox
        SpinBox {
            LayoutMirroring.enabled: true
        }
    }

    // A derived control that brings its own editor and validator, as the validated spin box does.
    Component {
        id: derivedSpinBox
        SpinBox {
            contentItem: TextInput { text: "1.50" }
            validator: DoubleValidator { decimals: 2 }
        }
    }

    function createSpinBox(properties, component) {
        const control = createTemporaryObject(component || spinBox, host, properties || {})
        verify(control)
        return control
    }

    function buttonColumn(control) {
        return control.background.children[0]
    }

    function separator(control) {
        return buttonColumn(control).children[0]
    }

    function caret(button) {
        return button.children[0]
    }

    function test_implicitSize() {
        const control = createSpinBox()
        compare(control.implicitWidth, 136)
        compare(control.implicitHeight, Math.max(control.contentItem.implicitHeight, 24, 20))
        compare(control.padding, 0)
        compare(control.topPadding, 0)
        compare(control.bottomPadding, 0)
        compare(control.leftPadding, 0)
        compare(control.rightPadding, 16)
    }

    function test_geometry_data() {
        return [
            { tag: "30 high", component: spinBox, height: 30, buttonX: 183, columnX: 182, separatorX: 0,
              fieldX: 0, left: 0, right: 16 },
            { tag: "24 high", component: spinBox, height: 24, buttonX: 183, columnX: 182, separatorX: 0,
              fieldX: 0, left: 0, right: 16 },
            { tag: "mirrored", component: mirroredSpinBox, height: 30, buttonX: 1, columnX: 1, separatorX: 16,
              fieldX: 16, left: 16, right: 0 },
            { tag: "derived with own editor", component: derivedSpinBox, height: 30, buttonX: 183, columnX: 182,
              separatorX: 0, fieldX: 0, left: 0, right: 16 }
        ]
    }

    function test_geometry(data) {
        const control = createSpinBox({ width: 200, height: data.height }, data.component)
        const half = data.height / 2 - 1
        compare(control.leftPadding, data.left)
        compare(control.rightPadding, data.right)
        compare(control.contentItem.x, data.fieldX)
        compare(control.contentItem.width, 184)
        compare(control.contentItem.height, data.height)

        const up = control.up.indicator
        const down = control.down.indicator
        compare(up.x, data.buttonX)
        compare(up.y, 1)
        compare(up.width, 16)
        compare(up.height, half)
        compare(down.x, data.buttonX)
        compare(down.y, data.height / 2)
        compare(down.height, half)
        compare(up.radius, 1.7)
        verify(up.clip && down.clip)

        const background = control.background
        compare(background.width, 200)
        compare(background.height, data.height)
        compare(background.radius, 2)
        compare(background.color, Qt.color("white"))
        compare(background.border.color, Qt.color("#B9B6B4"))
        compare(background.border.width, 1)

        const column = buttonColumn(control)
        compare(column.x, data.columnX)
        compare(column.y, 1)
        compare(column.width, 17)
        compare(column.height, data.height - 2)
        compare(column.radius, 2)
        compare(column.color, Qt.color("white"))
        compare(separator(control).x, data.separatorX)
        compare(separator(control).width, 1)
        compare(separator(control).height, data.height - 2)
        compare(separator(control).color, Qt.color("#B9B6B4"))
    }

    function test_carets() {
        const control = createSpinBox({ height: 30 })
        const upCaret = caret(control.up.indicator)
        const downCaret = caret(control.down.indicator)
        for (const image of [upCaret, downCaret]) {
            compare(image.status, Image.Ready)
            compare(image.sourceSize, Qt.size(11, 13))
            compare(image.fillMode, Image.Pad)
            compare(image.color, Qt.color("#707070"))
            compare(image.width, 16)
            compare(image.height, 14)
        }
        compare(upCaret.scale, -1)
        compare(downCaret.scale, 1)
    }

    // The caret points up in the upper button and down in the lower one.
    function test_caretsDrawn() {
        const control = createSpinBox({ x: 20, y: 20, width: 136, height: 30 })
        waitForRendering(control)
        const image = grabImage(host)
        const inkRows = function(button) {
            const rows = []
            for (let y = 0; y < button.height; ++y) {
                let ink = 0
                // Column 0 lies under the text field's border.
                for (let x = 1; x < button.width; ++x) {
                    if (image.pixel(control.x + button.x + x, control.y + button.y + y).r < 0.75)
                        ++ink
                }
                rows.push(ink)
            }
            return rows.filter(count => count > 0)
        }
        const upRows = inkRows(control.up.indicator)
        const downRows = inkRows(control.down.indicator)
        verify(upRows.length >= 3)
        verify(downRows.length >= 3)
        verify(upRows[0] < upRows[upRows.length - 1], "up caret widens downwards")
        verify(downRows[0] > downRows[downRows.length - 1], "down caret narrows downwards")
        // Drawn in mid, not in the image's own near-black.
        let darkest = 1
        for (let y = 0; y < control.height; ++y)
            darkest = Math.min(darkest, image.pixel(control.x + 125, control.y + y).r)
        verify(darkest > 0.35)
    }

    function test_validatorOrdersBounds_data() {
        return [
            { tag: "from below to", from: -5, to: 10 },
            { tag: "from above to", from: 10, to: -5 }
        ]
    }

    function test_validatorOrdersBounds(data) {
        const control = createSpinBox({ from: data.from, to: data.to, editable: true })
        compare(control.validator.bottom, -5)
        compare(control.validator.top, 10)
        compare(control.validator.locale, control.locale.name)
        compare(control.contentItem.validator, control.validator)
        for (const text of ["-5", "0", "3", "10"]) {
            control.contentItem.text = text
            verify(control.contentItem.acceptableInput, text)
        }
    }

    function test_invalidInput_data() {
        return [
            { tag: "in range", text: "12", acceptable: true, colour: "white" },
            { tag: "above the range", text: "50", acceptable: false, colour: "#E63329" },
            { tag: "below the range", text: "3", acceptable: false, colour: "#E63329" },
            { tag: "emptied", text: "", acceptable: false, colour: "#E63329" }
        ]
    }

    function test_invalidInput(data) {
        const control = createSpinBox({ from: 5, to: 20, value: 7, editable: true })
        const field = control.contentItem
        compare(field.text, "7")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const character of data.text)
            keyClick(character)
        compare(field.text, data.text)
        compare(field.acceptableInput, data.acceptable)
        compare(field.background.color, Qt.color(data.colour))
    }

    function test_editable() {
        const control = createSpinBox({ value: 3 })
        verify(control.contentItem.readOnly)
        compare(control.contentItem.z, 2)
        compare(control.contentItem.text, control.textFromValue(3, control.locale))
        control.editable = true
        verify(!control.contentItem.readOnly)
        control.value = 12
        compare(control.contentItem.text, "12")
    }

    function test_pressedButtons_data() {
        return [
            { tag: "up", up: true, value: 6 },
            { tag: "down", up: false, value: 4 }
        ]
    }

    function test_pressedButtons(data) {
        const control = createSpinBox({ x: 20, y: 20, width: 136, height: 30, value: 5 })
        const button = data.up ? control.up.indicator : control.down.indicator
        const other = data.up ? control.down.indicator : control.up.indicator
        compare(button.color, Qt.rgba(0, 0, 0, 0))
        mousePress(control, button.x + 8, button.y + 7)
        compare(button.color, Qt.color("#D9D9D9"))
        compare(other.color, Qt.rgba(0, 0, 0, 0))
        mouseRelease(control, button.x + 8, button.y + 7)
        compare(button.color, Qt.rgba(0, 0, 0, 0))
        compare(control.value, data.value)
    }

    function test_disabledFading() {
        const control = createSpinBox({ enabled: false })
        compare(control.opacity, 0.45)
        compare(control.background.opacity, 0.45)
        compare(caret(control.up.indicator).opacity, 0.45)
        compare(caret(control.down.indicator).opacity, 0.45)
        control.enabled = true
        compare(control.opacity, 1)
        compare(control.background.opacity, 1)
        compare(caret(control.up.indicator).opacity, 1)
    }

    // Background shows at 0.45 x 0.45 over the window.
    function test_disabledDrawing() {
        const control = createSpinBox({ x: 20, y: 20, width: 136, height: 30, enabled: false })
        waitForRendering(control)
        const pixel = grabImage(host).pixel(control.x + 127, control.y + 3)
        const window = Qt.color("#EFECEA")
        const alpha = 0.45 * 0.45
        fuzzyCompare(pixel.r, alpha + (1 - alpha) * window.r, 0.02)
        fuzzyCompare(pixel.b, alpha + (1 - alpha) * window.b, 0.02)
    }
}
