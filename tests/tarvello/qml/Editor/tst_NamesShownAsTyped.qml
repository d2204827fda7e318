import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// Names and texts the user typed show as typed and are never read as markup: the object list,
// the issues panel and the shift-code table, over the real bridge.
TestCase {
    id: testCase

    name: "NamesShownAsTyped"
    when: windowShown
    visible: true
    width: 600
    height: 700

    Component {
        id: listComponent

        Editor.ProjectObjects {
            width: 210
            height: 300
        }
    }

    Component {
        id: alertsComponent

        Editor.ObjectAlerts {
            y: 310
            width: 500
            height: 150
        }
    }

    Component {
        id: shiftCodeComponent

        Editor.ShiftCode {
            width: 300
            palette: Constants.applicationPalette
        }
    }

    function init() {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "names",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    // Every text item of the tree that shows the text.
    function textsShowing(item, text, found) {
        if (item.textFormat !== undefined && typeof item.text === "string" && item.text.indexOf(text) !== -1)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            textsShowing(item.children[i], text, found)
        return found
    }

    function verifyShownAsTyped(root, text) {
        let shown = []
        tryVerify(() => (shown = textsShowing(root, text, [])).length > 0)
        for (const item of shown) {
            compare(item.textFormat, Text.PlainText)
            compare(item.text, text)
        }
    }

    function place(objectType, variableType) {
        rendererWrapper.newObjectType.selectedObjectType = objectType
        rendererWrapper.newObjectType.selectedVariableType = variableType
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
        rendererWrapper.onSceneClicked(10, 5, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0]
    }

    function markup_data() {
        return [
            { tag: "font markup", text: "<font color=red size=7>F<b>B" },
            { tag: "image markup", text: "<img src=pic.png>" },
            { tag: "entity", text: "a&amp;b" }
        ]
    }

    function test_objectNames_data() {
        return markup_data()
    }

    function test_objectNames(data) {
        const object = place(ObjectInterfaceWrapper.ObjectType.Shape, ObjectInterfaceWrapper.VariableType.None)
        object.name.value = data.text
        compare(object.name.value, data.text)
        verifyShownAsTyped(createTemporaryObject(listComponent, testCase), data.text)
        verifyShownAsTyped(createTemporaryObject(alertsComponent, testCase), data.text)
    }

    function test_shiftCodeContents_data() {
        return markup_data()
    }

    function test_shiftCodeContents(data) {
        const object = place(ObjectInterfaceWrapper.ObjectType.Text, ObjectInterfaceWrapper.VariableType.ShiftCode)
        const shiftCode = object.variableContentInterfaceWrapper
        shiftCode.addEntry()
        const entry = shiftCode.selectedEntry
        verify(entry)
        entry.content.value = data.text
        compare(entry.content.value, data.text)
        shiftCode.selectedEntry = null
        verifyShownAsTyped(createTemporaryObject(shiftCodeComponent, testCase, { objectInterface: shiftCode }),
                           data.text)
    }
}
