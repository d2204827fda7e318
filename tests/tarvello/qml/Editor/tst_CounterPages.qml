import QtQuick
import QtQuick.Controls
import QtTest
import Common
import GlobalsManager
import RendererWrapper
import Editor as Editor

// The counter and sections pages over a text object with a counter of a real project.
TestCase {
    id: testCase

    name: "CounterPages"
    when: windowShown
    visible: true
    width: 700
    height: 900

    property url folder
    property var counter: null
    property int pictureCount: 0

    Component {
        id: counterPage

        // With the main window's palette, which every page inherits.
        Editor.Counter {
            width: 300
            palette: Constants.applicationPalette
        }
    }

    Component {
        id: sectionsPage

        // Beside the counter page, so that both take clicks.
        Editor.CounterSections {
            x: 350
            width: 300
            palette: Constants.applicationPalette
        }
    }

    Component {
        id: panelComponent

        // The property panel, which makes the pages as the program shows them.
        Editor.RightSideBar {
            width: 330
            height: 880
            palette: Constants.applicationPalette
        }
    }

    Component {
        id: picture

        Image {
            cache: false
        }
    }

    function init() {
        failOnWarning(/TypeError|Unable to assign|Cannot read property|Binding loop/)
        folder = testFiles.newFolder()
        verify(testFiles.makeFolder(folder + "/GlobalVariables"))
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "counters",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.Counter
        rendererWrapper.onSceneClicked(10, 2, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        counter = rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
        verify(counter)
        compare(counter.numberOfSections.value, 1)
    }

    function cleanup() {
        counter = null
        rendererWrapper.isProjectOpened = false
    }

    // The selected object's picture, fetched as the canvas fetches it: the wrappers re-read their values.
    function fetchPicture() {
        const uid = rendererWrapper.selectedObjects[0].uid
        const image = createTemporaryObject(picture, testCase,
                                            { source: "image://RendererWrapper/objects?id=" + uid + "?true&fetch=" + (++pictureCount) })
        compare(image.status, Image.Ready)
    }

    function selectedCounter() {
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
    }

    function createPage(component) {
        const page = createTemporaryObject(component, testCase, { objectInterface: counter })
        verify(page)
        return page
    }

    function part(parent, objectName) {
        const found = findChild(parent, objectName)
        verify(found, objectName)
        return found
    }

    // The column of section s in the sections page's stack, once the stack holds `count` of them.
    function sectionColumns(page) {
        const stack = part(page, "sectionsStackLayout")
        const columns = []
        for (let i = 0; i < stack.children.length; ++i) {
            const child = stack.children[i]
            if (child.modelData !== undefined)
                columns.push(child)
        }
        return columns
    }

    function sectionColumn(page, s) {
        return sectionColumns(page).find(column => column.modelData === s)
    }

    function sectionRow(page, s, objectName) {
        const column = sectionColumn(page, s)
        verify(column, "section " + s)
        waitForItemPolished(column)
        return part(column, objectName)
    }

    function selectorTexts(page) {
        const view = part(page, "sectionsView")
        const texts = []
        for (let i = 0; i < view.count; ++i) {
            const row = view.itemAtIndex(i)
            texts.push(row ? findChildText(row) : "")
        }
        return texts
    }

    function findChildText(item) {
        if (item.text !== undefined && typeof item.text === "string")
            return item.text
        for (let i = 0; i < item.children.length; ++i) {
            const text = findChildText(item.children[i])
            if (text !== "")
                return text
        }
        return ""
    }

    // The reset button joins its row of buttons when it appears; the row places it at its next polish.
    function clickReset(global) {
        tryVerify(() => global.resetButton.visible)
        waitForItemPolished(global.resetButton.parent)
        mouseClick(global.resetButton)
    }

    function stepUp(row) {
        mouseClick(row.spinBox.up.indicator)
    }

    function stepDown(row) {
        mouseClick(row.spinBox.down.indicator)
    }

    // The panel's page behind the tab of the given text, made current.
    function panelPage(panel, tabText) {
        const holder = part(panel, "tabBarItem")
        let tabSet = null
        for (let i = 0; i < holder.children.length; ++i) {
            if (holder.children[i].visible)
                tabSet = holder.children[i]
        }
        verify(tabSet)
        for (let i = 0; i < tabSet.tabBar.count; ++i) {
            if (tabSet.tabBar.itemAt(i).text === tabText) {
                tabSet.tabBar.currentIndex = i
                compare(tabSet.stackLayout.currentIndex, i)
                // A page made when its tab is first shown stands in a place of its own.
                const shown = tabSet.stackLayout.children[i]
                return shown.pageComponent !== undefined ? shown.page : shown
            }
        }
        fail("no tab " + tabText)
    }

    // Rows one below the other in their column, each as wide as the column, none of no size.
    function verifyStacked(column, names) {
        verify(column.width > 0, "column width")
        let bottom = -1
        for (const name of names) {
            const row = part(column, name)
            compare(row.width, column.width, name)
            verify(row.height > 0, name)
            verify(row.y > bottom, name + " below the row before")
            bottom = row.y + row.height - 1
        }
        verify(bottom < column.height, "the column holds its rows")
    }

    // The first showing of each page, for each origin of the counter: placed from the palette,
    // read from a project file, linked to a global counter. No row waits for a later change.
    function test_firstShowLaysOutEveryRow_data() {
        return [
            { tag: "placed from the palette", origin: "palette" },
            { tag: "read from a file", origin: "file" },
            { tag: "linked to a global counter", origin: "global" }
        ]
    }

    function test_firstShowLaysOutEveryRow(data) {
        if (data.origin === "file") {
            verify(fileSystemManager.onSaveClicked(rendererWrapper))
            const file = rendererWrapper.openedProject
            counter = null
            fileSystemManager.onOpenProjectClicked(rendererWrapper, Qt.resolvedUrl("file://" + file))
            verify(rendererWrapper.isProjectOpened)
        } else if (data.origin === "global") {
            verify(fileSystemManager.globalsManager.onCreateGlobalVariableClicked(
                       folder, "Lot", GlobalsManager.GlobalVariableTypes.Counter))
            fileSystemManager.globalsManager.onSaveGlobalVariableClicked()
            counter.globalObjectName.value = "Lot"
            fetchPicture()
            tryVerify(() => counter.isGlobal)
        }
        rendererWrapper.onOutsideSceneClicked()
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        rendererWrapper.objectsListModel.updateSelection(0, false)
        const shown = selectedCounter()
        compare(shown.isGlobal, data.origin === "global")

        const sections = panelPage(panel, "Sections")
        const stack = part(sections, "sectionsStackLayout")
        const column = sectionColumn(sections, 0)
        verify(column)
        tryVerify(() => column.visible && column.height > 0, 1000, "the section's column is laid out")
        verifyStacked(column, ["minimumValue", "maximumValue", "startMode", "startValue", "countingDirection",
                               "step", "fillCharacter", "suffix", "visible"])
        verify(stack.height >= column.height)
        verify(sections.implicitHeight >= stack.y + column.height)

        const step = part(column, "step")
        if (data.origin === "global") {
            verify(!column.enabled)
        } else {
            const before = shown.sections[0].step.value
            stepUp(step)
            compare(shown.sections[0].step.value, before + 1)
            compare(step.spinBox.value, before + 1)
        }

        const counterPage = panelPage(panel, "Counter")
        const counterColumn = part(counterPage, "counterColumn")
        tryVerify(() => counterColumn.height > 0, 1000, "the counter's column is laid out")
        verifyStacked(counterColumn, ["numberOfSections", "reversedSectionSequence"])
    }

    function test_counterPageShowsAndWritesItsRows() {
        const page = createPage(counterPage)
        compare(part(page, "counterTitle").textObject.text, "Counter")
        const global = part(page, "globalProperty")
        compare(global.content, "Global variable")
        compare(global.textField.text, "")
        verify(page.isValid)
        const column = part(page, "counterColumn")
        verify(column.enabled)
        tryCompare(column, "width", 280)
        const sections = part(page, "numberOfSections")
        compare(sections.content, "Number of counter sections")
        compare(sections.width, 280)
        compare(sections.spinBox.value, 1)
        compare(sections.spinBox.from, 1)
        compare(sections.spinBox.to, 3)
        const reversed = part(page, "reversedSectionSequence")
        compare(reversed.text, "Invert section order")
        compare(reversed.checked, false)
        tryCompare(page, "implicitHeight", 40 + global.height + 10 + column.height)

        stepUp(sections)
        compare(counter.numberOfSections.value, 2)
        compare(counter.sections.length, 2)
        mouseClick(reversed)
        compare(counter.reversedSectionSequence.value, true)
        verify(rendererWrapper.isUndoEnabled)

        // Each edit is one step; undo restores the object in place, and the page keeps its wrapper,
        // which shows the sections of the restored counter.
        rendererWrapper.onUndoClicked()
        compare(page.objectInterface, counter)
        let restored = selectedCounter()
        compare(restored, counter)
        compare(restored.reversedSectionSequence.value, false)
        compare(restored.numberOfSections.value, 2)
        rendererWrapper.onUndoClicked()
        restored = selectedCounter()
        compare(restored.numberOfSections.value, 1)
        compare(restored.sections.length, 1)
    }

    function test_numberOfSectionsStopsAtItsBounds() {
        const page = createPage(counterPage)
        const sections = part(page, "numberOfSections")
        const snapshots = createTemporaryObject(spyComponent, testCase,
                                                { target: counter, signalName: "propertyAboutToBeModified" })
        stepDown(sections)
        compare(counter.numberOfSections.value, 1)
        compare(snapshots.count, 0)
        stepUp(sections)
        stepUp(sections)
        stepUp(sections)
        compare(counter.numberOfSections.value, 3)
        compare(sections.spinBox.value, 3)
    }

    // Stored outside the bounds (a project file may hold any count): shown and marked, never rewritten.
    function test_outOfRangeCountShownInvalidNotRewritten() {
        counter.numberOfSections.value = 4
        compare(counter.numberOfSections.value, 4)
        const written = createTemporaryObject(spyComponent, testCase,
                                              { target: counter.numberOfSections, signalName: "valueChanged" })
        const page = createPage(counterPage)
        const sectionsPageItem = createPage(sectionsPage)
        const field = part(page, "numberOfSections").spinBox.contentItem
        tryCompare(field, "text", "4")
        verify(!field.acceptableInput)
        compare(field.background.color, Constants.invalidValue)
        // The sections page lists what is stored.
        tryCompare(part(sectionsPageItem, "sectionsView"), "count", 4)
        tryVerify(() => sectionColumns(sectionsPageItem).length === 4)
        compare(counter.numberOfSections.value, 4)
        compare(written.count, 0)

        // The user's own step writes a value within the bounds.
        stepDown(part(page, "numberOfSections"))
        compare(counter.numberOfSections.value, 2)
        tryCompare(field, "text", "2")
        verify(field.acceptableInput)
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function test_sectionNumbering_data() {
        return [
            { tag: "one section", count: 1, reversed: false, texts: ["Section 1"], stackIndex: 0 },
            { tag: "three sections", count: 3, reversed: false, texts: ["Section 3", "Section 2", "Section 1"], stackIndex: 2 },
            { tag: "three inverted", count: 3, reversed: true, texts: ["Section 1", "Section 2", "Section 3"], stackIndex: 0 }
        ]
    }

    function test_sectionNumbering(data) {
        counter.numberOfSections.value = data.count
        counter.reversedSectionSequence.value = data.reversed
        const page = createPage(sectionsPage)
        compare(part(page, "chooseSectionTitle").textObject.text, "Choose section")
        const selector = part(page, "counterSectionsSelector")
        tryCompare(part(page, "sectionsView"), "count", data.count)
        tryCompare(selector, "height", 40 * data.count)
        compare(selector.currentIndex, 0)
        tryVerify(() => selectorTexts(page).join() === data.texts.join(), 5000, selectorTexts(page).join())
        compare(part(page, "sectionTitle").textObject.text, data.texts[0])
        const stack = part(page, "sectionsStackLayout")
        compare(stack.currentIndex, data.stackIndex)
        tryVerify(() => sectionColumns(page).length === data.count)
        // The shown column edits the section that the title names.
        compare(sectionRow(page, data.stackIndex, "minimumValue").valueProperty, counter.sections[data.stackIndex].min)
        verify(sectionColumn(page, data.stackIndex).visible)
        tryCompare(page, "implicitHeight", 40 + selector.height + 10 + 40 + stack.height)
    }

    function test_selectorClickAndInversion() {
        counter.numberOfSections.value = 3
        const page = createPage(sectionsPage)
        const view = part(page, "sectionsView")
        tryCompare(view, "count", 3)
        const selector = part(page, "counterSectionsSelector")
        waitForRendering(selector)
        const second = view.itemAtIndex(1)
        verify(second)
        mouseClick(second)
        compare(selector.currentIndex, 1)
        compare(part(page, "sectionTitle").textObject.text, "Section 2")
        compare(part(page, "sectionsStackLayout").currentIndex, 1)
        const rowColour = findChildColour(view.itemAtIndex(1))
        compare(rowColour, Constants.applicationPalette.highlight)
        compare(findChildColour(view.itemAtIndex(0)), Constants.applicationPalette.midlight)

        // Inversion keeps the row, which now stands for another section.
        mouseClick(view.itemAtIndex(2))
        compare(part(page, "sectionTitle").textObject.text, "Section 1")
        compare(part(page, "sectionsStackLayout").currentIndex, 0)
        counter.reversedSectionSequence.value = true
        compare(selector.currentIndex, 2)
        compare(part(page, "sectionTitle").textObject.text, "Section 3")
        compare(part(page, "sectionsStackLayout").currentIndex, 2)
    }

    // The section list by keys alone: Tab reaches it, the arrows and Home and End move the framed row,
    // which is the section shown.
    function test_selectorByKeyboard_data() {
        return [
            { tag: "down", keys: [Qt.Key_Down], current: 1, title: "Section 2" },
            { tag: "end", keys: [Qt.Key_End], current: 2, title: "Section 1" },
            { tag: "end then up", keys: [Qt.Key_End, Qt.Key_Up], current: 1, title: "Section 2" },
            { tag: "home", keys: [Qt.Key_Down, Qt.Key_Home], current: 0, title: "Section 3" },
            { tag: "space keeps the row", keys: [Qt.Key_Down, Qt.Key_Space], current: 1, title: "Section 2" },
            // A click gives the list the keys at the clicked row, as on any desktop.
            { tag: "clicked, then down", click: 1, keys: [Qt.Key_Down], current: 2, title: "Section 1" },
            { tag: "clicked, then home", click: 2, keys: [Qt.Key_Home], current: 0, title: "Section 3" }
        ]
    }

    function test_selectorByKeyboard(data) {
        counter.numberOfSections.value = 3
        const page = createPage(sectionsPage)
        const view = part(page, "sectionsView")
        tryCompare(view, "count", 3)
        if (data.click !== undefined) {
            waitForRendering(part(page, "counterSectionsSelector"))
            mouseClick(view.itemAtIndex(data.click))
            tryVerify(() => view.rowsHaveFocus, 5000, "reached with a click")
            compare(view.currentIndex, data.click)
        } else {
            for (let tabs = 0; tabs < 10 && !view.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(view.activeFocus, "reached with Tab")
        }
        for (const key of data.keys)
            keyClick(key)
        compare(part(page, "counterSectionsSelector").currentIndex, data.current)
        compare(part(page, "sectionTitle").textObject.text, data.title)
        tryVerify(() => view.currentItem !== null && view.highlightItem.y === view.currentItem.y)
        verify(view.highlightItem.children[0].visible)
        compare(findChildColour(view.currentItem), Constants.applicationPalette.highlight)
    }

    function findChildColour(item) {
        return item.children[0].color
    }

    function test_countChangeRebuildsSections() {
        counter.numberOfSections.value = 2
        const page = createPage(sectionsPage)
        tryVerify(() => sectionColumns(page).length === 2)
        const oldSections = counter.sections
        const selector = part(page, "counterSectionsSelector")
        compare(part(page, "sectionTitle").textObject.text, "Section 2")

        counter.numberOfSections.value = 3
        compare(counter.sections.length, 3)
        tryCompare(part(page, "sectionsView"), "count", 3)
        // The top row, now section 3, is current.
        compare(selector.currentIndex, 0)
        compare(part(page, "sectionTitle").textObject.text, "Section 3")
        tryVerify(() => sectionColumns(page).length === 3)
        for (let s = 0; s < 3; ++s) {
            compare(sectionRow(page, s, "step").valueProperty, counter.sections[s].step)
            compare(sectionRow(page, s, "suffix").textField.text, counter.sections[s].suffix.value)
        }
        verify(sectionColumn(page, 2).visible)

        counter.numberOfSections.value = 1
        tryVerify(() => sectionColumns(page).length === 1)
        compare(sectionRow(page, 0, "step").valueProperty, counter.sections[0].step)
        compare(part(page, "sectionTitle").textObject.text, "Section 1")
    }

    function test_sectionEditsReachTheLibraryAndUndo() {
        const page = createPage(sectionsPage)
        tryVerify(() => sectionColumns(page).length === 1)
        const section = counter.sections[0]
        const step = sectionRow(page, 0, "step")
        compare(step.content, "Step")
        compare(step.spinBox.value, section.step.value)
        const stepBefore = section.step.value
        stepUp(step)
        compare(section.step.value, stepBefore + 1)

        // Start mode: the list as the user moves through it with the keys.
        const startMode = sectionRow(page, 0, "startMode")
        const startValue = sectionRow(page, 0, "startValue")
        const direction = sectionRow(page, 0, "countingDirection")
        compare(section.counterStartOption.value, CounterSectionInterfaceWrapper.CounterStartOption.LastValue)
        compare(startMode.comboBox.currentIndex, startMode.comboBox.indexOfValue(section.counterStartOption.value))
        startMode.comboBox.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(qsTrId(startMode.comboBox.currentText), "Min")
        // Held while the box keeps the focus, as typed text is; leaving it hands the choice on.
        compare(section.counterStartOption.value, CounterSectionInterfaceWrapper.CounterStartOption.LastValue)
        keyClick(Qt.Key_Tab)
        compare(section.counterStartOption.value, CounterSectionInterfaceWrapper.CounterStartOption.MinimumValue)
        fetchPicture()
        verify(!section.startValue.isEnabled)
        tryCompare(startValue, "visible", false)
        tryCompare(direction, "y", startMode.y + startMode.height + 10)
        startMode.comboBox.forceActiveFocus()
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Tab)
        compare(section.counterStartOption.value, CounterSectionInterfaceWrapper.CounterStartOption.StartValue)
        fetchPicture()
        tryCompare(startValue, "visible", true)

        const fill = sectionRow(page, 0, "fillCharacter")
        compare(fill.comboBox.count, 3)
        compare(qsTrId(fill.comboBox.textAt(0)), "Without")
        compare(qsTrId(fill.comboBox.textAt(1)), "0")
        compare(qsTrId(fill.comboBox.textAt(2)), "Space")

        // The suffix is written when the field accepts.
        const suffix = sectionRow(page, 0, "suffix")
        mouseClick(suffix.textField)
        tryVerify(() => suffix.textField.activeFocus)
        suffix.textField.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(section.suffix.value, "")
        keyClick(Qt.Key_Return)
        compare(section.suffix.value, "ab")

        const visibleRow = sectionRow(page, 0, "visible")
        compare(visibleRow.text, "Visible")
        verify(visibleRow.checked)
        mouseClick(visibleRow)
        compare(section.visible.value, false)

        // One undo step per edit, back to the step.
        rendererWrapper.onUndoClicked()
        let restored = selectedCounter().sections[0]
        compare(restored.visible.value, true)
        rendererWrapper.onUndoClicked()
        restored = selectedCounter().sections[0]
        compare(restored.suffix.value, "")
        // The start mode went from "Last value" to "Min" (two keys, one choice) and then to "Start value".
        rendererWrapper.onUndoClicked()
        restored = selectedCounter().sections[0]
        compare(restored.counterStartOption.value, CounterSectionInterfaceWrapper.CounterStartOption.MinimumValue)
        rendererWrapper.onUndoClicked()
        restored = selectedCounter().sections[0]
        compare(restored.counterStartOption.value, CounterSectionInterfaceWrapper.CounterStartOption.LastValue)
        compare(restored.step.value, stepBefore + 1)
        rendererWrapper.onUndoClicked()
        restored = selectedCounter().sections[0]
        compare(restored.step.value, stepBefore)
    }

    function test_sectionModelRowsFollowTheirSection() {
        const section = counter.sections[0]
        const model = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Editor/VariableProperties/CounterSectionsModel.qml"),
                                            testCase, { section: section, itemsWidth: 150 })
        verify(model)
        compare(model.count, 9)
        const names = ["minimumValue", "maximumValue", "startMode", "startValue", "countingDirection", "step",
                       "fillCharacter", "suffix", "visible"]
        for (let i = 0; i < names.length; ++i) {
            compare(model.get(i).objectName, names[i])
            compare(model.get(i).width, 150)
            verify(model.get(i).enabled)
        }
        compare(model.get(0).content, "Minimum value")
        compare(model.get(0).spinBox.value, section.min.value)
        compare(model.get(1).spinBox.value, section.max.value)
        compare(model.get(1).spinBox.to, section.max.max)
        compare(qsTrId(model.get(2).comboBox.textAt(0)), "Last value")
        compare(qsTrId(model.get(2).comboBox.textAt(3)), "Max")
        compare(model.get(4).comboBox.currentValue, section.countingDirection.value)
    }

    function test_globalCounterLinksAndUnlinks() {
        const created = fileSystemManager.globalsManager.onCreateGlobalVariableClicked(
                          folder, "Lot", GlobalsManager.GlobalVariableTypes.Counter)
        verify(created)
        created.numberOfSections.value = 2
        fileSystemManager.globalsManager.onSaveGlobalVariableClicked()
        compare(fileSystemManager.globalsManager.globalCounters, ["Lot"])

        const page = createPage(counterPage)
        const sectionsPageItem = createPage(sectionsPage)
        tryVerify(() => sectionColumns(sectionsPageItem).length === 1)
        const global = part(page, "globalProperty")
        const selector = global.chooser()
        compare(selector.state, "globalVariables")
        compare(selector.globalVariablesModel, ["Lot"])

        // Cancelling writes nothing.
        selector.show()
        tryCompare(selector, "visible", true)
        selector.selectedFile = "Lot"
        selector.dialog.reject()
        tryCompare(selector, "visible", false)
        compare(counter.globalObjectName.value, "")

        selector.show()
        tryCompare(selector, "visible", true)
        selector.selectedFile = "Lot"
        selector.dialog.accept()
        tryCompare(selector, "visible", false)
        compare(counter.globalObjectName.value, "Lot")
        compare(global.textField.text, "Lot")
        fetchPicture()
        tryVerify(() => counter.isGlobal)
        verify(page.isValid)
        compare(global.textField.background.color, global.textField.palette.buttonText)

        // The linked counter's two sections, shown in disabled rows; the list still switches sections.
        compare(counter.numberOfSections.value, 2)
        const column = part(page, "counterColumn")
        verify(!column.enabled)
        verify(!part(page, "numberOfSections").enabled)
        tryVerify(() => sectionColumns(sectionsPageItem).length === 2)
        compare(sectionRow(sectionsPageItem, 1, "step").valueProperty, counter.sections[1].step)
        verify(!sectionColumn(sectionsPageItem, 0).enabled)
        verify(!sectionColumn(sectionsPageItem, 1).enabled)
        const view = part(sectionsPageItem, "sectionsView")
        tryCompare(view, "count", 2)
        waitForRendering(view)
        mouseClick(view.itemAtIndex(1))
        compare(part(sectionsPageItem, "counterSectionsSelector").currentIndex, 1)
        compare(part(sectionsPageItem, "sectionTitle").textObject.text, "Section 1")

        // A click on a disabled row changes nothing.
        mouseClick(part(page, "reversedSectionSequence"))
        compare(counter.reversedSectionSequence.value, false)

        // The reset button unlinks and gives the counter its own settings back.
        verify(global.resetButton.visible)
        clickReset(global)
        compare(counter.globalObjectName.value, "")
        fetchPicture()
        tryVerify(() => !counter.isGlobal)
        compare(counter.numberOfSections.value, 1)
        verify(column.enabled)
        tryVerify(() => sectionColumns(sectionsPageItem).length === 1)
        verify(sectionColumn(sectionsPageItem, 0).enabled)
        verify(!global.resetButton.visible)
        verify(rendererWrapper.isUndoEnabled)
    }

    function test_unknownGlobalNameMarksThePage() {
        const page = createPage(counterPage)
        const global = part(page, "globalProperty")
        counter.globalObjectName.value = "Missing"
        fetchPicture()
        compare(global.textField.text, "Missing")
        tryCompare(page, "isValid", false)
        compare(global.textField.background.color, Constants.invalidValue)
        tryVerify(() => counter.isGlobal)
        verify(!part(page, "counterColumn").enabled)
        clickReset(global)
        compare(counter.globalObjectName.value, "")
        fetchPicture()
        tryCompare(page, "isValid", true)
        verify(part(page, "counterColumn").enabled)
    }

    function test_pagesSurviveDeletionOfTheirObject() {
        counter.numberOfSections.value = 2
        const page = createPage(counterPage)
        const sectionsPageItem = createPage(sectionsPage)
        tryVerify(() => sectionColumns(sectionsPageItem).length === 2)
        const sections = part(page, "numberOfSections")
        const step = sectionRow(sectionsPageItem, 1, "step")
        const title = part(sectionsPageItem, "sectionTitle").textObject.text

        rendererWrapper.onDeleteClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        tryVerify(() => page.objectInterface === null)
        verify(sectionsPageItem.objectInterface === null)
        // What was shown stays; edits go nowhere.
        compare(sections.spinBox.value, 2)
        compare(part(sectionsPageItem, "sectionTitle").textObject.text, title)
        verify(page.isValid)
        stepUp(sections)
        wait(0)
        verify(sectionsPageItem.isValid)
    }
}
