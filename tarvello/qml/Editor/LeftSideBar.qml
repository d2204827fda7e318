import QtQuick
import QtQuick.Controls
import Common
import RendererWrapper

// The editor's left side bar: the three object palettes above the list of the project's objects.
// Shorter than they need, the bar scrolls; the list never gets less than room for five rows.
Rectangle {
    id: root

    readonly property Item objectsList: objectList
    // The palettes' one stop of the Tab chain.
    readonly property Item paletteKeys: paletteKeys
    readonly property int objectListMinimumHeight: objectList.heightForRows(5)

    // A palette tool asked from the keyboard to place its object.
    signal placeRequested()

    width: 210
    color: Constants.applicationPalette.mid

    // What the keyboard reaches inside the bar scrolls into view: the tool the keys are on, or the
    // current row of the list once the list has placed it.
    function showFocused() {
        const item = paletteKeys.activeFocus ? paletteKeys.currentTool() : Window.activeFocusItem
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

        // The three palettes are one stop of the Tab chain, whose tools the arrows walk as one grid
        // after another; Return and Space place the current tool's object.
        Item {
            id: paletteKeys

            objectName: "paletteKeys"

            readonly property var palettes: [textObjects, codeObjects, graphicObjects]
            property int paletteIndex: 0
            readonly property Objects palette: palettes[paletteIndex]

            function currentTool() {
                return palette.toolAt(palette.keyIndex)
            }

            function moveTo(index, tool) {
                paletteIndex = index
                palettes[index].keyIndex = Math.max(0, Math.min(palettes[index].count - 1, tool))
                root.showFocused()
            }

            // Up and Down keep the column; past a palette's first or last row they go on into the
            // previous or the next palette, Left and Right past its first or last tool.
            function walk(key) {
                const columns = palette.columns
                const at = palette.keyIndex
                const last = palettes.length - 1
                switch (key) {
                case Qt.Key_Left:
                    if (at > 0)
                        moveTo(paletteIndex, at - 1)
                    else if (paletteIndex > 0)
                        moveTo(paletteIndex - 1, palettes[paletteIndex - 1].count - 1)
                    return true
                case Qt.Key_Right:
                    if (at < palette.count - 1)
                        moveTo(paletteIndex, at + 1)
                    else if (paletteIndex < last)
                        moveTo(paletteIndex + 1, 0)
                    return true
                case Qt.Key_Up:
                    if (at >= columns) {
                        moveTo(paletteIndex, at - columns)
                    } else if (paletteIndex > 0) {
                        const above = palettes[paletteIndex - 1]
                        const lastRow = Math.floor((above.count - 1) / above.columns)
                        moveTo(paletteIndex - 1, lastRow * above.columns + at % columns)
                    }
                    return true
                case Qt.Key_Down:
                    if (Math.floor(at / columns) < Math.floor((palette.count - 1) / columns))
                        moveTo(paletteIndex, at + columns)
                    else if (paletteIndex < last)
                        moveTo(paletteIndex + 1, at % columns)
                    return true
                }
                return false
            }

            anchors.top: textObjects.top
            anchors.bottom: graphicObjects.bottom
            width: parent.width
            activeFocusOnTab: textObjects.enabled

            Keys.onPressed: event => {
                if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
                    return
                if (walk(event.key)) {
                    event.accepted = true
                    return
                }
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return
                event.accepted = true
                if (!event.isAutoRepeat)
                    palette.place(palette.keyIndex)
            }
            // Space's release is the palettes' too, so no button below takes it for a click.
            Keys.onReleased: event => {
                if (event.key === Qt.Key_Space)
                    event.accepted = true
            }
        }

        Objects {
            id: textObjects

            showsKeys: paletteKeys.activeFocus && paletteKeys.paletteIndex === 0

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

            showsKeys: paletteKeys.activeFocus && paletteKeys.paletteIndex === 1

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

            showsKeys: paletteKeys.activeFocus && paletteKeys.paletteIndex === 2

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
