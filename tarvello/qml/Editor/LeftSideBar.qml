import QtQuick
import QtQuick.Controls
import Common
import RendererWrapper

// The editor's left side bar: the three object palettes above the list of the project's objects.
// Shorter than they need, the bar scrolls; the list never gets less than room for five rows.
Rectangle {
    id: root

    readonly property Item objectsList: objectList
    readonly property int objectListMinimumHeight: objectList.heightForRows(5)

    // A palette tool asked from the keyboard to place its object.
    signal placeRequested()

    width: 210
    color: Constants.applicationPalette.mid

    // What the keyboard reaches inside the bar scrolls into view: a tool, or the current row of the list
    // once the list has placed it.
    function showFocused() {
        const item = Window.activeFocusItem
        let inside = false
        for (let at = item; at && !inside; at = at.parent)
            inside = at === scroller.contentItem
        if (!inside)
            return
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        const shown = Math.min(top, Math.max(scroller.contentY, top + item.height - scroller.height))
        scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, shown))
    }

    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() { Qt.callLater(root.showFocused) }
    }

    Flickable {
        id: scroller

        objectName: "sideBarScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, graphicObjects.y + graphicObjects.height + root.objectListMinimumHeight)
        boundsBehavior: Flickable.StopAtBounds
        // Only a bar that overflows takes drags of its own.
        interactive: contentHeight > height
        clip: true

        ScrollBar.vertical: ScrollBar {}

        Objects {
            id: textObjects

            onPlaceRequested: root.placeRequested()

            anchors.top: parent.top
            width: parent.width
            enabled: rendererWrapper.isProjectOpened
            title: qsTrId(Translations.textObjects)
            objectsModel: [
                { type: ObjectInterfaceWrapper.ObjectType.Text, typeName: qsTrId(Translations.staticText),
                  variable: ObjectInterfaceWrapper.VariableType.None, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Text, typeName: qsTrId(Translations.dateTime),
                  variable: ObjectInterfaceWrapper.VariableType.DateTime, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Text, typeName: qsTrId(Translations.calendar),
                  variable: ObjectInterfaceWrapper.VariableType.Calendar, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Text, typeName: qsTrId(Translations.shiftCode),
                  variable: ObjectInterfaceWrapper.VariableType.ShiftCode, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Text, typeName: qsTrId(Translations.counter),
                  variable: ObjectInterfaceWrapper.VariableType.Counter, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Text, typeName: qsTrId(Translations.textFile),
                  variable: ObjectInterfaceWrapper.VariableType.TextFile, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Text, typeName: qsTrId(Translations.communicationPort),
                  variable: ObjectInterfaceWrapper.VariableType.CommunicationPort,
                  shape: ShapeObjectInterfaceWrapper.Type.None }
            ]
        }

        Objects {
            id: codeObjects

            onPlaceRequested: root.placeRequested()

            anchors.top: textObjects.bottom
            width: parent.width
            enabled: rendererWrapper.isProjectOpened
            title: qsTrId(Translations.codes1D2D)
            objectsModel: [
                { type: ObjectInterfaceWrapper.ObjectType.Barcode, typeName: qsTrId(Translations.staticText),
                  variable: ObjectInterfaceWrapper.VariableType.None, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Barcode, typeName: qsTrId(Translations.dateTime),
                  variable: ObjectInterfaceWrapper.VariableType.DateTime, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Barcode, typeName: qsTrId(Translations.calendar),
                  variable: ObjectInterfaceWrapper.VariableType.Calendar, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Barcode, typeName: qsTrId(Translations.shiftCode),
                  variable: ObjectInterfaceWrapper.VariableType.ShiftCode, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Barcode, typeName: qsTrId(Translations.counter),
                  variable: ObjectInterfaceWrapper.VariableType.Counter, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Barcode, typeName: qsTrId(Translations.textFile),
                  variable: ObjectInterfaceWrapper.VariableType.TextFile, shape: ShapeObjectInterfaceWrapper.Type.None },
                { type: ObjectInterfaceWrapper.ObjectType.Barcode, typeName: qsTrId(Translations.communicationPort),
                  variable: ObjectInterfaceWrapper.VariableType.CommunicationPort,
                  shape: ShapeObjectInterfaceWrapper.Type.None }
            ]
        }

        Objects {
            id: graphicObjects

            onPlaceRequested: root.placeRequested()

            anchors.top: codeObjects.bottom
            width: parent.width
            enabled: rendererWrapper.isProjectOpened
            title: qsTrId(Translations.graphics)
            objectsModel: [
                { type: ObjectInterfaceWrapper.ObjectType.Shape, typeName: qsTrId(Translations.line),
                  variable: ObjectInterfaceWrapper.VariableType.None, shape: ShapeObjectInterfaceWrapper.Type.Line },
                { type: ObjectInterfaceWrapper.ObjectType.Shape, typeName: qsTrId(Translations.rectangle),
                  variable: ObjectInterfaceWrapper.VariableType.None, shape: ShapeObjectInterfaceWrapper.Type.Rectangle },
                { type: ObjectInterfaceWrapper.ObjectType.Shape, typeName: qsTrId(Translations.ellipse),
                  variable: ObjectInterfaceWrapper.VariableType.None, shape: ShapeObjectInterfaceWrapper.Type.Ellipse },
                { type: ObjectInterfaceWrapper.ObjectType.Image, typeName: qsTrId(Translations.image),
                  variable: ObjectInterfaceWrapper.VariableType.None, shape: ShapeObjectInterfaceWrapper.Type.None }
            ]
        }

        ProjectObjects {
            id: objectList

            anchors.top: graphicObjects.bottom
            height: scroller.contentHeight - y
            width: parent.width
        }
    }

    MouseArea {
        id: rightBorder

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 5
        cursorShape: Qt.SizeHorCursor

        // Only moves with a button held arrive here; the strip follows the edge, so x is the step.
        // Never narrower than at start.
        onPositionChanged: mouse => root.width = Math.max(210, root.width + mouse.x)
    }
}
