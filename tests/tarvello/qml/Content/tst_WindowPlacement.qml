import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Content
import CustomComponents
import RendererWrapper
import Editor as Editor

// The main window and every dialog on screens of 1920 x 1080, 1366 x 768 and 1024 x 600 (the
// offscreen platform's screens, side by side, as the test's screen file lays them out): each
// window lies inside its screen, each dialog over the main window as its transient, centred on
// it, and every control of every page and dialog inside its window.
TestCase {
    id: testCase

    property int projectNumber: 0

    name: "WindowPlacement"
    when: windowShown

    Component {
        id: contentComponent

        Content { }
    }

    function screens_data() {
        return [
            { tag: "1920 x 1080", width: 1920, height: 1080 },
            { tag: "1366 x 768", width: 1366, height: 768 },
            { tag: "1024 x 600", width: 1024, height: 600 }
        ]
    }

    function screenOf(data) {
        let screen = null
        for (let i = 0; i < Qt.application.screens.length; ++i) {
            const candidate = Qt.application.screens[i]
            if (candidate.width === data.width && candidate.height === data.height)
                screen = candidate
        }
        verify(screen, "the test's screen file lays out a screen of " + data.tag)
        return screen
    }

    function screenRect(screen) {
        return Qt.rect(screen.virtualX, screen.virtualY, screen.width, screen.height)
    }

    function createWindow(screen) {
        const window = createTemporaryObject(contentComponent, testCase, {
            screen: screen,
            fileSystemManager: testFileSystemManager,
            versionInfo: testVersionInfo,
            legalInfo: testLegalInfo,
            messageEngine: testMessageEngine
        })
        verify(window)
        verify(waitForRendering(window.contentItem))
        // What the core had to say at start-up is shown once the window is ready, and dismissed.
        tryCompare(testMessageEngine, "enabled", true)
        wait(100)
        closeMessageBoxes()
        return window
    }

    // The first object of the tree (items and their resources) that passes the test.
    function findObject(root, test) {
        const pending = [root]
        while (pending.length > 0) {
            const object = pending.shift()
            if (object !== root && test(object))
                return object
            if (object && object.data !== undefined) {
                for (let i = 0; i < object.data.length; ++i)
                    pending.push(object.data[i])
            }
        }
        return null
    }

    function windowRect(window) {
        return Qt.rect(window.x, window.y, window.width, window.height)
    }

    function contains(outer, inner) {
        // Half a pixel for items placed at fractions.
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5
               && inner.x + inner.width <= outer.x + outer.width + 0.5
               && inner.y + inner.height <= outer.y + outer.height + 0.5
    }

    function describe(rect) {
        return "(%1, %2 %3 x %4)".arg(rect.x).arg(rect.y).arg(rect.width).arg(rect.height)
    }

    // Every shown control lies inside the place it can be seen in: the window, or, inside a view
    // that scrolls, what the view can scroll to. Returns the controls checked.
    function verifyControlsInside(window, what) {
        let checked = 0
        const visit = (item, bounds) => {
            if (!item || !item.visible || item.opacity === 0)
                return
            const place = item.mapToItem(null, 0, 0, item.width, item.height)
            if (item instanceof T.Control && item.width > 0 && item.height > 0) {
                ++checked
                verify(contains(bounds, place), "%1: %2 %3 at %4 lies outside %5".arg(what).arg(item)
                       .arg(item.objectName || (item.text !== undefined ? item.text : ""))
                       .arg(describe(place)).arg(describe(bounds)))
            }
            let inner = bounds
            if (item instanceof Flickable) {
                const view = item.mapToItem(null, 0, 0, item.width, item.height)
                inner = Qt.rect(view.x - item.contentX + item.originX, view.y - item.contentY + item.originY,
                                Math.max(item.contentWidth, item.width), Math.max(item.contentHeight, item.height))
            }
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i], inner)
        }
        // The popups of the overlay, such as a dialog window's dialog, count as well.
        visit(window.contentItem, Qt.rect(0, 0, window.width, window.height))
        visit(window.contentItem.Overlay.overlay, Qt.rect(0, 0, window.width, window.height))
        return checked
    }

    function verifyInsideScreen(window, screen, what) {
        verify(contains(screenRect(screen), windowRect(window)),
               "%1 %2 lies outside its screen %3".arg(what).arg(describe(windowRect(window)))
               .arg(describe(screenRect(screen))))
    }

    function closeMessageBoxes() {
        for (const open of messageProbe.windows()) {
            if (open instanceof CustomMessageDialog && open.visible)
                open.close()
        }
        tryVerify(() => !messageProbe.windows().some(w => w instanceof CustomMessageDialog && w.visible))
    }

    // Shows a dialog over the window and checks where it opens; the caller closes it.
    function verifyDialogOver(dialog, window, screen, what) {
        // An information the core showed on the way (about the workspace, say) is dismissed first;
        // open, it would be the window the next dialog opens over.
        closeMessageBoxes()
        // As when the user opens it from the main window.
        window.requestActivate()
        tryCompare(window, "active", true)
        wait(20)
        dialog.show()
        tryCompare(dialog, "visible", true)
        verify(waitForRendering(dialog.contentItem))
        compare(dialog.transientParent, window, what + " belongs to the main window")
        verifyInsideScreen(dialog, screen, what)
        // Centred on the main window, which fills the screen, so nothing moves it to stay on it.
        verify(Math.abs(dialog.x + dialog.width / 2 - (window.x + window.width / 2)) <= 1,
               "%1 %2 is centred across %3".arg(what).arg(describe(windowRect(dialog))).arg(describe(windowRect(window))))
        verify(Math.abs(dialog.y + dialog.height / 2 - (window.y + window.height / 2)) <= 1,
               "%1 %2 is centred down %3".arg(what).arg(describe(windowRect(dialog))).arg(describe(windowRect(window))))
        verify(verifyControlsInside(dialog, what) > 0, what + " shows controls")
    }

    function createProject(window, printerType) {
        const renderer = findObject(window, object => object instanceof RendererWrapper)
        projectNumber += 1
        testFileSystemManager.onCreateProjectClicked(renderer, testFileSystemManager.applicationSettings.libraryPath,
                                                     "placement " + projectNumber, printerType, 200, 16)
        verify(renderer.isProjectOpened)
        return renderer
    }

    function test_mainWindow_data() {
        return screens_data()
    }

    // Maximised it fills the screen; restored it keeps inside it, centred, no smaller than the
    // least size; at that size and in both states every control of both pages lies inside it.
    function test_mainWindow(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        createProject(window, RendererWrapper.PrinterType.Halvar)
        tryCompare(window, "visibility", Window.Maximized)
        compare(windowRect(window), screenRect(screen))

        const pages = findObject(window, object => object instanceof Editor.Editor).parent
        for (const page of [0, 1]) {
            pages.currentIndex = page
            waitForRendering(window.contentItem, 500)
            verify(verifyControlsInside(window, "page %1, maximised".arg(page)) > 0)
        }

        // The offscreen platform forgets the place a window made maximised asked for, which a
        // window manager restores it to: the window is put there as the manager would.
        const restored = window.restoredGeometry
        window.visibility = Window.Windowed
        tryCompare(window, "visibility", Window.Windowed)
        window.x = restored.x
        window.y = restored.y
        window.width = restored.width
        window.height = restored.height
        verify(window.width <= screen.width && window.height <= screen.height)
        verifyInsideScreen(window, screen, "the restored main window")
        compare(window.x + window.width / 2, screen.virtualX + screen.width / 2)
        compare(window.y + window.height / 2, screen.virtualY + screen.height / 2)
        compare(window.width, Math.min(1920, screen.width))
        compare(window.height, Math.min(1080, screen.height))
        for (const page of [0, 1]) {
            pages.currentIndex = page
            waitForRendering(window.contentItem, 500)
            verify(verifyControlsInside(window, "page %1, restored".arg(page)) > 0)
        }
        verify(window.minimumWidth <= screen.width && window.minimumHeight <= screen.height)

        window.width = window.minimumWidth
        window.height = window.minimumHeight
        for (const page of [0, 1]) {
            pages.currentIndex = page
            waitForRendering(window.contentItem, 500)
            verify(verifyControlsInside(window, "page %1 at the least size".arg(page)) > 0)
        }
    }

    // Shorter than the palettes and five rows of objects need, the editor's side bar scrolls to
    // its last palette button and its list instead of cutting them off.
    function test_shortSideBarScrolls() {
        const window = createWindow(screenOf({ tag: "1024 x 600", width: 1024, height: 600 }))
        createProject(window, RendererWrapper.PrinterType.Halvar)
        window.visibility = Window.Windowed
        window.height = window.minimumHeight
        const scroller = findObject(window, object => object.objectName === "sideBarScroller")
        verify(scroller)
        tryVerify(() => scroller.contentHeight > scroller.height)
        verify(scroller.interactive)
        const bar = scroller.ScrollBar.vertical
        verify(bar.visible)
        scroller.contentY = scroller.contentHeight - scroller.height
        const list = findObject(scroller, object => object instanceof Editor.ProjectObjects)
        const place = list.mapToItem(scroller, 0, 0, list.width, list.height)
        verify(place.y + place.height <= scroller.height + 0.5)
        verify(list.height >= list.heightForRows(5))
    }

    // On a 1366 x 768 screen with a title bar and a task bar taken off (714 high), the object
    // list and the issues panel each show five rows.
    function test_fiveRowsOnA1366By768Screen() {
        const window = createWindow(screenOf({ tag: "1366 x 768", width: 1366, height: 768 }))
        const renderer = createProject(window, RendererWrapper.PrinterType.Halvar)
        window.visibility = Window.Windowed
        window.height = 768 - 54
        const editor = findObject(window, object => object instanceof Editor.Editor)
        const pages = editor.parent
        pages.currentIndex = 1
        waitForRendering(window.contentItem, 500)

        const scroller = findObject(editor, object => object.objectName === "sideBarScroller")
        compare(scroller.contentHeight, scroller.height, "the side bar needs no scrolling")
        const objectList = findObject(scroller, object => object instanceof ListView)
        verify(objectList.height >= 5 * 30 + 4 * objectList.spacing, "object list " + objectList.height)

        const alerts = findObject(editor, object => object.objectName === "alertsList")
        verify(alerts.height >= 5 * 32, "issues list " + alerts.height)
    }

    function test_dialogs_data() {
        return screens_data()
    }

    // Every dialog of the main window opens over it, centred, as its transient, inside the screen,
    // with every control inside the dialog.
    function test_dialogs(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        createProject(window, RendererWrapper.PrinterType.Halvar)
        tryCompare(window, "visibility", Window.Maximized)
        const actions = findObject(window, object => object instanceof Actions)
        const dialogs = {
            "about": findObject(window, object => object instanceof About),
            "contact": findObject(window, object => object instanceof Contact),
            "settings": actions.settings.applicationSettingsDialog,
            "open project": actions.openProject.openProjectDialog,
            "new project": actions.createProject.newProjectDialog,
            "new global variable": actions.newGlobalVariable.newGlobalVariableDialog,
            "import": actions.importPackage.importDialog,
            "import conflicts": actions.importPackage.importConflictsMessage,
            "export": actions.exportPackage.exportDialog,
            "save question": actions.saveProjectQuestion.customMessageDialog,
            "export opened project": actions.exportOpenedProject.fileDialog,
            "open global variable": actions.openGlobalVariable.openGlobalVariableDialog
        }
        for (const what in dialogs) {
            const dialog = dialogs[what]
            verify(dialog, what)
            verifyDialogOver(dialog, window, screen, what)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }

    function test_printingParameters_data() {
        const rows = []
        for (const screen of screens_data()) {
            for (const printer of [{ name: "Halvar", type: RendererWrapper.PrinterType.Halvar },
                                   { name: "Merrin", type: RendererWrapper.PrinterType.Merrin }]) {
                for (const metric of [true, false]) {
                    for (const repetitions of [1, 2]) {
                        rows.push({ tag: "%1, %2, %3, %4 repetition(s)".arg(screen.tag).arg(printer.name)
                                         .arg(metric ? "mm" : "inch").arg(repetitions),
                                    width: screen.width, height: screen.height, printerType: printer.type,
                                    metric: metric, repetitions: repetitions })
                    }
                }
            }
        }
        return rows
    }

    // The printing parameters are as large as their rows at every setting (so the last check box
    // is never cut) and centred over the main window.
    function test_printingParameters(data) {
        const screen = screenOf(data)
        const window = createWindow(screen)
        const settings = testFileSystemManager.applicationSettings
        const metricBefore = settings.metricSystem
        settings.metricSystem = data.metric
        try {
            const renderer = createProject(window, data.printerType)
            renderer.projectParametersInterfaceWrapper.textRepetitions.value = data.repetitions
            tryCompare(window, "visibility", Window.Maximized)
            const editorActions = findObject(window, object => object instanceof Editor.Actions)
            const parameters = editorActions.openProjectParameters.projectParameters
            verifyDialogOver(parameters, window, screen, "printing parameters")
            const reverse = findObject(parameters.contentItem, object => object.objectName === "reversePrintBox")
            const distance = findObject(parameters.contentItem, object => object.objectName === "repetitionDistanceRow")
            compare(distance.visible, data.repetitions > 1)
            const place = reverse.mapToItem(null, 0, 0, reverse.width, reverse.height)
            verify(place.y + place.height <= parameters.height, "the last check box is not cut")
            parameters.close()
        } finally {
            settings.metricSystem = metricBefore
        }
    }
}
