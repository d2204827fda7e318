import QtQuick
import QtQuick.Controls
import QtTest
import Common
import Editor
import RendererWrapper

TestCase {
    id: testCase

    name: "CalendarPages"
    when: windowShown
    visible: true
    width: 900
    height: 1400

    readonly property var monthNames: ["January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December"]

    Component {
        id: pageComponent

        CalendarProperties {
            width: 280
        }
    }

    Component {
        id: previewComponent

        CalendarPreview {
            x: 20
            width: 600
            height: 320
        }
    }

    // The global-variable editor's use: a model with only its wrapper set, laid out elsewhere.
    Component {
        id: modelComponent

        CalendarPropertiesModel {}
    }

    // The panel's tab set as far as the page reads it.
    Component {
        id: tabBarComponent

        Item {
            property alias scrollView: scrollView
            readonly property int spaceBetweenRootAndStackLayout: 36

            width: 300
            height: 1300

            ScrollView {
                id: scrollView

                anchors.fill: parent
            }
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        failOnWarning(/TypeError|ReferenceError|Binding loop|Unable to assign/)
        const library = testFiles.newFolder().toString()
        verify(testFiles.makeFolder(library + "/GlobalVariables"))
        // A global calendar that prints only the year.
        verify(testFiles.writeFile(library + "/GlobalVariables/Yearly.egv", JSON.stringify({
            VariableType: "Calendar",
            Calendar: { ChangeDateOffset: 1, DataFormatting: "yyyy", DateChangeFrequency: "Day", DateRound: "None",
                        DateSeparator: ".", DaysOffset: 0, GlobalObjectName: "", MonthsOffset: 0,
                        RoundDateWeekDay: "Monday", YearsOffset: 0 }
        })))
        fileSystemManager.onCreateProjectClicked(rendererWrapper, library, "calendar",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        compare(fileSystemManager.globalsManager.globalCalendars, ["Yearly"])
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.Calendar
        rendererWrapper.onSceneClicked(10, 5, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(calendar().variableType, ObjectInterfaceWrapper.VariableType.Calendar)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function calendar() {
        return rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
    }

    // Enabled states and the link flag are re-read when the canvas fetches the object's
    // picture; undo and redo give the same state through new wrappers, as a rebuilt panel sees it.
    function reloadedCalendar() {
        rendererWrapper.onUndoClicked()
        rendererWrapper.onRedoClicked()
        return calendar()
    }

    function createPage(wrapper, properties) {
        const initial = Object.assign({ objectInterface: wrapper }, properties || {})
        const page = createTemporaryObject(pageComponent, testCase, initial)
        verify(page)
        return page
    }

    function part(item, objectName) {
        const found = findChild(item, objectName)
        verify(found, objectName)
        return found
    }

    // Month and year apart, as the locale writes them: "December 2026".
    function monthTitleOf(date) {
        return monthNames[date.getMonth()] + " " + date.getFullYear()
    }

    // The shown cells of the month on show, in day order.
    function dayCells(preview) {
        const page = part(preview, "listview").currentItem
        const cells = []
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text !== undefined && child.model !== undefined && child.opacity === 1)
                    cells.push(child)
                visit(child)
            }
        }
        visit(page)
        return cells
    }

    function test_rowsShowTheStoredSettings() {
        const page = createPage(calendar())
        const format = part(page, "dateFormatRow")
        compare(format.content, "Date format")
        compare(format.comboBox.currentText, "dd.MM.yyyy")
        compare(format.comboBox.font.capitalization, Font.AllUppercase)
        compare(part(page, "dateSeparatorRow").comboBox.currentText, ".")
        compare(part(page, "daysOffsetRow").content, "Date offset [days]")
        compare(part(page, "monthsOffsetRow").content, "Date offset [months]")
        compare(part(page, "yearsOffsetRow").content, "Date offset [years]")
        compare(part(page, "daysOffsetRow").spinBox.from, -365)
        compare(part(page, "monthsOffsetRow").spinBox.to, 12)
        compare(part(page, "yearsOffsetRow").spinBox.from, -100)
        compare(part(page, "dateChangeFrequencyRow").comboBox.currentValue,
                CalendarInterfaceWrapper.DateChangeFrequency.Day)
        verify(part(page, "column").enabled)
        verify(page.isValid)
        compare(part(page, "globalProperty").textField.text, "")
        compare(part(page, "globalProperty").chooser().globalVariablesModel, ["Yearly"])
        tryVerify(() => page.implicitHeight > 40 + 54 + 10 + 10 + 40 + 320)
        compare(page.implicitHeight, 40 + part(page, "globalProperty").height + 10 + part(page, "column").height
                + 10 + 40 + 320)
    }

    function test_comboChoicesReachTheLibraryAndUndo_data() {
        return [
            { tag: "format", row: "dateFormatRow", property: "dateFormat", index: 1, stored: "MM.dd.yy",
              before: "dd.MM.yyyy" },
            { tag: "format yy", row: "dateFormatRow", property: "dateFormat", index: 13, stored: "yy",
              before: "dd.MM.yyyy" },
            { tag: "blank separator", row: "dateSeparatorRow", property: "dateSeparator", index: 3, stored: " ",
              before: "." },
            { tag: "colon separator", row: "dateSeparatorRow", property: "dateSeparator", index: 0, stored: ":",
              before: "." },
            { tag: "frequency", row: "dateChangeFrequencyRow", property: "dateChangeFrequency", index: 2,
              stored: CalendarInterfaceWrapper.DateChangeFrequency.Month, before: 0 }
        ]
    }

    function test_comboChoicesReachTheLibraryAndUndo(data) {
        const wrapper = calendar()
        const page = createPage(wrapper)
        const box = part(page, data.row).comboBox
        const month = new Date()
        const previewBefore = wrapper.dataPreview(month.getMonth() + 1, month.getFullYear())
        box.currentIndex = data.index
        box.activated(data.index)
        compare(wrapper[data.property].value, data.stored)
        verify(rendererWrapper.isUndoEnabled)
        if (data.property !== "dateChangeFrequency")
            verify(wrapper.dataPreview(month.getMonth() + 1, month.getFullYear())[0] !== previewBefore[0])

        // The object is restored in place: the page keeps its wrapper, which shows the value before.
        rendererWrapper.onUndoClicked()
        compare(calendar(), wrapper)
        compare(page.objectInterface, wrapper)
        compare(wrapper[data.property].value, data.before)
    }

    function test_dateFormatListReadsInCapitals() {
        const box = part(createPage(calendar()), "dateFormatRow").comboBox
        compare(box.count, 14)
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        tryVerify(() => list.itemAtIndex(0) !== null)
        compare(list.itemAtIndex(0).text, "dd.MM.yy")
        compare(list.itemAtIndex(0).font.capitalization, Font.AllUppercase)
        compare(qsTrId(box.textAt(3)), "MM.dd.yyyy")
        box.popup.close()
    }

    function test_separatorShowsTheBlankAsASign() {
        const box = part(createPage(calendar()), "dateSeparatorRow").comboBox
        compare(box.count, 4)
        compare(box.textAt(3), "˽")
        compare(box.valueAt(3), " ")
    }

    function test_spinEditsReachTheLibraryAndUndo_data() {
        return [
            { tag: "days up", row: "daysOffsetRow", property: "daysOffset", key: Qt.Key_Up, stored: 1 },
            { tag: "months down", row: "monthsOffsetRow", property: "monthsOffset", key: Qt.Key_Down, stored: -1 },
            { tag: "years up", row: "yearsOffsetRow", property: "yearsOffset", key: Qt.Key_Up, stored: 1 }
        ]
    }

    function test_spinEditsReachTheLibraryAndUndo(data) {
        const wrapper = calendar()
        const page = createPage(wrapper)
        const spinBox = part(page, data.row).spinBox
        spinBox.forceActiveFocus()
        keyClick(data.key)
        compare(spinBox.value, data.stored)
        // The step is handed on as the field is left, as typed text is.
        keyClick(Qt.Key_Tab)
        compare(wrapper[data.property].value, data.stored)
        rendererWrapper.onUndoClicked()
        compare(calendar()[data.property].value, 0)
    }

    function test_typedOffsetIsWritten() {
        const wrapper = calendar()
        const input = part(createPage(wrapper), "daysOffsetRow").spinBox.contentItem
        mouseClick(input)
        tryVerify(() => input.activeFocus)
        input.selectAll()
        for (const character of "-42")
            keyClick(character)
        keyClick(Qt.Key_Return)
        tryVerify(() => !input.activeFocus)
        compare(wrapper.daysOffset.value, -42)
    }

    function test_rowsFollowTheFrequency_data() {
        return [
            { tag: "day", frequency: 0, round: 0, changeDate: false, rounding: false, weekDay: false, count: 0 },
            { tag: "week", frequency: 1, round: 0, changeDate: true, rounding: false, weekDay: false, count: 7,
              first: "Monday", last: "Sunday" },
            { tag: "month", frequency: 2, round: 0, changeDate: true, rounding: true, weekDay: false, count: 31,
              first: "1", last: "31 or last day", at28: "28" },
            { tag: "month rounded", frequency: 2, round: 2, changeDate: true, rounding: true, weekDay: true, count: 31,
              first: "1", last: "31 or last day", at28: "28" },
            { tag: "year", frequency: 3, round: 0, changeDate: true, rounding: true, weekDay: false, count: 12,
              first: "January", last: "December" }
        ]
    }

    function test_rowsFollowTheFrequency(data) {
        calendar().dateChangeFrequency.value = data.frequency
        calendar().dateRound.value = data.round
        // Undo needs an edit to step back over; the day needs none.
        const page = createPage(data.frequency === 0 ? calendar() : reloadedCalendar())
        const changeDate = part(page, "changeDateRow")
        compare(changeDate.visible, data.changeDate)
        compare(part(page, "roundingColumn").visible, data.rounding)
        compare(part(page, "roundDateWeekDayBox").visible, data.weekDay)
        compare(changeDate.comboBox.count, data.count)
        if (data.count === 0)
            return
        compare(qsTrId(changeDate.comboBox.textAt(0)), data.first)
        compare(qsTrId(changeDate.comboBox.textAt(data.count - 1)), data.last)
        compare(changeDate.comboBox.valueAt(data.count - 1), data.count)
        if (data.at28)
            compare(changeDate.comboBox.textAt(27), data.at28)
        // The stored change day is the first entry, whatever the list.
        compare(changeDate.comboBox.currentIndex, 0)
        if (data.weekDay) {
            const weekDay = part(page, "roundDateWeekDayBox").comboBox
            compare(weekDay.count, 7)
            compare(weekDay.textAt(6), "Sunday")
            compare(weekDay.currentValue, CalendarInterfaceWrapper.DayOfWeek.Monday)
            weekDay.currentIndex = 4
            weekDay.activated(4)
            compare(calendar().roundDateWeekDay.value, CalendarInterfaceWrapper.DayOfWeek.Friday)
        }
    }

    // The rounding week day is chosen from the keyboard as in every other box: steps of the closed box
    // and typed prefixes are one choice, one snapshot and one step of undo, after which the box shows
    // the day before.
    function test_roundingWeekDayByKeys_data() {
        return [
            { tag: "three steps down", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], day: "Thursday" },
            { tag: "typed prefix", keys: ["s", "u"], day: "Sunday" },
            { tag: "one letter", keys: ["f"], day: "Friday" }
        ]
    }

    function test_roundingWeekDayByKeys(data) {
        calendar().dateChangeFrequency.value = CalendarInterfaceWrapper.DateChangeFrequency.Month
        calendar().dateRound.value = CalendarInterfaceWrapper.DateRound.ToClosest
        const wrapper = reloadedCalendar()
        const page = createPage(wrapper)
        const row = part(page, "roundDateWeekDayBox")
        tryVerify(() => row.visible)
        const box = row.comboBox
        compare(box.currentText, "Monday")
        const snapshots = createTemporaryObject(spyComponent, testCase,
                                                { target: rendererWrapper.selectedObjects[0],
                                                  signalName: "propertyAboutToBeModified" })
        box.forceActiveFocus()
        tryVerify(() => box.activeFocus)
        for (const key of data.keys)
            keyClick(key)
        compare(box.currentText, data.day)
        keyClick(Qt.Key_Tab)
        tryVerify(() => !box.activeFocus)
        compare(box.currentText, data.day)
        compare(wrapper.roundDateWeekDay.value, box.currentValue)
        compare(snapshots.count, 1)

        rendererWrapper.onUndoClicked()
        compare(calendar().roundDateWeekDay.value, CalendarInterfaceWrapper.DayOfWeek.Monday)
        tryCompare(box, "currentText", "Monday")
    }

    function test_changeDateChoiceIsWritten() {
        calendar().dateChangeFrequency.value = CalendarInterfaceWrapper.DateChangeFrequency.Month
        const wrapper = reloadedCalendar()
        const box = part(createPage(wrapper), "changeDateRow").comboBox
        box.currentIndex = 29
        box.activated(29)
        compare(wrapper.changeDateOffset.value, 30)
    }

    function test_globalRowLinksAndUnlinks() {
        const page = createPage(calendar())
        const global = part(page, "globalProperty")
        const preview = part(page, "container")
        global.chooser().selectedFile = "Yearly"
        global.chooser().dialog.accepted()
        compare(calendar().globalObjectName.value, "Yearly")
        // The preview takes the global's settings at once.
        compare(part(preview, "listview").currentIndex, 0)
        const wrapperPreview = calendar().dataPreview(new Date().getMonth() + 1, new Date().getFullYear())
        compare(wrapperPreview[0], String(new Date().getFullYear()))

        // Linked: the rows show the global's settings and are disabled; the preview stays usable.
        const linked = createPage(reloadedCalendar())
        verify(linked.objectInterface.isGlobal)
        compare(part(linked, "globalProperty").textField.text, "Yearly")
        verify(linked.isValid)
        verify(!part(linked, "column").enabled)
        compare(part(linked, "dateFormatRow").comboBox.currentText, "yyyy")
        const linkedPreview = part(linked, "container")
        verify(linkedPreview.enabled)
        mouseClick(part(linkedPreview, "rightArrow"))
        compare(part(linkedPreview, "listview").currentIndex, 1)
        verify(part(linked, "globalProperty").resetButton.visible)

        // The reset button unlinks, undoably.
        mouseClick(part(linked, "globalProperty").resetButton)
        compare(calendar().globalObjectName.value, "")
        const unlinked = createPage(reloadedCalendar())
        verify(!unlinked.objectInterface.isGlobal)
        verify(part(unlinked, "column").enabled)
        compare(part(unlinked, "globalProperty").textField.text, "")
        rendererWrapper.onUndoClicked()
        compare(calendar().globalObjectName.value, "Yearly")
    }

    function test_missingGlobalCalendarIsInvalid() {
        calendar().globalObjectName.value = "Missing"
        const page = createPage(reloadedCalendar())
        compare(part(page, "globalProperty").textField.text, "Missing")
        verify(!page.isValid)
        verify(!part(page, "globalProperty").isValid)
        verify(!part(page, "column").enabled)
    }

    function test_previewStepsThroughSixtyMonths() {
        const page = createPage(calendar())
        const preview = part(page, "container")
        const list = part(preview, "listview")
        const title = part(preview, "monthTitle")
        const now = new Date()
        compare(title.text, monthTitleOf(now))
        compare(list.count, 61)

        // Nothing before the first page.
        mouseClick(part(preview, "leftArrow"))
        compare(list.currentIndex, 0)
        mouseClick(part(preview, "rightArrow"))
        compare(list.currentIndex, 1)
        compare(title.text, monthTitleOf(new Date(now.getFullYear(), now.getMonth() + 1, 1)))
        mouseClick(part(preview, "leftArrow"))
        compare(list.currentIndex, 0)

        // Nothing after the sixtieth.
        list.currentIndex = 58
        mouseClick(part(preview, "rightArrow"))
        compare(list.currentIndex, 59)
        mouseClick(part(preview, "rightArrow"))
        compare(list.currentIndex, 59)
        compare(title.text, monthTitleOf(new Date(now.getFullYear(), now.getMonth() + 59, 1)))
    }

    // Width and height on screen, scaling included.
    function shownSize(item) {
        const from = item.mapToItem(null, 0, 0)
        const to = item.mapToItem(null, item.width, item.height)
        return [Math.round(to.x - from.x), Math.round(to.y - from.y)]
    }

    function brightness(colour) {
        return 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b
    }

    // The arrows stand out from the preview's white and are clicked anywhere on a button as large
    // as the global-variable row's reset button, before and after the preview grew.
    function test_monthArrowsAreSeenAndAsLargeAsTheOtherSmallButtons() {
        const tabBar = createTemporaryObject(tabBarComponent, testCase, { x: 600 })
        const page = createPage(calendar(), { parent: tabBar, x: 10, y: 36, rightTabBar: tabBar })
        const preview = part(page, "container")
        const list = part(preview, "listview")
        const resetButton = part(page, "globalProperty").resetButton
        const arrows = [part(preview, "leftArrow"), part(preview, "rightArrow")]
        tryCompare(preview, "width", 260)
        tryVerify(() => arrows.every(arrow => arrow.width > 0 && arrow.height > 0))

        for (const arrow of arrows) {
            compare(shownSize(arrow), shownSize(resetButton))
            verify(shownSize(arrow)[0] >= 24 && shownSize(arrow)[1] >= 24, String(shownSize(arrow)))
        }

        // Grabbed where the window surely shows it: the preview as the global-variable editor places
        // it, with the program's palette.
        const shown = createTemporaryObject(previewComponent, testCase,
                                            { objectInterface: calendar(), palette: Constants.applicationPalette })
        const shownList = part(shown, "listview")
        const shownArrows = [part(shown, "leftArrow"), part(shown, "rightArrow")]
        verify(waitForRendering(shown))
        const picture = grabImage(shown)
        const background = brightness(picture.pixel(shown.width - 10, 15))
        verify(background > 0.9)
        for (const arrow of shownArrows) {
            const corner = arrow.mapToItem(shown, 0, 0)
            let darkest = 1
            for (let y = 0; y < arrow.height; ++y) {
                for (let x = 0; x < arrow.width; ++x)
                    darkest = Math.min(darkest, brightness(picture.pixel(corner.x + x, corner.y + y)))
            }
            verify(background - darkest > 0.3, "arrow brightness " + darkest)
        }

        // Near their corners, far from the drawn arrow, clicks still turn the page.
        mouseClick(shownArrows[1], 2, 2)
        compare(shownList.currentIndex, 1)
        mouseClick(shownArrows[1], shownArrows[1].width - 2, shownArrows[1].height - 2)
        compare(shownList.currentIndex, 2)
        mouseClick(shownArrows[0], 2, shownArrows[0].height - 2)
        compare(shownList.currentIndex, 1)
        shown.destroy()

        // The pointer over an arrow is still over the preview, which stays grown.
        mouseMove(preview, preview.width / 2, 100)
        tryCompare(preview, "width", 600)
        mouseMove(arrows[1], arrows[1].width / 2, arrows[1].height / 2)
        wait(50)
        compare(preview.parent, tabBar)
        compare(preview.width, 600)
        mouseClick(arrows[1])
        compare(list.currentIndex, 1)
        compare(preview.width, 600)
    }

    function test_dayCellsShowTextsOnlyWhenWide_data() {
        return [
            { tag: "narrow page", wide: false },
            { tag: "page of 600", wide: true }
        ]
    }

    function test_dayCellsShowTextsOnlyWhenWide(data) {
        const wrapper = calendar()
        const page = createPage(wrapper, { width: data.wide ? 620 : 280 })
        const preview = part(page, "container")
        mouseClick(part(preview, "rightArrow"))
        const shown = new Date(new Date().getFullYear(), new Date().getMonth() + 1, 1)
        const expected = wrapper.dataPreview(shown.getMonth() + 1, shown.getFullYear())
        const daysInMonth = new Date(shown.getFullYear(), shown.getMonth() + 1, 0).getDate()
        compare(expected.length, daysInMonth)
        tryVerify(() => dayCells(preview).length === daysInMonth)
        const cells = dayCells(preview)
        compare(cells[0].text, "1\n" + (data.wide ? expected[0] : ""))
        compare(cells[daysInMonth - 1].text, daysInMonth + "\n" + (data.wide ? expected[daysInMonth - 1] : ""))
        if (!data.wide)
            return
        // An edit of an offset shows as soon as it is handed on.
        const spinBox = part(page, "daysOffsetRow").spinBox
        spinBox.forceActiveFocus()
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(wrapper.daysOffset.value, 1)
        compare(cells[0].text, "1\n" + expected[1])
    }

    // The preview follows what the wrapper shows, whether an edit or an undo or redo brought it.
    function test_previewFollowsUndoAndRedo() {
        const wrapper = calendar()
        const preview = createTemporaryObject(previewComponent, testCase, { objectInterface: wrapper })
        tryVerify(() => dayCells(preview).length > 27)
        const before = dayCells(preview)[0].text
        wrapper.daysOffset.value = 1
        const edited = dayCells(preview)[0].text
        verify(edited !== before, edited)

        rendererWrapper.onUndoClicked()
        compare(calendar(), wrapper)
        tryVerify(() => dayCells(preview)[0].text === before, 5000, dayCells(preview)[0].text)
        rendererWrapper.onRedoClicked()
        tryVerify(() => dayCells(preview)[0].text === edited, 5000, dayCells(preview)[0].text)
    }

    function test_previewOnAGlobalCalendarsWrapperShowsTextsAtOnce() {
        const wrapper = calendar()
        const preview = createTemporaryObject(previewComponent, testCase, { objectInterface: wrapper })
        const now = new Date()
        tryVerify(() => dayCells(preview).length > 27)
        compare(dayCells(preview)[0].text, "1\n" + wrapper.dataPreview(now.getMonth() + 1, now.getFullYear())[0])
    }

    function test_modelRowsForAnotherLayout() {
        const model = createTemporaryObject(modelComponent, testCase, { objectInterface: calendar() })
        verify(model)
        compare(model.count, 8)
        for (let i = 0; i < model.count; ++i)
            compare(model.get(i).width, 200)
        // Daily changes need neither the change day nor the rounding.
        verify(model.get(5).visible)
        verify(!model.get(6).visible)
        verify(!model.get(7).visible)
        compare(model.get(0).comboBox.currentText, "dd.MM.yyyy")
        compare(model.get(1).comboBox.currentText, ".")
    }

    function test_outOfRangeValuesAreShownAndKept_data() {
        return [
            { tag: "days", property: "daysOffset", value: 500, row: "daysOffsetRow" },
            { tag: "months", property: "monthsOffset", value: -20, row: "monthsOffsetRow" },
            { tag: "years", property: "yearsOffset", value: 101, row: "yearsOffsetRow" }
        ]
    }

    function test_outOfRangeValuesAreShownAndKept(data) {
        calendar()[data.property].value = data.value
        compare(calendar()[data.property].value, data.value)
        const undoSpy = createTemporaryObject(spyComponent, testCase,
                                              { target: calendar(), signalName: "propertyAboutToBeModified" })
        const page = createPage(calendar())
        const field = part(page, data.row).spinBox.contentItem
        compare(field.text, String(data.value))
        verify(Qt.colorEqual(field.background.color, Constants.invalidValue))
        // A valid neighbour keeps its own colour.
        const other = part(page, data.row === "daysOffsetRow" ? "yearsOffsetRow" : "daysOffsetRow").spinBox.contentItem
        verify(!Qt.colorEqual(other.background.color, Constants.invalidValue))
        wait(0)
        compare(calendar()[data.property].value, data.value)
        compare(undoSpy.count, 0)

        // Focus passing through writes nothing either.
        part(page, data.row).spinBox.forceActiveFocus()
        part(page, "dateFormatRow").comboBox.forceActiveFocus()
        compare(calendar()[data.property].value, data.value)
        compare(undoSpy.count, 0)
    }

    function test_unknownStoredChoicesLeaveBoxesEmpty() {
        calendar().dateFormat.value = "d/M"
        calendar().dateChangeFrequency.value = CalendarInterfaceWrapper.DateChangeFrequency.Month
        calendar().changeDateOffset.value = 40
        const wrapper = reloadedCalendar()
        const page = createPage(wrapper)
        compare(part(page, "dateFormatRow").comboBox.currentIndex, -1)
        compare(part(page, "changeDateRow").comboBox.currentIndex, -1)
        compare(wrapper.dateFormat.value, "d/M")
        compare(wrapper.changeDateOffset.value, 40)
    }

    function test_pageSurvivesDeletionOfItsObject() {
        const page = createPage(calendar(), { width: 620 })
        const preview = part(page, "container")
        mouseClick(part(preview, "rightArrow"))
        tryVerify(() => dayCells(preview).length > 27)
        const before = dayCells(preview)[0].text
        rendererWrapper.onDeleteClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        // The wrapper goes once the event loop is back.
        tryCompare(page, "objectInterface", null)
        // It keeps what it shows, and browsing writes and reads nothing.
        compare(part(page, "dateFormatRow").comboBox.currentText, "dd.MM.yyyy")
        compare(dayCells(preview)[0].text, before)
        mouseClick(part(preview, "leftArrow"))
        compare(part(preview, "listview").currentIndex, 0)
        mouseMove(preview, 10, 10)
        mouseMove(testCase, 890, 1390)
        verify(page.isValid)
    }

    function test_previewGrowsIntoTheTabSetOnHover() {
        const tabBar = createTemporaryObject(tabBarComponent, testCase, { x: 600 })
        const page = createPage(calendar(), { parent: tabBar, x: 10, y: 36, rightTabBar: tabBar })
        const preview = part(page, "container")
        const column = part(page, "column")
        tryCompare(preview, "width", 260)
        tryVerify(() => dayCells(preview).length > 27)
        verify(dayCells(preview)[0].text.endsWith("\n"))
        const yInPage = preview.y
        const xOnScreen = preview.mapToItem(testCase, 0, 0).x + preview.width

        mouseMove(preview, preview.width / 2, 100)
        compare(preview.parent, tabBar)
        compare(preview.y, yInPage + 36)
        tryCompare(preview, "width", 600)
        // The right edge stays where it was, and the day texts show once it is wide.
        compare(preview.mapToItem(testCase, 0, 0).x + preview.width, xOnScreen)
        tryVerify(() => dayCells(preview)[0].text.length > 2)

        mouseMove(testCase, 50, 1390)
        tryCompare(preview, "parent", page)
        compare(preview.width, column.width)
        compare(preview.y, yInPage)
        verify(dayCells(preview)[0].text.endsWith("\n"))
    }

    function test_wideTabSetDoesNotGrowThePreview() {
        const tabBar = createTemporaryObject(tabBarComponent, testCase, { width: 700 })
        const page = createPage(calendar(), { parent: tabBar, x: 10, y: 36, width: 680, rightTabBar: tabBar })
        const preview = part(page, "container")
        tryCompare(preview, "width", 660)
        mouseMove(preview, 100, 100)
        compare(preview.parent, page)
        wait(0)
        compare(preview.width, 660)
        tryVerify(() => dayCells(preview).length > 27 && dayCells(preview)[0].text.length > 2)
    }
}
