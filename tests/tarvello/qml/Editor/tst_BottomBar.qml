import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The bottom bar over the real bridge, counting through the real issues panel as the page has it.
TestCase {
    id: testCase

    name: "BottomBar"
    when: windowShown
    // Shown, so that the button takes clicks and hovering.
    visible: true
    width: 600
    height: 300

    // The main window's palette reaches the bar as it does on the page.
    Item {
        id: host

        width: testCase.width
        height: testCase.height
        palette: Constants.applicationPalette

        // The page's issues panel, whose count the bar shows.
        Editor.ObjectAlerts {
            id: objectAlerts

            width: 400
            height: 150
            visible: false
        }
    }

    Component {
        id: bottomBarComponent

        Editor.BottomBar {
            y: 250
            width: 600
        }
    }

    function init() {
        const folder = testFiles.newFolder()
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "bar", RendererWrapper.PrinterType.Halvar,
                                                 200, 32)
        verify(rendererWrapper.isProjectOpened)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function createBar() {
        const bar = createTemporaryObject(bottomBarComponent, host)
        verify(bar)
        // The offscreen platform does not hover by default; a desktop does.
        findChild(bar, "errorsButton").hoverEnabled = true
        return bar
    }

    // A rectangle placed at (x, y), selected; its wrapper.
    function addShape(x, y) {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(x, y, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0]
    }

    function test_startsUncheckedAndPlain() {
        const bar = createBar()
        const button = findChild(bar, "errorsButton")
        compare(bar.height, 25)
        verify(!bar.isErrorsButtonChecked)
        verify(button.checkable)
        compare(button.height, 20)
        // Centred, at whole pixels.
        verify(Math.abs(button.y + button.height / 2 - bar.height / 2) <= 0.5)
        compare(button.mapToItem(bar, 0, 0).x, 5)
        compare(bar.color, "#707070")
        compare(button.text, "Issues (0)")
        compare(button.contentItem.color, "#ffffff")
        compare(button.background.color, "#00000000")
    }

    // Reached with Tab, the button shows the focus frame over its own background; Space toggles it.
    function test_keyboardFocusIsShown() {
        const bar = createBar()
        const button = findChild(bar, "errorsButton")
        const frame = findChild(button.background, "focusFrame")
        verify(frame)
        verify(!frame.visible)
        button.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => frame.visible)
        keyClick(Qt.Key_Space)
        verify(bar.isErrorsButtonChecked)
        button.focus = false
        tryVerify(() => !frame.visible)
    }

    function test_alertTurnsTheBarAmberAndBack() {
        const bar = createBar()
        const button = findChild(bar, "errorsButton")
        // The default square reaches past the right edge of the print area.
        const shape = addShape(195, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        compare(bar.color, Constants.bottomBarColor)
        compare(button.text, "Issues (1)")

        shape.x.value = 10
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 0)
        compare(bar.color, "#707070")
        compare(button.text, "Issues (0)")
    }

    function test_objectsAreCountedNotMessages() {
        const bar = createBar()
        const button = findChild(bar, "errorsButton")
        addShape(195, 0)
        addShape(-5, 0)
        const invalid = addShape(20, 0)
        // Two validation messages for one object.
        invalid.lineWidth.value = 99
        invalid.name.value = ""
        addShape(60, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 3)
        compare(button.text, "Issues (3)")
        compare(rendererWrapper.objectsListModel.rowCount(), 4)
    }

    function test_countDropsWhenTheProjectCloses() {
        const bar = createBar()
        addShape(195, 0)
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 1)
        rendererWrapper.isProjectOpened = false
        tryCompare(objectAlerts, "amountOfDisplayedMessages", 0)
        compare(bar.color, "#707070")
    }

    function test_clickTogglesTheIssuesButton() {
        const bar = createBar()
        const button = findChild(bar, "errorsButton")
        const changed = createTemporaryObject(spyComponent, testCase, { target: bar,
                                                                       signalName: "isErrorsButtonCheckedChanged" })
        mouseClick(button)
        verify(bar.isErrorsButtonChecked)
        verify(button.checked)
        // Highlighted while checked, also once the pointer has left.
        mouseMove(host, 300, 100)
        tryCompare(button, "hovered", false)
        compare(button.background.color, Qt.lighter("#707070", 1.3))
        mouseClick(button)
        verify(!bar.isErrorsButtonChecked)
        compare(changed.count, 2)
    }

    function test_hoverHighlightsInTheBarColour() {
        const bar = createBar()
        const button = findChild(bar, "errorsButton")
        addShape(195, 0)
        tryCompare(bar, "color", Constants.bottomBarColor)
        mouseMove(button, 5, 5)
        tryCompare(button, "hovered", true)
        compare(button.background.color, Qt.lighter(Constants.bottomBarColor, 1.3))
    }

    function test_aliasSetsTheButton() {
        const bar = createBar()
        bar.isErrorsButtonChecked = true
        verify(findChild(bar, "errorsButton").checked)
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
