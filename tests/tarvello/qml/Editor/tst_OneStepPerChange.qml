import QtQuick
import QtQuick.Controls
import QtTest
import RendererWrapper
import Editor as Editor

// Every field of every property page of an object of each kind, changed once as a user changes it:
// one undo snapshot, and one step of undo back to the project as it was.
TestCase {
    id: testCase

    name: "OneStepPerChange"
    when: windowShown
    visible: true
    width: 500
    height: 1000

    Component {
        id: panelComponent

        Editor.RightSideBar {
            width: 450
            height: testCase.height
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function findAll(item, predicate, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (predicate(child))
                found.push(child)
            findAll(child, predicate, found)
        }
        return found
    }

    // Shown and open to input, as far up as the page.
    function reachable(item, page) {
        for (let at = item; at && at !== page; at = at.parent) {
            if (!at.visible || !at.enabled)
                return false
        }
        return true
    }

    // The page's fields a user changes in place: combo boxes, spin boxes, check boxes and text fields.
    function fieldsOf(page) {
        return findAll(page, item => (item.comboBox !== undefined && item.content !== undefined)
                                     || (item.spinBox !== undefined && item.content !== undefined)
                                     || item instanceof CheckBox
                                     || (item.textField !== undefined && item.labelText !== undefined), [])
                .filter(item => reachable(item, page))
    }

    function fieldName(field) {
        return field.objectName !== "" ? field.objectName
                                       : String(field.content !== undefined ? field.content
                                                                            : field.labelText !== undefined
                                                                              ? field.labelText : field.text)
    }

    // The objects as the project file holds them once saved. A frame fitted to its content follows
    // the clock where the content is a date and time: its size is left out.
    function savedObjects() {
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        const objects = JSON.parse(testFiles.readFile("file://" + rendererWrapper.openedProject)).Objects
        for (const object of objects) {
            if (object.AutoSize === "FitFrameToContent") {
                delete object.Width
                delete object.Height
            }
        }
        return JSON.stringify(objects)
    }

    // One change of the field as a user makes it; false where the field offers none.
    function change(field) {
        if (field instanceof CheckBox) {
            mouseClick(field)
            return true
        }
        if (field.spinBox !== undefined) {
            const box = field.spinBox
            if (box.from >= box.to)
                return false
            mouseClick(box.value < box.to ? box.up.indicator : box.down.indicator)
            return true
        }
        if (field.comboBox !== undefined) {
            const box = field.comboBox
            if (box.count < 2)
                return false
            box.forceActiveFocus()
            // Two steps of the keys in the closed box, one choice.
            const key = box.currentIndex < box.count - 1 ? Qt.Key_Down : Qt.Key_Up
            keyClick(key)
            keyClick(key)
            keyClick(Qt.Key_Tab)
            return true
        }
        const text = field.textField
        text.forceActiveFocus()
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_1)
        if (!text.acceptableInput) {
            keyClick(Qt.Key_Escape)
            text.focus = false
            return false
        }
        keyClick(Qt.Key_Return)
        return true
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function test_eachFieldIsOneStep_data() {
        const type = ObjectInterfaceWrapper.ObjectType
        const variable = ObjectInterfaceWrapper.VariableType
        return [
            { tag: "text", type: type.Text, variable: variable.None },
            { tag: "counter", type: type.Text, variable: variable.Counter },
            { tag: "date and time", type: type.Text, variable: variable.DateTime },
            { tag: "calendar", type: type.Text, variable: variable.Calendar },
            { tag: "shift code", type: type.Text, variable: variable.ShiftCode },
            { tag: "text file", type: type.Text, variable: variable.TextFile },
            { tag: "communication port", type: type.Barcode, variable: variable.CommunicationPort },
            { tag: "code", type: type.Barcode, variable: variable.None },
            { tag: "rectangle", type: type.Shape, variable: variable.None, shape: ShapeObjectInterfaceWrapper.Type.Rectangle },
            { tag: "image", type: type.Image, variable: variable.None }
        ]
    }

    function test_eachFieldIsOneStep(data) {
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(panel)
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "steps",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.newObjectType.selectedObjectType = data.type
        rendererWrapper.newObjectType.selectedVariableType = data.variable
        rendererWrapper.newObjectType.selectedShapeType = data.shape !== undefined ? data.shape
                                                                                     : ShapeObjectInterfaceWrapper.Type.None
        rendererWrapper.onSceneClicked(5, 5, false)
        compare(rendererWrapper.selectedObjects.length, 1)

        // The tab set of the selection as it is now: undo may hand the panel a new one.
        let tabSet = null
        const findTabSet = () => {
            tryVerify(() => {
                tabSet = findAll(panel, item => item.objectWrapper !== undefined && item.tabBar !== undefined
                                                && item.visible
                                                && item.objectWrapper === rendererWrapper.selectedObjects[0], [])[0]
                return tabSet !== undefined && tabSet !== null
            })
        }
        findTabSet()
        const tabs = tabSet.tabBar.count
        let changed = 0
        for (let tab = 0; tab < tabs; ++tab) {
            findTabSet()
            tabSet.tabBar.currentIndex = tab
            tryCompare(tabSet.stackLayout, "currentIndex", tab)
            let page = tabSet.stackLayout.children[tab]
            const count = fieldsOf(page).length
            for (let index = 0; index < count; ++index) {
                const field = fieldsOf(page)[index]
                if (!field)
                    break
                const name = tabSet.tabBar.itemAt(tab).text + " / " + fieldName(field)
                const before = savedObjects()
                const snapshots = createTemporaryObject(spyComponent, testCase,
                                                        { target: rendererWrapper.selectedObjects[0],
                                                          signalName: "propertyAboutToBeModified" })
                if (!change(field))
                    continue
                const after = savedObjects()
                if (after === before) {
                    verify(snapshots.count <= 1, name + ": " + snapshots.count + " snapshots for no change")
                    continue
                }
                ++changed
                compare(snapshots.count, 1, name + ": snapshots")
                rendererWrapper.onUndoClicked()
                compare(savedObjects(), before, name + ": one undo back")
                compare(rendererWrapper.selectedObjects.length, 1, name)
                // Back on the same page, wherever the panel now shows it.
                findTabSet()
                tabSet.tabBar.currentIndex = tab
                tryCompare(tabSet.stackLayout, "currentIndex", tab)
                page = tabSet.stackLayout.children[tab]
            }
        }
        verify(changed > 2, "fields changed: " + changed)
    }
}
