import QtQuick
import Common
import CustomComponents
import RendererWrapper

// The shift-code page: the link to a global shift code, else the variable's own entries.
Item {
    id: root

    // Set once at creation; null once the shift code has gone, after which nothing is written.
    property ShiftCodeInterfaceWrapper objectInterface: null
    readonly property bool isValid: globalProperty.isValid

    implicitHeight: shiftCodeTitle.height + globalProperty.height + entryManager.anchors.topMargin
                    + entryManager.height + entryColumn.anchors.topMargin + entryColumn.height

    SectionTitle {
        id: shiftCodeTitle
        objectName: "shiftCodeTitle"

        width: root.width
        textObject.text: qsTrId(Translations.shiftCode)
    }

    FilePropertyWithTitle {
        id: globalProperty
        objectName: "globalProperty"

        anchors.top: shiftCodeTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        content: qsTrId(Translations.globalVariable)
        showResetButton: true
        textField.text: root.objectInterface ? root.objectInterface.globalObjectName.value : textField.text
        isValid: root.objectInterface ? root.objectInterface.globalObjectName.isValid : true
        chooserState: "globalVariables"
        globalVariablesModel: fileSystemManager.globalsManager.globalShiftCodes

        Connections {
            target: globalProperty.resetButton

            function onClicked() {
                if (root.objectInterface)
                    root.objectInterface.globalObjectName.value = ""
            }
        }

        Connections {
            target: globalProperty.fileSelector ? globalProperty.fileSelector.dialog : null

            function onAccepted() {
                if (root.objectInterface)
                    root.objectInterface.globalObjectName.value = globalProperty.fileSelector.selectedFile
            }
        }
    }

    ShiftCodeEntryManager {
        id: entryManager
        objectName: "entryManager"

        anchors.top: globalProperty.bottom
        anchors.topMargin: 10
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        objectInterface: root.objectInterface
        shiftCodeButtonsEnabled: !entryColumn.linked
    }

    Column {
        id: entryColumn
        objectName: "entryColumn"

        // Kept while the shift code has gone, so the page shows what it showed.
        property bool linked: root.objectInterface ? root.objectInterface.isGlobal : linked

        anchors.top: entryManager.bottom
        anchors.topMargin: 20
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10
        enabled: !linked

        Repeater {
            model: ShiftCodePropertiesModel {
                itemsWidth: entryColumn.width
                objectInterface: root.objectInterface
            }
        }
    }
}
