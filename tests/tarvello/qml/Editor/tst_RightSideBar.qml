import QtQuick
import QtQuick.Controls
import QtTest
import RendererWrapper
import Editor as Editor
import CustomControls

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

    Component {
        id: rehearsalComponent

        Editor.SelectionRehearsal {}
    }

    Component {
        id: scratchComponent

        ScratchObjects {}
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

    // Where a second panel stands, below the one under test, so that its tab bar lies in the window
    // apart from the one under test.
    Item {
        id: elsewhere

        y: 510
        width: 800
        height: 500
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

    function test_pagesAreMadeWhenFirstShown_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "text style", type: O.Text, variable: V.None, tab: "Style", ofVariable: false, waiting: ["Content"] },
            { tag: "text content", type: O.Text, variable: V.None, tab: "Content", ofVariable: false, waiting: ["Style"] },
            { tag: "barcode code", type: O.Barcode, variable: V.None, tab: "1D/2D code", ofVariable: false,
              waiting: ["Content"] },
            { tag: "shape", type: O.Shape, variable: V.None, tab: "Shape", ofVariable: false, waiting: [] },
            { tag: "counter sections", type: O.Text, variable: V.Counter, tab: "Sections", ofVariable: true,
              waiting: ["Counter"] },
            { tag: "date and time", type: O.Text, variable: V.DateTime, tab: "Date/Time", ofVariable: true,
              waiting: [] }
        ]
    }

    // A page is made once, when its tab is first shown, so that a selection binds only what it shows;
    // until then the tab's mark reads the object's stored values.
    function test_pagesAreMadeWhenFirstShown(data) {
        const wrapper = addObject(data.type, data.variable)
        const set = tabSet()
        const texts = buttonTexts(set)
        const at = texts.indexOf(data.tab)
        verify(at > 0)
        const place = set.stackLayout.children[at]
        compare(place.page, null)
        compare(place.implicitHeight, 0)
        compare(set.tabBar.itemAt(at).display, AbstractButton.TextOnly)
        for (const text of data.waiting) {
            const waiting = set.stackLayout.children[texts.indexOf(text)]
            verify(waiting.pageComponent !== undefined, text)
            compare(waiting.page, null, text)
            verify(waiting.objectInterface, text)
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
        // Dropped with its tab when the selection goes; "COMMON" stays for the next object.
        rendererWrapper.onOutsideSceneClicked()
        compare(set.stackLayout.children.length, 1)
        compare(buttonTexts(set), ["Common"])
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

    function test_markBeforeThePageIsMade_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        const missingGlobal = wrapper => wrapper.variableContentInterfaceWrapper.globalObjectName.value = "Missing"
        return [
            { tag: "content of a text", type: O.Text, variable: V.None, tab: "CONTENT", marked: false },
            { tag: "content of a code", type: O.Barcode, variable: V.None, tab: "CONTENT", marked: false },
            { tag: "content the code's new type refuses", type: O.Barcode, variable: V.None, tab: "CONTENT",
              marked: true, change: wrapper => {
                  wrapper.content.value = "abc"
                  wrapper.barcodeID.value = BarcodeObjectInterfaceWrapper.BarcodeType.GS1DataBar14
              } },
            { tag: "missing image", type: O.Image, variable: V.None, tab: "IMAGE", marked: true,
              change: wrapper => wrapper.imageFile.value = "missing.png" },
            { tag: "counter", type: O.Text, variable: V.Counter, tab: "COUNTER", marked: false },
            { tag: "counter of a missing global", type: O.Text, variable: V.Counter, tab: "COUNTER", marked: true,
              change: missingGlobal },
            { tag: "shift code of a missing global", type: O.Text, variable: V.ShiftCode, tab: "SHIFT_CODE",
              marked: true, change: missingGlobal },
            { tag: "calendar of a missing global", type: O.Text, variable: V.Calendar, tab: "CALENDAR",
              marked: true, change: missingGlobal },
            { tag: "missing text file", type: O.Text, variable: V.TextFile, tab: "TEXT_FILE", marked: true,
              change: wrapper => wrapper.variableContentInterfaceWrapper.filename.value = "missing.txt" },
            { tag: "date and time", type: O.Text, variable: V.DateTime, tab: "DATE_TIME", marked: false }
        ]
    }

    // A page made when its tab is first shown marks its tab before as it does once made: until then
    // the mark reads the object's stored values as the page's fields take them.
    function test_markBeforeThePageIsMade(data) {
        const wrapper = addObject(data.type, data.variable)
        if (data.change)
            data.change(wrapper)
        const set = tabSet()
        const index = panel.tabTextIds(wrapper).indexOf(data.tab)
        verify(index > 0, data.tab)
        const place = set.stackLayout.children[index]
        const button = set.tabBar.itemAt(index)
        const mark = data.marked ? AbstractButton.TextBesideIcon : AbstractButton.TextOnly
        tryCompare(button, "display", mark)
        compare(place.page, null)

        set.tabBar.currentIndex = index
        verify(place.page)
        compare(place.page.isValid, !data.marked)
        compare(button.display, mark)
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

    // The name field follows the names in use while it shows one object: a name another object has is
    // refused until that object takes another name, and then the field hands it on.
    function test_nameFieldFollowsTheOtherObjectsNames() {
        const first = addObject(ObjectInterfaceWrapper.ObjectType.Shape, undefined, 10)
        const takenName = first.name.value
        const second = addObject(ObjectInterfaceWrapper.ObjectType.Shape, undefined, 100)
        const field = findChild(tabSet().general, "nameProperty").textField
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of takenName)
            keyClick(character)
        tryCompare(field, "text", takenName)
        verify(!field.acceptableInput)
        tryCompare(field, "shownRefusal", "This name is taken.")

        first.name.value = "Elsewhere"
        tryVerify(() => field.acceptableInput)
        compare(field.text, takenName)
        keyClick(Qt.Key_Return)
        compare(second.name.value, takenName)

        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of "Elsewhere")
            keyClick(character)
        tryCompare(field, "text", "Elsewhere")
        verify(!field.acceptableInput)
    }

    function test_commonMarkIsTheShownObjects_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const rows = []
        const kinds = [["text", O.Text], ["shape", O.Shape], ["code", O.Barcode]]
        for (const from of kinds) {
            for (const to of kinds) {
                for (const deselect of [false, true]) {
                    // Only texts and codes run a script, which marks the page when the library cannot find it.
                    for (const marks of [[false, false], [from[1] !== O.Shape, false], [false, to[1] !== O.Shape],
                                         [from[1] !== O.Shape, to[1] !== O.Shape]]) {
                        const tag = from[0] + (marks[0] ? " marked" : "") + " to " + to[0] + (marks[1] ? " marked" : "")
                                + (deselect ? ", nothing selected between" : "")
                        if (!rows.some(row => row.tag === tag))
                            rows.push({ tag: tag, from: from[1], to: to[1], fromMarked: marks[0], toMarked: marks[1],
                                        deselect: deselect })
                    }
                }
            }
        }
        return rows
    }

    // Another object shown marks "COMMON" as that object's pages do, at once, and never as anything the
    // built-in pages told on their way from one object to the other: the mark changes at most once.
    function test_commonMarkIsTheShownObjects(data) {
        const first = addObject(data.from, undefined, 10)
        const second = addObject(data.to, undefined, 100)
        if (data.fromMarked)
            first.script.value = "Missing.php"
        if (data.toMarked)
            second.script.value = "Missing.php"
        const list = rendererWrapper.objectsListModel
        const rowOf = wrapper => {
            for (let row = 0; row < list.rowCount(); ++row) {
                if (list.data(list.index(row, 0), Qt.UserRole + 1) === wrapper.uid)
                    return row
            }
            return -1
        }
        list.updateSelection(rowOf(first), false)
        compare(rendererWrapper.selectedObjects[0], first)
        const set = tabSet()
        const common = set.tabBar.itemAt(0)
        const mark = marked => marked ? AbstractButton.TextBesideIcon : AbstractButton.TextOnly
        compare(common.display, mark(data.fromMarked))
        if (data.deselect)
            rendererWrapper.onOutsideSceneClicked()

        const before = common.display
        let changes = 0
        const count = () => ++changes
        common.displayChanged.connect(count)
        list.updateSelection(rowOf(second), false)
        common.displayChanged.disconnect(count)
        compare(rendererWrapper.selectedObjects[0], second)
        compare(tabSet(), set)
        compare(common.display, mark(data.toMarked))
        compare(changes, common.display === before ? 0 : 1)
        compare(differencesFromANewTabSet().slice(0, 3).join("\n"), "")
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

    // Undo and redo keep the selected object's wrapper: every page shows it again, on the first tab, and
    // the pages made when their tabs are first shown wait for that again.
    function test_clickedTabKeepsItsButton_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "content of a text", type: O.Text, variable: V.None, tab: "CONTENT" },
            { tag: "style of a text", type: O.Text, variable: V.None, tab: "STYLE" },
            { tag: "calendar", type: O.Text, variable: V.Calendar, tab: "CALENDAR" },
            { tag: "shift code", type: O.Text, variable: V.ShiftCode, tab: "SHIFT_CODE" },
            { tag: "callbacks of a port", type: O.Text, variable: V.CommunicationPort, tab: "CALLBACKS" },
            { tag: "sections of a counter, after undo and redo", type: O.Text, variable: V.Counter, tab: "SECTIONS",
              history: true },
            { tag: "content, after undo and redo", type: O.Text, variable: V.None, tab: "CONTENT", history: true }
        ]
    }

    // One object shown, then another, then one of its tabs clicked: the kept bar shows every button where
    // a new tab set shows it, the clicked one current.
    function test_clickedTabKeepsItsButton(data) {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        addObject(O.Text, V.Counter, 5)
        const wrapper = addObject(data.type, data.variable, 60)
        if (data.history) {
            wrapper.x.value = wrapper.x.value + 3
            rendererWrapper.onUndoClicked()
            rendererWrapper.onRedoClicked()
            compare(rendererWrapper.selectedObjects, [wrapper])
        }
        const fresh = createTemporaryObject(panelComponent, elsewhere, { width: panel.width })
        fresh.rebuild(rendererWrapper.selectedObjects)
        const bar = tabSet().tabBar
        const freshBar = findChild(fresh, "tabBarItem").children[0].tabBar
        const texts = buttonTexts(tabSet())
        compare(texts, buttonTexts(freshBar.parent))
        const index = panel.tabTextIds(wrapper).indexOf(data.tab)
        verify(index > 0, data.tab)

        for (const clicked of [bar, freshBar]) {
            // Once the bar has laid its buttons out.
            tryVerify(() => clicked.itemAt(index).width > 0 && clicked.itemAt(index).x > 0)
            mouseClick(clicked.itemAt(index))
            tryCompare(clicked, "currentIndex", index)
        }
        compare(buttonTexts(tabSet()), texts)
        // What the user sees of the two bars: each button drawn where a new bar draws it.
        tryVerify(() => grabImage(bar).equals(grabImage(freshBar)), 3000, "the kept bar looks as a new one does")
    }

    function test_showsTheSameWrapperAfterUndoAndRedo() {
        const first = addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.Counter)
        const uid = first.uid
        const set = tabSet()
        const texts = buttonTexts(set)
        const oldPages = createdPages(set)
        set.tabBar.currentIndex = set.tabBar.count - 1
        first.x.value = first.x.value + 5
        verify(rendererWrapper.isUndoEnabled)

        for (const step of ["undo", "redo"]) {
            if (step === "undo")
                rendererWrapper.onUndoClicked()
            else
                rendererWrapper.onRedoClicked()
            compare(rendererWrapper.selectedObjects.length, 1, step)
            const wrapper = rendererWrapper.selectedObjects[0]
            compare(wrapper, first, step)
            compare(wrapper.uid, uid, step)
            compare(tabSet(), set, step)
            compare(set.objectWrapper, wrapper, step)
            compare(set.general.objectInterface, wrapper, step)
            compare(set.geometry.objectInterface, wrapper, step)
            compare(findChild(set.geometry, "x").spinBox.value, wrapper.x.value, step)
            compare(set.tabBar.currentIndex, 0, step)
            compare(panelStack().currentIndex, 0, step)
            compare(buttonTexts(set), texts, step)
            const pages = createdPages(set)
            const descriptors = panel.pageDescriptors(wrapper)
            for (let i = 0; i < pages.length; ++i) {
                // Only the empty place of a page made when shown stays made.
                verify(oldPages.indexOf(pages[i]) < 0 || pages[i].pageComponent !== undefined, step)
                compare(pages[i].objectInterface, descriptors[i].objectInterface, step)
            }
            set.tabBar.currentIndex = set.tabBar.count - 1
        }
        compare(findChild(panel, "tabBarItem").children.length, 1)
    }

    function textEditIn(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.textDocument !== undefined)
                return child
            const inside = textEditIn(child)
            if (inside)
                return inside
        }
        return null
    }

    // A small generator of repeatable series.
    function randomSeries(seed) {
        let state = seed >>> 0
        return limit => {
            state = (state + 0x6D2B79F5) >>> 0
            let t = state
            t = Math.imul(t ^ (t >>> 15), t | 1)
            t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
            return (((t ^ (t >>> 14)) >>> 0) % limit)
        }
    }

    ShownState {
        id: shownState
    }

    // Differences between the panel's tab set and the one a new panel makes for the present selection
    // (or the one another panel shows), once both are laid out: as they come, then with each tab shown
    // in turn in both.
    function differencesFromANewTabSet(otherPanel) {
        // Hover follows the pointer: laid over the kept panel, only the new one could be hovered, and
        // only once a frame went by. The pointer leaves both first, below the panels.
        mouseMove(testCase, 5, testCase.height - 5)
        const fresh = otherPanel || createTemporaryObject(panelComponent, testCase)
        if (!otherPanel) {
            // Set once made: the panel's own width binding wins over a width given at creation.
            fresh.width = panel.width
            fresh.rebuild(rendererWrapper.selectedObjects)
        }
        const freshSet = findChild(fresh, "tabBarItem").children[0]
        const keptSet = tabSet()
        const differences = () => shownState.differences(shownState.of(keptSet), shownState.of(freshSet))
        const settled = () => {
            let found = differences()
            for (let wait = 0; wait < 50 && found.length > 0; ++wait) {
                testCase.wait(20)
                found = differences()
            }
            return found
        }
        let found = settled()
        for (let tab = 1; tab < keptSet.tabBar.count && found.length === 0; ++tab) {
            keptSet.tabBar.currentIndex = tab
            freshSet.tabBar.currentIndex = tab
            found = settled()
        }
        if (!otherPanel)
            fresh.destroy()
        else if (panel.width !== otherPanel.width)
            found.push("panel width " + panel.width + ", other " + otherPanel.width)
        return found
    }

    function test_keptTabSetShowsWhatANewOneWould_data() {
        return [{ tag: "seed 1", seed: 1 }, { tag: "seed 2", seed: 2 }, { tag: "seed 3", seed: 3 },
                { tag: "seed 4, made ahead", seed: 4, ahead: true },
                { tag: "seed 5, rehearsed", seed: 5, rehearsed: true }]
    }

    // The panel shows each selected object in the tab set it keeps; whatever the user did in it before,
    // it then shows what a tab set made for that object shows.
    function test_keptTabSetShowsWhatANewOneWould(data) {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        // Wide enough for every tab set, so that no bar laid out late widens the panel after a new one
        // was made at its width.
        panel.width = 420
        // As the editor page does once the program has started.
        if (data.ahead)
            panel.prepare()
        // Every kind of object and variable, and a second of some.
        addEveryKind()
        addObject(O.Text, V.DateTime, 190)
        addObject(O.Image, V.None, 195)
        const takenName = rendererWrapper.selectedObjects[0].name.value
        // As the editor page does while the program waits: each kind shown a few times.
        if (data.rehearsed) {
            rendererWrapper.onOutsideSceneClicked()
            rehearseAll(3)
        }
        const random = randomSeries(data.seed)
        const list = rendererWrapper.objectsListModel
        const field = (name) => findChild(tabSet().general, name) || findChild(tabSet().geometry, name)
        const typeInto = (input, keys) => {
            input.forceActiveFocus()
            for (const key of keys)
                keyClick(key)
        }
        // A row of a page after "COMMON", with that page shown; null when no page has it.
        const onShownPage = (name) => {
            const set = tabSet()
            for (let i = 1; i < set.stackLayout.children.length; ++i) {
                const found = findChild(set.stackLayout.children[i], name)
                if (found) {
                    set.tabBar.currentIndex = i
                    return found.visible ? found : null
                }
            }
            return null
        }

        // The controls of a randomly chosen tab that a user can reach and that `kind` accepts, that tab shown.
        const controlsOnATab = (kind) => {
            const set = tabSet()
            set.tabBar.currentIndex = random(set.tabBar.count)
            const page = set.stackLayout.children[set.tabBar.currentIndex]
            const found = []
            const walk = item => {
                if (!item.visible || !item.enabled)
                    return
                if (kind(item))
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            if (page)
                walk(page)
            return found
        }
        const anyOf = items => items.length > 0 ? items[random(items.length)] : null

        for (let step = 0; step < 120; ++step) {
            const selected = rendererWrapper.selectedObjects.length === 1
            const before = String(rendererWrapper.selectedObjects)
            // With nothing to act on, something is selected.
            const action = selected ? random(26) : random(2)
            let selectionChanged = false
            // Undo and redo keep the selected wrapper, whose tab set starts over in place.
            let historyStep = false
            if (action <= 1) {
                list.updateSelection(random(list.rowCount()), false)
                selectionChanged = true
            } else if (action === 2) {
                rendererWrapper.onOutsideSceneClicked()
                selectionChanged = true
            } else if (action === 3 && rendererWrapper.isUndoEnabled) {
                rendererWrapper.onUndoClicked()
                selectionChanged = true
                historyStep = true
            } else if (action === 4 && rendererWrapper.isRedoEnabled) {
                rendererWrapper.onRedoClicked()
                selectionChanged = true
                historyStep = true
            } else if (!selected) {
                continue
            } else if (action === 5) {
                tabSet().tabBar.currentIndex = random(tabSet().tabBar.count)
            } else if (action === 6) {
                const flickable = tabSet().scrollView.contentItem
                flickable.contentY = random(Math.max(1, flickable.contentHeight - flickable.height))
            } else if (action === 7) {
                // Something new to the name, or a name another object has; no Enter.
                const input = field("nameProperty").textField
                if (random(2) === 0)
                    typeInto(input, ["x", "y"])
                else {
                    input.forceActiveFocus()
                    input.selectAll()
                    input.insert(input.cursorPosition, takenName)
                }
            } else if (action === 8) {
                typeInto(field("x").spinBox.contentItem, [random(2) === 0 ? "7" : "-"])
            } else if (action === 9) {
                field("rotationAngle").comboBox.popup.open()
            } else if (action === 10) {
                const box = field("transparent")
                if (box.visible)
                    mouseClick(box)
            } else if (action === 11) {
                field("scriptProperty").chooser()
            } else if (action === 12) {
                // Typed into the content, with a line break, and scrolled; no Enter alone.
                const content = onShownPage("contentProperty")
                if (content) {
                    const area = content.customTextArea
                    const textArea = textEditIn(area)
                    typeInto(textArea, ["k"])
                    keyClick(Qt.Key_Return, Qt.ShiftModifier)
                    keyClick("m")
                    area.contentItem.contentY = 5
                    // Sometimes taken back, or handed on by moving to the next field.
                    const then = random(3)
                    if (then === 1)
                        keyClick(Qt.Key_Escape)
                    else if (then === 2)
                        keyClick(Qt.Key_Tab)
                }
            } else if (action === 13) {
                const row = onShownPage("dataFormatting") || onShownPage("rotationAngle")
                if (row)
                    row.comboBox.popup.open()
            } else if (action === 14) {
                // The list opened, or another language chosen, as a click on an entry chooses it.
                const row = onShownPage("languages")
                if (row && random(2) === 0) {
                    row.comboBox.popup.open()
                } else if (row) {
                    const index = random(row.comboBox.count)
                    row.comboBox.currentIndex = index
                    row.comboBox.activated(index)
                }
            } else if (action === 15) {
                const row = onShownPage("dateOffset")
                if (row)
                    typeInto(row.spinBox.contentItem, ["9"])
            } else if (action === 16) {
                // A tab clicked, and the pointer left over it.
                const bar = tabSet().tabBar
                const button = bar.itemAt(random(bar.count))
                mouseClick(button)
                mouseMove(button)
            } else if (action === 17) {
                // A counter's sections typed, without Enter.
                const row = onShownPage("numberOfSections")
                if (row)
                    typeInto(row.spinBox.contentItem, [random(2) === 0 ? "3" : "-"])
            } else if (action === 18) {
                const row = onShownPage("reversedSectionSequence")
                if (row)
                    mouseClick(row)
            } else if (action === 19) {
                const row = onShownPage("globalProperty") || onShownPage("imageProperty")
                if (row)
                    row.chooser()
            } else if (action === 20) {
                // Typed into any field of any page, without Enter: a line, a number, a time.
                const input = anyOf(controlsOnATab(item => item.commitsWhenAsked !== undefined && !item.readOnly))
                if (input) {
                    // A field, the field of a spin box, or the text of an area.
                    const editor = input.cursorPosition !== undefined ? input
                                 : input.contentItem && input.contentItem.cursorPosition !== undefined
                                   && input.contentItem.textDocument === undefined ? input.contentItem
                                 : textEditIn(input)
                    typeInto(editor, [["1", "x"], ["-"], [" ", "9"], ["0", ":"]][random(4)])
                    if (random(3) === 0)
                        keyClick(Qt.Key_Backspace)
                }
            } else if (action === 21) {
                // Any list opened, or any entry chosen as a click on it chooses it.
                const box = anyOf(controlsOnATab(item => item.popup !== undefined && item.indexOfValue !== undefined))
                if (box && random(2) === 0) {
                    box.popup.open()
                } else if (box && box.count > 0) {
                    const index = random(box.count)
                    box.currentIndex = index
                    box.activated(index)
                }
            } else if (action === 22) {
                const box = anyOf(controlsOnATab(item => item.checkState !== undefined))
                if (box)
                    mouseClick(box)
            } else if (action === 23) {
                const row = anyOf(controlsOnATab(item => typeof item.chooser === "function"))
                if (row)
                    row.chooser()
            } else if (action === 24) {
                // Any view or area scrolled.
                const view = anyOf(controlsOnATab(item => item.contentY !== undefined && item.flicking !== undefined))
                if (view)
                    view.contentY = random(Math.max(1, view.contentHeight))
            } else if (action === 25) {
                // The pointer left over any control.
                const control = anyOf(controlsOnATab(item => item.hovered !== undefined))
                if (control)
                    mouseMove(control)
            }
            // Choosing the shown object again changes nothing.
            if (!selectionChanged || (String(rendererWrapper.selectedObjects) === before && !historyStep))
                continue
            if (rendererWrapper.selectedObjects.length !== 1) {
                compare(panelStack().currentIndex, rendererWrapper.selectedObjects.length === 0 ? 1 : 2)
                continue
            }
            compare(panelStack().currentIndex, 0)
            const dd = differencesFromANewTabSet()
            compare(dd.slice(0, 12).join("\n"), "", "step " + step)
        }
    }

    // Shows a scratch object of each kind of the project in the panel, `rounds` times each.
    function rehearseAll(rounds) {
        const scratch = createTemporaryObject(scratchComponent, testCase)
        const wrappers = scratch.likeThoseOf(rendererWrapper.objectsListModel)
        verify(wrappers.length > 0)
        for (let round = 0; round < rounds; ++round) {
            for (let i = 0; i < wrappers.length; ++i)
                verify(panel.rehearse(wrappers[i]), "rehearsed " + i)
        }
        return scratch
    }

    function addEveryKind() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        const kinds = [[O.Text, V.None], [O.Text, V.Counter], [O.Shape, V.None], [O.Barcode, V.None],
                       [O.Text, V.DateTime], [O.Image, V.None], [O.Text, V.ShiftCode], [O.Text, V.Calendar],
                       [O.Text, V.TextFile], [O.Text, V.CommunicationPort], [O.Barcode, V.Counter], [O.Text, V.None]]
        // Each shown a moment, as the user sees it: the panel widens to the widest tab set once its
        // bar is laid out.
        for (let i = 0; i < kinds.length; ++i) {
            addObject(kinds[i][0], kinds[i][1], 4 + 15 * i)
            wait(20)
        }
        return kinds
    }

    // The undo history holds the steps it held: an undo takes back the last object added.
    function verifyHistoryUntouched(rows) {
        verify(rendererWrapper.isUndoEnabled)
        verify(!rendererWrapper.isRedoEnabled)
        rendererWrapper.onUndoClicked()
        compare(rendererWrapper.objectsListModel.rowCount(), rows - 1)
    }

    // The project as saved, but for the time of the save and what follows the clock.
    function savedProject() {
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        const project = JSON.parse(testFiles.readFile("file://" + rendererWrapper.openedProject))
        verify(project.ModificationDate !== undefined)
        delete project.ModificationDate
        // Texts that follow the clock change their width and ink as it moves on while a test waits.
        verify(project.DropsCount !== undefined)
        delete project.DropsCount
        for (const object of project.Objects) {
            if (object.Text && ["DateTime", "Calendar", "ShiftCode"].indexOf(object.Text.VariableType) >= 0)
                delete object.Width
        }
        return JSON.stringify(project, null, 1)
    }

    // One scratch object of each kind the project holds, in the list's order, none of them the project's.
    function test_scratchObjectsAreOneOfEachKind() {
        // The list shows the top layer, the last added, first.
        const added = addEveryKind().reverse()
        const list = rendererWrapper.objectsListModel
        const expected = []
        for (const kind of added) {
            const name = kind[0] + "/" + kind[1]
            if (expected.indexOf(name) < 0)
                expected.push(name)
        }
        const scratch = createTemporaryObject(scratchComponent, testCase)
        const wrappers = scratch.likeThoseOf(list)
        const kinds = []
        for (let i = 0; i < wrappers.length; ++i) {
            const variable = wrappers[i].variableType === undefined ? 0 : wrappers[i].variableType
            kinds.push(wrappers[i].type + "/" + variable)
        }
        compare(kinds, expected)
        compare(expected.length, 11)
        // Their edits reach no object of the project: no undo step, no change, no refresh.
        const before = savedProject()
        wrappers[0].x.value = wrappers[0].x.value + 3
        wrappers[0].name.value = "scratch"
        verify(!rendererWrapper.isProjectModified)
        compare(savedProject(), before)
        verifyHistoryUntouched(added.length)
        scratch.clear()
        compare(scratch.likeThoseOf(null).length, 0)
    }

    Component {
        id: focusHolder

        TextField {
            width: 100
        }
    }

    // Showing scratch objects of every kind while nothing is selected leaves the project, its history,
    // the focus and the panel as a panel that never showed them.
    function test_rehearsalLeavesEverythingAsItWas() {
        const other = createTemporaryObject(panelComponent, testCase)
        panel.prepare()
        other.prepare()
        addEveryKind()
        rendererWrapper.onOutsideSceneClicked()
        const field = createTemporaryObject(focusHolder, testCase)
        field.forceActiveFocus()
        const focused = testCase.Window.activeFocusItem
        compare(focused, field)
        const project = savedProject()
        const width = panel.width

        rehearseAll(4)
        // Nothing selected shows nothing of the tab set.
        const holder = findChild(panel, "tabBarItem")
        compare(panelStack().currentIndex, 1)
        compare(holder.visible, false)
        wait(50)
        compare(testCase.Window.activeFocusItem, focused)
        verify(!rendererWrapper.isProjectModified)
        compare(savedProject(), project)
        compare(panel.width, width)
        compare(PendingEdits.pendingFields.length, 0)
        compare(holder.children.length, 1)
        // The hidden tab set waits as after a deselection: on its first tab, at the top, only "COMMON"
        // and no object. (Its hidden fields hold the values last shown, as after any deselection.)
        const set = holder.children[0]
        const unrehearsed = findChild(other, "tabBarItem").children[0]
        for (const tabs of [set, unrehearsed]) {
            compare(tabs.objectWrapper, null)
            compare(buttonTexts(tabs), ["Common"])
            compare(tabs.stackLayout.children.length, 1)
            compare(tabs.tabBar.currentIndex, 0)
            compare(tabs.scrollView.contentItem.contentY, 0)
            compare(tabs.general.objectInterface, null)
            compare(tabs.geometry.objectInterface, null)
        }
        // Not while a selection is shown.
        rendererWrapper.objectsListModel.updateSelection(0, false)
        const scratch = createTemporaryObject(scratchComponent, testCase)
        verify(!panel.rehearse(scratch.likeThoseOf(rendererWrapper.objectsListModel)[0]))
        compare(differencesFromANewTabSet(other).slice(0, 3).join("\n"), "")
        rendererWrapper.onOutsideSceneClicked()
        verifyHistoryUntouched(12)
    }

    function test_selectionDuringTheRehearsal_data() {
        return [{ tag: "before the first showing", turns: 0 }, { tag: "after one showing", turns: 1 },
                { tag: "after a round", turns: 11 }]
    }

    // The rehearsal waits until the program has waited a while with nothing selected and stops at a
    // selection; the selection shows what it shows in a panel without a rehearsal. Once nothing is
    // selected again, the rehearsal goes on until every kind was shown its number of times.
    function test_selectionDuringTheRehearsal(data) {
        const other = createTemporaryObject(panelComponent, testCase)
        other.prepare()
        addEveryKind()
        rendererWrapper.onOutsideSceneClicked()
        const rehearsal = createTemporaryObject(rehearsalComponent, testCase, { panel: panel, delay: 100000 })
        verify(rehearsal.waiting)
        compare(rehearsal.turns, null)
        for (let turn = 0; turn < data.turns; ++turn) {
            const left = rehearsal.turns === null ? -1 : rehearsal.turns.length
            rehearsal.timer.triggered()
            verify(rehearsal.turns.length < left || left < 0)
        }
        const project = savedProject()
        for (let row = 0; row < 4; ++row) {
            rendererWrapper.objectsListModel.updateSelection(row, false)
            verify(!rehearsal.waiting)
            compare(panelStack().currentIndex, 0)
            compare(differencesFromANewTabSet(other).slice(0, 3).join("\n"), "", "row " + row)
        }
        const left = rehearsal.turns === null ? null : rehearsal.turns.length
        wait(50)
        compare(rehearsal.turns === null ? null : rehearsal.turns.length, left)
        rendererWrapper.onOutsideSceneClicked()
        rehearsal.delay = 10
        tryVerify(() => rehearsal.done, 5000)
        compare(rehearsal.turns.length, 0)
        compare(Object.keys(rehearsal.rehearsedKinds).length, 11)
        verify(!rendererWrapper.isProjectModified)
        compare(savedProject(), project)
        for (let row = 4; row < 12; ++row) {
            rendererWrapper.objectsListModel.updateSelection(row, false)
            compare(differencesFromANewTabSet(other).slice(0, 3).join("\n"), "", "row " + row)
        }
        // Closing lets go of the scratch objects; the pages let go of them long before.
        rendererWrapper.isProjectOpened = false
        wait(20)
        compare(rehearsal.turns, null)
    }

    // Before the first project, while the program waits on its first page, every kind is shown: a
    // project opened then has none left to show, and its objects show as in a panel that never
    // rehearsed. Once a project was open, nothing is shown without one.
    function test_rehearsalBeforeTheFirstProject() {
        const other = createTemporaryObject(panelComponent, testCase)
        other.prepare()
        rendererWrapper.isProjectOpened = false
        const rehearsal = createTemporaryObject(rehearsalComponent, testCase, { panel: panel, delay: 10 })
        verify(rehearsal.waiting)
        tryVerify(() => rehearsal.done, 5000)
        compare(panelStack().currentIndex, 1)

        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "panel",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        compare(rehearsal.turns, null)
        const kinds = addEveryKind()
        for (const kind of kinds)
            verify(rehearsal.rehearsedKinds[kind[0] + "/" + kind[1]], "rehearsed " + kind)
        rendererWrapper.onOutsideSceneClicked()
        const project = savedProject()
        tryVerify(() => rehearsal.done, 5000)
        compare(rehearsal.turns.length, 0)
        compare(savedProject(), project)
        for (let row = 0; row < kinds.length; ++row) {
            rendererWrapper.objectsListModel.updateSelection(row, false)
            compare(differencesFromANewTabSet(other).slice(0, 3).join("\n"), "", "row " + row)
        }

        rendererWrapper.isProjectOpened = false
        verify(!rehearsal.waiting)
        compare(rehearsal.turns, null)
    }

    function test_firstSelectionShowsAPageMadeAhead_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        return [{ tag: "plain text", type: O.Text, variable: V.None, textId: "CONTENT" },
                { tag: "plain code", type: O.Barcode, variable: V.None, textId: "CONTENT" },
                { tag: "date", type: O.Text, variable: V.DateTime, textId: "DATE_TIME" },
                { tag: "counter", type: O.Text, variable: V.Counter, textId: "COUNTER" },
                { tag: "image", type: O.Image, variable: V.None, textId: "IMAGE" }]
    }

    // The tab set made ahead is what the first selection of each of these kinds shows, and the kind's
    // page waits for its tab: the selection makes no page, so it costs what later selections cost.
    function test_firstSelectionShowsAPageMadeAhead(data) {
        const ahead = createTemporaryObject(panelComponent, testCase)
        ahead.prepare()
        const madeAhead = findChild(ahead, "tabBarItem").children[0]
        verify(madeAhead)
        const wrapper = addObject(data.type, data.variable)
        const shown = findChild(ahead, "tabBarItem").children[0]
        compare(shown, madeAhead)
        compare(shown.objectWrapper, wrapper)
        const index = ahead.tabTextIds(wrapper).indexOf(data.textId)
        verify(index > 0, data.textId)
        const place = shown.stackLayout.children[index]
        verify(place.pageComponent !== undefined, data.textId + " waits for its tab")
        compare(place.page, null)
        compare(place.objectInterface, data.variable === ObjectInterfaceWrapper.VariableType.None
                                       ? wrapper : wrapper.variableContentInterfaceWrapper)
    }

    function test_restoredSelectionShowsWhatANewTabSetWould_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "font of a text", type: O.Text, variable: V.None, tab: 1,
              edit: wrapper => wrapper.fontFile.value = "Font_12x7.pcf" },
            { tag: "bold text on its style page", type: O.Text, variable: V.None, tab: 1,
              edit: wrapper => wrapper.isFontBold.value = !wrapper.isFontBold.value },
            { tag: "format of a date", type: O.Text, variable: V.DateTime,
              edit: wrapper => wrapper.variableContentInterfaceWrapper.dataFormatting.value
                    = DateTimeInterfaceWrapper.DateTimeFormatting.User },
            { tag: "sections of a counter", type: O.Text, variable: V.Counter,
              edit: wrapper => wrapper.variableContentInterfaceWrapper.numberOfSections.value = 3 },
            { tag: "rotation of a shape", type: O.Shape, variable: V.None,
              edit: wrapper => wrapper.rotationAngle.value = 90 },
            { tag: "line width of a shape", type: O.Shape, variable: V.None,
              edit: wrapper => wrapper.lineWidth.value = wrapper.lineWidth.value + 2 },
            { tag: "counter's sections page", type: O.Text, variable: V.Counter, tab: 2,
              edit: wrapper => wrapper.variableContentInterfaceWrapper.reversedSectionSequence.value = true },
            { tag: "moved code", type: O.Barcode, variable: V.None,
              edit: () => rendererWrapper.onObjectsMoved(4, 1) },
            { tag: "image kept transparent", type: O.Image, variable: V.None,
              edit: wrapper => wrapper.transparency.value = !wrapper.transparency.value }
        ]
    }

    // Undo and redo keep the selected object's wrapper and tab set; whatever tab was shown and
    // whatever the step changed, the panel then shows what a new tab set shows. An undo that takes
    // the object away shows the prompt; the redo brings it back unselected, and selecting it again
    // shows it as before.
    function test_restoredSelectionShowsWhatANewTabSetWould(data) {
        const wrapper = addObject(data.type, data.variable, 20)
        const set = tabSet()
        const tab = data.tab === undefined ? set.tabBar.count - 1 : data.tab
        set.tabBar.currentIndex = tab
        data.edit(wrapper)
        for (const step of ["undo", "redo", "undo"]) {
            set.tabBar.currentIndex = tab
            if (step === "undo")
                rendererWrapper.onUndoClicked()
            else
                rendererWrapper.onRedoClicked()
            compare(rendererWrapper.selectedObjects, [wrapper], step)
            compare(tabSet(), set, step)
            compare(differencesFromANewTabSet().slice(0, 3).join("\n"), "", step)
        }

        rendererWrapper.onUndoClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        compare(panelStack().currentIndex, 1)
        rendererWrapper.onRedoClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
        rendererWrapper.objectsListModel.updateSelection(0, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(panelStack().currentIndex, 0)
        compare(differencesFromANewTabSet().slice(0, 3).join("\n"), "")
    }

    function test_nextObjectOfTheKindForgetsTheLastOne_data() {
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "counter, sections typed", variable: V.Counter, row: "numberOfSections" },
            { tag: "counter, chooser opened", variable: V.Counter, row: "globalProperty" },
            { tag: "date-time, offset typed", variable: V.DateTime, row: "dateOffset" },
            { tag: "image, chooser opened", type: ObjectInterfaceWrapper.ObjectType.Image, variable: V.None,
              row: "imageProperty" }
        ]
    }

    // The next object of the same kind shows as in a new panel: nothing typed or opened for the last
    // object stays, also where both show the same values.
    function test_nextObjectOfTheKindForgetsTheLastOne(data) {
        const type = data.type === undefined ? ObjectInterfaceWrapper.ObjectType.Text : data.type
        addObject(type, data.variable, 5)
        addObject(type, data.variable, 60)
        const set = tabSet()
        const row = rowOnItsTab(set, data.row)
        verify(row && row.visible, data.row)
        if (row.chooser !== undefined) {
            row.chooser()
        } else {
            // Emptied, which is not acceptable, so handing edits on leaves it so.
            const input = row.spinBox.contentItem
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(input.text, "")
        }
        // The first object, the list's second row.
        rendererWrapper.objectsListModel.updateSelection(1, false)
        compare(panelStack().currentIndex, 0)
        compare(differencesFromANewTabSet().slice(0, 3).join("\n"), "")
    }

    // A row of a page after "COMMON", its tab shown: a page is made when its tab is first shown.
    function rowOnItsTab(set, name) {
        for (let i = 1; i < set.stackLayout.children.length; ++i) {
            set.tabBar.currentIndex = i
            const row = findChild(set.stackLayout.children[i], name)
            if (row)
                return row
        }
        return null
    }

    // The file a page after "COMMON" was made from: a placeholder's component, or the page's own type.
    function pageFile(page) {
        const made = page.pageComponent !== undefined ? page.pageComponent.url.toString() : String(page).split("_QMLTYPE")[0]
        return made.split("/").pop().replace(/\.qml$/, "")
    }

    // Each selection's pages are those of its kind while the script engine collects its garbage
    // between selections, as it does at random moments of a long session.
    function test_pagesStayWithTheirKind() {
        failOnWarning(/Cannot assign/)
        addEveryKind()
        const list = rendererWrapper.objectsListModel
        for (let round = 0; round < 12; ++round) {
            for (let row = 0; row < list.rowCount(); ++row) {
                list.updateSelection(row, false)
                gc()
                const wrapper = rendererWrapper.selectedObjects[0]
                const set = tabSet()
                const expected = panel.pageDescriptors(wrapper)
                compare(set.stackLayout.children.length, expected.length + 1, "round " + round + ", row " + row)
                for (let i = 0; i < expected.length; ++i) {
                    const page = set.stackLayout.children[i + 1]
                    const where = "round " + round + ", row " + row + ", tab " + expected[i].textId
                    compare(pageFile(page), expected[i].component.url.toString().split("/").pop().replace(/\.qml$/, ""), where)
                    verify(page.objectInterface === expected[i].objectInterface, where)
                }
            }
        }
    }

    function test_nextObjectsTabShowsWhatANewOneWould_data() {
        const O = ObjectInterfaceWrapper.ObjectType
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "style of a text, its page made", type: O.Text, variable: V.None, tab: "STYLE",
              change: wrapper => wrapper.letterSpacing.value += 3 },
            { tag: "code, its page made", type: O.Barcode, variable: V.None, tab: "CODE_1D_2D",
              change: wrapper => wrapper.borderType.value = 1 },
            { tag: "shape, its page made", type: O.Shape, variable: V.None, tab: "SHAPE",
              change: wrapper => wrapper.lineWidth.value += 1 },
            { tag: "sections of a counter, its page made", type: O.Text, variable: V.Counter, tab: "SECTIONS" },
            { tag: "content of a text", type: O.Text, variable: V.None, tab: "CONTENT",
              change: wrapper => wrapper.content.value += "x" }
        ]
    }

    // A tab clicked, its page shown and the pointer left over its button, then another object of the
    // same kind, which shows other values there, selected: the button stays, its page goes, and that
    // object's tab and page show what new ones would.
    function test_nextObjectsTabShowsWhatANewOneWould(data) {
        addObject(data.type, data.variable, 5)
        const wrapper = addObject(data.type, data.variable, 60)
        if (data.change)
            data.change(wrapper)
        const bar = tabSet().tabBar
        const index = panel.tabTextIds(wrapper).indexOf(data.tab)
        verify(index > 0, data.tab)
        tryVerify(() => bar.itemAt(index).width > 0 && bar.itemAt(index).x > 0)
        const button = bar.itemAt(index)
        mouseClick(button)
        tryCompare(bar, "currentIndex", index)
        const page = tabSet().stackLayout.children[index].page
        verify(page)
        mouseMove(button)
        // The first object, the list's second row.
        rendererWrapper.objectsListModel.updateSelection(1, false)
        compare(panelStack().currentIndex, 0)
        compare(bar.itemAt(index), button)
        verify(Array.from(tabSet().stackLayout.children).every(place => place.page !== page), "the page went with its object")
        compare(differencesFromANewTabSet().slice(0, 3).join("\n"), "")
    }

    // Typed into the content without Enter and handed on by the next selection, a text whose content
    // then reads the same: the kept area shows it as a new one would, with no edit of its own to undo.
    function test_keptContentAreaAfterAnEditOfTheSameText() {
        const first = addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.None, 5)
        const second = addObject(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.None, 60)
        second.content.value = first.content.value + "x"
        // The first object, the list's second row, shown in the content page kept from the second.
        const list = rendererWrapper.objectsListModel
        list.updateSelection(1, false)
        compare(rendererWrapper.selectedObjects, [first])
        const set = tabSet()
        set.tabBar.currentIndex = 2
        const area = findChild(set.stackLayout.children[2], "contentProperty").customTextArea
        const textArea = textEditIn(area)
        textArea.forceActiveFocus()
        textArea.cursorPosition = textArea.length
        keyClick("x")
        verify(textArea.canUndo)

        list.updateSelection(0, false)

        compare(rendererWrapper.selectedObjects, [second])
        compare(first.content.value, second.content.value)
        compare(differencesFromANewTabSet().slice(0, 3).join("\n"), "")
    }

    function test_editInAKeptPageIsHandedOn_data() {
        const V = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "name on the first tab", variable: V.None, row: "nameProperty", typed: "renamed",
              stored: wrapper => wrapper.name.value },
            { tag: "content of a text", variable: V.None, row: "contentProperty", typed: "typed",
              stored: wrapper => wrapper.content.value },
            { tag: "date-time offset", variable: V.DateTime, row: "dateOffset", typed: "4",
              stored: wrapper => String(wrapper.variableContentInterfaceWrapper.dateOffset.value) }
        ]
    }

    // Typed without Enter into a page the panel keeps, then another object of the same kind chosen in
    // the list, which takes no focus: the first object has the edit, the page shows the second as new.
    function test_editInAKeptPageIsHandedOn(data) {
        const first = addObject(ObjectInterfaceWrapper.ObjectType.Text, data.variable, 5)
        const second = addObject(ObjectInterfaceWrapper.ObjectType.Text, data.variable, 60)
        // The first object, the list's second row, and once more so that its pages are kept ones.
        const list = rendererWrapper.objectsListModel
        list.updateSelection(1, false)
        list.updateSelection(0, false)
        list.updateSelection(1, false)
        compare(rendererWrapper.selectedObjects, [first])
        const set = tabSet()
        const row = findChild(set.general, data.row) || rowOnItsTab(set, data.row)
        verify(row && row.visible, data.row)
        const input = row.spinBox ? row.spinBox.contentItem : row.customTextArea ? textEditIn(row.customTextArea)
                                                                                   : row.textField
        input.forceActiveFocus()
        input.selectAll()
        for (const character of data.typed)
            keyClick(character)
        verify(data.stored(first) !== data.typed)

        list.updateSelection(0, false)

        compare(rendererWrapper.selectedObjects, [second])
        compare(data.stored(first), data.typed)
        verify(data.stored(second) !== data.typed)
        compare(differencesFromANewTabSet().slice(0, 3).join("\n"), "")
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
        compare(set.objectWrapper, null)
        compare(set.stackLayout.children.length, 1)
        // Undo brings the object back through a new wrapper; the dropped pages stay quiet.
        rendererWrapper.onUndoClicked()
        compare(panelStack().currentIndex, rendererWrapper.selectedObjects.length === 1 ? 0 : 1)
        compare(findChild(panel, "tabBarItem").children.length, 1)
    }

    function test_closingTheProjectShowsThePrompt() {
        addObject(ObjectInterfaceWrapper.ObjectType.Shape)
        compare(panelStack().currentIndex, 0)
        const set = tabSet()
        rendererWrapper.isProjectOpened = false
        compare(panelStack().currentIndex, 1)
        compare(set.objectWrapper, null)
        compare(set.general.objectInterface, null)
        compare(set.geometry.objectInterface, null)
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
