import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "ScrollIndicator"
    when: windowShown
    // A test case hides itself; shown, its controls are drawn and take the mouse.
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
        id: indicator
        ScrollIndicator { }
    }

    Component {
        id: scrolledView
        Flickable {
            width: 100
            height: 100
            contentWidth: 100
            contentHeight: 1000
            ScrollIndicator.vertical: ScrollIndicator { }
        }
    }

    function createIndicator(properties) {
        const control = createTemporaryObject(indicator, host, properties || {})
        verify(control)
        return control
    }

    function test_settings() {
        const control = createIndicator({ size: 0.5 })
        compare(control.padding, 2)
        compare(control.implicitWidth, 6)
        compare(control.implicitHeight, 6)
        compare(control.background, null)
        compare(control.contentItem.color, Qt.color("#707070"))
        compare(control.contentItem.opacity, 0)
    }

    function test_visibility_data() {
        return [
            { tag: "content fits, at rest", size: 1.0, active: false, visible: false },
            { tag: "content fits, active", size: 1.0, active: true, visible: false },
            { tag: "content larger, active", size: 0.25, active: true, visible: true }
        ]
    }

    function test_visibility(data) {
        const control = createIndicator({ size: data.size, active: data.active })
        compare(control.contentItem.visible, data.visible)
    }

    // Shown at once when active; kept for a while after, then faded out.
    function test_activeBarFadesAfterAPause() {
        const control = createIndicator({ size: 0.5, height: 100, orientation: Qt.Vertical })
        control.active = true
        compare(control.contentItem.opacity, 0.75)
        const start = Date.now()
        control.active = false
        compare(control.contentItem.opacity, 0.75)
        tryCompare(control.contentItem, "opacity", 0)
        verify(Date.now() - start >= 600, "faded after " + (Date.now() - start) + " ms")
        control.active = true
        compare(control.contentItem.opacity, 0.75)
    }

    function test_followsAScrolledView() {
        const view = createTemporaryObject(scrolledView, host)
        const control = view.ScrollIndicator.vertical
        verify(control)
        compare(control.size, 0.1)
        compare(control.width, 6)
        compare(control.contentItem.width, 2)
        compare(control.contentItem.x, 2)
        verify(control.contentItem.visible)
        view.flick(0, -2000)
        tryCompare(control, "active", true)
        compare(control.contentItem.opacity, 0.75)
        view.cancelFlick()
        tryCompare(control.contentItem, "opacity", 0)
    }
}
