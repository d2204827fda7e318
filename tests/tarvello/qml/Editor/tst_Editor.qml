import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The editor page's layout over the real bridge, with the main window's names its parts read.
TestCase {
    id: testCase

    name: "Editor"
    when: windowShown
    visible: true
    width: 1200
    height: 800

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

        Editor.Editor {
            width: testCase.width
            height: testCase.height
        }
    }

    // The page has no properties: its parts are its children, in their declared order.
    function createPage() {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        compare(page.children.length, 6)
        return {
            page: page, scene: page.children[0], objectAlerts: page.children[1], rightSideBar: page.children[2],
            topBar: page.children[3], leftSideBar: page.children[4], bottomBar: page.children[5]
        }
    }

    function openProject(height) {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "page",
                                                 RendererWrapper.PrinterType.Halvar, 200, height)
        verify(rendererWrapper.isProjectOpened)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function test_partsAroundTheCanvas() {
        const p = createPage()
        tryVerify(() => p.bottomBar.height > 0 && p.topBar.height > 0 && p.leftSideBar.width > 0)

        compare(p.topBar.x, 0)
        compare(p.topBar.y, 0)
        compare(p.topBar.width, p.page.width)
        compare(p.bottomBar.x, 0)
        compare(p.bottomBar.y + p.bottomBar.height, p.page.height)
        compare(p.bottomBar.width, p.page.width)

        compare(p.leftSideBar.x, 0)
        compare(p.leftSideBar.y, p.topBar.height)
        compare(p.leftSideBar.y + p.leftSideBar.height, p.bottomBar.y)

        compare(p.rightSideBar.width, 300)
        compare(p.rightSideBar.x + p.rightSideBar.width, p.page.width)
        compare(p.rightSideBar.y, p.topBar.height + 2)
        compare(p.rightSideBar.y + p.rightSideBar.height, p.bottomBar.y)

        // The canvas keeps 2 pixels from every neighbour.
        compare(p.scene.x, p.leftSideBar.width + 2)
        compare(p.scene.y, p.topBar.height + 2)
        compare(p.scene.x + p.scene.width, p.rightSideBar.x - 2)
        compare(p.scene.y + p.scene.height, p.bottomBar.y - 2)
    }

    function test_issuesPanelTakesItsStripFromTheCanvas() {
        const p = createPage()
        tryVerify(() => p.bottomBar.height > 0)
        verify(!p.objectAlerts.visible)
        const fullHeight = p.scene.height

        p.bottomBar.isErrorsButtonChecked = true
        verify(p.objectAlerts.visible)
        compare(p.objectAlerts.height, 200)
        compare(p.objectAlerts.y + p.objectAlerts.height, p.bottomBar.y)
        compare(p.objectAlerts.x, p.leftSideBar.width)
        compare(p.objectAlerts.x + p.objectAlerts.width, p.rightSideBar.x)
        compare(p.scene.y + p.scene.height, p.objectAlerts.y - 2)
        compare(p.scene.height, fullHeight - 200)

        // The panel keeps its visibility across projects; the page is never rebuilt.
        openProject(32)
        rendererWrapper.isProjectOpened = false
        openProject(64)
        verify(p.objectAlerts.visible)

        p.bottomBar.isErrorsButtonChecked = false
        verify(!p.objectAlerts.visible)
        compare(p.scene.height, fullHeight)
    }

    Component {
        id: panelComponent

        Editor.RightSideBar {}
    }

    // The page's property panel as drawn, against a new panel of its size drawn in its place: shown
    // disabled and faded, as without a project, or not.
    function differsFromANewPanel(p, disabled) {
        const panel = p.rightSideBar
        p.page.visible = false
        const other = createTemporaryObject(panelComponent, testCase, {
            x: panel.x, y: panel.y, width: panel.width, height: panel.height, enabled: !disabled,
            opacity: disabled ? Constants.disabledItemOpacity : 1.0 })
        other.rebuild(rendererWrapper.selectedObjects)
        let drawn = null
        tryVerify(() => {
            const previous = drawn
            drawn = grabImage(other)
            return previous !== null && drawn.equals(previous)
        })
        // Every item of a shown tab set is as shown and as usable as in the new panel.
        const tabSetState = shown => {
            const holder = findChild(shown, "tabBarItem")
            const lines = []
            const walk = (item, path) => {
                lines.push(path + " " + item.visible + " " + item.enabled)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i], path + "/" + i)
            }
            if (holder.visible)
                walk(holder.children[0], "")
            return lines.join("\n")
        }
        const expected = tabSetState(other)
        other.destroy()
        p.page.visible = true
        const differences = []
        if (tabSetState(panel) !== expected)
            differences.push("tab set: " + tabSetState(panel) + "\n against " + expected)
        // Drawn once the page is shown again.
        let seen = null
        for (let wait = 0; wait < 50 && (seen === null || !seen.equals(drawn)); ++wait) {
            if (seen !== null)
                testCase.wait(20)
            seen = grabImage(panel)
        }
        if (!seen.equals(drawn))
            differences.push("pixels")
        return differences
    }

    function dragPanelBorder(p, by) {
        const panel = p.rightSideBar
        mousePress(panel, 2, 100)
        mouseMove(panel, -by, 100)
        mouseRelease(panel, -by, 100)
    }

    // Without a project the panel shows its prompt as a disabled panel would, and cannot be resized; with
    // one, as an enabled panel, and the tab set of a selected object as a new panel's, however often
    // projects were opened and closed.
    function test_propertyPanelOnlyWithAProject() {
        const p = createPage()
        const panel = p.rightSideBar
        tryVerify(() => p.bottomBar.height > 0)
        const withoutProject = step => {
            compare(panel.opacity, Constants.disabledItemOpacity, step)
            compare(differsFromANewPanel(p, true), [], step)
            dragPanelBorder(p, 40)
            compare(panel.width, 300, step)
        }
        const withProject = step => {
            compare(panel.opacity, 1.0, step)
            compare(differsFromANewPanel(p, false), [], step)
            rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
            rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.Counter
            rendererWrapper.onSceneClicked(10, 2, false)
            compare(rendererWrapper.selectedObjects.length, 1, step)
            compare(differsFromANewPanel(p, false), [], step + ", selected")
            rendererWrapper.onOutsideSceneClicked()
            dragPanelBorder(p, 40)
            compare(panel.width, 340, step)
            panel.width = 300
        }
        withoutProject("new page")
        openProject(32)
        withProject("opened")
        rendererWrapper.isProjectOpened = false
        withoutProject("closed")
        openProject(64)
        withProject("opened again")
    }

    function test_zoomFittedOnEveryOpening_data() {
        return [
            { tag: "7", height: 7, index: 7 },
            { tag: "16", height: 16, index: 6 },
            { tag: "32", height: 32, index: 5 },
            { tag: "96", height: 96, index: 4 },
            { tag: "128", height: 128, index: 3 },
            { tag: "300", height: 300, index: 3 }
        ]
    }

    function test_zoomFittedOnEveryOpening(data) {
        createPage()
        Editor.Zoom.zoomValueIndex = 0
        openProject(data.height)
        compare(Editor.Zoom.zoomValueIndex, data.index)
    }

    function test_replacingAProjectFitsAgainAndClosingKeepsTheZoom() {
        createPage()
        openProject(7)
        compare(Editor.Zoom.zoomValueIndex, 7)
        // Opened over the open one, without closing it first.
        openProject(96)
        compare(Editor.Zoom.zoomValueIndex, 4)

        Editor.Zoom.zoomValueIndex = 1
        rendererWrapper.isProjectOpened = false
        compare(Editor.Zoom.zoomValueIndex, 1)
    }

    Component {
        id: focusHolder

        TextField {
            width: 100
        }
    }

    function rowsRehearsalOf(page) {
        for (let i = 0; i < page.data.length; ++i) {
            if (page.data[i].objectName === "rowsRehearsal")
                return page.data[i]
        }
        return null
    }

    // A page whose lists rehearse their rows when told, beside one that never does, both showing the
    // issues panel.
    function rehearsingAndPlainPages() {
        const rehearsing = createPage()
        const plain = createPage()
        const rehearsal = rowsRehearsalOf(rehearsing.page)
        verify(rehearsal)
        rehearsal.delay = 100000
        rowsRehearsalOf(plain.page).rounds = 0
        verify(rowsRehearsalOf(plain.page).done)
        for (const p of [rehearsing, plain])
            p.bottomBar.isErrorsButtonChecked = true
        return { rehearsing: rehearsing, plain: plain, rehearsal: rehearsal }
    }

    // Objects of several kinds, some with an alert (no image file, no text file), nothing selected.
    // With a page, each object is placed once the page drew the one before, as a person places them.
    function addObjects(shownOn) {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        const kinds = [[O.Text, V.None], [O.Image, V.None], [O.Text, V.Counter], [O.Barcode, V.None],
                       [O.Text, V.TextFile], [O.Shape, V.None], [O.Text, V.DateTime]]
        for (let i = 0; i < kinds.length; ++i) {
            rendererWrapper.newObjectType.selectedObjectType = kinds[i][0]
            rendererWrapper.newObjectType.selectedVariableType = kinds[i][1]
            rendererWrapper.newObjectType.selectedShapeType = kinds[i][0] === O.Shape
                    ? ShapeObjectInterfaceWrapper.Type.Rectangle : ShapeObjectInterfaceWrapper.Type.None
            rendererWrapper.onSceneClicked(4 + 20 * i, 2, false)
            if (shownOn !== undefined)
                waitForRendering(shownOn)
        }
        rendererWrapper.onOutsideSceneClicked()
        compare(rendererWrapper.objectsListModel.rowCount(), kinds.length)
        verify(rendererWrapper.objectsListModel.alertedCount > 0)
        compare(rendererWrapper.selectedObjects.length, 0)
    }

    // The page as drawn once it stopped changing.
    function settledImage(item) {
        let drawn = null
        tryVerify(() => {
            const previous = drawn
            drawn = grabImage(item)
            return previous !== null && drawn.equals(previous)
        })
        return drawn
    }

    // What the rehearsing page shows and holds, against the page that never rehearsed.
    function differencesFromThePlainPage(pages) {
        const differences = []
        const a = pages.rehearsing
        const b = pages.plain
        if (a.page.children.length !== b.page.children.length)
            differences.push("parts " + a.page.children.length)
        // Nothing drawn in the window beside the pages (the test's own item holds them).
        const shown = Array.from(testCase.parent.children).filter(item => item !== testCase && item.visible)
        if (shown.length > 0)
            differences.push("shown beside the page: " + shown)
        if (a.objectAlerts.amountOfDisplayedMessages !== b.objectAlerts.amountOfDisplayedMessages)
            differences.push("alerts counted " + a.objectAlerts.amountOfDisplayedMessages)
        // Each page drawn alone, in the same place.
        b.page.visible = false
        const rehearsed = settledImage(a.page)
        b.page.visible = true
        a.page.visible = false
        const plain = settledImage(b.page)
        a.page.visible = true
        if (!rehearsed.equals(plain))
            differences.push("pixels")
        return differences
    }

    // Rows made out of sight, before a project and with one open, leave the lists, the models, the
    // selection, the focus, the history and the screen as a page that never made them.
    function test_rowsRehearsalLeavesEverythingAsItWas_data() {
        return [{ tag: "before a project", open: false }, { tag: "with a project", open: true }]
    }

    function test_rowsRehearsalLeavesEverythingAsItWas(data) {
        if (data.open) {
            openProject(32)
            addObjects()
        }
        const pages = rehearsingAndPlainPages()
        const field = createTemporaryObject(focusHolder, testCase)
        field.forceActiveFocus()
        compare(testCase.Window.activeFocusItem, field)
        const list = rendererWrapper.objectsListModel
        const rows = list.rowCount()
        const alerted = list.alertedCount
        const undo = rendererWrapper.isUndoEnabled
        const modified = rendererWrapper.isProjectModified
        compare(differencesFromThePlainPage(pages), [])

        // While a copy is held, and once all are let go.
        pages.rehearsal.timer.triggered()
        verify(pages.rehearsal.copy !== null)
        compare(differencesFromThePlainPage(pages), [], "copy held")
        pages.rehearsal.delay = 10
        pages.rehearsal.pace = 10
        tryVerify(() => pages.rehearsal.done, 5000)
        compare(pages.rehearsal.copy, null)
        compare(differencesFromThePlainPage(pages), [], "done")
        compare(testCase.Window.activeFocusItem, field)
        compare(list.rowCount(), rows)
        compare(list.alertedCount, alerted)
        compare(rendererWrapper.selectedObjects.length, 0)
        compare(rendererWrapper.isUndoEnabled, undo)
        compare(rendererWrapper.isProjectModified, modified)
        if (data.open) {
            // The history holds the last object added as its last step.
            rendererWrapper.onUndoClicked()
            compare(list.rowCount(), rows - 1)
        }
    }

    function test_listsRehearsedOutOfSight_data() {
        return [{ tag: "project opened after the rehearsal", turns: 5, shown: false },
                { tag: "project opened while the lists show scratch rows", turns: 4, shown: false },
                { tag: "page shown while the lists show scratch rows", turns: 4, shown: true },
                { tag: "objects placed one by one on the shown page", turns: 5, shown: false, placedInSight: true }]
    }

    // Out of sight, the page's own lists show scratch rows for a turn and keep their rows; the project
    // opened next shows in them what it shows on a page that never did, and so does a selection.
    function test_listsRehearsedOutOfSight(data) {
        const pages = rehearsingAndPlainPages()
        const rehearsing = pages.rehearsing
        rehearsing.page.visible = false
        // Each turn is laid out, as the turns are far apart; the test takes the turns itself.
        pages.rehearsal.pace = 100000
        for (let turn = 0; turn < data.turns; ++turn) {
            pages.rehearsal.timer.triggered()
            waitForRendering(testCase)
        }
        verify(pages.rehearsal.ownListsRehearsed)
        compare(pages.rehearsal.ownListsShowScratch, data.turns === 4)
        if (data.shown) {
            rehearsing.page.visible = true
            compare(pages.rehearsal.ownListsShowScratch, false)
            rehearsing.page.visible = false
        }
        openProject(32)
        compare(pages.rehearsal.ownListsShowScratch, false)
        compare(rehearsing.objectAlerts.rows, rendererWrapper.objectsListModel)
        compare(rehearsing.leftSideBar.objectsList.rows, rendererWrapper.objectsListModel)
        rehearsing.page.visible = data.placedInSight === true
        addObjects(data.placedInSight ? rehearsing.page : undefined)
        rehearsing.page.visible = true
        compare(differencesFromThePlainPage(pages), [])
        rendererWrapper.objectsListModel.updateSelection(1, false)
        compare(differencesFromThePlainPage(pages), [], "selected")
        rendererWrapper.objectsListModel.updateSelection(2, false)
        compare(differencesFromThePlainPage(pages), [], "another selected")
    }

    function test_openDuringTheRowsRehearsal_data() {
        return [{ tag: "before the first copy", turns: 0 }, { tag: "a copy held", turns: 1 },
                { tag: "after the last copy", turns: 4 }]
    }

    // A project opened while the rows are rehearsed shows what it shows on a page that never did; the
    // rehearsal goes on once nothing is selected.
    function test_openDuringTheRowsRehearsal(data) {
        const pages = rehearsingAndPlainPages()
        for (let turn = 0; turn < data.turns; ++turn)
            pages.rehearsal.timer.triggered()
        openProject(32)
        addObjects()
        compare(differencesFromThePlainPage(pages), [])
        rendererWrapper.objectsListModel.updateSelection(1, false)
        verify(!pages.rehearsal.waiting)
        compare(differencesFromThePlainPage(pages), [], "selected")
        rendererWrapper.onOutsideSceneClicked()
        pages.rehearsal.delay = 10
        pages.rehearsal.pace = 10
        tryVerify(() => pages.rehearsal.done, 5000)
        compare(differencesFromThePlainPage(pages), [], "done")
    }
}
