import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import CustomControls
import RendererWrapper

// The callbacks page: for each event of the port, whether a message goes back and what it holds.
Item {
    id: root

    // Set once at creation; null once the variable has gone, after which nothing is written.
    property CommunicationPortInterfaceWrapper objectInterface: null
    // Bound once the page is complete, over every data field, hidden ones included.
    property bool isValid: false

    implicitHeight: title.height + column.height

    // A data field of one callback; it counts for the page's validity only while its mode uses it.
    component DataRow: TextFieldWithTitle {
        id: dataRow

        property StringObjectProperty valueProperty: null
        // Kept as it was once the variable has gone.
        property bool isEnabled: valueProperty ? valueProperty.isEnabled : isEnabled

        width: parent ? parent.width : 0
        visible: isEnabled
        textField.content: valueProperty ? valueProperty.value : textField.content
        textField.validator: RegularExpressionValidator {
            regularExpression: dataRow.valueProperty ? dataRow.valueProperty.regex : regularExpression
        }

        Component.onCompleted: column.register(dataRow)
        Component.onDestruction: column.unregister(dataRow)

        Connections {
            target: dataRow.textField

            function onAccepted() {
                if (!dataRow.valueProperty)
                    return
                dataRow.valueProperty.value = dataRow.textField.text
                // The bridge keeps hex data as digits only; show what it kept.
                if (dataRow.textField.text !== dataRow.textField.content)
                    dataRow.textField.text = Qt.binding(() => dataRow.textField.content)
            }
        }
    }

    SectionTitle {
        id: title
        objectName: "callbacksTitle"

        width: root.width
        textObject.text: qsTrId(Translations.callbacks)
    }

    Column {
        id: column
        objectName: "callbacksColumn"

        property var potentiallyInvalidProperties: []
        // Raised at every registration, so that the validity re-reads the list.
        property int registrations: 0
        readonly property var modeModel: [
            { text: Translations.off, value: CommunicationPortInterfaceWrapper.CallbackModes.Off },
            { text: Translations.stringType, value: CommunicationPortInterfaceWrapper.CallbackModes.Text },
            { text: Translations.hex, value: CommunicationPortInterfaceWrapper.CallbackModes.Hex }
        ]
        readonly property var extendedModeModel: modeModel.concat([
            { text: Translations.echoResend, value: CommunicationPortInterfaceWrapper.CallbackModes.Received }
        ])
        readonly property var callbackNames: ({
            [CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnPrintStart]: Translations.onPrintStart,
            [CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnPrintStop]: Translations.onPrintStop,
            [CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnDataReceive]: Translations.onDataReceive,
            [CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnDataReadyToPrint]:
                Translations.onDataReadyToPrint,
            [CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnPrintoutTrigger]:
                Translations.onPrintoutTrigger,
            [CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnPrintoutFinish]:
                Translations.onPrintoutFinish,
            [CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnBufferOverflow]:
                Translations.onBufferOverflow,
            [CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnProjectClose]: Translations.onProjectClose
        })

        function register(field) {
            potentiallyInvalidProperties.push(field)
            ++registrations
        }

        function unregister(field) {
            const at = potentiallyInvalidProperties.indexOf(field)
            if (at < 0)
                return
            potentiallyInvalidProperties.splice(at, 1)
            ++registrations
        }

        anchors.top: title.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Repeater {
            id: blocks

            // The list is constant; its length is kept once the variable has gone, so the blocks stay.
            property int callbackCount: root.objectInterface ? root.objectInterface.callbacks.length : callbackCount

            model: callbackCount

            Column {
                id: block

                required property int index
                // Null once the variable has gone: the block keeps what it shows and writes nothing.
                readonly property CallbackData callback: root.objectInterface ? root.objectInterface.callbacks[index]
                                                                              : null
                property bool shown: callback ? callback.isEnabled : shown
                property bool useExtendedModel: callback ? callback.useExtendedModel : useExtendedModel
                property int callbackType: callback ? callback.callbackType : callbackType

                objectName: "callback" + index
                width: column.width
                spacing: 10
                visible: shown

                SubsectionTitle {
                    objectName: "callbackTitle"
                    width: block.width
                    sectionTitle: qsTrId(column.callbackNames[block.callbackType])
                }

                ComboBoxWithTitle {
                    id: modeRow
                    objectName: "mode"

                    width: block.width
                    content: qsTrId(Translations.mode)
                    comboBox.textRole: "text"
                    comboBox.valueRole: "value"
                    comboBox.model: block.useExtendedModel ? column.extendedModeModel : column.modeModel
                    Component.onCompleted: comboBox.currentIndex = block.callback
                                           ? comboBox.indexOfValue(block.callback.mode.value) : -1

                    holdsKeyboardChoices: true
                    // The data typed for the callback is handed on, before the mode's snapshot,
                    // ahead of the mode hiding its row.
                    onChosen: {
                        if (block.callback)
                            block.callback.mode.value = modeRow.comboBox.currentValue
                    }
                }

                DataRow {
                    id: stringProperty
                    objectName: "string"

                    labelText: qsTrId(Translations.data) + " " + qsTrId(Translations.stringBrackets)
                    valueProperty: block.callback ? block.callback.string : null
                }

                DataRow {
                    id: hexProperty
                    objectName: "hex"

                    labelText: qsTrId(Translations.data) + " " + qsTrId(Translations.hexValues)
                    valueProperty: block.callback ? block.callback.hex : null
                }
            }
        }
    }

    Component.onCompleted: {
        isValid = Qt.binding(() => {
            // Read first: a field registering later re-evaluates the validity.
            column.registrations
            return column.potentiallyInvalidProperties.every(
                field => !field.isEnabled || field.textField.acceptableInput)
        })
    }
}
