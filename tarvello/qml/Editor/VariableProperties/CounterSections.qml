import QtQuick
import QtQuick.Layouts
import Common
import CustomComponents
import RendererWrapper

// The sections page: the list of sections, then the rows of the one picked in it.
Item {
    id: root

    // Set once at creation; null once the counter has gone, after which nothing is written.
    property CounterInterfaceWrapper objectInterface: null
    // Every row holds an acceptable value: bounded numbers, lists, a check box, any suffix.
    readonly property bool isValid: true

    implicitHeight: chooseSectionTitle.height + counterSectionsSelector.height + sectionTitle.anchors.topMargin
                    + sectionTitle.height + sectionsStackLayout.height

    SectionTitle {
        id: chooseSectionTitle
        objectName: "chooseSectionTitle"

        width: root.width
        textObject.text: qsTrId(Translations.chooseSection)
    }

    CounterSectionsSelector {
        id: counterSectionsSelector
        objectName: "counterSectionsSelector"

        anchors.top: chooseSectionTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        objectInterface: root.objectInterface
    }

    SectionTitle {
        id: sectionTitle
        objectName: "sectionTitle"

        anchors.top: counterSectionsSelector.bottom
        anchors.topMargin: 10
        width: root.width
        // The number of the section the current row stands for.
        textObject.text: root.objectInterface
                         ? qsTrId(Translations.sectionNumber).arg(
                               root.objectInterface.reversedSectionSequence.value
                               ? counterSectionsSelector.currentIndex + 1
                               : root.objectInterface.numberOfSections.value - counterSectionsSelector.currentIndex)
                         : textObject.text
    }

    StackLayout {
        id: sectionsStackLayout
        objectName: "sectionsStackLayout"

        // Kept while the counter has gone, so the page shows what it showed.
        property bool linked: root.objectInterface ? root.objectInterface.isGlobal : linked

        anchors.top: sectionTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        // The item of the section the current row stands for.
        currentIndex: root.objectInterface
                      ? (root.objectInterface.reversedSectionSequence.value
                         ? counterSectionsSelector.currentIndex
                         : root.objectInterface.numberOfSections.value - counterSectionsSelector.currentIndex - 1)
                      : currentIndex

        Repeater {
            model: root.objectInterface ? root.objectInterface.sections.length : 0

            delegate: Column {
                id: sectionColumn

                required property int modelData

                // Bound here as well: the stack does not size an item that it holds before it
                // has a size of its own, and rows of no width are never placed.
                width: sectionsStackLayout.width
                spacing: 10
                enabled: !sectionsStackLayout.linked

                Repeater {
                    model: CounterSectionsModel {
                        itemsWidth: sectionColumn.width
                        // Null while the counter rebuilds its sections; this column then goes.
                        section: root.objectInterface && sectionColumn.modelData < root.objectInterface.sections.length
                                 ? root.objectInterface.sections[sectionColumn.modelData] : null
                    }
                }
            }
        }
    }
}
