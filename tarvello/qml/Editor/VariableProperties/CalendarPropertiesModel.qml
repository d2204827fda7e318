import QtQuick
import QtQuick.Controls
import QtQml.Models
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The settings rows of a calendar, for whoever lays them out: the calendar page of the
// editor or the global-variable editor. The rows only write on the user's own action.
ObjectModel {
    id: root

    property int itemsWidth: 200
    // Read by the combo rows when they complete, so it is set at creation.
    property CalendarInterfaceWrapper objectInterface: null

    // The date patterns as stored; the boxes show them in capitals.
    readonly property var dateFormats: ["dd.MM.yy", "MM.dd.yy", "dd.MM.yyyy", "MM.dd.yyyy", "yyyy.dd.MM",
        "yyyy.MM.dd", "yy.dd.MM", "yy.MM.dd", "MM.yy", "MM.yyyy", "yyyy.MM", "yy.MM", "yyyy", "yy"]

    ComboBoxWithTitle {
        id: dateFormatRow

        objectName: "dateFormatRow"
        width: root.itemsWidth
        content: qsTrId(Translations.dateFormat)
        comboBox.model: root.dateFormats
        // Only the look: the stored pattern keeps its letter cases.
        comboBox.font.capitalization: Font.AllUppercase
        comboBox.popup.font.capitalization: Font.AllUppercase
        function takeFormat() {
            comboBox.currentIndex = root.objectInterface
                    ? root.dateFormats.indexOf(root.objectInterface.dateFormat.value) : -1
        }

        Component.onCompleted: takeFormat()
        // A user may create the rows before handing them their calendar, as the global-variable
        // editor's page is made as soon as the kind of variable is known. Once the calendar has
        // gone the row keeps what it shows.
        Connections {
            target: root

            function onObjectInterfaceChanged() {
                if (root.objectInterface)
                    dateFormatRow.takeFormat()
            }
        }

        holdsKeyboardChoices: true
        onChosen: {
            if (root.objectInterface)
                root.objectInterface.dateFormat.value = root.dateFormats[dateFormatRow.comboBox.currentIndex]
        }
    }

    Editor.PropertyComboBoxRow {
        objectName: "dateSeparatorRow"
        width: root.itemsWidth
        content: qsTrId(Translations.dateSeparator)
        valueProperty: root.objectInterface ? root.objectInterface.dateSeparator : null
        comboBox.model: [
            { text: ":", value: ":" },
            { text: ".", value: "." },
            { text: "-", value: "-" },
            { text: "˽", value: " " }
        ]
    }

    Editor.PropertySpinBoxRow {
        objectName: "daysOffsetRow"
        width: root.itemsWidth
        hideWhenDisabled: true
        paintsInvalidValue: true
        content: qsTrId(Translations.dateOffset) + " " + qsTrId(Translations.days)
        valueProperty: root.objectInterface ? root.objectInterface.daysOffset : null
    }

    Editor.PropertySpinBoxRow {
        objectName: "monthsOffsetRow"
        width: root.itemsWidth
        hideWhenDisabled: true
        paintsInvalidValue: true
        content: qsTrId(Translations.dateOffset) + " " + qsTrId(Translations.months)
        valueProperty: root.objectInterface ? root.objectInterface.monthsOffset : null
    }

    Editor.PropertySpinBoxRow {
        objectName: "yearsOffsetRow"
        width: root.itemsWidth
        hideWhenDisabled: true
        paintsInvalidValue: true
        content: qsTrId(Translations.dateOffset) + " " + qsTrId(Translations.years)
        valueProperty: root.objectInterface ? root.objectInterface.yearsOffset : null
    }

    Editor.PropertyComboBoxRow {
        objectName: "dateChangeFrequencyRow"
        width: root.itemsWidth
        content: qsTrId(Translations.dateChangeFrequency)
        valueProperty: root.objectInterface ? root.objectInterface.dateChangeFrequency : null
        comboBox.model: [
            { text: Translations.day, value: CalendarInterfaceWrapper.DateChangeFrequency.Day },
            { text: Translations.week, value: CalendarInterfaceWrapper.DateChangeFrequency.Week },
            { text: Translations.month, value: CalendarInterfaceWrapper.DateChangeFrequency.Month },
            { text: Translations.year, value: CalendarInterfaceWrapper.DateChangeFrequency.Year }
        ]
    }

    Editor.PropertyComboBoxRow {
        id: changeDateRow

        readonly property var dateOffsetForWeeklyChangeFrequency: [
            { text: Translations.monday, value: CalendarInterfaceWrapper.DayOfWeek.Monday },
            { text: Translations.tuesday, value: CalendarInterfaceWrapper.DayOfWeek.Tuesday },
            { text: Translations.wednesday, value: CalendarInterfaceWrapper.DayOfWeek.Wednesday },
            { text: Translations.thursday, value: CalendarInterfaceWrapper.DayOfWeek.Thursday },
            { text: Translations.friday, value: CalendarInterfaceWrapper.DayOfWeek.Friday },
            { text: Translations.saturday, value: CalendarInterfaceWrapper.DayOfWeek.Saturday },
            { text: Translations.sunday, value: CalendarInterfaceWrapper.DayOfWeek.Sunday }
        ]
        // From the 29th on the date changes on the month's last day in a shorter month.
        readonly property var dateOffsetForMonthlyChangeFrequency: {
            const entries = []
            for (let day = 1; day <= 31; ++day)
                entries.push({ text: day > 28 ? day + " " + qsTrId(Translations.orLastDay) : String(day), value: day })
            return entries
        }
        readonly property var dateOffsetForYearlyChangeFrequency: [
            { text: Translations.january, value: 1 },
            { text: Translations.february, value: 2 },
            { text: Translations.march, value: 3 },
            { text: Translations.april, value: 4 },
            { text: Translations.may, value: 5 },
            { text: Translations.june, value: 6 },
            { text: Translations.july, value: 7 },
            { text: Translations.august, value: 8 },
            { text: Translations.september, value: 9 },
            { text: Translations.october, value: 10 },
            { text: Translations.november, value: 11 },
            { text: Translations.december, value: 12 }
        ]

        objectName: "changeDateRow"
        width: root.itemsWidth
        content: qsTrId(Translations.changeDate)
        valueProperty: root.objectInterface ? root.objectInterface.changeDateOffset : null
        comboBox.model: {
            switch (root.objectInterface ? root.objectInterface.dateChangeFrequency.value : -1) {
            case CalendarInterfaceWrapper.DateChangeFrequency.Week:
                return dateOffsetForWeeklyChangeFrequency
            case CalendarInterfaceWrapper.DateChangeFrequency.Month:
                return dateOffsetForMonthlyChangeFrequency
            case CalendarInterfaceWrapper.DateChangeFrequency.Year:
                return dateOffsetForYearlyChangeFrequency
            default:
                return []
            }
        }

        Binding on visible {
            when: root.objectInterface !== null
            value: root.objectInterface ? root.objectInterface.changeDateOffset.isEnabled : true
            restoreMode: Binding.RestoreNone
        }
    }

    Column {
        id: roundingColumn

        objectName: "roundingColumn"
        width: root.itemsWidth
        spacing: 0

        Binding on visible {
            when: root.objectInterface !== null
            value: root.objectInterface ? root.objectInterface.dateRound.isEnabled : true
            restoreMode: Binding.RestoreNone
        }

        Editor.PropertyComboBoxRow {
            objectName: "dateRoundRow"
            width: roundingColumn.width
            content: qsTrId(Translations.dateRounding)
            valueProperty: root.objectInterface ? root.objectInterface.dateRound : null
            comboBox.model: [
                { text: Translations.none, value: CalendarInterfaceWrapper.DateRound.None },
                { text: Translations.toPrevious, value: CalendarInterfaceWrapper.DateRound.ToPrevious },
                { text: Translations.toClosest, value: CalendarInterfaceWrapper.DateRound.ToClosest },
                { text: Translations.toNext, value: CalendarInterfaceWrapper.DateRound.ToNext }
            ]
        }

        // The day the rounding goes to, under the rounding's own caption.
        Editor.PropertyComboBoxRow {
            objectName: "roundDateWeekDayBox"
            width: roundingColumn.width
            content: ""
            valueProperty: root.objectInterface ? root.objectInterface.roundDateWeekDay : null
            comboBox.model: [
                { text: qsTrId(Translations.monday), value: CalendarInterfaceWrapper.DayOfWeek.Monday },
                { text: qsTrId(Translations.tuesday), value: CalendarInterfaceWrapper.DayOfWeek.Tuesday },
                { text: qsTrId(Translations.wednesday), value: CalendarInterfaceWrapper.DayOfWeek.Wednesday },
                { text: qsTrId(Translations.thursday), value: CalendarInterfaceWrapper.DayOfWeek.Thursday },
                { text: qsTrId(Translations.friday), value: CalendarInterfaceWrapper.DayOfWeek.Friday },
                { text: qsTrId(Translations.saturday), value: CalendarInterfaceWrapper.DayOfWeek.Saturday },
                { text: qsTrId(Translations.sunday), value: CalendarInterfaceWrapper.DayOfWeek.Sunday }
            ]
            hideWhenDisabled: true
        }
    }
}
