import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomControls
import RendererWrapper

// Collects and checks the library, name, printer type, length and height of a new project; creates nothing itself.
CustomDialog {
    id: root

    property alias selectedFolder: libraryExplorer.selectedFolder
    property alias selectedProjectName: projectName.text
    property alias selectedPrinterType: printerTypeComboBox.currentValue
    property alias selectedWidth: widthCustomSpinBox.value
    property alias selectedHeight: heightComboBox.currentValue
    property alias namesIgnoreCase: libraryExplorer.namesIgnoreCase

    // A cancelled name is not offered again.
    dialog.onRejected: projectName.discardEdit()

    title: qsTrId(Translations.newProject)

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "createProjectButton"
            text: qsTrId(Translations.create)
            enabled: libraryExplorer.selectedFolder !== undefined && projectName.acceptableInput
            opacity: enabled ? 1.0 : Constants.disabledItemOpacity
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "cancelButton"
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    dialog.contentItem: Pane {
        padding: 0
        focusPolicy: Qt.ClickFocus

        background: Rectangle {
            color: root.dialog.palette.alternateBase
        }

        // Rises with every change of the listed project files. An emptied folder is not always
        // announced as a count change, so resets and row changes count as well.
        QtObject {
            id: fileModelRevision

            property int value: 0
        }

        Connections {
            target: libraryExplorer.fileModel

            function onCountChanged() { ++fileModelRevision.value }
            function onFolderChanged() { ++fileModelRevision.value }
            function onStatusChanged() { ++fileModelRevision.value }
            function onModelReset() { ++fileModelRevision.value }
            function onRowsInserted() { ++fileModelRevision.value }
            function onRowsRemoved() { ++fileModelRevision.value }
            function onDataChanged() { ++fileModelRevision.value }
        }

        ColumnLayout {
            id: content

            anchors.fill: parent
            spacing: 20

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Text {
                    id: destinationCaption

                    text: qsTrId(Translations.selectProjectDestination)
                }

                LibraryExplorer {
                    id: libraryExplorer

                    objectName: "libraryExplorer"
                    anchors.top: destinationCaption.bottom
                    anchors.topMargin: 5
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    state: "newProject"
                }
            }

            RowLayout {
                id: entries

                // Without stretch factors (Qt 6.4) the shares 3 : 1 : 1 : 1 are fixed widths.
                readonly property real share: (content.width - 3 * spacing) / 6

                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 20

                ColumnLayout {
                    objectName: "nameColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 3 * entries.share
                    Layout.minimumWidth: Layout.preferredWidth
                    Layout.maximumWidth: Layout.preferredWidth

                    Text {
                        Layout.fillWidth: true
                        text: qsTrId(Translations.name)
                    }

                    CustomTextField {
                        id: projectName

                        objectName: "projectName"
                        Layout.fillWidth: true
                        // A name taken is kept as typed and marked; a refused character is told.
                        refusal: !acceptableInput && text !== "" ? qsTrId(Translations.nameTakenMsg) : ""
                        keystrokeRefusal: typed => Common.newEntityKeystrokeRefusal(typed)
                        validator: RegularExpressionValidator {
                            id: projectNameRegularExpressionValidator

                            regularExpression: {
                                fileModelRevision.value
                                return libraryExplorer.newNameRule(libraryExplorer.fileModel)
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "printerTypeColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: entries.share
                    Layout.minimumWidth: Layout.preferredWidth
                    Layout.maximumWidth: Layout.preferredWidth
                    spacing: 10

                    Text {
                        Layout.fillWidth: true
                        text: qsTrId(Translations.printerType)
                    }

                    ComboBox {
                        id: printerTypeComboBox

                        objectName: "printerTypeComboBox"
                        Layout.fillWidth: true
                        textRole: "displayedText"
                        valueRole: "value"
                        model: [
                            { displayedText: "Halvar", value: RendererWrapper.PrinterType.Halvar },
                            { displayedText: "Merrin", value: RendererWrapper.PrinterType.Merrin }
                        ]
                    }
                }

                ColumnLayout {
                    objectName: "lengthColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: entries.share
                    Layout.minimumWidth: Layout.preferredWidth
                    Layout.maximumWidth: Layout.preferredWidth
                    spacing: 10

                    Text {
                        Layout.fillWidth: true
                        text: qsTrId(Translations.length)
                    }

                    CustomSpinBox {
                        id: widthCustomSpinBox

                        objectName: "widthCustomSpinBox"
                        Layout.preferredWidth: 80
                        from: rendererWrapper.width.min
                        to: rendererWrapper.width.max
                        value: 200
                    }
                }

                ColumnLayout {
                    objectName: "heightColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: entries.share
                    Layout.minimumWidth: Layout.preferredWidth
                    Layout.maximumWidth: Layout.preferredWidth
                    spacing: 10

                    Text {
                        Layout.fillWidth: true
                        text: qsTrId(Translations.height)
                    }

                    ComboBox {
                        id: heightComboBox

                        objectName: "heightComboBox"
                        Layout.fillWidth: true
                        textRole: "displayedText"
                        valueRole: "value"
                        // A new list on every change of printer type, so the first height is chosen again.
                        model: (printerTypeComboBox.currentValue === RendererWrapper.PrinterType.Halvar
                                ? [7, 16, 32] : [7, 16, 32, 48, 96, 128])
                            .map(pixels => ({ displayedText: pixels.toString(), value: pixels }))
                    }
                }
            }
        }
    }
}
