import QtQuick
import QtQuick.Controls
import CustomStyle
import RendererWrapper

// A check box bound to one flag; only the user's click writes.
CheckBox {
    id: row

    // Null once the flag's owner has gone: the box keeps what it shows and writes nothing.
    property BoolObjectProperty valueProperty: null
    // Whether the flag applies; kept once the flag has gone.
    property bool propertyEnabled: valueProperty ? valueProperty.isEnabled : propertyEnabled

    width: parent ? parent.width : 0
    checked: valueProperty ? valueProperty.value : checked
    onToggled: {
        if (!valueProperty)
            return
        valueProperty.value = checked
        // A refused change is not announced; show the stored value again.
        checked = Qt.binding(() => row.valueProperty ? row.valueProperty.value : checked)
    }
}
