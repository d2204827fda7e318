import QtQuick
import QtQuick.Controls
import QtQml.Models
import Common
import CustomControls
import RendererWrapper

// The list of the open project's objects, top layer first: click selects, Ctrl+click toggles,
// dragging a row over another moves the object to that row's layer, and so do Ctrl with Up, Down,
// Home and End on the focused row. A drag, and each such key, is one change of the project.
Rectangle {
    id: root

    radius: 3
    color: Constants.applicationPalette.base
    border.width: 1
    border.color: Constants.applicationPalette.dark

    // The rows shown: the open project's, or scratch rows shown ahead.
    property ObjectsListModel rows: rendererWrapper.objectsListModel

    // The panel's height that shows that many rows.
    function heightForRows(rows) {
        return listView.y + rows * 30 + (rows - 1) * listView.spacing + listView.anchors.bottomMargin
    }

    SectionTitle {
        id: sectionTitle

        width: root.width
        content: qsTrId(Translations.objectsList)
    }

    // One model for the view whatever rows it shows, so the rows it keeps follow the rows to come.
    ShownRows {
        id: shownRows

        rows: root.rows
    }

    DelegateModel {
        id: visualModel

        model: shownRows

        delegate: MouseArea {
            id: dragArea

            required property string nameRole
            required property bool isSelectedRole
            required property int objectTypeRole
            required property int variableTypeRole
            required property int shapeTypeRole
            required property int index

            // Only a drag lifts the row out of the list: a click, pressed and let go in place, shows
            // nothing new while pressed. The drag ends with the press, so a row reused for another
            // object holds nothing of a drag: the press ends when the row leaves the view.
            readonly property bool held: drag.active
            // The rows told of this row's drag, whose moves are one change; told of its end however it ends.
            property bool dragTold: false

            function tellDragFinished() {
                if (!dragTold)
                    return
                dragTold = false
                root.rows.onItemDragFinished()
            }

            onHeldChanged: {
                if (!held) {
                    tellDragFinished()
                    return
                }
                dragTold = true
                root.rows.onItemDragStarted()
            }
            Component.onDestruction: tellDragFinished()

            anchors.left: parent ? parent.left : undefined
            anchors.right: parent ? parent.right : undefined
            height: content.height

            // A row kept for the rows to come (scrolled away, or its project closed) is out of
            // sight and takes no input; shown again for another object, it starts over as a new
            // row, whatever it holds.
            ListView.onPooled: {
                dragArea.tellDragFinished()
                dragArea.visible = false
            }
            ListView.onReused: {
                dragArea.visible = true
                StartOver.everythingIn(dragArea)
            }

            drag.axis: Drag.YAxis
            drag.target: content

            // The mouse area reports no click for a press that became a drag.
            onClicked: mouse => root.rows.updateSelection(
                           dragArea.DelegateModel.itemsIndex, (mouse.modifiers & Qt.ControlModifier) !== 0)

            Rectangle {
                id: content

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 10
                height: 30
                radius: 1
                color: dragArea.isSelectedRole ? Constants.applicationPalette.highlight
                                               : Constants.applicationPalette.midlight
                border.width: 1
                border.color: Constants.applicationPalette.button

                Drag.active: dragArea.held
                Drag.source: dragArea
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2

                // Placed directly: a row is made for every row in view at each open, and a layout
                // of its own would add little but its cost.
                Image {
                    id: icon

                    x: 10
                    y: 5
                    width: height
                    height: content.height - 10
                    fillMode: Image.PreserveAspectFit
                    source: Common.getProjectObjectIcon(dragArea.objectTypeRole, dragArea.variableTypeRole,
                                                        dragArea.shapeTypeRole)
                }

                Text {
                    x: icon.x + icon.width + 5
                    y: icon.y
                    width: content.width - x - 10
                    height: icon.height
                    textFormat: Text.PlainText
                    text: dragArea.nameRole
                    maximumLineCount: 1
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    color: dragArea.isSelectedRole ? Constants.applicationPalette.highlightedText
                                                   : Constants.applicationPalette.text
                }
            }

            // Floating above the list in the panel, at the same horizontal place as in its row.
            states: State {
                when: dragArea.held

                ParentChange {
                    target: content
                    parent: root
                }
                AnchorChanges {
                    target: content
                    anchors.left: root.left
                    anchors.right: root.right
                }
                PropertyChanges {
                    target: content
                    anchors.leftMargin: 15
                    anchors.rightMargin: 20
                }
            }

            // Only the middle of a row takes the dragged row's centre.
            DropArea {
                anchors.fill: parent
                anchors.margins: 10

                onEntered: drag => root.rows.onItemMoved(drag.source.DelegateModel.itemsIndex,
                                                         dragArea.DelegateModel.itemsIndex)
            }
        }
    }

    KeyboardListView {
        id: listView
        objectName: "objectRows"

        anchors.top: sectionTitle.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: parent.right
        anchors.rightMargin: 10
        model: visualModel
        // Space and Return select the row as a click does, Ctrl toggles it; Delete is the editor's own.
        onRowClicked: (index, modifiers) => root.rows.updateSelection(index, (modifiers & Qt.ControlModifier) !== 0)
        movesRows: true
        onRowMoved: (index, to) => root.rows.onItemMoved(index, to)
        spacing: 5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Rows are made as they come into view, none ahead: a project of hundreds of objects makes
        // only the rows shown when it opens.
        cacheBuffer: 0
        // Rows that leave are kept and show the next rows that come: a project opened after none
        // shows its first rows in rows made ahead.
        reuseItems: true

        ScrollBar.vertical: ScrollBar {}
    }
}
