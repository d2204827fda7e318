import QtQuick

// One ruler label: the value above a short tick.
Item {
    id: item1

    property string displayedValue: "0"

    width: value.width
    height: value.height + rectangle.height

    Text {
        id: value

        width: 25
        text: item1.displayedValue
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        antialiasing: true
    }

    Rectangle {
        id: rectangle

        anchors.top: value.bottom
        anchors.horizontalCenter: value.horizontalCenter
        width: 2
        height: 5
        color: item1.palette.dark
    }
}
