import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.folderlistmodel
import Common
import Content
import CustomComponents

// The settings dialog over the real core settings, with its owner's handling of the results as
// the settings action does it: store on acceptance, read back on rejection.
TestCase {
    id: testCase

    name: "ApplicationSettingsDialog"
    when: windowShown

    readonly property var settings: testFileSystemManager.applicationSettings
    readonly property var languages: settings.languageManager

    Component {
        id: ownerComponent

        Item {
            property var fileSystemManager: testFileSystemManager
            property alias settingsDialog: settingsDialog

            ApplicationSettingsDialog {
                id: settingsDialog
            }

            Connections {
                target: settingsDialog.dialog

                function onAccepted() {
                    testFileSystemManager.applicationSettings.saveSettings()
                }

                function onRejected() {
                    testFileSystemManager.applicationSettings.loadSettings()
                }
            }
        }
    }

    SignalSpy {
        id: libraryPathSpy

        target: testCase.settings
        signalName: "libraryPathChanged"
    }

    SignalSpy {
        id: savedSpy

        target: testCase.settings
        signalName: "settingsHaveBeenSaved"
    }

    // What the stored settings are before each test; a test that stores others puts these back.
    property string storedLibraryPath
    property bool storedMetricSystem
    property int storedLanguage

    function initTestCase() {
        languageProbe.attach()
        settings.loadSettings()
        storedLibraryPath = String(settings.libraryPath)
        storedMetricSystem = settings.metricSystem
        storedLanguage = languages.indexLanguage
        verify(languages.languages.length > 1)
    }

    function cleanupTestCase() {
        languageProbe.detach()
    }

    function init() {
        savedSpy.clear()
        libraryPathSpy.clear()
    }

    function cleanup() {
        if (String(settings.libraryPath) !== storedLibraryPath || settings.metricSystem !== storedMetricSystem
                || languages.indexLanguage !== storedLanguage) {
            settings.libraryPath = storedLibraryPath
            settings.metricSystem = storedMetricSystem
            languages.indexLanguage = storedLanguage
            settings.saveSettings()
        }
        settings.loadSettings()
    }

    // Opens the dialog as the settings action does.
    function showDialog() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        verify(owner)
        const dialog = owner.settingsDialog
        dialog.acceptEnabled = false
        dialog.show()
        tryCompare(dialog, "visible", true)
        verify(waitForRendering(dialog.contentItem))
        return dialog
    }

    // The first object under the dialog's content or footer that passes the test.
    function findObject(dialog, test) {
        const pending = [dialog.dialog.contentItem, dialog.dialog.footer]
        while (pending.length > 0) {
            const object = pending.shift()
            if (test(object))
                return object
            for (const list of [object.data, object.contentData]) {
                if (list === undefined)
                    continue
                for (let i = 0; i < list.length; ++i)
                    pending.push(list[i])
            }
        }
        return null
    }

    function named(dialog, objectName) {
        const object = findObject(dialog, o => o.objectName === objectName)
        verify(object, objectName)
        return object
    }

    function footerButton(dialog, role) {
        const footer = dialog.dialog.footer
        for (let i = 0; i < footer.count; ++i) {
            if (footer.itemAt(i).DialogButtonBox.buttonRole === role)
                return footer.itemAt(i)
        }
        fail("no button of role " + role)
    }

    // The last language by name is written in another script than the first, so its texts differ.
    function otherLanguage() {
        const last = languages.languages.length - 1
        return languages.indexLanguage === last ? 0 : last
    }

    // Picks an entry of the combo box as the user does: open the list, click the entry.
    function chooseLanguage(dialog, index) {
        const comboBox = named(dialog, "languageComboBox")
        mouseClick(comboBox)
        tryCompare(comboBox.popup, "opened", true)
        const list = comboBox.popup.contentItem
        list.positionViewAtIndex(index, ListView.Contain)
        tryVerify(() => list.itemAtIndex(index) !== null)
        mouseClick(list.itemAtIndex(index))
        tryCompare(comboBox.popup, "visible", false)
    }

    // A folder accepted in the folder dialog that BROWSE opens; the dialog takes a selection
    // only while it is open.
    function acceptFolder(dialog, folder) {
        const folderDialog = named(dialog, "folderDialog")
        mouseClick(named(dialog, "pathSelector").button)
        tryCompare(folderDialog.dialog, "opened", true)
        // Accepting with no folder row picked takes the folder shown.
        folderDialog.currentFolder = folder
        mouseClick(findChild(folderDialog.dialog.footer, "acceptButton"))
        tryCompare(folderDialog, "visible", false)
        compare(String(folderDialog.selectedFolder), String(folder))
    }

    function otherFolder() {
        return storedLibraryPath + "/other-workspace"
    }

    function test_opensWithCurrentSettingsAndOkDisabled() {
        const dialog = showDialog()
        compare(dialog.width, 650)
        compare(dialog.height, 250)
        compare(dialog.title, qsTrId(Translations.settings))
        verify(dialog.dialogCompleted)

        const ok = named(dialog, "buttonOk")
        verify(!ok.enabled)
        verify(!dialog.acceptEnabled)
        compare(ok.opacity, Constants.disabledItemOpacity)
        compare(ok.text, qsTrId(Translations.ok))
        compare(footerButton(dialog, DialogButtonBox.RejectRole).text, qsTrId(Translations.cancel))
        verify(footerButton(dialog, DialogButtonBox.RejectRole).enabled)

        compare(named(dialog, "pathSelector").textFieldText,
                testFileSystemManager.nativeLocalPathName(settings.libraryPath))
        const comboBox = named(dialog, "languageComboBox")
        compare(comboBox.count, languages.languages.length)
        // Creation leaves the core's settings as they are.
        compare(languages.indexLanguage, storedLanguage)
        compare(comboBox.currentIndex, storedLanguage)
        compare(comboBox.currentText, languages.languages[languages.indexLanguage])
        compare(named(dialog, "metricCheckBox").checked, settings.metricSystem)
    }

    // The bindings' first values while the dialog is made are no change of the user's.
    function test_creationLeavesOkDisabled_data() {
        return [
            { tag: "first language, metric", language: "first", metric: true },
            { tag: "last language, metric", language: "last", metric: true },
            { tag: "first language, inches", language: "first", metric: false },
            { tag: "last language, inches", language: "last", metric: false }
        ]
    }

    function test_creationLeavesOkDisabled(data) {
        const index = data.language === "first" ? 0 : languages.languages.length - 1
        languages.indexLanguage = index
        settings.metricSystem = data.metric
        const owner = createTemporaryObject(ownerComponent, testCase)
        verify(owner)
        const dialog = owner.settingsDialog
        verify(dialog.dialogCompleted)
        verify(!dialog.acceptEnabled)
        compare(named(dialog, "languageComboBox").currentIndex, index)
        compare(named(dialog, "metricCheckBox").checked, data.metric)
        compare(languages.indexLanguage, index)
        compare(settings.metricSystem, data.metric)
    }

    function test_rowsAreLaidOutInTwoColumns() {
        const dialog = showDialog()
        const pathSelector = named(dialog, "pathSelector")
        const comboBox = named(dialog, "languageComboBox")
        const checkBox = named(dialog, "metricCheckBox")
        const content = dialog.dialog.contentItem
        // The path field fills the second column up to the content's right edge.
        tryVerify(() => Math.abs(pathSelector.mapToItem(content, pathSelector.width, 0).x - content.width) < 1)
        tryCompare(comboBox, "width", 300)
        const left = pathSelector.mapToItem(content, 0, 0).x
        verify(left > 20)
        compare(comboBox.mapToItem(content, 0, 0).x, left)
        compare(checkBox.mapToItem(content, 0, 0).x, left)
        verify(comboBox.mapToItem(content, 0, 0).y >= pathSelector.mapToItem(content, 0, pathSelector.height).y + 10)
        verify(checkBox.mapToItem(content, 0, 0).y >= comboBox.mapToItem(content, 0, comboBox.height).y + 10)
        // Everything fits above the buttons.
        verify(checkBox.mapToItem(content, 0, checkBox.height).y <= content.height)
    }

    function test_browseOpensFolderDialog() {
        const dialog = showDialog()
        const folderDialog = named(dialog, "folderDialog")
        mouseClick(named(dialog, "pathSelector").button)
        tryCompare(folderDialog, "visible", true)
        compare(String(folderDialog.currentFolder), storedLibraryPath)
        compare(folderDialog.fileMode, FileBrowserDialog.Folder)
        // A window of its own over the settings, larger than they are, not squeezed into them.
        compare(folderDialog.transientParent, dialog)
        verify(folderDialog.height > dialog.height && folderDialog.width > dialog.width)
        folderDialog.dialog.reject()
        tryCompare(folderDialog, "visible", false)
        // Leaving the folder dialog without a folder changes nothing.
        verify(!dialog.acceptEnabled)
        compare(String(settings.libraryPath), storedLibraryPath)
    }

    // A folder named "<i>lib" is listed as typed, not in italics, and is what a click and OK choose.
    function test_browseShowsNamesAsText() {
        const parent = testFiles.newFolder().toString()
        verify(testFiles.makeFolder(parent + "/<i>lib"))
        verify(testFiles.writeFile(parent + "/<b>file.txt", "x"))
        const dialog = showDialog()
        const folderDialog = named(dialog, "folderDialog")
        mouseClick(named(dialog, "pathSelector").button)
        tryCompare(folderDialog.dialog, "opened", true)
        folderDialog.currentFolder = parent
        const list = folderDialog.dialog.contentItem
        // Folders only: the file is not offered.
        tryVerify(() => {
            list.forceLayout()
            return String(list.model.folder) === parent && list.model.status === FolderListModel.Ready
                    && list.count === 1 && list.itemAtIndex(0) !== null && list.itemAtIndex(0).text === "<i>lib/"
        })
        const entry = list.itemAtIndex(0)
        compare(entry.text, "<i>lib/")
        const text = findChild(entry, "entryText")
        compare(text.textFormat, Text.PlainText)
        metrics.font = text.font
        metrics.text = "<i>lib/"
        fuzzyCompare(text.implicitWidth - text.leftPadding - text.rightPadding, metrics.advanceWidth, 1)
        mouseClick(entry)
        mouseClick(findChild(folderDialog.dialog.footer, "acceptButton"))
        tryCompare(folderDialog, "visible", false)
        compare(decodeURIComponent(String(settings.libraryPath)), parent + "/<i>lib")
        compare(named(dialog, "pathSelector").textFieldText, testFileSystemManager.nativeLocalPathName(settings.libraryPath))
        verify(dialog.acceptEnabled)
        dialog.dialog.reject()
    }

    TextMetrics {
        id: metrics
    }

    // Each change enables OK and reaches the core at once, while the dialog stays open.
    function test_changeEnablesOkAndTakesEffect_data() {
        return [
            { tag: "same folder accepted", change: "sameFolder" },
            { tag: "other folder accepted", change: "otherFolder" },
            { tag: "other language", change: "language" },
            { tag: "metric box toggled", change: "metric" },
            { tag: "metric box toggled back", change: "metricTwice" }
        ]
    }

    function test_changeEnablesOkAndTakesEffect(data) {
        const dialog = showDialog()
        const ok = named(dialog, "buttonOk")
        const checkBox = named(dialog, "metricCheckBox")
        const metricBefore = settings.metricSystem
        const target = otherLanguage()

        if (data.change === "sameFolder") {
            acceptFolder(dialog, settings.libraryPath)
            compare(String(settings.libraryPath), storedLibraryPath)
            compare(libraryPathSpy.count, 0)
        } else if (data.change === "otherFolder") {
            acceptFolder(dialog, otherFolder())
            compare(String(settings.libraryPath), otherFolder())
            compare(libraryPathSpy.count, 1)
            compare(named(dialog, "pathSelector").textFieldText,
                    testFileSystemManager.nativeLocalPathName(settings.libraryPath))
            verify(named(dialog, "pathSelector").textFieldText.endsWith("other-workspace"))
        } else if (data.change === "language") {
            const title = dialog.title
            chooseLanguage(dialog, target)
            compare(languages.indexLanguage, target)
            compare(named(dialog, "languageComboBox").currentIndex, target)
            // The catalogue changes only with OK.
            compare(dialog.title, title)
        } else {
            mouseClick(checkBox)
            compare(settings.metricSystem, !metricBefore)
            if (data.change === "metricTwice") {
                mouseClick(checkBox)
                compare(settings.metricSystem, metricBefore)
            }
        }

        verify(ok.enabled)
        compare(ok.opacity, 1.0)
        verify(dialog.visible)
        compare(savedSpy.count, 0)
    }

    function test_sameLanguageKeepsOkDisabled() {
        const dialog = showDialog()
        chooseLanguage(dialog, languages.indexLanguage)
        compare(languages.indexLanguage, storedLanguage)
        verify(!dialog.acceptEnabled)
    }

    // Reopening the dialog after a change starts with OK disabled again, as the owner sets it.
    function test_okDisabledAgainOnNextShowing() {
        const dialog = showDialog()
        mouseClick(named(dialog, "metricCheckBox"))
        verify(dialog.acceptEnabled)
        mouseClick(footerButton(dialog, DialogButtonBox.RejectRole))
        tryCompare(dialog, "visible", false)

        dialog.acceptEnabled = false
        dialog.show()
        tryCompare(dialog, "visible", true)
        verify(!named(dialog, "buttonOk").enabled)
        compare(named(dialog, "buttonOk").opacity, Constants.disabledItemOpacity)
    }

    function test_rejectionRestoresStoredSettings_data() {
        return [
            { tag: "CANCEL", end: "cancel" },
            { tag: "window closed", end: "close" }
        ]
    }

    function test_rejectionRestoresStoredSettings(data) {
        const dialog = showDialog()
        const comboBox = named(dialog, "languageComboBox")
        const checkBox = named(dialog, "metricCheckBox")
        const pathSelector = named(dialog, "pathSelector")
        const title = dialog.title

        acceptFolder(dialog, otherFolder())
        chooseLanguage(dialog, otherLanguage())
        mouseClick(checkBox)
        verify(String(settings.libraryPath) !== storedLibraryPath)
        verify(languages.indexLanguage !== storedLanguage)
        verify(settings.metricSystem !== storedMetricSystem)

        if (data.end === "cancel")
            mouseClick(footerButton(dialog, DialogButtonBox.RejectRole))
        else
            dialog.close()
        tryCompare(dialog, "visible", false)

        compare(savedSpy.count, 0)
        compare(String(settings.libraryPath), storedLibraryPath)
        compare(settings.metricSystem, storedMetricSystem)
        compare(languages.indexLanguage, storedLanguage)
        compare(dialog.title, title)
        // The controls follow the restored settings.
        compare(pathSelector.textFieldText, testFileSystemManager.nativeLocalPathName(settings.libraryPath))
        verify(!pathSelector.textFieldText.endsWith("other-workspace"))
        compare(comboBox.currentIndex, storedLanguage)
        compare(checkBox.checked, storedMetricSystem)
    }

    function test_okStoresSettingsAndAppliesLanguage() {
        const dialog = showDialog()
        const checkBox = named(dialog, "metricCheckBox")
        const title = dialog.title
        const target = otherLanguage()

        chooseLanguage(dialog, target)
        mouseClick(checkBox)
        mouseClick(named(dialog, "buttonOk"))
        tryCompare(dialog, "visible", false)
        compare(savedSpy.count, 1)

        // The interface speaks the new language; reading the store back keeps the choices.
        verify(dialog.title !== title)
        compare(dialog.title, qsTrId(Translations.settings))
        settings.loadSettings()
        compare(languages.indexLanguage, target)
        compare(settings.metricSystem, !storedMetricSystem)
        compare(checkBox.checked, !storedMetricSystem)
        compare(named(dialog, "languageComboBox").currentIndex, target)
    }
}
