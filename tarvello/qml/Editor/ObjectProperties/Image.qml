import QtQuick
import Common
import CustomComponents
import RendererWrapper

// The picture file of an image object.
Item {
    id: root

    // Null once the object has gone, after which nothing is written.
    property ImageObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: imageProperty.isValid

    implicitHeight: imageTitle.height + imageProperty.height

    SectionTitle {
        id: imageTitle
        objectName: "imageTitle"

        width: root.width
        textObject.text: qsTrId(Translations.image)
    }

    FilePropertyWithTitle {
        id: imageProperty
        objectName: "imageProperty"

        anchors.top: imageTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        content: qsTrId(Translations.fileName)
        textField.text: root.objectInterface ? root.objectInterface.imageFile.value : textField.text
        isValid: root.objectInterface ? root.objectInterface.imageFile.isValid : isValid
        chooserState: "images"

        Connections {
            target: imageProperty.fileSelector ? imageProperty.fileSelector.dialog : null

            function onAccepted() {
                if (root.objectInterface)
                    root.objectInterface.imageFile.value = imageProperty.fileSelector.selectedFile
            }
        }
    }
}
