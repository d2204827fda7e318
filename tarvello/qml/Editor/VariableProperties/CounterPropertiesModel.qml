import QtQuick
import QtQuick.Controls
import QtQml.Models
import Common
import CustomComponents
import RendererWrapper

// The rows of a counter's own settings. The rows never disable themselves: the counter page
// does so while the counter is linked to a global counter, the global-variable editor never.
ObjectModel {
    id: root

    property int itemsWidth: 200
    property CounterInterfaceWrapper objectInterface: null

    SpinBoxWithTitle {
        id: sectionsRow

        // Null once the counter has gone: the row keeps what it shows and writes nothing.
        readonly property IntObjectProperty valueProperty: root.objectInterface ? root.objectInterface.numberOfSections
                                                                                : null
        // A stored count outside the bounds is shown as it is and marked, never corrected here:
        // only the user's own edit writes.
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

        objectName: "numberOfSections"
        width: root.itemsWidth
        spinBox.commitsWhenAsked: true
        content: qsTrId(Translations.counterSections)

        // Another counter is shown as a new row would show it, without what was typed for the last.
        onValuePropertyChanged: startOver()

        function startOver() {
            if (!valueProperty)
                return
            spinBox.contentItem.discardEdit()
            showProperty()
        }
        Component.onCompleted: showProperty()

        Connections {
            target: sectionsRow.valueProperty

            function onValueChanged() { sectionsRow.showProperty() }
            function onMinChanged() { sectionsRow.showProperty() }
            function onMaxChanged() { sectionsRow.showProperty() }
        }

        Connections {
            target: sectionsRow.spinBox

            function onValueModified() { sectionsRow.commit() }
        }

        // The spin box's own value is clamped into its bounds; the field shows the stored one,
        // which the field's validator then marks.
        Binding {
            target: sectionsRow.spinBox.contentItem
            property: "content"
            value: sectionsRow.storedText
        }

        // A typed number equal to the clamped value changes no value but still replaces the stored one.
        Connections {
            target: sectionsRow.spinBox.contentItem

            // Read from the text: the spin box takes it only when it loses its focus.
            function onAccepted() {
                sectionsRow.spinBox.value = sectionsRow.spinBox.valueFromText(sectionsRow.spinBox.contentItem.text,
                                                                              sectionsRow.spinBox.locale)
                sectionsRow.commit()
            }
        }
    }

    CheckBox {
        id: reversedRow

        objectName: "reversedSectionSequence"
        width: root.itemsWidth
        text: qsTrId(Translations.invertSectionOrder)
        checked: root.objectInterface ? root.objectInterface.reversedSectionSequence.value : checked
        onToggled: {
            if (!root.objectInterface)
                return
            root.objectInterface.reversedSectionSequence.value = checked
            // A refused change is not announced; show the stored value again.
            checked = Qt.binding(() => root.objectInterface ? root.objectInterface.reversedSectionSequence.value
                                                            : checked)
        }
    }
}
