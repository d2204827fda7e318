import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "DialogButtonBox"
    when: windowShown
    visible: true
    width: 500
    height: 200

    Item {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
    }

    Component {
        id: declaredButtons
        DialogButtonBox {
            width: 400
            Button { text: "OK"; DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole }
            Button { text: "A much longer cancel text"; DialogButtonBox.buttonRole: DialogButtonBox.RejectRole }
        }
    }

    Component {
        id: standardButtons
        DialogButtonBox {
            standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel
        }
    }

    Component {
        id: tallButton
        DialogButtonBox {
            Button { text: "Tall"; implicitHeight: 50 }
        }
    }

    function buttonsOf(box) {
        const buttons = []
        for (let i = 0; i < box.count; ++i)
            buttons.push(box.itemAt(i))
        return buttons
    }

    function test_settings() {
        const box = createTemporaryObject(declaredButtons, host)
        compare(box.spacing, 6)
        compare(box.topPadding, 8)
        compare(box.bottomPadding, 8)
        compare(box.leftPadding, 18)
        compare(box.rightPadding, 18)
        compare(box.alignment, Qt.AlignRight)
        compare(box.implicitHeight, Math.max(32, box.itemAt(0).implicitHeight + 16))
        compare(box.background.x, 1)
        compare(box.background.y, 1)
        compare(box.background.width, box.width - 2)
        compare(box.background.height, box.height - 2)
        compare(box.background.color, Qt.color("#EFECEA"))
        compare(box.background.radius, 2)
    }

    // Buttons keep their own widths and stand at the right end of a wider box.
    function test_buttonsAlignRight() {
        const box = createTemporaryObject(declaredButtons, host)
        waitForRendering(box)
        const buttons = buttonsOf(box).sort((a, b) => a.x - b.x)
        compare(buttons.length, 2)
        for (const button of buttons)
            compare(button.width, button.implicitWidth)
        verify(buttons[0].width !== buttons[1].width)
        const left = buttons[0].mapToItem(box, 0, 0)
        const right = buttons[1].mapToItem(box, 0, 0)
        compare(right.x - (left.x + buttons[0].width), 6)
        compare(box.width - (right.x + buttons[1].width), 18)
        verify(left.x > 18)
    }

    function test_tallestButtonSetsHeight() {
        const box = createTemporaryObject(tallButton, host)
        compare(box.implicitHeight, 50 + 16)
    }

    // The box makes its standard buttons from the style's own Button.
    function test_standardButtonsAreStyleButtons() {
        const box = createTemporaryObject(standardButtons, host)
        const buttons = buttonsOf(box)
        compare(buttons.length, 2)
        for (const button of buttons) {
            compare(button.contentItem.color, Qt.color("black"))
            compare(button.implicitWidth, 80)
        }
    }
}
