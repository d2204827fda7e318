import QtQuick

// The heading that opens a section of a form: the text, then a rule to the right edge.
Item {
    id: root

    property alias textObject: heading

    implicitHeight: 40

    Text {
        id: heading

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 16
    }

    Rectangle {
        anchors.left: heading.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: heading.verticalCenter
        height: 2
        color: root.palette.midlight
    }
}
