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

    // Follows the view's vertical scrolling.
    y: -scrollBarPosition * stopPoint + filler.height
    color: palette.midlight

    Repeater {
        model: leftRuler.amountOfPoints

        RulerValue {
            required property int index
            readonly property real value: index * leftRuler.step

            x: leftRuler.width - width
            y: leftRuler.startPoint - height / 2 + leftRuler.distanceBetweenPoints * index
            // Reads upward with the tick pointing right, toward the picture.
            rotation: -90
            transformOrigin: Item.Center
            displayedValue: Math.round(value).toString()
        }
    }
}
