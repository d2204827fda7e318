import QtQuick
import QtQuick.Controls
import QtTest
import RendererWrapper
import Editor as Editor
import Common

// The editor page as the user has it: two objects placed from the palettes, the first selected, then
// the second, through the canvas or through the objects list; every tab of the second clicked in turn.
// After each click the property panel's tab bar is the one a new panel shows for that object.
TestCase {
    id: testCase

    name: "TabSetAfterEveryKind"
    when: windowShown
    visible: true
    width: 1366
    height: 768

    // The main window's application side bar and actions, as the page's parts see them.
    Item {
        id: leftSideBar

        property int currentTabIndex: 1
        readonly property int editorIndex: 1
    }

    QtObject {
        id: actions

        property Action createProject: Action {}
        property Action openProject: Action {}
        property Action saveProject: Action {}
    }

    Editor.Actions {
        id: editorActions
    }

    Component {
        id: pageComponent

        // With the palette that the main window gives every item.
        Editor.Editor {
            width: testCase.width
            height: testCase.height
            palette: Constants.applicationPalette
        }
    }

    Component {
        id: panelComponent

        Editor.RightSideBar {
            palette: Constants.applicationPalette
        }
    }

    // One page for every row, as one program serves every selection.
    property var page: null

    function initTestCase() {
        page = pageComponent.createObject(testCase)
        verify(page)
        // As in a program started afresh: before the first project, while the program waits on its
        // first page, the panel has shown an object of every kind out of sight.
        const rehearsal = Array.from(page.data).find(part => part.objectName === "selectionRehearsal")
        verify(rehearsal)
        tryVerify(() => rehearsal.done, 10000)
    }

    function cleanupTestCase() {
        page.destroy()
    }

    function init() {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "kinds",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        tryVerify(() => preview().status === Image.Ready)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function findAll(item, predicate, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (predicate(child))
                found.push(child)
            findAll(child, predicate, found)
        }
        return found
    }

    // The page's parts are its children, in their declared order.
    function scene() { return page.children[0] }
    function panel() { return page.children[2] }
    function sideBar() { return page.children[4] }

    // The project's picture: inside it, positions are project pixels.
    function preview() {
        return findAll(scene(), item => item.counter !== undefined && item.keptSize !== undefined, [])[0]
    }

    // The tab set the panel shows.
    function tabSetOf(aPanel) {
        const holder = findChild(aPanel, "tabBarItem")
        const shown = Array.from(holder.children).filter(child => child.visible)
        compare(shown.length, 1)
        return shown[0]
    }

    // Each kind of the palettes whose tab set is its own: every variable of texts and of codes, a shape, an image.
    function kinds() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        const S = ShapeObjectInterfaceWrapper.Type
        const variables = [["", V.None], [" date/time", V.DateTime], [" calendar", V.Calendar],
                           [" shift code", V.ShiftCode], [" counter", V.Counter], [" text file", V.TextFile],
                           [" port", V.CommunicationPort]]
        const found = []
        for (const [name, variable] of variables)
            found.push({ name: "text" + name, type: O.Text, variable: variable, shape: S.None })
        for (const [name, variable] of variables)
            found.push({ name: "barcode" + name, type: O.Barcode, variable: variable, shape: S.None })
        found.push({ name: "rectangle", type: O.Shape, variable: V.None, shape: S.Rectangle })
        found.push({ name: "image", type: O.Image, variable: V.None, shape: S.None })
        return found
    }

    function test_everyTabAfterAnyObject_data() {
        const rows = []
        for (const path of ["canvas", "list"]) {
            for (const first of kinds()) {
                for (const second of kinds())
                    rows.push({ tag: first.name + " then " + second.name + " on the " + path, first: first,
                                second: second, path: path })
            }
        }
        return rows
    }

    // Placed as the user places it: its palette button, then a click on the canvas.
    function place(kind, px, py) {
        const tool = findAll(sideBar(), item => item.modelData !== undefined && item.checkable === true
                             && item.modelData.type === kind.type && item.modelData.variable === kind.variable
                             && item.modelData.shape === kind.shape, [])[0]
        verify(tool, kind.name)
        mouseClick(tool)
        compare(rendererWrapper.newObjectType.selectedObjectType, kind.type)
        mouseClick(preview(), px + 0.5, py + 0.5)
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0]
    }

    // Selected as the user selects it: a click on a pixel of it only, or on its row of the list.
    function select(wrapper, path) {
        if (path === "canvas") {
            mouseClick(preview(), wrapper.x.value + 1.5, wrapper.y.value + Math.floor(wrapper.height.value / 2) + 0.5)
        } else {
            // Once the list shows the model's rows in its order.
            const list = rendererWrapper.objectsListModel
            let rows = []
            tryVerify(() => {
                rows = findAll(sideBar(), item => item.nameRole !== undefined && item.held !== undefined && item.visible,
                               []).sort((a, b) => a.y - b.y)
                const names = []
                for (let row = 0; row < list.rowCount(); ++row)
                    names.push(list.data(list.index(row, 0), Qt.UserRole))
                return String(rows.map(row => row.nameRole)) === String(names)
            })
            mouseClick(rows.find(row => row.nameRole === wrapper.name.value))
        }
        compare(rendererWrapper.selectedObjects, [wrapper])
    }

    // The file a page after "COMMON" is made from and the object it shows; a page made when its tab is
    // first shown, by its place, and whether it is made.
    function pageOf(place) {
        const waits = place.pageComponent !== undefined
        const file = waits ? place.pageComponent.url.toString() : String(place).split("_QMLTYPE")[0]
        return file.split("/").pop().replace(/\.qml$/, "") + " of " + place.objectInterface
                + (waits && place.page ? " made" : "")
    }

    // Where the panel's tab bar differs from a new panel's for the same object: each button's title,
    // whether it is shown and has a width, and its page; then what the two bars draw.
    function differencesFrom(fresh) {
        const kept = tabSetOf(panel())
        const made = tabSetOf(fresh)
        const differences = []
        const state = set => {
            const lines = []
            for (let i = 0; i < Math.max(set.tabBar.count, set.stackLayout.children.length); ++i) {
                const button = set.tabBar.itemAt(i)
                const place = set.stackLayout.children[i]
                lines.push(i + ": " + (button ? button.text + (button.visible ? " shown" : " hidden")
                                                + (button.width > 0 ? "" : " no width")
                                                + (button.checked ? " current" : "") : "no button")
                           + " / " + (!place ? "no page" : i === 0 ? "common" : pageOf(place)))
            }
            return lines.join("\n")
        }
        if (state(kept) !== state(made))
            differences.push(state(kept) + "\nagainst a new panel's\n" + state(made))
        if (kept.stackLayout.currentIndex !== kept.tabBar.currentIndex)
            differences.push("shown page " + kept.stackLayout.currentIndex + " under tab " + kept.tabBar.currentIndex)
        return differences
    }

    // The first of the panel's buttons not drawn: not at its place on its state's colour (a grab
    // crops by an item's place in its parent, so the window is grabbed and each button read at its
    // place in it); -1 when every button is drawn.
    function firstButtonNotDrawn() {
        const bar = tabSetOf(panel()).tabBar
        const notDrawn = () => {
            const window = grabImage(testCase)
            for (let i = 0; i < bar.count; ++i) {
                const button = bar.itemAt(i)
                const colour = button.checked ? button.palette.base : button.palette.button
                const corner = button.mapToItem(null, 3, 3)
                if (!Qt.colorEqual(window.pixel(corner.x, corner.y), colour))
                    return i
            }
            return -1
        }
        let found = notDrawn()
        for (let attempt = 0; attempt < 50 && found >= 0; ++attempt) {
            testCase.wait(20)
            found = notDrawn()
        }
        return found
    }

    // A new panel for the present selection, beside the page's, as wide.
    function newPanel() {
        const fresh = createTemporaryObject(panelComponent, testCase, { x: 220, y: 60, height: 400, z: 10 })
        fresh.width = panel().width
        fresh.rebuild(rendererWrapper.selectedObjects)
        return fresh
    }

    // Each tab after "COMMON" clicked on its button, in the panel and in a new one, the bars compared
    // after each click.
    function clickEveryTab(fresh, step) {
        const bar = tabSetOf(panel()).tabBar
        const freshBar = tabSetOf(fresh).tabBar
        tryCompare(fresh, "width", panel().width)
        compare(bar.count, freshBar.count, step)
        verify(bar.count > 1, step)
        for (let tab = 1; tab < bar.count; ++tab) {
            for (const clicked of [bar, freshBar]) {
                // Once the bar has laid its buttons out, and the window has handled what the last
                // click left pending, as it has between a user's clicks.
                tryVerify(() => clicked.itemAt(tab).width > 0 && clicked.itemAt(tab).x > 0, 1000, step)
                wait(0)
                mouseClick(clicked.itemAt(tab))
                tryCompare(clicked, "currentIndex", tab, 1000,
                           step + ", tab " + tab + " clicked in the " + (clicked === bar ? "panel" : "new panel"))
            }
            compare(differencesFrom(fresh).join("\n"), "", step + ", tab " + tab)
        }
        // A button gone stays gone: once every tab was clicked, the bars are drawn alike.
        compare(firstButtonNotDrawn(), -1, step + ": the bar draws every button")
    }

    function test_everyTabAfterAnyObject(data) {
        const first = place(data.first, 2, 2)
        const second = place(data.second, 110, 2)
        select(first, data.path)
        select(second, data.path)

        let fresh = newPanel()
        clickEveryTab(fresh, "selected")
        fresh.destroy()

        // An edit, then undo and redo, which show the same object again (through a new wrapper where
        // the object's variable is made anew); whichever way it was selected, the same steps.
        if (data.path !== "canvas")
            return
        const uid = second.uid
        second.x.value = second.x.value + 1
        for (const step of ["undo", "redo"]) {
            if (step === "undo")
                editorActions.undo.trigger()
            else
                editorActions.redo.trigger()
            compare(rendererWrapper.selectedObjects.map(wrapper => wrapper.uid), [uid], step)
            fresh = newPanel()
            compare(differencesFrom(fresh).join("\n"), "", step)
            clickEveryTab(fresh, step)
            fresh.destroy()
        }
    }
}
