import QtQuick
import Common

// The heading of a palette and of the object list: a centred text over a short rule.
Item {
    id: root

    property string content: "Section Title"

    // Low, so that the palettes leave the object list its rows on a small screen.
    height: 40

    Text {
        id: element1

        anchors.top: parent.top
        anchors.topMargin: 12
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
