import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The text-file page: the file of the library's text-file folder and the lines printed from it.
// The file is only ever chosen from that folder's chooser; only the user's own actions write.
Item {
    id: root

    // Set once at creation; null once the variable has gone, after which nothing is written.
    property TextFileInterfaceWrapper objectInterface: null
    readonly property bool isValid: fileRow.isValid

    implicitHeight: sectionTitle.height + column.height

    SectionTitle {
        id: sectionTitle
        objectName: "sectionTitle"

        width: root.width
        textObject.text: qsTrId(Translations.textFile)
    }

    Column {
        id: column
        objectName: "column"

        anchors.top: sectionTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        FilePropertyWithTitle {
            id: fileRow
            objectName: "filename"

            width: column.width
            content: qsTrId(Translations.fileName)
            textField.text: root.objectInterface ? root.objectInterface.filename.value : textField.text
            isValid: root.objectInterface ? root.objectInterface.filename.isValid : true
            // The chooser lists the library's text-file folder only, so a name never leaves it.
            chooserState: "textFiles"

            Connections {
                target: fileRow.fileSelector ? fileRow.fileSelector.dialog : null

                function onAccepted() {
                    if (root.objectInterface)
                        root.objectInterface.filename.value = fileRow.fileSelector.selectedFile
                }
            }
        }

        ComboBoxWithTitle {
            id: startModeRow
            objectName: "startOption"

            width: column.width
            enabled: fileRow.isValid
            content: qsTrId(Translations.startMode)
            comboBox.textRole: "text"
            comboBox.valueRole: "value"
            comboBox.model: [
                { text: Translations.lastValue, value: TextFileInterfaceWrapper.StartMode.LastPrintedLine },
                { text: Translations.startLine, value: TextFileInterfaceWrapper.StartMode.StartLine }
            ]
            Component.onCompleted: comboBox.currentIndex = root.objectInterface
                                   ? comboBox.indexOfValue(root.objectInterface.startOption.value) : -1

            holdsKeyboardChoices: true
            onChosen: {
                if (root.objectInterface)
                    root.objectInterface.startOption.value = startModeRow.comboBox.currentValue
            }
        }

        Editor.PropertySpinBoxRow {
            objectName: "startLine"
            enabled: fileRow.isValid
            content: qsTrId(Translations.startLine)
            valueProperty: root.objectInterface ? root.objectInterface.startLine : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "lastLine"
            enabled: fileRow.isValid
            content: qsTrId(Translations.endLine)
            valueProperty: root.objectInterface ? root.objectInterface.lastLine : null
        }

        CheckBox {
            id: printEntireFileRow
            objectName: "printEntireFile"

            width: column.width
            enabled: fileRow.isValid
            text: qsTrId(Translations.printAllLines)
            checked: root.objectInterface ? root.objectInterface.printEntireFile.value : checked
            onToggled: {
                if (!root.objectInterface)
                    return
                root.objectInterface.printEntireFile.value = checked
                // A refused change is not announced: show the stored value again.
                checked = Qt.binding(() => root.objectInterface ? root.objectInterface.printEntireFile.value
                                                                : checked)
            }
        }

        Editor.PropertySpinBoxRow {
            objectName: "lineStep"
            enabled: fileRow.isValid
            content: qsTrId(Translations.step)
            hideWhenDisabled: true
            valueProperty: root.objectInterface ? root.objectInterface.lineStep : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "numberOfLinesPerPrintout"
            enabled: fileRow.isValid
            content: qsTrId(Translations.linesPerPrintout)
            hideWhenDisabled: true
            valueProperty: root.objectInterface ? root.objectInterface.numberOfLinesPerPrintout : null
        }
    }
}
