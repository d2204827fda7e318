import QtQuick
import QtTest
import RendererWrapper
import Common
import Editor as Editor

// The canvas over the real bridge: pictures, selection by press, placing, dragging, wheel and rulers.
TestCase {
    id: testCase

    name: "Scene"
    when: windowShown
    visible: true
    width: 700
    height: 500

    Component {
        id: sceneComponent

        // With the palette that the main window gives every item.
        Editor.Scene {
            width: 700
            height: 500
            palette: Constants.applicationPalette
        }
    }

    SignalSpy {
        id: refreshSpy

        target: rendererWrapper
        signalName: "refreshProjectPreview"
    }

    property var scene: null

    // Where a project position lies on the canvas (scene coordinates).
    function scenePoint(px, py) {
        const view = scrollView()
        const zoom = Editor.Zoom.zoomValues[Editor.Zoom.zoomValueIndex]
        return Qt.point(70 + px * zoom - view.contentX, 70 + py * zoom - view.contentY)
    }

    function childItems(item) {
        return Array.from(item.children)
    }

    function scrollViewOf(canvas) {
        return childItems(canvas).find(child => child.contentItem !== undefined && child.flicking !== undefined)
    }

    function previewOf(canvas) {
        return childItems(scrollViewOf(canvas).contentItem).find(child => child.counter !== undefined)
    }

    function scrollView() {
        return scrollViewOf(scene)
    }

    function projectPreview() {
        return previewOf(scene)
    }

    function changedPartOf(preview) {
        return childItems(preview).find(child => child.objectName === "changedPart")
    }

    function rulers() {
        return childItems(scene).filter(child => child.scrollBarPosition !== undefined)
    }

    // Every frame a canvas holds, shown or kept hidden for a later selection.
    function allFramesOf(canvas) {
        return childItems(previewOf(canvas)).filter(child => child.objectName === "objectPreview")
    }

    function framesOf(canvas) {
        return allFramesOf(canvas).filter(frame => frame.visible)
    }

    function frames() {
        return framesOf(scene)
    }

    function frameOf(uid) {
        return frames().find(frame => frame.wrapper.uid === uid)
    }

    function pictureOf(frame) {
        return childItems(frame).find(child => child.source !== undefined)
    }

    function selectedUids() {
        return rendererWrapper.selectedObjects.map(object => object.uid)
    }

    function objectWithUid(uid) {
        return rendererWrapper.selectedObjects.find(object => object.uid === uid)
    }

    // A rectangle placed through the bridge and sized through its property objects; left unselected.
    function addRectangle(x, y, width, height) {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(x, y, false)
        const added = rendererWrapper.selectedObjects[0]
        added.width.value = width
        added.height.value = height
        compare(added.x.value, x)
        compare(added.y.value, y)
        compare(added.width.value, width)
        compare(added.height.value, height)
        const uid = added.uid
        rendererWrapper.onOutsideSceneClicked()
        return uid
    }

    property var positions: ({})

    function place(x, y, width, height) {
        const uid = addRectangle(x, y, width, height)
        positions[uid] = Qt.point(x, y)
        return uid
    }

    function pressAt(px, py, modifiers) {
        const point = scenePoint(px, py)
        mousePress(scene, point.x, point.y, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function releaseAt(px, py, modifiers) {
        const point = scenePoint(px, py)
        mouseRelease(scene, point.x, point.y, Qt.LeftButton, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    function clickAt(px, py, modifiers) {
        pressAt(px, py, modifiers)
        releaseAt(px, py, modifiers)
    }

    // A drag in screen pixels from a project position, in several moves as a real pointer makes them.
    function drag(px, py, dx, dy, steps) {
        const start = scenePoint(px, py)
        mousePress(scene, start.x, start.y, Qt.LeftButton)
        for (let i = 1; i <= steps; ++i)
            mouseMove(scene, start.x + dx * i / steps, start.y + dy * i / steps, -1, Qt.LeftButton)
        mouseRelease(scene, start.x + dx, start.y + dy, Qt.LeftButton)
    }

    function openProject() {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "scene",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
    }

    function init() {
        Editor.Zoom.zoomValueIndex = 3
        positions = {}
        scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        openProject()
        tryCompare(projectPreview(), "status", Image.Ready)
        refreshSpy.clear()
    }

    function cleanup() {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.None
        rendererWrapper.isProjectOpened = false
        Editor.Zoom.zoomValueIndex = 3
    }

    function test_pictureAddresses() {
        const scene2 = createTemporaryObject(sceneComponent, testCase)
        const view = scrollViewOf(scene2)
        const preview = previewOf(scene2)
        compare(preview.source.toString(), "")
        // An empty picture leaves the margins alone as content.
        compare(view.contentWidth, 100)
        compare(view.contentHeight, 100)
        // A canvas without a picture takes the whole one. The URL keeps the provider's id in lower case.
        rendererWrapper.refresh()
        compare(preview.source.toString(), "image://rendererwrapper/project?true")
        tryCompare(preview, "status", Image.Ready)
        compare(preview.implicitWidth, rendererWrapper.width.value)
        compare(preview.implicitHeight, 32)
        compare(view.contentWidth, rendererWrapper.width.value + 100)
        compare(view.contentHeight, 132)
        // A new picture equal to the one shown is fetched in no part.
        const part = changedPartOf(preview)
        rendererWrapper.refresh()
        compare(preview.source.toString(), "image://rendererwrapper/project?true")
        compare(part.source.toString(), "")

        // A new object is fetched only in the part it changed, on whole blocks of eight dots.
        const uid = place(10, 5, 20, 10)
        compare(preview.source.toString(), "image://rendererwrapper/project?true")
        compare(part.source.toString(), "image://rendererwrapper/projectPart?" + part.counter)
        tryCompare(part, "status", Image.Ready)
        compare(Qt.rect(part.x, part.y, part.implicitWidth, part.implicitHeight), Qt.rect(8, 0, 24, 16))
        // A picture of another size is taken whole, with no part left over it.
        rendererWrapper.width.value = 190
        compare(preview.source.toString(), "image://rendererwrapper/project?false")
        compare(part.source.toString(), "")
        tryCompare(preview, "implicitWidth", 190)
        // Selected, the object leaves the picture: a part again.
        rendererWrapper.onSceneClicked(12, 6, false)
        compare(selectedUids(), [uid])
        compare(part.source.toString(), "image://rendererwrapper/projectPart?" + part.counter)
        tryCompare(frames(), "length", 1)
        const frameImage = childItems(frameOf(uid)).find(child => child.source !== undefined)
        compare(frameImage.source.toString(), "image://rendererwrapper/objects?id=" + uid + "?false")
        tryCompare(frameImage, "status", Image.Ready)
        compare(frameImage.implicitWidth, 20)
        compare(frameImage.implicitHeight, 10)
    }

    function test_zoomScalesTheContent_data() {
        return [
            { tag: "12.5%", index: 0 },
            { tag: "100%", index: 3 },
            { tag: "800%", index: 6 },
            { tag: "3200%", index: 8 }
        ]
    }

    function test_zoomScalesTheContent(data) {
        const preview = projectPreview()
        const width = preview.implicitWidth
        Editor.Zoom.zoomValueIndex = data.index
        const zoom = Editor.Zoom.zoomValues[data.index]
        compare(scene.zoom, zoom)
        compare(scrollView().contentWidth, width * zoom + 100)
        compare(scrollView().contentHeight, 32 * zoom + 100)
        const topLeft = preview.mapToItem(scene, 0, 0)
        compare(topLeft.x, 70)
        compare(topLeft.y, 70)
        const bottomRight = preview.mapToItem(scene, width, 32)
        compare(bottomRight.x, 70 + width * zoom)
        compare(bottomRight.y, 70 + 32 * zoom)
        // Zooming fetches nothing.
        compare(refreshSpy.count, 0)
    }

    function test_frameGeometry_data() {
        return [
            { tag: "12.5%", index: 0, border: 5 },
            { tag: "100%", index: 3, border: 5 },
            { tag: "200%", index: 4, border: 3 },
            { tag: "400%", index: 5, border: 3 },
            { tag: "800%", index: 6, border: 1 },
            { tag: "3200%", index: 8, border: 1 }
        ]
    }

    function test_frameGeometry(data) {
        const uid = place(10, 8, 20, 12)
        rendererWrapper.onSceneClicked(11, 9, false)
        Editor.Zoom.zoomValueIndex = data.index
        tryCompare(frames(), "length", 1)
        const frame = frameOf(uid)
        compare(frame.selectedObjectborderWidth, data.border)
        compare(frame.x, 10 - data.border)
        compare(frame.y, 8 - data.border)
        compare(frame.width, 20 + 2 * data.border)
        compare(frame.height, 12 + 2 * data.border)
        compare(frame.border.width, data.border)
        compare(frame.border.color, scene.palette.highlight)
        const picture = childItems(frame).find(child => child.source !== undefined)
        compare(picture.x, data.border)
        compare(picture.y, data.border)
    }

    function test_frameIsDrawnAtTheZoom() {
        Editor.Zoom.zoomValueIndex = 6
        const uid = place(10, 8, 20, 12)
        rendererWrapper.onSceneClicked(11, 9, false)
        tryCompare(frames(), "length", 1)
        let image = null
        tryVerify(() => {
            image = grabImage(scene)
            return Qt.colorEqual(image.pixel(scenePoint(9.5, 15).x, scenePoint(9.5, 15).y), scene.palette.highlight)
        })
        // The ring is one project pixel, eight screen pixels, wide; inside it the object's own picture.
        verify(Qt.colorEqual(image.pixel(scenePoint(9.15, 15).x, scenePoint(9.15, 15).y), scene.palette.highlight))
        verify(Qt.colorEqual(image.pixel(scenePoint(9.85, 15).x, scenePoint(9.85, 15).y), scene.palette.highlight))
        verify(!Qt.colorEqual(image.pixel(scenePoint(10.5, 15).x, scenePoint(10.5, 15).y), scene.palette.highlight))
        verify(!Qt.colorEqual(image.pixel(scenePoint(8.5, 15).x, scenePoint(8.5, 15).y), scene.palette.highlight))
    }

    // A selected shape hides of what lies under it only what it hides unselected: a transparent,
    // unfilled one covering the whole label shows the objects under it as before.
    function test_selectionHidesNothingItsDrawingDoesNotCover_data() {
        return [
            { tag: "transparent, unfilled", transparent: true, filled: false },
            { tag: "transparent, filled", transparent: true, filled: true },
            { tag: "opaque, unfilled", transparent: false, filled: false }
        ]
    }

    function test_selectionHidesNothingItsDrawingDoesNotCover(data) {
        Editor.Zoom.zoomValueIndex = 5
        place(20, 10, 12, 8)
        const cover = addRectangle(0, 0, 200, 32)
        rendererWrapper.onSceneClicked(100, 16, false)
        compare(selectedUids(), [cover])
        const shape = rendererWrapper.selectedObjects[0]
        shape.transparency.value = data.transparent
        shape.isFilled.value = data.filled
        compare(shape.transparency.value, data.transparent)
        compare(shape.isFilled.value, data.filled)
        rendererWrapper.onOutsideSceneClicked()
        tryCompare(frames(), "length", 0)
        const preview = projectPreview()
        tryCompare(preview, "status", Image.Ready)
        // The label around the object under the cover, clear of the cover's own line and frame.
        const from = scenePoint(15, 5)
        const to = scenePoint(40, 24)
        const pixelsOf = image => {
            const pixels = []
            for (let y = from.y; y < to.y; y += 2)
                for (let x = from.x; x < to.x; x += 2)
                    pixels.push(image.pixel(x, y))
            return pixels
        }
        const region = image => pixelsOf(image).join(" ")
        const before = grabImage(scene)
        const unselected = region(before)
        // Under a transparent cover the label shows ink: the object under it, or the cover's fill.
        if (data.transparent)
            verify(pixelsOf(before).some(pixel => Qt.colorEqual(pixel, "black")))

        rendererWrapper.onSceneClicked(100, 16, false)
        compare(selectedUids(), [cover])
        tryCompare(frames(), "length", 1)
        const picture = pictureOf(frames()[0])
        tryCompare(picture, "status", Image.Ready)
        tryVerify(() => region(grabImage(scene)) === unselected, 5000, "the selection changed what shows under it")
    }

    function test_canvasShowsTheNewestPictureAtEveryZoom_data() {
        return Editor.Zoom.zoomModel.map((tag, index) => ({ tag: tag, index: index }))
    }

    // The whole picture the canvas took, with the changed part of a newer one over it, shows on screen
    // what the whole newer picture shows, pixel for pixel: through selections, a move, a resize, a
    // deselection and undo. (The frames above and the rulers beside are set aside: the software
    // renderer rounds their half-pixel edges by the area it draws again, with or without parts.)
    function test_canvasShowsTheNewestPictureAtEveryZoom(data) {
        Editor.Zoom.zoomValueIndex = data.index
        place(13, 3, 21, 9)
        const b = place(150, 17, 30, 12)
        const preview = projectPreview()
        const part = changedPartOf(preview)
        const steps = [
            () => rendererWrapper.onSceneClicked(15, 5, false),
            () => rendererWrapper.onObjectsMoved(5, 2),
            () => rendererWrapper.onSceneClicked(155, 20, true),
            () => { objectWithUid(b).width.value = 17 },
            () => rendererWrapper.onOutsideSceneClicked(),
            () => rendererWrapper.onUndoClicked()
        ]
        let parts = 0
        for (let step = 0; step < steps.length; ++step) {
            steps[step]()
            if (part.source.toString() !== "")
                ++parts
            tryVerify(() => preview.status === Image.Ready && (part.source.toString() === "" || part.status === Image.Ready))
            // The picture alone: the frames above it and the rulers beside it are no part of it.
            const setAside = frames().concat(rulers())
            for (const item of setAside)
                item.visible = false
            const shown = grabImage(scene)
            // A canvas without a picture, which takes the newest one whole.
            part.source = ""
            preview.source = ""
            rendererWrapper.refresh()
            tryCompare(preview, "status", Image.Ready)
            compare(part.source.toString(), "")
            verify(grabImage(scene).equals(shown), "step " + step)
            for (const item of setAside)
                item.visible = true
        }
        verify(parts >= 3)
    }

    function test_pressSelects_data() {
        return [
            { tag: "plain press on an object", before: [], at: "a", ctrl: false, after: ["a"] },
            { tag: "plain press replaces", before: ["a"], at: "b", ctrl: false, after: ["b"] },
            { tag: "ctrl press appends", before: ["a"], at: "b", ctrl: true, after: ["a", "b"] },
            { tag: "ctrl press on a selected object removes it", before: ["a", "b"], at: "a", ctrl: true,
              after: ["b"] },
            { tag: "ctrl press on no object empties", before: ["a", "b"], at: "none", ctrl: true, after: [] },
            { tag: "plain press on no object empties", before: ["a"], at: "none", ctrl: false, after: [] },
            { tag: "plain click on a frame of several selects one", before: ["a", "b"], at: "b", ctrl: false,
              after: ["b"] },
            { tag: "click on a frame's ring where no object lies empties", before: ["a", "b"], at: "ring",
              ctrl: false, after: [] }
        ]
    }

    function test_pressSelects(data) {
        const uids = { a: place(10, 5, 20, 10), b: place(100, 5, 20, 10) }
        const points = { a: Qt.point(15.5, 8.5), b: Qt.point(110.5, 9.5), none: Qt.point(60.5, 20.5),
                         ring: Qt.point(7.5, 8.5) }
        for (const key of data.before)
            rendererWrapper.onSceneClicked(positions[uids[key]].x, positions[uids[key]].y, true)
        compare(selectedUids(), data.before.map(key => uids[key]))
        tryCompare(frames(), "length", data.before.length)
        const point = points[data.at]
        clickAt(point.x, point.y, data.ctrl ? Qt.ControlModifier : Qt.NoModifier)
        compare(selectedUids(), data.after.map(key => uids[key]))
        tryCompare(frames(), "length", data.after.length)
    }

    function test_repeatedPressesCycleThroughOverlappingObjects() {
        const layers = [place(20, 4, 30, 20), place(25, 6, 30, 20), place(30, 8, 30, 20)]
        for (const expected of [layers[0], layers[1], layers[2], layers[0]]) {
            clickAt(35.5, 12.5)
            compare(selectedUids(), [expected])
        }
    }

    function test_middleButtonDoesNothing() {
        const uid = place(10, 5, 20, 10)
        const point = scenePoint(15.5, 8.5)
        mouseClick(scene, point.x, point.y, Qt.MiddleButton)
        compare(selectedUids(), [])
        mouseClick(scene, point.x, point.y, Qt.RightButton)
        compare(selectedUids(), [])
        clickAt(15.5, 8.5)
        compare(selectedUids(), [uid])
    }

    function test_placesTheChosenKindAtThePressedPixel_data() {
        return [
            // Pointer events come at whole screen pixels: these land inside project pixel (40, 10).
            { tag: "100%", index: 3, at: Qt.point(40, 10), expected: Qt.point(40, 10) },
            { tag: "200%", index: 4, at: Qt.point(40.5, 10.5), expected: Qt.point(40, 10) },
            { tag: "800%", index: 6, at: Qt.point(40.875, 10.875), expected: Qt.point(40, 10) },
            // At 12.5 % one screen pixel spans eight project pixels.
            { tag: "12.5%", index: 0, at: Qt.point(41, 17), expected: Qt.point(40, 16) }
        ]
    }

    function test_placesTheChosenKindAtThePressedPixel(data) {
        Editor.Zoom.zoomValueIndex = data.index
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Ellipse
        pressAt(data.at.x, data.at.y)
        compare(rendererWrapper.selectedObjects.length, 1)
        const added = rendererWrapper.selectedObjects[0]
        compare(added.type, ObjectInterfaceWrapper.ObjectType.Shape)
        compare(added.x.value, data.expected.x)
        compare(added.y.value, data.expected.y)
        compare(rendererWrapper.newObjectType.selectedObjectType, ObjectInterfaceWrapper.ObjectType.None)
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
        verify(rendererWrapper.isProjectModified)
        // The release goes to the picture that took the press, which does nothing more.
        releaseAt(data.at.x, data.at.y)
        compare(selectedUids(), [added.uid])
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
        tryCompare(frames(), "length", 1)
    }

    // The palette's keyboard way of placing: where a press at the top-left corner of the print
    // area's visible part places, the corner of the print area itself while it is in sight.
    function test_placesFromTheKeyboardAtTheVisibleTopLeft_data() {
        return [
            { tag: "not scrolled", index: 3, scrolledTo: Qt.point(0, 0), expected: Qt.point(0, 0) },
            { tag: "margin partly scrolled away", index: 3, scrolledTo: Qt.point(30, 0), expected: Qt.point(0, 0) },
            { tag: "scrolled at 800%", index: 6, scrolledTo: Qt.point(50 + 40 * 8 + 3, 0), expected: Qt.point(40, 0) }
        ]
    }

    function test_placesFromTheKeyboardAtTheVisibleTopLeft(data) {
        Editor.Zoom.zoomValueIndex = data.index
        scrollView().contentX = data.scrolledTo.x
        scrollView().contentY = data.scrolledTo.y
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Ellipse
        scene.placeAtVisibleTopLeft()
        compare(rendererWrapper.selectedObjects.length, 1)
        const added = rendererWrapper.selectedObjects[0]
        compare(added.x.value, data.expected.x)
        compare(added.y.value, data.expected.y)
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
    }

    function test_pressOnTheMarginsClearsSelectionAndKind() {
        const uid = place(10, 5, 20, 10)
        rendererWrapper.onSceneClicked(12, 6, false)
        compare(selectedUids(), [uid])
        // Content (10, 10): in the margin, left of and above the picture.
        mousePress(scene, 30, 30, Qt.LeftButton, Qt.ControlModifier)
        mouseRelease(scene, 30, 30, Qt.LeftButton, Qt.ControlModifier)
        compare(selectedUids(), [])
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        // Below the picture, still within the scene.
        mouseClick(scene, 100, 70 + 32 + 30)
        compare(rendererWrapper.newObjectType.selectedObjectType, ObjectInterfaceWrapper.ObjectType.None)
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
    }

    function test_withoutProjectOnlyPressesOutsideTheLastPictureAct() {
        const width = projectPreview().implicitWidth
        rendererWrapper.isProjectOpened = false
        verify(!projectPreview().visible)
        // The rectangle stays, not the picture.
        compare(projectPreview().status, Image.Null)
        compare(projectPreview().width, width)
        compare(projectPreview().height, 32)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        // Inside the last picture's rectangle, its far corner included.
        mouseClick(scene, 70 + 5, 70 + 5)
        mouseClick(scene, 70 + width, 70 + 32)
        compare(rendererWrapper.newObjectType.selectedObjectType, ObjectInterfaceWrapper.ObjectType.Text)
        mouseClick(scene, 70 + width + 1, 70 + 5)
        compare(rendererWrapper.newObjectType.selectedObjectType, ObjectInterfaceWrapper.ObjectType.None)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        mouseClick(scene, 69, 75)
        compare(rendererWrapper.newObjectType.selectedObjectType, ObjectInterfaceWrapper.ObjectType.None)
    }

    // Nothing of a closed project's pictures stays on the canvas: neither the picture, its changed part
    // nor a frame's picture; the content keeps the picture's size, and the next project shows whole.
    function test_closingLetsGoOfThePictures_data() {
        return [
            { tag: "a changed part shown", select: false },
            { tag: "a selected object's frame shown", select: true }
        ]
    }

    function test_closingLetsGoOfThePictures(data) {
        const uid = place(10, 5, 20, 10)
        tryCompare(changedPartOf(projectPreview()), "status", Image.Ready)
        if (data.select) {
            rendererWrapper.onSceneClicked(12, 6, false)
            tryCompare(frames(), "length", 1)
            tryCompare(pictureOf(frameOf(uid)), "status", Image.Ready)
        }
        const contentWidth = scrollView().contentWidth

        rendererWrapper.isProjectOpened = false
        compare(projectPreview().source.toString(), "")
        compare(projectPreview().status, Image.Null)
        compare(changedPartOf(projectPreview()).source.toString(), "")
        for (const frame of allFramesOf(scene))
            compare(pictureOf(frame).status, Image.Null)
        compare(scrollView().contentWidth, contentWidth)
        compare(scrollView().contentHeight, 32 + 100)

        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "next",
                                                 RendererWrapper.PrinterType.Halvar, 120, 16)
        verify(rendererWrapper.isProjectOpened)
        tryCompare(projectPreview(), "status", Image.Ready)
        compare(projectPreview().width, 120)
        compare(projectPreview().height, 16)
        compare(changedPartOf(projectPreview()).source.toString(), "")
        compare(scrollView().contentWidth, 120 + 100)
    }

    function test_dragMovesTheWholeSelectionOnce_data() {
        return [
            { tag: "100%", index: 3, dx: 12, dy: 6, moved: Qt.point(12, 6) },
            { tag: "200%", index: 4, dx: 12, dy: -6, moved: Qt.point(6, -3) },
            { tag: "400%, fractions dropped", index: 5, dx: 14, dy: 7, moved: Qt.point(3, 1) },
            { tag: "12.5%", index: 0, dx: 2, dy: 1, moved: Qt.point(16, 8) }
        ]
    }

    function test_dragMovesTheWholeSelectionOnce(data) {
        const a = place(40, 8, 20, 10)
        const b = place(100, 12, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, true)
        rendererWrapper.onSceneClicked(105, 15, true)
        compare(selectedUids(), [a, b])
        Editor.Zoom.zoomValueIndex = data.index
        tryCompare(frames(), "length", 2)
        refreshSpy.clear()
        // Dragged by b's frame, in several pointer moves.
        drag(110, 17, data.dx, data.dy, 4)
        compare(refreshSpy.count, 1)
        compare(selectedUids(), [a, b])
        compare(objectWithUid(a).x.value, 40 + data.moved.x)
        compare(objectWithUid(a).y.value, 8 + data.moved.y)
        compare(objectWithUid(b).x.value, 100 + data.moved.x)
        compare(objectWithUid(b).y.value, 12 + data.moved.y)
        // The frames stand at the new positions.
        tryCompare(frames(), "length", 2)
        const border = frameOf(a).selectedObjectborderWidth
        compare(frameOf(a).x, 40 + data.moved.x - border)
        compare(frameOf(b).y, 12 + data.moved.y - border)
        // One move is one undo step for both objects.
        rendererWrapper.onUndoClicked()
        compare(objectWithUid(a).x.value, 40)
        compare(objectWithUid(b).x.value, 100)
        compare(objectWithUid(a).y.value, 8)
    }

    // What a frame shows and how it would take a drag; its picture as it stands on the screen.
    function frameState(frame, canvas) {
        const picture = pictureOf(frame)
        const dragArea = childItems(frame).find(child => child.drag !== undefined)
        const corner = picture.mapToItem(canvas, 0, 0)
        const screen = grabImage(canvas)
        const zoom = Editor.Zoom.zoomValues[Editor.Zoom.zoomValueIndex]
        const pixels = []
        for (let y = Math.max(0, corner.y); y < Math.min(canvas.height, corner.y + picture.implicitHeight * zoom); ++y) {
            for (let x = Math.max(0, corner.x); x < Math.min(canvas.width, corner.x + picture.implicitWidth * zoom); ++x)
                pixels.push(screen.pixel(x, y))
        }
        return { x: frame.x, y: frame.y, xCoordinate: frame.xCoordinate, yCoordinate: frame.yCoordinate,
                 width: frame.width, height: frame.height, border: frame.border.width, visible: frame.visible,
                 enabled: frame.enabled, source: picture.source.toString().replace(/\?(true|false)$/, ""),
                 pictureWidth: picture.implicitWidth, pictureHeight: picture.implicitHeight,
                 minimumX: dragArea.drag.minimumX, maximumX: dragArea.drag.maximumX,
                 minimumY: dragArea.drag.minimumY, maximumY: dragArea.drag.maximumY,
                 pressed: dragArea.pressed, dragActive: dragArea.drag.active, pixels: pixels.join(" ") }
    }

    function compareFrames(shown, fresh, message) {
        for (const key in fresh)
            compare(shown[key], fresh[key], message + ": " + key)
    }

    // The frame that shows the object compared with one a new canvas makes for the same selection, over
    // the same picture; then again at another zoom, which the frames' places and rings follow.
    function compareWithANewFrame(uid, message) {
        tryCompare(pictureOf(frameOf(uid)), "status", Image.Ready)
        const zoomIndex = Editor.Zoom.zoomValueIndex
        const shown = [frameState(frameOf(uid), scene)]
        Editor.Zoom.zoomValueIndex = zoomIndex === 6 ? 3 : 6
        shown.push(frameState(frameOf(uid), scene))
        Editor.Zoom.zoomValueIndex = zoomIndex

        const canvas = createTemporaryObject(sceneComponent, testCase)
        previewOf(canvas).source = projectPreview().source
        tryCompare(previewOf(canvas), "status", Image.Ready)
        let frame = null
        tryVerify(() => (frame = framesOf(canvas).find(made => made.wrapper.uid === uid)) !== undefined)
        verify(!allFramesOf(scene).includes(frame))
        tryCompare(pictureOf(frame), "status", Image.Ready)
        compareFrames(shown[0], frameState(frame, canvas), message)
        Editor.Zoom.zoomValueIndex = zoomIndex === 6 ? 3 : 6
        compareFrames(shown[1], frameState(frame, canvas), message + ", zoomed")
        Editor.Zoom.zoomValueIndex = zoomIndex
        // Out of the way of the presses that follow.
        canvas.visible = false
        canvas.destroy()
    }

    // A new picture of the same selection keeps its frames, which then show what new frames would:
    // after a drag, a resize, a change of what the object draws, undo and redo.
    function test_keptFrameShowsWhatANewOneWould() {
        const uid = place(40, 8, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, false)
        tryCompare(frames(), "length", 1)
        let frame = frameOf(uid)
        const steps = [
            () => drag(45, 10, 7, 3, 3),
            () => { objectWithUid(uid).width.value = 26 },
            () => { objectWithUid(uid).lineWidth.value = 4 },
            () => rendererWrapper.onUndoClicked(),
            () => rendererWrapper.onRedoClicked()
        ]
        for (let i = 0; i < steps.length; ++i) {
            refreshSpy.clear()
            steps[i]()
            tryVerify(() => refreshSpy.count > 0, 5000, "step " + i)
            tryCompare(frames(), "length", 1)
            // A frame is kept while it shows the same wrapper.
            if (frame.wrapper === objectWithUid(uid))
                compare(frameOf(uid), frame, "step " + i + " keeps the frame")
            compareWithANewFrame(uid, "step " + i)
            frame = frameOf(uid)
        }
    }

    function test_keptFrameFetchesOnlyARedrawnPicture_data() {
        return [
            { tag: "move", step: object => rendererWrapper.onObjectsMoved(5, 2), fetched: false },
            { tag: "rename", step: object => { object.name.value = "Renamed" }, fetched: false },
            { tag: "resize", step: object => { object.width.value = 26 }, fetched: true },
            { tag: "thicker line", step: object => { object.lineWidth.value = 4 }, fetched: true }
        ]
    }

    // A frame that goes on showing its object keeps the picture it holds where the object's own
    // picture is the same, and fetches the new one where it changed.
    function test_keptFrameFetchesOnlyARedrawnPicture(data) {
        const uid = place(40, 8, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, false)
        tryCompare(frames(), "length", 1)
        const frame = frameOf(uid)
        tryCompare(pictureOf(frame), "status", Image.Ready)
        const source = pictureOf(frame).source.toString()
        refreshSpy.clear()

        data.step(objectWithUid(uid))

        compare(refreshSpy.count, 1)
        compare(frameOf(uid), frame)
        compare(pictureOf(frame).source.toString() !== source, data.fetched)
        tryCompare(pictureOf(frame), "status", Image.Ready)
        compareWithANewFrame(uid, data.tag)
    }

    function test_frameKeptOverADeselectionShowsWhatANewOneWould_data() {
        return [
            { tag: "another object after a drag", before: ["a"], drag: true, after: ["b"] },
            { tag: "the same object after a drag", before: ["a"], drag: true, after: ["a"] },
            { tag: "two objects after one, zoomed between", before: ["a"], zoom: 6, after: ["b", "c"] },
            { tag: "one object after two dragged", before: ["a", "b"], drag: true, after: ["c"] },
            { tag: "two objects after two dragged, in the other order", before: ["a", "b"], drag: true,
              after: ["b", "a"] },
            // Dragged back to where it started with Ctrl held: a Ctrl click, which deselects, after moves.
            { tag: "another object after a drag back that deselected", before: ["a"], dragBack: true,
              after: ["b"] }
        ]
    }

    // The next selection is shown in the frames a deselection kept, and they show it as new frames would,
    // with nothing left of the objects they showed before or of a drag.
    function test_frameKeptOverADeselectionShowsWhatANewOneWould(data) {
        const uids = { a: place(40, 8, 20, 10), b: place(100, 12, 26, 14), c: place(150, 4, 12, 20) }
        for (const key of data.before)
            rendererWrapper.onSceneClicked(positions[uids[key]].x + 1, positions[uids[key]].y + 1, true)
        tryCompare(frames(), "length", data.before.length)
        const made = frames()
        if (data.drag) {
            const a = positions[uids.a]
            drag(a.x + 5.5, a.y + 2.5, 7, 3, 3)
            for (const key of data.before)
                positions[uids[key]] = Qt.point(positions[uids[key]].x + 7, positions[uids[key]].y + 3)
            compare(objectWithUid(uids.a).x.value, positions[uids.a].x)
            tryVerify(() => frames().length === data.before.length && frameOf(uids.a).x === positions[uids.a].x - 5)
        }
        if (data.dragBack) {
            const start = scenePoint(positions[uids.a].x + 5.5, positions[uids.a].y + 2.5)
            mousePress(scene, start.x, start.y, Qt.LeftButton, Qt.ControlModifier)
            for (const offset of [4, 8, 3, 0])
                mouseMove(scene, start.x + offset, start.y + offset / 2, -1, Qt.LeftButton, Qt.ControlModifier)
            mouseRelease(scene, start.x, start.y, Qt.LeftButton, Qt.ControlModifier)
            compare(selectedUids(), [])
        }
        rendererWrapper.onOutsideSceneClicked()
        tryCompare(frames(), "length", 0)
        if (data.zoom !== undefined)
            Editor.Zoom.zoomValueIndex = data.zoom
        for (const key of data.after)
            rendererWrapper.onSceneClicked(positions[uids[key]].x + 1, positions[uids[key]].y + 1, true)
        compare(selectedUids(), data.after.map(key => uids[key]))
        tryCompare(frames(), "length", data.after.length)
        for (let i = 0; i < Math.min(made.length, data.after.length); ++i)
            compare(frames()[i], made[i], "frame " + i + " is kept")
        for (const key of data.after)
            compareWithANewFrame(uids[key], key)
        // The frame given the last object, at the last picture, fetches what a new frame would, to the
        // letter (the others, shown again with that picture, fetch theirs again under a new address).
        const last = uids[data.after[data.after.length - 1]]
        compare(pictureOf(frameOf(last)).source.toString(), "image://rendererwrapper/objects?id=" + last + "?false")
    }

    // Kept frames hold no wrapper, since a history step may drop it, show nothing and take no press;
    // a large selection leaves no more than a few behind.
    function test_keptFramesAreEmptyAndInert() {
        const a = place(0, 0, 20, 10)
        const others = []
        for (let i = 1; i < 12; ++i)
            others.push(place(15 * i, 14, 10, 10))
        rendererWrapper.onSceneClicked(1, 1, false)
        rendererWrapper.onSceneClicked(16, 15, true)
        tryCompare(frames(), "length", 2)
        failOnWarning(/TypeError/)
        rendererWrapper.onOutsideSceneClicked()
        tryCompare(frames(), "length", 0)
        const empty = () => {
            const kept = allFramesOf(scene).filter(frame => !frames().includes(frame))
            for (const frame of kept) {
                compare(frame.wrapper, null)
                compare(pictureOf(frame).source.toString(), "")
            }
            return kept
        }
        compare(empty().length, 2)
        rendererWrapper.onUndoClicked()
        rendererWrapper.onRedoClicked()
        rendererWrapper.onOutsideSceneClicked()
        tryCompare(frames(), "length", 0)
        verify(empty().length >= 2)

        // Both kept frames lie over a's corner: a press there reaches the picture, which selects a, and
        // the drag that follows moves nothing.
        const kept = empty()
        verify(kept.every(frame => frame.contains(frame.mapFromItem(projectPreview(), 2, 2))))
        drag(2.5, 2.5, 6, 0, 3)
        compare(selectedUids(), [a])
        compare(objectWithUid(a).x.value, 0)
        tryCompare(frames(), "length", 1)
        compare(frameOf(a).x, -5)

        rendererWrapper.onSceneClicked(1, 1, false)
        for (const uid of others)
            rendererWrapper.onSceneClicked(positions[uid].x + 1, positions[uid].y + 1, true)
        tryCompare(frames(), "length", 12)
        rendererWrapper.onOutsideSceneClicked()
        tryCompare(frames(), "length", 0)
        tryVerify(() => allFramesOf(scene).length < 12)
        empty()
    }

    function test_historyStepRebuildsTheFramesOnce_data() {
        return [
            { tag: "undo", step: "undo", x: 40 },
            { tag: "redo", step: "redo", x: 46 }
        ]
    }

    // Undo and redo drop every wrapper on the way and hand the scene one new picture at their end:
    // the frames then show the new wrappers, and none was left reading a dropped one.
    function test_historyStepRebuildsTheFramesOnce(data) {
        const a = place(40, 8, 20, 10)
        const b = place(100, 12, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, true)
        rendererWrapper.onSceneClicked(105, 15, true)
        rendererWrapper.onObjectsMoved(6, 0)
        if (data.step === "redo")
            rendererWrapper.onUndoClicked()
        tryCompare(frames(), "length", 2)
        refreshSpy.clear()
        failOnWarning(/TypeError/)

        if (data.step === "undo")
            rendererWrapper.onUndoClicked()
        else
            rendererWrapper.onRedoClicked()

        compare(refreshSpy.count, 1)
        compare(selectedUids(), [a, b])
        tryCompare(frames(), "length", 2)
        const border = frameOf(a).selectedObjectborderWidth
        compare(frameOf(a).x, data.x - border)
        compare(frameOf(b).x, data.x + 60 - border)
        verify(frames().every(frame => frame.wrapper !== null))
    }

    // Where the view can scroll, a quick drag of a frame still moves the objects and does not pan.
    function test_fastDragMovesRatherThanPans() {
        Editor.Zoom.zoomValueIndex = 6
        const a = place(40, 8, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, false)
        tryCompare(frames(), "length", 1)
        verify(scrollView().contentWidth > scrollView().width)
        drag(45, 12, 80, 0, 2)
        compare(scrollView().contentX, 0)
        compare(objectWithUid(a).x.value, 50)
    }

    function test_allFramesFollowDuringTheDrag() {
        const a = place(40, 8, 20, 10)
        const b = place(100, 12, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, true)
        rendererWrapper.onSceneClicked(105, 15, true)
        tryCompare(frames(), "length", 2)
        const start = scenePoint(45.5, 12.5)
        refreshSpy.clear()
        mousePress(scene, start.x, start.y, Qt.LeftButton)
        for (let i = 1; i <= 5; ++i)
            mouseMove(scene, start.x + 2 * i, start.y + i, -1, Qt.LeftButton)
        compare(frameOf(a).x, 35 + 10)
        compare(frameOf(a).y, 3 + 5)
        compare(frameOf(b).x, 95 + 10)
        compare(frameOf(b).y, 7 + 5)
        // Nothing reaches the bridge before the release.
        compare(objectWithUid(a).x.value, 40)
        compare(refreshSpy.count, 0)
        mouseRelease(scene, start.x + 10, start.y + 5, Qt.LeftButton)
        compare(objectWithUid(a).x.value, 50)
        compare(objectWithUid(b).y.value, 17)
    }

    function test_dragStopsAtTheMostConstrainedObject() {
        const a = place(40, 8, 20, 10)
        const b = place(100, 12, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, true)
        rendererWrapper.onSceneClicked(105, 15, true)
        // a gets 50 project pixels of room to the right, b 10.
        const wrapperA = objectWithUid(a)
        const wrapperB = objectWithUid(b)
        wrapperA.x.value = wrapperA.x.max - 50
        wrapperB.x.value = wrapperB.x.max - 10
        compare(wrapperA.x.max - wrapperA.x.value, 50)
        compare(wrapperB.x.max - wrapperB.x.value, 10)
        const startA = wrapperA.x.value
        const startB = wrapperB.x.value
        tryCompare(frames(), "length", 2)
        drag(startA + 5.5, 12.5, 40, 0, 8)
        compare(objectWithUid(a).x.value, startA + 10)
        compare(objectWithUid(b).x.value, startB + 10)
    }

    function test_dragBackToTheStartIsAClick() {
        const a = place(40, 8, 20, 10)
        const b = place(100, 12, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, true)
        rendererWrapper.onSceneClicked(105, 15, true)
        tryCompare(frames(), "length", 2)
        const start = scenePoint(45.5, 12.5)
        mousePress(scene, start.x, start.y, Qt.LeftButton)
        for (const offset of [4, 8, 12, 6, 0])
            mouseMove(scene, start.x + offset, start.y, -1, Qt.LeftButton)
        mouseRelease(scene, start.x, start.y, Qt.LeftButton)
        compare(selectedUids(), [a])
        compare(objectWithUid(a).x.value, 40)
    }

    // Less than one project pixel at 400 % still counts as a move, by (0, 0).
    function test_subPixelDragIsAMoveByNothing() {
        Editor.Zoom.zoomValueIndex = 5
        const a = place(40, 8, 20, 10)
        const b = place(100, 12, 20, 10)
        rendererWrapper.onSceneClicked(45, 10, true)
        rendererWrapper.onSceneClicked(105, 15, true)
        tryCompare(frames(), "length", 2)
        drag(45.5, 12.5, 2, 0, 2)
        compare(selectedUids(), [a, b])
        compare(objectWithUid(a).x.value, 40)
        compare(objectWithUid(b).x.value, 100)
    }

    function test_ctrlWheelZoomsOneStep_data() {
        return [
            { tag: "back, large", from: 3, delta: -1200, expected: 2 },
            { tag: "back, small", from: 3, delta: -15, expected: 2 },
            { tag: "back at the first step", from: 0, delta: -120, expected: 0 },
            { tag: "forward, large", from: 3, delta: 960, expected: 4 },
            { tag: "forward at the last step", from: 8, delta: 120, expected: 8 },
            // The content can scroll here: the wheel must not scroll it as well.
            { tag: "back from the last step", from: 8, delta: -120, expected: 7 }
        ]
    }

    function test_ctrlWheelZoomsOneStep(data) {
        Editor.Zoom.zoomValueIndex = data.from
        mouseWheel(scene, 60, 60, 0, data.delta, Qt.NoButton, Qt.ControlModifier)
        compare(Editor.Zoom.zoomValueIndex, data.expected)
        compare(scrollView().contentY, 0)
    }

    function test_ctrlWheelZoomsWithoutProject() {
        rendererWrapper.isProjectOpened = false
        mouseWheel(scene, 60, 60, 0, 120, Qt.NoButton, Qt.ControlModifier)
        compare(Editor.Zoom.zoomValueIndex, 4)
    }

    function test_wheelScrollsOneScrollBarStep() {
        Editor.Zoom.zoomValueIndex = 8
        const view = scrollView()
        compare(view.contentHeight, 32 * 32 + 100)
        mouseWheel(scene, 200, 200, 0, -120, Qt.NoButton, Qt.NoModifier)
        tryVerify(() => Math.abs(view.contentY - 0.1 * view.contentHeight) < 0.5)
        mouseWheel(scene, 200, 200, 0, -1200, Qt.NoButton, Qt.NoModifier)
        tryVerify(() => Math.abs(view.contentY - 0.2 * view.contentHeight) < 0.5)
        mouseWheel(scene, 200, 200, 0, 120, Qt.NoButton, Qt.NoModifier)
        tryVerify(() => Math.abs(view.contentY - 0.1 * view.contentHeight) < 0.5)
        compare(Editor.Zoom.zoomValueIndex, 8)
    }

    // The labels a ruler shows, in the order of their values.
    function rulerLabels(ruler) {
        return childItems(ruler).filter(child => child.displayedValue !== undefined && child.visible)
                .sort((first, second) => first.value - second.value)
    }

    // What a ruler shows within the canvas, as "text@centre" along it in canvas pixels, and what it
    // should show: label i, reading the project position 100 i screen pixels on from the picture's
    // edge, for each of the ruler's points whose label reaches into the canvas.
    function rulerInView(ruler, horizontal) {
        const along = point => horizontal ? point.x : point.y
        const length = horizontal ? scene.width : scene.height
        const zoom = Editor.Zoom.zoomValues[Editor.Zoom.zoomValueIndex]
        const edge = along(scenePoint(0, 0))
        const expected = []
        for (let i = 0; i < ruler.amountOfPoints; ++i) {
            const centre = edge + 100 * i
            if (centre + 25 / 2 > 0 && centre - 25 / 2 < length)
                expected.push(Math.round(100 * i / zoom) + "@" + Math.round(centre))
        }
        const shown = []
        for (const label of rulerLabels(ruler)) {
            const centre = along(label.mapToItem(scene, label.width / 2, label.height / 2))
            if (centre + 25 / 2 > 0 && centre - 25 / 2 < length)
                shown.push(label.displayedValue + "@" + Math.round(centre))
        }
        return { shown: shown.join(" "), expected: expected.join(" ") }
    }

    function test_rulerLabelsFollowTheZoom_data() {
        return [
            { tag: "12.5%", index: 0, texts: ["0", "800", "1600", "2400"] },
            { tag: "100%", index: 3, texts: ["0", "100", "200", "300"] },
            { tag: "800%", index: 6, texts: ["0", "13", "25", "38", "50"] },
            { tag: "1600%", index: 7, texts: ["0", "6", "13", "19", "25"] },
            { tag: "3200%", index: 8, texts: ["0", "3", "6", "9", "13"] }
        ]
    }

    function test_rulerLabelsFollowTheZoom(data) {
        Editor.Zoom.zoomValueIndex = data.index
        for (const ruler of [scene.children[0], scene.children[1]]) {
            let labels = []
            tryVerify(() => {
                labels = rulerLabels(ruler)
                return labels.length >= data.texts.length && labels[0].displayedValue === "0"
                        && labels[1].displayedValue === data.texts[1]
            })
            compare(labels.slice(0, data.texts.length).map(label => label.displayedValue), data.texts)
        }
    }

    function test_rulersShowEveryPointInView_data() {
        return [
            { tag: "100%, small canvas", index: 3, width: 300, height: 200 },
            { tag: "800%", index: 6, width: 700, height: 500 },
            { tag: "3200%, wide canvas", index: 8, width: 1300, height: 500 },
            { tag: "3200%, tall canvas", index: 8, width: 500, height: 900 },
            { tag: "12.5%, no scrolling", index: 0, width: 700, height: 500 }
        ]
    }

    // The rulers make labels for the stretch in view only; wherever the view is scrolled, or the
    // canvas resized, they show what labels for the whole length would show there.
    function test_rulersShowEveryPointInView(data) {
        Editor.Zoom.zoomValueIndex = data.index
        scene.width = data.width
        scene.height = data.height
        const view = scrollView()
        const random = randomSeries(data.index * 1000 + data.width)
        const check = step => {
            for (const [ruler, horizontal] of [[scene.children[0], true], [scene.children[1], false]]) {
                let inView = null
                tryVerify(() => {
                    inView = rulerInView(ruler, horizontal)
                    return inView.shown === inView.expected
                }, 5000, step + (horizontal ? ", top" : ", left"))
                verify(inView.shown.length > 0, step)
            }
        }
        check("unscrolled")
        const xRoom = Math.max(0, view.contentWidth - view.width)
        const yRoom = Math.max(0, view.contentHeight - view.height)
        for (let step = 0; step < 12; ++step) {
            // Small steps, across one label's spacing, and jumps.
            const jump = step % 3 === 0
            view.contentX = Math.min(xRoom, Math.max(0, jump ? random(xRoom + 1) : view.contentX + random(140) - 40))
            view.contentY = Math.min(yRoom, Math.max(0, jump ? random(yRoom + 1) : view.contentY + random(140) - 40))
            check("scrolled to " + view.contentX + ", " + view.contentY)
        }
        view.contentX = xRoom
        view.contentY = yRoom
        check("at the end")
        scene.width = data.width + 450
        scene.height = data.height + 250
        check("widened at the end")
    }

    // A small generator of repeatable series.
    function randomSeries(seed) {
        let state = seed >>> 0
        return limit => {
            state = (state + 0x6D2B79F5) >>> 0
            let t = state
            t = Math.imul(t ^ (t >>> 15), t | 1)
            t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
            return (((t ^ (t >>> 14)) >>> 0) % limit)
        }
    }

    function test_rulersLineUpWithThePicture() {
        Editor.Zoom.zoomValueIndex = 8
        const view = scrollView()
        const top = scene.children[0]
        const left = scene.children[1]
        compare(top.height, 20)
        compare(top.width, view.contentWidth + 20)
        compare(left.width, 20)
        compare(left.height, view.contentHeight + 20)
        view.contentX = 1000
        view.contentY = 300
        const labelOf = (ruler, i) => rulerLabels(ruler).find(label => label.point === i)
        tryVerify(() => labelOf(top, 10) && labelOf(top, 11) && labelOf(top, 12) && labelOf(left, 3)
                  && labelOf(left, 4))
        // Label i stands over the project position 100 i screen pixels right of the picture's edge.
        for (const i of [10, 11, 12]) {
            const label = labelOf(top, i)
            const centre = label.mapToItem(scene, label.width / 2, 0)
            fuzzyCompare(centre.x, 70 - 1000 + 100 * i, 0.01)
            fuzzyCompare(centre.y, 0, 0.01)
            fuzzyCompare(centre.x, scenePoint(i * 100 / 32, 0).x, 0.01)
        }
        compare(labelOf(top, 10).displayedValue, "31")
        for (const i of [3, 4]) {
            const label = labelOf(left, i)
            const centre = label.mapToItem(scene, label.width / 2, label.height / 2)
            fuzzyCompare(centre.y, 70 - 300 + 100 * i, 0.01)
            fuzzyCompare(centre.y, scenePoint(0, i * 100 / 32).y, 0.01)
            compare(label.rotation, -90)
        }
        // The vertical labels are turned so that their ticks point right, toward the picture.
        const turned = labelOf(left, 3)
        const centre = turned.mapToItem(scene, turned.width / 2, turned.height / 2)
        const tick = turned.mapToItem(scene, turned.width / 2, turned.height)
        fuzzyCompare(centre.x, 20 - 25 / 2, 0.01)
        fuzzyCompare(tick.y, centre.y, 0.01)
        verify(tick.x > centre.x)
    }

    function test_rulerLength() {
        // A canvas wider than its content: the ruler spans the canvas.
        scene.width = 1000
        const top = scene.children[0]
        compare(top.width, 1000)
        compare(top.stopPoint, 980)
        compare(top.amountOfPoints, 11)
        compare(top.x, 22)
        // The ruler's last point lies past the canvas: its label is kept, hidden, until the canvas reaches it.
        const labelOf = i => childItems(top).find(child => child.displayedValue !== undefined && child.point === i)
        tryVerify(() => labelOf(10) !== undefined && rulerLabels(top).length === 10)
        compare(labelOf(10).mapToItem(top, labelOf(10).width / 2, 0).x, 1048)
        verify(!labelOf(10).visible)
        scene.width = 1100
        tryVerify(() => rulerLabels(top).length === 11 && labelOf(10).visible)
        compare(labelOf(10).mapToItem(top, labelOf(10).width / 2, 0).x, 1048)
    }

    function test_cornerCoversTheRulerEnds() {
        const image = grabImage(scene)
        compare(image.pixel(5, 5), Constants.applicationPalette.midlight)
        compare(image.pixel(21, 10), Constants.applicationPalette.alternateBase)
        compare(image.pixel(10, 21), Constants.applicationPalette.alternateBase)
        // Beyond the corner, the rulers.
        compare(image.pixel(30, 3), Constants.applicationPalette.midlight)
        compare(image.pixel(3, 30), Constants.applicationPalette.midlight)
    }
}
