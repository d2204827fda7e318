import QtQuick
import QtTest
import RendererWrapper
import Editor

// The nine zoom steps, their limits and the fit to a project's height.
TestCase {
    id: testCase

    name: "Zoom"

    function init() {
        Zoom.zoomValueIndex = 3
    }

    function cleanup() {
        Zoom.zoomValueIndex = 3
        rendererWrapper.isProjectOpened = false
    }

    function test_steps() {
        compare(Zoom.zoomValues, [0.125, 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0])
        compare(Zoom.zoomModel, ["12.5%", "25%", "50%", "100%", "200%", "400%", "800%", "1600%", "3200%"])
        compare(Zoom.zoomValueIndex, 3)
    }

    function test_stepping_data() {
        return [
            { tag: "in from 3", from: 3, step: "zoomIn", expected: 4 },
            { tag: "in from 7", from: 7, step: "zoomIn", expected: 8 },
            { tag: "in at the last step", from: 8, step: "zoomIn", expected: 8 },
            { tag: "out from 3", from: 3, step: "zoomOut", expected: 2 },
            { tag: "out from 1", from: 1, step: "zoomOut", expected: 0 },
            { tag: "out at the first step", from: 0, step: "zoomOut", expected: 0 },
            { tag: "reset from 0", from: 0, step: "resetZoom", expected: 3 },
            { tag: "reset from 8", from: 8, step: "resetZoom", expected: 3 },
            { tag: "reset at 3", from: 3, step: "resetZoom", expected: 3 }
        ]
    }

    function test_stepping(data) {
        Zoom.zoomValueIndex = data.from
        Zoom[data.step]()
        compare(Zoom.zoomValueIndex, data.expected)
    }

    function test_adjustZoom_data() {
        return [
            { tag: "0", height: 0, expected: 7 },
            { tag: "7", height: 7, expected: 7 },
            { tag: "8", height: 8, expected: 6 },
            { tag: "16", height: 16, expected: 6 },
            { tag: "31", height: 31, expected: 6 },
            { tag: "32", height: 32, expected: 5 },
            { tag: "63", height: 63, expected: 5 },
            { tag: "64", height: 64, expected: 4 },
            { tag: "96", height: 96, expected: 4 },
            { tag: "127", height: 127, expected: 4 },
            { tag: "128", height: 128, expected: 3 },
            { tag: "5000", height: 5000, expected: 3 }
        ]
    }

    function test_adjustZoom(data) {
        // Started from steps that adjustZoom never picks, so that a missed branch shows.
        for (const from of [0, 8]) {
            Zoom.zoomValueIndex = from
            Zoom.adjustZoom(data.height)
            compare(Zoom.zoomValueIndex, data.expected, "from " + from)
        }
    }

    // The way the editor page calls it: with the height the bridge read for a new project.
    function test_adjustZoomByAnOpenedProject_data() {
        return [
            { tag: "7", height: 7, expected: 7 },
            { tag: "16", height: 16, expected: 6 },
            { tag: "32", height: 32, expected: 5 },
            { tag: "96", height: 96, expected: 4 },
            { tag: "128", height: 128, expected: 3 }
        ]
    }

    function test_adjustZoomByAnOpenedProject(data) {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "zoom",
                                                 RendererWrapper.PrinterType.Halvar, 200, data.height)
        verify(rendererWrapper.isProjectOpened)
        compare(rendererWrapper.height.value, data.height)
        Zoom.adjustZoom(rendererWrapper.height.value)
        compare(Zoom.zoomValueIndex, data.expected)
    }
}
