import QtQuick
import Common
import CustomComponents
import CustomControls
import RendererWrapper

// A captioned spin box bound to one whole-number property. Only the user's own edit writes:
// a stored value outside the bounds is shown as it is and never corrected by viewing.
SpinBoxWithTitle {
    id: row

    // Null once the property's owner has gone: the row keeps what it shows and writes nothing.
    property IntObjectProperty valueProperty: null
    // Whether the property applies; kept once the property has gone.
    property bool propertyEnabled: valueProperty ? valueProperty.isEnabled : propertyEnabled
    // Hides the row while its property does not apply.
    property bool hideWhenDisabled: false
    // Paints the field's background when it shows a stored value outside the bounds.
    property bool paintsInvalidValue: false

    readonly property bool holdsInvalidValue: !!valueProperty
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
        if (!valueProperty)
            return
        if (spinBox.value !== valueProperty.value)
            valueProperty.value = spinBox.value
        // A refused value leaves the property unchanged and unannounced.
        showProperty()
    }

    width: parent ? parent.width : 0
    spinBox.commitsWhenAsked: true
    // Keys stepping the value make one change, as typing does.
    spinBox.holdsKeyboardSteps: true
    // The spin box's own value is clamped into its bounds; the field shows the stored one, or the
    // value stepped to and not yet handed on.
    spinBox.shownText: spinBox.holdsStep ? spinBox.textFromValue(spinBox.value, spinBox.locale) : storedText

    onValuePropertyChanged: showProperty()
    Component.onCompleted: showProperty()

    Binding {
        target: row
        property: "visible"
        when: row.hideWhenDisabled && !!row.valueProperty
        value: row.valueProperty ? row.valueProperty.isEnabled : true
        restoreMode: Binding.RestoreNone
    }

    Connections {
        target: row.valueProperty

        function onValueChanged() { row.showProperty() }
        function onMinChanged() { row.showProperty() }
        function onMaxChanged() { row.showProperty() }
    }

    Connections {
        target: row.spinBox

        function onValueChosen() { row.commit() }
    }

    // A typed number equal to the clamped value changes no value but still replaces the stored one.
    // The number is read from the text: the spin box takes the text itself only when it loses
    // its focus, which a field asked to hand its edit on may not have.
    Connections {
        target: row.spinBox.contentItem

        function onAccepted() {
            row.spinBox.value = row.spinBox.valueFromText(row.spinBox.contentItem.text, row.spinBox.locale)
            row.commit()
        }
    }

    Binding {
        target: row.spinBox.contentItem ? row.spinBox.contentItem.background : null
        property: "color"
        value: Constants.invalidValue
        when: row.paintsInvalidValue && row.holdsInvalidValue && row.spinBox.contentItem.text === row.storedText
    }
}
