import QtQuick
import QtQuick.Controls
import Common

// A path that the user does not type: the owner opens its own dialog from the button
// and writes the chosen path into the field.
Item {
    id: root

    property alias textFieldText: textField.text
    property alias button: button

    implicitHeight: row.height

    Row {
        id: row

        width: root.width
        height: textField.height
        spacing: 10

        // Disabled so it can take neither input nor focus, yet drawn undimmed.
        TextField {
            id: textField

            width: row.width - button.width - row.spacing
            enabled: false
            opacity: 1.0
        }

        Button {
            id: button

            width: implicitWidth
            height: textField.height
            text: qsTrId(Translations.browse) + "..."
        }
    }
}
