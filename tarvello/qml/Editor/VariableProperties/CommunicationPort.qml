import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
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

        Editor.PropertyComboBoxRow {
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

        Editor.PropertySpinBoxRow {
            objectName: "port"
            hideWhenDisabled: true
            paintsInvalidValue: true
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

        Editor.PropertySpinBoxRow {
            objectName: "bufferSize"
            hideWhenDisabled: true
            paintsInvalidValue: true
            content: qsTrId(Translations.bufferSize)
            valueProperty: root.objectInterface ? root.objectInterface.bufferSize : null
        }

        Editor.PropertyComboBoxRow {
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
        Editor.PropertyComboBoxRow {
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

        Editor.PropertySpinBoxRow {
            objectName: "dataReceiveEndAfterLength"
            hideWhenDisabled: true
            paintsInvalidValue: true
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
            chooserState: "scripts"

            Connections {
                target: scriptProperty.resetButton

                function onClicked() {
                    if (root.objectInterface)
                        root.objectInterface.script.value = ""
                }
            }

            Connections {
                target: scriptProperty.fileSelector ? scriptProperty.fileSelector.dialog : null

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
