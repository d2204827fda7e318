import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "ScrollBar"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Rectangle {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
        color: "white"
    }

    Component {
        id: list
        ListView {
            property alias bar: bar
            width: 200
            height: 100
            model: 5
            delegate: Item { width: 200; height: 20 }
            ScrollBar.vertical: ScrollBar { id: bar }
        }
    }

    function test_settings_data() {
        return [
            { tag: "interactive", interactive: true, thickness: 10 },
            { tag: "not interactive", interactive: false, thickness: 6 }
        ]
    }

    function test_settings(data) {
        const view = createTemporaryObject(list, host, { model: 20 })
        const bar = view.bar
        bar.interactive = data.interactive
        compare(bar.padding, 2)
        compare(bar.implicitWidth, data.thickness)
        compare(bar.width, data.thickness)
        compare(bar.contentItem.radius, 3)
        compare(bar.contentItem.opacity, 0.75)
        compare(bar.contentItem.color, Qt.color("#707070"))
        compare(bar.minimumSize, bar.width / bar.height)
        compare(bar.background, null)
    }

    function test_showsWhileContentDoesNotFit() {
        const view = createTemporaryObject(list, host)
        compare(view.bar.visible, false)
        view.model = 6
        compare(view.bar.size, 100 / 120)
        compare(view.bar.visible, true)
        compare(view.bar.contentItem.opacity, 0.75)
        verify(!view.bar.active)
        view.model = 5
        compare(view.bar.visible, false)
    }

    function test_policy_data() {
        return [
            { tag: "off, content does not fit", policy: ScrollBar.AlwaysOff, rows: 20, visible: false },
            { tag: "always on, content fits", policy: ScrollBar.AlwaysOn, rows: 2, visible: true },
            { tag: "as needed, content fits", policy: ScrollBar.AsNeeded, rows: 2, visible: false }
        ]
    }

    function test_policy(data) {
        const view = createTemporaryObject(list, host, { model: data.rows })
        view.bar.policy = data.policy
        compare(view.bar.visible, data.visible)
    }

    // Long content still gives a handle as long as the bar is thick.
    function test_minimumHandleLength() {
        const view = createTemporaryObject(list, host, { model: 1000 })
        verify(view.bar.size < view.bar.minimumSize)
        compare(view.bar.visualSize, view.bar.minimumSize)
    }

    function handlePixel(bar) {
        const handle = bar.contentItem
        const point = handle.mapToItem(host, handle.width / 2, handle.height / 2)
        return grabImage(host).pixel(point.x, point.y)
    }

    function test_pressTurnsHandleDark() {
        const view = createTemporaryObject(list, host, { x: 10, y: 10, model: 10 })
        const bar = view.bar
        const handle = bar.contentItem
        waitForRendering(view)
        mousePress(bar, bar.width / 2, handle.y + handle.height / 2)
        verify(bar.pressed)
        compare(handle.color, Qt.color("#3C3838"))
        waitForRendering(view)
        // Drawn at 0.75 over the white host.
        fuzzyCompare(handlePixel(bar).r, 0.75 * 0x3C / 255 + 0.25, 0.02)
        mouseRelease(bar, bar.width / 2, handle.y + handle.height / 2)
        compare(handle.color, Qt.color("#707070"))
        waitForRendering(view)
        fuzzyCompare(handlePixel(bar).r, 0.75 * 0x70 / 255 + 0.25, 0.02)
    }
}
