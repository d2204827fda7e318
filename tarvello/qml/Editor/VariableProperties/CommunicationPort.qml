import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import RendererWrapper

// The communication-port page: how data arrive, when a datum ends, and what is printed with it.
Item {
    id: root

    // Set once at creation; null once the variable has gone, after which nothing is written.
    property CommunicationPortInterfaceWrapper objectInterface: null
    readonly property bool isValid: (!dataReceiveEndAfterStringProperty.isEnabled
                                     || dataReceiveEndAfterStringProperty.textField.acceptableInput)
                                    && (!dataReceiveEndAfterHexProperty.isEnabled
                                        || dataReceiveEndAfterHexProperty.textField.acceptableInput)
                                    && scriptProperty.isValid

    implicitHeight: title.height + column.height

    // A choice among fixed entries; its index is taken once, so only the user's choice writes.
    component ChoiceRow: ComboBoxWithTitle {
        id: choiceRow

        property IntObjectProperty valueProperty: null

        width: parent ? parent.width : 0
        comboBox.textRole: "text"
        comboBox.valueRole: "value"
        Component.onCompleted: comboBox.currentIndex = valueProperty ? comboBox.indexOfValue(valueProperty.value) : -1

        Connections {
            target: choiceRow.comboBox

            function onActivated() {
                if (choiceRow.valueProperty)
                    choiceRow.valueProperty.value = choiceRow.comboBox.currentValue
            }
        }
    }

    // A number within the engine's limits. A stored number outside them is shown as it is and
    // marked, never corrected here: only the user's own edit writes.
    component NumberRow: SpinBoxWithTitle {
        id: numberRow

        property IntObjectProperty valueProperty: null
        readonly property bool holdsInvalidValue: valueProperty !== null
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
        onValuePropertyChanged: showProperty()
        Component.onCompleted: showProperty()

        // Shown only where the setting applies; kept as it was once the variable has gone.
        Binding on visible {
            when: numberRow.valueProperty !== null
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

        Binding {
            target: numberRow.spinBox.contentItem ? numberRow.spinBox.contentItem.background : null
            property: "color"
            value: Constants.invalidValue
            when: numberRow.holdsInvalidValue && numberRow.spinBox.contentItem.text === numberRow.storedText
        }
    }

    // A text committed on acceptance; with a pattern, only acceptable text is committed.
    component TextRow: TextFieldWithTitle {
        id: textRow

        property StringObjectProperty valueProperty: null
        property bool hasPattern: false

        width: parent ? parent.width : 0
        textField.content: valueProperty ? valueProperty.value : textField.content
        textField.validator: hasPattern ? patternValidator : null

        RegularExpressionValidator {
            id: patternValidator

            regularExpression: textRow.valueProperty ? textRow.valueProperty.regex : regularExpression
        }

        Connections {
            target: textRow.textField

            function onAccepted() {
                if (!textRow.valueProperty)
                    return
                textRow.valueProperty.value = textRow.textField.text
                // The bridge may keep another form of the text (hex pairs); show what it kept.
                if (textRow.textField.text !== textRow.textField.content)
                    textRow.textField.text = Qt.binding(() => textRow.textField.content)
            }
        }
    }

    SectionTitle {
        id: title
        objectName: "communicationPortTitle"

        width: root.width
        textObject.text: qsTrId(Translations.communicationPorts)
    }

    Column {
        id: column
        objectName: "communicationPortColumn"

        anchors.top: title.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        ChoiceRow {
            objectName: "communicationType"
            content: qsTrId(Translations.communicationType)
            enabled: rendererWrapper.printerType === RendererWrapper.PrinterType.Merrin
            valueProperty: root.objectInterface ? root.objectInterface.communicationType : null
            // Literal names, not translation ids: the combo box shows them as they stand.
            comboBox.model: [
                { text: "RS232", value: CommunicationPortInterfaceWrapper.CommunicationTypes.Rs232 },
                { text: "TCP/IP socket", value: CommunicationPortInterfaceWrapper.CommunicationTypes.TcpSocket }
            ]
        }

        NumberRow {
            objectName: "port"
            content: qsTrId(Translations.portNumber)
            valueProperty: root.objectInterface ? root.objectInterface.port : null
        }

        TextRow {
            objectName: "sampleContent"
            labelText: qsTrId(Translations.sampleContent)
            valueProperty: root.objectInterface ? root.objectInterface.sampleContent : null
        }

        CheckBox {
            id: bufferingRow
            objectName: "isDataBufferingOn"

            width: parent.width
            text: qsTrId(Translations.dataBuffering)
            checked: root.objectInterface ? root.objectInterface.isDataBufferingOn.value : checked
            onToggled: {
                if (!root.objectInterface)
                    return
                root.objectInterface.isDataBufferingOn.value = checked
                // A refused change is not announced; show the stored value again.
                checked = Qt.binding(() => root.objectInterface ? root.objectInterface.isDataBufferingOn.value
                                                                : checked)
            }
        }

        NumberRow {
            objectName: "bufferSize"
            content: qsTrId(Translations.bufferSize)
            valueProperty: root.objectInterface ? root.objectInterface.bufferSize : null
        }

        ChoiceRow {
            objectName: "noDataAction"
            content: qsTrId(Translations.noDataAction)
            valueProperty: root.objectInterface ? root.objectInterface.noDataAction : null
            comboBox.model: [
                { text: Translations.skipPrintout,
                  value: CommunicationPortInterfaceWrapper.NoDataActions.SkipPrintout },
                { text: Translations.printBlankField,
                  value: CommunicationPortInterfaceWrapper.NoDataActions.PrintBlankField },
                { text: Translations.printLastMessage,
                  value: CommunicationPortInterfaceWrapper.NoDataActions.PrintLastMessage }
            ]
        }

        // Waiting for a time is not offered; a variable that holds it shows no entry.
        ChoiceRow {
            objectName: "eventOfDataReceivingEnd"
            content: qsTrId(Translations.readyToPrintAfter)
            valueProperty: root.objectInterface ? root.objectInterface.eventOfDataReceivingEnd : null
            comboBox.model: [
                { text: Translations.waitForPacket,
                  value: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForPacket },
                { text: Translations.waitForDataLength,
                  value: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForDataLength },
                { text: Translations.waitForEndCharacter,
                  value: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForEndString },
                { text: Translations.waitForEndCharacterHex,
                  value: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForEndHEX }
            ]
        }

        NumberRow {
            objectName: "dataReceiveEndAfterLength"
            content: qsTrId(Translations.expectedDataAmount) + " " + qsTrId(Translations.characters)
            valueProperty: root.objectInterface ? root.objectInterface.dataReceiveEndAfterLength : null
        }

        TextRow {
            id: dataReceiveEndAfterStringProperty
            objectName: "dataReceiveEndAfterString"

            // Kept as it was once the variable has gone.
            property bool isEnabled: valueProperty ? valueProperty.isEnabled : isEnabled

            visible: isEnabled
            hasPattern: true
            labelText: qsTrId(Translations.dataTerminatorString)
            valueProperty: root.objectInterface ? root.objectInterface.dataReceiveEndAfterString : null
        }

        TextRow {
            id: dataReceiveEndAfterHexProperty
            objectName: "dataReceiveEndAfterHex"

            property bool isEnabled: valueProperty ? valueProperty.isEnabled : isEnabled

            visible: isEnabled
            hasPattern: true
            labelText: qsTrId(Translations.terminatorHexCode)
            valueProperty: root.objectInterface ? root.objectInterface.dataReceiveEndAfterHex : null
        }

        FilePropertyWithTitle {
            id: scriptProperty
            objectName: "script"

            width: parent.width
            content: qsTrId(Translations.receivedDataScript)
            showResetButton: true
            textField.text: root.objectInterface ? root.objectInterface.script.value : textField.text
            isValid: root.objectInterface ? root.objectInterface.script.isValid : isValid
            fileSelector.state: "scripts"

            Connections {
                target: scriptProperty.resetButton

                function onClicked() {
                    if (root.objectInterface)
                        root.objectInterface.script.value = ""
                }
            }

            Connections {
                target: scriptProperty.fileSelector.dialog

                function onAccepted() {
                    if (root.objectInterface)
                        root.objectInterface.script.value = scriptProperty.fileSelector.selectedFile
                }
            }
        }

        TextRow {
            objectName: "prefix"
            labelText: qsTrId(Translations.prefix)
            valueProperty: root.objectInterface ? root.objectInterface.prefix : null
        }

        TextRow {
            objectName: "suffix"
            labelText: qsTrId(Translations.suffix)
            valueProperty: root.objectInterface ? root.objectInterface.suffix : null
        }
    }
}
