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
    // Labels only for the stretch the canvas shows, so that a long project or a large zoom makes no more
    // of them; scrolling hands each label going out of view the point coming in. As many as the window
    // could show, so that panels shown or hidden beside the canvas make none anew.
    readonly property int shownPoints: Math.ceil(Math.max(root.width, Window.width) / distanceBetweenPoints) + 4
    readonly property int firstShownPoint: Math.max(0, Math.floor((-x - startPoint) / distanceBetweenPoints) - 1)

    // Follows the view's horizontal scrolling.
    x: -scrollBarPosition * stopPoint + filler.width
    color: palette.midlight

    Repeater {
        model: topRuler.shownPoints

        RulerValue {
            firstShownPoint: topRuler.firstShownPoint
            shownPoints: topRuler.shownPoints
            readonly property real value: point * topRuler.step

            // A label wholly outside the canvas is clipped away: hidden, it has no nodes for every frame to pass.
            visible: point < topRuler.amountOfPoints && topRuler.x + x < root.width && topRuler.x + x + width > 0
            x: topRuler.startPoint - width / 2 + topRuler.distanceBetweenPoints * point
            y: 0
            displayedValue: Math.round(value).toString()
        }
    }
}
