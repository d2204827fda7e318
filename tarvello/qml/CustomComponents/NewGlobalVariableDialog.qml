import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomControls
import GlobalsManager

// Collects and checks the library, name and type of a new global variable; creates nothing itself.
CustomDialog {
    id: root

    property alias selectedFolder: libraryExplorer.selectedFolder
    property alias selectedVariableName: variableName.text
    property alias selectedVariable: variableTypeComboBox.currentValue
    property alias namesIgnoreCase: libraryExplorer.namesIgnoreCase

    // A cancelled name is not offered again.
    dialog.onRejected: variableName.discardEdit()

    title: qsTrId(Translations.newGlobalVariable)

    dialog.footer: DialogButtonBox {
        Button {
            objectName: "createVariableButton"
            text: qsTrId(Translations.create)
            enabled: libraryExplorer.selectedFolder !== undefined && variableName.acceptableInput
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

        // Rises with every change of the listed variable files. An emptied folder is not always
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

                    width: parent.width
                    text: qsTrId(Translations.selectVariableDestination)
                }

                LibraryExplorer {
                    id: libraryExplorer

                    anchors.top: destinationCaption.bottom
                    anchors.topMargin: 5
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    state: "newGlobalVariable"
                }
            }

            RowLayout {
                id: entries

                // Without stretch factors (Qt 6.4) the shares 3 : 1 are fixed widths.
                readonly property real share: (content.width - spacing) / 4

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
                        text: qsTrId(Translations.variableName)
                    }

                    CustomTextField {
                        id: variableName

                        objectName: "variableName"
                        Layout.fillWidth: true
                        // A name taken is kept as typed and marked; a refused character is told.
                        refusal: !acceptableInput && text !== "" ? qsTrId(Translations.nameTakenMsg) : ""
                        keystrokeRefusal: typed => Common.newEntityKeystrokeRefusal(typed)
                        validator: RegularExpressionValidator {
                            id: fileRegularExpressionValidator

                            regularExpression: {
                                fileModelRevision.value
                                return libraryExplorer.newNameRule(libraryExplorer.fileModel)
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "typeColumn"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: entries.share
                    Layout.minimumWidth: Layout.preferredWidth
                    Layout.maximumWidth: Layout.preferredWidth
                    spacing: 10

                    Text {
                        Layout.fillWidth: true
                        text: qsTrId(Translations.variableType)
                    }

                    ComboBox {
                        id: variableTypeComboBox

                        objectName: "variableTypeComboBox"
                        Layout.fillWidth: true
                        textRole: "displayedText"
                        valueRole: "value"
                        // Bare ids: the style's combo box looks them up when shown.
                        model: [
                            { displayedText: Translations.counter, value: GlobalsManager.GlobalVariableTypes.Counter },
                            { displayedText: Translations.shiftCode,
                              value: GlobalsManager.GlobalVariableTypes.ShiftCode },
                            { displayedText: Translations.calendar, value: GlobalsManager.GlobalVariableTypes.Calendar }
                        ]
                    }
                }
            }
        }
    }
}
