import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The object pages over a text, a barcode, a shape and an image object of a real project.
TestCase {
    id: testCase

    name: "ObjectPages"
    when: windowShown
    visible: true
    width: 400
    height: 900

    property url folder
    // The four objects, created in this order from left to right, and where each was placed.
    property var objects: ({})
    readonly property var places: ({ text: 10, barcode: 60, shape: 110, image: 160 })

    Component {
        id: generalPage

        Editor.General {
            width: 300
        }
    }

    Component {
        id: geometryPage

        Editor.Geometry {
            width: 300
        }
    }

    Component {
        id: stylePage

        Editor.Style {
            width: 300
        }
    }

    Component {
        id: codePage

        Editor.Code {
            width: 300
        }
    }

    Component {
        id: shapePage

        Editor.Shape {
            width: 300
        }
    }

    Component {
        id: imagePage

        Editor.Image {
            width: 300
        }
    }

    Component {
        id: contentPage

        Editor.Content {
            width: 300
        }
    }

    // The content page between two fields, to be entered by Tab from either side.
    Component {
        id: contentBetweenFields

        Column {
            property alias page: page

            TextField { objectName: "before"; width: 300 }
            Editor.Content { id: page; width: 300 }
            TextField { objectName: "after"; width: 300 }
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // The source of the image file that the image object shows.
    Rectangle {
        id: dot

        width: 4
        height: 4
        color: "black"
    }

    function init() {
        failOnWarning(/TypeError|Unable to assign|Cannot read property|Binding loop|is not defined/)
        folder = testFiles.newFolder()
        verify(testFiles.makeFolder(folder + "/Images"))
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "pages",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        const kinds = { text: ObjectInterfaceWrapper.ObjectType.Text, barcode: ObjectInterfaceWrapper.ObjectType.Barcode,
                        shape: ObjectInterfaceWrapper.ObjectType.Shape, image: ObjectInterfaceWrapper.ObjectType.Image }
        const made = {}
        for (const kind of ["text", "barcode", "shape", "image"]) {
            rendererWrapper.newObjectType.selectedObjectType = kinds[kind]
            if (kind === "shape")
                rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Rectangle
            rendererWrapper.onSceneClicked(places[kind], 2, false)
            compare(rendererWrapper.selectedObjects.length, 1)
            made[kind] = rendererWrapper.selectedObjects[0]
            compare(made[kind].type, kinds[kind])
        }
        objects = made
    }

    function cleanup() {
        objects = {}
        rendererWrapper.isProjectOpened = false
    }

    // Selects the object of that kind through the object list (the objects overlap on the
    // canvas), so that undo restores it as the selection.
    function select(kind) {
        const model = rendererWrapper.objectsListModel
        const idRole = Qt.UserRole + 1
        let row = -1
        for (let r = 0; r < model.rowCount(); ++r) {
            if (model.data(model.index(r, 0), idRole) === objects[kind].uid)
                row = r
        }
        verify(row >= 0, kind)
        model.updateSelection(row, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        compare(rendererWrapper.selectedObjects[0], objects[kind])
    }

    property int pictureCount: 0

    Component {
        id: picture

        Image {
            cache: false
        }
    }

    // The object's picture, fetched as the canvas fetches it: the wrapper re-reads its properties.
    function fetchPicture(wrapper) {
        const image = createTemporaryObject(picture, testCase,
                                            { source: "image://RendererWrapper/objects?id=" + wrapper.uid + "?" + (++pictureCount % 2 === 0) })
        compare(image.status, Image.Ready)
    }

    // After undo the selected object comes back through a new wrapper.
    function undoAndReselect() {
        rendererWrapper.onUndoClicked()
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0]
    }

    function createPage(component, wrapper) {
        const page = createTemporaryObject(component, testCase, { objectInterface: wrapper })
        verify(page)
        return page
    }

    function part(parent, objectName) {
        const found = findChild(parent, objectName)
        verify(found, objectName)
        return found
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const character of text)
            keyClick(character)
    }

    function choose(row, index) {
        row.comboBox.currentIndex = index
        row.comboBox.activated(index)
    }

    function chooseFile(row, name) {
        row.chooser().selectedFile = name
        row.chooser().dialog.accepted()
    }

    function writeImage(name) {
        let saved = false
        verify(dot.grabToImage(result => { saved = result.saveToFile(folder + "/Images/" + name) }))
        tryVerify(() => saved)
        verify(testFiles.exists(folder + "/Images/" + name))
    }

    function test_generalRowsFollowTheObject_data() {
        return [
            { tag: "text", kind: "text", script: true, transparency: true, edit: true },
            { tag: "barcode", kind: "barcode", script: true, transparency: false, edit: true },
            { tag: "shape", kind: "shape", script: false, transparency: true, edit: false },
            { tag: "image", kind: "image", script: false, transparency: true, edit: false }
        ]
    }

    function test_generalRowsFollowTheObject(data) {
        const wrapper = objects[data.kind]
        const page = createPage(generalPage, wrapper)
        compare(part(page, "generalTitle").textObject.text, "General")
        const name = part(page, "nameProperty")
        compare(name.labelText, "Object name")
        compare(name.textField.text, wrapper.name.value)
        verify(name.textField.acceptableInput)
        verify(page.isValid)
        const script = part(page, "scriptProperty")
        compare(script.visible, data.script)
        compare(script.content, "Pre-print processing script")
        compare(part(page, "editableByOperator").checked, wrapper.isEditableByAll.value)
        compare(part(page, "transparent").visible, data.transparency)
        compare(part(page, "editBeforePrinting").visible, data.edit)
        const inverted = part(page, "inverted")
        compare(inverted.visible, data.kind === "shape" && wrapper.transparency.value)
        const column = part(page, "generalColumn")
        tryCompare(column, "width", 280)
        tryCompare(page, "implicitHeight", 40 + column.height)

        // Only a transparent shape offers inversion.
        if (data.kind === "shape") {
            const transparent = part(page, "transparent")
            if (transparent.checked) {
                mouseClick(transparent)
                compare(wrapper.transparency.value, false)
                fetchPicture(wrapper)
                tryVerify(() => !inverted.visible)
            }
            mouseClick(transparent)
            compare(wrapper.transparency.value, true)
            fetchPicture(wrapper)
            tryVerify(() => inverted.visible)
            const wasInverted = wrapper.isInverted.value
            mouseClick(inverted)
            compare(wrapper.isInverted.value, !wasInverted)
            mouseClick(transparent)
            compare(wrapper.transparency.value, false)
            fetchPicture(wrapper)
            tryVerify(() => !inverted.visible)
        }
    }

    function test_nameIsCheckedWhileTypedAndWrittenOnce() {
        select("text")
        const wrapper = objects.text
        const oldName = wrapper.name.value
        const page = createPage(generalPage, wrapper)
        const field = part(page, "nameProperty").textField
        const renamed = createTemporaryObject(spyComponent, testCase, { target: wrapper, signalName: "nameChanged" })

        // An empty or too long name marks the page before anything is written.
        typeInto(field, "")
        verify(!field.acceptableInput)
        verify(!page.isValid)
        compare(field.background.color, Constants.invalidValue)
        keyClick(Qt.Key_Return)
        compare(wrapper.name.value, oldName)
        typeInto(field, "n".repeat(101))
        compare(field.text, "n".repeat(100))
        typeInto(field, "")
        verify(!page.isValid)

        // The library refuses another object's name.
        typeInto(field, objects.barcode.name.value)
        keyClick(Qt.Key_Return)
        compare(wrapper.name.value, oldName)
        compare(renamed.count, 0)

        typeInto(field, "Renamed")
        verify(page.isValid)
        keyClick(Qt.Key_Return)
        compare(wrapper.name.value, "Renamed")
        compare(renamed.count, 1)
        compare(field.text, "Renamed")

        // The object is restored in place: the page keeps its wrapper, which shows the name before.
        compare(undoAndReselect(), wrapper)
        compare(page.objectInterface, wrapper)
        compare(field.text, oldName)
    }

    function test_scriptRowWritesAndResets() {
        select("text")
        const wrapper = objects.text
        const page = createPage(generalPage, wrapper)
        const script = part(page, "scriptProperty")
        compare(script.textField.text, "")
        verify(!script.resetButton.visible)

        // A script the library cannot find marks the row and the page after the write.
        chooseFile(script, "Missing.php")
        compare(wrapper.script.value, "Missing.php")
        compare(script.textField.text, "Missing.php")
        verify(!wrapper.script.isValid)
        verify(!script.isValid)
        verify(!page.isValid)
        verify(script.resetButton.visible)

        script.resetButton.clicked()
        compare(wrapper.script.value, "")
        verify(page.isValid)
        compare(undoAndReselect().script.value, "Missing.php")
    }

    function test_geometryRowsReadAndWrite() {
        select("text")
        const wrapper = objects.text
        const page = createPage(geometryPage, wrapper)
        compare(part(page, "geometryTitle").textObject.text, "Geometry")
        verify(page.isValid)
        const x = part(page, "x")
        compare(x.content, "X [px]")
        compare(x.spinBox.value, wrapper.x.value)
        compare(x.spinBox.from, wrapper.x.min)
        compare(x.spinBox.to, wrapper.x.max)
        compare(part(page, "y").content, "Y [px]")
        compare(part(page, "y").spinBox.value, wrapper.y.value)
        const width = part(page, "width")
        compare(width.content, "Width")
        compare(width.spinBox.value, wrapper.width.value)
        compare(part(page, "height").spinBox.value, wrapper.height.value)
        const autosize = part(page, "autosizeOption")
        verify(autosize.visible)
        compare(autosize.content, qsTrId("AUTO_ADJUSTMENT"))
        compare(autosize.comboBox.currentIndex, autosize.comboBox.indexOfValue(wrapper.autosizeOption.value))
        const rotation = part(page, "rotationAngle")
        compare(rotation.comboBox.currentIndex, 0)
        compare(rotation.comboBox.currentText, "0")
        const column = part(page, "geometryColumn")
        tryCompare(page, "implicitHeight", 40 + column.height)

        const oldX = wrapper.x.value
        mouseClick(x.spinBox.up.indicator)
        compare(wrapper.x.value, oldX + 1)
        compare(x.spinBox.value, oldX + 1)
        compare(undoAndReselect().x.value, oldX)
    }

    function test_autosizeHidesTheSize() {
        select("text")
        const wrapper = objects.text
        const page = createPage(geometryPage, wrapper)
        const autosize = part(page, "autosizeOption")
        choose(autosize, 1)
        compare(wrapper.autosizeOption.value, ObjectInterfaceWrapper.AutosizeOption.FitFrameToContent)
        fetchPicture(wrapper)
        tryVerify(() => !part(page, "width").visible && !part(page, "height").visible)
        choose(autosize, 2)
        compare(wrapper.autosizeOption.value, ObjectInterfaceWrapper.AutosizeOption.FitContentToFrame)
        fetchPicture(wrapper)
        tryVerify(() => part(page, "width").visible && part(page, "height").visible)
        const restored = undoAndReselect()
        compare(restored.autosizeOption.value, ObjectInterfaceWrapper.AutosizeOption.FitFrameToContent)
    }

    function test_rotationWritesTheEntryValue() {
        select("shape")
        const wrapper = objects.shape
        const page = createPage(geometryPage, wrapper)
        // A shape has no automatic size.
        verify(!part(page, "autosizeOption").visible)
        verify(part(page, "width").visible)
        choose(part(page, "rotationAngle"), 2)
        compare(wrapper.rotationAngle.value, 180)
        compare(undoAndReselect().rotationAngle.value, 0)
    }

    // A stored value outside the bounds: shown and marked, never rewritten by viewing.
    function test_outOfRangeValueShownInvalidNotRewritten() {
        const wrapper = objects.text
        const stored = wrapper.x.max + 5
        wrapper.x.value = stored
        if (wrapper.x.value !== stored)
            skip("the library keeps x within its bounds")
        const written = createTemporaryObject(spyComponent, testCase, { target: wrapper.x, signalName: "valueChanged" })
        const page = createPage(geometryPage, wrapper)
        const field = part(page, "x").spinBox.contentItem
        tryCompare(field, "text", String(stored))
        verify(!field.acceptableInput)
        compare(field.background.color, Constants.invalidValue)
        compare(wrapper.x.value, stored)
        compare(written.count, 0)
    }

    function test_styleRows() {
        select("text")
        const wrapper = objects.text
        const page = createPage(stylePage, wrapper)
        compare(part(page, "styleTitle").textObject.text, "Style")
        verify(page.isValid)
        const font = part(page, "fontNameProperty")
        compare(font.content, "Font name")
        compare(font.textField.text, wrapper.fontFile.value)
        verify(!font.showResetButton)
        const size = part(page, "fontSize")
        compare(size.content, "Font size [px]")
        compare(size.spinBox.value, wrapper.fontSize.value)
        const stretch = part(page, "fontStretch")
        compare(stretch.content, "Font stretch [%]")
        compare(part(page, "lineSpacing").content, "Line spacing [px]")
        compare(part(page, "letterSpacing").content, "Letter spacing [px]")
        compare(part(page, "rowMultiply").content, "Row multiplicity")
        compare(part(page, "rowMultiply").spinBox.value, wrapper.rowMultiply.value)
        const bold = part(page, "isFontBold")
        compare(bold.text, "Boldface")
        compare(bold.checked, wrapper.isFontBold.value)
        tryCompare(page, "implicitHeight", 40 + part(page, "styleColumn").height)

        const oldBold = wrapper.isFontBold.value
        mouseClick(bold)
        compare(wrapper.isFontBold.value, !oldBold)
        compare(undoAndReselect().isFontBold.value, oldBold)
    }

    function test_bitmapFontDimsTheSize_data() {
        return [
            { tag: "pcf", file: "Missing.pcf", enabled: false },
            { tag: "upper-case bdf", file: "Missing.BDF", enabled: false },
            { tag: "ttf", file: "Missing.ttf", enabled: true }
        ]
    }

    function test_bitmapFontDimsTheSize(data) {
        select("text")
        const wrapper = objects.text
        const page = createPage(stylePage, wrapper)
        const font = part(page, "fontNameProperty")
        chooseFile(font, data.file)
        compare(wrapper.fontFile.value, data.file)
        compare(font.textField.text, data.file)
        fetchPicture(wrapper)
        // The library cannot find it: the row is red, the page stays valid.
        verify(!font.isValid)
        verify(page.isValid)
        tryCompare(part(page, "fontSize"), "enabled", data.enabled)
        verify(part(page, "fontSize").visible)
        verify(part(page, "fontStretch").enabled)
    }

    function test_fontStretchIsOneStep() {
        select("text")
        const wrapper = objects.text
        const page = createPage(stylePage, wrapper)
        const stretch = part(page, "fontStretch")
        const old = wrapper.fontStretch.value
        mouseClick(stretch.spinBox.up.indicator)
        compare(wrapper.fontStretch.value, old + 1)
        compare(undoAndReselect().fontStretch.value, old)
    }

    function test_codeRows() {
        select("barcode")
        const wrapper = objects.barcode
        const page = createPage(codePage, wrapper)
        compare(part(page, "codeTitle").textObject.text, "1D/2D Codes")
        verify(page.isValid)
        const type = part(page, "barcodeID")
        compare(type.content, "Code type")
        compare(type.comboBox.currentIndex, type.comboBox.indexOfValue(wrapper.barcodeID.value))
        compare(part(page, "scale").content, "Scale [xN]")
        compare(part(page, "scale").spinBox.value, wrapper.scale.value)
        compare(part(page, "isInverted").text, "Invert")
        tryCompare(page, "implicitHeight", 40 + part(page, "codeColumn").height)

        // A two-dimensional code has no height of its own.
        choose(type, 3)
        compare(wrapper.barcodeID.value, BarcodeObjectInterfaceWrapper.BarcodeType.QRCode)
        fetchPicture(wrapper)
        tryVerify(() => !part(page, "barcodeHeight").visible)
        choose(type, 1)
        compare(wrapper.barcodeID.value, BarcodeObjectInterfaceWrapper.BarcodeType.GS1DataBarLimited)
        fetchPicture(wrapper)
        tryVerify(() => part(page, "barcodeHeight").visible)

        const border = part(page, "borderType")
        choose(border, 0)
        compare(wrapper.borderType.value, BarcodeObjectInterfaceWrapper.BorderType.None)
        fetchPicture(wrapper)
        tryVerify(() => !part(page, "borderSize").visible)
        choose(border, 3)
        compare(wrapper.borderType.value, BarcodeObjectInterfaceWrapper.BorderType.Box)
        fetchPicture(wrapper)
        tryVerify(() => part(page, "borderSize").visible)
        compare(border.comboBox.currentText, "BOX")

        compare(undoAndReselect().borderType.value, BarcodeObjectInterfaceWrapper.BorderType.None)
    }

    function test_shapeRows() {
        select("shape")
        const wrapper = objects.shape
        const page = createPage(shapePage, wrapper)
        compare(part(page, "shapeTitle").textObject.text, "Shape")
        const lineWidth = part(page, "lineWidth")
        compare(lineWidth.content, "Line width [px]")
        compare(lineWidth.spinBox.value, wrapper.lineWidth.value)
        const filled = part(page, "isFilledCheckBox")
        verify(filled.visible)
        compare(filled.text, qsTrId("FILLED"))
        compare(filled.checked, wrapper.isFilled.value)
        tryCompare(page, "implicitHeight", 40 + part(page, "shapeColumn").height)

        const oldWidth = wrapper.lineWidth.value
        mouseClick(lineWidth.spinBox.up.indicator)
        compare(wrapper.lineWidth.value, oldWidth + 1)
        const oldFilled = wrapper.isFilled.value
        mouseClick(filled)
        compare(wrapper.isFilled.value, !oldFilled)
        let restored = undoAndReselect()
        compare(restored.isFilled.value, oldFilled)
        compare(restored.lineWidth.value, oldWidth + 1)
        restored = undoAndReselect()
        compare(restored.lineWidth.value, oldWidth)
    }

    function test_lineHasNoFilling() {
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Shape
        rendererWrapper.newObjectType.selectedShapeType = ShapeObjectInterfaceWrapper.Type.Line
        rendererWrapper.onSceneClicked(10, 20, false)
        const line = rendererWrapper.selectedObjects[0]
        const page = createPage(shapePage, line)
        verify(!part(page, "isFilledCheckBox").visible)
    }

    function test_imageRow() {
        select("image")
        writeImage("dot.png")
        const wrapper = objects.image
        const page = createPage(imagePage, wrapper)
        compare(part(page, "imageTitle").textObject.text, "Image")
        const row = part(page, "imageProperty")
        compare(row.content, "File name")
        verify(!row.showResetButton)
        compare(page.implicitHeight, 40 + row.height)

        chooseFile(row, "dot.png")
        compare(wrapper.imageFile.value, "dot.png")
        compare(row.textField.text, "dot.png")
        verify(row.isValid)
        verify(page.isValid)

        chooseFile(row, "missing.png")
        compare(wrapper.imageFile.value, "missing.png")
        verify(!row.isValid)
        verify(!page.isValid)
        compare(undoAndReselect().imageFile.value, "dot.png")
    }

    function test_contentIsCheckedAndWrittenOnce_data() {
        return [ { tag: "text", kind: "text", typed: "Hello" }, { tag: "barcode", kind: "barcode", typed: "12345" } ]
    }

    function test_contentIsCheckedAndWrittenOnce(data) {
        select(data.kind)
        const wrapper = objects[data.kind]
        const old = wrapper.content.value
        const page = createPage(contentPage, wrapper)
        compare(part(page, "contentTitle").textObject.text, "Content")
        const row = part(page, "contentProperty")
        compare(row.labelText, "Object content")
        const area = row.customTextArea
        compare(area.textAreaText, old)
        verify(page.isValid)
        tryCompare(page, "implicitHeight", 40 + row.height)
        const textArea = area.contentChildren[0]
        verify(textArea)

        // An empty content is never committed.
        textArea.forceActiveFocus()
        textArea.selectAll()
        keyClick(Qt.Key_Delete)
        verify(!area.acceptableInput)
        verify(!page.isValid)
        keyClick(Qt.Key_Return)
        compare(wrapper.content.value, old)

        for (const character of data.typed)
            keyClick(character)
        verify(page.isValid)
        keyClick(Qt.Key_Return)
        compare(wrapper.content.value, data.typed)
        compare(area.textAreaText, data.typed)
        compare(undoAndReselect().content.value, old)
    }

    // Tab and Shift+Tab in the content hand on what was typed, as Return does, and move on; no tab
    // character reaches the object. Escape brings back the stored content.
    function test_contentKeys_data() {
        const rows = []
        for (const kind of ["text", "barcode"]) {
            rows.push({ tag: kind + ", Tab", kind: kind, key: Qt.Key_Tab, modifiers: Qt.NoModifier, kept: true })
            rows.push({ tag: kind + ", Shift+Tab", kind: kind, key: Qt.Key_Tab, modifiers: Qt.ShiftModifier,
                        kept: true })
            rows.push({ tag: kind + ", Backtab", kind: kind, key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier,
                        kept: true })
            rows.push({ tag: kind + ", Escape", kind: kind, key: Qt.Key_Escape, modifiers: Qt.NoModifier,
                        kept: false })
        }
        return rows
    }

    function test_contentKeys(data) {
        select(data.kind)
        const wrapper = objects[data.kind]
        const old = wrapper.content.value
        const page = createPage(contentPage, wrapper)
        const area = part(page, "contentProperty").customTextArea
        const textArea = area.contentChildren[0]
        textArea.forceActiveFocus()
        tryVerify(() => textArea.activeFocus)
        textArea.selectAll()
        for (const character of "24680")
            keyClick(character)
        keyClick(data.key, data.modifiers)
        compare(wrapper.content.value, data.kept ? "24680" : old)
        compare(area.textAreaText, data.kept ? "24680" : old)
        verify(area.acceptableInput)
        compare(textArea.activeFocus, !data.kept)
        // A click elsewhere afterwards changes nothing.
        part(page, "contentTitle").forceActiveFocus()
        compare(wrapper.content.value, data.kept ? "24680" : old)
    }

    // Entered by Tab or Shift+Tab, the content offers its whole text, as every other field does.
    function test_contentEnteredByTabIsSelected_data() {
        return [
            { tag: "Tab", from: "before", key: Qt.Key_Tab, modifiers: Qt.NoModifier },
            { tag: "Shift+Tab", from: "after", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier }
        ]
    }

    function test_contentEnteredByTabIsSelected(data) {
        select("text")
        const wrapper = objects.text
        wrapper.content.value = "first line"
        const holder = createTemporaryObject(contentBetweenFields, testCase)
        holder.page.objectInterface = wrapper
        const textArea = part(holder.page, "contentProperty").customTextArea.contentChildren[0]
        tryCompare(textArea, "text", "first line")
        part(holder, data.from).forceActiveFocus()
        keyClick(data.key, data.modifiers)
        tryVerify(() => textArea.activeFocus)
        compare(textArea.selectedText, "first line")
    }

    function test_textContentLimit() {
        const page = createPage(contentPage, objects.text)
        const area = part(page, "contentProperty").customTextArea
        const textArea = area.contentChildren[0]
        textArea.text = "a\nb"
        verify(page.isValid)
        textArea.text = "x".repeat(1001)
        verify(!page.isValid)
        textArea.text = "x".repeat(1000)
        verify(page.isValid)
    }

    // Typing past the limit keeps the text, marks it and says why on the area; nothing is stored.
    function test_contentBeyondItsLengthIsTold() {
        select("text")
        const wrapper = objects.text
        const old = wrapper.content.value
        const page = createPage(contentPage, wrapper)
        const area = part(page, "contentProperty").customTextArea
        const textArea = area.contentChildren[0]
        textArea.forceActiveFocus()
        tryVerify(() => textArea.activeFocus)
        textArea.selectAll()
        keyClick("x")
        textArea.insert(textArea.length, "x".repeat(999))
        verify(area.acceptableInput)
        compare(area.ToolTip.text, "")
        keyClick("y")
        compare(area.textAreaText.length, 1001)
        verify(!area.acceptableInput)
        tryCompare(area.ToolTip, "text", "At most 1000 characters.")
        tryCompare(area.ToolTip, "visible", true)
        keyClick(Qt.Key_Return)
        compare(wrapper.content.value, old)
        keyClick(Qt.Key_Backspace)
        tryCompare(area.ToolTip, "visible", false)
        keyClick(Qt.Key_Escape)
    }

    // Characters the kind of code cannot hold are named as typed, each once, before any length rule;
    // nothing is stored.
    function test_contentCharactersACodeCannotHoldAreTold_data() {
        const types = BarcodeObjectInterfaceWrapper.BarcodeType
        return [
            { tag: "digits only, fixed length: a letter", type: types.GS1DataBar14,
              typed: "12345678901a3", told: "This kind of code cannot hold \"a\"." },
            { tag: "digits only, fixed length: too short", type: types.GS1DataBar14,
              typed: "123", told: "At least 13 characters." },
            { tag: "digits only, fixed length: too long", type: types.GS1DataBar14,
              typed: "12345678901234", told: "At most 13 characters." },
            { tag: "digits only, fixed length: characters before length", type: types.GS1DataBar14,
              typed: "1-2", told: "This kind of code cannot hold \"-\"." },
            { tag: "fixed length with a first digit of its own: too short", type: types.GS1DataBarLimited,
              typed: "012", told: "At least 13 characters." },
            { tag: "fixed length with a first digit of its own: too long", type: types.GS1DataBarLimited,
              typed: "01234567890123", told: "At most 13 characters." },
            { tag: "character set: several refused, each once", type: types.GS1DataBarExpanded,
              typed: "AB#12&#c", told: "This kind of code cannot hold \"#&\"." },
            { tag: "character set: a letter beyond ASCII", type: types.GS1DataBarExpanded,
              typed: "(10)\u00e9", told: "This kind of code cannot hold \"\u00e9\"." },
            { tag: "printable ASCII: a letter beyond it", type: types.QRCode,
              typed: "K\u00e4se", told: "This kind of code cannot hold \"\u00e4\"." }
        ]
    }

    function test_contentCharactersACodeCannotHoldAreTold(data) {
        select("barcode")
        const wrapper = objects.barcode
        wrapper.barcodeID.value = data.type
        compare(wrapper.barcodeID.value, data.type)
        fetchPicture(wrapper)
        const old = wrapper.content.value
        const page = createPage(contentPage, wrapper)
        const area = part(page, "contentProperty").customTextArea
        const textArea = area.contentChildren[0]
        textArea.forceActiveFocus()
        tryVerify(() => textArea.activeFocus)
        textArea.selectAll()
        // Key clicks exist for ASCII characters only; others arrive as an input method gives them.
        for (const character of data.typed) {
            if (character < "\u0080")
                keyClick(character)
            else
                textArea.insert(textArea.cursorPosition, character)
        }
        compare(area.textAreaText, data.typed)
        verify(!area.acceptableInput)
        tryCompare(area.ToolTip, "text", data.told)
        tryCompare(area.ToolTip, "visible", true)
        keyClick(Qt.Key_Return)
        compare(wrapper.content.value, old)
        keyClick(Qt.Key_Escape)
        compare(area.textAreaText, old)
        tryCompare(area.ToolTip, "visible", false)
    }

    function test_pageSurvivesDeletion_data() {
        return [
            { tag: "general", kind: "text", page: generalPage },
            { tag: "geometry", kind: "barcode", page: geometryPage },
            { tag: "style", kind: "text", page: stylePage },
            { tag: "code", kind: "barcode", page: codePage },
            { tag: "shape", kind: "shape", page: shapePage },
            { tag: "image", kind: "image", page: imagePage },
            { tag: "content", kind: "text", page: contentPage }
        ]
    }

    function test_pageSurvivesDeletion(data) {
        select(data.kind)
        const page = createPage(data.page, objects[data.kind])
        const heightBefore = page.implicitHeight
        rendererWrapper.onDeleteClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        // A var does not let go of the wrapper by itself; the content page keeps a guarded copy.
        tryVerify(() => data.tag === "content" ? !page.contentObject : !page.objectInterface)
        // The page keeps what it shows.
        compare(page.implicitHeight, heightBefore)
    }
}
