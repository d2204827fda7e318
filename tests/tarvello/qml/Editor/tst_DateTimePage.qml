import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The date-time page over a text object with a date-and-time variable of a real project.
TestCase {
    id: testCase

    name: "DateTimePage"
    when: windowShown
    visible: true
    width: 400
    height: 1000

    readonly property var allRows: ["dataFormatting", "calendarType", "languages", "territories", "dateOffset",
        "timeOffset", "formattingString", "dateFormatting", "dateFormattingString", "dateSeparator",
        "timeFormatting", "timeFormattingString", "timeSeparator"]

    Component {
        id: pageComponent

        Editor.DateTime {
            width: 300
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
        failOnWarning(/TypeError|ReferenceError|Unable to assign|Cannot read property|Binding loop/)
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "dates",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.DateTime
        rendererWrapper.onSceneClicked(10, 2, false)
        verify(dateTime())
        compare(dateTime().variableType, ObjectInterfaceWrapper.VariableType.DateTime)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function dateTime() {
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
    }

    // The selected object's picture, fetched as the canvas fetches it: the wrappers re-read
    // their values and enabled states.
    function fetchPicture() {
        const uid = rendererWrapper.selectedObjects[0].uid
        const image = createTemporaryObject(picture, testCase,
                                            { cache: false, source: "image://RendererWrapper/objects?id=" + uid + "?false" })
        compare(image.status, Image.Ready)
    }

    function createPage() {
        const page = createTemporaryObject(pageComponent, testCase, { objectInterface: dateTime() })
        verify(page)
        return page
    }

    function row(page, objectName) {
        const found = findChild(page, objectName)
        verify(found, objectName)
        return found
    }

    function shownRows(page) {
        return allRows.filter(name => row(page, name).visible)
    }

    // A choice as the keyboard makes it: steps down or up in a closed box, then Tab to the next row.
    function choose(comboRow, steps) {
        comboRow.comboBox.forceActiveFocus()
        for (let i = 0; i < Math.abs(steps); ++i)
            keyClick(steps > 0 ? Qt.Key_Down : Qt.Key_Up)
        keyClick(Qt.Key_Tab)
        verify(!comboRow.comboBox.activeFocus)
    }

    function languageIndex(text) {
        const index = dateTime().languages.data.indexOf(text)
        verify(index >= 0, text)
        return index
    }

    // The languages and, for each, its countries, in alphabetical order, the countries named with their spaces.
    function test_localeListsInReadingOrder() {
        const variable = dateTime()
        const languages = variable.languages.data
        compare(languages[0], "Afar")
        verify(languages.indexOf("Portuguese [português]") < languages.indexOf("Punjabi [ਪੰਜਾਬੀ]"))
        for (let i = 1; i < languages.length; ++i)
            verify(languages[i - 1].localeCompare(languages[i]) <= 0, languages[i - 1] + " before " + languages[i])
        variable.languages.index = languageIndex("Afrikaans [Afrikaans]")
        compare(variable.territories.data, ["Namibia [Namibië]", "South Africa [Suid-Afrika]"])
        variable.languages.index = languageIndex("Portuguese [português]")
        verify(variable.territories.data.indexOf("Cape Verde [Cabo Verde]") >= 0)
    }

    // Letters typed within a second make one prefix, in the closed box and in the open list; after a
    // pause the next letter starts a new prefix. The keys of the closed box make one choice.
    function test_typeAheadFindsThePrefix_data() {
        return [{ tag: "closed box", open: false }, { tag: "open list", open: true }]
    }

    function test_typeAheadFindsThePrefix(data) {
        const variable = dateTime()
        variable.languages.index = languageIndex("Afar")
        const page = createPage()
        const box = row(page, "languages").comboBox
        box.forceActiveFocus()
        if (data.open) {
            keyClick(Qt.Key_Space)
            tryVerify(() => box.popup.opened)
        }
        const chosen = () => box.textAt(data.open ? box.highlightedIndex : box.currentIndex)
        for (const letter of "Portu")
            keyClick(letter)
        compare(chosen(), "Portuguese [português]")

        // After the pause "afr" is a prefix of its own, not a continuation of "portu".
        const pause = findChild(box, "typeAheadPause")
        verify(pause)
        tryCompare(pause, "running", false, 3000)
        for (const letter of "afr")
            keyClick(letter)
        compare(chosen(), "Afrikaans [Afrikaans]")

        if (data.open) {
            keyClick(Qt.Key_Return)
            tryVerify(() => !box.popup.visible)
        } else {
            keyClick(Qt.Key_Tab)
        }
        compare(variable.languages.index, languageIndex("Afrikaans [Afrikaans]"))
        rendererWrapper.onUndoClicked()
        compare(dateTime().languages.index, languageIndex("Afar"))
    }

    function test_titleAndCaptions() {
        const page = createPage()
        compare(row(page, "sectionTitle").textObject.text, "Date/Time")
        compare(row(page, "dataFormatting").content, "Object content")
        compare(row(page, "dateOffset").content, "Date offset [days]")
        compare(row(page, "timeOffset").content, "Time offset [hours]")
        compare(row(page, "formattingString").labelText, "Formatting string")
        compare(row(page, "dataFormatting").comboBox.currentText, Translations.dateAndTime)
        compare(qsTrId(row(page, "dataFormatting").comboBox.currentText), "Date and time")
        compare(page.implicitHeight, row(page, "sectionTitle").height + row(page, "column").height)
        verify(page.isValid)
    }

    function test_rowsReadTheWrapper() {
        const variable = dateTime()
        const afrikaans = languageIndex("Afrikaans [Afrikaans]")
        variable.languages.index = afrikaans
        variable.territories.index = 1
        variable.dataFormatting.value = DateTimeInterfaceWrapper.DataFormatting.Date
        variable.calendarType.value = DateTimeInterfaceWrapper.CalendarTypes.Julian
        variable.dateOffset.value = -12
        variable.dateFormatting.value = DateTimeInterfaceWrapper.DateTimeFormatting.ByLanguageLong
        const page = createPage()
        compare(row(page, "dataFormatting").comboBox.currentValue, DateTimeInterfaceWrapper.DataFormatting.Date)
        compare(qsTrId(row(page, "calendarType").comboBox.currentText), "Julian")
        compare(row(page, "languages").comboBox.currentIndex, afrikaans)
        compare(row(page, "languages").comboBox.currentText, "Afrikaans [Afrikaans]")
        compare(row(page, "territories").comboBox.count, variable.territories.data.length)
        compare(row(page, "territories").comboBox.currentIndex, 1)
        compare(row(page, "territories").comboBox.currentText, variable.territories.data[1])
        compare(row(page, "dateOffset").spinBox.value, -12)
        compare(qsTrId(row(page, "dateFormatting").comboBox.currentText), "By language (long format)")
        compare(row(page, "dateFormattingString").comboBox.model, variable.dateFormattingString.data)
        compare(row(page, "timeFormattingString").comboBox.count, 2)
    }

    function test_rowsShownByContent_data() {
        const formatting = DateTimeInterfaceWrapper.DateTimeFormatting
        const content = DateTimeInterfaceWrapper.DataFormatting
        return [
            { tag: "time", content: content.Time, date: formatting.ByLanguageDefault, time: formatting.ByLanguageDefault,
              rows: ["dataFormatting", "languages", "territories", "timeOffset", "timeFormatting"] },
            { tag: "time by user", content: content.Time, date: formatting.ByLanguageDefault, time: formatting.User,
              rows: ["dataFormatting", "timeOffset", "timeFormatting", "timeFormattingString", "timeSeparator"] },
            { tag: "date", content: content.Date, date: formatting.ByLanguageShort, time: formatting.User,
              rows: ["dataFormatting", "calendarType", "languages", "territories", "dateOffset", "dateFormatting"] },
            { tag: "user", content: content.User, date: formatting.User, time: formatting.User,
              rows: ["dataFormatting", "calendarType", "languages", "territories", "dateOffset", "timeOffset",
                     "formattingString"] },
            { tag: "date and time by user", content: content.DateTime, date: formatting.User, time: formatting.User,
              rows: ["dataFormatting", "calendarType", "dateOffset", "timeOffset", "dateFormatting",
                     "dateFormattingString", "dateSeparator", "timeFormatting", "timeFormattingString", "timeSeparator"] },
            { tag: "time and date, date by user", content: content.TimeDate, date: formatting.User,
              time: formatting.ByLanguageDefault,
              rows: ["dataFormatting", "calendarType", "languages", "territories", "dateOffset", "timeOffset",
                     "dateFormatting", "dateFormattingString", "dateSeparator", "timeFormatting"] }
        ]
    }

    function test_rowsShownByContent(data) {
        const variable = dateTime()
        variable.dataFormatting.value = data.content
        variable.dateFormatting.value = data.date
        variable.timeFormatting.value = data.time
        fetchPicture()
        const page = createPage()
        tryShownRows(page, data.rows)
    }

    function tryShownRows(page, rows) {
        tryVerify(() => shownRows(page).join() === rows.join(), 5000, "shown: " + shownRows(page).join())
    }

    // Two steps of the keys are one choice and one undoable write; the rows follow once the bridge re-reads.
    function test_choosingContentIsOneUndoStep() {
        const page = createPage()
        const content = row(page, "dataFormatting")
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: dateTime(), signalName: "propertyAboutToBeModified" })
        choose(content, 2)
        compare(qsTrId(content.comboBox.currentText), "Time")
        compare(dateTime().dataFormatting.value, DateTimeInterfaceWrapper.DataFormatting.Time)
        compare(spy.count, 1)
        fetchPicture()
        tryShownRows(page, ["dataFormatting", "languages", "territories", "timeOffset", "timeFormatting"])

        rendererWrapper.onUndoClicked()
        compare(dateTime().dataFormatting.value, DateTimeInterfaceWrapper.DataFormatting.DateTime)
    }

    function test_userSelectedTimeFormat() {
        dateTime().dataFormatting.value = DateTimeInterfaceWrapper.DataFormatting.Time
        fetchPicture()
        const page = createPage()
        choose(row(page, "timeFormatting"), 3)
        compare(dateTime().timeFormatting.value, DateTimeInterfaceWrapper.DateTimeFormatting.User)
        fetchPicture()
        tryShownRows(page, ["dataFormatting", "timeOffset", "timeFormatting", "timeFormattingString", "timeSeparator"])
        const format = row(page, "timeFormattingString")
        compare(format.comboBox.model, ["HH:MM:SS", "HH:MM"])
        compare(format.comboBox.currentIndex, dateTime().timeFormattingString.index)
        const before = dateTime().timeFormattingString.index
        choose(format, before === 0 ? 1 : -1)
        compare(dateTime().timeFormattingString.index, 1 - before)
        compare(format.comboBox.currentIndex, 1 - before)
    }

    // A new variable keeps the process's locale, "C" under the tests' environment, which no printer lists:
    // the page names no language and no country but the stored code, until the user chooses one.
    function test_unlistedLocaleNamesNoEntry() {
        const variable = dateTime()
        compare(variable.localeCode, "C")
        compare(variable.languages.index, -1)
        compare(variable.territories.index, -1)
        compare(variable.territories.data, [])
        const page = createPage()
        const languages = row(page, "languages")
        const territories = row(page, "territories")
        verify(languages.visible)
        verify(territories.visible)
        compare(languages.comboBox.currentIndex, -1)
        compare(languages.comboBox.displayText, "C")
        compare(territories.comboBox.count, 0)
        compare(territories.comboBox.displayText, "C")

        // The first entry is a choice like any other, and is stored as the code of its first territory.
        choose(languages, 1)
        compare(variable.languages.index, 0)
        compare(variable.territories.index, 0)
        compare(variable.localeCode, "aa_ET")
        compare(languages.comboBox.displayText, variable.languages.data[0])
        compare(territories.comboBox.currentIndex, 0)
        compare(territories.comboBox.displayText, variable.territories.data[0])
        fetchPicture()
        compare(dateTime().localeCode, "aa_ET")

        // Undone in one step, the page names the stored code again.
        rendererWrapper.onUndoClicked()
        compare(dateTime().localeCode, "C")
        compare(dateTime().languages.index, -1)
        const reopened = createPage()
        compare(row(reopened, "languages").comboBox.displayText, "C")
    }

    // Choosing a language resets the country to its first territory; each choice is undone in one step.
    function test_choosingLocale() {
        const variable = dateTime()
        const oromo = languageIndex("Oromo [Oromoo]")
        variable.languages.index = oromo
        compare(variable.territories.data.length, 2)
        variable.territories.index = 1
        const page = createPage()
        const languages = row(page, "languages")
        const territories = row(page, "territories")
        compare(territories.comboBox.currentIndex, 1)
        compare(territories.comboBox.currentText, "Kenya [Keeniyaa]")

        choose(languages, 2)
        compare(variable.languages.index, oromo + 2)
        compare(languages.comboBox.currentText, variable.languages.data[oromo + 2])
        compare(variable.territories.index, 0)
        compare(territories.comboBox.model, variable.territories.data)
        compare(territories.comboBox.currentIndex, 0)
        compare(territories.comboBox.currentText, variable.territories.data[0])

        choose(territories, 1)
        compare(variable.territories.index, 1)
        compare(territories.comboBox.currentText, variable.territories.data[1])

        rendererWrapper.onUndoClicked()
        compare(dateTime().languages.index, oromo + 2)
        compare(dateTime().territories.index, 0)
        // The two steps of the keys were one choice, its country's reset part of it.
        rendererWrapper.onUndoClicked()
        compare(dateTime().languages.index, oromo)
        compare(dateTime().territories.index, 1)
    }

    // What the page shows of the variable: every value and list position, by row.
    function shownValues() {
        const variable = dateTime()
        const values = {}
        for (const name of allRows) {
            const property = variable[name]
            values[name] = property.index !== undefined ? property.index : property.value
        }
        return values
    }

    // One change of each field, made as a user makes it, is one snapshot and one step of undo.
    function test_eachChangeIsOneUndoStep_data() {
        const formatting = DateTimeInterfaceWrapper.DateTimeFormatting
        const content = DateTimeInterfaceWrapper.DataFormatting
        return [
            { tag: "content, two keys", row: "dataFormatting", keys: [Qt.Key_Down, Qt.Key_Down] },
            { tag: "calendar", row: "calendarType", keys: [Qt.Key_Down] },
            // With a country other than the first shown: the country follows as part of the choice.
            { tag: "language, second country shown", row: "languages", keys: [Qt.Key_Down], territory: 1 },
            { tag: "language, four letters", row: "languages", keys: [Qt.Key_P, Qt.Key_P, Qt.Key_P, Qt.Key_P],
              territory: 1 },
            { tag: "country", row: "territories", keys: [Qt.Key_Down] },
            { tag: "date offset", row: "dateOffset", spin: true },
            { tag: "time offset", row: "timeOffset", spin: true },
            { tag: "formatting string", row: "formattingString", content: content.User, text: "yyyy" },
            { tag: "date formatting", row: "dateFormatting", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down] },
            { tag: "date format", row: "dateFormattingString", date: formatting.User, keys: [Qt.Key_Down] },
            { tag: "date separator", row: "dateSeparator", date: formatting.User, keys: [Qt.Key_Down] },
            { tag: "time formatting", row: "timeFormatting", keys: [Qt.Key_Down] },
            { tag: "time format", row: "timeFormattingString", time: formatting.User, keys: [Qt.Key_Down] },
            { tag: "time separator", row: "timeSeparator", time: formatting.User, keys: [Qt.Key_Down] }
        ]
    }

    function test_eachChangeIsOneUndoStep(data) {
        const variable = dateTime()
        // A listed locale, so that the language and country rows have entries to step through.
        variable.languages.index = languageIndex("Oromo [Oromoo]")
        if (data.territory !== undefined)
            variable.territories.index = data.territory
        if (data.content !== undefined)
            variable.dataFormatting.value = data.content
        if (data.date !== undefined)
            variable.dateFormatting.value = data.date
        if (data.time !== undefined)
            variable.timeFormatting.value = data.time
        fetchPicture()
        const page = createPage()
        const shown = row(page, data.row)
        tryVerify(() => shown.visible, 5000, data.row + " shown")
        const before = shownValues()
        const snapshots = createTemporaryObject(spyComponent, testCase,
                                                { target: rendererWrapper.selectedObjects[0],
                                                  signalName: "propertyAboutToBeModified" })

        if (data.spin) {
            mouseClick(shown.spinBox.up.indicator)
        } else if (data.text !== undefined) {
            shown.textField.forceActiveFocus()
            shown.textField.selectAll()
            for (const character of data.text)
                keyClick(character)
            keyClick(Qt.Key_Return)
        } else {
            shown.comboBox.forceActiveFocus()
            for (const key of data.keys)
                keyClick(key)
            keyClick(Qt.Key_Tab)
        }
        const after = shownValues()
        verify(JSON.stringify(after) !== JSON.stringify(before), data.row + " changed")
        compare(snapshots.count, 1)

        rendererWrapper.onUndoClicked()
        compare(shownValues(), before)
    }

    function test_separators_data() {
        return [
            { tag: "date", content: DateTimeInterfaceWrapper.DataFormatting.Date, row: "dateSeparator",
              formatting: "dateFormatting", texts: [":", ".", "-", "˽"] },
            { tag: "time", content: DateTimeInterfaceWrapper.DataFormatting.Time, row: "timeSeparator",
              formatting: "timeFormatting", texts: [":", ".", "˽"] }
        ]
    }

    function test_separators(data) {
        const variable = dateTime()
        variable.dataFormatting.value = data.content
        variable[data.formatting].value = DateTimeInterfaceWrapper.DateTimeFormatting.User
        variable[data.row].value = ":"
        fetchPicture()
        const page = createPage()
        const separator = row(page, data.row)
        tryVerify(() => separator.visible)
        compare(separator.comboBox.count, data.texts.length)
        for (let i = 0; i < data.texts.length; ++i)
            compare(separator.comboBox.textAt(i), data.texts[i])
        compare(separator.comboBox.currentIndex, 0)
        choose(separator, data.texts.length - 1)
        compare(separator.comboBox.currentText, "˽")
        compare(variable[data.row].value, " ")
    }

    function test_unknownSeparatorLeavesBoxEmpty() {
        dateTime().dateSeparator.value = "/"
        compare(dateTime().dateSeparator.value, "/")
        const page = createPage()
        compare(row(page, "dateSeparator").comboBox.currentIndex, -1)
        compare(dateTime().dateSeparator.value, "/")
    }

    function test_offsetBounds_data() {
        return [
            { tag: "date", row: "dateOffset", from: -7300, to: 7300 },
            { tag: "time", row: "timeOffset", from: -23, to: 23 }
        ]
    }

    function test_offsetBounds(data) {
        const page = createPage()
        const spinBox = row(page, data.row).spinBox
        compare(spinBox.from, data.from)
        compare(spinBox.to, data.to)
        mouseClick(spinBox.up.indicator)
        compare(dateTime()[data.row].value, 1)
        rendererWrapper.onUndoClicked()
        compare(dateTime()[data.row].value, 0)
    }

    // A stored offset outside the bounds is shown and marked, never rewritten by viewing.
    function test_outOfRangeOffsetShownAndKept() {
        dateTime().dateOffset.value = 9000
        compare(dateTime().dateOffset.value, 9000)
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: dateTime(), signalName: "propertyAboutToBeModified" })
        const page = createPage()
        const field = row(page, "dateOffset").spinBox.contentItem
        compare(field.text, "9000")
        verify(!field.acceptableInput)
        verify(Qt.colorEqual(field.background.color, Constants.invalidValue))
        row(page, "dateOffset").spinBox.forceActiveFocus()
        row(page, "timeOffset").spinBox.forceActiveFocus()
        wait(0)
        compare(dateTime().dateOffset.value, 9000)
        compare(spy.count, 0)

        // The user's own step writes a value within the bounds.
        mouseClick(row(page, "dateOffset").spinBox.down.indicator)
        compare(dateTime().dateOffset.value, 7299)
        tryCompare(field, "text", "7299")
    }

    function test_formattingString() {
        const variable = dateTime()
        variable.dataFormatting.value = DateTimeInterfaceWrapper.DataFormatting.User
        fetchPicture()
        const page = createPage()
        const field = row(page, "formattingString").textField
        tryVerify(() => field.visible)
        compare(field.text, variable.formattingString.value)
        verify(page.isValid)
        const stored = variable.formattingString.value

        // Find a text the pattern refuses and one it takes.
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        const emptyAccepted = field.acceptableInput
        if (!emptyAccepted)
            verify(!page.isValid)
        keyClick(Qt.Key_Y)
        keyClick(Qt.Key_Y)
        keyClick(Qt.Key_Y)
        keyClick(Qt.Key_Y)
        verify(field.acceptableInput)
        verify(page.isValid)
        keyClick(Qt.Key_Return)
        compare(variable.formattingString.value, "yyyy")
        rendererWrapper.onUndoClicked()
        compare(dateTime().formattingString.value, stored)
    }

    // The variable goes while the page is shown: the page keeps what it shows and writes nothing.
    function test_pageSurvivesDeletion() {
        const page = createPage()
        const content = row(page, "dataFormatting")
        const offset = row(page, "dateOffset")
        rendererWrapper.onDeleteClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        tryCompare(page, "objectInterface", null)
        compare(qsTrId(content.comboBox.currentText), "Date and time")
        choose(content, 1)
        mouseClick(offset.spinBox.up.indicator)
        choose(row(page, "languages"), 1)
        verify(page.isValid)
        rendererWrapper.onUndoClicked()
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
    }
}
