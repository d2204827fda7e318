import QtQuick
import QtQuick.Controls
import CustomStyle
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The date-and-time page: what the object prints, its calendar, locale, offsets and formats.
// Rows follow the isEnabled of their property, which the bridge computes; only the user's
// own actions write.
Item {
    id: root

    // Null once the variable has gone, after which nothing is written.
    property DateTimeInterfaceWrapper objectInterface: null
    readonly property bool isValid: formattingString.textField.acceptableInput

    implicitHeight: sectionTitle.height + column.height

    readonly property var formattingEntries: [
        { text: Translations.byLanguageDefault, value: DateTimeInterfaceWrapper.DateTimeFormatting.ByLanguageDefault },
        { text: Translations.byLanguageShort, value: DateTimeInterfaceWrapper.DateTimeFormatting.ByLanguageShort },
        { text: Translations.byLanguageLong, value: DateTimeInterfaceWrapper.DateTimeFormatting.ByLanguageLong },
        { text: Translations.userSelectedFormat, value: DateTimeInterfaceWrapper.DateTimeFormatting.User }
    ]

    // Shown while its property applies; keeps its last state once the variable has gone.
    component ShownRow: Binding {
        property ObjectProperty valueProperty: null

        property: "visible"
        when: !!valueProperty
        value: valueProperty ? valueProperty.isEnabled : true
        restoreMode: Binding.RestoreNone
    }

    // A combo row over a list property: entries and current entry follow the property, also when
    // the row is given another. Only a choice of the user writes, so that the box's own resets while
    // its entries are replaced never change the variable.
    component ListRow: ComboBoxWithTitle {
        id: listRow

        property ListObjectProperty listProperty: null
        property bool completed: false
        // Shown while no entry is current, in place of an entry the property does not hold.
        property string noEntryText: ""

        function showEntries() {
            if (!listProperty)
                return
            comboBox.model = listProperty.data
            comboBox.currentIndex = listProperty.index
        }

        width: column.width
        // Keys stepping through the entries make one change, as typing does.
        holdsKeyboardChoices: true
        comboBox.displayText: comboBox.currentIndex < 0 ? noEntryText : comboBox.currentText
        Component.onCompleted: {
            showEntries()
            completed = true
        }
        onListPropertyChanged: {
            if (completed)
                showEntries()
        }

        ShownRow {
            target: listRow
            valueProperty: listRow.listProperty
        }

        Connections {
            target: listRow.listProperty

            function onDataChanged() { listRow.showEntries() }
            function onValueChanged() { listRow.comboBox.currentIndex = listRow.listProperty.index }
        }

        onChosen: {
            if (!listRow.listProperty)
                return
            listRow.listProperty.index = listRow.comboBox.currentIndex
            // A refused choice is not announced: show the stored one again.
            listRow.comboBox.currentIndex = listRow.listProperty.index
        }
    }

    SectionTitle {
        id: sectionTitle
        objectName: "sectionTitle"

        width: root.width
        textObject.text: qsTrId(Translations.dateTime)
    }

    Column {
        id: column
        objectName: "column"

        anchors.top: sectionTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Editor.PropertyComboBoxRow {
            objectName: "dataFormatting"
            hideWhenDisabled: true
            content: qsTrId(Translations.objectContent)
            valueProperty: root.objectInterface ? root.objectInterface.dataFormatting : null
            comboBox.model: [
                { text: Translations.dateAndTime, value: DateTimeInterfaceWrapper.DataFormatting.DateTime },
                { text: Translations.timeAndDate, value: DateTimeInterfaceWrapper.DataFormatting.TimeDate },
                { text: Translations.timeLabel, value: DateTimeInterfaceWrapper.DataFormatting.Time },
                { text: Translations.dateLabel, value: DateTimeInterfaceWrapper.DataFormatting.Date },
                { text: Translations.userDefined, value: DateTimeInterfaceWrapper.DataFormatting.User }
            ]
        }

        Editor.PropertyComboBoxRow {
            objectName: "calendarType"
            hideWhenDisabled: true
            content: qsTrId(Translations.calendarType)
            valueProperty: root.objectInterface ? root.objectInterface.calendarType : null
            comboBox.model: [
                { text: Translations.gregorian, value: DateTimeInterfaceWrapper.CalendarTypes.Gregorian },
                { text: Translations.julian, value: DateTimeInterfaceWrapper.CalendarTypes.Julian },
                { text: Translations.hijri, value: DateTimeInterfaceWrapper.CalendarTypes.Hijri }
            ]
        }

        ListRow {
            objectName: "languages"
            content: qsTrId(Translations.language)
            listProperty: root.objectInterface ? root.objectInterface.languages : null
            // A stored locale that the printer's list does not hold is named by its code.
            noEntryText: root.objectInterface ? root.objectInterface.localeCode : noEntryText
        }

        ListRow {
            objectName: "territories"
            content: qsTrId(Translations.countryRegion)
            listProperty: root.objectInterface ? root.objectInterface.territories : null
            noEntryText: root.objectInterface ? root.objectInterface.localeCode : noEntryText
        }

        Editor.PropertySpinBoxRow {
            objectName: "dateOffset"
            hideWhenDisabled: true
            content: qsTrId(Translations.dateOffset) + " " + qsTrId(Translations.days)
            valueProperty: root.objectInterface ? root.objectInterface.dateOffset : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "timeOffset"
            hideWhenDisabled: true
            content: qsTrId(Translations.timeOffset) + " " + qsTrId(Translations.hours)
            valueProperty: root.objectInterface ? root.objectInterface.timeOffset : null
        }

        TextFieldWithTitle {
            id: formattingString
            objectName: "formattingString"

            width: column.width
            labelText: qsTrId(Translations.formattingString)
            textField.content: root.objectInterface ? root.objectInterface.formattingString.value
                                                    : textField.content
            textField.validator: RegularExpressionValidator {
                regularExpression: root.objectInterface ? root.objectInterface.formattingString.regex
                                                        : regularExpression
            }

            ShownRow {
                target: formattingString
                valueProperty: root.objectInterface ? root.objectInterface.formattingString : null
            }

            Connections {
                target: formattingString.textField

                // Comes twice after Return (the key, then the loss of focus); the second writes nothing.
                function onAccepted() {
                    if (root.objectInterface)
                        root.objectInterface.formattingString.value = formattingString.textField.text
                }
            }
        }

        Editor.PropertyComboBoxRow {
            objectName: "dateFormatting"
            hideWhenDisabled: true
            content: qsTrId(Translations.dateFormatting)
            valueProperty: root.objectInterface ? root.objectInterface.dateFormatting : null
            comboBox.model: root.formattingEntries
        }

        ListRow {
            objectName: "dateFormattingString"
            content: qsTrId(Translations.dateFormat)
            listProperty: root.objectInterface ? root.objectInterface.dateFormattingString : null
        }

        Editor.PropertyComboBoxRow {
            objectName: "dateSeparator"
            hideWhenDisabled: true
            content: qsTrId(Translations.dateSeparator)
            valueProperty: root.objectInterface ? root.objectInterface.dateSeparator : null
            comboBox.model: [
                { text: ":", value: ":" },
                { text: ".", value: "." },
                { text: "-", value: "-" },
                { text: "˽", value: " " }
            ]
        }

        Editor.PropertyComboBoxRow {
            objectName: "timeFormatting"
            hideWhenDisabled: true
            content: qsTrId(Translations.timeFormatting)
            valueProperty: root.objectInterface ? root.objectInterface.timeFormatting : null
            comboBox.model: root.formattingEntries
        }

        ListRow {
            objectName: "timeFormattingString"
            content: qsTrId(Translations.timeFormat)
            listProperty: root.objectInterface ? root.objectInterface.timeFormattingString : null
        }

        Editor.PropertyComboBoxRow {
            objectName: "timeSeparator"
            hideWhenDisabled: true
            content: qsTrId(Translations.timeSeparator)
            valueProperty: root.objectInterface ? root.objectInterface.timeSeparator : null
            comboBox.model: [
                { text: ":", value: ":" },
                { text: ".", value: "." },
                { text: "˽", value: " " }
            ]
        }
    }
}
