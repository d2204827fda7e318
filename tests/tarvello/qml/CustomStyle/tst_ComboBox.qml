import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "ComboBox"
    when: windowShown
    // A test case hides itself; shown, its controls are drawn and take the mouse.
    visible: true
    width: 400
    height: 300

    Rectangle {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
        color: palette.window
    }

    Component {
        id: comboBox
        ComboBox { }
    }

    ListModel {
        id: printerModels
        ListElement { name: "Halvar 16"; code: 1 }
        ListElement { name: "Merrin"; code: 2 }
        ListElement { name: "16"; code: 3 }
    }

    function createComboBox(properties) {
        const control = createTemporaryObject(comboBox, host, properties || {})
        verify(control)
        return control
    }

    function openPopup(control) {
        control.forceActiveFocus()
        control.popup.open()
        tryCompare(control.popup, "opened", true)
        const list = control.popup.contentItem
        list.forceLayout()
        return list
    }

    function test_geometry() {
        const control = createComboBox({ width: 200, height: 30, model: ["One", "Two"] })
        compare(control.padding, 0)
        compare(control.leftPadding, 0)
        compare(control.rightPadding, 36)
        compare(control.implicitHeight, 30)
        compare(control.implicitWidth, Math.max(140, control.contentItem.implicitWidth + 36))

        const arrow = control.indicator
        compare(arrow.status, Image.Ready)
        compare(arrow.width, 36)
        compare(arrow.height, 22)
        compare(arrow.x, 164)
        compare(arrow.y, 4)
        compare(arrow.scale, 0.35)
        compare(arrow.color, Qt.color("#707070"))

        compare(control.contentItem.x, 0)
        compare(control.contentItem.width, 164)
        compare(control.contentItem.height, 30)

        const frame = control.background
        compare(frame.width, 200)
        compare(frame.height, 30)
        compare(frame.color, Qt.color("white"))
        compare(frame.border.color, Qt.color("#B9B6B4"))
        compare(frame.border.width, 1)
        compare(frame.radius, 2)
    }

    function test_mirroredArrowStandsLeft() {
        const control = createComboBox({ width: 200, model: ["One"] })
        control.LayoutMirroring.enabled = true
        compare(control.indicator.x, 0)
        compare(control.leftPadding, 36)
        compare(control.rightPadding, 0)
        compare(control.contentItem.x, 36)
    }

    function test_pressedFrame() {
        const control = createComboBox({ width: 200, model: ["One", "Two"] })
        mousePress(control)
        verify(control.down)
        compare(control.background.border.color, Qt.color("#B1E0FF"))
        verify(control.contentItem.readOnly)
        mouseRelease(control)
        control.popup.close()
        tryCompare(control.popup, "visible", false)
        verify(!control.down)
        compare(control.background.border.color, Qt.color("#B9B6B4"))
    }

    function test_textsPassUnchanged_data() {
        return [
            { tag: "string list", model: ["Halvar 16", "Merrin", "16"], textRole: "", texts: ["Halvar 16", "Merrin", "16"] },
            { tag: "numbers", model: [8, 16, 32], textRole: "", texts: ["8", "16", "32"] },
            { tag: "objects with a text role", model: [{ name: "Halvar 16" }, { name: "16" }], textRole: "name",
              texts: ["Halvar 16", "16"] },
            { tag: "list model with a text role", model: printerModels, textRole: "name",
              texts: ["Halvar 16", "Merrin", "16"] }
        ]
    }

    function test_textsPassUnchanged(data) {
        const control = createComboBox({ width: 200, model: data.model, textRole: data.textRole, currentIndex: 1 })
        compare(control.contentItem.text, data.texts[1])
        const list = openPopup(control)
        compare(list.count, data.texts.length)
        for (let i = 0; i < data.texts.length; ++i) {
            // Entries are made as the list lays them out.
            tryVerify(() => list.itemAtIndex(i) !== null)
            const entry = list.itemAtIndex(i)
            compare(entry.text, data.texts[i])
            compare(entry.width, list.width)
        }
    }

    // Texts are looked up as translation ids; without a catalogue an id shows as itself.
    function test_translationIds() {
        const control = createComboBox({ width: 200, model: ["WELCOME", "EDITOR"], currentIndex: 1 })
        compare(control.contentItem.text, qsTrId("EDITOR"))
        const list = openPopup(control)
        tryVerify(() => list.itemAtIndex(0) !== null)
        compare(list.itemAtIndex(0).text, qsTrId("WELCOME"))
    }

    function test_currentEntryIsDemiBold() {
        const control = createComboBox({ width: 200, model: ["A", "B", "C"], currentIndex: 2 })
        const list = openPopup(control)
        for (let i = 0; i < 3; ++i)
            compare(list.itemAtIndex(i).font.weight, i === 2 ? Font.DemiBold : Font.Normal)
        keyClick(Qt.Key_Up)
        compare(control.highlightedIndex, 1)
        for (let i = 0; i < 3; ++i)
            compare(list.itemAtIndex(i).font.weight, i === 2 ? Font.DemiBold : Font.Normal)
    }

    function test_highlightedEntry() {
        const control = createComboBox({ width: 200, model: ["A", "B", "C"], currentIndex: 0 })
        const list = openPopup(control)
        keyClick(Qt.Key_Down)
        compare(control.highlightedIndex, 1)
        compare(list.currentIndex, 1)
        const entry = list.itemAtIndex(1)
        verify(entry.highlighted)
        verify(!list.itemAtIndex(0).highlighted)
        verify(entry.background.visible)
        compare(entry.background.color, Qt.color("#B1E0FF"))
        compare(entry.contentItem.color, Qt.color("black"))
        compare(entry.hoverEnabled, control.hoverEnabled)
    }

    function test_popup() {
        const control = createComboBox({ x: 10, y: 10, width: 200, model: ["A", "B", "C"] })
        const popup = control.popup
        const list = openPopup(control)
        compare(popup.y, control.height)
        compare(popup.width, 200)
        compare(popup.topMargin, 6)
        compare(popup.bottomMargin, 6)
        compare(popup.padding, 0)
        compare(popup.height, list.contentHeight)
        compare(popup.background.color, Qt.color("white"))
        compare(popup.background.border.width, 0)
        verify(list.clip)
        compare(list.boundsBehavior, Flickable.StopAtBounds)
        compare(list.highlightMoveDuration, 0)

        // The frame above the entries.
        const frame = Array.from(list.children).find(child => child.z === 10)
        verify(frame)
        compare(frame.width, list.width)
        compare(frame.height, list.height)
        compare(frame.color, Qt.rgba(0, 0, 0, 0))
        compare(frame.border.color, Qt.color("#707070"))
        compare(frame.border.width, 1)
    }

    function test_longListIsCappedAndScrolls() {
        const entries = []
        for (let i = 0; i < 40; ++i)
            entries.push("Entry " + i)
        const control = createComboBox({ width: 200, model: entries })
        const list = openPopup(control)
        compare(control.popup.height, testCase.height - 12)
        verify(list.contentHeight > list.height)
        const bar = list.ScrollBar.vertical
        verify(bar)
        verify(bar.visible)
        compare(bar.padding, 2)

        // Flicked hard both ways, the list never passes its ends.
        const top = list.originY
        const bottom = list.originY + list.contentHeight - list.height
        let lowest = top
        let highest = top
        const track = function() {
            lowest = Math.min(lowest, list.contentY)
            highest = Math.max(highest, list.contentY)
        }
        list.contentYChanged.connect(track)
        for (const velocity of [-5000, 5000, -5000]) {
            list.positionViewAtIndex(velocity < 0 ? entries.length - 1 : 0, ListView.Contain)
            list.flick(0, velocity)
            tryCompare(list, "moving", false)
        }
        list.contentYChanged.disconnect(track)
        verify(highest > top)
        fuzzyCompare(lowest, top, 0.5)
        verify(highest <= bottom + 0.5, highest + " > " + bottom)
    }

    function test_editable_data() {
        return [
            { tag: "editable", flat: false, fieldBackground: true },
            { tag: "flat editable", flat: true, fieldBackground: false }
        ]
    }

    function test_editable(data) {
        const control = createComboBox({ width: 200, model: ["WELCOME"], editable: true, flat: data.flat })
        control.editText = "typed text"
        compare(control.contentItem.text, "typed text")
        verify(control.contentItem.autoScroll)
        const fieldBackground = control.contentItem.background
        compare(fieldBackground.visible, data.fieldBackground)
        compare(fieldBackground.color, Qt.color("#EFECEA"))
        compare(fieldBackground.border.color, Qt.color("#D9D9D9"))
        compare(fieldBackground.border.width, 1)
    }

    function test_fieldNeverTakesInput() {
        const control = createComboBox({ width: 200, model: ["A"] })
        verify(!control.contentItem.enabled)
        verify(!control.contentItem.autoScroll)
        verify(!control.contentItem.background.visible)
        compare(control.contentItem.opacity, 1)
    }

    function test_disabledFading() {
        const control = createComboBox({ width: 200, model: ["A"], enabled: false })
        compare(control.opacity, 0.45)
        compare(control.indicator.opacity, 0.45)
        compare(control.contentItem.opacity, 0.45)
        compare(control.background.opacity, 1)
        control.enabled = true
        compare(control.opacity, 1)
        compare(control.indicator.opacity, 1)
        compare(control.contentItem.opacity, 1)
    }

    // Frame at 0.45, arrow at 0.2025: a dark chevron pixel fades far more than the frame.
    function test_disabledDrawing_data() {
        return [
            { tag: "enabled", enabled: true },
            { tag: "disabled", enabled: false }
        ]
    }

    function test_disabledDrawing(data) {
        const control = createComboBox({ x: 20, y: 20, width: 200, height: 30, model: [""], enabled: data.enabled })
        waitForRendering(control)
        const image = grabImage(host)
        const window = Qt.color("#EFECEA")
        const frameAlpha = data.enabled ? 1 : 0.45
        const frameInside = image.pixel(control.x + 100, control.y + 15)
        fuzzyCompare(frameInside.r, frameAlpha + (1 - frameAlpha) * window.r, 0.02)

        let darkest = 1
        for (let x = 164; x < 200; ++x) {
            for (let y = 0; y < 30; ++y)
                darkest = Math.min(darkest, image.pixel(control.x + x, control.y + y).r)
        }
        const mid = 0x70 / 255
        if (data.enabled) {
            // Tinted mid, not the image's own near-black.
            verify(darkest < 0.55, darkest)
            verify(darkest > mid - 0.06, darkest)
        } else {
            const arrowAlpha = 0.45 * 0.45
            const overFrame = arrowAlpha * mid + (1 - arrowAlpha) * (frameAlpha + (1 - frameAlpha) * window.r)
            verify(darkest > overFrame - 0.06, darkest)
        }
    }
}
