import QtQuick

// The canvas's horizontal ruler in project pixels; reads the canvas's ids root and filler.
Rectangle {
    id: topRuler

    property real scrollBarPosition

    // Label 0 sits over the picture's left edge, seen from behind the corner square.
    readonly property int startPoint: root.previewMargin - filler.fillerMargin
    readonly property int stopPoint: Math.trunc(width - height)
    readonly property int distanceBetweenPoints: 100
    readonly property real step: distanceBetweenPoints / root.zoom
    readonly property int amountOfPoints: Math.trunc((stopPoint - startPoint) / distanceBetweenPoints + 2)

    // Follows the view's horizontal scrolling.
    x: -scrollBarPosition * stopPoint + filler.width
    color: palette.midlight

    Repeater {
        model: topRuler.amountOfPoints

        RulerValue {
            required property int index
            readonly property real value: index * topRuler.step

            x: topRuler.startPoint - width / 2 + topRuler.distanceBetweenPoints * index
            y: 0
            displayedValue: Math.round(value).toString()
        }
    }
}
