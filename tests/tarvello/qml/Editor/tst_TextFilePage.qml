import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The text-file page over a text object with a text-file variable of a real project.
TestCase {
    id: testCase

    name: "TextFilePage"
    when: windowShown
    visible: true
    width: 400
    height: 900

    property string library
    readonly property var lineRows: ["startOption", "startLine", "lastLine", "printEntireFile", "lineStep",
        "numberOfLinesPerPrintout"]

    Component {
        id: pageComponent

        Editor.TextFile {
            width: 300
        }
    }

    Component {
        id: picture

        Image {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        failOnWarning(/TypeError|ReferenceError|Unable to assign|Cannot read property|Binding loop/)
        library = testFiles.newFolder().toString()
        verify(testFiles.makeFolder(library + "/" + fileSystemManager.textFilesDirectory))
        verify(testFiles.writeFile(library + "/" + fileSystemManager.textFilesDirectory + "/lines.txt",
                                   "one\ntwo\nthree\nfour\nfive\n"))
        fileSystemManager.onCreateProjectClicked(rendererWrapper, library, "lines",
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.TextFile
        rendererWrapper.onSceneClicked(10, 2, false)
        verify(textFile())
        compare(textFile().variableType, ObjectInterfaceWrapper.VariableType.TextFile)
    }

    function cleanup() {
        rendererWrapper.isProjectOpened = false
    }

    function textFile() {
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
    }

    // The selected object's picture, fetched as the canvas fetches it: the wrappers re-read
    // their values, bounds and enabled states.
    function fetchPicture() {
        const uid = rendererWrapper.selectedObjects[0].uid
        const image = createTemporaryObject(picture, testCase,
                                            { cache: false, source: "image://RendererWrapper/objects?id=" + uid + "?false" })
        compare(image.status, Image.Ready)
    }

    function createPage() {
        const page = createTemporaryObject(pageComponent, testCase, { objectInterface: textFile() })
        verify(page)
        return page
    }

    function row(page, objectName) {
        const found = findChild(page, objectName)
        verify(found, objectName)
        return found
    }

    // The chooser's result as the user gives it: a name chosen, then "OPEN".
    function chooseFile(page, name) {
        const fileRow = row(page, "filename")
        fileRow.chooser().selectedFile = name
        fileRow.chooser().dialog.accept()
    }

    function test_newVariableIsInvalid() {
        const page = createPage()
        compare(row(page, "sectionTitle").textObject.text, "Text file")
        const fileRow = row(page, "filename")
        compare(fileRow.content, "File name")
        compare(fileRow.textField.text, "")
        verify(!fileRow.isValid)
        verify(Qt.colorEqual(fileRow.textField.background.color, Constants.invalidValue))
        verify(!page.isValid)
        verify(!fileRow.resetButton.visible)
        for (const name of lineRows)
            verify(!row(page, name).enabled, name)
        compare(row(page, "startLine").opacity, 1.0)
        compare(row(page, "startLine").spinBox.opacity, Constants.disabledItemOpacity)
        compare(page.implicitHeight, row(page, "sectionTitle").height + row(page, "column").height)
    }

    // The chooser offers the library's text-file folder only, and its answer is stored as it is:
    // the bare name, one undoable step.
    function test_chosenFileWritesBareName() {
        const page = createPage()
        const fileRow = row(page, "filename")
        compare(fileRow.chooser().state, "textFiles")
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: textFile(), signalName: "propertyAboutToBeModified" })
        chooseFile(page, "lines.txt")
        compare(textFile().filename.value, "lines.txt")
        compare(fileRow.textField.text, "lines.txt")
        compare(spy.count, 1)
        tryVerify(() => fileRow.isValid)
        verify(page.isValid)
        for (const name of lineRows)
            verify(row(page, name).enabled, name)

        rendererWrapper.onUndoClicked()
        compare(textFile().filename.value, "")
        verify(!textFile().filename.isValid)
    }

    // Through the chooser's own window (opened as the magnifier opens it): it lists the library's text files, and a double click
    // on one stores its name without any folder.
    function test_chooserListsLibraryTextFiles() {
        const page = createPage()
        const selector = row(page, "filename").chooser()
        selector.show()
        tryVerify(() => selector.visible)
        const listing = findChild(selector.contentItem, "fileSystemModel") || findChild(selector, "fileSystemModel")
        verify(listing)
        compare(listing.folder.toString(), library + "/" + fileSystemManager.textFilesDirectory)
        let cell = null
        tryVerify(() => {
            cell = findChild(selector.contentItem, "cell")
            return cell !== null && cell.name === "lines.txt" && cell.width > 0
        })
        mouseDoubleClickSequence(cell)
        tryVerify(() => !selector.visible)
        compare(selector.selectedFile, "lines.txt")
        compare(textFile().filename.value, "lines.txt")
    }

    function test_missingFileStaysInvalid_data() {
        return [
            { tag: "no such file", name: "absent.txt" },
            { tag: "not a text file", name: "notes.md" }
        ]
    }

    function test_missingFileStaysInvalid(data) {
        verify(testFiles.writeFile(library + "/" + fileSystemManager.textFilesDirectory + "/notes.md", "x\n"))
        const page = createPage()
        chooseFile(page, data.name)
        compare(textFile().filename.value, data.name)
        verify(!row(page, "filename").isValid)
        verify(!page.isValid)
        verify(!row(page, "lastLine").enabled)
    }

    function test_rowsReadTheWrapper() {
        const variable = textFile()
        variable.filename.value = "lines.txt"
        variable.startOption.value = TextFileInterfaceWrapper.StartMode.StartLine
        variable.startLine.value = 2
        variable.lastLine.value = 4
        fetchPicture()
        const page = createPage()
        compare(row(page, "filename").textField.text, "lines.txt")
        compare(qsTrId(row(page, "startOption").comboBox.currentText), "Start line")
        compare(row(page, "startOption").comboBox.count, 2)
        const start = row(page, "startLine").spinBox
        compare(start.value, 2)
        compare(start.from, variable.startLine.min)
        compare(start.to, variable.startLine.max)
        compare(row(page, "lastLine").spinBox.value, 4)
        compare(row(page, "lastLine").spinBox.from, 2)
        compare(row(page, "printEntireFile").checked, false)
        compare(row(page, "lineStep").spinBox.value, variable.lineStep.value)
    }

    function test_startModeChoice() {
        textFile().filename.value = "lines.txt"
        const page = createPage()
        const mode = row(page, "startOption")
        tryVerify(() => mode.enabled)
        compare(mode.comboBox.currentValue, TextFileInterfaceWrapper.StartMode.LastPrintedLine)
        compare(qsTrId(mode.comboBox.currentText), "Last value")
        mode.comboBox.forceActiveFocus()
        keyClick(Qt.Key_Down)
        // Held while the box keeps the focus; Tab hands the choice on.
        keyClick(Qt.Key_Tab)
        compare(textFile().startOption.value, TextFileInterfaceWrapper.StartMode.StartLine)
        rendererWrapper.onUndoClicked()
        compare(textFile().startOption.value, TextFileInterfaceWrapper.StartMode.LastPrintedLine)
    }

    function test_printAllLinesHidesStepAndCount() {
        textFile().filename.value = "lines.txt"
        fetchPicture()
        const page = createPage()
        const all = row(page, "printEntireFile")
        verify(row(page, "lineStep").visible)
        verify(row(page, "numberOfLinesPerPrintout").visible)
        mouseClick(all)
        verify(textFile().printEntireFile.value)
        fetchPicture()
        tryVerify(() => !row(page, "lineStep").visible && !row(page, "numberOfLinesPerPrintout").visible)
        tryCompare(page, "implicitHeight", row(page, "sectionTitle").height + row(page, "column").height)
        mouseClick(all)
        verify(!textFile().printEntireFile.value)
        fetchPicture()
        tryVerify(() => row(page, "lineStep").visible && row(page, "numberOfLinesPerPrintout").visible)
    }

    function test_spinRowWritesOneStep() {
        textFile().filename.value = "lines.txt"
        fetchPicture()
        const page = createPage()
        const last = row(page, "lastLine").spinBox
        const before = textFile().lastLine.value
        tryVerify(() => last.enabled)
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: textFile(), signalName: "propertyAboutToBeModified" })
        mouseClick(before < last.to ? last.up.indicator : last.down.indicator)
        const after = before < last.to ? before + 1 : before - 1
        compare(textFile().lastLine.value, after)
        compare(spy.count, 1)
        rendererWrapper.onUndoClicked()
        compare(textFile().lastLine.value, before)
    }

    // A stored line outside the file's bounds is shown and marked, never rewritten by viewing.
    function test_outOfRangeLineShownAndKept() {
        const variable = textFile()
        variable.filename.value = "lines.txt"
        variable.startLine.value = 50
        fetchPicture()
        compare(variable.startLine.value, 50)
        verify(variable.startLine.max < 50)
        const lastLine = variable.lastLine.value
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: variable, signalName: "propertyAboutToBeModified" })
        const page = createPage()
        const startRow = row(page, "startLine")
        tryVerify(() => startRow.enabled)
        const field = startRow.spinBox.contentItem
        compare(field.text, "50")
        verify(!field.acceptableInput)
        verify(Qt.colorEqual(field.background.color, Constants.invalidValue))
        startRow.spinBox.forceActiveFocus()
        row(page, "lastLine").spinBox.forceActiveFocus()
        row(page, "lineStep").spinBox.forceActiveFocus()
        wait(0)
        compare(textFile().startLine.value, 50)
        compare(textFile().lastLine.value, lastLine)
        compare(spy.count, 0)

        // The user's own step writes a value within the bounds.
        mouseClick(startRow.spinBox.down.indicator)
        compare(textFile().startLine.value, variable.startLine.max - 1)
        compare(spy.count, 1)
    }

    // The variable goes while the page is shown: the page keeps what it shows and writes nothing.
    function test_pageSurvivesDeletion() {
        textFile().filename.value = "lines.txt"
        fetchPicture()
        const page = createPage()
        const fileRow = row(page, "filename")
        tryVerify(() => fileRow.isValid)
        rendererWrapper.onDeleteClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        tryCompare(page, "objectInterface", null)
        compare(fileRow.textField.text, "lines.txt")
        verify(page.isValid)
        chooseFile(page, "lines.txt")
        mouseClick(row(page, "printEntireFile"))
        mouseClick(row(page, "startLine").spinBox.up.indicator)
        row(page, "startOption").comboBox.forceActiveFocus()
        keyClick(Qt.Key_Down)
        rendererWrapper.onUndoClicked()
        compare(rendererWrapper.objectsListModel.rowCount(), 1)
    }
}
