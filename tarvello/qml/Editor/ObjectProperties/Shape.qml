import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import RendererWrapper

// The line width and filling of a shape object.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property ShapeObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: true

    implicitHeight: shapeTitle.height + shapeColumn.height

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

    // A toggle bound to one flag; only the user's click writes.
    component FlagRow: CheckBox {
        id: flagRow

        property BoolObjectProperty flag: null
        // Kept once the object has gone.
        property bool shown: flag ? flag.isEnabled : shown

        width: parent ? parent.width : 0
        checked: flag ? flag.value : checked
        onToggled: {
            if (!flag)
                return
            flag.value = checked
            // A refused change is not announced; show the stored value again.
            checked = Qt.binding(() => flagRow.flag ? flagRow.flag.value : checked)
        }
    }

    SectionTitle {
        id: shapeTitle
        objectName: "shapeTitle"

        width: root.width
        textObject.text: qsTrId(Translations.shape)
    }

    Column {
        id: shapeColumn
        objectName: "shapeColumn"

        anchors.top: shapeTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        IntRow {
            objectName: "lineWidth"

            content: qsTrId(Translations.lineWidth) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.lineWidth : null
        }

        FlagRow {
            id: isFilledCheckBox
            objectName: "isFilledCheckBox"

            visible: shown
            text: qsTrId(Translations.filled)
            flag: root.objectInterface ? root.objectInterface.isFilled : null
        }
    }
}
