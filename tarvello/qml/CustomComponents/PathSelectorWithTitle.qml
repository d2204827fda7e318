import QtQuick

// A caption over a path selector.
Item {
    id: root

    property alias titleText: title.text
    property alias textFieldText: pathSelector.textFieldText
    property alias button: pathSelector.button

    implicitHeight: title.height + 5 + pathSelector.height

    Text {
        id: title

        width: root.width
    }

    PathSelector {
        id: pathSelector

        anchors.top: title.bottom
        anchors.topMargin: 5
        width: root.width
    }
}
