import QtQuick
import QtTest
import FileSystemManager
import Message
import MessageEngine
import MessageEngineInterface
import VersionInfo

// The core types as the dialogs and the shell reach them, registered by the shared function.
TestCase {
    id: testCase

    name: "CoreQmlTypes"

    function test_enumerations_data() {
        return [
            { tag: "Message.Information", value: Message.Information, expected: 0 },
            { tag: "Message.Warning", value: Message.Warning, expected: 1 },
            { tag: "Message.Error", value: Message.Error, expected: 2 },
            { tag: "Message.Question", value: Message.Question, expected: 3 },
            { tag: "first message id", value: MessageEngineInterface.ProjectPathInformation, expected: 0 },
            { tag: "conflict message id", value: MessageEngineInterface.ImportFilesConflict, expected: 15 },
            { tag: "workspace path message id", value: MessageEngineInterface.InvalidWorkspacePathError, expected: 18 },
            { tag: "scoped import option", value: FileSystemManager.ImportOptions.Replace, expected: 2 }
        ]
    }

    function test_enumerations(data) {
        compare(data.value, data.expected)
    }

    function test_uncreatable_data() {
        return [
            { tag: "MessageEngine", source: "import MessageEngine; MessageEngine {}",
              reason: "MessageEngine has one instance, owned by the core" },
            { tag: "Message", source: "import Message; Message {}",
              reason: "Message is a value type made by the core" },
            { tag: "MessageEngineInterface", source: "import MessageEngineInterface; MessageEngineInterface {}",
              reason: "Error" }
        ]
    }

    // Refused by the registration itself, with its reason, not by a missing import.
    function test_uncreatable(data) {
        let reason = ""
        try {
            Qt.createQmlObject(data.source, testCase).destroy()
        } catch (error) {
            reason = error.qmlErrors[0].message
        }
        compare(reason, data.reason)
    }

    function test_creatable() {
        const created = Qt.createQmlObject("import VersionInfo; VersionInfo {}", testCase)
        verify(created)
        compare(created.version, "1.00.11.0")
        created.destroy()
    }
}
