import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtTest
import Common

TestCase {
    id: testCase
    name: "ItemDelegate"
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
        id: delegate
        ItemDelegate { }
    }

    function createDelegate(properties) {
        const control = createTemporaryObject(delegate, host, properties || {})
        verify(control)
        return control
    }

    function test_settings() {
        const control = createDelegate({ text: "Entry" })
        control.font.pixelSize = 10
        // The label takes its new size when it is next polished.
        tryVerify(() => !isPolishScheduled(control.contentItem))
        verify(control.contentItem.implicitHeight < 16)
        compare(control.height, 40)
        compare(control.leftPadding, 12)
        compare(control.rightPadding, 12)
        compare(control.topPadding, 12)
        compare(control.bottomPadding, 12)
        compare(control.spacing, 8)
        compare(control.icon.width, 24)
        compare(control.icon.height, 24)
        compare(control.icon.color, Qt.color("black"))
        compare(control.implicitWidth, Math.max(100, control.contentItem.implicitWidth + 24))
        compare(control.contentItem.spacing, 8)
        compare(control.contentItem.text, "Entry")
        compare(control.contentItem.alignment & Qt.AlignHorizontal_Mask, Qt.AlignLeft)
    }

    function test_tallContentGrowsTheRow() {
        const control = createDelegate({ text: "Entry" })
        control.font.pixelSize = 40
        tryVerify(() => !isPolishScheduled(control.contentItem))
        verify(control.contentItem.implicitHeight > 40)
        compare(control.implicitHeight, control.contentItem.implicitHeight + 24)
    }

    function test_alignment_data() {
        return [
            { tag: "icon only", display: AbstractButton.IconOnly, alignment: Qt.AlignCenter },
            { tag: "text under icon", display: AbstractButton.TextUnderIcon, alignment: Qt.AlignCenter },
            { tag: "text only", display: AbstractButton.TextOnly, alignment: Qt.AlignLeft },
            { tag: "text beside icon", display: AbstractButton.TextBesideIcon, alignment: Qt.AlignLeft }
        ]
    }

    function test_alignment(data) {
        const control = createDelegate({ text: "Entry", display: data.display })
        compare(control.contentItem.display, data.display)
        compare(control.contentItem.alignment & Qt.AlignHorizontal_Mask, data.alignment & Qt.AlignHorizontal_Mask)
        compare(control.contentItem.alignment & Qt.AlignVertical_Mask, Qt.AlignVCenter)
    }

    // The icon of an icon-only row sits in the middle of the row.
    function test_iconOnlyIsCentred() {
        const control = createDelegate({ x: 0, y: 0, width: 200, display: AbstractButton.IconOnly,
                                         "icon.source": "qrc:/test/icon16.png" })
        waitForRendering(control)
        const image = grabImage(host)
        let left = -1
        let right = -1
        for (let x = 0; x < 200; ++x) {
            const pixel = image.pixel(x, 20)
            if (pixel.r < 0.5) {
                if (left < 0)
                    left = x
                right = x
            }
        }
        verify(left >= 0, "icon drawn")
        fuzzyCompare((left + right + 1) / 2, 100, 1.5)
    }

    function test_background_data() {
        return [
            { tag: "at rest", highlighted: false, press: false, focus: false, visible: false, colour: "#EFECEA",
              text: "black" },
            { tag: "highlighted", highlighted: true, press: false, focus: false, visible: true, colour: "#B1E0FF",
              text: "black" },
            { tag: "pressed", highlighted: false, press: true, focus: false, visible: true, colour: "#EFECEA",
              text: "black" },
            { tag: "pressed and highlighted", highlighted: true, press: true, focus: false, visible: true,
              colour: "#B1E0FF", text: "black" },
            { tag: "keyboard focus", highlighted: false, press: false, focus: true, visible: true, colour: "#EFECEA",
              text: "black" }
        ]
    }

    function test_background(data) {
        const control = createDelegate({ text: "Entry", width: 200, highlighted: data.highlighted })
        control.palette.highlightedText = "red"
        if (data.focus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.press)
            mousePress(control)
        compare(control.background.visible, data.visible)
        compare(control.background.color, Qt.color(data.colour))
        compare(control.background.implicitWidth, 100)
        compare(control.background.implicitHeight, 40)
        compare(control.contentItem.color, Qt.color(data.highlighted ? "red" : data.text))
        if (data.press)
            mouseRelease(control)
    }

    function test_disabledLooksTheSame() {
        const control = createDelegate({ x: 10, y: 10, text: "Entry", width: 200, highlighted: true })
        waitForRendering(control)
        const enabledImage = grabImage(host)
        control.enabled = false
        compare(control.opacity, 1)
        // Nothing changes on screen, so there is no new frame to wait for; the grab draws anew.
        const disabledImage = grabImage(host)
        for (const point of [[15, 15], [100, 30], [control.x + 14, control.y + 20]])
            compare(disabledImage.pixel(point[0], point[1]), enabledImage.pixel(point[0], point[1]))
        compare(enabledImage.pixel(100, 30), Qt.color("#B1E0FF"))
    }
}
