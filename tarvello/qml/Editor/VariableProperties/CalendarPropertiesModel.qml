import QtQuick
import QtQuick.Controls
import QtQml.Models
import Common
import CustomComponents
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

    // A combo row over one integer or text property; only a choice of the user writes.
    component ChoiceRow: ComboBoxWithTitle {
        id: choiceRow

        property QtObject valueProperty: null

        width: root.itemsWidth
        comboBox.textRole: "text"
        comboBox.valueRole: "value"
        Component.onCompleted: comboBox.currentIndex = valueProperty ? comboBox.indexOfValue(valueProperty.value) : -1

        Connections {
            target: choiceRow.comboBox

            function onActivated() {
                if (choiceRow.valueProperty)
                    choiceRow.valueProperty.value = choiceRow.comboBox.currentValue
            }
        }
    }

    // A spin row that shows the stored value even outside its bounds, marks it, and never
    // corrects it on its own: only the user's edit writes.
    component OffsetRow: SpinBoxWithTitle {
        id: offsetRow

        property IntObjectProperty valueProperty: null
        readonly property bool holdsInvalidValue: valueProperty !== null
                                                  && (valueProperty.value < valueProperty.min
                                                      || valueProperty.value > valueProperty.max)
        readonly property string storedText: spinBox.textFromValue(valueProperty ? valueProperty.value : spinBox.value,
                                                                    spinBox.locale)

        // Bounds before the value, so that a value within the new bounds is not clamped to the old.
        function showProperty() {
            if (!valueProperty)
                return
            spinBox.from = valueProperty.min
            spinBox.to = valueProperty.max
            spinBox.value = valueProperty.value
        }

        function commit() {
            if (valueProperty && spinBox.value !== valueProperty.value)
                valueProperty.value = spinBox.value
        }

        width: root.itemsWidth
        onValuePropertyChanged: showProperty()
        Component.onCompleted: showProperty()

        Binding on visible {
            when: offsetRow.valueProperty !== null
            value: offsetRow.valueProperty ? offsetRow.valueProperty.isEnabled : true
            restoreMode: Binding.RestoreNone
        }

        Connections {
            target: offsetRow.valueProperty

            function onValueChanged() { offsetRow.showProperty() }
            function onMinChanged() { offsetRow.showProperty() }
            function onMaxChanged() { offsetRow.showProperty() }
        }

        Connections {
            target: offsetRow.spinBox

            function onValueModified() { offsetRow.commit() }
        }

        // A typed number equal to the clamped value changes no value but still replaces the stored one.
        Connections {
            target: offsetRow.spinBox.contentItem

            function onAccepted() { offsetRow.commit() }
        }

        // The spin box's own value is clamped into its bounds; the field shows the stored one.
        Binding {
            target: offsetRow.spinBox.contentItem
            property: "content"
            value: offsetRow.storedText
        }

        Binding {
            target: offsetRow.spinBox.contentItem ? offsetRow.spinBox.contentItem.background : null
            property: "color"
            value: Constants.invalidValue
            when: offsetRow.holdsInvalidValue && offsetRow.spinBox.contentItem.text === offsetRow.storedText
        }
    }

    ComboBoxWithTitle {
        id: dateFormatRow

        objectName: "dateFormatRow"
        width: root.itemsWidth
        content: qsTrId(Translations.dateFormat)
        comboBox.model: root.dateFormats
        // Only the look: the stored pattern keeps its letter cases.
        comboBox.font.capitalization: Font.AllUppercase
        comboBox.popup.font.capitalization: Font.AllUppercase
        Component.onCompleted: comboBox.currentIndex = root.objectInterface
                               ? root.dateFormats.indexOf(root.objectInterface.dateFormat.value) : -1

        Connections {
            target: dateFormatRow.comboBox

            function onActivated(index) {
                if (root.objectInterface)
                    root.objectInterface.dateFormat.value = root.dateFormats[index]
            }
        }
    }

    ChoiceRow {
        objectName: "dateSeparatorRow"
        content: qsTrId(Translations.dateSeparator)
        valueProperty: root.objectInterface ? root.objectInterface.dateSeparator : null
        comboBox.model: [
            { text: ":", value: ":" },
            { text: ".", value: "." },
            { text: "-", value: "-" },
            { text: "˽", value: " " }
        ]
    }

    OffsetRow {
        objectName: "daysOffsetRow"
        content: qsTrId(Translations.dateOffset) + " " + qsTrId(Translations.days)
        valueProperty: root.objectInterface ? root.objectInterface.daysOffset : null
    }

    OffsetRow {
        objectName: "monthsOffsetRow"
        content: qsTrId(Translations.dateOffset) + " " + qsTrId(Translations.months)
        valueProperty: root.objectInterface ? root.objectInterface.monthsOffset : null
    }

    OffsetRow {
        objectName: "yearsOffsetRow"
        content: qsTrId(Translations.dateOffset) + " " + qsTrId(Translations.years)
        valueProperty: root.objectInterface ? root.objectInterface.yearsOffset : null
    }

    ChoiceRow {
        objectName: "dateChangeFrequencyRow"
        content: qsTrId(Translations.dateChangeFrequency)
        valueProperty: root.objectInterface ? root.objectInterface.dateChangeFrequency : null
        comboBox.model: [
            { text: Translations.day, value: CalendarInterfaceWrapper.DateChangeFrequency.Day },
            { text: Translations.week, value: CalendarInterfaceWrapper.DateChangeFrequency.Week },
            { text: Translations.month, value: CalendarInterfaceWrapper.DateChangeFrequency.Month },
            { text: Translations.year, value: CalendarInterfaceWrapper.DateChangeFrequency.Year }
        ]
    }

    ChoiceRow {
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

        ChoiceRow {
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

        ComboBox {
            id: roundDateWeekDayBox

            objectName: "roundDateWeekDayBox"
            width: roundingColumn.width
            height: 30
            textRole: "text"
            valueRole: "value"
            model: [
                { text: qsTrId(Translations.monday), value: CalendarInterfaceWrapper.DayOfWeek.Monday },
                { text: qsTrId(Translations.tuesday), value: CalendarInterfaceWrapper.DayOfWeek.Tuesday },
                { text: qsTrId(Translations.wednesday), value: CalendarInterfaceWrapper.DayOfWeek.Wednesday },
                { text: qsTrId(Translations.thursday), value: CalendarInterfaceWrapper.DayOfWeek.Thursday },
                { text: qsTrId(Translations.friday), value: CalendarInterfaceWrapper.DayOfWeek.Friday },
                { text: qsTrId(Translations.saturday), value: CalendarInterfaceWrapper.DayOfWeek.Saturday },
                { text: qsTrId(Translations.sunday), value: CalendarInterfaceWrapper.DayOfWeek.Sunday }
            ]
            onActivated: {
                if (root.objectInterface)
                    root.objectInterface.roundDateWeekDay.value = currentValue
            }
            Component.onCompleted: currentIndex = root.objectInterface
                                   ? indexOfValue(root.objectInterface.roundDateWeekDay.value) : -1

            Binding on visible {
                when: root.objectInterface !== null
                value: root.objectInterface ? root.objectInterface.roundDateWeekDay.isEnabled : true
                restoreMode: Binding.RestoreNone
            }
        }
    }
}
