import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import RendererWrapper

// The font and text layout of a text object.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property TextObjectInterfaceWrapper objectInterface: null
    // The font's validity shows on its row only.
    readonly property bool isValid: true

    implicitHeight: styleTitle.height + styleColumn.height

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
        id: styleTitle
        objectName: "styleTitle"

        width: root.width
        textObject.text: qsTrId(Translations.style)
    }

    Column {
        id: styleColumn
        objectName: "styleColumn"

        anchors.top: styleTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        FilePropertyWithTitle {
            id: fontNameProperty
            objectName: "fontNameProperty"

            width: parent.width
            content: qsTrId(Translations.fontName)
            textField.text: root.objectInterface ? root.objectInterface.fontFile.value : textField.text
            isValid: root.objectInterface ? root.objectInterface.fontFile.isValid : isValid
            fileSelector.state: "fonts"

            Connections {
                target: fontNameProperty.fileSelector.dialog

                function onAccepted() {
                    if (root.objectInterface)
                        root.objectInterface.fontFile.value = fontNameProperty.fileSelector.selectedFile
                }
            }
        }

        // Stays in view, dimmed, for a bitmap font.
        IntRow {
            objectName: "fontSize"

            enabled: editable
            content: qsTrId(Translations.fontSize) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.fontSize : null
        }

        IntRow {
            objectName: "fontStretch"

            content: qsTrId(Translations.fontStretch) + " [%]"
            valueProperty: root.objectInterface ? root.objectInterface.fontStretch : null
        }

        FlagRow {
            objectName: "isFontBold"

            text: qsTrId(Translations.boldface)
            flag: root.objectInterface ? root.objectInterface.isFontBold : null
        }

        IntRow {
            objectName: "lineSpacing"

            content: qsTrId(Translations.lineSpacing) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.lineSpacing : null
        }

        IntRow {
            objectName: "letterSpacing"

            content: qsTrId(Translations.letterSpacing) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.letterSpacing : null
        }

        IntRow {
            objectName: "rowMultiply"

            content: qsTrId(Translations.rowMultiplicity)
            valueProperty: root.objectInterface ? root.objectInterface.rowMultiply : null
        }
    }
}
