import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "ToolTip"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Item {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
    }

    Component {
        id: tipped
        Rectangle {
            x: 50
            y: 40
            width: 100
            height: 30
            ToolTip.text: "Zoom in"
        }
    }

    Component {
        id: nearEdge
        Rectangle {
            x: 350
            y: 40
            width: 50
            height: 30
            ToolTip.text: "A tool tip far too wide to fit"
        }
    }

    function showTip(component) {
        const item = createTemporaryObject(component, host)
        item.ToolTip.visible = true
        const tip = item.ToolTip.toolTip
        tryCompare(tip, "opened", true)
        return { item: item, tip: tip }
    }

    function test_placementAndSize() {
        const shown = showTip(tipped)
        const tip = shown.tip
        compare(tip.parent, shown.item)
        // On the item's right, level with it: clear of the item, of the caption above it and of
        // what lies below it.
        compare(tip.x, 102)
        compare(tip.y, Math.round((30 - tip.implicitHeight) / 2))
        verify(tip.y >= -2 && tip.y + tip.implicitHeight <= 32, "tip from %1 to %2".arg(tip.y).arg(tip.y + tip.implicitHeight))
        compare(tip.margins, 6)
        compare(tip.padding, 6)
        compare(tip.implicitWidth, tip.contentItem.implicitWidth + 12)
        compare(tip.implicitHeight, tip.contentItem.implicitHeight + 12)
        compare(tip.contentItem.wrapMode, Text.Wrap)
        compare(tip.contentItem.text, "Zoom in")
        shown.item.ToolTip.visible = false
    }

    function test_look() {
        const shown = showTip(tipped)
        const tip = shown.tip
        compare(tip.contentItem.color, Qt.color("black"))
        compare(tip.background.color, Qt.color("#EFECEA"))
        compare(tip.background.border.color, Qt.color("#3C3838"))
        compare(tip.background.border.width, 1)
        compare(tip.background.radius, 3)
        const shadow = tip.background.children[0]
        compare(shadow.z, -1)
        compare(shadow.x, 1)
        compare(shadow.y, 1)
        compare(shadow.width, tip.background.width)
        compare(shadow.height, tip.background.height)
        compare(shadow.color, Qt.color("#3C3838"))
        compare(shadow.opacity, 0.5)
        compare(shadow.radius, 0)
        shown.item.ToolTip.visible = false
    }

    // With no room on the item's right the tool tip stands on its left, inside the window and
    // still clear of the item.
    function test_staysInsideWindow() {
        const shown = showTip(nearEdge)
        const tip = shown.tip
        const topLeft = tip.contentItem.mapToItem(null, 0, 0)
        verify(topLeft.x + tip.contentItem.width + tip.rightPadding <= testCase.width - 6)
        const place = tip.background.mapToItem(null, 0, 0)
        verify(place.x + tip.background.width <= 350, "the tip ends at " + (place.x + tip.background.width))
        verify(place.x >= 0)
        compare(tip.y, Math.round((30 - tip.implicitHeight) / 2))
        shown.item.ToolTip.visible = false
    }

    function test_closesOnPressOutsideItsItem() {
        const shown = showTip(tipped)
        compare(shown.tip.closePolicy, Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                                      | Popup.CloseOnReleaseOutsideParent)
        mousePress(host, 10, 250)
        tryCompare(shown.tip, "opened", false)
        mouseRelease(host, 10, 250)
        verify(!shown.tip.visible)
    }

    function test_pressInsideItsItemKeepsItOpen() {
        const shown = showTip(tipped)
        mouseClick(shown.item, 5, 5)
        verify(shown.tip.opened)
        shown.item.ToolTip.visible = false
    }
}
