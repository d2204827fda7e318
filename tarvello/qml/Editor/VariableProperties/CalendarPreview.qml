import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import RendererWrapper

// What a calendar prints on each day, month by month, over the five years from the day the
// preview was made. The day texts need room: they show only while the preview is 600 wide.
// Hover signals let its user enlarge it.
MouseArea {
    id: root

    // Read when the month list completes, so it is set at creation.
    property CalendarInterfaceWrapper objectInterface: null

    hoverEnabled: true

    Rectangle {
        id: calendarPreview

        // The texts of the month on show, one per day.
        property var dataPreview: []
        // Without a wrapper the texts shown stay as they are.
        function reloadPreviewData() {
            if (!root.objectInterface)
                return
            const month = calendarModel.monthAt(listview.currentIndex)
            const year = calendarModel.yearAt(listview.currentIndex)
            dataPreview = root.objectInterface.dataPreview(month + 1, year)
        }

        anchors.fill: parent
        radius: 6
        border.width: 1
        border.color: palette.midlight

        Connections {
            target: root.objectInterface

            function onShownChanged() { calendarPreview.reloadPreviewData() }
        }

        RowLayout {
            id: header

            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            height: 30

            // The program's small tool buttons, their white arrows tinted to show on the white preview;
            // as wide as a button with a square icon, although the arrows are narrow.
            ToolButton {
                id: leftArrow

                objectName: "leftArrow"
                Layout.fillHeight: true
                Layout.preferredWidth: implicitHeight
                icon.source: "qrc:///images/Icons/Components/left_ico.png"
                icon.color: palette.mid
                onClicked: {
                    if (listview.currentIndex > 0)
                        --listview.currentIndex
                }
            }

            Text {
                id: monthTitle

                objectName: "monthTitle"
                Layout.fillHeight: true
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                // Month and year as the locale writes them, as the grid below follows the locale.
                text: new Date(calendarModel.yearAt(listview.currentIndex), calendarModel.monthAt(listview.currentIndex),
                               1).toLocaleDateString(Qt.locale(), "MMMM yyyy")
            }

            ToolButton {
                id: rightArrow

                objectName: "rightArrow"
                Layout.fillHeight: true
                Layout.preferredWidth: implicitHeight
                icon.source: "qrc:///images/Icons/Components/right_ico.png"
                icon.color: palette.mid
                // Sixty pages: the current month and the 59 after it.
                onClicked: {
                    if (listview.currentIndex < 59)
                        ++listview.currentIndex
                }
            }
        }

        CalendarModel {
            id: calendarModel

            property date currentDate: new Date()

            from: currentDate
            to: new Date(currentDate.getFullYear() + 5, currentDate.getMonth(), currentDate.getDate())
        }

        ListView {
            id: listview

            objectName: "listview"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            orientation: ListView.Horizontal
            clip: true
            spacing: 30
            interactive: false
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 500
            currentIndex: 0
            // Month pages are made when they come into view, never half-made in the background.
            cacheBuffer: 0
            model: calendarModel

            onCurrentIndexChanged: calendarPreview.reloadPreviewData()
            Component.onCompleted: calendarPreview.reloadPreviewData()

            delegate: GridLayout {
                id: page

                required property int month
                required property int year

                width: listview.width
                height: listview.height
                columns: 1

                DayOfWeekRow {
                    locale: grid.locale
                    Layout.fillWidth: true
                }

                MonthGrid {
                    id: grid

                    month: page.month
                    year: page.year
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    delegate: Text {
                        required property var model

                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: grid.font
                        textFormat: Text.PlainText
                        // Days of the neighbouring months only fill the first and last weeks.
                        opacity: model.month === grid.month ? 1 : 0
                        // The day number from the model's day, not from its date: a date at
                        // midnight may fall on the day before in the local time zone.
                        text: Number(model.day).toLocaleString(grid.locale, "f", 0) + "\n"
                              + (listview.width >= 600 && model.day <= calendarPreview.dataPreview.length
                                 ? calendarPreview.dataPreview[model.day - 1] : "")
                    }
                }
            }
        }
    }
}
