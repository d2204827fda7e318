import QtQuick
import QtQuick.Controls
import QtTest
import Common
import CustomComponents
import Message

TestCase {
    id: testCase

    name: "CustomMessageDialog"
    when: windowShown
    width: 200
    height: 200

    Component {
        id: messageComponent

        CustomMessageDialog {}
    }

    Component {
        id: ownFooterComponent

        CustomMessageDialog {
            messageType: Message.Error
            content: "Own buttons"
            dialog.footer: DialogButtonBox {
                Button {
                    objectName: "ok"
                    text: "OK"
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                }
            }
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    readonly property string longText: {
        let text = ""
        for (let i = 0; i < 120; ++i)
            text += "The package holds a file that the library already has. "
        return text
    }

    // Windows still shown at a test's end are hidden at once: their deferred destruction
    // would leave a modal window behind for the next test.
    property var shownWindows: []

    function cleanup() {
        for (const window of shownWindows)
            window.visible = false
        shownWindows = []
    }

    function showBox(box) {
        shownWindows.push(box)
        box.show()
        tryCompare(box.dialog, "opened", true)
    }

    function showMessage(properties) {
        const box = createTemporaryObject(messageComponent, testCase, properties || {})
        verify(box)
        showBox(box)
        return box
    }

    // The parts of the box: background rectangle, icon, scroll view, flickable and text.
    function partsOf(box) {
        const background = box.dialog.contentItem
        const row = background.children[0]
        const scrollView = row.children[1]
        const flickable = scrollView.contentItem
        return {
            background: background,
            row: row,
            icon: row.children[0],
            scrollView: scrollView,
            flickable: flickable,
            text: flickable.contentItem.children[0]
        }
    }

    function appearanceRows() {
        return [
            { tag: "information", type: Message.Information,
              icon: "qrc:///images/Icons/Messages/allert_info.svg",
              color: Constants.applicationPalette.alternateBase, title: qsTrId(Translations.information) },
            { tag: "question", type: Message.Question,
              icon: "qrc:///images/Icons/Messages/alert_question.svg",
              color: Constants.applicationPalette.alternateBase, title: qsTrId(Translations.question) },
            { tag: "warning", type: Message.Warning,
              icon: "qrc:///images/Icons/Messages/allert_yello.svg",
              color: Constants.yellow, title: qsTrId(Translations.warning) },
            { tag: "error", type: Message.Error,
              icon: "qrc:///images/Icons/Messages/allert_red.svg",
              color: Constants.invalidValue, title: qsTrId(Translations.error) }
        ]
    }

    function appearanceOf(type) {
        return appearanceRows().find(row => row.type === type)
    }

    function verifyAppearance(box, expected) {
        const parts = partsOf(box)
        compare(box.title, expected.title)
        compare(parts.icon.source, expected.icon)
        tryCompare(parts.icon, "status", Image.Ready)
        verify(Qt.colorEqual(parts.background.color, expected.color),
               "background " + parts.background.color + ", expected " + expected.color)
        // A spot above the text, right of the icon, shows the background as drawn.
        const image = grabImage(parts.background)
        const pixel = image.pixel(parts.scrollView.x + 5, 5)
        verify(Qt.colorEqual(pixel, expected.color), "pixel " + pixel + ", expected " + expected.color)
    }

    function test_defaultType() {
        const box = showMessage({ content: "Done" })
        compare(box.messageType, Message.Information)
        verifyAppearance(box, appearanceOf(Message.Information))
    }

    function test_appearance_data() {
        return appearanceRows()
    }

    function test_appearance(data) {
        const box = showMessage({ messageType: data.type, content: "Message" })
        verifyAppearance(box, data)
    }

    function test_typeChange_data() {
        return [
            { tag: "error to question", from: Message.Error, to: Message.Question },
            { tag: "information to warning", from: Message.Information, to: Message.Warning },
            { tag: "warning to error", from: Message.Warning, to: Message.Error },
            { tag: "question to information", from: Message.Question, to: Message.Information }
        ]
    }

    function test_typeChange(data) {
        const box = showMessage({ messageType: data.from, content: "Message" })
        verifyAppearance(box, appearanceOf(data.from))
        box.messageType = data.to
        verifyAppearance(box, appearanceOf(data.to))
    }

    function test_size_data() {
        return [
            { tag: "short text", content: "Done" },
            { tag: "long text", content: longText }
        ]
    }

    function test_size(data) {
        const box = showMessage({ content: data.content })
        compare(box.width, 600)
        compare(box.height, 180)
        compare(box.dialog.width, 600)
        compare(box.dialog.height, 180)
        compare(box.dialog.padding, 0)
        // The content fills the dialog above the buttons.
        const parts = partsOf(box)
        compare(parts.background.width, 600)
        compare(parts.background.height, 180 - box.dialog.footer.height)
    }

    function test_layout() {
        const box = showMessage({ messageType: Message.Warning, content: "Message" })
        const parts = partsOf(box)
        compare(parts.icon.implicitWidth, 165)
        compare(parts.icon.implicitHeight, 144)
        compare(parts.icon.width, 165)
        compare(parts.icon.scale, 0.5)
        compare(parts.icon.x, 0)
        compare(parts.icon.y, (parts.scrollView.height - parts.icon.height) / 2)
        compare(parts.scrollView.x, 165)
        compare(parts.scrollView.width, 600 - 165)
        compare(parts.scrollView.height, parts.row.height)
        compare(parts.row.height, parts.background.height)
        compare(parts.text.leftPadding, 0)
        compare(parts.text.topPadding, 20)
        compare(parts.text.rightPadding, 20)
        compare(parts.text.bottomPadding, 20)
    }

    // The extent of dark (text) pixels inside item, in item's coordinates. The grab is taken
    // of the box's background, which starts at the window's origin.
    function inkBounds(box, item) {
        const image = grabImage(partsOf(box).background)
        const origin = item.mapToItem(partsOf(box).background, 0, 0)
        const bounds = { top: -1, bottom: -1, left: item.width, right: -1 }
        for (let y = 0; y < item.height; ++y) {
            for (let x = 0; x < item.width; ++x) {
                const pixel = image.pixel(origin.x + x, origin.y + y)
                if (pixel.r + pixel.g + pixel.b < 1.0) {
                    if (bounds.top < 0)
                        bounds.top = y
                    bounds.bottom = y
                    bounds.left = Math.min(bounds.left, x)
                    bounds.right = Math.max(bounds.right, x)
                }
            }
        }
        return bounds
    }

    function test_shortTextCentredInView() {
        const box = showMessage({ content: "Done" })
        const parts = partsOf(box)
        compare(parts.flickable.contentHeight, parts.flickable.height)
        compare(parts.text.height, parts.flickable.height)

        const ink = inkBounds(box, parts.flickable)
        verify(ink.top > 0, "no text drawn")
        // Vertically centred (within a pixel or two of glyph asymmetry), flush left.
        fuzzyCompare((ink.top + ink.bottom) / 2, parts.flickable.height / 2, 4)
        verify(ink.left <= 3, "text starts at " + ink.left)
    }

    function test_longTextWrapsAndScrolls() {
        const box = showMessage({ messageType: Message.Question, content: longText })
        const parts = partsOf(box)
        const flickable = parts.flickable
        verify(parts.text.lineCount > 3, "line count " + parts.text.lineCount)
        // Wrapped to the view: nothing to scroll sideways.
        compare(flickable.contentWidth, flickable.width)
        verify(parts.text.contentWidth <= flickable.width - parts.text.rightPadding)
        compare(flickable.contentHeight, parts.text.implicitHeight)
        verify(flickable.contentHeight > flickable.height)
        compare(flickable.clip, true)
        compare(flickable.boundsBehavior, Flickable.StopAtBounds)

        flickable.flick(0, -20000)
        tryCompare(flickable, "moving", false)
        compare(flickable.contentY, flickable.contentHeight - flickable.height)
        compare(flickable.verticalOvershoot, 0)

        flickable.flick(0, 20000)
        tryCompare(flickable, "moving", false)
        compare(flickable.contentY, 0)
        compare(flickable.verticalOvershoot, 0)
    }

    function test_markupShownAsText() {
        const content = "<b>report</b><br>\"a&amp;b.png\""
        const box = showMessage({ messageType: Message.Error, content: content })
        const text = partsOf(box).text
        compare(box.content, content)
        compare(text.textFormat, Text.PlainText)
        // Read as markup, the line break would make two lines.
        compare(text.lineCount, 1)
    }

    function test_defaultButtons_data() {
        return [
            { tag: "YES accepts", index: 0, text: qsTrId(Translations.yes), signalName: "accepted" },
            { tag: "NO rejects", index: 1, text: qsTrId(Translations.no), signalName: "rejected" }
        ]
    }

    function test_defaultButtons(data) {
        const box = showMessage({ messageType: Message.Question, content: "Delete?" })
        const footer = box.dialog.footer
        compare(footer.count, 2)
        const button = footer.itemAt(data.index)
        compare(button.text, data.text)
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: box.dialog, signalName: data.signalName })

        mouseClick(button)
        compare(spy.count, 1)
        tryCompare(box, "visible", false)
    }

    function test_escapeRejects() {
        const box = showMessage({ messageType: Message.Question, content: "Delete?" })
        const rejected = createTemporaryObject(spyComponent, testCase,
                                               { target: box.dialog, signalName: "rejected" })
        const accepted = createTemporaryObject(spyComponent, testCase,
                                               { target: box.dialog, signalName: "accepted" })
        box.requestActivate()
        tryCompare(box, "active", true)

        keyClick(Qt.Key_Escape)
        compare(rejected.count, 1)
        compare(accepted.count, 0)
        tryCompare(box, "visible", false)
    }

    function test_ownButtonsReplaceDefault() {
        const box = createTemporaryObject(ownFooterComponent, testCase)
        showBox(box)
        const footer = box.dialog.footer
        compare(footer.count, 1)
        compare(footer.itemAt(0).text, "OK")
        verify(footer.visible)
        const accepted = createTemporaryObject(spyComponent, testCase,
                                               { target: box.dialog, signalName: "accepted" })

        mouseClick(footer.itemAt(0))
        compare(accepted.count, 1)
        tryCompare(box, "visible", false)
    }
}
