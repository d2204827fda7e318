import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import RendererWrapper

// The calendar page of the property panel: the link to a global calendar, the calendar's own
// settings (dimmed while linked) and the month preview, which grows over the canvas on hover.
Item {
    id: root

    // Set once by the panel at creation.
    property CalendarInterfaceWrapper objectInterface: null
    // The tab set holding the page; the enlarged preview lives in it.
    property var rightTabBar
    property bool isValid: globalProperty.isValid

    implicitHeight: sectionTitle.height + globalProperty.height + 10 + column.height + 10
                    + calendarPreviewTitle.height + container.height

    SectionTitle {
        id: sectionTitle

        width: root.width
        textObject.text: qsTrId(Translations.calendar)
    }

    FilePropertyWithTitle {
        id: globalProperty

        objectName: "globalProperty"
        anchors.top: sectionTitle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        content: qsTrId(Translations.globalVariable)
        showResetButton: true
        isValid: root.objectInterface ? root.objectInterface.globalObjectName.isValid : true
        chooserState: "globalVariables"
        globalVariablesModel: fileSystemManager.globalsManager.globalCalendars

        Binding {
            target: globalProperty.textField
            property: "text"
            when: root.objectInterface !== null
            value: root.objectInterface ? root.objectInterface.globalObjectName.value : ""
            restoreMode: Binding.RestoreNone
        }

        Connections {
            target: globalProperty.fileSelector ? globalProperty.fileSelector.dialog : null

            function onAccepted() {
                if (root.objectInterface)
                    root.objectInterface.globalObjectName.value = globalProperty.fileSelector.selectedFile
            }
        }

        Connections {
            target: globalProperty.resetButton

            function onClicked() {
                if (root.objectInterface)
                    root.objectInterface.globalObjectName.value = ""
            }
        }
    }

    Column {
        id: column

        objectName: "column"
        anchors.top: globalProperty.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 10
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        // A linked calendar shows the global calendar's settings, which are edited elsewhere.
        Binding on enabled {
            when: root.objectInterface !== null
            value: root.objectInterface ? !root.objectInterface.isGlobal : true
            restoreMode: Binding.RestoreNone
        }

        CalendarPropertiesModel {
            id: calendarPropertiesModel

            itemsWidth: repeater.width
            objectInterface: root.objectInterface
        }

        Repeater {
            id: repeater

            width: column.width
            model: calendarPropertiesModel
        }
    }

    SectionTitle {
        id: calendarPreviewTitle

        anchors.top: column.bottom
        anchors.topMargin: 10
        width: root.width
        textObject.text: qsTrId(Translations.calendarPreview)
    }

    // Outside the column, so that it stays usable while the rows are disabled.
    CalendarPreview {
        id: container

        objectName: "container"
        anchors.top: calendarPreviewTitle.bottom
        anchors.right: column.right
        width: column.width
        height: 320
        objectInterface: root.objectInterface

        // Back under its title once shrunk, following the page's width again.
        function returnToPage() {
            if (parent !== root) {
                parent = root
                anchors.top = calendarPreviewTitle.bottom
                anchors.right = column.right
                anchors.rightMargin = 0
                y = 0
            }
            width = Qt.binding(() => column.width)
        }

        onEntered: {
            if (root.width >= 600)
                return
            // Into the tab set, over the same place: there it is not clipped by the page area.
            if (parent === root && root.rightTabBar) {
                const tabBar = root.rightTabBar
                const yInPage = y
                anchors.top = undefined
                parent = tabBar
                anchors.right = tabBar.right
                anchors.rightMargin = 20
                y = Qt.binding(() => yInPage - tabBar.scrollView.ScrollBar.vertical.position * root.implicitHeight
                                     + tabBar.spaceBetweenRootAndStackLayout)
            }
            shrinkAnimation.stop()
            expandAnimation.start()
        }

        onExited: {
            expandAnimation.stop()
            shrinkAnimation.start()
        }

        NumberAnimation {
            id: expandAnimation

            target: container
            property: "width"
            to: 600
            duration: 500
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            id: shrinkAnimation

            target: container
            property: "width"
            to: column.width
            duration: 500
            easing.type: Easing.InOutQuad
            onFinished: container.returnToPage()
        }
    }
}
