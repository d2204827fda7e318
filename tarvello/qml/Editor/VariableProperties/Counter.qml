import QtQuick
import Common
import CustomComponents
import RendererWrapper

// The counter page: the link to a global counter, else the counter's own settings.
Item {
    id: root

    // Null once the counter has gone, after which nothing is written.
    property CounterInterfaceWrapper objectInterface: null
    readonly property bool isValid: globalProperty.isValid

    implicitHeight: counterTitle.height + globalProperty.height + counterColumn.anchors.topMargin
                    + counterColumn.height

    SectionTitle {
        id: counterTitle
        objectName: "counterTitle"

        width: root.width
        textObject.text: qsTrId(Translations.counter)
    }

    FilePropertyWithTitle {
        id: globalProperty
        objectName: "globalProperty"

        anchors.top: counterTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        content: qsTrId(Translations.globalVariable)
        showResetButton: true
        textField.text: root.objectInterface ? root.objectInterface.globalObjectName.value : textField.text
        isValid: root.objectInterface ? root.objectInterface.globalObjectName.isValid : true
        chooserState: "globalVariables"
        globalVariablesModel: fileSystemManager.globalsManager.globalCounters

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

    Column {
        id: counterColumn
        objectName: "counterColumn"

        // Kept while the counter has gone, so the page shows what it showed.
        property bool linked: root.objectInterface ? root.objectInterface.isGlobal : linked

        anchors.top: globalProperty.bottom
        anchors.topMargin: 10
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10
        enabled: !linked

        Repeater {
            model: CounterPropertiesModel {
                itemsWidth: counterColumn.width
                objectInterface: root.objectInterface
            }
        }
    }
}
