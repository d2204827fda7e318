import QtQuick
import QtQuick.Controls
import CustomStyle
import QtQuick.Controls.impl
import Common
import CustomControls

// The editor's tool bar: project and editor commands on the left, the project's size on the right.
Rectangle {
    id: root

    // A button that takes its icon, enabled state and effect from its action.
    component IconButton: ToolButton {
        width: 30
        height: 30
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        padding: 0
        display: AbstractButton.IconOnly
        opacity: enabled ? 1.0 : Constants.disabledItemOpacity

        ToolTip.text: !action ? "" : action.shortcut ? "%1 (%2)".arg(action.text).arg(action.shortcut)
                                                     : action.text
        ToolTip.visible: hovered && ToolTip.text !== ""
        ToolTip.delay: 300
    }

    component Separator: Item {
        width: 2
        height: 30
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined

        ColorImage {
            anchors.centerIn: parent
            width: 2
            height: 20
            source: "qrc:///images/Icons/App/table_separator.svg"
            color: "white"
        }
    }

    width: parent ? parent.width : 0
    height: 40
    color: palette.mid

    Item {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 6
        anchors.bottomMargin: 6

        // Clipped, so that on a narrow window the size row always stays whole.
        Row {
            id: undoRedoLayout
            objectName: "undoRedoLayout"

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: widthHeightRow.left
            spacing: 3
            clip: true

            IconButton { action: actions.createProject }
            IconButton { action: actions.openProject }
            IconButton { action: actions.saveProject }
            Separator {}
            IconButton { action: editorActions.undo }
            IconButton { action: editorActions.redo }
            Separator {}
            IconButton { action: editorActions.copyObject }
            IconButton { action: editorActions.pasteObject }
            IconButton { action: editorActions.deleteObject }
            Separator {}
            IconButton { action: editorActions.zoomIn }
            IconButton { action: editorActions.zoomOut }
            Separator {}
            IconButton { action: editorActions.openProjectParameters }
        }

        Row {
            id: widthHeightRow
            objectName: "widthHeightRow"

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right

            Text {
                height: parent.height
                padding: 10
                verticalAlignment: Text.AlignVCenter
                color: palette.buttonText
                text: qsTrId(Translations.length) + " [px]:"
            }

            CustomTextField {
                id: lengthField
                objectName: "lengthField"

                width: 80
                height: parent.height
                verticalAlignment: TextInput.AlignVCenter
                enabled: rendererWrapper.isProjectOpened
                content: rendererWrapper.width.value
                commitsWhenAsked: true
                validator: IntValidator {
                    id: lengthValidator

                    bottom: rendererWrapper.width.min
                    top: rendererWrapper.width.max
                }

                ToolTip.text: qsTrId(Translations.minMaxValueMsg).arg(lengthValidator.bottom).arg(lengthValidator.top)
                ToolTip.visible: hovered && enabled
                ToolTip.delay: 300

                onAccepted: {
                    // Closing the project takes the focus away; that is no edit, and the held length shows again.
                    if (!rendererWrapper.isProjectOpened) {
                        text = Qt.binding(() => lengthField.content)
                        return
                    }
                    // The validator's locale may allow digit grouping; the number is what the text shows.
                    const length = Number.fromLocaleString(Qt.locale(lengthValidator.locale), text)
                    rendererWrapper.width.value = Math.trunc(length)
                }
            }

            Text {
                height: parent.height
                padding: 10
                verticalAlignment: Text.AlignVCenter
                color: palette.buttonText
                text: qsTrId(Translations.height) + " [px]:"
            }

            // Chosen when the project is created; shown only.
            CustomTextField {
                id: heightField
                objectName: "heightField"

                width: 80
                height: parent.height
                verticalAlignment: TextInput.AlignVCenter
                enabled: false
                content: rendererWrapper.height.value
            }
        }
    }
}
