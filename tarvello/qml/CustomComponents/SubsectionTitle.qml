import QtQuick

// The heading that opens a subsection of a form: a smaller text, then the same rule.
Item {
    id: root

    property alias sectionTitle: heading.text

    implicitHeight: 30

    Text {
        id: heading

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 15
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
