import QtQuick
import CustomComponents
import RendererWrapper

// A captioned combo box over fixed entries { text, value } for one property. The entry follows
// the property's value, also when the row is given another property; only the user's choice writes,
// once for a run of choices from the keyboard.
ComboBoxWithTitle {
    id: row

    // An integer or text property. Null once its owner has gone: the row writes nothing.
    property ObjectProperty valueProperty: null
    // Whether the property applies; kept once the property has gone.
    property bool propertyEnabled: valueProperty ? valueProperty.isEnabled : propertyEnabled
    // Hides the row while its property does not apply.
    property bool hideWhenDisabled: false

    width: parent ? parent.width : 0
    // Keys stepping through the entries make one change, as typing does.
    holdsKeyboardChoices: true
    comboBox.textRole: "text"
    comboBox.valueRole: "value"

    // A value that no entry holds leaves the box without an entry.
    function takeEntry() {
        comboBox.currentIndex = valueProperty ? comboBox.indexOfValue(valueProperty.value) : -1
    }

    Component.onCompleted: {
        takeEntry()
        internal.completed = true
    }
    onValuePropertyChanged: {
        if (internal.completed && valueProperty)
            takeEntry()
    }

    QtObject {
        id: internal

        property bool completed: false
    }

    Binding {
        target: row
        property: "visible"
        when: row.hideWhenDisabled && !!row.valueProperty
        value: row.valueProperty ? row.valueProperty.isEnabled : true
        restoreMode: Binding.RestoreNone
    }

    Connections {
        target: row.valueProperty

        function onValueChanged() { row.takeEntry() }
    }

    onChosen: {
        if (!row.valueProperty)
            return
        row.valueProperty.value = row.comboBox.currentValue
        // A refused choice is not announced: show the stored one again.
        row.takeEntry()
    }
}
