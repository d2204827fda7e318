import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "Button"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Item {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
    }

    Component {
        id: button
        Button { }
    }

    Component {
        id: toolButton
        ToolButton { }
    }

    Component {
        id: comboBox
        ComboBox { model: ["one", "two"] }
    }

    Component {
        id: tabButton
        TabButton { text: "Tab" }
    }

    Component {
        id: itemDelegate
        ItemDelegate { text: "Row" }
    }

    // Reached with Tab, every kind of control shows a frame that a click or no focus does not show;
    // a checked tool button still shows the frame on its highlight.
    function test_keyboardFocusShowsAFrame_data() {
        const rows = []
        const kinds = [
            { name: "button", component: button, properties: { text: "OK" } },
            { name: "tool button", component: toolButton, properties: { "icon.source": "qrc:/test/icon16.png" } },
            { name: "checked tool button", component: toolButton,
              properties: { "icon.source": "qrc:/test/icon16.png", checkable: true, checked: true } },
            { name: "combo box", component: comboBox, properties: {} },
            { name: "tab button", component: tabButton, properties: {} },
            { name: "list row", component: itemDelegate, properties: {} }
        ]
        for (const kind of kinds) {
            for (const reason of ["tab", "click", "none"])
                rows.push({ tag: kind.name + ", " + reason, component: kind.component,
                            properties: kind.properties, reason: reason })
        }
        return rows
    }

    function test_keyboardFocusShowsAFrame(data) {
        const control = createTemporaryObject(data.component, host, Object.assign({ x: 20, y: 20 }, data.properties))
        verify(control)
        if (data.reason === "tab")
            control.forceActiveFocus(Qt.TabFocusReason)
        else if (data.reason === "click")
            control.forceActiveFocus(Qt.MouseFocusReason)
        const frame = findChild(control.background, "focusFrame")
        verify(frame)
        const framed = data.reason === "tab"
        compare(frame.visible && control.background.visible, framed)
        if (framed) {
            compare(frame.border.color, Constants.focusFrame)
            compare(frame.border.width, 2)
            compare(frame.width, control.background.width)
        }
    }

    function test_buttonSize_data() {
        return [
            { tag: "short text", properties: { text: "OK" }, minimum: true },
            { tag: "long text", properties: { text: "A rather long button text that is wide" }, minimum: false },
            { tag: "icon only", properties: { "icon.source": "qrc:/test/icon16.png", display: AbstractButton.IconOnly }, minimum: true }
        ]
    }

    function test_buttonSize(data) {
        const control = createTemporaryObject(button, host, data.properties)
        compare(control.padding, 4)
        compare(control.spacing, 6)
        compare(control.icon.width, 16)
        compare(control.icon.height, 16)
        compare(control.implicitHeight, Math.max(24, control.contentItem.implicitHeight + 8))
        if (data.minimum) {
            compare(control.implicitWidth, 80)
        } else {
            compare(control.implicitWidth, control.contentItem.implicitWidth + 8)
            verify(control.implicitWidth > 80)
        }
    }

    function test_buttonLabel() {
        const control = createTemporaryObject(button, host, { text: "OK" })
        compare(control.contentItem.color, Qt.color("black"))
        compare(control.contentItem.text, "OK")
        compare(control.contentItem.font, control.font)
        control.enabled = false
        compare(control.opacity, 1.0)
        compare(control.contentItem.color, Qt.color("black"))
    }

    function test_buttonPanel_data() {
        return [
            { tag: "plain at rest", properties: { text: "a" }, action: "", visible: true },
            { tag: "plain, disabled", properties: { text: "a", enabled: false }, action: "", visible: true },
            { tag: "flat at rest", properties: { text: "a", flat: true }, action: "", visible: false },
            { tag: "flat, hovered", properties: { text: "a", flat: true }, action: "hover", visible: true },
            { tag: "flat, disabled, hovered", properties: { text: "a", flat: true, enabled: false }, action: "hover", visible: false },
            { tag: "flat, pressed", properties: { text: "a", flat: true }, action: "press", visible: true },
            { tag: "flat, checked", properties: { text: "a", flat: true, checkable: true, checked: true }, action: "", visible: true },
            { tag: "flat, highlighted", properties: { text: "a", flat: true, highlighted: true }, action: "", visible: true },
            { tag: "flat, keyboard focus", properties: { text: "a", flat: true }, action: "tab", visible: true }
        ]
    }

    function test_buttonPanel(data) {
        runBackgroundCase(button, data)
    }

    function test_toolButtonSize() {
        const control = createTemporaryObject(toolButton, host,
            { "icon.source": "qrc:/test/icon16.png", display: AbstractButton.IconOnly })
        compare(control.padding, 6)
        compare(control.implicitWidth, 28)
        compare(control.implicitHeight, 28)
        compare(control.background.implicitWidth, 20)
        compare(control.background.implicitHeight, 20)
    }

    // Chosen, a tool button is filled with the highlight; at rest or only focused it is not.
    function test_toolButtonLook() {
        const control = createTemporaryObject(toolButton, host, { text: "Tool", checkable: true })
        compare(control.contentItem.color, Qt.color("white"))
        compare(control.background.color, Qt.color("transparent"))
        control.forceActiveFocus(Qt.TabFocusReason)
        compare(control.background.color, Qt.color("transparent"))
        control.checked = true
        compare(control.background.color, Qt.color("#B1E0FF"))
        compare(control.background.radius, 2)
    }

    function test_toolButtonBackground_data() {
        return [
            { tag: "at rest", properties: {}, action: "", visible: false },
            { tag: "hovered", properties: {}, action: "hover", visible: true },
            { tag: "pressed", properties: {}, action: "press", visible: true },
            { tag: "checked", properties: { checkable: true, checked: true }, action: "", visible: true },
            { tag: "checked, hovered", properties: { checkable: true, checked: true }, action: "hover", visible: true },
            { tag: "highlighted", properties: { highlighted: true }, action: "", visible: true },
            { tag: "keyboard focus", properties: {}, action: "tab", visible: true },
            { tag: "mouse focus only", properties: {}, action: "focus", visible: false },
            { tag: "flat has no effect", properties: { flat: false }, action: "", visible: false },
            { tag: "disabled, hovered", properties: { enabled: false }, action: "hover", visible: false },
            { tag: "disabled, checked", properties: { enabled: false, checkable: true, checked: true }, action: "", visible: true }
        ]
    }

    function test_toolButtonBackground(data) {
        runBackgroundCase(toolButton, data)
    }

    function runBackgroundCase(component, data) {
        const properties = Object.assign({ x: 20, y: 20, "icon.source": "qrc:/test/icon16.png" }, data.properties)
        const control = createTemporaryObject(component, host, properties)
        mouseMove(host, 390, 190)
        if (data.action === "hover") {
            mouseMove(control, control.width / 2, control.height / 2)
        } else if (data.action === "press") {
            mousePress(control, control.width / 2, control.height / 2)
            verify(control.down)
        } else if (data.action === "tab") {
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
        } else if (data.action === "focus") {
            control.forceActiveFocus(Qt.MouseFocusReason)
            verify(!control.visualFocus)
        }
        compare(control.background.visible, data.visible)
        if (data.action === "press")
            mouseRelease(control, control.width / 2, control.height / 2)
        compare(control.opacity, 1.0)
    }

    // The label is always drawn; only the background comes and goes.
    function test_toolButtonPixels() {
        const control = createTemporaryObject(toolButton, host,
            { x: 20, y: 20, "icon.source": "qrc:/test/icon16.png", display: AbstractButton.IconOnly })
        mouseMove(host, 390, 190)
        waitForRendering(control)
        let image = grabImage(control)
        compare(image.pixel(1, 14), Qt.color("white"))
        compare(image.pixel(14, 14), Qt.color("black"))
        control.checkable = true
        control.checked = true
        waitForRendering(control)
        image = grabImage(control)
        compare(image.pixel(1, 14), Qt.color("#B1E0FF"))
        compare(image.pixel(14, 14), Qt.color("black"))
    }
}
