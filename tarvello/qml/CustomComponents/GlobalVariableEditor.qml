import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomControls
import RendererWrapper
import WindowPlacement
// Qualified: the editor module has its own SectionTitle. It is not linked into this module,
// because it links this one; every program that shows this dialog links both.
import Editor as Editor

// Edits one global variable of a library with the property rows of the editor's side bar.
// The rows write into the registry at once; the owner saves or rejects through the core.
CustomDialog {
    id: root

    readonly property int columnWidth: 200
    // Set by the owner before show(); cleared here when the dialog ends.
    property var variableInterfaceWrapper: undefined
    // Writes the variable on SAVE; the dialog ends as accepted only once it is written, and else
    // stays open with the values, so that whatever the owner tells the user shows above it.
    property var save: () => true

    // Marked while another program has changed the variable's file.
    title: "ZEMK" + (variableInterfaceWrapper && fileSystemManager.globalsManager.editedFileChangedElsewhere
                     ? " " + qsTrId(Translations.changedElsewhereMark) : "")
    defaultButton: saveButton
    // A page may name its first row, where that is no text field.
    openingFocus: loader.item && loader.item.openingFocus ? loader.item.openingFocus : null

    function saveAndEnd() {
        if (root.save())
            root.dialog.accept()
    }

    readonly property int variableType: variableInterfaceWrapper ? variableInterfaceWrapper.variableType
                                                                 : ObjectInterfaceWrapper.VariableType.None
    // Typed views of the wrapper: null unless it is of the page's kind, so no page ever
    // receives a wrapper of another kind or undefined.
    readonly property QtObject counterInterface: variableType === ObjectInterfaceWrapper.VariableType.Counter
                                                 ? variableInterfaceWrapper : null
    readonly property QtObject shiftCodeInterface: variableType === ObjectInterfaceWrapper.VariableType.ShiftCode
                                                   ? variableInterfaceWrapper : null
    readonly property QtObject calendarInterface: variableType === ObjectInterfaceWrapper.VariableType.Calendar
                                                  ? variableInterfaceWrapper : null

    // As large as the page needs, up to what the screen holds; beyond that the page scrolls.
    readonly property size room: WindowPlacement.roomOf(root).room

    // Without a page the window keeps the size of the last one.
    Binding {
        target: root
        property: "minimumWidth"
        when: loader.item !== null
        value: loader.item ? Math.min(Math.ceil(loader.item.implicitWidth + 2 * root.dialog.padding), root.room.width)
                           : 0
        restoreMode: Binding.RestoreNone
    }

    // With the footer's own height, known before it is laid out: the window is placed at its final size.
    Binding {
        target: root
        property: "minimumHeight"
        when: loader.item !== null
        value: loader.item ? Math.min(Math.ceil(loader.item.implicitHeight + 2 * root.dialog.padding
                                                + (root.dialog.footer ? root.dialog.footer.implicitHeight : 0)),
                                      root.room.height)
                           : 0
        restoreMode: Binding.RestoreNone
    }

    // Escape and the window's close button ask first while the variable holds changes, as closing
    // a changed project does; what was typed counts as a change, handed on as the core compares.
    allowsClosing: () => {
        if (!fileSystemManager.globalsManager.isEditedVariableModified())
            return true
        saveChangesQuestion.ask()
        return false
    }
    dialog.closePolicy: Popup.NoAutoClose

    property SaveChangesQuestion saveChangesQuestion: SaveChangesQuestion {
        question: () => qsTrId(Translations.saveVariableChangesConfirm)
        dialog.onAccepted: root.saveAndEnd()
        dialog.onDiscarded: root.dialog.reject()
    }

    Shortcut {
        sequence: "Esc"
        enabled: root.visible
        onActivated: {
            if (root.allowsClosing())
                root.dialog.reject()
        }
    }

    // Dropping the wrapper unloads the page; the core deletes the wrapper after the result.
    dialog.onAccepted: variableInterfaceWrapper = undefined
    dialog.onRejected: variableInterfaceWrapper = undefined

    dialog.contentItem: Flickable {
        objectName: "pageScroller"

        contentWidth: loader.item ? loader.item.implicitWidth : 0
        contentHeight: loader.item ? loader.item.implicitHeight : 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar { objectName: "pageVerticalScrollBar" }
        ScrollBar.horizontal: ScrollBar { objectName: "pageHorizontalScrollBar" }

        Loader {
            id: loader
            objectName: "loader"

            sourceComponent: {
                switch (root.variableType) {
                case ObjectInterfaceWrapper.VariableType.Counter:
                    return globalCounter
                case ObjectInterfaceWrapper.VariableType.ShiftCode:
                    return globalShiftCode
                case ObjectInterfaceWrapper.VariableType.Calendar:
                    return globalCalendar
                default:
                    return null
                }
            }
        }
    }

    // What was typed is handed on as the core writes the variable on SAVE.
    dialog.footer: DialogButtonBox {
        Button {
            id: saveButton
            objectName: "saveButton"
            text: qsTrId(Translations.save)
            // Not the accept role, which would end the dialog whether or not the variable was written.
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: root.saveAndEnd()
        }

        Button {
            objectName: "cancelButton"
            text: qsTrId(Translations.cancel)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    Component {
        id: globalCalendar

        Row {
            objectName: "calendarPage"
            spacing: 50

            // The date format, a combo box, comes before the offsets' fields.
            readonly property Item openingFocus: calendarRows.count > 0 ? calendarRows.get(0).comboBox : null

            Column {
                objectName: "calendarPropertiesColumn"
                width: gridLayout.width
                spacing: 25

                SectionTitle {
                    width: parent.width
                    textObject.text: qsTrId(Translations.calendar)
                }

                Grid {
                    id: gridLayout
                    objectName: "gridLayout"

                    columns: 2
                    columnSpacing: 15
                    rowSpacing: 15
                    leftPadding: 20
                    rightPadding: 20
                    width: root.columnWidth * 2 + 15 + 20 + 20

                    Repeater {
                        model: Editor.CalendarPropertiesModel {
                            id: calendarRows

                            itemsWidth: root.columnWidth
                            objectInterface: root.calendarInterface
                        }
                    }
                }
            }

            Column {
                objectName: "calendarPreviewColumn"
                width: calendarPreview.width + 2 * calendarPreview.x
                spacing: 25

                SectionTitle {
                    width: parent.width
                    textObject.text: qsTrId(Translations.calendarPreview)
                }

                Editor.CalendarPreview {
                    id: calendarPreview
                    objectName: "calendarPreview"

                    x: 20
                    width: 600
                    height: 320
                    objectInterface: root.calendarInterface
                }
            }
        }
    }

    Component {
        id: globalCounter

        Row {
            id: counterPage
            objectName: "counterPage"

            // The selector lists the sections in printed order; its row r stands for section
            // r + 1 in inverted order, else for section n - r.
            readonly property bool reversed: root.counterInterface
                                             ? root.counterInterface.reversedSectionSequence.value : false
            readonly property int numberOfSections: root.counterInterface
                                                    ? root.counterInterface.numberOfSections.value : 0
            readonly property int chosenSection: reversed ? counterSectionsSelector.currentIndex + 1
                                                          : numberOfSections - counterSectionsSelector.currentIndex

            spacing: 50

            Column {
                objectName: "counterColumn"
                width: root.columnWidth + 20 + 20
                spacing: 25

                SectionTitle {
                    width: parent.width
                    textObject.text: qsTrId(Translations.counter)
                }

                Column {
                    id: counterProperties
                    objectName: "counterProperties"

                    leftPadding: 20
                    rightPadding: 20
                    spacing: 15

                    Repeater {
                        model: Editor.CounterPropertiesModel {
                            itemsWidth: root.columnWidth
                            objectInterface: root.counterInterface
                        }
                    }
                }

                SectionTitle {
                    width: parent.width
                    textObject.text: qsTrId(Translations.chooseSection)
                }

                Editor.CounterSectionsSelector {
                    id: counterSectionsSelector
                    objectName: "counterSectionsSelector"

                    x: 20
                    width: parent.width - 40
                    objectInterface: root.counterInterface
                }
            }

            Column {
                objectName: "sectionColumn"
                width: sectionsStackLayout.width + 2 * sectionsStackLayout.x
                spacing: 15

                SectionTitle {
                    objectName: "sectionTitle"
                    width: parent.width
                    textObject.text: qsTrId(Translations.sectionNumber).arg(counterPage.chosenSection)
                }

                StackLayout {
                    id: sectionsStackLayout
                    objectName: "sectionsStackLayout"

                    x: 20
                    width: root.columnWidth * 3 + 30
                    // Section k is the entry k - 1 of the sections.
                    currentIndex: counterPage.chosenSection - 1

                    Repeater {
                        model: root.counterInterface ? root.counterInterface.sections.length : 0

                        delegate: GridLayout {
                            id: sectionPage

                            required property int index

                            objectName: "sectionPage"
                            columns: 3
                            columnSpacing: 15
                            rowSpacing: 15
                            // The stack sizes its pages; the maximum keeps this one narrower.
                            width: sectionsStackLayout.width - 70
                            Layout.maximumWidth: sectionsStackLayout.width - 70

                            // The rows come from a model that knows nothing of layouts.
                            onChildrenChanged: {
                                for (let i = 0; i < children.length; ++i) {
                                    children[i].Layout.fillWidth = true
                                    children[i].Layout.alignment = Qt.AlignBottom
                                }
                            }

                            Repeater {
                                model: Editor.CounterSectionsModel {
                                    itemsWidth: root.columnWidth
                                    // Null while the counter rebuilds its sections; the page then goes.
                                    section: root.counterInterface
                                             && sectionPage.index < root.counterInterface.sections.length
                                             ? root.counterInterface.sections[sectionPage.index] : null
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: globalShiftCode

        Row {
            objectName: "shiftCodePage"
            spacing: 25

            Column {
                objectName: "shiftCodeColumn"
                width: 500
                spacing: 25

                SectionTitle {
                    width: parent.width
                    textObject.text: qsTrId(Translations.shiftCode)
                }

                Editor.ShiftCodeEntryManager {
                    objectName: "shiftCodeEntryManager"

                    x: 20
                    width: parent.width - 40
                    objectInterface: root.shiftCodeInterface
                }
            }

            Column {
                objectName: "entryPropertiesColumn"
                width: root.columnWidth + 20 + 20
                spacing: 25

                SectionTitle {
                    width: parent.width
                    textObject.text: qsTrId(Translations.entryProperties)
                }

                Column {
                    id: shiftCodeProperties
                    objectName: "shiftCodeProperties"

                    leftPadding: 20
                    rightPadding: 20
                    spacing: 15

                    Repeater {
                        model: Editor.ShiftCodePropertiesModel {
                            itemsWidth: root.columnWidth
                            objectInterface: root.shiftCodeInterface
                        }
                    }
                }
            }
        }
    }
}
