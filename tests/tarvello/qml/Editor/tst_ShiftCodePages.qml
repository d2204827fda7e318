import QtQuick
import QtQuick.Controls
import QtTest
import Common
import GlobalsManager
import RendererWrapper
import Editor as Editor

// The shift-code page and its two parts over a text object with a shift code of a real project.
TestCase {
    id: testCase

    name: "ShiftCodePages"
    when: windowShown
    visible: true
    width: 400
    height: 900

    property url folder
    property var shiftCode: null
    property int pictureCount: 0
    readonly property string timeRule: "A time from 00:00 to 23:59, as hours and minutes."

    Component {
        id: shiftCodePage

        // With the main window's palette, which every page inherits.
        Editor.ShiftCode {
            width: 300
            palette: Constants.applicationPalette
        }
    }

    Component {
        id: picture

        Image {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        failOnWarning(/TypeError|Unable to assign|Cannot read property|Binding loop|ReferenceError/)
        folder = testFiles.newFolder()
        verify(testFiles.makeFolder(folder + "/GlobalVariables"))
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "shifts",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.ShiftCode
        rendererWrapper.onSceneClicked(10, 2, false)
        shiftCode = selectedShiftCode()
        verify(shiftCode)
        compare(shiftCode.entries.length, 0)
    }

    function cleanup() {
        shiftCode = null
        rendererWrapper.isProjectOpened = false
    }

    function selectedShiftCode() {
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
    }

    // The selected object's picture, fetched as the canvas fetches it: the wrappers re-read their values.
    function fetchPicture() {
        const uid = rendererWrapper.selectedObjects[0].uid
        const image = createTemporaryObject(picture, testCase,
                                            { source: "image://RendererWrapper/objects?id=" + uid + "?true&fetch=" + (++pictureCount) })
        compare(image.status, Image.Ready)
    }

    // Entries made through the wrapper, each moved to its start time.
    function addEntries(starts, contents) {
        for (let i = 0; i < starts.length; ++i) {
            shiftCode.addEntry()
            const entry = shiftCode.selectedEntry
            verify(entry)
            entry.startTime.value = starts[i]
            compare(entry.startTime.value, starts[i])
            if (contents)
                entry.content.value = contents[i]
        }
        shiftCode.selectedEntry = null
    }

    function createPage() {
        const page = createTemporaryObject(shiftCodePage, testCase, { objectInterface: shiftCode })
        verify(page)
        return page
    }

    function part(parent, objectName) {
        const found = findChild(parent, objectName)
        verify(found, objectName)
        return found
    }

    function tableRow(page, i) {
        return part(page, "entryList").itemAtIndex(i)
    }

    // The table's rows top to bottom, each as "start-end-content".
    function tableTexts(page) {
        const list = part(page, "entryList")
        const texts = []
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            if (!row)
                return "row " + i + " missing"
            texts.push(findChild(row, "startText").text + "-" + findChild(row, "endText").text + "-"
                       + findChild(row, "contentText").text)
        }
        return texts.join(",")
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        field.selectAll()
        keyClick(Qt.Key_Delete)
        field.cursorPosition = 0
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function leaveField(page) {
        part(page, "shiftCodeTitle").forceActiveFocus()
    }

    function test_emptyPage() {
        const page = createPage()
        compare(part(page, "shiftCodeTitle").textObject.text, "Shift code")
        const global = part(page, "globalProperty")
        compare(global.content, "Global variable")
        compare(global.textField.text, "")
        verify(page.isValid)
        const manager = part(page, "entryManager")
        tryCompare(manager, "width", 280)
        compare(manager.height, 65)
        const table = part(manager, "entryTable")
        compare(table.width, 280 - 25 - 5)
        compare(table.color, Constants.applicationPalette.buttonText)
        const buttons = part(manager, "entryButtons")
        compare(buttons.x, 280 - 25)
        verify(buttons.enabled)
        compare(buttons.opacity, 1.0)
        const header = part(manager, "entryHeader")
        const headerTexts = []
        for (let i = 0; i < header.children[0].children[0].children.length; ++i) {
            const child = header.children[0].children[0].children[i]
            if (child.text !== undefined)
                headerTexts.push(child.text)
        }
        compare(headerTexts.join(), "START,END,CONTENT")
        compare(part(page, "entryList").count, 0)

        // Nothing selected: both rows are disabled, and removing does nothing.
        const column = part(page, "entryColumn")
        verify(column.enabled)
        const start = part(page, "startTime")
        const content = part(page, "content")
        compare(start.labelText, "Start time [HH:MM]")
        compare(content.labelText, "Content")
        verify(!start.enabled)
        verify(!content.enabled)
        tryCompare(start, "width", 280)
        compare(content.width, 280)
        compare(start.y, 0)
        compare(content.y, start.height + 10)
        compare(column.y, manager.y + 65 + 20)
        tryCompare(page, "implicitHeight", 40 + global.height + 10 + 65 + 20 + column.height)
        const written = createTemporaryObject(spyComponent, testCase,
                                              { target: shiftCode, signalName: "propertyAboutToBeModified" })
        mouseClick(part(manager, "removeEntryButton"))
        compare(shiftCode.entries.length, 0)
        compare(written.count, 0)
    }

    function test_addEntry_data() {
        return [
            { tag: "no entries", starts: [], added: "00:00" },
            { tag: "after the latest", starts: ["06:00", "14:00"], added: "14:01" },
            { tag: "wrapping past midnight", starts: ["23:59", "00:00"], added: "00:01" }
        ]
    }

    function test_addEntry(data) {
        addEntries(data.starts)
        const page = createPage()
        const list = part(page, "entryList")
        tryCompare(list, "count", data.starts.length)
        const written = createTemporaryObject(spyComponent, testCase, { target: shiftCode, signalName: "propertyChanged" })
        mouseClick(part(page, "addEntryButton"))
        compare(written.count, 1)
        compare(shiftCode.entries.length, data.starts.length + 1)
        const added = shiftCode.selectedEntry
        verify(added)
        compare(added.startTime.value, data.added)
        compare(added.content.value, "")
        verify(rendererWrapper.isUndoEnabled)

        // The new entry is selected, listed in order and edited by the rows.
        tryCompare(list, "count", data.starts.length + 1)
        const start = part(page, "startTime")
        verify(start.enabled)
        verify(part(page, "content").enabled)
        compare(start.textField.text, data.added)
        compare(start.textField.content, data.added)
        const sorted = data.starts.concat([data.added]).sort()
        const index = sorted.indexOf(data.added)
        tryVerify(() => tableRow(page, index) && findChild(tableRow(page, index), "startText").text === data.added)
        compare(tableRow(page, index).color, Constants.applicationPalette.highlight)
        for (let i = 0; i < sorted.length; ++i) {
            if (i !== index)
                compare(tableRow(page, i).color, Constants.applicationPalette.buttonText)
        }

        // One undo step.
        rendererWrapper.onUndoClicked()
        compare(selectedShiftCode().entries.length, data.starts.length)
    }

    function test_sortedTableAndEndTimes() {
        addEntries(["22:00", "06:00", "14:00"], ["C", "A", "B"])
        fetchPicture()
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 3)
        tryVerify(() => tableTexts(page) === "06:00-14:00-A,14:00-22:00-B,22:00-06:00-C", 5000, tableTexts(page))
        // The wrapper keeps its own order.
        compare(shiftCode.entries[0].startTime.value, "22:00")

        // A click on a sorted row selects the entry shown in it.
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 1))
        compare(shiftCode.selectedEntry.startTime.value, "14:00")
        compare(part(page, "startTime").textField.text, "14:00")
        compare(part(page, "content").textField.text, "B")
        compare(tableRow(page, 1).color, Constants.applicationPalette.highlight)
        mouseClick(tableRow(page, 0))
        compare(shiftCode.selectedEntry.startTime.value, "06:00")
        compare(tableRow(page, 1).color, Constants.applicationPalette.buttonText)
        compare(tableRow(page, 0).color, Constants.applicationPalette.highlight)
    }

    function test_oneEntryHasNoEndTime() {
        addEntries(["08:30"], ["Day"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 1)
        tryVerify(() => tableTexts(page) === "08:30--Day", 5000, tableTexts(page))
    }

    function test_startTimeEditMovesTheRowAndUndoes() {
        addEntries(["06:00", "14:00", "22:00"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 3)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 0))
        const moved = shiftCode.selectedEntry
        compare(moved.startTime.value, "06:00")
        const field = part(page, "startTime").textField

        typeInto(field, "2300")
        compare(field.text, "23:00")
        verify(field.acceptableInput)
        compare(moved.startTime.value, "06:00")
        keyClick(Qt.Key_Return)
        compare(moved.startTime.value, "23:00")
        compare(moved.startTime.minutesSinceStartOfDay, 23 * 60)
        // The row moves at once; the end times follow at the next refresh.
        tryVerify(() => tableTexts(page).startsWith("14:00") && tableTexts(page).split(",")[2].startsWith("23:00"),
                  5000, tableTexts(page))
        fetchPicture()
        tryVerify(() => tableTexts(page) === "14:00-22:00-,22:00-23:00-,23:00-14:00-", 5000, tableTexts(page))
        compare(tableRow(page, 2).color, Constants.applicationPalette.highlight)

        rendererWrapper.onUndoClicked()
        const restored = selectedShiftCode()
        const starts = restored.entries.map(entry => entry.startTime.value).sort()
        compare(starts.join(), "06:00,14:00,22:00")
        // The entries made anew by undo and redo are shown in start order too.
        compare(restored, shiftCode)
        tryVerify(() => tableTexts(page) === "06:00-14:00-,14:00-22:00-,22:00-06:00-", 5000, tableTexts(page))
        rendererWrapper.onRedoClicked()
        tryVerify(() => tableTexts(page) === "14:00-22:00-,22:00-23:00-,23:00-14:00-", 5000, tableTexts(page))
    }

    // Typed as users type: over a selection, over the shown time from its start, with or without the colon.
    function test_typedTimeIsTheTimeStored_data() {
        return [
            { tag: "select all, 2200", select: true, keys: "2200" },
            { tag: "select all, 22:00", select: true, keys: "22:00" },
            { tag: "over 14:01 from its start, 2200", select: false, keys: "2200" },
            { tag: "over 14:01 from its start, 22:00", select: false, keys: "22:00" }
        ]
    }

    function test_typedTimeIsTheTimeStored(data) {
        addEntries(["06:00", "14:01"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 2)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 1))
        const entry = shiftCode.selectedEntry
        compare(entry.startTime.value, "14:01")
        const field = part(page, "startTime").textField
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        if (data.select)
            keySequence(StandardKey.SelectAll)
        else
            keyClick(Qt.Key_Home)
        for (const key of data.keys)
            keyClick(key)
        compare(field.text, "22:00")
        verify(field.acceptableInput)
        keyClick(Qt.Key_Return)
        compare(entry.startTime.value, "22:00")
    }

    // A keystroke the field does not take is told on the field, and the time stays as it was.
    function test_refusedKeystrokeIsTold() {
        addEntries(["06:00"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 1)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 0))
        const field = part(page, "startTime").textField
        mouseClick(field)
        tryVerify(() => field.activeFocus)
        keyClick(Qt.Key_Home)
        keyClick("x")
        tryCompare(field, "shownRefusal", testCase.timeRule)
        compare(field.text, "06:00")
        compare(field.ToolTip.text, testCase.timeRule)
        tryCompare(field.ToolTip, "visible", true)
        // The next keystroke taken ends the word.
        keyClick("1")
        compare(field.text, "16:00")
        tryCompare(field, "shownRefusal", "")
        leaveField(page)
        tryCompare(field.ToolTip, "visible", false)
    }

    function test_startTimeRefusesBadTimes_data() {
        return [
            { tag: "hour 24", text: "2400", shown: "24:00", told: testCase.timeRule },
            { tag: "minute 60", text: "1260", shown: "12:60", told: testCase.timeRule },
            { tag: "another entry's time", text: "1400", shown: "14:00", told: "Another entry starts at 14:00." },
            { tag: "incomplete", text: "12", shown: "12:", told: testCase.timeRule }
        ]
    }

    function test_startTimeRefusesBadTimes(data) {
        addEntries(["06:00", "14:00"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 2)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 0))
        const entry = shiftCode.selectedEntry
        const written = createTemporaryObject(spyComponent, testCase,
                                              { target: shiftCode, signalName: "propertyAboutToBeModified" })
        const field = part(page, "startTime").textField
        typeInto(field, data.text)
        verify(!field.acceptableInput)
        compare(field.text.replace(/ /g, ""), data.shown)
        // Kept as typed, marked, and told why while the field has the focus.
        compare(field.shownRefusal, data.told)
        keyClick(Qt.Key_Return)
        compare(entry.startTime.value, "06:00")
        leaveField(page)
        tryCompare(field, "text", "06:00")
        compare(entry.startTime.value, "06:00")
        compare(written.count, 0)
    }

    function test_ownTimeAcceptedWithoutChange() {
        addEntries(["06:00", "14:00"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 2)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 0))
        const written = createTemporaryObject(spyComponent, testCase, { target: shiftCode, signalName: "propertyChanged" })
        const field = part(page, "startTime").textField
        typeInto(field, "0600")
        verify(field.acceptableInput)
        keyClick(Qt.Key_Return)
        compare(written.count, 0)
        compare(shiftCode.selectedEntry.startTime.value, "06:00")
    }

    function test_contentEditReachesTheLibraryAndUndoes() {
        addEntries(["06:00"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 1)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 0))
        const entry = shiftCode.selectedEntry
        const field = part(page, "content").textField
        typeInto(field, "Early")
        compare(entry.content.value, "")
        keyClick(Qt.Key_Return)
        compare(entry.content.value, "Early")
        tryVerify(() => tableTexts(page) === "06:00--Early", 5000, tableTexts(page))

        // The object is restored in place: the page keeps its wrapper, which shows the restored entries,
        // none of them chosen.
        rendererWrapper.onUndoClicked()
        compare(selectedShiftCode(), shiftCode)
        compare(page.objectInterface, shiftCode)
        compare(shiftCode.selectedEntry, null)
        compare(shiftCode.entries[0].content.value, "")
        tryVerify(() => tableTexts(page) === "06:00--", 5000, tableTexts(page))
    }

    function test_removeEntry() {
        addEntries(["06:00", "14:00"], ["A", "B"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 2)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 1))
        const start = part(page, "startTime")
        compare(start.textField.text, "14:00")
        mouseClick(part(page, "removeEntryButton"))
        compare(shiftCode.selectedEntry, null)
        compare(shiftCode.entries.length, 1)
        compare(shiftCode.entries[0].content.value, "A")
        tryVerify(() => tableTexts(page) === "06:00--A", 5000, tableTexts(page))
        // Nothing selected: the rows are disabled and keep their last text.
        verify(!start.enabled)
        compare(start.textField.text, "14:00")
        compare(part(page, "content").textField.text, "B")

        rendererWrapper.onUndoClicked()
        const restored = selectedShiftCode()
        compare(restored.entries.length, 2)
    }

    // The editor deletes the selected objects with Delete; the entry list takes the key before it.
    Shortcut {
        id: objectDeletion

        property int count: 0

        sequence: "Del"
        onActivated: count++
    }

    // The entry list by keys alone: Tab reaches it, the arrows move the framed row, Space and Return
    // select the entry as a click does, Delete removes the framed entry as the remove button does.
    function test_entriesByKeyboard_data() {
        return [
            { tag: "space selects", keys: [Qt.Key_Down, Qt.Key_Space], selected: "B", contents: "A,B,C" },
            { tag: "return selects", keys: [Qt.Key_End, Qt.Key_Return], selected: "C", contents: "A,B,C" },
            { tag: "arrows alone select nothing", keys: [Qt.Key_Down], selected: "", contents: "A,B,C" },
            { tag: "delete removes the framed entry", keys: [Qt.Key_Down, Qt.Key_Delete], selected: "",
              contents: "A,C" },
            // A click gives the list the keys at the clicked row, as on any desktop.
            { tag: "clicked row, then down and space", click: 0, keys: [Qt.Key_Down, Qt.Key_Space], selected: "B",
              contents: "A,B,C" },
            { tag: "clicked row removed by delete", click: 1, keys: [Qt.Key_Delete], selected: "",
              contents: "A,C" }
        ]
    }

    function test_entriesByKeyboard(data) {
        addEntries(["06:00", "14:00", "22:00"], ["A", "B", "C"])
        objectDeletion.count = 0
        const page = createPage()
        const list = part(page, "entryList")
        tryCompare(list, "count", 3)
        if (data.click !== undefined) {
            waitForRendering(list)
            mouseClick(tableRow(page, data.click))
            tryVerify(() => list.rowsHaveFocus, 5000, "reached with a click")
            compare(list.currentIndex, data.click)
        } else {
            for (let tabs = 0; tabs < 10 && !list.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(list.activeFocus, "reached with Tab")
        }
        for (const key of data.keys)
            keyClick(key)
        tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
        verify(list.highlightItem.children[0].visible)
        compare(shiftCode.selectedEntry ? shiftCode.selectedEntry.content.value : "", data.selected)
        tryVerify(() => tableTexts(page).split(",").map(row => row.split("-")[2]).join(",") === data.contents,
                  5000, tableTexts(page))
        compare(objectDeletion.count, 0)
        if (data.selected !== "")
            tryCompare(part(page, "content").textField, "text", data.selected)
    }

    // The add and remove buttons are reached with Tab, show the focus frame and act on Space.
    function test_entryButtonsByKeyboard() {
        objectDeletion.count = 0
        const page = createPage()
        const add = part(page, "addEntryButton")
        const remove = part(page, "removeEntryButton")
        for (let tabs = 0; tabs < 10 && !add.activeFocus; ++tabs)
            keyClick(Qt.Key_Tab)
        verify(add.activeFocus, "add reached with Tab")
        verify(add.visualFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        compare(shiftCode.entries.length, 2)
        keyClick(Qt.Key_Tab)
        verify(remove.activeFocus, "remove reached with Tab")
        verify(remove.visualFocus)
        verify(shiftCode.selectedEntry)
        keyClick(Qt.Key_Space)
        compare(shiftCode.entries.length, 1)
        compare(objectDeletion.count, 0)
    }

    function test_tableStopsGrowingAt400AndScrollsUnderItsHeader() {
        const starts = []
        for (let i = 0; i < 15; ++i)
            starts.push((i < 10 ? "0" : "") + i + ":00")
        addEntries(starts)
        const page = createPage()
        const list = part(page, "entryList")
        tryCompare(list, "count", 15)
        const manager = part(page, "entryManager")
        tryCompare(manager, "height", 400)
        verify(list.contentHeight > list.height)
        verify(list.interactive)
        // More rows than shown: the scroll bar says so, and scrolled to the end the header stays
        // at the top over the rows while the last row comes into view.
        const bar = part(manager, "entryScrollBar")
        tryVerify(() => bar.visible && bar.size < 1)
        list.positionViewAtEnd()
        const header = part(manager, "entryHeader")
        tryVerify(() => bar.position + bar.size > 0.99)
        compare(header.mapToItem(list, 0, 0).y, 0)
        const last = list.itemAtIndex(14)
        verify(last)
        const lastPlace = last.mapToItem(list, 0, 0)
        verify(lastPlace.y >= header.height && lastPlace.y + last.height <= list.height + 0.5,
               "last row at " + lastPlace.y)
    }

    function test_globalShiftCodeLinksAndUnlinks() {
        const created = fileSystemManager.globalsManager.onCreateGlobalVariableClicked(
                          folder, "Shifts", GlobalsManager.GlobalVariableTypes.ShiftCode)
        verify(created)
        created.addEntry()
        created.selectedEntry.startTime.value = "07:00"
        created.selectedEntry.content.value = "Morning"
        created.addEntry()
        created.selectedEntry.startTime.value = "19:00"
        created.selectedEntry.content.value = "Night"
        fileSystemManager.globalsManager.onSaveGlobalVariableClicked()
        compare(fileSystemManager.globalsManager.globalShiftCodes, ["Shifts"])

        addEntries(["05:00"], ["Own"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 1)
        const global = part(page, "globalProperty")
        const selector = global.chooser()
        compare(selector.state, "globalVariables")
        compare(selector.globalVariablesModel, ["Shifts"])

        // Cancelling writes nothing.
        selector.show()
        tryCompare(selector, "visible", true)
        selector.selectedFile = "Shifts"
        selector.dialog.reject()
        tryCompare(selector, "visible", false)
        compare(shiftCode.globalObjectName.value, "")

        selector.show()
        tryCompare(selector, "visible", true)
        selector.selectedFile = "Shifts"
        selector.dialog.accept()
        tryCompare(selector, "visible", false)
        compare(shiftCode.globalObjectName.value, "Shifts")
        compare(global.textField.text, "Shifts")
        fetchPicture()
        verify(shiftCode.isGlobal)
        verify(page.isValid)
        tryVerify(() => tableTexts(page) === "07:00-19:00-Morning,19:00-07:00-Night", 5000, tableTexts(page))

        // Linked: the buttons and the rows are disabled, the rows of the table can still be selected.
        const buttons = part(page, "entryButtons")
        verify(!buttons.enabled)
        compare(buttons.opacity, Constants.disabledItemOpacity)
        verify(!part(page, "entryColumn").enabled)
        mouseClick(part(page, "addEntryButton"))
        compare(shiftCode.entries.length, 2)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 1))
        compare(shiftCode.selectedEntry.content.value, "Night")
        compare(tableRow(page, 1).color, Constants.applicationPalette.highlight)
        mouseClick(part(page, "removeEntryButton"))
        compare(shiftCode.entries.length, 2)
        verify(!part(page, "content").enabled)

        // The reset button brings the variable's own entries back.
        verify(global.resetButton.visible)
        mouseClick(global.resetButton)
        compare(shiftCode.globalObjectName.value, "")
        fetchPicture()
        verify(!shiftCode.isGlobal)
        tryVerify(() => tableTexts(page) === "05:00--Own", 5000, tableTexts(page))
        verify(buttons.enabled)
        verify(part(page, "entryColumn").enabled)
        verify(!global.resetButton.visible)

        // Each is one undo step.
        rendererWrapper.onUndoClicked()
        compare(selectedShiftCode().globalObjectName.value, "Shifts")
        rendererWrapper.onUndoClicked()
        compare(selectedShiftCode().globalObjectName.value, "")
        compare(selectedShiftCode().entries[0].content.value, "Own")
    }

    // A name with no global behind it (a stored project may hold one) is shown invalid, never rewritten.
    function test_unknownGlobalNameShownInvalidNotRewritten() {
        addEntries(["06:00", "14:00"])
        shiftCode.globalObjectName.value = "Missing"
        fetchPicture()
        verify(!shiftCode.globalObjectName.isValid)
        const written = createTemporaryObject(spyComponent, testCase, { target: shiftCode, signalName: "propertyChanged" })
        const aboutToWrite = createTemporaryObject(spyComponent, testCase,
                                                   { target: shiftCode, signalName: "propertyAboutToBeModified" })
        const page = createPage()
        const global = part(page, "globalProperty")
        compare(global.textField.text, "Missing")
        verify(!page.isValid)
        compare(global.textField.background.color, Constants.invalidValue)
        verify(shiftCode.isGlobal)
        verify(!part(page, "entryButtons").enabled)
        verify(!part(page, "entryColumn").enabled)

        // Viewing, selecting and leaving the fields write nothing.
        tryCompare(part(page, "entryList"), "count", 2)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 0))
        verify(shiftCode.selectedEntry)
        fetchPicture()
        compare(written.count, 0)
        compare(aboutToWrite.count, 0)
        compare(shiftCode.globalObjectName.value, "Missing")

        mouseClick(global.resetButton)
        compare(shiftCode.globalObjectName.value, "")
        fetchPicture()
        tryCompare(page, "isValid", true)
        verify(part(page, "entryColumn").enabled)
    }

    function test_selectingWritesNothing() {
        addEntries(["06:00", "14:00"], ["A", "B"])
        const written = createTemporaryObject(spyComponent, testCase, { target: shiftCode, signalName: "propertyAboutToBeModified" })
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 2)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 0))
        const start = part(page, "startTime").textField
        const content = part(page, "content").textField
        start.forceActiveFocus()
        content.forceActiveFocus()
        leaveField(page)
        mouseClick(tableRow(page, 1))
        compare(start.text, "14:00")
        compare(content.text, "B")
        compare(written.count, 0)
    }

    function test_pageSurvivesDeletionOfItsObject() {
        addEntries(["06:00", "14:00"], ["A", "B"])
        const page = createPage()
        tryCompare(part(page, "entryList"), "count", 2)
        waitForRendering(part(page, "entryList"))
        mouseClick(tableRow(page, 1))
        const start = part(page, "startTime")

        rendererWrapper.onDeleteClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        tryVerify(() => page.objectInterface === null)
        compare(start.textField.text, "14:00")
        verify(page.isValid)
        mouseClick(part(page, "addEntryButton"))
        mouseClick(part(page, "removeEntryButton"))
        wait(0)
        verify(page.isValid)
    }

    // The parts that the global-variable editor lays out on a global shift code of its own.
    function test_partsOnAGlobalShiftCode() {
        const created = fileSystemManager.globalsManager.onCreateGlobalVariableClicked(
                          folder, "Edited", GlobalsManager.GlobalVariableTypes.ShiftCode)
        verify(created)
        const manager = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Editor/VariableProperties/ShiftCodeEntryManager.qml"),
                                              testCase, { objectInterface: created, width: 400 })
        verify(manager)
        const model = createTemporaryObject(Qt.createComponent("qrc:/qt/qml/Editor/VariableProperties/ShiftCodePropertiesModel.qml"),
                                            testCase, { objectInterface: created })
        verify(model)
        verify(manager.shiftCodeButtonsEnabled)
        compare(manager.height, 65)
        compare(model.count, 2)
        compare(model.get(0).objectName, "startTime")
        compare(model.get(0).width, 200)
        compare(model.get(1).width, 200)
        verify(!model.get(0).enabled)

        waitForRendering(manager)
        mouseClick(part(manager, "addEntryButton"))
        mouseClick(part(manager, "addEntryButton"))
        compare(created.entries.length, 2)
        compare(created.selectedEntry.startTime.value, "00:01")
        verify(model.get(0).enabled)
        compare(model.get(0).textField.text, "00:01")
        created.selectedEntry.content.value = "Late"
        compare(model.get(1).textField.text, "Late")
        tryCompare(part(manager, "entryList"), "count", 2)
        manager.sort()
        fileSystemManager.globalsManager.onRejectGlobalVariableClicked()
    }

    // Content typed for one entry, without Return, stays with that entry when another entry is
    // chosen or added, goes with it when it is removed, and the saved project holds it.
    function test_typedContentStaysWithItsEntry_data() {
        return [
            { tag: "another entry chosen", action: "select" },
            { tag: "entry added", action: "add" },
            { tag: "entry removed", action: "remove" }
        ]
    }

    function test_typedContentStaysWithItsEntry(data) {
        const page = createPage()
        const list = part(page, "entryList")
        mouseClick(part(page, "addEntryButton"))
        mouseClick(part(page, "addEntryButton"))
        compare(shiftCode.entries.length, 2)
        tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(1) !== null)
        const typedFor = list.itemAtIndex(0).entry
        const other = list.itemAtIndex(1).entry
        mouseClick(list.itemAtIndex(0))
        compare(shiftCode.selectedEntry, typedFor)
        const content = part(page, "content")
        tryVerify(() => content.enabled)
        typeInto(content.textField, "Night")
        compare(typedFor.content.value, "")

        if (data.action === "select") {
            mouseClick(list.itemAtIndex(1))
            compare(shiftCode.selectedEntry, other)
        } else if (data.action === "add") {
            mouseClick(part(page, "addEntryButton"))
            compare(shiftCode.entries.length, 3)
        } else {
            // The entry typed for goes with its text; no other entry takes it.
            mouseClick(part(page, "removeEntryButton"))
            compare(shiftCode.entries.length, 1)
            compare(shiftCode.entries[0], other)
        }
        if (data.action !== "remove")
            compare(typedFor.content.value, "Night")
        verify(shiftCode.entries.every(entry => entry === typedFor || entry.content.value === ""))
        const expected = shiftCode.entries.map(entry => entry === typedFor ? "Night" : "").sort().join(",")

        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        shiftCode = null
        fileSystemManager.onOpenProjectClicked(rendererWrapper, rendererWrapper.openedProject)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.objectsListModel.updateSelection(0, false)
        compare(selectedShiftCode().entries.map(entry => entry.content.value).sort().join(","), expected)
    }
}
