import QtQuick
import QtQuick.Controls
import Common

// Shown while a package import runs, from its start to its end: how much of the package has been
// read, and CANCEL, which stops the import with the library as it was (Escape and the window's button
// ask the same). It stays until the import has ended, so nothing else reaches the library meanwhile.
CustomDialog {
    id: root

    // The core's import: busy, done, total and cancel().
    property QtObject job: null
    property bool cancelRequested: false

    function requestCancel() {
        if (!root.job || !root.job.busy)
            return
        root.job.cancel()
        root.cancelRequested = true
    }

    title: qsTrId(Translations.importZipPackage)
    minimumWidth: 500
    minimumHeight: 170
    allowsClosing: () => {
        root.requestCancel()
        return !root.job || !root.job.busy
    }

    dialog.closePolicy: Popup.NoAutoClose
    dialog.footer: DialogButtonBox {
        Button {
            objectName: "cancelImportButton"
            text: qsTrId(Translations.cancel)
            enabled: !root.cancelRequested
            opacity: enabled ? 1.0 : Constants.disabledItemOpacity
            // Not a rejection: the window stays until the import has ended.
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: root.requestCancel()
        }
    }

    dialog.contentItem: Column {
        spacing: 20

        Text {
            width: parent.width
            text: qsTrId(Translations.importingPackage)
            wrapMode: Text.Wrap
        }

        ProgressBar {
            objectName: "importProgressBar"
            width: parent.width
            from: 0
            to: root.job && root.job.total > 0 ? root.job.total : 1
            value: root.job ? root.job.done : 0
        }

        Shortcut {
            sequence: "Escape"
            enabled: root.dialog.opened
            onActivated: root.requestCancel()
        }
    }

    Connections {
        target: root.job

        function onBusyChanged() {
            if (root.job.busy) {
                root.cancelRequested = false
                root.show()
            } else if (root.visible) {
                root.close()
            }
        }
    }
}
