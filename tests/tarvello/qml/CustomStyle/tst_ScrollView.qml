import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "ScrollView"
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
        id: view
        ScrollView {
            width: 200
            height: 100
            property alias content: content
            Rectangle {
                id: content
                implicitWidth: 300
                implicitHeight: 50
                color: "white"
            }
        }
    }

    function test_wideContentShowsHorizontalBarOnly() {
        const control = createTemporaryObject(view, host)
        const vertical = control.ScrollBar.vertical
        const horizontal = control.ScrollBar.horizontal
        compare(horizontal.visible, true)
        compare(vertical.visible, false)
        compare(horizontal.parent, control)
        compare(horizontal.x, control.leftPadding)
        compare(horizontal.y, control.height - horizontal.height)
        compare(horizontal.width, control.availableWidth)
        // The style's bar: a thin rounded handle, no track.
        compare(horizontal.contentItem.radius, 3)
        compare(horizontal.contentItem.opacity, 0.75)
        compare(horizontal.padding, 2)
    }

    function test_verticalBarEdge_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true }
        ]
    }

    function test_verticalBarEdge(data) {
        const control = createTemporaryObject(view, host)
        control.LayoutMirroring.enabled = data.mirrored
        control.content.implicitWidth = 100
        control.content.implicitHeight = 400
        const vertical = control.ScrollBar.vertical
        compare(vertical.visible, true)
        compare(control.ScrollBar.horizontal.visible, false)
        compare(vertical.parent, control)
        compare(vertical.x, data.mirrored ? 0 : control.width - vertical.width)
        compare(vertical.y, control.topPadding)
        compare(vertical.height, control.availableHeight)
    }

    function test_barsShareActiveState() {
        const control = createTemporaryObject(view, host)
        control.ScrollBar.vertical.active = true
        compare(control.ScrollBar.horizontal.active, true)
    }
}
