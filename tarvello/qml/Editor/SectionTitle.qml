import QtQuick
import Common

// The heading of a palette and of the object list: a centred text over a short rule.
Item {
    id: root

    property string content: "Section Title"

    height: 70

    Text {
        id: element1

        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.content
        font.pixelSize: 12
        color: Constants.applicationPalette.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.Fit
    }

    Rectangle {
        id: line

        anchors.top: element1.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.6
        height: 2
        color: Constants.applicationPalette.dark
    }
}
