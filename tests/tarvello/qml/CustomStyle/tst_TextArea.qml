import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "TextArea"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Item {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
    }

    // The component that declares a text area provides its validity by name.
    Component {
        id: heldArea
        Item {
            property bool acceptableInput: true
            readonly property alias area: area
            TextArea { id: area }
        }
    }

    Component {
        id: plainArea
        Item {
            readonly property alias area: area
            TextArea { id: area }
        }
    }

    function test_paddingsAndColours() {
        const area = createTemporaryObject(heldArea, host).area
        compare(area.leftPadding, 12)
        compare(area.rightPadding, 1)
        compare(area.topPadding, 6)
        compare(area.bottomPadding, 6)
        area.padding = 2
        compare(area.leftPadding, 12)
        compare(area.rightPadding, 1)
        compare(area.topPadding, 4)
        compare(area.bottomPadding, 4)
        compare(area.color, Qt.color("black"))
        compare(area.selectionColor, Qt.color("#B1E0FF"))
        compare(area.background.radius, 2)
        compare(area.background.implicitWidth, 0)
        compare(area.background.implicitHeight, 0)
        compare(area.background.border.color, Qt.color("#B9B6B4"))
        area.forceActiveFocus()
        compare(area.background.border.color, Qt.color("#B1E0FF"))
    }

    function test_implicitHeightAddsTwenty_data() {
        return [
            { tag: "one line", text: "a" },
            { tag: "three lines", text: "a\nb\nc" }
        ]
    }

    function test_implicitHeightAddsTwenty(data) {
        const area = createTemporaryObject(heldArea, host).area
        area.text = data.text
        compare(area.implicitHeight, area.contentHeight + 12 + 20)
        verify(area.implicitWidth >= area.contentWidth + 13)
    }

    function test_validity_data() {
        return [
            { tag: "acceptable", acceptable: true, enabled: true, colour: "white" },
            { tag: "not acceptable", acceptable: false, enabled: true, colour: "#E63329" },
            { tag: "disabled, not acceptable", acceptable: false, enabled: false, colour: "#E63329" },
            { tag: "disabled, acceptable", acceptable: true, enabled: false, colour: "white" }
        ]
    }

    function test_validity(data) {
        const holder = createTemporaryObject(heldArea, host, { acceptableInput: data.acceptable })
        holder.area.enabled = data.enabled
        compare(holder.area.background.color, Qt.color(data.colour))
        compare(holder.area.opacity, 1.0)
    }

    function test_validityFollowsHolder() {
        const holder = createTemporaryObject(heldArea, host)
        compare(holder.area.background.color, Qt.color("white"))
        holder.acceptableInput = false
        compare(holder.area.background.color, Qt.color("#E63329"))
        holder.acceptableInput = true
        compare(holder.area.background.color, Qt.color("white"))
    }

    function test_withoutHolderCountsAsAcceptable() {
        const area = createTemporaryObject(plainArea, host).area
        compare(area.background.color, Qt.color("white"))
    }
}
