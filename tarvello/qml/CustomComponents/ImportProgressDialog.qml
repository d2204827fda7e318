import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common

// Shown while a package import runs: how much of the package has been read, and CANCEL, which stops
// the import with the library as it was (Escape and the window's button do the same). It opens and
// closes with the import.
CustomDialog {
    id: root

    // The core's import: busy, done, total and cancel().
    property QtObject job: null

    title: qsTrId(Translations.importZipPackage)
    minimumWidth: 500
    minimumHeight: 170

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "cancelImportButton"
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    // Also reached when the window closes at the import's end, when there is nothing to stop.
    dialog.onRejected: {
        if (root.job && root.job.busy)
            root.job.cancel()
    }

    dialog.contentItem: ColumnLayout {
        spacing: 20

        Text {
            Layout.fillWidth: true
            text: qsTrId(Translations.importingPackage)
            wrapMode: Text.Wrap
        }

        ProgressBar {
            objectName: "importProgressBar"
            Layout.fillWidth: true
            from: 0
            to: root.job && root.job.total > 0 ? root.job.total : 1
            value: root.job ? root.job.done : 0
        }
    }

    Connections {
        target: root.job

        function onBusyChanged() {
            if (root.job.busy)
                root.show()
            else if (root.visible)
                root.close()
        }
    }
}
