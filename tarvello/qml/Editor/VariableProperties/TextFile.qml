import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import RendererWrapper

// The text-file page: the file of the library's text-file folder and the lines printed from it.
// The file is only ever chosen from that folder's chooser; only the user's own actions write.
Item {
    id: root

    // Set once at creation; null once the variable has gone, after which nothing is written.
    property TextFileInterfaceWrapper objectInterface: null
    readonly property bool isValid: fileRow.isValid

    implicitHeight: sectionTitle.height + column.height

    // A spin row that shows the stored value even outside its bounds, marked by the field,
    // and never corrects it on its own: only the user's edit writes.
    component NumberRow: SpinBoxWithTitle {
        id: numberRow

        property IntObjectProperty valueProperty: null
        property bool hideWhenDisabled: false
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
            if (valueProperty && spinBox.value !== valueProperty.value)
                valueProperty.value = spinBox.value
            // A refused value is not announced: show the stored one again.
            showProperty()
        }

        width: column.width
        enabled: fileRow.isValid
        onValuePropertyChanged: showProperty()
        Component.onCompleted: showProperty()

        // Kept as it is once the variable has gone.
        Binding on visible {
            when: numberRow.hideWhenDisabled && numberRow.valueProperty !== null
            value: numberRow.valueProperty ? numberRow.valueProperty.isEnabled : true
            restoreMode: Binding.RestoreNone
        }

        Connections {
            target: numberRow.valueProperty

            function onValueChanged() { numberRow.showProperty() }
            function onMinChanged() { numberRow.showProperty() }
            function onMaxChanged() { numberRow.showProperty() }
        }

        Connections {
            target: numberRow.spinBox

            function onValueModified() { numberRow.commit() }
        }

        // A typed number equal to the clamped value changes no value but still replaces the stored one.
        Connections {
            target: numberRow.spinBox.contentItem

            function onAccepted() { numberRow.commit() }
        }

        // The spin box's own value is clamped into its bounds; the field shows the stored one.
        Binding {
            target: numberRow.spinBox.contentItem
            property: "content"
            value: numberRow.storedText
        }
    }

    SectionTitle {
        id: sectionTitle
        objectName: "sectionTitle"

        width: root.width
        textObject.text: qsTrId(Translations.textFile)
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

        FilePropertyWithTitle {
            id: fileRow
            objectName: "filename"

            width: column.width
            content: qsTrId(Translations.fileName)
            textField.text: root.objectInterface ? root.objectInterface.filename.value : textField.text
            isValid: root.objectInterface ? root.objectInterface.filename.isValid : true
            // The chooser lists the library's text-file folder only, so a name never leaves it.
            fileSelector.state: "textFiles"

            Connections {
                target: fileRow.fileSelector.dialog

                function onAccepted() {
                    if (root.objectInterface)
                        root.objectInterface.filename.value = fileRow.fileSelector.selectedFile
                }
            }
        }

        ComboBoxWithTitle {
            id: startModeRow
            objectName: "startOption"

            width: column.width
            enabled: fileRow.isValid
            content: qsTrId(Translations.startMode)
            comboBox.textRole: "text"
            comboBox.valueRole: "value"
            comboBox.model: [
                { text: Translations.lastValue, value: TextFileInterfaceWrapper.StartMode.LastPrintedLine },
                { text: Translations.startLine, value: TextFileInterfaceWrapper.StartMode.StartLine }
            ]
            Component.onCompleted: comboBox.currentIndex = root.objectInterface
                                   ? comboBox.indexOfValue(root.objectInterface.startOption.value) : -1

            Connections {
                target: startModeRow.comboBox

                function onActivated() {
                    if (root.objectInterface)
                        root.objectInterface.startOption.value = startModeRow.comboBox.currentValue
                }
            }
        }

        NumberRow {
            objectName: "startLine"
            content: qsTrId(Translations.startLine)
            valueProperty: root.objectInterface ? root.objectInterface.startLine : null
        }

        NumberRow {
            objectName: "lastLine"
            content: qsTrId(Translations.endLine)
            valueProperty: root.objectInterface ? root.objectInterface.lastLine : null
        }

        CheckBox {
            id: printEntireFileRow
            objectName: "printEntireFile"

            width: column.width
            enabled: fileRow.isValid
            text: qsTrId(Translations.printAllLines)
            checked: root.objectInterface ? root.objectInterface.printEntireFile.value : checked
            onToggled: {
                if (!root.objectInterface)
                    return
                root.objectInterface.printEntireFile.value = checked
                // A refused change is not announced: show the stored value again.
                checked = Qt.binding(() => root.objectInterface ? root.objectInterface.printEntireFile.value
                                                                : checked)
            }
        }

        NumberRow {
            objectName: "lineStep"
            content: qsTrId(Translations.step)
            hideWhenDisabled: true
            valueProperty: root.objectInterface ? root.objectInterface.lineStep : null
        }

        NumberRow {
            objectName: "numberOfLinesPerPrintout"
            content: qsTrId(Translations.linesPerPrintout)
            hideWhenDisabled: true
            valueProperty: root.objectInterface ? root.objectInterface.numberOfLinesPerPrintout : null
        }
    }
}
