import QtQuick
import QtQml.Models
import Common
import CustomComponents
import CustomControls
import RendererWrapper

// The rows that edit the selected entry of a shift code. The rows never disable themselves for a
// linked shift code: the shift-code page does so, the global-variable editor never.
ObjectModel {
    id: root

    property int itemsWidth: 200
    property ShiftCodeInterfaceWrapper objectInterface: null
    // Null while nothing is selected and once the shift code has gone; then nothing is written.
    readonly property ShiftCodeEntryInterfaceWrapper selectedEntry: objectInterface ? objectInterface.selectedEntry
                                                                                    : null

    TextFieldWithTitle {
        id: startTimeRow

        objectName: "startTime"
        width: root.itemsWidth
        enabled: root.selectedEntry !== null
        labelText: qsTrId(Translations.startTimeHHMM)
        textField.content: root.selectedEntry ? root.selectedEntry.startTime.value : textField.content
        textField.inputMask: "00:00"
        // Any digits may be typed over the time, also over a selection; the rule decides what is
        // handed on, and the field tells why it does not.
        textField.validator: FormValidator {
            rule: RegularExpressionValidator {
                regularExpression: root.objectInterface ? root.objectInterface.startTimeRegex : regularExpression
            }
            form: RegularExpressionValidator {
                regularExpression: /^[0-9 ]{2}:[0-9 ]{2}$/
            }
        }
        textField.refusal: !textField.acceptableInput && /^(?:[01][0-9]|2[0-3]):[0-5][0-9]$/.test(textField.text)
                           ? qsTrId(Translations.startTimeTakenMsg).arg(textField.text)
                           : qsTrId(Translations.timeOfDayMsg)

        // Accepted twice after Return (the key, then the loss of focus); the second write is a no-op.
        Connections {
            target: startTimeRow.textField

            function onAccepted() {
                if (root.selectedEntry)
                    root.selectedEntry.startTime.value = startTimeRow.textField.text
            }
        }
    }

    TextFieldWithTitle {
        id: contentRow

        objectName: "content"
        width: root.itemsWidth
        enabled: root.selectedEntry !== null
        labelText: qsTrId(Translations.content)
        textField.content: root.selectedEntry ? root.selectedEntry.content.value : textField.content

        Connections {
            target: contentRow.textField

            function onAccepted() {
                if (root.selectedEntry)
                    root.selectedEntry.content.value = contentRow.textField.text
            }
        }
    }
}
