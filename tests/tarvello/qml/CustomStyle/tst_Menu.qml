import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "Menu"
    when: windowShown
    visible: true
    width: 500
    height: 300

    Rectangle {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
        color: palette.window
    }

    Action { id: saveAction; text: "Save"; shortcut: "Ctrl+S" }
    Action { id: plainAction; text: "Plain" }
    Action { id: disabledAction; text: "Close"; shortcut: "Ctrl+W"; enabled: false }

    Component {
        id: menuBar
        MenuBar {
            width: 300
            Menu { title: "File" }
            Menu { title: "Edit" }
            Menu { title: "A very long menu title" }
        }
    }

    Component {
        id: menuBarWithItems
        MenuBar {
            width: 300
            Menu { title: "File"; MenuItem { text: "New" } }
            Menu { title: "Edit"; MenuItem { text: "Undo" } }
            Menu { title: "View"; MenuItem { text: "Zoom" } }
        }
    }

    Component {
        id: menu
        Menu {
            MenuItem { action: saveAction }
            MenuItem { action: plainAction }
            MenuItem { text: "No action" }
            MenuItem { action: disabledAction }
            MenuItem { text: "Checkable"; checkable: true; checked: true }
            MenuSeparator { }
            Menu { title: "Export" }
        }
    }

    Component {
        id: rows
        Menu {
            id: rowsMenu
            property int rowCount: 0
            Repeater {
                model: rowsMenu.rowCount
                MenuItem { text: "Row " + index }
            }
        }
    }

    function test_menuBarItems() {
        const bar = createTemporaryObject(menuBar, host)
        compare(bar.background.color, Qt.color("#3C3838"))
        compare(bar.background.implicitHeight, 20)
        const file = bar.itemAt(0)
        compare(file.padding, 6)
        compare(file.implicitHeight, 35)
        compare(bar.height, 35)
        compare(file.implicitWidth, file.contentItem.implicitWidth + 12)
        compare(file.contentItem.color, Qt.color("white"))
        compare(file.background.color, Qt.color("transparent"))
        compare(file.background.radius, 2)
        compare(file.background.x, 2)
        compare(file.background.y, 2)
        compare(file.background.width, file.width - 4)
        compare(file.background.height, file.height - 4)
        file.highlighted = true
        compare(file.contentItem.color, Qt.color("black"))
        compare(file.background.color, Qt.color("#B1E0FF"))
        compare(file.contentItem.opacity, 1.0)
        compare(file.background.opacity, 1.0)
    }

    // Calls queued by what the test did so far run before this one does.
    function waitForQueuedCalls() {
        let ran = false
        Qt.callLater(() => ran = true)
        tryVerify(() => ran)
    }

    // A menu closed with Escape while the pointer rests on its title leaves the bar as a click
    // outside would: the next title clicked opens its menu, and a title passed over opens none.
    function test_titleClickedAfterEscapeOpensItsMenu_data() {
        return [
            { tag: "another title", clicked: 1 },
            { tag: "the same title", clicked: 0 },
        ]
    }

    function test_titleClickedAfterEscapeOpensItsMenu(data) {
        const bar = createTemporaryObject(menuBarWithItems, host)
        const file = bar.itemAt(0)
        // The pointer rests on the title, as it does after a click.
        mouseMove(file, file.width / 2, file.height / 2)
        tryCompare(file, "hovered", true)
        mouseClick(file)
        tryCompare(bar.menuAt(0), "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(bar.menuAt(0), "visible", false)

        const title = bar.itemAt(data.clicked)
        mouseMove(bar.itemAt(2), 5, 5)
        verify(!bar.menuAt(2).visible)
        mouseMove(title, title.width / 2, title.height / 2)
        mouseClick(title)
        tryCompare(bar.menuAt(data.clicked), "opened", true)
        // A title closes its menu again only by a queued call.
        waitForQueuedCalls()
        verify(bar.menuAt(data.clicked).opened)
    }

    // The click that closes a menu from its title leaves it closed, Escape or not before it.
    function test_clickOnTheOpenMenusTitleClosesIt() {
        const bar = createTemporaryObject(menuBarWithItems, host)
        const file = bar.itemAt(0)
        mouseMove(file, file.width / 2, file.height / 2)
        mouseClick(file)
        tryCompare(bar.menuAt(0), "opened", true)
        mouseClick(file)
        tryCompare(bar.menuAt(0), "visible", false)
        waitForQueuedCalls()
        verify(!bar.menuAt(0).visible)
    }

    function test_disabledMenuBarItemFades() {
        const bar = createTemporaryObject(menuBar, host)
        const edit = bar.itemAt(1)
        edit.enabled = false
        compare(edit.contentItem.opacity, 0.45)
        compare(edit.background.opacity, 0.45)
        compare(edit.contentItem.color, Qt.color("white"))
    }

    function test_longTitleIsElided() {
        const bar = createTemporaryObject(menuBar, host)
        const item = bar.itemAt(2)
        item.width = 60
        verify(item.contentItem.truncated)
        compare(item.contentItem.elide, Text.ElideRight)
    }

    function openMenu(component, properties) {
        const control = createTemporaryObject(component, host, properties || {})
        control.open()
        tryCompare(control, "opened", true)
        return control
    }

    function test_menuPanel() {
        const control = openMenu(menu)
        compare(control.padding, 1)
        compare(control.margins, 0)
        compare(control.overlap, 2)
        compare(control.background.color, Qt.color("#3C3838"))
        compare(control.background.border.color, Qt.color("#707070"))
        compare(control.background.border.width, 1)
        const shadow = control.background.children[0]
        compare(shadow.color, Qt.color("#3C3838"))
        compare(shadow.opacity, 0.2)
        compare(shadow.x, 1)
        compare(shadow.y, 1)
        compare(shadow.z, -1)
        compare(control.contentItem.clip, true)
        control.close()
    }

    function test_shortcutText_data() {
        return [
            { tag: "action with shortcut", index: 0, shortcut: "Ctrl+S" },
            { tag: "action without shortcut", index: 1, shortcut: "" },
            { tag: "no action", index: 2, shortcut: "" }
        ]
    }

    function test_shortcutText(data) {
        const control = openMenu(menu)
        const item = control.itemAt(data.index)
        const texts = item.contentItem.children
        compare(texts[1].text, data.shortcut)
        compare(item.implicitWidth, Math.max(200, texts[0].width + texts[1].width + 112))
        compare(item.implicitHeight, Math.max(20, Math.max(texts[0].height, texts[1].height) + 12))
        compare(texts[0].x, 25)
        compare(texts[1].x + texts[1].width, item.contentItem.width - 25)
        control.close()
    }

    function test_itemColours_data() {
        return [
            { tag: "normal", index: 0, highlight: false, text: "white", background: false },
            { tag: "highlighted", index: 0, highlight: true, text: "black", background: true },
            { tag: "disabled", index: 3, highlight: false, text: "#707070", background: false }
        ]
    }

    function test_itemColours(data) {
        const control = openMenu(menu)
        const item = control.itemAt(data.index)
        if (data.highlight)
            control.currentIndex = data.index
        compare(item.highlighted, data.highlight)
        const texts = item.contentItem.children
        compare(texts[0].color, Qt.color(data.text))
        compare(texts[1].color, Qt.color(data.text))
        compare(item.opacity, 1.0)
        compare(item.background.visible, data.background)
        if (data.background)
            compare(item.background.color, Qt.color("#B1E0FF"))
        control.close()
    }

    function test_checkableItemShowsNoMark() {
        const control = openMenu(menu)
        const item = control.itemAt(4)
        verify(item.checked)
        compare(item.indicator, null)
        compare(item.implicitIndicatorHeight, 0)
        control.close()
    }

    function test_subMenuArrow() {
        const control = openMenu(menu)
        const plain = control.itemAt(0)
        compare(plain.arrow.visible, false)
        const sub = control.itemAt(6)
        verify(sub.subMenu)
        compare(sub.arrow.visible, true)
        compare(sub.arrow.width, 7)
        compare(sub.arrow.height, 11)
        compare(sub.arrow.x, sub.width - 12)
        compare(sub.arrow.y, (sub.height - 11) / 2)
        compare(sub.arrow.color, Qt.color("white"))
        control.currentIndex = 6
        compare(sub.arrow.color, Qt.color("black"))
        sub.enabled = false
        control.currentIndex = -1
        compare(sub.arrow.color, Qt.color("white"))
        control.close()
    }

    function test_separator() {
        const control = openMenu(menu)
        const separator = control.itemAt(5)
        compare(separator.implicitWidth, 198)
        compare(separator.implicitHeight, 3)
        compare(separator.contentItem.implicitWidth, 188)
        compare(separator.contentItem.implicitHeight, 1)
        compare(separator.contentItem.color, Qt.color("#707070"))
        control.close()
    }

    function test_flicksOnlyWhenTallerThanWindow_data() {
        return [
            { tag: "fits", count: 3, interactive: false },
            { tag: "taller than the window", count: 40, interactive: true }
        ]
    }

    function test_flicksOnlyWhenTallerThanWindow(data) {
        const control = openMenu(rows, { rowCount: data.count })
        const list = control.contentItem
        compare(list.Window.window !== null, true)
        compare(list.interactive, data.interactive)
        compare(list.contentHeight + 2 > list.Window.window.height, data.interactive)
        compare(list.clip, true)
        control.close()
    }
}
