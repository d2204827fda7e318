import QtQuick
import QtQuick.Controls
import QtTest
import Content
import CustomComponents
import Message
import MessageEngineInterface

// The main window's display of the core's messages, with the real process-wide engine.
TestCase {
    id: testCase

    name: "MessageManager"
    when: windowShown

    Component {
        id: contentComponent

        Content { }
    }

    // Windows that existed before the test's messages; boxes of earlier tests are not counted.
    property var windowsBefore: []

    function init() {
        // Whatever an earlier window left queued is delivered to nobody.
        testMessageEngine.enabled = true
        testMessageEngine.enabled = false
        windowsBefore = messageProbe.windows()
    }

    // With messages queued, boxes may already show by the time the window has rendered on a
    // slow machine: the baseline stays that of init(), and only visible boxes count.
    function createWindow(messagesQueued) {
        const window = createTemporaryObject(contentComponent, testCase, {
            fileSystemManager: testFileSystemManager,
            versionInfo: testVersionInfo,
            legalInfo: testLegalInfo,
            messageEngine: testMessageEngine
        })
        verify(window)
        verify(waitForRendering(window.contentItem))
        // The boxes the window's commands own from the start are not messages.
        if (!messagesQueued)
            windowsBefore = messageProbe.windows()
        return window
    }

    // The message boxes made since the window, in the order their windows were made.
    function newBoxes() {
        return messageProbe.windows().filter(w => windowsBefore.indexOf(w) === -1
                                             && w instanceof CustomMessageDialog)
    }

    function visibleNewBoxes() {
        return newBoxes().filter(box => box.visible)
    }

    function textOf(box) {
        const pending = [box.dialog.contentItem]
        while (pending.length > 0) {
            const item = pending.shift()
            if (item instanceof Text)
                return item
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return null
    }

    function test_engineEnabledAfterDelay() {
        const window = createWindow()
        // Enabling follows the window's completion, not its creation.
        tryCompare(testMessageEngine, "enabled", true)
        window.close()
    }

    function test_queuedMessagesShownInPostingOrder() {
        const fileName = "<b>Workspace</b> & <i>more</i>"
        const posted = [
            { id: MessageEngineInterface.ProjectPathInformation, parameters: [fileName], type: Message.Information },
            { id: MessageEngineInterface.GlobalVariablesInitializationError, parameters: [], type: Message.Warning },
            { id: MessageEngineInterface.FileOpeningError, parameters: [], type: Message.Error },
            { id: MessageEngineInterface.ProjectSaveChangesConfirmation, parameters: [], type: Message.Question }
        ]
        for (const message of posted)
            messageProbe.post(message.id, message.parameters)

        const window = createWindow(true)
        // On a slow machine the half-second delay may already be over here.
        if (!testMessageEngine.enabled)
            compare(visibleNewBoxes().length, 0, "shown before the engine is enabled")
        tryCompare(testMessageEngine, "enabled", true)

        tryVerify(() => visibleNewBoxes().length === posted.length, 5000, "every queued message shown")
        const boxes = visibleNewBoxes()
        for (let i = 0; i < posted.length; ++i) {
            const expected = testMessageEngine.getMessage(posted[i].id, posted[i].parameters)
            compare(boxes[i].messageType, posted[i].type, "type of box " + i)
            compare(boxes[i].content, expected.message, "text of box " + i)
            compare(boxes[i].transientParent, window, "owner of box " + i)
            const text = textOf(boxes[i])
            verify(text)
            compare(text.textFormat, Text.PlainText)
            compare(text.text, expected.message)
        }

        // One OK button, which accepts.
        const footer = boxes[0].dialog.footer
        compare(footer.count, 1)
        compare(footer.itemAt(0).text, "OK")
        compare(footer.itemAt(0).DialogButtonBox.buttonRole, DialogButtonBox.AcceptRole)
    }

    function test_messageWhileEnabledShownAtOnce() {
        createWindow()
        tryCompare(testMessageEngine, "enabled", true)
        messageProbe.post(MessageEngineInterface.FileSavingError, [])
        const boxes = visibleNewBoxes()
        compare(boxes.length, 1)
        compare(boxes[0].messageType, Message.Error)
        compare(boxes[0].content, testMessageEngine.getMessage(MessageEngineInterface.FileSavingError).message)
    }

    function test_endedBoxIsDestroyed_data() {
        return [
            { tag: "OK clicked", end: "ok" },
            { tag: "closed by the title bar", end: "close" }
        ]
    }

    function test_endedBoxIsDestroyed(data) {
        createWindow()
        tryCompare(testMessageEngine, "enabled", true)
        messageProbe.post(MessageEngineInterface.FileOpeningError, [])
        messageProbe.post(MessageEngineInterface.ExportOperationSuccess, [])
        const boxes = visibleNewBoxes()
        compare(boxes.length, 2)
        const ended = boxes[0]
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { }", testCase)
        spy.target = ended.dialog
        spy.signalName = data.end === "ok" ? "accepted" : "rejected"

        if (data.end === "ok") {
            verify(waitForRendering(ended.contentItem))
            const button = ended.dialog.footer.itemAt(0)
            mouseClick(button)
        } else {
            ended.close()
        }
        compare(spy.count, 1)
        verify(!ended.visible)

        // Only the ended box goes, and it leaves no hidden window behind.
        tryVerify(() => newBoxes().length === 1)
        verify(newBoxes()[0] === boxes[1])
        verify(boxes[1].visible)
    }

    // Either question of an import is shown once, in the import's own box, whose answers go back to it.
    function test_importConflictShownOnce_data() {
        return [
            { tag: "files", id: MessageEngineInterface.ImportFilesConflict,
              parameters: ["package.zip", "Library", "1", "- \"<b>font</b>.ttf\""] },
            { tag: "folders among them", id: MessageEngineInterface.ImportFilesConflictFolders,
              parameters: ["package.zip", "Library", "2", "- \"a.ttf\"\n- \"b.png\"", "1", "- \"b.png\""] }
        ]
    }

    function test_importConflictShownOnce(data) {
        const window = createWindow()
        tryCompare(testMessageEngine, "enabled", true)
        const expected = testMessageEngine.getMessage(data.id, data.parameters).message
        messageProbe.post(data.id, data.parameters)
        const shown = messageProbe.windows().filter(w => w instanceof CustomMessageDialog && w.visible
                                                    && w.content === expected)
        compare(shown.length, 1)
        compare(shown[0].messageType, Message.Question)
        // REPLACE and SKIP, not a plain OK.
        compare(shown[0].dialog.footer.count, 2)
        shown[0].visible = false
    }
}
