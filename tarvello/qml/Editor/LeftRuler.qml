import QtQuick

// The canvas's vertical ruler in project pixels; reads the canvas's ids root and filler.
Rectangle {
    id: leftRuler

    property real scrollBarPosition

    // Label 0 sits beside the picture's top edge, seen from behind the corner square.
    readonly property int startPoint: root.previewMargin - filler.fillerMargin
    readonly property int stopPoint: Math.trunc(height - width)
    readonly property int distanceBetweenPoints: 100
    readonly property real step: distanceBetweenPoints / root.zoom
    readonly property int amountOfPoints: Math.trunc((stopPoint - startPoint) / distanceBetweenPoints + 2)
    // Labels only for the stretch the canvas shows, as on the horizontal ruler.
    readonly property int shownPoints: Math.ceil(Math.max(root.height, Window.height) / distanceBetweenPoints) + 4
    readonly property int firstShownPoint: Math.max(0, Math.floor((-y - startPoint) / distanceBetweenPoints) - 1)

    // Follows the view's vertical scrolling.
    y: -scrollBarPosition * stopPoint + filler.height
    color: palette.midlight

    Repeater {
        model: leftRuler.shownPoints

        RulerValue {
            firstShownPoint: leftRuler.firstShownPoint
            shownPoints: leftRuler.shownPoints
            readonly property real value: point * leftRuler.step

            // Hidden wholly outside the canvas, as on the horizontal ruler; turned, it spans its width along the ruler.
            visible: point < leftRuler.amountOfPoints && leftRuler.y + y + (height - width) / 2 < root.height
                     && leftRuler.y + y + (height + width) / 2 > 0
            x: leftRuler.width - width
            y: leftRuler.startPoint - height / 2 + leftRuler.distanceBetweenPoints * point
            // Reads upward with the tick pointing right, toward the picture.
            rotation: -90
            transformOrigin: Item.Center
            displayedValue: Math.round(value).toString()
        }
    }
}
