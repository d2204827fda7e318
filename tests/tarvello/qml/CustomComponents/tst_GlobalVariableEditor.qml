import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Common
import CustomComponents
import GlobalsManager
import MessageEngineInterface
import RendererWrapper

// The global-variable editor over the real core, wired to it as its owning action wires it.
TestCase {
    id: testCase

    name: "GlobalVariableEditor"
    when: windowShown

    // The library of the open project, whose variables live in the registry, and another one.
    property url library
    property url otherLibrary
    // The core's announcements of saved variables of the current library.
    property int announcements: 0
    readonly property var globalsManager: fileSystemManager.globalsManager

    Component {
        id: editorComponent

        GlobalVariableEditor {
            dialog.onAccepted: fileSystemManager.globalsManager.onSaveGlobalVariableClicked()
            dialog.onRejected: fileSystemManager.globalsManager.onRejectGlobalVariableClicked()
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // What the main window does with the core's announcement.
    Connections {
        target: fileSystemManager.globalsManager

        function onGlobalVariableChanged(name) {
            ++testCase.announcements
            rendererWrapper.globalVariableChanged(name)
        }
    }

    readonly property var kinds: ({
        counter: { type: GlobalsManager.GlobalVariableTypes.Counter, page: "counterPage", width: 1000 },
        shiftCode: { type: GlobalsManager.GlobalVariableTypes.ShiftCode, page: "shiftCodePage", width: 805 },
        calendar: { type: GlobalsManager.GlobalVariableTypes.Calendar, page: "calendarPage", width: 1185 }
    })

    function init() {
        failOnWarning(/TypeError|Unable to assign|Cannot read property|Binding loop|ReferenceError/)
        library = makeLibrary()
        otherLibrary = makeLibrary()
        openProjectIn(library)
    }

    // Windows still shown are hidden at once: a modal window would block the next test.
    function cleanup() {
        for (const window of shownEditors)
            window.visible = false
        shownEditors = []
        globalsManager.onRejectGlobalVariableClicked()
        rendererWrapper.isProjectOpened = false
    }

    property var shownEditors: []

    function makeLibrary() {
        const folder = testFiles.newFolder()
        verify(testFiles.makeFolder(folder + "/GlobalVariables"))
        return folder
    }

    property int projectCount: 0

    // The library of the project last opened or created is the current one.
    function openProjectIn(folder) {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, folder, "project" + (++projectCount),
                                                 RendererWrapper.PrinterType.Halvar, 200, 32)
        verify(rendererWrapper.isProjectOpened)
    }

    function variableFile(folder, name) {
        return folder + "/GlobalVariables/" + name + ".egv"
    }

    // As the owner does it: the wrapper first, then show().
    function openEditor(wrapper, editor) {
        verify(wrapper)
        if (!editor)
            editor = createTemporaryObject(editorComponent, testCase)
        verify(editor)
        editor.variableInterfaceWrapper = wrapper
        editor.show()
        shownEditors.push(editor)
        tryCompare(editor, "visible", true)
        tryVerify(() => editor.dialog.opened)
        return editor
    }

    function createVariable(folder, name, kind) {
        const wrapper = globalsManager.onCreateGlobalVariableClicked(folder, name, kinds[kind].type)
        verify(wrapper, name)
        return wrapper
    }

    function page(editor) {
        return findChild(editor.dialog.contentItem, "loader").item
    }

    function part(item, objectName) {
        const found = findChild(item, objectName)
        verify(found, objectName)
        return found
    }

    function button(editor, objectName) {
        return part(editor.dialog.footer, objectName)
    }

    // What a file holds, read from a library other than the current one as a temporary copy.
    function readStored(file, read) {
        const wrapper = globalsManager.getGlobalVariableInterfaceWrapper(file)
        verify(wrapper, file)
        const value = read(wrapper)
        globalsManager.onRejectGlobalVariableClicked()
        return value
    }

    // A user's edit of a spin row: one step up.
    function stepUp(row) {
        row.spinBox.increase()
        row.spinBox.valueModified()
    }

    function test_pagePerKind_data() {
        return [
            { tag: "counter", kind: "counter" },
            { tag: "shift code", kind: "shiftCode" },
            { tag: "calendar", kind: "calendar" }
        ]
    }

    function test_pagePerKind(data) {
        const editor = openEditor(createVariable(library, "v", data.kind))
        const shown = page(editor)
        verify(shown)
        compare(shown.objectName, kinds[data.kind].page)
        compare(editor.title, "ZEMK")
        compare(editor.modality, Qt.ApplicationModal)
        compare(editor.columnWidth, 200)
        // The window is the page plus the padding and the buttons, exactly.
        compare(editor.minimumWidth, kinds[data.kind].width)
        tryCompare(editor, "width", kinds[data.kind].width)
        compare(editor.minimumHeight, shown.implicitHeight + 2 * 20 + editor.dialog.footer.height)
        tryCompare(editor, "height", editor.minimumHeight)
        compare(editor.maximumWidth, editor.minimumWidth)
        tryCompare(editor.dialog.contentItem, "height", shown.implicitHeight)
        compare(editor.dialog.contentItem.width, shown.implicitWidth)

        const save = button(editor, "saveButton")
        const cancel = button(editor, "cancelButton")
        compare(save.text, "SAVE")
        // SAVE accepts only once the variable is written, so its role does not end the dialog by itself.
        compare(save.DialogButtonBox.buttonRole, DialogButtonBox.ActionRole)
        compare(editor.defaultButton, save)
        compare(cancel.text, "CANCEL")
        compare(cancel.DialogButtonBox.buttonRole, DialogButtonBox.RejectRole)
        verify(save.enabled)
        verify(cancel.enabled)
    }

    function test_columns_data() {
        return [
            { tag: "counter", kind: "counter", columns: ["counterColumn", "sectionColumn"], widths: [240, 670] },
            { tag: "shift code", kind: "shiftCode", columns: ["shiftCodeColumn", "entryPropertiesColumn"],
              widths: [500, 240] },
            { tag: "calendar", kind: "calendar", columns: ["calendarPropertiesColumn", "calendarPreviewColumn"],
              widths: [455, 640] }
        ]
    }

    // Each column opens with its title across its width; the rows are the wrapper's.
    function test_columns(data) {
        const wrapper = createVariable(library, "v", data.kind)
        const editor = openEditor(wrapper)
        const shown = page(editor)
        for (let i = 0; i < data.columns.length; ++i) {
            const column = part(shown, data.columns[i])
            compare(column.width, data.widths[i])
            compare(column.children[0].width, data.widths[i])
        }
        if (data.kind === "counter") {
            compare(part(shown, "numberOfSections").valueProperty, wrapper.numberOfSections)
            compare(part(shown, "counterSectionsSelector").x, 20)
            compare(part(shown, "counterSectionsSelector").width, 200)
            compare(part(shown, "sectionsStackLayout").width, 630)
        } else if (data.kind === "calendar") {
            compare(part(shown, "daysOffsetRow").valueProperty, wrapper.daysOffset)
            compare(part(shown, "daysOffsetRow").width, 200)
            const preview = part(shown, "calendarPreview")
            compare(preview.x, 20)
            compare(preview.width, 600)
            compare(preview.height, 320)
            compare(part(shown, "gridLayout").width, 455)
        } else {
            compare(part(shown, "shiftCodeEntryManager").x, 20)
            compare(part(shown, "shiftCodeEntryManager").width, 460)
            compare(part(shown, "startTime").width, 200)
            // Nothing selected yet: the entry rows wait for a choice.
            compare(part(shown, "content").enabled, wrapper.selectedEntry !== null)
        }
    }

    function test_noWrapperLoadsNothing() {
        const editor = createTemporaryObject(editorComponent, testCase)
        verify(editor)
        compare(editor.variableInterfaceWrapper, undefined)
        compare(page(editor), null)
        compare(editor.minimumWidth, 900)
        compare(editor.minimumHeight, 550)
    }

    // Ending the dialog drops the wrapper and the page; the window keeps its size until the next kind.
    function test_reusedForAnotherKind_data() {
        return [
            { tag: "save", accept: true },
            { tag: "cancel", accept: false }
        ]
    }

    function test_reusedForAnotherKind(data) {
        const editor = openEditor(createVariable(library, "dates", "calendar"))
        compare(editor.minimumWidth, 1185)
        const height = editor.minimumHeight
        mouseClick(button(editor, data.accept ? "saveButton" : "cancelButton"))
        tryCompare(editor, "visible", false)
        compare(editor.variableInterfaceWrapper, undefined)
        tryCompare(findChild(editor.dialog.contentItem, "loader"), "item", null)
        compare(editor.minimumWidth, 1185)
        compare(editor.minimumHeight, height)

        openEditor(createVariable(library, "shifts", "shiftCode"), editor)
        compare(page(editor).objectName, "shiftCodePage")
        compare(editor.minimumWidth, 805)
        tryCompare(editor, "width", 805)
        compare(editor.minimumHeight, page(editor).implicitHeight + 40 + editor.dialog.footer.height)
    }

    // Typed as a user types: into the field with its focus, by key presses.
    function typeInto(editor, field, text) {
        editor.requestActivate()
        tryVerify(() => editor.active)
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        field.selectAll()
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
        compare(field.text, text)
    }

    function closeBy(editor, how) {
        if (how === "escape") {
            editor.requestActivate()
            tryVerify(() => editor.active)
            keyClick(Qt.Key_Escape)
        } else {
            editor.close()
        }
    }

    // Escape and the window's close button end an unchanged edit as a rejection, and ask about a
    // changed one (a step typed and not yet handed on counts) as the project's question does.
    function test_closingAsksWhileChanged_data() {
        const rows = []
        for (const how of ["escape", "close button"]) {
            rows.push({ tag: how + ", unchanged", how: how, change: "none" })
            for (const answer of ["saveButton", "discardButton", "cancelButton"])
                rows.push({ tag: how + ", stepped, " + answer, how: how, change: "stepped", answer: answer })
        }
        rows.push({ tag: "close button, typed, saveButton", how: "close button", change: "typed", answer: "saveButton" })
        return rows
    }

    function test_closingAsksWhileChanged(data) {
        const file = variableFile(library, "lot")
        createVariable(library, "lot", "counter")
        globalsManager.onSaveGlobalVariableClicked()
        const wrapper = globalsManager.getGlobalVariableInterfaceWrapper(file)
        const editor = openEditor(wrapper)
        const stepRow = part(page(editor), "step")
        const before = wrapper.sections[0].step.value
        let edited = before
        if (data.change === "stepped") {
            stepUp(stepRow)
            edited = before + 1
        } else if (data.change === "typed") {
            edited = before + 6
            typeInto(editor, stepRow.spinBox.contentItem, String(edited))
            // Not handed on yet.
            compare(wrapper.sections[0].step.value, before)
        }
        const rejected = createTemporaryObject(spyComponent, testCase,
                                               { target: editor.dialog, signalName: "rejected" })
        const accepted = createTemporaryObject(spyComponent, testCase,
                                               { target: editor.dialog, signalName: "accepted" })
        closeBy(editor, data.how)
        const question = editor.saveChangesQuestion
        if (data.change === "none") {
            tryCompare(editor, "visible", false)
            compare(rejected.count, 1)
            verify(!question.visible)
            compare(readStored(file, w => w.sections[0].step.value), before)
            return
        }
        shownEditors.push(question)
        tryCompare(question, "visible", true)
        tryVerify(() => question.dialog.opened)
        verify(editor.visible)
        compare(rejected.count + accepted.count, 0)
        // It names the variable, not the project, as what SAVE saves.
        compare(question.content, qsTrId(Translations.saveVariableChangesConfirm))
        verify(question.content !== messageEngine.getMessage(MessageEngineInterface.ProjectSaveChangesConfirmation).message)
        mouseClick(part(question.dialog.footer, data.answer))
        tryCompare(question, "visible", false)
        if (data.answer === "cancelButton") {
            // Still open with the change, which the editor's own CANCEL then drops.
            verify(editor.visible)
            compare(wrapper.sections[0].step.value, edited)
            mouseClick(button(editor, "cancelButton"))
        }
        tryCompare(editor, "visible", false)
        compare(accepted.count, data.answer === "saveButton" ? 1 : 0)
        compare(readStored(file, w => w.sections[0].step.value), data.answer === "saveButton" ? edited : before)
    }

    // Escape in a field holding typed text is the editor's, as in every dialog: the first press asks,
    // since the typing counts as a change, and the typing stays behind the question.
    function test_escapeInAFieldEndsTheEditor() {
        const wrapper = createVariable(library, "lot", "counter")
        const editor = openEditor(wrapper)
        const field = part(page(editor), "step").spinBox.contentItem
        const before = wrapper.sections[0].step.value
        typeInto(editor, field, String(before + 6))
        keyClick(Qt.Key_Escape)
        const question = editor.saveChangesQuestion
        shownEditors.push(question)
        tryCompare(question, "visible", true)
        verify(editor.visible)
        compare(field.text, String(before + 6))
        mouseClick(part(question.dialog.footer, "discardButton"))
        tryCompare(editor, "visible", false)
        compare(readStored(variableFile(library, "lot"), w => w.sections[0].step.value), before)
    }

    // A number beyond the range, told by the range tip, takes the first Escape: it goes back and the tip
    // goes, the editor stays; the next Escape ends the edit, unchanged, without a question.
    function test_escapeEndsTheRangeTipFirst() {
        const wrapper = createVariable(library, "lot", "counter")
        const editor = openEditor(wrapper)
        const spinBox = part(page(editor), "step").spinBox
        const field = spinBox.contentItem
        const shown = field.text
        const rejected = createTemporaryObject(spyComponent, testCase,
                                               { target: editor.dialog, signalName: "rejected" })
        typeInto(editor, field, String(spinBox.to + 1))
        tryCompare(field.ToolTip, "visible", true)

        keyClick(Qt.Key_Escape)
        verify(editor.visible)
        compare(rejected.count, 0)
        verify(!editor.saveChangesQuestion.visible)
        tryCompare(field.ToolTip, "visible", false)
        compare(field.text, shown)

        keyClick(Qt.Key_Escape)
        tryCompare(editor, "visible", false)
        compare(rejected.count, 1)
        verify(!editor.saveChangesQuestion.visible)
    }

    // Content typed for one entry, without Return, stays with that entry when another entry is
    // chosen or added, and SAVE writes it.
    function test_typedEntryContentStaysWithItsEntry_data() {
        return [
            { tag: "another entry chosen", action: "select" },
            { tag: "entry added", action: "add" },
            { tag: "saved", action: "save" }
        ]
    }

    function test_typedEntryContentStaysWithItsEntry(data) {
        const file = variableFile(library, "shifts")
        const wrapper = createVariable(library, "shifts", "shiftCode")
        const editor = openEditor(wrapper)
        const manager = part(page(editor), "shiftCodeEntryManager")
        const list = part(manager, "entryList")
        mouseClick(part(manager, "addEntryButton"))
        mouseClick(part(manager, "addEntryButton"))
        compare(wrapper.entries.length, 2)
        tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(1) !== null)
        mouseClick(list.itemAtIndex(0))
        const typedFor = list.itemAtIndex(0).entry
        compare(wrapper.selectedEntry, typedFor)
        const content = part(page(editor), "content")
        tryVerify(() => content.enabled)
        typeInto(editor, content.textField, "Night")

        if (data.action === "select")
            mouseClick(list.itemAtIndex(1))
        else if (data.action === "add")
            mouseClick(part(manager, "addEntryButton"))
        if (data.action !== "save")
            compare(typedFor.content.value, "Night")
        const expected = wrapper.entries.map(entry => entry === typedFor ? "Night" : "").join(",")
        mouseClick(button(editor, "saveButton"))
        tryCompare(editor, "visible", false)
        compare(readStored(file, w => w.entries.map(entry => entry.content.value).join(",")), expected)
    }

    // The calendar opens on its first row, the date format, which shows the stored pattern; the
    // preview's header writes month and year apart, as the locale does.
    function test_calendarOpensOnItsFirstField() {
        const editor = openEditor(createVariable(library, "days", "calendar"))
        const dateFormat = part(page(editor), "dateFormatRow")
        tryVerify(() => editor.activeFocusItem === dateFormat.comboBox)
        compare(dateFormat.comboBox.currentText, "dd.MM.yyyy")
        compare(dateFormat.comboBox.contentItem.text, "dd.MM.yyyy")
        const now = new Date()
        compare(part(page(editor), "monthTitle").text, Qt.locale().standaloneMonthName(now.getMonth(), Locale.LongFormat)
                                                       + " " + now.getFullYear())
    }

    // Each kind's edit through its rows, kept by SAVE and undone by CANCEL, in the registry and the file.
    function test_saveAndCancel_data() {
        const counterStep = {
            kind: "counter",
            edit: shown => stepUp(part(shown, "step")),
            read: w => w.sections[0].step.value
        }
        const calendarDays = {
            kind: "calendar",
            edit: shown => stepUp(part(shown, "daysOffsetRow")),
            read: w => w.daysOffset.value
        }
        const shiftContent = {
            kind: "shiftCode",
            edit: shown => {
                const manager = part(shown, "shiftCodeEntryManager")
                mouseClick(part(manager, "addEntryButton"))
                tryVerify(() => findChild(manager, "entryRow") !== null)
                mouseClick(findChild(manager, "entryRow"))
                const row = part(shown, "content")
                tryVerify(() => row.enabled)
                row.textField.text = "Night"
                row.textField.accepted()
            },
            read: w => w.entries.map(entry => entry.content.value).join(",")
        }
        const rows = []
        for (const edit of [counterStep, calendarDays, shiftContent]) {
            for (const accept of [true, false]) {
                rows.push({ tag: edit.kind + (accept ? " saved" : " cancelled"), accept: accept,
                            kind: edit.kind, edit: edit.edit, read: edit.read })
            }
        }
        return rows
    }

    function test_saveAndCancel(data) {
        const file = variableFile(library, "v")
        const wrapper = createVariable(library, "v", data.kind)
        const editor = openEditor(wrapper)
        const before = data.read(wrapper)
        data.edit(page(editor))
        const edited = data.read(wrapper)
        verify(edited !== before, "the edit reached the registry")

        mouseClick(button(editor, data.accept ? "saveButton" : "cancelButton"))
        tryCompare(editor, "visible", false)
        compare(editor.variableInterfaceWrapper, undefined)
        const expected = data.accept ? edited : before

        // The registry's variable, opened again under its own name.
        compare(readStored(file, data.read), expected)
        // The file, read as a library other than the current one once another project is open.
        openProjectIn(testFiles.newFolder())
        compare(readStored(file, data.read), expected)
    }

    // Saving a counter of the open project's library re-links the project's variables to it.
    function test_saveReachesTheOpenProject() {
        createVariable(library, "lot", "counter")
        globalsManager.onSaveGlobalVariableClicked()
        announcements = 0
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.Counter
        rendererWrapper.onSceneClicked(10, 2, false)
        compare(rendererWrapper.selectedObjects.length, 1)
        const counter = rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
        counter.globalObjectName.value = "lot"
        const step = counter.sections[0].step.value

        const editor = openEditor(globalsManager.getGlobalVariableInterfaceWrapper(variableFile(library, "lot")))
        stepUp(part(page(editor), "step"))
        stepUp(part(page(editor), "step"))
        // Not before SAVE.
        compare(counter.sections[0].step.value, step)
        mouseClick(button(editor, "saveButton"))
        tryCompare(editor, "visible", false)
        compare(announcements, 1)
        tryVerify(() => counter.sections[0].step.value === step + 2)
    }

    // A saved change of a linked global shows in the open project, which it leaves unmodified: its
    // file names the global only.
    function test_savedGlobalShowsInTheOpenProjectUnmodified() {
        createVariable(library, "lot", "counter")
        globalsManager.onSaveGlobalVariableClicked()
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.Counter
        rendererWrapper.onSceneClicked(10, 2, false)
        const counter = rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
        counter.globalObjectName.value = "lot"
        verify(fileSystemManager.onSaveClicked(rendererWrapper))
        verify(!rendererWrapper.isProjectModified)
        const start = counter.sections[0].startValue.value

        const editor = openEditor(globalsManager.getGlobalVariableInterfaceWrapper(variableFile(library, "lot")))
        stepUp(part(page(editor), "startValue"))
        verify(!rendererWrapper.isProjectModified)
        mouseClick(button(editor, "saveButton"))
        tryCompare(editor, "visible", false)
        tryVerify(() => counter.sections[0].startValue.value === start + 1)
        verify(!rendererWrapper.isProjectModified)
    }

    // A global file written behind the editor's back is replaced only when asked to.
    function test_globalFileChangedOnDiskIsReplacedOnlyWhenAsked() {
        createVariable(library, "lot", "counter")
        globalsManager.onSaveGlobalVariableClicked()
        const file = variableFile(library, "lot")
        openEditor(globalsManager.getGlobalVariableInterfaceWrapper(file))
        const elsewhere = testFiles.readFile(file).replace(/\s+/g, "")
        verify(testFiles.writeFile(file, elsewhere))
        verify(globalsManager.editedFileChangedOnDisk())
        verify(!globalsManager.onSaveGlobalVariableClicked())
        compare(testFiles.readFile(file), elsewhere)
        verify(globalsManager.editedVariable())
        verify(globalsManager.onSaveGlobalVariableClicked(true))
        verify(testFiles.readFile(file) !== elsewhere)
        verify(!globalsManager.editedVariable())
    }

    // A file of another library is edited as a temporary copy: saved to its file, the project untouched.
    function test_otherLibrarySaved_data() {
        return [
            { tag: "save", accept: true },
            { tag: "cancel", accept: false }
        ]
    }

    function test_otherLibrarySaved(data) {
        // Written while the other library was current, then the project's library is current again.
        openProjectIn(otherLibrary)
        createVariable(otherLibrary, "remote", "counter")
        globalsManager.onSaveGlobalVariableClicked()
        openProjectIn(library)
        compare(globalsManager.globalCounters, [])

        const file = variableFile(otherLibrary, "remote")
        const wrapper = globalsManager.getGlobalVariableInterfaceWrapper(file)
        const editor = openEditor(wrapper)
        const before = wrapper.sections[0].step.value
        stepUp(part(page(editor), "step"))
        announcements = 0
        mouseClick(button(editor, data.accept ? "saveButton" : "cancelButton"))
        tryCompare(editor, "visible", false)
        compare(announcements, 0)
        compare(globalsManager.globalCounters, [])
        compare(readStored(file, w => w.sections[0].step.value), data.accept ? before + 1 : before)
    }

    // Sections are listed in printed order; the chosen row picks the page of that section's entry.
    function test_counterSections() {
        const wrapper = createVariable(library, "lot", "counter")
        const editor = openEditor(wrapper)
        const shown = page(editor)
        const selector = part(shown, "counterSectionsSelector")
        const stack = part(shown, "sectionsStackLayout")
        const sectionPages = () => Array.prototype.filter.call(stack.children,
                                                                child => child.objectName === "sectionPage")
        compare(wrapper.numberOfSections.value, 1)
        compare(sectionPages().length, 1)

        // Raising the count through its row adds rows to the selector and pages to the stack.
        const countRow = part(shown, "numberOfSections")
        stepUp(countRow)
        stepUp(countRow)
        compare(wrapper.numberOfSections.value, 3)
        tryVerify(() => sectionPages().length === 3)
        tryCompare(part(selector, "sectionsView"), "count", 3)
        verify(!wrapper.reversedSectionSequence.value)

        // Not inverted: the first row is section 3, the third entry.
        compare(selector.currentIndex, 0)
        compare(stack.currentIndex, 2)
        compare(part(sectionPages()[2], "step").valueProperty, wrapper.sections[2].step)
        compare(part(shown, "sectionTitle").textObject.text, qsTrId(Translations.sectionNumber).arg(3))

        selector.currentIndex = 1
        compare(stack.currentIndex, 1)
        compare(part(sectionPages()[1], "step").valueProperty, wrapper.sections[1].step)

        // Inverted: the first row is section 1, the first entry.
        mouseClick(part(shown, "reversedSectionSequence"))
        verify(wrapper.reversedSectionSequence.value)
        selector.currentIndex = 0
        compare(stack.currentIndex, 0)
        compare(part(sectionPages()[0], "step").valueProperty, wrapper.sections[0].step)
        selector.currentIndex = 2
        compare(stack.currentIndex, 2)
    }

    // Each section page is a three-column grid narrower than the stack, its rows filling their cells.
    function test_sectionPageLayout() {
        const editor = openEditor(createVariable(library, "lot", "counter"))
        const shown = page(editor)
        const sectionPage = part(shown, "sectionPage")
        compare(sectionPage.columns, 3)
        tryCompare(sectionPage, "width", 560)
        const step = part(sectionPage, "step")
        const minimum = part(sectionPage, "minimumValue")
        verify(step.Layout.fillWidth)
        compare(step.Layout.alignment, Qt.AlignBottom)
        // Three cells across the page's width.
        tryVerify(() => minimum.width > 150)
        fuzzyCompare(3 * minimum.width + 2 * 15, 560, 1)
    }
}
