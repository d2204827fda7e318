import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import RendererWrapper

// The symbology, size and border of a barcode object.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property BarcodeObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: true

    implicitHeight: codeTitle.height + codeColumn.height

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
        id: codeTitle
        objectName: "codeTitle"

        width: root.width
        textObject.text: qsTrId(Translations.codes1D2D)
    }

    Column {
        id: codeColumn
        objectName: "codeColumn"

        anchors.top: codeTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        // The symbology names are shown as they are.
        ChoiceRow {
            objectName: "barcodeID"

            content: qsTrId(Translations.codeType)
            valueProperty: root.objectInterface ? root.objectInterface.barcodeID : null
            comboBox.model: [
                { text: "GS1DataBar14", value: BarcodeObjectInterfaceWrapper.BarcodeType.GS1DataBar14 },
                { text: "GS1DataBarLimited", value: BarcodeObjectInterfaceWrapper.BarcodeType.GS1DataBarLimited },
                { text: "GS1DataBarExpanded", value: BarcodeObjectInterfaceWrapper.BarcodeType.GS1DataBarExpanded },
                { text: "QRCode", value: BarcodeObjectInterfaceWrapper.BarcodeType.QRCode },
                { text: "DataMatrixECC200", value: BarcodeObjectInterfaceWrapper.BarcodeType.DataMatrixECC200 }
            ]
        }

        IntRow {
            objectName: "barcodeHeight"

            visible: shown
            content: qsTrId(Translations.codeHeight) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.barcodeHeight : null
        }

        ChoiceRow {
            objectName: "borderType"

            content: qsTrId(Translations.borderType)
            valueProperty: root.objectInterface ? root.objectInterface.borderType : null
            comboBox.model: [
                { text: Translations.none, value: BarcodeObjectInterfaceWrapper.BorderType.None },
                { text: Translations.leftRight, value: BarcodeObjectInterfaceWrapper.BorderType.LeftAndRight },
                { text: Translations.topBottom, value: BarcodeObjectInterfaceWrapper.BorderType.TopAndBottom },
                { text: Translations.box, value: BarcodeObjectInterfaceWrapper.BorderType.Box }
            ]
        }

        IntRow {
            objectName: "borderSize"

            visible: shown
            content: qsTrId(Translations.borderSize) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.borderSize : null
        }

        IntRow {
            objectName: "scale"

            content: qsTrId(Translations.scale) + " [xN]"
            valueProperty: root.objectInterface ? root.objectInterface.scale : null
        }

        FlagRow {
            objectName: "isInverted"

            text: qsTrId(Translations.invert)
            flag: root.objectInterface ? root.objectInterface.isInverted : null
        }
    }
}
