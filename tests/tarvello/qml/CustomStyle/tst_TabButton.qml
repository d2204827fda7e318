import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "TabButton"
    when: windowShown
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
        id: tab
        TabButton { }
    }

    Component {
        id: threeTabs
        TabBar {
            width: 300
            TabButton { text: "One" }
            TabButton { text: "Two" }
            TabButton { text: "Three" }
        }
    }

    function test_size_data() {
        return [
            { tag: "text", properties: { text: "Page" } },
            { tag: "text only with an icon", properties: { text: "Page", "icon.source": "qrc:/test/icon16.png", display: AbstractButton.TextOnly } },
            { tag: "icon and text", properties: { text: "Page", "icon.source": "qrc:/test/icon16.png" } }
        ]
    }

    function test_size(data) {
        const control = createTemporaryObject(tab, host, data.properties)
        compare(control.topPadding, 3)
        compare(control.bottomPadding, 3)
        compare(control.leftPadding, 6)
        compare(control.rightPadding, 6)
        compare(control.spacing, 6)
        compare(control.icon.width, 20)
        compare(control.icon.height, 20)
        compare(control.implicitWidth, control.contentItem.implicitWidth + 12)
        compare(control.implicitHeight, 26)
        compare(control.background.implicitWidth, 0)
        compare(control.background.radius, 1)
    }

    function test_tallContentGrowsTab() {
        const control = createTemporaryObject(tab, host, { text: "Page", "font.pixelSize": 40 })
        compare(control.implicitHeight, control.contentItem.implicitHeight + 6)
        verify(control.implicitHeight > 26)
    }

    function test_coloursByChecked_data() {
        return [
            { tag: "unchecked", checked: false, background: "#B9B6B4", text: "black" },
            { tag: "checked", checked: true, background: "#EFECEA", text: "black" }
        ]
    }

    function test_coloursByChecked(data) {
        const control = createTemporaryObject(tab, host, { text: "Page", checkable: true, checked: data.checked })
        compare(control.background.color, Qt.color(data.background))
        compare(control.contentItem.color, Qt.color(data.text))
        compare(control.icon.color, control.checked ? control.palette.windowText : control.palette.brightText)
        control.enabled = false
        compare(control.background.color, Qt.color(data.background))
        compare(control.opacity, 1.0)
    }

    function test_userIconColourKeepsTextColour() {
        const control = createTemporaryObject(tab, host, { text: "Page", "icon.color": "transparent" })
        compare(control.icon.color, Qt.color("transparent"))
        compare(control.contentItem.color, control.palette.brightText)
    }

    function test_barShowsOneCheckedTab() {
        const bar = createTemporaryObject(threeTabs, host, { x: 10, y: 10 })
        const tabs = [bar.itemAt(0), bar.itemAt(1), bar.itemAt(2)]
        waitForRendering(bar)
        mouseMove(tabs[2], tabs[2].width / 2, tabs[2].height / 2)
        verify(tabs[2].hovered)
        const image = grabImage(bar)
        const expected = ["#EFECEA", "#B9B6B4", "#B9B6B4"]
        for (let i = 0; i < 3; ++i) {
            compare(tabs[i].background.color, Qt.color(expected[i]), "tab " + i)
            compare(image.pixel(tabs[i].x + 3, tabs[i].y + 3), Qt.color(expected[i]), "pixel of tab " + i)
        }
    }
}
