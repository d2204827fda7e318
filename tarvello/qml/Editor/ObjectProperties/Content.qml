import QtQuick
import Common
import CustomComponents
import RendererWrapper

// The content of a text or barcode object without a variable.
Item {
    id: root

    // A text or a barcode wrapper; null once the object has gone, after which nothing is written.
    property var objectInterface: null
    readonly property bool isValid: contentProperty.customTextArea.acceptableInput

    // A var does not let go of a deleted wrapper; an object property does.
    readonly property QtObject contentObject: objectInterface
    // The whole text must match, not a part of it.
    readonly property var wholeContentPattern: contentObject ? Common.wholeMatch(contentObject.content.regex) : null

    implicitHeight: contentTitle.height + contentProperty.height

    SectionTitle {
        id: contentTitle
        objectName: "contentTitle"

        width: root.width
        textObject.text: qsTrId(Translations.content)
    }

    TextAreaWithTitle {
        id: contentProperty
        objectName: "contentProperty"

        anchors.top: contentTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        labelText: qsTrId(Translations.objectContent)
        customTextArea.content: root.contentObject ? root.contentObject.content.value : customTextArea.content
        customTextArea.regex: root.wholeContentPattern ? root.wholeContentPattern : customTextArea.regex
        customTextArea.refusal: root.contentObject ? Common.contentRefusal(root.contentObject.content.regex,
                                                                           customTextArea.textAreaText)
                                                   : ""

        Connections {
            target: contentProperty.customTextArea

            function onAccepted() {
                if (root.contentObject)
                    root.contentObject.content.value = contentProperty.customTextArea.textAreaText
            }
        }
    }
}
