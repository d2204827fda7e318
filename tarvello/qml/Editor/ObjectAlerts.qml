import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomControls
import RendererWrapper

// The issues panel: one row per object of the open project that has an alert, with one line per message.
Rectangle {
    id: root

    // The rows whose alerts are shown: the open project's, or scratch rows shown ahead.
    property ObjectsListModel rows: rendererWrapper.objectsListModel
    // Objects with an alert, not message lines; counted by the model, whether the panel is shown or not.
    readonly property int amountOfDisplayedMessages: rows.alertedCount

    // Parameter of a failed validation to the text id of the property's name.
    property var objectParametersToMessage: ({
        [ObjectsListModel.ObjectParameters.Name]: Translations.objectName,
        [ObjectsListModel.ObjectParameters.X]: "X",
        [ObjectsListModel.ObjectParameters.Y]: "Y",
        [ObjectsListModel.ObjectParameters.Width]: Translations.width,
        [ObjectsListModel.ObjectParameters.Height]: Translations.height,
        [ObjectsListModel.ObjectParameters.Content]: Translations.content,
        [ObjectsListModel.ObjectParameters.FontFile]: Translations.fontFile,
        [ObjectsListModel.ObjectParameters.FontSize]: Translations.fontSize,
        [ObjectsListModel.ObjectParameters.LineSpacing]: Translations.lineSpacing,
        [ObjectsListModel.ObjectParameters.LetterSpacing]: Translations.letterSpacing,
        [ObjectsListModel.ObjectParameters.RowMultiply]: Translations.rowMultiplicity,
        [ObjectsListModel.ObjectParameters.BorderSize]: Translations.borderSize,
        [ObjectsListModel.ObjectParameters.Min]: Translations.min,
        [ObjectsListModel.ObjectParameters.Max]: Translations.max,
        [ObjectsListModel.ObjectParameters.Step]: Translations.step,
        [ObjectsListModel.ObjectParameters.LineWidth]: Translations.lineWidth,
        [ObjectsListModel.ObjectParameters.FontStretch]: Translations.fontStretch,
        [ObjectsListModel.ObjectParameters.Locale]: Translations.locale,
        [ObjectsListModel.ObjectParameters.DateOffset]: Translations.dateOffset,
        [ObjectsListModel.ObjectParameters.TimeOffset]: Translations.timeOffset,
        [ObjectsListModel.ObjectParameters.FormattingString]: Translations.formattingString,
        [ObjectsListModel.ObjectParameters.Script]: Translations.script,
        [ObjectsListModel.ObjectParameters.StartValue]: Translations.startValue,
        [ObjectsListModel.ObjectParameters.LastLine]: Translations.endLine,
        [ObjectsListModel.ObjectParameters.LineStep]: Translations.step,
        [ObjectsListModel.ObjectParameters.Filename]: Translations.fileName,
        [ObjectsListModel.ObjectParameters.StartLine]: Translations.startLine,
        [ObjectsListModel.ObjectParameters.NumberOfLinesPerPrintout]: Translations.linesPerPrintout,
        [ObjectsListModel.ObjectParameters.ImageFile]: Translations.fileName,
        [ObjectsListModel.ObjectParameters.BarcodeHeight]: Translations.codeHeight,
        [ObjectsListModel.ObjectParameters.Scale]: Translations.scale,
        [ObjectsListModel.ObjectParameters.DaysOffset]: Translations.dateOffset,
        [ObjectsListModel.ObjectParameters.MonthsOffset]: Translations.dateOffset,
        [ObjectsListModel.ObjectParameters.YearsOffset]: Translations.dateOffset,
        [ObjectsListModel.ObjectParameters.ChangeDateOffset]: Translations.changeDate,
        [ObjectsListModel.ObjectParameters.PortNumber]: Translations.portNumber,
        [ObjectsListModel.ObjectParameters.BufferSize]: Translations.bufferSize,
        [ObjectsListModel.ObjectParameters.CommunicationPortScript]: Translations.receivedDataScript,
        [ObjectsListModel.ObjectParameters.DataReceiveEndAfterLength]: Translations.expectedDataAmount,
        [ObjectsListModel.ObjectParameters.DataReceiveEndAfterString]: Translations.dataTerminatorString,
        [ObjectsListModel.ObjectParameters.DataReceiveEndAfterHex]: Translations.terminatorHexCode,
        [ObjectsListModel.ObjectParameters.CallbackDataOnPrintStart]: Translations.onPrintStart,
        [ObjectsListModel.ObjectParameters.CallbackDataOnPrintStop]: Translations.onPrintStop,
        [ObjectsListModel.ObjectParameters.CallbackDataOnDataReceive]: Translations.onDataReceive,
        [ObjectsListModel.ObjectParameters.CallbackDataOnDataReadyToPrint]: Translations.onDataReadyToPrint,
        [ObjectsListModel.ObjectParameters.CallbackDataOnPrintoutTrigger]: Translations.onPrintoutTrigger,
        [ObjectsListModel.ObjectParameters.CallbackDataOnPrintoutFinish]: Translations.onPrintoutFinish,
        [ObjectsListModel.ObjectParameters.CallbackDataOnBufferOverflow]: Translations.onBufferOverflow,
        [ObjectsListModel.ObjectParameters.CallbackDataOnProjectClose]: Translations.onProjectClose,
        [ObjectsListModel.ObjectParameters.GlobalObject]: Translations.globalVariable,
        [ObjectsListModel.ObjectParameters.DataCorruption]: Translations.dataCorruptionError
    })

    // Object status to its text id.
    property var objectStatusesToMessage: ({
        [ObjectsListModel.ObjectStatus.InternalError]: Translations.internalError,
        [ObjectsListModel.ObjectStatus.CommunicationPortDataNotReceived]: Translations.noDataReceived,
        [ObjectsListModel.ObjectStatus.BarcodeDataTooLong]: Translations.barcodeDataTooLong,
        [ObjectsListModel.ObjectStatus.BarcodeDataInvalid]: Translations.barcodeDataInvalid,
        [ObjectsListModel.ObjectStatus.BarcodeDataInvalidCheck]: Translations.barcodeInvalidChecksum,
        [ObjectsListModel.ObjectStatus.BarcodeInvalidOption]: Translations.invalidBarcodeSettings,
        [ObjectsListModel.ObjectStatus.DamagedFont]: Translations.damagedFont,
        [ObjectsListModel.ObjectStatus.NoExternalShiftCode]: Translations.externalShiftcodeError,
        [ObjectsListModel.ObjectStatus.NoExternalCounter]: Translations.externalCounterError,
        [ObjectsListModel.ObjectStatus.NoExternalCalendar]: Translations.externalCalendarError,
        [ObjectsListModel.ObjectStatus.NoTextFile]: Translations.textFileError,
        [ObjectsListModel.ObjectStatus.CannotOpenFile]: Translations.cannotOpenFile,
        [ObjectsListModel.ObjectStatus.TooBigTextFile]: Translations.textFileSizeExceeded,
        [ObjectsListModel.ObjectStatus.NoFont]: Translations.missingFont,
        [ObjectsListModel.ObjectStatus.NoImage]: Translations.missingImage,
        [ObjectsListModel.ObjectStatus.TooBigImage]: Translations.imageSizeTooBig,
        [ObjectsListModel.ObjectStatus.NoScript]: Translations.missingScript,
        [ObjectsListModel.ObjectStatus.InvalidScript]: Translations.invalidScript,
        [ObjectsListModel.ObjectStatus.ScriptExecutionError]: Translations.scriptRuntimeError,
        [ObjectsListModel.ObjectStatus.DataCorruption]: Translations.dataCorruption,
        [ObjectsListModel.ObjectStatus.ValidationError]: Translations.objectInvalidParameters,
        [ObjectsListModel.ObjectStatus.Ok]: Translations.ok,
        [ObjectsListModel.ObjectStatus.OutsidePrintingArea]: Translations.objectOutsidePrintArea,
        [ObjectsListModel.ObjectStatus.TextDataTooLong]: Translations.objectTextTooLong,
        [ObjectsListModel.ObjectStatus.NoContent]: Translations.objectDataEmpty,
        [ObjectsListModel.ObjectStatus.MissingGlyphs]: Translations.missingGlyphs
    })

    // A file's or global variable's fault to the text id that names it.
    property var fileStatusesToMessage: ({
        [ObjectsListModel.ObjectStatus.NoFont]: Translations.missingFontFile,
        [ObjectsListModel.ObjectStatus.DamagedFont]: Translations.damagedFontFile,
        [ObjectsListModel.ObjectStatus.NoImage]: Translations.missingImageFile,
        [ObjectsListModel.ObjectStatus.TooBigImage]: Translations.imageFileTooBig,
        [ObjectsListModel.ObjectStatus.NoTextFile]: Translations.missingTextFile,
        [ObjectsListModel.ObjectStatus.TooBigTextFile]: Translations.textFileTooBig,
        [ObjectsListModel.ObjectStatus.CannotOpenFile]: Translations.cannotOpenTextFile,
        [ObjectsListModel.ObjectStatus.NoScript]: Translations.missingScriptFile,
        [ObjectsListModel.ObjectStatus.InvalidScript]: Translations.invalidScriptFile,
        [ObjectsListModel.ObjectStatus.NoExternalCounter]: Translations.missingGlobalCounter,
        [ObjectsListModel.ObjectStatus.NoExternalCalendar]: Translations.missingGlobalCalendar,
        [ObjectsListModel.ObjectStatus.NoExternalShiftCode]: Translations.missingGlobalShiftCode
    })

    // Each character with its code point, which tells apart those that look alike (ʼ and ').
    function characterList(characters) {
        const named = []
        for (const character of characters) {
            const code = character.codePointAt(0).toString(16).toUpperCase()
            named.push(character + " (U+" + code.padStart(4, "0") + ")")
        }
        return named.join(", ")
    }

    // One line of a row: a parameter of a failed validation, otherwise the status, with the texts
    // the model gives beside it (for missing glyphs the characters, then the font file; for a file's
    // or global variable's fault its name).
    function messageText(alertType, message, details) {
        if (alertType === ObjectsListModel.AllertType.None)
            return ""
        if (alertType === ObjectsListModel.AllertType.ValidationError) {
            const parameterId = objectParametersToMessage[message]
            return parameterId === undefined ? "" : qsTrId(Translations.validationError).arg(qsTrId(parameterId))
        }
        const statusId = objectStatusesToMessage[message]
        if (statusId === undefined)
            return ""
        // The font's name goes in last: whatever it holds is not taken for a place of the text.
        if (message === ObjectsListModel.ObjectStatus.MissingGlyphs && details && details.length === 2)
            return qsTrId(statusId).arg(characterList(details[0])).arg(details[1])
        const fileId = fileStatusesToMessage[message]
        if (fileId !== undefined && details && details.length === 1)
            return qsTrId(fileId).arg(details[0])
        return qsTrId(statusId)
    }

    color: palette.base
    border.width: 1
    border.color: palette.mid
    radius: 1

    Rectangle {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 30
        color: palette.mid
        clip: true

        Text {
            id: title

            objectName: "title"
            x: 10
            height: header.height
            verticalAlignment: Text.AlignVCenter
            color: palette.buttonText
            text: qsTrId(Translations.warningsErrors)
        }

        Image {
            id: closeIcon

            objectName: "closeIcon"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.topMargin: 4
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: height
            sourceSize: Qt.size(width, height)
            source: "qrc:///images/Icons/del_dark_ico.svg"
            // Never drawn over the title.
            visible: title.width + width < header.width - 10 - 10

            MouseArea {
                anchors.fill: parent
                onClicked: bottomBar.isErrorsButtonChecked = false
            }
        }
    }

    // One model for the view whatever rows it shows, so the rows it keeps follow the rows to come.
    ShownRows {
        id: shownAlerts

        rows: root.rows.alertedObjects
    }

    // Delegates only for the rows in view, over the alerted objects alone.
    KeyboardListView {
        id: list

        objectName: "alertsList"
        anchors.top: header.bottom
        anchors.topMargin: 5
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Rows are made as they come into view, none ahead: a project of hundreds of objects makes
        // only the rows shown when it opens.
        cacheBuffer: 0
        // Rows that leave are kept and show the next rows that come: a project opened after none
        // shows its first alerts in rows made ahead.
        reuseItems: true
        model: shownAlerts
        onRowClicked: index => root.rows.updateSelection(root.rows.alertedObjects.sourceRow(index), false)

        ScrollBar.vertical: ScrollBar { objectName: "alertsScrollBar" }

        delegate: Item {
            id: row

            required property int index
            required property string nameRole
            required property int alertTypeRole
            required property var alertMessagesRole
            required property var alertDetailsRole
            required property bool isAlertSelectedRole

            readonly property color textColor: isAlertSelectedRole ? root.palette.highlightedText
                                                                   : root.palette.text

            width: list.width
            // A row kept for the rows to come (scrolled away, or its project closed) is out of
            // sight and takes no input; shown again for another object, it starts over as a new
            // row, whatever it holds.
            ListView.onPooled: row.visible = false
            ListView.onReused: {
                row.visible = true
                StartOver.everythingIn(row)
            }
            // The lines are laid out only before the next frame; until then the row claims the least
            // room they will take, so the view makes rows for what it shows, not for every alert.
            height: Math.max(frame.height, 30 * alertMessagesRole.length + 2 * frame.border.width)

            Rectangle {
                id: frame

                // Sized by bindings, not anchors: the layout inside is complete before anchors apply.
                width: row.width - 10
                height: messages.height + 2 * border.width
                radius: 1
                border.width: 1
                color: row.isAlertSelectedRole ? root.palette.highlight : "transparent"
                border.color: row.isAlertSelectedRole ? root.palette.button : "transparent"

                RowLayout {
                    width: frame.width
                    height: messages.implicitHeight
                    spacing: 12

                    // Drawn smaller than the room it keeps.
                    Image {
                        Layout.alignment: Qt.AlignTop
                        sourceSize: Qt.size(32, 32)
                        scale: 0.7
                        source: {
                            switch (row.alertTypeRole) {
                            case ObjectsListModel.AllertType.Warning:
                                return "qrc:///images/Icons/allert_yello_ico.svg"
                            case ObjectsListModel.AllertType.Error:
                            case ObjectsListModel.AllertType.ValidationError:
                                return "qrc:///images/Icons/allert_red_ico.svg"
                            default:
                                return ""
                            }
                        }
                    }

                    // A third of a narrow panel at most: the messages keep room beside it.
                    Text {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: Math.min(150, Math.round(frame.width / 3))
                        Layout.minimumWidth: Layout.preferredWidth
                        Layout.maximumWidth: Layout.preferredWidth
                        Layout.minimumHeight: 30
                        font.bold: true
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        color: row.textColor
                        textFormat: Text.PlainText
                        text: row.nameRole
                    }

                    ToolSeparator {
                        Layout.fillHeight: true
                        orientation: Qt.Vertical
                    }

                    Column {
                        id: messages

                        objectName: "messages"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: 30
                        // Its lines' height, even where the icon's room makes the row taller.
                        Layout.maximumHeight: implicitHeight

                        // Counted, not listed: a kept row given alerts of as many lines keeps its
                        // lines and only sets their texts.
                        Repeater {
                            model: row.alertMessagesRole.length

                            delegate: Text {
                                required property int index

                                width: messages.width
                                height: Math.max(implicitHeight, 30)
                                wrapMode: Text.WordWrap
                                verticalAlignment: Text.AlignVCenter
                                color: row.textColor
                                textFormat: Text.PlainText
                                text: root.messageText(row.alertTypeRole, row.alertMessagesRole[index],
                                                       row.alertDetailsRole[index])
                            }
                        }
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.rows.updateSelection(root.rows.alertedObjects.sourceRow(row.index), false)
            }
        }
    }

    // Dragging the top edge resizes the panel upwards; its bottom stays on the bottom bar.
    MouseArea {
        id: resizeStrip

        objectName: "resizeStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 5
        cursorShape: Qt.SizeVerCursor
        onPositionChanged: mouse => root.height = Math.max(0, root.height - mouse.y)
    }
}
