import QtQuick
import Qt.labs.folderlistmodel
import QtTest
import Common
import CustomComponents
import FileSystemManager
import MessageEngineInterface
import RendererWrapper

// The package import and export dialogs over a real core, with a fresh workspace for every test.
TestCase {
    id: testCase

    name: "ImportExportDialogs"
    when: windowShown

    property string workspace

    Component {
        id: importComponent

        ImportDialog {}
    }

    Component {
        id: exportComponent

        ExportDialog {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        workspace = testFiles.newFolder().toString()
        fileSystemManager.applicationSettings.libraryPath = workspace
    }

    function makeLibrary(name, projects) {
        verify(testFiles.makeFolder(workspace + "/" + name))
        for (const project of projects)
            verify(testFiles.writeFile(workspace + "/" + name + "/" + project + ".pro", "{}"))
    }

    // Shown, as the program shows it: the library list makes its first row current once it is laid out.
    function createDialog(component, expectedLibraries) {
        const dialog = createTemporaryObject(component, testCase)
        verify(dialog)
        dialog.show()
        tryCompare(dialog.dialog, "opened", true)
        tryCompare(part(dialog, "folderListView"), "count", expectedLibraries)
        if (expectedLibraries > 0)
            tryVerify(() => part(dialog, "libraryExplorer").selectedFolder !== undefined)
        return dialog
    }

    function part(dialog, objectName) {
        const found = findChild(dialog, objectName)
        verify(found, objectName)
        return found
    }

    function isImport(dialog) {
        return "selectedZipFile" in dialog
    }

    function acceptButton(dialog) {
        const found = findChild(dialog.dialog.footer, isImport(dialog) ? "importButton" : "exportButton")
        verify(found)
        return found
    }

    function pathSelector(dialog) {
        return part(dialog, isImport(dialog) ? "zipSelector" : "packageSelector")
    }

    // What the user's choice in the file dialog hands over; a package to open exists, a package
    // to write is a name typed in the folder that the dialog shows.
    function chooseFile(dialog, url) {
        if (!isImport(dialog)) {
            const text = url.toString()
            const saver = openSaver(dialog, text.substring(0, text.lastIndexOf("/")))
            typeName(saver, fileName(text))
            mouseClick(saverButton(saver, "acceptButton"))
            tryCompare(saver, "visible", false)
            return
        }
        if (!testFiles.exists(url))
            verify(testFiles.writeFile(url, "not a package"))
        const text = url.toString()
        const browser = openSaver(dialog, text.substring(0, text.lastIndexOf("/")))
        clickEntry(browser, decodeURIComponent(fileName(text)))
        mouseClick(saverButton(browser, "acceptButton"))
        tryCompare(browser, "visible", false)
    }

    // The row of the browser's list that shows the name, once the listing holds it.
    function entryOf(browser, shown) {
        const list = browser.dialog.contentItem
        let found = null
        tryVerify(() => {
            list.forceLayout()
            for (let i = 0; i < list.count && !found; ++i) {
                const entry = list.itemAtIndex(i)
                if (entry && entry.text === shown)
                    found = entry
            }
            return found !== null
        }, 5000, shown)
        return found
    }

    function clickEntry(browser, shown) {
        mouseClick(entryOf(browser, shown))
    }

    // The export's save dialog, opened by the path selector's button, showing the given folder.
    function openSaver(dialog, folder) {
        const saver = part(dialog, "fileDialog")
        mouseClick(pathSelector(dialog).button)
        tryCompare(saver.dialog, "opened", true)
        saver.currentFolder = folder
        const listing = saver.dialog.contentItem.model
        tryVerify(() => listing.folder.toString() === Qt.url(folder).toString() && listing.status === FolderListModel.Ready)
        return saver
    }

    function typeName(saver, name) {
        findChild(saver.dialog.footer, "fileNameField").text = name
    }

    function saverButton(saver, objectName) {
        const found = findChild(saver.dialog.footer, objectName)
        verify(found, objectName)
        return found
    }

    function fileName(url) {
        const text = url.toString()
        return text.substring(text.lastIndexOf("/") + 1)
    }

    // The folder model sorts late: wait for the final order before clicking rows by index.
    function waitForFiles(dialog, names) {
        const files = part(dialog, "fileListView")
        tryVerify(() => {
            files.forceLayout()
            if (files.count !== names.length)
                return false
            for (let i = 0; i < names.length; ++i) {
                const row = files.itemAtIndex(i)
                if (!row || row.fileName !== names[i])
                    return false
            }
            return true
        })
    }

    function clickFile(dialog, index) {
        const files = part(dialog, "fileListView")
        files.forceLayout()
        const row = files.itemAtIndex(index)
        verify(row, "row " + index)
        mouseClick(row)
    }

    // As the user does: a click on the library's row.
    function chooseLibrary(dialog, index) {
        const libraries = part(dialog, "folderListView")
        libraries.forceLayout()
        const row = libraries.itemAtIndex(index)
        verify(row, "library " + index)
        mouseClick(row)
        compare(part(dialog, "libraryExplorer").selectedFolder.toString(), row.fileUrl.toString())
    }

    function test_import_firstShowing() {
        makeLibrary("Line", [])
        const dialog = createDialog(importComponent, 1)
        compare(dialog.title, "IMPORT_ZIP_PACKAGE")
        compare(dialog.width, 900)
        compare(dialog.height, 550)
        compare(part(dialog, "libraryExplorer").state, "import")
        compare(pathSelector(dialog).titleText, "SELECT_SOURCE_ZIP")
        compare(pathSelector(dialog).textFieldText, "")
        compare(dialog.selectedZipFile, undefined)
        compare(dialog.selectedDestinationPath.toString(), workspace + "/Line")
        verify(!acceptButton(dialog).enabled)
        compare(acceptButton(dialog).opacity, Constants.disabledItemOpacity)
        const fileDialog = part(dialog, "fileDialog")
        compare(fileDialog.fileMode, FileBrowserDialog.OpenFile)
        compare(fileDialog.nameFilters, ["Zip files (*.zip)"])
        dialog.dialog.reject()
    }

    function test_export_firstShowing() {
        makeLibrary("Line", ["a"])
        const dialog = createDialog(exportComponent, 1)
        compare(dialog.title, "CREATE_ZIP_PACKAGE")
        compare(dialog.width, 900)
        compare(dialog.height, 550)
        compare(part(dialog, "libraryExplorer").state, "export")
        compare(pathSelector(dialog).titleText, "PACKAGE_DESTINATION")
        compare(pathSelector(dialog).textFieldText, "")
        waitForFiles(dialog, ["a.pro"])
        compare(dialog.selectedProjectFiles, [])
        compare(dialog.selectedDestinationPath, undefined)
        verify(!acceptButton(dialog).enabled)
        compare(acceptButton(dialog).opacity, Constants.disabledItemOpacity)
        const saver = part(dialog, "fileDialog")
        compare(saver.nameFilter, "Zip files (*.zip)")
        compare(saver.suffix, "zip")
        // The accept button names the action; the test runs without a catalogue.
        compare(saverButton(saver, "acceptButton").text, "EXPORT")
        compare(saverButton(saver, "cancelButton").text, "CANCEL")
        dialog.dialog.reject()
    }

    function test_importNeedsPackageAndLibrary_data() {
        return [
            { tag: "neither", packageChosen: false, libraryCurrent: false, enabled: false },
            { tag: "package only", packageChosen: true, libraryCurrent: false, enabled: false },
            { tag: "library only", packageChosen: false, libraryCurrent: true, enabled: false },
            { tag: "both", packageChosen: true, libraryCurrent: true, enabled: true }
        ]
    }

    // Where a library is listed one is always chosen; without any, nothing is.
    function test_importNeedsPackageAndLibrary(data) {
        if (data.libraryCurrent)
            makeLibrary("Line", [])
        const dialog = createDialog(importComponent, data.libraryCurrent ? 1 : 0)
        if (data.packageChosen)
            chooseFile(dialog, workspace + "/package.zip")
        compare(acceptButton(dialog).enabled, data.enabled)
        compare(acceptButton(dialog).opacity, data.enabled ? 1.0 : Constants.disabledItemOpacity)
        // The prompt for a first library may have come up meanwhile.
        const prompt = part(dialog, "newFolderDialog")
        if (prompt.visible)
            prompt.dialog.reject()
        dialog.dialog.reject()
    }

    function test_exportNeedsProjectsAndPackage_data() {
        return [
            { tag: "nothing", clicks: [], packageChosen: false, enabled: false },
            { tag: "package only", clicks: [], packageChosen: true, enabled: false },
            { tag: "project only", clicks: [0], packageChosen: false, enabled: false },
            { tag: "project and package", clicks: [0], packageChosen: true, enabled: true },
            { tag: "two projects and package", clicks: [1, 0], packageChosen: true, enabled: true },
            { tag: "project deselected again", clicks: [1, 1], packageChosen: true, enabled: false }
        ]
    }

    function test_exportNeedsProjectsAndPackage(data) {
        makeLibrary("Line", ["a", "b"])
        const dialog = createDialog(exportComponent, 1)
        waitForFiles(dialog, ["a.pro", "b.pro"])
        for (const index of data.clicks)
            clickFile(dialog, index)
        if (data.packageChosen)
            chooseFile(dialog, workspace + "/package.zip")
        compare(acceptButton(dialog).enabled, data.enabled)
        compare(acceptButton(dialog).opacity, data.enabled ? 1.0 : Constants.disabledItemOpacity)
        dialog.dialog.reject()
    }

    function test_chosenFileShownInNativeForm_data() {
        return [{ tag: "import", component: importComponent }, { tag: "export", component: exportComponent }]
    }

    function test_chosenFileShownInNativeForm(data) {
        makeLibrary("Line", [])
        const dialog = createDialog(data.component, 1)
        const chosen = workspace + "/with blank.zip"
        chooseFile(dialog, chosen)
        const selected = isImport(dialog) ? dialog.selectedZipFile : dialog.selectedDestinationPath
        compare(selected.toString(), Qt.url(chosen).toString())
        compare(pathSelector(dialog).textFieldText, fileSystemManager.nativeLocalPathName(Qt.url(chosen)))
        verify(pathSelector(dialog).textFieldText.endsWith("/with blank.zip"))

        // A cancelled file dialog changes nothing.
        verify(testFiles.writeFile(workspace + "/other.zip", "not a package"))
        const browser = openSaver(dialog, workspace)
        if (isImport(dialog))
            clickEntry(browser, "other.zip")
        else
            typeName(browser, "other")
        mouseClick(saverButton(browser, "cancelButton"))
        tryCompare(browser, "visible", false)
        const kept = isImport(dialog) ? dialog.selectedZipFile : dialog.selectedDestinationPath
        compare(kept.toString(), Qt.url(chosen).toString())
        verify(pathSelector(dialog).textFieldText.endsWith("/with blank.zip"))
        dialog.dialog.reject()
    }

    // Nothing is reset: closed, the choices stay readable; shown again, they are offered again.
    function test_importKeepsItsChoices() {
        makeLibrary("A", [])
        makeLibrary("B", [])
        const dialog = createDialog(importComponent, 2)
        chooseLibrary(dialog, 1)
        chooseFile(dialog, workspace + "/package.zip")
        verify(acceptButton(dialog).enabled)
        const accepted = createTemporaryObject(spyComponent, testCase, { target: dialog.dialog, signalName: "accepted" })
        mouseClick(acceptButton(dialog))
        compare(accepted.count, 1)
        tryCompare(dialog, "visible", false)
        compare(dialog.selectedZipFile.toString(), workspace + "/package.zip")
        compare(dialog.selectedDestinationPath.toString(), workspace + "/B")

        dialog.show()
        tryCompare(dialog.dialog, "opened", true)
        compare(dialog.selectedDestinationPath.toString(), workspace + "/B")
        compare(part(dialog, "folderListView").currentIndex, 1)
        verify(pathSelector(dialog).textFieldText.endsWith("/package.zip"))
        verify(acceptButton(dialog).enabled)
        dialog.dialog.reject()
        // A rejection leaves the choices as well.
        compare(dialog.selectedDestinationPath.toString(), workspace + "/B")
    }

    function test_exportKeepsItsChoices() {
        makeLibrary("Line", ["c", "a", "b"])
        const dialog = createDialog(exportComponent, 1)
        waitForFiles(dialog, ["a.pro", "b.pro", "c.pro"])
        clickFile(dialog, 2)
        clickFile(dialog, 0)
        chooseFile(dialog, workspace + "/out.zip")
        // In the explorer's order, not in the order of the clicks.
        compare(dialog.selectedProjectFiles.map(fileName), ["a.pro", "c.pro"])
        compare(dialog.selectedDestinationPath.toString(), workspace + "/out.zip")
        mouseClick(acceptButton(dialog))
        tryCompare(dialog, "visible", false)
        compare(dialog.selectedProjectFiles.map(fileName), ["a.pro", "c.pro"])

        dialog.show()
        tryCompare(dialog.dialog, "opened", true)
        compare(dialog.selectedProjectFiles.map(fileName), ["a.pro", "c.pro"])
        verify(pathSelector(dialog).textFieldText.endsWith("/out.zip"))
        verify(acceptButton(dialog).enabled)
        dialog.dialog.reject()
    }

    function test_exportSelectionEmptiedByAnotherLibrary() {
        makeLibrary("A", ["a"])
        makeLibrary("B", ["b"])
        const dialog = createDialog(exportComponent, 2)
        waitForFiles(dialog, ["a.pro"])
        clickFile(dialog, 0)
        chooseFile(dialog, workspace + "/out.zip")
        verify(acceptButton(dialog).enabled)
        chooseLibrary(dialog, 1)
        compare(dialog.selectedProjectFiles, [])
        verify(!acceptButton(dialog).enabled)
        dialog.dialog.reject()
    }

    // The owners' calls with what the dialogs hold: export a project, import the package into
    // another library, then again, which asks about the files that would be replaced.
    function test_packageRoundTrip() {
        makeLibrary("Source", [])
        makeLibrary("Target", [])
        fileSystemManager.onCreateProjectClicked(rendererWrapper, workspace + "/Source", "line",
                                                 RendererWrapper.PrinterType.Halvar, 200, 7)
        verify(testFiles.exists(workspace + "/Source/line.pro"))

        const shown = createTemporaryObject(spyComponent, testCase, { target: messageEngine, signalName: "display" })
        messageEngine.enabled = true

        const exporter = createDialog(exportComponent, 2)
        waitForFiles(exporter, ["line.pro"])
        clickFile(exporter, 0)
        chooseFile(exporter, workspace + "/line.zip")
        exporter.dialog.accepted.connect(() => fileSystemManager.onExportClicked(exporter.selectedProjectFiles,
                                                                                  exporter.selectedDestinationPath))
        shown.clear()
        mouseClick(acceptButton(exporter))
        compare(shown.count, 1)
        compare(shown.signalArguments[0][0], MessageEngineInterface.ExportOperationSuccess)
        verify(testFiles.exists(workspace + "/line.zip"))

        const importer = createDialog(importComponent, 2)
        chooseLibrary(importer, 1)
        chooseFile(importer, workspace + "/line.zip")
        importer.dialog.accepted.connect(() => fileSystemManager.onImportZipClicked(
                                             importer.selectedZipFile, importer.selectedDestinationPath,
                                             FileSystemManager.ImportOptions.None))
        shown.clear()
        mouseClick(acceptButton(importer))
        // Told once the import, which runs beside the window, has ended.
        tryCompare(shown, "count", 1)
        compare(shown.signalArguments[0][0], MessageEngineInterface.ImportOperationSuccess)
        verify(testFiles.exists(workspace + "/Target/line.pro"))

        importer.show()
        tryCompare(importer.dialog, "opened", true)
        shown.clear()
        mouseClick(acceptButton(importer))
        tryCompare(shown, "count", 1)
        messageEngine.enabled = false
        compare(shown.signalArguments[0][0], MessageEngineInterface.ImportFilesConflict)
    }

    // A package that does not exist yet: the typed name, given the suffix when it lacks it, is
    // what the export writes.
    function test_exportToTypedName_data() {
        return [
            { tag: "no suffix", typed: "line", written: "line.zip" },
            { tag: "suffix", typed: "line.zip", written: "line.zip" },
            { tag: "suffix in capitals", typed: "Line.ZIP", written: "Line.ZIP" },
            { tag: "blanks around", typed: "  my line ", written: "my line.zip" },
            { tag: "other suffix", typed: "line.tar", written: "line.tar.zip" },
            { tag: "number sign and percent", typed: "a#1%b", written: "a#1%b.zip" }
        ]
    }

    function test_exportToTypedName(data) {
        makeLibrary("Source", [])
        fileSystemManager.onCreateProjectClicked(rendererWrapper, workspace + "/Source", "line",
                                                 RendererWrapper.PrinterType.Halvar, 200, 7)
        const exporter = createDialog(exportComponent, 1)
        waitForFiles(exporter, ["line.pro"])
        clickFile(exporter, 0)
        const saver = openSaver(exporter, workspace)
        typeName(saver, data.typed)
        verify(saverButton(saver, "acceptButton").enabled)
        mouseClick(saverButton(saver, "acceptButton"))
        tryCompare(saver, "visible", false)

        const written = Qt.url(workspace + "/" + encodeURIComponent(data.written))
        compare(exporter.selectedDestinationPath.toString(), written.toString())
        compare(pathSelector(exporter).textFieldText, fileSystemManager.nativeLocalPathName(written))
        verify(pathSelector(exporter).textFieldText.endsWith("/" + data.written))
        verify(acceptButton(exporter).enabled)
        exporter.dialog.accepted.connect(() => fileSystemManager.onExportClicked(exporter.selectedProjectFiles,
                                                                                  exporter.selectedDestinationPath))
        mouseClick(acceptButton(exporter))
        verify(testFiles.exists(written))
    }

    // Only a name is typed: nothing, blanks and paths leave the accept button disabled.
    function test_unusableNamesAcceptNothing_data() {
        return [
            { tag: "empty", typed: "" },
            { tag: "blanks", typed: "   " },
            { tag: "path", typed: "sub/line" },
            { tag: "backslash path", typed: "sub\\line" },
            { tag: "parent folder", typed: ".." }
        ]
    }

    function test_unusableNamesAcceptNothing(data) {
        makeLibrary("Line", [])
        const exporter = createDialog(exportComponent, 1)
        const saver = openSaver(exporter, workspace)
        typeName(saver, data.typed)
        const button = saverButton(saver, "acceptButton")
        verify(!button.enabled)
        compare(button.opacity, Constants.disabledItemOpacity)
        saver.acceptName()
        verify(saver.visible)
        compare(exporter.selectedDestinationPath, undefined)
        saver.dialog.reject()
        exporter.dialog.reject()
    }

    // The core says at acceptance whether the name is taken, as the file system compares names:
    // whatever the listing shows, hides or has not read yet. A taken name is replaced only when
    // the user says so; a folder of that name is refused.
    function test_existingPackageAsksFirst_data() {
        return [
            { tag: "cancel keeps the dialog open", existing: "old.zip", typed: "old", late: false, asks: true,
              replace: false },
            { tag: "replace takes the file", existing: "old.zip", typed: "old", late: false, asks: true,
              replace: true },
            { tag: "other letter case is another file", existing: "old.zip", typed: "OLD.ZIP", late: false,
              asks: false },
            { tag: "hidden file", existing: ".hidden.zip", typed: ".hidden", late: false, asks: true, replace: true },
            { tag: "named before the listing has it", existing: "late.zip", typed: "late", late: true, asks: true,
              replace: true }
        ]
    }

    function test_existingPackageAsksFirst(data) {
        makeLibrary("Line", [])
        if (!data.late)
            verify(testFiles.writeFile(workspace + "/" + data.existing, "not a package"))
        const exporter = createDialog(exportComponent, 1)
        const saver = openSaver(exporter, workspace)
        if (data.late)
            verify(testFiles.writeFile(workspace + "/" + data.existing, "not a package"))
        typeName(saver, data.typed)
        mouseClick(saverButton(saver, "acceptButton"))
        const question = findChild(saver, "replaceQuestion")
        const written = data.typed.endsWith(".zip") || data.typed.endsWith(".ZIP") ? data.typed : data.typed + ".zip"
        if (!data.asks) {
            verify(!question.visible)
            tryCompare(saver, "visible", false)
            compare(exporter.selectedDestinationPath.toString(), workspace + "/" + written)
            exporter.dialog.reject()
            return
        }
        tryCompare(question.dialog, "opened", true)
        verify(question.content.indexOf("\"" + written + "\"") >= 0)
        verify(saver.visible)
        compare(exporter.selectedDestinationPath, undefined)

        mouseClick(findChild(question.dialog.footer, data.replace ? "replaceButton" : "keepButton"))
        tryCompare(question, "visible", false)
        compare(saver.visible, !data.replace)
        if (data.replace) {
            compare(exporter.selectedDestinationPath.toString(), workspace + "/" + written)
        } else {
            compare(exporter.selectedDestinationPath, undefined)
            saver.dialog.reject()
        }
        exporter.dialog.reject()
    }

    function test_folderOfTheNameIsRefused() {
        makeLibrary("Line", [])
        const folder = testFiles.newFolder().toString()
        verify(testFiles.makeFolder(folder + "/d.zip"))
        const exporter = createDialog(exportComponent, 1)
        const saver = openSaver(exporter, folder)
        typeName(saver, "d")
        mouseClick(saverButton(saver, "acceptButton"))
        const refusal = findChild(saver, "folderRefusal")
        tryCompare(refusal.dialog, "opened", true)
        verify(!findChild(saver, "replaceQuestion").visible)
        compare(refusal.content, messageEngine.getMessage(MessageEngineInterface.NameIsFolder, ["d.zip"]).message)
        mouseClick(findChild(refusal.dialog.footer, "okButton"))
        tryCompare(refusal, "visible", false)
        verify(saver.visible)
        compare(exporter.selectedDestinationPath, undefined)
        saver.dialog.reject()
        exporter.dialog.reject()
    }

    // Folders are entered by a double click and left by the button beside the path.
    function test_saverBrowsesFolders() {
        makeLibrary("Line", [])
        const exporter = createDialog(exportComponent, 1)
        const saver = openSaver(exporter, workspace)
        const list = saver.dialog.contentItem
        let line = null
        tryVerify(() => {
            list.forceLayout()
            for (let i = 0; i < list.count; ++i) {
                const entry = list.itemAtIndex(i)
                if (entry && entry.text === "Line/")
                    line = entry
            }
            return line !== null
        })
        mouseDoubleClickSequence(line)
        compare(saver.currentFolder.toString(), workspace + "/Line")
        compare(findChild(saver.dialog.header, "folderPath").text,
                fileSystemManager.nativeLocalPathName(Qt.url(workspace + "/Line")))
        const up = findChild(saver.dialog.header, "upButton")
        verify(up.enabled)
        // The test's clicks are stamped a double-click interval apart: this is no third click.
        mouseClick(up)
        compare(saver.currentFolder.toString(), workspace)
        saver.dialog.reject()
        exporter.dialog.reject()
    }

    // Only a click highlights a row: opening the browser again shows the picked package and no
    // folder, and a folder's highlight lasts until another folder is clicked.
    function test_browserHighlightsOnlyWhatWasClicked() {
        makeLibrary("Line", [])
        const folder = testFiles.newFolder().toString()
        for (const name of ["a", "b"])
            verify(testFiles.makeFolder(folder + "/" + name))
        verify(testFiles.writeFile(folder + "/pkg.zip", "not a package"))
        const importer = createDialog(importComponent, 1)
        const highlightedRows = browser => {
            const list = browser.dialog.contentItem
            list.forceLayout()
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                const entry = list.itemAtIndex(i)
                if (entry && entry.highlighted)
                    rows.push(entry.text)
            }
            return rows
        }
        let browser = openSaver(importer, folder)
        entryOf(browser, "a/")
        compare(highlightedRows(browser), [])
        clickEntry(browser, "pkg.zip")
        compare(highlightedRows(browser), ["pkg.zip"])
        mouseClick(saverButton(browser, "acceptButton"))
        tryCompare(browser, "visible", false)

        browser = openSaver(importer, folder)
        entryOf(browser, "a/")
        compare(highlightedRows(browser), ["pkg.zip"])
        clickEntry(browser, "b/")
        compare(highlightedRows(browser), ["b/", "pkg.zip"])
        browser.dialog.reject()
        importer.dialog.reject()
    }

    // The browser's list by keys alone: Tab reaches it, the arrows move the framed row, Space picks
    // as a click does, Return enters a folder or chooses a file as a double click does.
    function test_browserByKeyboard_data() {
        return [
            { tag: "space picks a file", keys: [Qt.Key_End, Qt.Key_Space], picked: ["pkg.zip"], folder: "" },
            { tag: "space picks a folder", keys: [Qt.Key_Down, Qt.Key_Space], picked: ["b/"], folder: "" },
            { tag: "arrows alone pick nothing", keys: [Qt.Key_Down, Qt.Key_Down], picked: [], folder: "" },
            { tag: "return enters a folder", keys: [Qt.Key_Home, Qt.Key_Return], picked: [], folder: "/a" },
            { tag: "return chooses a file", keys: [Qt.Key_End, Qt.Key_Return], chosen: "pkg.zip" },
            // A click gives the list the keys at the clicked row, as on any desktop.
            { tag: "clicked folder, then down and space", click: "a/", keys: [Qt.Key_Down, Qt.Key_Space],
              picked: ["b/"], folder: "" },
            { tag: "clicked file, then return on the folder above", click: "pkg.zip",
              keys: [Qt.Key_Up, Qt.Key_Up, Qt.Key_Return], picked: [], folder: "/a" }
        ]
    }

    function test_browserByKeyboard(data) {
        makeLibrary("Line", [])
        const folder = testFiles.newFolder().toString()
        for (const name of ["a", "b"])
            verify(testFiles.makeFolder(folder + "/" + name))
        verify(testFiles.writeFile(folder + "/pkg.zip", "not a package"))
        verify(testFiles.writeFile(folder + "/a/inner.zip", "not a package"))
        const importer = createDialog(importComponent, 1)
        const browser = openSaver(importer, folder)
        entryOf(browser, "pkg.zip")
        browser.requestActivate()
        tryVerify(() => browser.active)
        const list = browser.dialog.contentItem
        if (data.click !== undefined) {
            const entry = entryOf(browser, data.click)
            mouseClick(entry)
            tryVerify(() => list.rowsHaveFocus, 5000, "reached with a click")
            compare(list.currentItem, entry)
        } else {
            for (let tabs = 0; tabs < 10 && !list.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(list.activeFocus, "reached with Tab")
        }
        for (const key of data.keys)
            keyClick(key)
        if (data.chosen !== undefined) {
            tryCompare(browser, "visible", false)
            compare(fileName(importer.selectedZipFile), data.chosen)
            importer.dialog.reject()
            return
        }
        compare(browser.currentFolder.toString(), folder + data.folder)
        if (data.folder !== "")
            entryOf(browser, "inner.zip")
        tryVerify(() => list.currentItem !== null && list.highlightItem.y === list.currentItem.y)
        verify(list.highlightItem.children[0].visible)
        verify(browser.visible)
        const picked = []
        for (let i = 0; i < list.count; ++i) {
            const entry = list.itemAtIndex(i)
            if (entry && entry.highlighted)
                picked.push(entry.text)
        }
        compare(picked, data.picked)
        browser.dialog.reject()
        importer.dialog.reject()
    }

    // Names come from outside: a file "<b>pkg.zip" and a folder "<i>lib" are shown as typed, in the
    // browser of the import and in the save dialog of the export.
    function test_namesShownAsPlainText_data() {
        return [{ tag: "import", component: importComponent }, { tag: "export", component: exportComponent }]
    }

    function test_namesShownAsPlainText(data) {
        makeLibrary("Line", [])
        const folder = testFiles.newFolder().toString()
        verify(testFiles.writeFile(folder + "/<b>pkg.zip", "not a package"))
        verify(testFiles.makeFolder(folder + "/<i>lib"))
        const dialog = createDialog(data.component, 1)
        const browser = openSaver(dialog, folder)
        for (const shown of ["<b>pkg.zip", "<i>lib/"]) {
            const text = findChild(entryOf(browser, shown), "entryText")
            compare(text.textFormat, Text.PlainText)
            metrics.font = text.font
            metrics.text = shown
            fuzzyCompare(text.implicitWidth - text.leftPadding - text.rightPadding, metrics.advanceWidth, 1)
        }
        clickEntry(browser, "<b>pkg.zip")
        compare(findChild(browser.dialog.footer, "fileNameField").text,
                isImport(dialog) ? "\"<b>pkg.zip\"" : "<b>pkg.zip")
        mouseClick(saverButton(browser, "acceptButton"))
        if (!isImport(dialog)) {
            const question = findChild(browser, "replaceQuestion")
            tryCompare(question.dialog, "opened", true)
            mouseClick(findChild(question.dialog.footer, "replaceButton"))
        }
        tryCompare(browser, "visible", false)
        const chosen = isImport(dialog) ? dialog.selectedZipFile : dialog.selectedDestinationPath
        compare(decodeURIComponent(fileName(chosen)), "<b>pkg.zip")
        verify(pathSelector(dialog).textFieldText.endsWith("/<b>pkg.zip"))
        dialog.dialog.reject()
    }

    TextMetrics {
        id: metrics
    }
}
