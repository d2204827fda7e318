import QtQuick
import QtQuick.Controls
import QtTest
import Common
import CustomComponents

TestCase {
    id: testCase

    name: "PathSelectors"
    when: windowShown
    // Shown, so that the components under test take clicks and focus.
    visible: true
    width: 500
    height: 300

    Item {
        id: host

        width: 500
        height: 300
        palette: Constants.applicationPalette
    }

    Component {
        id: pathSelectorComponent

        PathSelector {
            width: 400
        }
    }

    Component {
        id: titledSelectorComponent

        PathSelectorWithTitle {
            width: 400
            titleText: "Package"
        }
    }

    Component {
        id: filePropertyComponent

        FilePropertyWithTitle {
            width: 300
            content: "Script"
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // Qt 6.4's object lists are not JavaScript arrays.
    function listOf(list) {
        const items = []
        for (let i = 0; i < list.length; ++i)
            items.push(list[i])
        return items
    }

    function selectorParts(selector) {
        const row = selector.children[0]
        return { field: row.children[0], button: row.children[1] }
    }

    function fileParts(property) {
        const box = property.textField.parent
        const icon = property.resetButton.parent.parent
        const toolBox = property.resetButton.parent
        let label = null
        for (const child of listOf(property.children)) {
            if (child instanceof Text)
                label = child
        }
        return { box: box, icon: icon, toolBox: toolBox, label: label,
                 separator: toolBox.children[1], magnifier: toolBox.children[2] }
    }

    function test_pathSelectorLayout() {
        const selector = createTemporaryObject(pathSelectorComponent, host)
        verify(selector)
        const parts = selectorParts(selector)
        compare(parts.button, selector.button)
        compare(parts.button.text, "BROWSE...")
        compare(parts.field.height, parts.field.implicitHeight)
        compare(selector.implicitHeight, parts.field.height)
        compare(parts.button.height, parts.field.height)
        compare(parts.button.width, parts.button.implicitWidth)
        compare(parts.field.width, 400 - parts.button.width - 10)
        compare(parts.button.x, parts.field.width + 10)
        verify(!parts.field.enabled)
        compare(parts.field.opacity, 1.0)
    }

    // The owner writes native paths; the field shows them as they are.
    function test_pathSelectorShowsWhatTheOwnerWrites_data() {
        return [
            { tag: "native path of a local URL", path: fileSystemManager.nativeLocalPathName(Qt.url("file:///tmp/Line A/package.zip")),
              shown: "/tmp/Line A/package.zip" },
            { tag: "Windows path", path: "C:\\Users\\Line\\package.zip", shown: "C:\\Users\\Line\\package.zip" },
            { tag: "empty", path: "", shown: "" }
        ]
    }

    function test_pathSelectorShowsWhatTheOwnerWrites(data) {
        const selector = createTemporaryObject(titledSelectorComponent, host)
        verify(selector)
        selector.textFieldText = data.path
        const inner = selector.children[1]
        compare(selectorParts(inner).field.text, data.shown)
        compare(selector.textFieldText, data.shown)
    }

    function test_pathSelectorFieldNeverTakesFocus() {
        const selector = createTemporaryObject(pathSelectorComponent, host)
        verify(selector)
        const parts = selectorParts(selector)
        const clicks = createTemporaryObject(spyComponent, testCase, { target: selector.button, signalName: "clicked" })
        mouseClick(parts.field)
        verify(!parts.field.activeFocus)
        mouseClick(selector.button)
        compare(clicks.count, 1)
    }

    function test_titledSelectorLayout() {
        const selector = createTemporaryObject(titledSelectorComponent, host)
        verify(selector)
        const title = selector.children[0]
        const inner = selector.children[1]
        compare(title.text, "Package")
        compare(title.width, 400)
        compare(inner.y, title.height + 5)
        compare(inner.width, 400)
        verify(title.height > 0)
        compare(selector.implicitHeight, title.height + 5 + inner.height)
        compare(selector.button, selectorParts(inner).button)
    }

    function test_resetButtonAndSeparator_data() {
        return [
            { tag: "empty text, reset allowed", text: "", allowed: true, shown: false },
            { tag: "text, reset allowed", text: "ToUpper.php", allowed: true, shown: true },
            { tag: "text, reset not allowed", text: "ToUpper.php", allowed: false, shown: false },
            { tag: "empty text, reset not allowed", text: "", allowed: false, shown: false }
        ]
    }

    function test_resetButtonAndSeparator(data) {
        const property = createTemporaryObject(filePropertyComponent, host,
                                               { showResetButton: data.allowed })
        verify(property)
        property.textField.text = data.text
        const parts = fileParts(property)
        compare(property.resetButton.visible, data.shown)
        compare(parts.separator.visible, data.shown)
        compare(parts.separator.width, 1)
        compare(parts.separator.height, 30)
        // The row lays its buttons out when it is polished.
        waitForItemPolished(parts.toolBox)
        const toolWidth = data.shown ? property.resetButton.width + 1 + parts.magnifier.width
                                     : parts.magnifier.width
        compare(parts.icon.width, toolWidth)
        compare(parts.icon.x + parts.icon.width, 300)
        compare(property.textField.width, 300 - toolWidth + 1)
    }

    function test_filePropertyLayout() {
        const property = createTemporaryObject(filePropertyComponent, host)
        verify(property)
        const parts = fileParts(property)
        compare(parts.label.text, "Script")
        compare(parts.label.width, 300)
        compare(parts.label.height, 24)
        compare(parts.label.verticalAlignment, Text.AlignTop)
        compare(parts.box.y, 24)
        compare(parts.box.width, 300)
        compare(parts.box.height, 30)
        compare(property.implicitHeight, 54)
        compare(property.textField.height, 30)
        verify(property.textField.readOnly)
        compare(property.textField.rightPadding, 5)
        compare(property.textField.verticalAlignment, TextInput.AlignVCenter)
        compare(parts.icon.height, 30)
        compare(parts.icon.radius, 2)
        compare(parts.icon.border.width, 1)
        compare(property.textField.background.radius, 2)
    }

    function test_validityColour_data() {
        return [
            { tag: "valid", valid: true, focused: false, colour: Constants.light.active.buttonText },
            { tag: "valid, focused", valid: true, focused: true, colour: Constants.light.active.buttonText },
            { tag: "invalid", valid: false, focused: false, colour: Constants.invalidValue },
            { tag: "invalid, focused", valid: false, focused: true, colour: Constants.invalidValue }
        ]
    }

    function test_validityColour(data) {
        const property = createTemporaryObject(filePropertyComponent, host)
        verify(property)
        compare(property.isValid, true)
        property.isValid = data.valid
        property.textField.text = "Font_7x5.pcf"
        if (data.focused)
            mouseClick(property.textField)
        compare(property.textField.activeFocus, data.focused)
        compare(property.textField.background.color, data.colour)
    }

    function test_focusColoursTheBorders() {
        const property = createTemporaryObject(filePropertyComponent, host)
        verify(property)
        const parts = fileParts(property)
        const palette = Constants.light.active
        property.showResetButton = true
        property.textField.text = "ToUpper.php"
        compare(property.textField.background.border.color, palette.button)
        compare(parts.icon.border.color, palette.button)
        compare(parts.separator.color, palette.button)
        mouseClick(property.textField)
        verify(property.textField.activeFocus)
        compare(property.textField.background.border.color, palette.highlight)
        compare(parts.icon.border.color, palette.highlight)
        compare(parts.separator.color, palette.highlight)
        // The user cannot type into it.
        keyClick(Qt.Key_A)
        compare(property.textField.text, "ToUpper.php")
    }

    // The chooser is made when it is first opened, with what the property names for it, and kept.
    function test_magnifierOpensTheChooser() {
        const property = createTemporaryObject(filePropertyComponent, host,
                                                { chooserState: "globalVariables", globalVariablesModel: ["Yearly"] })
        verify(property)
        compare(property.fileSelector, null)
        mouseClick(fileParts(property).magnifier)
        verify(property.fileSelector)
        tryCompare(property.fileSelector, "visible", true)
        compare(property.fileSelector.state, "globalVariables")
        compare(property.fileSelector.globalVariablesModel, ["Yearly"])
        const chooser = property.fileSelector
        property.fileSelector.dialog.reject()
        tryCompare(property.fileSelector, "visible", false)
        mouseClick(fileParts(property).magnifier)
        compare(property.fileSelector, chooser)
        tryCompare(chooser, "visible", true)
        chooser.dialog.reject()
        tryCompare(chooser, "visible", false)
    }

    function test_disabledPropertyFadesAndCannotOpenTheChooser() {
        const property = createTemporaryObject(filePropertyComponent, host, { showResetButton: true })
        verify(property)
        property.textField.text = "ToUpper.php"
        const parts = fileParts(property)
        property.enabled = false
        compare(parts.label.opacity, Constants.disabledItemOpacity)
        compare(property.textField.opacity, Constants.disabledItemOpacity)
        verify(!parts.magnifier.enabled)
        verify(!property.resetButton.enabled)
        mouseClick(parts.magnifier)
        compare(property.fileSelector, null)
        property.enabled = true
        compare(parts.label.opacity, 1.0)
        compare(property.textField.opacity, 1.0)
    }

    function test_resetButtonReachesTheOwner() {
        const property = createTemporaryObject(filePropertyComponent, host, { showResetButton: true })
        verify(property)
        property.textField.text = "ToUpper.php"
        waitForItemPolished(property.resetButton.parent)
        const clicks = createTemporaryObject(spyComponent, testCase,
                                             { target: property.resetButton, signalName: "clicked" })
        mouseClick(property.resetButton)
        compare(clicks.count, 1)
        compare(property.fileSelector, null)
    }
}
