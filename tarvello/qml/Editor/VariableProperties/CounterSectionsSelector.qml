import QtQuick
import Common
import CustomControls
import RendererWrapper

// The list of a counter's sections in printed order, from which one is picked for editing.
Rectangle {
    id: root

    property CounterInterfaceWrapper objectInterface: null
    // Counted from the top; a new count of sections makes the first row current again.
    property alias currentIndex: sectionsView.currentIndex

    radius: 3
    height: sectionsView.contentHeight

    KeyboardListView {
        id: sectionsView
        objectName: "sectionsView"

        readonly property int numberOfSections: root.objectInterface ? root.objectInterface.numberOfSections.value : 0
        readonly property bool reversed: root.objectInterface ? root.objectInterface.reversedSectionSequence.value
                                                              : false

        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        model: numberOfSections

        // A press makes its row the current one, after the list took the focus: what was typed for the
        // section shown is handed on before another is shown.
        delegate: Item {
            id: row

            required property int modelData

            width: ListView.view.width
            height: 40

            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: 2
                color: row.ListView.isCurrentItem ? root.palette.highlight : root.palette.midlight

                Text {
                    anchors.fill: parent
                    anchors.margins: 5
                    verticalAlignment: Text.AlignVCenter
                    text: qsTrId(Translations.sectionNumber)
                          .arg(sectionsView.reversed ? row.modelData + 1 : sectionsView.numberOfSections - row.modelData)
                }
            }
        }
    }
}
