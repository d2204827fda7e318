import QtQuick
import QtQuick.Controls
import QtQml.Models
import Common
import RendererWrapper
import Editor as Editor

// The rows of a counter's own settings. The rows never disable themselves: the counter page
// does so while the counter is linked to a global counter, the global-variable editor never.
ObjectModel {
    id: root

    property int itemsWidth: 200
    property CounterInterfaceWrapper objectInterface: null

    Editor.PropertySpinBoxRow {
        id: sectionsRow

        // Null once the counter has gone: the row keeps what it shows and writes nothing. A stored
        // count outside the bounds is shown as it is, never corrected here.
        valueProperty: root.objectInterface ? root.objectInterface.numberOfSections : null
        objectName: "numberOfSections"
        width: root.itemsWidth
        content: qsTrId(Translations.counterSections)
    }

    CheckBox {
        id: reversedRow

        objectName: "reversedSectionSequence"
        width: root.itemsWidth
        text: qsTrId(Translations.invertSectionOrder)
        checked: root.objectInterface ? root.objectInterface.reversedSectionSequence.value : checked
        onToggled: {
            if (!root.objectInterface)
                return
            root.objectInterface.reversedSectionSequence.value = checked
            // A refused change is not announced; show the stored value again.
            checked = Qt.binding(() => root.objectInterface ? root.objectInterface.reversedSectionSequence.value
                                                            : checked)
        }
    }
}
