import QtQuick
import QtQuick.Controls
import QtQml.Models
import Common
import CustomControls
import RendererWrapper

// The entries of a shift code in start-time order, with the buttons that add and remove one.
// The order is the view's own; the wrapper's list keeps its order. Text typed for the selected entry
// is handed to it before another entry is selected, added or removed.
Item {
    id: root

    // Must be set at creation: the table is sorted on completion.
    property ShiftCodeInterfaceWrapper objectInterface: null
    property alias shiftCodeButtonsEnabled: buttons.enabled

    // Sorts the view's items by start time, moving each smaller one forward.
    function sort() {
        const items = delegateModel.items
        for (let i = 0; i < items.count; ++i) {
            for (let j = i + 1; j < items.count; ++j) {
                if (startMinutes(items.get(i)) > startMinutes(items.get(j)))
                    items.move(j, i)
            }
        }
    }

    function startMinutes(item) {
        const entry = item.model.modelData
        return entry ? entry.startTime.minutesSinceStartOfDay : 0
    }

    height: table.height

    // Reached with Tab as well, as any button.
    component EntryButton: ToolButton {
        width: buttons.width
        height: (buttons.height - 1) / 2
        padding: 0
        icon.width: buttons.width - 5
        icon.height: buttons.width - 5
    }

    Component.onCompleted: sort()

    Connections {
        target: root.objectInterface

        function onShownChanged() { root.sort() }
    }

    // What a click on the entry's row does.
    function select(entry) {
        if (root.objectInterface && entry)
            root.objectInterface.selectedEntry = entry
    }

    function removeSelected() {
        if (root.objectInterface)
            root.objectInterface.removeEntry()
    }

    Rectangle {
        id: table
        objectName: "entryTable"

        width: root.width - buttons.width - 5
        height: Math.min(400, Math.max(buttons.height, entryList.contentHeight + 10))
        radius: 2
        color: palette.buttonText

        KeyboardListView {
            id: entryList
            objectName: "entryList"

            anchors.fill: parent
            anchors.margins: 5
            clip: true
            spacing: 3
            boundsBehavior: Flickable.StopAtBounds
            // The header stays over the rows that scroll under it.
            headerPositioning: ListView.OverlayHeader
            model: delegateModel
            // The keys reach the list with the focus, so what was typed is handed on before they act.
            onRowClicked: index => root.select(delegateModel.items.get(index).model.modelData)
            // As the remove button does, to the entry the key is on.
            removesRows: buttons.enabled
            onRowRemoved: index => {
                root.select(delegateModel.items.get(index).model.modelData)
                root.removeSelected()
            }

            ScrollBar.vertical: ScrollBar { objectName: "entryScrollBar" }

            header: Rectangle {
                objectName: "entryHeader"

                width: entryList.width
                height: 30
                z: 2
                color: table.color

                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: 5
                    radius: 2
                    color: palette.midlight

                    Row {
                        anchors.fill: parent

                        Repeater {
                            model: [
                                { text: Translations.start, share: 0.25 },
                                { text: Translations.end, share: 0.25 },
                                { text: Translations.content, share: 0.5 }
                            ]

                            Text {
                                required property var modelData

                                width: entryList.width * modelData.share
                                height: parent.height
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: qsTrId(modelData.text).toUpperCase()
                                color: palette.text
                            }
                        }
                    }
                }
            }
        }
    }

    DelegateModel {
        id: delegateModel

        // Emptied when the shift code has gone: its entries went with it.
        model: root.objectInterface ? root.objectInterface.entries : []

        delegate: Rectangle {
            id: row

            // Null once the entry has gone; the row then keeps its texts and selects nothing.
            readonly property ShiftCodeEntryInterfaceWrapper entry: modelData

            objectName: "entryRow"
            width: entryList.width
            height: 30
            color: entry !== null && root.objectInterface !== null && root.objectInterface.selectedEntry === entry
                   ? palette.highlight : palette.buttonText

            Row {
                anchors.fill: parent

                Text {
                    objectName: "startText"
                    width: row.width / 4
                    height: row.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: row.entry ? row.entry.startTime.value : text
                    color: palette.text
                }

                Text {
                    objectName: "endText"
                    width: row.width / 4
                    height: row.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: row.entry ? row.entry.endTime.value : text
                    color: palette.text
                }

                Text {
                    objectName: "contentText"
                    width: row.width / 2
                    height: row.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: row.entry ? row.entry.content.value : text
                    color: palette.text
                }
            }

            MouseArea {
                anchors.fill: parent
                // The press gave the list the focus, so what was typed for the entry shown is handed
                // on first.
                onClicked: root.select(row.entry)
            }
        }
    }

    Rectangle {
        id: buttons
        objectName: "entryButtons"

        anchors.top: root.top
        anchors.right: root.right
        width: 25
        height: 65
        radius: 3
        border.color: palette.midlight
        opacity: enabled ? 1.0 : Constants.disabledItemOpacity

        EntryButton {
            id: addButton
            objectName: "addEntryButton"

            icon.source: "qrc:///images/Icons/Meter/plus.svg"
            onClicked: {
                if (root.objectInterface)
                    root.objectInterface.addEntry()
            }
        }

        Rectangle {
            y: addButton.height
            width: buttons.width
            height: 1
            color: palette.midlight
        }

        EntryButton {
            id: removeButton
            objectName: "removeEntryButton"

            y: addButton.height + 1
            icon.source: "qrc:///images/Icons/Meter/minus.svg"
            onClicked: root.removeSelected()
        }
    }
}
