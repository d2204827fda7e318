pragma Singleton
import QtQml

// The canvas's zoom, one step of nine, shared by the canvas, the editor actions and the page.
QtObject {
    id: zoom

    property int zoomValueIndex: 3

    // Screen pixels per project pixel.
    readonly property var zoomValues: [0.125, 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0]
    readonly property var zoomModel: ["12.5%", "25%", "50%", "100%", "200%", "400%", "800%", "1600%", "3200%"]

    function zoomIn() {
        if (zoomValueIndex < zoomValues.length - 1)
            ++zoomValueIndex
    }

    function zoomOut() {
        if (zoomValueIndex > 0)
            --zoomValueIndex
    }

    function resetZoom() {
        zoomValueIndex = 3
    }

    // Low projects get a large zoom so that a few dots fill a useful part of the canvas.
    function adjustZoom(projectHeight) {
        if (projectHeight <= 7)
            zoomValueIndex = 7
        else if (projectHeight <= 31)
            zoomValueIndex = 6
        else if (projectHeight <= 63)
            zoomValueIndex = 5
        else if (projectHeight <= 127)
            zoomValueIndex = 4
        else
            zoomValueIndex = 3
    }
}
