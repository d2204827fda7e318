import QtQuick
import QtQuick.Controls
import QtTest
import RendererWrapper
import Editor as Editor

// The property panel over the real bridge: prompt, notice and the tab set of one selected object.
TestCase {
    id: testCase

    name: "RightSideBar"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: panelComponent

        // Held at the right edge, as the editor page holds it.
        Editor.RightSideBar {
            anchors.right: parent.right
            height: 500
        }
    }

    // A stand-in page whose validity the test sets.
    Component {
        id: fakePage

        Item {
            property var objectInterface: null
            property var rightTabBar: null
            property bool isValid: true
            implicitHeight: 50
        }
    }

    property var panel: null

    function init() {
        failOnWarning(/TypeError|Cannot read property|Binding loop|Unable to assign/)
        const folder = testFiles.newFolder()
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "panel", RendererWrapper.PrinterType.Halvar,
                                                 200, 32)
        verify(rendererWrapper.isProjectOpened)
        panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
        panel = null
    }

    // Adds one object through the palette's path and leaves it selected alone.
    function addObject(type, variableType, x, appending) {
        rendererWrapper.newObjectType.selectedObjectType = type
        rendererWrapper.newObjectType.selectedVariableType = variableType === undefined
                ? ObjectInterfaceWrapper.VariableType.None : variableType
        if (type === ObjectInterfaceWrapper.ObjectType.Shape)
            rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(x === undefined ? 10 : x, 2, false)
        verify(rendererWrapper.selectedObjects.length > 0, "object added")
        return rendererWrapper.selectedObjects[rendererWrapper.selectedObjects.length - 1]
    }

    function panelStack() {
        const stack = findChild(panel, "panelStack")
        verify(stack)
        return stack
    }

    // The tab set now shown: the one child of the holder that is not being dropped.
    function tabSet() {
        const holder = findChild(panel, "tabBarItem")
        verify(holder)
        const shown = []
        for (let i = 0; i < holder.children.length; ++i) {
            if (holder.children[i].visible)
                shown.push(holder.children[i])
        }
        compare(shown.length, 1)
        return shown[0]
    }

    function buttonTexts(set) {
        const texts = []
        for (let i = 0; i < set.tabBar.count; ++i)
            texts.push(set.tabBar.itemAt(i).text)
        return texts
    }

    // The pages after the built-in column, in stack order; a page made when its tab is first shown is
    // shown for it, and the tab shown before is shown again.
    function createdPages(set) {
        const pages = []
        const current = set.tabBar.currentIndex
        for (let i = 1; i < set.stackLayout.children.length; ++i) {
            const child = set.stackLayout.children[i]
            if (child.pageComponent !== undefined) {
                set.tabBar.currentIndex = i
                verify(child.page, "page made when shown")
                pages.push(child.page)
            } else {
                pages.push(child)
            }
        }
        set.tabBar.currentIndex = current
        return pages
    }

    function test_promptAtStartAndWithoutSelection() {
        compare(panel.width, 300)
        compare(panel.minWidth, 300)
        verify(Qt.colorEqual(panel.color, panel.palette.base))
        verify(Qt.colorEqual(panel.border.color, panel.palette.mid))
        compare(panel.border.width, 1)
        compare(panel.radius, 3)
        compare(panelStack().currentIndex, 1)
        compare(panelStack().children[1].text,
                "Select an object in the project editing area or from the object list to view its properties.")

        addObject(ObjectInterfaceWrapper.ObjectType.Shape)
        compare(panelStack().currentIndex, 0)
        rendererWrapper.onOutsideSceneClicked()
        compare(panelStack().currentIndex, 1)
    }

    function test_severalSelectedShowTheNotice() {
        addObject(ObjectInterfaceWrapper.ObjectType.Shape, undefined, 10)
        addObject(ObjectInterfaceWrapper.ObjectType.Shape, undefined, 100)
        rendererWrapper.onSceneClicked(12, 4, false)
        rendererWrapper.onSceneClicked(102, 4, true)
        compare(rendererWrapper.selectedObjects.length, 2)
        compare(panelStack().currentIndex, 2)
        compare(panelStack().children[2].text, "Multiple objects selected.")
        // Back to one object: the tab set again.
        rendererWrapper.onSceneClicked(12, 4, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(panelStack().currentIndex, 0)
    }

    function test_tabTexts_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "text", type: O.Text, variable: V.None, ids: ["COMMON", "STYLE", "CONTENT"] },
            { tag: "text counter", type: O.Text, variable: V.Counter, ids: ["COMMON", "STYLE", "COUNTER", "SECTIONS"] },
            { tag: "text date-time", type: O.Text, variable: V.DateTime, ids: ["COMMON", "STYLE", "DATE_TIME"] },
            { tag: "text port", type: O.Text, variable: V.CommunicationPort,
              ids: ["COMMON", "STYLE", "COMMUNICATION_PORT", "CALLBACKS"] },
            { tag: "text file", type: O.Text, variable: V.TextFile, ids: ["COMMON", "STYLE", "TEXT_FILE"] },
            { tag: "text shift code", type: O.Text, variable: V.ShiftCode, ids: ["COMMON", "STYLE", "SHIFT_CODE"] },
            { tag: "text calendar", type: O.Text, variable: V.Calendar, ids: ["COMMON", "STYLE", "CALENDAR"] },
            { tag: "barcode", type: O.Barcode, variable: V.None, ids: ["COMMON", "CODE_1D_2D", "CONTENT"] },
            { tag: "barcode port", type: O.Barcode, variable: V.CommunicationPort,
              ids: ["COMMON", "CODE_1D_2D", "COMMUNICATION_PORT", "CALLBACKS"] },
            { tag: "barcode counter", type: O.Barcode, variable: V.Counter,
              ids: ["COMMON", "CODE_1D_2D", "COUNTER", "SECTIONS"] },
            { tag: "shape", type: O.Shape, variable: V.None, ids: ["COMMON", "SHAPE"] },
            { tag: "image", type: O.Image, variable: V.None, ids: ["COMMON", "IMAGE"] },
            { tag: "special", type: O.Special, variable: V.None, ids: ["COMMON"] }
        ]
    }

    // The planned tabs follow the table; the built tabs are those plans whose page is available, in order.
    function test_tabTexts(data) {
        const wrapper = addObject(data.type, data.variable)
        compare(wrapper.type, data.type)
        compare(panel.tabTextIds(wrapper), data.ids)

        const descriptors = panel.pageDescriptors(wrapper)
        const variable = data.type === ObjectInterfaceWrapper.ObjectType.Text
                || data.type === ObjectInterfaceWrapper.ObjectType.Barcode ? wrapper.variableContentInterfaceWrapper : null
        for (const descriptor of descriptors) {
            const forVariable = ["STYLE", "CODE_1D_2D", "SHAPE", "IMAGE", "CONTENT"].indexOf(descriptor.textId) < 0
            compare(descriptor.objectInterface, forVariable ? variable : wrapper, descriptor.textId)
            compare(descriptor.calendar, descriptor.textId === "CALENDAR", descriptor.textId)
        }

        const available = descriptors.filter(d => d.component.status === Component.Ready)
        const set = tabSet()
        compare(set.objectWrapper, wrapper)
        compare(buttonTexts(set), ["COMMON"].concat(available.map(d => d.textId)).map(id => qsTrId(id)))
        const pages = createdPages(set)
        compare(pages.length, available.length)
        for (let i = 0; i < pages.length; ++i) {
            compare(pages[i].objectInterface, available[i].objectInterface, available[i].textId)
            tryCompare(pages[i], "width", set.stackLayout.width)
        }
        compare(set.tabBar.currentIndex, 0)
        compare(set.stackLayout.currentIndex, 0)
    }

    function test_pagesWithoutMarksAreMadeWhenFirstShown_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "text style", type: O.Text, variable: V.None, tab: "Style", ofVariable: false, atOnce: ["Content"] },
            { tag: "barcode code", type: O.Barcode, variable: V.None, tab: "1D/2D code", ofVariable: false,
              atOnce: ["Content"] },
            { tag: "shape", type: O.Shape, variable: V.None, tab: "Shape", ofVariable: false, atOnce: [] },
            { tag: "counter sections", type: O.Text, variable: V.Counter, tab: "Sections", ofVariable: true,
              atOnce: ["Counter"] }
        ]
    }

    // Their tabs are never marked, so they are made once, when first shown; pages that can mark their
    // tabs are made with the tab set.
    function test_pagesWithoutMarksAreMadeWhenFirstShown(data) {
        const wrapper = addObject(data.type, data.variable)
        const set = tabSet()
        const texts = buttonTexts(set)
        const at = texts.indexOf(data.tab)
        verify(at > 0)
        const place = set.stackLayout.children[at]
        compare(place.page, null)
        compare(place.implicitHeight, 0)
        compare(set.tabBar.itemAt(at).display, AbstractButton.TextOnly)
        for (const text of data.atOnce) {
            const page = set.stackLayout.children[texts.indexOf(text)]
            verify(page.pageComponent === undefined, text)
            verify(page.objectInterface, text)
        }

        set.tabBar.currentIndex = at
        const page = place.page
        verify(page)
        compare(page.objectInterface, data.ofVariable ? wrapper.variableContentInterfaceWrapper : wrapper)
        tryCompare(page, "width", set.stackLayout.width)
        verify(page.implicitHeight > 0)
        tryCompare(set.scrollView, "contentHeight", page.implicitHeight)
        compare(set.tabBar.itemAt(at).display, AbstractButton.TextOnly)

        set.tabBar.currentIndex = 0
        set.tabBar.currentIndex = at
        compare(place.page, page)
        // Dropped with the rest when the selection goes.
        rendererWrapper.onOutsideSceneClicked()
        tryCompare(findChild(panel, "tabBarItem").children, "length", 0)
    }

    function test_counterShowsBothRealPages() {
        const wrapper = addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Counter)
        const set = tabSet()
        const texts = buttonTexts(set)
        const counterAt = texts.indexOf("Counter")
        verify(counterAt > 0)
        compare(texts[counterAt + 1], "Sections")
        const pages = createdPages(set)
        compare(pages[counterAt - 1].objectInterface, wrapper.variableContentInterfaceWrapper)
        compare(pages[counterAt].objectInterface, wrapper.variableContentInterfaceWrapper)
        // The n-th tab shows the n-th page, and the scroll area spans it.
        set.tabBar.currentIndex = counterAt + 1
        compare(set.stackLayout.currentIndex, counterAt + 1)
        tryCompare(set.scrollView, "contentHeight", pages[counterAt].implicitHeight)
    }

    function test_calendarPageGetsTheTabSet() {
        const wrapper = addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Calendar)
        const set = tabSet()
        const pages = createdPages(set)
        const calendar = pages.find(page => page.objectInterface === wrapper.variableContentInterfaceWrapper)
        verify(calendar)
        compare(calendar.rightTabBar, set)
        compare(set.spaceBetweenRootAndStackLayout, 1 + set.tabBar.height + 5)
        // The page area sits 5 below the bar and ends 5 above the bottom.
        const flickable = set.scrollView.contentItem
        tryCompare(flickable, "y", 5)
        tryCompare(flickable, "height", set.scrollView.height - 10)
        compare(set.scrollView.y, set.tabBar.y + set.tabBar.height)
        compare(set.tabBar.width, set.width - 2)
    }

    function test_validityMarksFollowThePages() {
        panel.counterComponent = fakePage
        panel.counterSectionsComponent = fakePage
        addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Counter)
        const set = tabSet()
        const texts = buttonTexts(set)
        const counterAt = texts.indexOf("Counter")
        const pages = createdPages(set)
        const counterPage = pages[counterAt - 1]
        const sectionsPage = pages[counterAt]
        const counterButton = set.tabBar.itemAt(counterAt)
        const sectionsButton = set.tabBar.itemAt(counterAt + 1)
        compare(counterButton.icon.source, "qrc:///images/Icons/allert_red_ico.svg")
        verify(Qt.colorEqual(counterButton.icon.color, "transparent"))
        compare(counterButton.display, AbstractButton.TextOnly)

        sectionsPage.isValid = false
        compare(sectionsButton.display, AbstractButton.TextBesideIcon)
        compare(counterButton.display, AbstractButton.TextOnly)
        sectionsPage.isValid = true
        compare(sectionsButton.display, AbstractButton.TextOnly)
        counterPage.isValid = false
        compare(counterButton.display, AbstractButton.TextBesideIcon)
        // The mark widens the button; the button keeps its own width.
        tryCompare(counterButton, "width", counterButton.implicitWidth)
    }

    // A name that another object has marks "COMMON" while it is typed; a free name clears the mark.
    function test_commonMarkFollowsTheBuiltInPages() {
        const first = addObject(ObjectInterfaceWrapper.ObjectType.Shape, undefined, 10)
        const takenName = first.name.value
        const second = addObject(ObjectInterfaceWrapper.ObjectType.Shape, undefined, 100)
        const set = tabSet()
        const common = set.tabBar.itemAt(0)
        compare(common.text, "Common")
        verify(set.general && set.geometry, "built-in pages")
        verify(set.general.objectInterface === second)
        verify(set.geometry.objectInterface === second)
        compare(set.general.parent, set.geometry.parent)
        tryVerify(() => set.geometry.y >= set.general.y + set.general.height)
        compare(common.display, AbstractButton.TextOnly)

        const field = findChild(set.general, "nameProperty").textField
        const ownName = second.name.value
        field.text = takenName
        compare(set.general.isValid, false)
        compare(common.display, AbstractButton.TextBesideIcon)
        field.text = ownName
        compare(common.display, AbstractButton.TextOnly)
    }

    // A page that cannot be made loses its tab and is reported once, however often the panel rebuilds.
    function test_unavailablePageSkipsItsTab() {
        panel.counterComponent = Qt.createComponent("NoSuchPage.qml")
        panel.counterSectionsComponent = fakePage
        ignoreWarning(/Property page not available: .*NoSuchPage\.qml/)
        failOnWarning(/Property page not available: .*NoSuchPage\.qml/)
        const wrapper = addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Counter)
        let texts = buttonTexts(tabSet())
        verify(texts.indexOf("Counter") < 0)
        verify(texts.indexOf("Sections") > 0)
        compare(createdPages(tabSet()).length, texts.length - 1)

        rendererWrapper.onOutsideSceneClicked()
        rendererWrapper.onSceneClicked(12, 4, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        texts = buttonTexts(tabSet())
        verify(texts.indexOf("Sections") > 0)
    }

    function test_rebuildsOnUndoAndRedo() {
        const first = addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Counter)
        const uid = first.uid
        let set = tabSet()
        set.tabBar.currentIndex = set.tabBar.count - 1
        first.x.value = first.x.value + 5
        verify(rendererWrapper.isUndoEnabled)

        rendererWrapper.onUndoClicked()
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(rendererWrapper.selectedObjects[0].uid, uid)
        const afterUndo = tabSet()
        verify(afterUndo !== set)
        compare(afterUndo.objectWrapper, rendererWrapper.selectedObjects[0])
        compare(afterUndo.tabBar.currentIndex, 0)
        compare(panelStack().currentIndex, 0)
        afterUndo.tabBar.currentIndex = afterUndo.tabBar.count - 1

        rendererWrapper.onRedoClicked()
        compare(rendererWrapper.selectedObjects.length, 1)
        const afterRedo = tabSet()
        verify(afterRedo !== afterUndo)
        compare(afterRedo.objectWrapper, rendererWrapper.selectedObjects[0])
        compare(afterRedo.tabBar.currentIndex, 0)
        // Dropped tab sets go away.
        const holder = findChild(panel, "tabBarItem")
        tryCompare(holder.children, "length", 1)
    }

    function test_reselectingTheSameObjectRebuilds() {
        addObject(ObjectInterfaceWrapper.ObjectType.Shape)
        const before = tabSet()
        rendererWrapper.onOutsideSceneClicked()
        rendererWrapper.onSceneClicked(12, 4, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        verify(tabSet() !== before)
    }

    function test_survivesDeletingTheShownObject_data() {
        return [
            { tag: "counter", type: ObjectInterfaceWrapper.ObjectType.Text,
              variable: ObjectInterfaceWrapper.VariableType.Counter },
            { tag: "calendar", type: ObjectInterfaceWrapper.ObjectType.Text,
              variable: ObjectInterfaceWrapper.VariableType.Calendar },
            { tag: "date-time", type: ObjectInterfaceWrapper.ObjectType.Text,
              variable: ObjectInterfaceWrapper.VariableType.DateTime },
            { tag: "port", type: ObjectInterfaceWrapper.ObjectType.Text,
              variable: ObjectInterfaceWrapper.VariableType.CommunicationPort },
            { tag: "text file", type: ObjectInterfaceWrapper.ObjectType.Text,
              variable: ObjectInterfaceWrapper.VariableType.TextFile },
            { tag: "shift code", type: ObjectInterfaceWrapper.ObjectType.Text,
              variable: ObjectInterfaceWrapper.VariableType.ShiftCode },
            { tag: "text", type: ObjectInterfaceWrapper.ObjectType.Text,
              variable: ObjectInterfaceWrapper.VariableType.None },
            { tag: "image", type: ObjectInterfaceWrapper.ObjectType.Image,
              variable: ObjectInterfaceWrapper.VariableType.None },
            { tag: "barcode", type: ObjectInterfaceWrapper.ObjectType.Barcode,
              variable: ObjectInterfaceWrapper.VariableType.None },
            { tag: "shape", type: ObjectInterfaceWrapper.ObjectType.Shape,
              variable: ObjectInterfaceWrapper.VariableType.None }
        ]
    }

    function test_survivesDeletingTheShownObject(data) {
        addObject(data.type, data.variable)
        const set = tabSet()
        set.tabBar.currentIndex = set.tabBar.count - 1
        rendererWrapper.onDeleteClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        compare(panelStack().currentIndex, 1)
        const holder = findChild(panel, "tabBarItem")
        tryCompare(holder.children, "length", 0)
        // Undo brings the object back through a new wrapper; the dropped pages stay quiet.
        rendererWrapper.onUndoClicked()
        tryCompare(holder.children, "length", rendererWrapper.selectedObjects.length === 1 ? 1 : 0)
    }

    function test_closingTheProjectShowsThePrompt() {
        addObject(ObjectInterfaceWrapper.ObjectType.Shape)
        compare(panelStack().currentIndex, 0)
        rendererWrapper.isProjectOpened = false
        compare(panelStack().currentIndex, 1)
        const holder = findChild(panel, "tabBarItem")
        tryCompare(holder.children, "length", 0)
    }

    function test_wideTabSetWidensThePanel() {
        panel.counterComponent = fakePage
        panel.counterSectionsComponent = fakePage
        panel.styleComponent = fakePage
        panel.width = 100
        addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Counter)
        const set = tabSet()
        tryVerify(() => set.tabBar.implicitWidth > 100)
        tryCompare(panel, "width", set.tabBar.implicitWidth)
        const wide = panel.width
        // A narrower tab set afterwards keeps the width.
        rendererWrapper.onOutsideSceneClicked()
        addObject(ObjectInterfaceWrapper.ObjectType.Shape, undefined, 120)
        compare(panel.width, wide)
    }

    function test_dragTheLeftBorder() {
        let border = null
        for (let i = 0; i < panel.children.length; ++i) {
            if (panel.children[i].cursorShape === Qt.SizeHorCursor)
                border = panel.children[i]
        }
        verify(border)
        compare(border.width, 5)
        compare(border.height, panel.height)
        mousePress(border, 2, 100)
        mouseMove(border, -48, 100)
        compare(panel.width, 348)
        compare(panel.x + panel.width, testCase.width)
        mouseRelease(border, -48, 100)
        // To the right it stops at the smallest width.
        mousePress(border, 2, 100)
        mouseMove(border, 200, 100)
        compare(panel.width, 300)
        mouseRelease(border, 200, 100)
    }
}
