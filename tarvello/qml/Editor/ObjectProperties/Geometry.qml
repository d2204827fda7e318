import QtQuick
import Common
import CustomComponents
import RendererWrapper

// The position, automatic size, size and rotation of any object.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property ObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: true

    implicitHeight: geometryTitle.height + geometryColumn.height

    // A spin box bound to one whole number. Only the user's own edit writes: a stored value
    // outside the bounds is shown as it is, marked by the field, and never corrected by viewing.
    component IntRow: SpinBoxWithTitle {
        id: intRow

        // Null once the object has gone: the row keeps what it shows and writes nothing.
        property IntObjectProperty valueProperty: null
        // Kept once the object has gone.
        property bool shown: valueProperty ? valueProperty.isEnabled : shown
        property bool editable: valueProperty ? valueProperty.isEnabled : editable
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

        onValuePropertyChanged: showProperty()
        Component.onCompleted: showProperty()

        Connections {
            target: intRow.valueProperty

            function onValueChanged() { intRow.showProperty() }
            function onMinChanged() { intRow.showProperty() }
            function onMaxChanged() { intRow.showProperty() }
        }

        Connections {
            target: intRow.spinBox

            function onValueModified() { intRow.commit() }
        }

        // The spin box's own value is clamped into its bounds; the field shows the stored one.
        Binding {
            target: intRow.spinBox.contentItem
            property: "content"
            value: intRow.storedText
        }

        // A typed number equal to the clamped value changes no value but still replaces the stored one.
        Connections {
            target: intRow.spinBox.contentItem

            function onAccepted() { intRow.commit() }
        }
    }

    // A fixed list of entries for one whole number. The entry is taken once, at completion;
    // only the user's choice writes.
    component ChoiceRow: ComboBoxWithTitle {
        id: choiceRow

        // Null once the object has gone: the row keeps what it shows and writes nothing.
        property IntObjectProperty valueProperty: null
        // Kept once the object has gone.
        property bool shown: valueProperty ? valueProperty.isEnabled : shown

        width: parent ? parent.width : 0
        comboBox.textRole: "text"
        comboBox.valueRole: "value"

        // A value that no entry holds leaves the box without an entry.
        Component.onCompleted: comboBox.currentIndex = valueProperty ? comboBox.indexOfValue(valueProperty.value) : -1

        Connections {
            target: choiceRow.comboBox

            function onActivated() {
                if (choiceRow.valueProperty)
                    choiceRow.valueProperty.value = choiceRow.comboBox.currentValue
            }
        }
    }

    SectionTitle {
        id: geometryTitle
        objectName: "geometryTitle"

        width: root.width
        textObject.text: qsTrId(Translations.geometry)
    }

    Column {
        id: geometryColumn
        objectName: "geometryColumn"

        anchors.top: geometryTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        // Pixel captions of the position are the same in every language.
        IntRow {
            objectName: "x"

            content: "X [px]"
            valueProperty: root.objectInterface ? root.objectInterface.x : null
        }

        IntRow {
            objectName: "y"

            content: "Y [px]"
            valueProperty: root.objectInterface ? root.objectInterface.y : null
        }

        ChoiceRow {
            objectName: "autosizeOption"

            visible: shown
            content: qsTrId(Translations.autoAdjustment)
            valueProperty: root.objectInterface ? root.objectInterface.autosizeOption : null
            comboBox.model: [
                { text: Translations.withoutScaling, value: ObjectInterfaceWrapper.AutosizeOption.WithoutScaling },
                { text: Translations.fitFrameToContent, value: ObjectInterfaceWrapper.AutosizeOption.FitFrameToContent },
                { text: Translations.fitContentToFrame, value: ObjectInterfaceWrapper.AutosizeOption.FitContentToFrame }
            ]
        }

        IntRow {
            objectName: "width"

            visible: shown
            content: qsTrId(Translations.width)
            valueProperty: root.objectInterface ? root.objectInterface.width : null
        }

        IntRow {
            objectName: "height"

            visible: shown
            content: qsTrId(Translations.height)
            valueProperty: root.objectInterface ? root.objectInterface.height : null
        }

        ChoiceRow {
            objectName: "rotationAngle"

            content: qsTrId(Translations.rotationAngle)
            valueProperty: root.objectInterface ? root.objectInterface.rotationAngle : null
            comboBox.model: [
                { text: "0", value: 0 },
                { text: "90", value: 90 },
                { text: "180", value: 180 },
                { text: "270", value: 270 }
            ]
        }
    }
}
