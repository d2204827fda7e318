import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import MessageEngineInterface

// Shows the core's messages. The engine is enabled only after a short delay, so that messages
// posted during start-up wait until the main window can show them.
Item {
    id: root

    Timer {
        id: delayMessageEngine

        interval: 500
        repeat: false
        onTriggered: messageEngine.enabled = true
    }

    Connections {
        target: messageEngine

        function onDisplay(messageId, message) {
            const questionBox = root.questionBoxFor(messageId)
            if (questionBox) {
                // Reused: a later message replaces the text; the box's own buttons decide.
                questionBox.content = message.message
                questionBox.show()
                return
            }
            // Without the action's question box the question is still shown, as a plain message.
            root.showMessage(message)
        }
    }

    Component {
        id: messageComponent

        CustomMessageDialog {
            id: messageBox

            property var message

            content: message ? message.message : ""

            dialog.footer: DialogButtonBox {
                Button {
                    text: qsTrId(Translations.ok)
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                }
            }

            // The delay lets the closing window finish before the box goes away.
            dialog.onAccepted: messageBox.destroy(100)
            dialog.onRejected: messageBox.destroy(100)
        }
    }

    // The question box of the action that answers a message, when the actions offer one.
    function questionBoxFor(messageId) {
        if (typeof actions === "undefined" || !actions)
            return null
        let box = null
        switch (messageId) {
        case MessageEngineInterface.ImportFilesConflict:
        case MessageEngineInterface.ImportFilesConflictFolders:
            box = actions.importPackage ? actions.importPackage.importConflictsMessage : null
            break
        case MessageEngineInterface.ProjectFileChangedOnDisk:
            box = actions.projectChangedElsewhereQuestion
            break
        case MessageEngineInterface.GlobalVariableFileChangedOnDisk:
            box = actions.openGlobalVariable ? actions.openGlobalVariable.variableChangedElsewhereQuestion : null
            break
        }
        return box ? box : null
    }

    function showMessage(message) {
        const window = root.Window.window
        // The box always has an owner, so it lives until it ends and destroys itself.
        const owner = window ? (window.activeFocusItem ? window.activeFocusItem : window.contentItem) : root
        // A burst of queued messages opens over the main window, not each box over the last.
        const box = messageComponent.createObject(owner, {
            message: message,
            messageType: message.messageType,
            openedBy: window
        })
        box.show()
    }

    Component.onCompleted: delayMessageEngine.start()
}
