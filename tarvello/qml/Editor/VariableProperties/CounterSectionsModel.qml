import QtQuick
import QtQuick.Controls
import QtQml.Models
import Common
import CustomComponents
import RendererWrapper

// The rows of one counter section. The rows never disable themselves: the pages that show
// them do so while the counter is linked to a global counter, the global-variable editor never.
ObjectModel {
    id: root

    property int itemsWidth: 200
    // Must be set at creation: the list rows read it once, when they complete.
    property CounterSectionInterfaceWrapper section: null

    // A number row. A stored value outside the bounds is shown as it is and marked, never
    // corrected here: only the user's own edit writes.
    component NumberRow: SpinBoxWithTitle {
        id: row

        // Null once the section has gone: the row keeps what it shows and writes nothing.
        property IntObjectProperty valueProperty: null

        readonly property bool holdsInvalidValue: valueProperty !== null
                                                  && (valueProperty.value < valueProperty.min
                                                      || valueProperty.value > valueProperty.max)
        readonly property string storedText: spinBox.textFromValue(valueProperty ? valueProperty.value
                                                                                 : spinBox.value,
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
            if (!valueProperty)
                return
            if (spinBox.value !== valueProperty.value)
                valueProperty.value = spinBox.value
            // A refused value leaves the property unchanged and unannounced.
            showProperty()
        }

        width: root.itemsWidth

        onValuePropertyChanged: showProperty()
        Component.onCompleted: showProperty()

        Connections {
            target: row.valueProperty

            function onValueChanged() { row.showProperty() }
            function onMinChanged() { row.showProperty() }
            function onMaxChanged() { row.showProperty() }
        }

        Connections {
            target: row.spinBox

            function onValueModified() { row.commit() }
        }

        // The spin box's own value is clamped into its bounds; the field shows the stored one,
        // which the field's validator then marks.
        Binding {
            target: row.spinBox.contentItem
            property: "content"
            value: row.storedText
        }

        // A typed number equal to the clamped value changes no value but still replaces the stored one.
        Connections {
            target: row.spinBox.contentItem

            function onAccepted() { row.commit() }
        }
    }

    // A list row: its entry is set once from the stored value; only the user's choice writes.
    component ChoiceRow: ComboBoxWithTitle {
        id: row

        property IntObjectProperty valueProperty: null
        property var entries: []

        width: root.itemsWidth
        comboBox.textRole: "text"
        comboBox.valueRole: "value"
        comboBox.model: entries

        Component.onCompleted: {
            if (valueProperty)
                comboBox.currentIndex = comboBox.indexOfValue(valueProperty.value)
        }

        Connections {
            target: row.comboBox

            function onActivated() {
                if (row.valueProperty)
                    row.valueProperty.value = row.comboBox.currentValue
            }
        }
    }

    NumberRow {
        objectName: "minimumValue"
        content: qsTrId(Translations.minimumValue)
        valueProperty: root.section ? root.section.min : null
    }

    NumberRow {
        objectName: "maximumValue"
        content: qsTrId(Translations.maximumValue)
        valueProperty: root.section ? root.section.max : null
    }

    ChoiceRow {
        objectName: "startMode"
        content: qsTrId(Translations.startMode)
        valueProperty: root.section ? root.section.counterStartOption : null
        entries: [
            { text: Translations.lastValue, value: CounterSectionInterfaceWrapper.CounterStartOption.LastValue },
            { text: Translations.startValue, value: CounterSectionInterfaceWrapper.CounterStartOption.StartValue },
            { text: Translations.min, value: CounterSectionInterfaceWrapper.CounterStartOption.MinimumValue },
            { text: Translations.max, value: CounterSectionInterfaceWrapper.CounterStartOption.MaximumValue }
        ]
    }

    NumberRow {
        id: startValueRow

        // Kept while the section has gone; the row's own visibility also follows its container.
        property bool applies: root.section ? root.section.startValue.isEnabled : applies

        objectName: "startValue"
        content: qsTrId(Translations.startValue)
        valueProperty: root.section ? root.section.startValue : null
        visible: applies
    }

    ChoiceRow {
        objectName: "countingDirection"
        content: qsTrId(Translations.countingDirection)
        valueProperty: root.section ? root.section.countingDirection : null
        entries: [
            { text: Translations.up, value: CounterSectionInterfaceWrapper.CountingDirection.Up },
            { text: Translations.down, value: CounterSectionInterfaceWrapper.CountingDirection.Down }
        ]
    }

    NumberRow {
        objectName: "step"
        content: qsTrId(Translations.step)
        valueProperty: root.section ? root.section.step : null
    }

    ChoiceRow {
        objectName: "fillCharacter"
        content: qsTrId(Translations.fillCharacter)
        valueProperty: root.section ? root.section.counterFillIn : null
        // The zero is the digit itself in every language.
        entries: [
            { text: Translations.without, value: CounterSectionInterfaceWrapper.CounterFillIn.Without },
            { text: "0", value: CounterSectionInterfaceWrapper.CounterFillIn.CharacterZero },
            { text: Translations.space, value: CounterSectionInterfaceWrapper.CounterFillIn.Space }
        ]
    }

    TextFieldWithTitle {
        id: suffixRow

        objectName: "suffix"
        width: root.itemsWidth
        labelText: qsTrId(Translations.suffix)
        // Any text is a suffix.
        textField.content: root.section ? root.section.suffix.value : textField.content

        // Return and the loss of focus both accept: a repeated write of the same text does nothing.
        Connections {
            target: suffixRow.textField

            function onAccepted() {
                if (root.section)
                    root.section.suffix.value = suffixRow.textField.text
            }
        }
    }

    CheckBox {
        id: visibleRow

        objectName: "visible"
        width: root.itemsWidth
        text: qsTrId(Translations.visible)
        checked: root.section ? root.section.visible.value : checked
        onToggled: {
            if (!root.section)
                return
            root.section.visible.value = checked
            // A refused change is not announced; show the stored value again.
            checked = Qt.binding(() => root.section ? root.section.visible.value : checked)
        }
    }
}
