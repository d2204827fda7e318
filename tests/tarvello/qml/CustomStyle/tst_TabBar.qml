import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "TabBar"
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

    SignalSpy {
        id: movementEnded
        signalName: "movementEnded"
    }

    Component {
        id: tabBar
        TabBar { }
    }

    Component {
        id: tabButton
        TabButton {
            width: 100
        }
    }

    function createTabBar(tabs, properties) {
        const control = createTemporaryObject(tabBar, host, properties || {})
        verify(control)
        for (let i = 0; i < tabs; ++i)
            control.addItem(tabButton.createObject(control, { text: "Tab " + i }))
        control.contentItem.forceLayout()
        return control
    }

    function test_settings() {
        const control = createTabBar(3)
        compare(control.spacing, 1)
        compare(control.implicitWidth, 3 * 100 + 2)
        compare(control.implicitHeight, control.contentHeight)
        compare(control.background.color, Qt.color("#707070"))
        compare(control.background.implicitWidth, 0)
        compare(control.background.implicitHeight, 0)

        const list = control.contentItem
        compare(list.orientation, ListView.Horizontal)
        compare(list.spacing, 1)
        compare(list.snapMode, ListView.SnapToItem)
        compare(list.boundsBehavior, Flickable.StopAtBounds)
        compare(list.flickableDirection, Flickable.AutoFlickIfNeeded)
        compare(list.highlightMoveDuration, 0)
        compare(list.highlightRangeMode, ListView.ApplyRange)
        compare(list.preferredHighlightBegin, 40)
        compare(list.preferredHighlightEnd, list.width - 40)
        compare(list.count, 3)
    }

    // Between neighbouring opaque tabs the bar's background shows as a 1-pixel line.
    function test_tabsAreSeparatedByALine() {
        const control = createTabBar(3, { x: 10, y: 10, width: 380 })
        control.currentIndex = 0
        waitForRendering(control)
        const image = grabImage(host)
        const y = control.y + control.height / 2
        compare(image.pixel(control.x + 100, y), Qt.color("#707070"))
        compare(image.pixel(control.x + 201, y), Qt.color("#707070"))
        compare(image.pixel(control.x + 99, y), Qt.color("#EFECEA"))
        compare(image.pixel(control.x + 101, y), Qt.color("#B9B6B4"))
        compare(image.pixel(control.x + 301, y), Qt.color("#B9B6B4"))
        compare(image.pixel(control.x + 302, y), Qt.color("#707070"))
        // The free part of the bar shows its background.
        compare(image.pixel(control.x + 350, y), Qt.color("#707070"))
    }

    function flickBy(list, velocity) {
        const before = list.contentX
        list.flick(velocity, 0)
        if (list.moving)
            tryCompare(list, "moving", false)
        return list.contentX - before
    }

    function test_fittingTabsCannotBeFlicked() {
        const control = createTabBar(3, { width: 380 })
        const list = control.contentItem
        compare(flickBy(list, -3000), 0)
        compare(list.contentX, list.originX)
    }

    function test_overflowKeepsTheCurrentTabInside_data() {
        return [
            { tag: "tab 5", index: 5 },
            { tag: "last tab", index: 9 },
            { tag: "back to tab 2", index: 2 },
            { tag: "first tab", index: 0 }
        ]
    }

    function test_overflowKeepsTheCurrentTabInside(data) {
        const control = createTabBar(10, { width: 300 })
        const list = control.contentItem
        control.currentIndex = 9
        control.currentIndex = data.index
        const tab = control.itemAt(data.index)
        const left = tab.x - list.contentX
        const right = left + tab.width
        const atStart = list.contentX <= list.originX
        const atEnd = list.contentX >= list.originX + list.contentWidth - list.width
        verify(left >= 40 || atStart, "left " + left)
        verify(right <= list.width - 40 || atEnd, "right " + right)
        verify(left >= 0 && right <= list.width)
    }

    function test_overflowFlicksWithinBounds() {
        const control = createTabBar(10, { width: 300 })
        const list = control.contentItem
        const end = list.originX + list.contentWidth - list.width
        // On a busy machine the movement may start a frame late, and how far a flick runs
        // depends on the frame times: wait for its end, and check only where it may rest.
        movementEnded.target = list
        list.flick(-4000, 0)
        movementEnded.wait()
        const flicked = list.contentX
        verify(flicked > list.originX)
        verify(flicked <= end)
        movementEnded.clear()
        list.flick(8000, 0)
        movementEnded.wait()
        verify(list.contentX < flicked)
        verify(list.contentX >= list.originX)
    }
}
