import QtQuick

// One ruler label: the value above a short tick.
Item {
    id: item1

    property string displayedValue: "0"
    // The label's place among the ruler's labels, and the stretch of points the ruler shows.
    required property int index
    property int firstShownPoint: 0
    property int shownPoints: 1
    // Of the shown stretch, the point equal to the label's index modulo the count: scrolling hands
    // each label going out of view the point coming in.
    readonly property int point: firstShownPoint
                                 + (index - firstShownPoint % shownPoints + shownPoints) % shownPoints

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
