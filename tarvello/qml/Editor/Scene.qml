import QtQuick
import QtQuick.Controls
import RendererWrapper

// The canvas: the project picture zoomed, with rulers, and a draggable frame per selected object.
// Every position inside the picture is in project pixels; the bridge selects, places and moves.
Rectangle {
    id: root

    readonly property int previewMargin: 50
    readonly property real zoom: Zoom.zoomValues[Zoom.zoomValueIndex]

    color: palette.alternateBase
    clip: true

    // As a click at the top-left corner of the print area's visible part: the palette's keyboard
    // way of placing an object.
    function placeAtVisibleTopLeft() {
        const x = Math.max(0, (scrollView.contentX - root.previewMargin) / root.zoom)
        const y = Math.max(0, (scrollView.contentY - root.previewMargin) / root.zoom)
        rendererWrapper.onSceneClicked(Math.trunc(x), Math.trunc(y), false)
    }

    TopRuler {
        id: topRuler

        anchors.top: parent.top
        height: 20
        width: Math.max(root.width, scrollView.contentWidth + 20)
        scrollBarPosition: scrollView.visibleArea.xPosition
    }

    LeftRuler {
        id: leftRuler

        anchors.left: parent.left
        width: 20
        height: Math.max(root.height, scrollView.contentHeight + 20)
        scrollBarPosition: scrollView.visibleArea.yPosition
    }

    // Covers the rulers' ends where they meet.
    Rectangle {
        id: filler

        readonly property int fillerMargin: 2

        width: leftRuler.width + fillerMargin
        height: topRuler.height + fillerMargin
        color: root.palette.alternateBase

        Rectangle {
            width: filler.width - filler.fillerMargin
            height: filler.height - filler.fillerMargin
            color: root.palette.midlight
        }
    }

    Flickable {
        id: scrollView

        anchors.left: leftRuler.right
        anchors.top: topRuler.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: projectPreview.width * root.zoom + 2 * root.previewMargin
        contentHeight: projectPreview.height * root.zoom + 2 * root.previewMargin

        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }
        ScrollBar.horizontal: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }

        WheelHandler {
            id: wheelHandler

            target: null
            // One zoom step or one scroll-bar step per event, whatever its size.
            onWheel: (event) => {
                const forward = event.angleDelta.y > 0
                if (event.modifiers & Qt.ControlModifier) {
                    if (forward)
                        Zoom.zoomIn()
                    else
                        Zoom.zoomOut()
                } else if (forward) {
                    scrollView.ScrollBar.vertical.decrease()
                } else {
                    scrollView.ScrollBar.vertical.increase()
                }
            }
        }

        // Presses on the margins around the print area.
        MouseArea {
            width: Math.max(root.width, scrollView.contentWidth)
            height: Math.max(root.height, scrollView.contentHeight)
            acceptedButtons: Qt.LeftButton
            onPressed: (mouse) => {
                const left = root.previewMargin
                const top = root.previewMargin
                const right = left + projectPreview.width * root.zoom
                const bottom = top + projectPreview.height * root.zoom
                if (mouse.x < left || mouse.x > right || mouse.y < top || mouse.y > bottom)
                    rendererWrapper.onOutsideSceneClicked()
            }
        }

        Image {
            id: projectPreview

            // Flips at every refresh so that the address changes and the picture is fetched again.
            property bool counter: false
            property size keptSize: Qt.size(0, 0)

            x: root.previewMargin
            y: root.previewMargin
            scale: root.zoom
            transformOrigin: Item.TopLeft
            cache: false
            smooth: false
            fillMode: Image.Pad
            visible: rendererWrapper.isProjectOpened
            // While no project is open, the content keeps the last picture's rectangle, not its pixels.
            width: status === Image.Null ? keptSize.width : implicitWidth
            height: status === Image.Null ? keptSize.height : implicitHeight

            // The closed project's picture goes; its rectangle stays until the next picture.
            function letGo() {
                if (status !== Image.Null)
                    keptSize = Qt.size(implicitWidth, implicitHeight)
                source = ""
                changedPart.show(null)
            }

            // Where a newer picture differs from the one above, that part of it, on whole blocks of
            // dots: the two show the newer picture, and the canvas draws again only what changed.
            Image {
                id: changedPart

                objectName: "changedPart"
                // Flips at every new part so that the part is fetched again.
                property bool counter: false

                cache: false
                smooth: false
                fillMode: Image.Pad

                function show(part) {
                    if (!part || part.width <= 0 || part.height <= 0) {
                        source = ""
                        return
                    }
                    x = part.x
                    y = part.y
                    counter = !counter
                    source = "image://RendererWrapper/projectPart?" + counter
                }
            }

            // Inside the scaled picture, positions are project pixels already.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.MiddleButton
                onPressed: (mouse) => {
                    if (mouse.button !== Qt.LeftButton)
                        return
                    rendererWrapper.onSceneClicked(Math.trunc(mouse.x), Math.trunc(mouse.y),
                                                   (mouse.modifiers & Qt.ControlModifier) !== 0)
                }
            }

            // The frames of the selection, in its order, and frames kept hidden after a smaller or an
            // emptied selection: the next selection shows its objects in them rather than in new ones.
            QtObject {
                id: selectionFrames

                // Kept beyond the selection shown, for the next one.
                readonly property int keptFrames: 8
                // A frame's own drag limits before its first press (the largest float).
                readonly property real unbounded: 3.4028234663852886e38
                property var frames: []

                // Set with each new picture (see below), which brings the frames' own pictures: a frame
                // shown at the change of the selection would fetch a picture drawn for nothing. A frame
                // that goes on showing its object fetches its picture again only if it is among the
                // redrawn ones (uids; all when not given).
                function show(wrappers, redrawn) {
                    for (let i = 0; i < wrappers.length; ++i) {
                        if (i < frames.length)
                            frames[i].show(wrappers[i], redrawn === undefined || redrawn.indexOf(wrappers[i].uid) >= 0)
                        else
                            frames.push(frameComponent.createObject(projectPreview, { wrapper: wrappers[i] }))
                    }
                    for (let i = wrappers.length; i < frames.length; ++i)
                        frames[i].release()
                    while (frames.length > Math.max(wrappers.length, keptFrames))
                        frames.pop().destroy()
                }

                function releaseAll() {
                    show([])
                }

                Component.onCompleted: show(rendererWrapper.selectedObjects)
            }

            Component {
                id: frameComponent

                Rectangle {
                    id: objectPreview

                    // None while the frame is kept for a later selection, hidden.
                    property ObjectInterfaceWrapper wrapper: null

                    readonly property int selectedObjectborderWidth: root.zoom > 4 ? 1 : root.zoom > 1 ? 3 : 5
                    readonly property real initialXCoordinate: (wrapper ? wrapper.x.value : 0) - selectedObjectborderWidth
                    readonly property real initialYCoordinate: (wrapper ? wrapper.y.value : 0) - selectedObjectborderWidth
                    // Where the frame stood at the last step of a drag.
                    property real xCoordinate: initialXCoordinate
                    property real yCoordinate: initialYCoordinate
                    // Pressed or moved by a drag since it was last put back: its place and limits are
                    // then the drag's, no longer bound to the object.
                    property bool displaced: false

                    objectName: "objectPreview"
                    x: initialXCoordinate
                    y: initialYCoordinate
                    width: (wrapper ? wrapper.width.value : 0) + 2 * selectedObjectborderWidth
                    height: (wrapper ? wrapper.height.value : 0) + 2 * selectedObjectborderWidth
                    border.width: selectedObjectborderWidth
                    border.color: root.palette.highlight
                    // Only the ring: where the object's picture lets it, what lies under it shows.
                    color: "transparent"

                    // Back where the object now stands, with nothing left of a drag.
                    function restorePlace() {
                        if (!displaced)
                            return
                        displaced = false
                        x = Qt.binding(() => initialXCoordinate)
                        y = Qt.binding(() => initialYCoordinate)
                        xCoordinate = Qt.binding(() => initialXCoordinate)
                        yCoordinate = Qt.binding(() => initialYCoordinate)
                        dragArea.drag.minimumX = -selectionFrames.unbounded
                        dragArea.drag.maximumX = selectionFrames.unbounded
                        dragArea.drag.minimumY = -selectionFrames.unbounded
                        dragArea.drag.maximumY = selectionFrames.unbounded
                    }

                    // The object, with its picture fetched again if it was redrawn, as a new frame would
                    // show it. A kept frame comes back as it was left, in place and with no picture.
                    function show(object, redrawn) {
                        if (wrapper === object) {
                            restorePlace()
                            if (redrawn)
                                framePicture.counter = !framePicture.counter
                            return
                        }
                        if (wrapper)
                            release()
                        wrapper = object
                        visible = true
                    }

                    // Hidden, reading no wrapper (it may end before the next picture) and taking no input.
                    function release() {
                        if (!wrapper)
                            return
                        visible = false
                        wrapper = null
                        framePicture.counter = false
                        restorePlace()
                    }

                    Image {
                        id: framePicture

                        // Flips at every new picture of a shown frame so that the picture is fetched again.
                        property bool counter: false

                        x: objectPreview.selectedObjectborderWidth
                        y: objectPreview.selectedObjectborderWidth
                        source: objectPreview.wrapper
                                ? "image://RendererWrapper/objects?id=" + objectPreview.wrapper.uid + "?" + counter : ""
                        cache: false
                        smooth: false
                        fillMode: Image.Pad
                    }

                    MouseArea {
                        id: dragArea

                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        // A drag moves the selection; the view must not take it over to pan.
                        preventStealing: true
                        drag.target: objectPreview
                        drag.axis: Drag.XAndYAxis
                        drag.threshold: 0
                        // The frame keeps to the pointer's whole displacement from the press.
                        drag.smoothed: false

                        // The selection moves only as far as its most constrained object allows.
                        onPressed: {
                            objectPreview.displaced = true
                            let right = Infinity
                            let left = Infinity
                            let down = Infinity
                            let up = Infinity
                            for (const object of rendererWrapper.selectedObjects) {
                                right = Math.min(right, object.x.max - object.x.value)
                                left = Math.min(left, object.x.value - object.x.min)
                                down = Math.min(down, object.y.max - object.y.value)
                                up = Math.min(up, object.y.value - object.y.min)
                            }
                            drag.maximumX = objectPreview.x + right
                            drag.minimumX = objectPreview.x - left
                            drag.maximumY = objectPreview.y + down
                            drag.minimumY = objectPreview.y - up
                        }

                        // Every other frame shown follows the dragged one by the same displacement.
                        onPositionChanged: {
                            const xChange = objectPreview.x - objectPreview.xCoordinate
                            const yChange = objectPreview.y - objectPreview.yCoordinate
                            for (const frame of selectionFrames.frames) {
                                if (!frame.wrapper)
                                    break
                                frame.displaced = true
                                if (frame.x !== frame.xCoordinate + xChange)
                                    frame.x += xChange
                                if (frame.y !== frame.yCoordinate + yChange)
                                    frame.y += yChange
                                frame.xCoordinate = frame.x
                                frame.yCoordinate = frame.y
                            }
                        }

                        // The bridge re-renders at once and the frame goes back to where the object then stands.
                        onReleased: (mouse) => {
                            const deltaX = objectPreview.x - objectPreview.initialXCoordinate
                            const deltaY = objectPreview.y - objectPreview.initialYCoordinate
                            if (deltaX === 0 && deltaY === 0) {
                                rendererWrapper.onSceneClicked(Math.trunc(objectPreview.x + mouse.x),
                                                               Math.trunc(objectPreview.y + mouse.y),
                                                               (mouse.modifiers & Qt.ControlModifier) !== 0)
                            } else {
                                rendererWrapper.onObjectsMoved(Math.trunc(deltaX), Math.trunc(deltaY))
                            }
                        }
                    }
                }
            }
        }
    }

    // After every re-render: the new project picture, whole or in the part that changed, and frames for
    // the current selection, kept where they show the same objects.
    Connections {
        target: rendererWrapper

        function onRefreshProjectPreview(wholePicture, part, redrawnObjects) {
            if (wholePicture || projectPreview.source.toString() === "") {
                projectPreview.counter = !projectPreview.counter
                projectPreview.source = "image://RendererWrapper/project?" + projectPreview.counter
                changedPart.show(null)
            } else {
                changedPart.show(part)
            }
            selectionFrames.show(rendererWrapper.selectedObjects, redrawnObjects)
        }

        function onIsProjectOpenedChanged() {
            if (!rendererWrapper.isProjectOpened)
                projectPreview.letGo()
        }

        // An emptied selection may be followed by the end of its wrappers before the next picture
        // (undo and redo refresh once, at their end): no frame outlives the wrapper it shows.
        function onSelectedObjectsChanged() {
            if (rendererWrapper.selectedObjects.length === 0)
                selectionFrames.releaseAll()
        }
    }
}
