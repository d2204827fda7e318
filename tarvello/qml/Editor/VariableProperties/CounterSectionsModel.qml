import QtQuick
import QtQuick.Controls
import QtQml.Models
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The rows of one counter section. The rows never disable themselves: the pages that show
// them do so while the counter is linked to a global counter, the global-variable editor never.
ObjectModel {
    id: root

    property int itemsWidth: 200
    // Must be set at creation: the list rows read it once, when they complete.
    property CounterSectionInterfaceWrapper section: null

    Editor.PropertySpinBoxRow {
        objectName: "minimumValue"
        width: root.itemsWidth
        content: qsTrId(Translations.minimumValue)
        valueProperty: root.section ? root.section.min : null
    }

    Editor.PropertySpinBoxRow {
        objectName: "maximumValue"
        width: root.itemsWidth
        content: qsTrId(Translations.maximumValue)
        valueProperty: root.section ? root.section.max : null
    }

    Editor.PropertyComboBoxRow {
        objectName: "startMode"
        width: root.itemsWidth
        content: qsTrId(Translations.startMode)
        valueProperty: root.section ? root.section.counterStartOption : null
        comboBox.model: [
            { text: Translations.lastValue, value: CounterSectionInterfaceWrapper.CounterStartOption.LastValue },
            { text: Translations.startValue, value: CounterSectionInterfaceWrapper.CounterStartOption.StartValue },
            { text: Translations.min, value: CounterSectionInterfaceWrapper.CounterStartOption.MinimumValue },
            { text: Translations.max, value: CounterSectionInterfaceWrapper.CounterStartOption.MaximumValue }
        ]
    }

    Editor.PropertySpinBoxRow {
        id: startValueRow

        // Kept while the section has gone; the row's own visibility also follows its container.
        property bool applies: root.section ? root.section.startValue.isEnabled : applies

        objectName: "startValue"
        width: root.itemsWidth
        content: qsTrId(Translations.startValue)
        valueProperty: root.section ? root.section.startValue : null
        visible: applies
    }

    Editor.PropertyComboBoxRow {
        objectName: "countingDirection"
        width: root.itemsWidth
        content: qsTrId(Translations.countingDirection)
        valueProperty: root.section ? root.section.countingDirection : null
        comboBox.model: [
            { text: Translations.up, value: CounterSectionInterfaceWrapper.CountingDirection.Up },
            { text: Translations.down, value: CounterSectionInterfaceWrapper.CountingDirection.Down }
        ]
    }

    Editor.PropertySpinBoxRow {
        objectName: "step"
        width: root.itemsWidth
        content: qsTrId(Translations.step)
        valueProperty: root.section ? root.section.step : null
    }

    Editor.PropertyComboBoxRow {
        objectName: "fillCharacter"
        width: root.itemsWidth
        content: qsTrId(Translations.fillCharacter)
        valueProperty: root.section ? root.section.counterFillIn : null
        // The zero is the digit itself in every language.
        comboBox.model: [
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
