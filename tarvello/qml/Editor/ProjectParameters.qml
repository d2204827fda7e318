import QtQuick
import QtQuick.Controls
import Common
import CustomComponents
import CustomControls
import RendererWrapper
import WindowPlacement

// The printing parameters of the open project. Every change is written at once; there is
// nothing to confirm, and closing keeps what was changed.
Window {
    id: root

    // A title on the left and a spin box of a fixed width at the right edge.
    component SpinBoxWithTitleOnTheLeftSide: Item {
        id: row

        property alias content: title.text
        property alias spinBox: spinBox
        // The parameter the row shows and edits; null keeps what the row shows.
        property IntObjectProperty valueProperty: null

        // A stored value outside the bounds is shown as it is and marked, never corrected
        // here: only the user's own edit writes.
        readonly property bool holdsInvalidValue: valueProperty !== null
                                                  && (valueProperty.value < valueProperty.min
                                                      || valueProperty.value > valueProperty.max)
        readonly property string storedText: spinBox.textFromValue(valueProperty ? valueProperty.value : spinBox.value,
                                                                    spinBox.locale)

        // Bounds before the value, so that a value within the new bounds is not clamped to the old.
        function showProperty() {
            if (!valueProperty)
                return
            spinBox.from = valueProperty.min
            spinBox.to = valueProperty.max
            spinBox.value = valueProperty.value
        }

        function commit(value) {
            if (valueProperty && value !== valueProperty.value)
                valueProperty.value = value
        }

        // The typed number as the spin box takes it: whole, within the bounds.
        function typedValue() {
            const typed = Math.trunc(spinBox.valueFromText(spinBox.contentItem.text, spinBox.locale))
            return Math.max(Math.min(spinBox.from, spinBox.to), Math.min(Math.max(spinBox.from, spinBox.to), typed))
        }

        implicitHeight: 30
        implicitWidth: title.width + spinBox.width

        onValuePropertyChanged: showProperty()
        Component.onCompleted: showProperty()

        Connections {
            target: row.valueProperty

            function onValueChanged() { row.showProperty() }
            function onMinChanged() { row.showProperty() }
            function onMaxChanged() { row.showProperty() }
        }

        Text {
            id: title

            anchors.left: parent.left
            height: parent.height
            verticalAlignment: Text.AlignVCenter
        }

        CustomSpinBox {
            id: spinBox

            anchors.right: parent.right
            height: parent.height
            width: 250
            commitsWhenAsked: true
            // Keys stepping the value make one change, as typing does.
            holdsKeyboardSteps: true
            // The spin box's own value is clamped into its bounds; the field shows the stored one, or
            // the value stepped to and not yet handed on.
            shownText: holdsStep ? textFromValue(value, locale) : row.storedText

            onValueChosen: row.commit(value)
        }

        Binding {
            target: spinBox.contentItem ? spinBox.contentItem.background : null
            property: "color"
            value: Constants.invalidValue
            when: row.holdsInvalidValue && spinBox.contentItem.text === row.storedText
        }

        // A typed number equal to the clamped value changes no value of the spin box but still
        // replaces the stored one; the spin box itself takes the text only after this signal.
        Connections {
            target: spinBox.contentItem

            function onAccepted() {
                // Leaving the field untouched is no edit, even of a value outside the bounds.
                if (spinBox.contentItem.text !== row.storedText)
                    row.commit(row.typedValue())
            }
        }
    }

    visible: false
    palette: Constants.applicationPalette
    color: palette.base
    title: qsTrId(Translations.parameters)
    modality: Qt.ApplicationModal
    flags: Qt.Dialog | Qt.WindowCloseButtonHint | Qt.WindowTitleHint | Qt.MSWindowsFixedSizeDialogHint

    // As large as the rows shown need, up to what the screen holds; beyond that the rows scroll.
    readonly property size room: WindowPlacement.roomOf(root).room

    readonly property int fittedWidth: Math.min(Math.ceil(pane.implicitWidth), room.width)
    readonly property int fittedHeight: Math.min(Math.ceil(pane.implicitHeight), room.height)

    width: fittedWidth
    height: fittedHeight
    minimumWidth: fittedWidth
    minimumHeight: fittedHeight
    // Of a fixed size, as the window manager sees it: it then offers neither resizing nor maximising.
    // Bound to the least size, which Qt applies first, so that a window that grows is not held at the
    // maximum it had.
    maximumWidth: minimumWidth
    maximumHeight: minimumHeight

    Component.onCompleted: WindowPlacement.placeWhenShown(root)

    // As every dialog: it opens with its first field focused, and Escape closes it, taking back a number
    // typed and not yet handed on.
    onVisibleChanged: {
        if (visible)
            Common.firstControl(pane).forceActiveFocus(Qt.TabFocusReason)
    }

    Shortcut {
        sequence: "Esc"
        enabled: root.visible
        onActivated: {
            const focused = root.activeFocusItem
            if (focused && typeof focused.discardEdit === "function")
                focused.discardEdit()
            root.close()
        }
    }
    // A row that appears while shown keeps the window inside its screen.
    onWidthChanged: WindowPlacement.keepInside(root)
    onHeightChanged: WindowPlacement.keepInside(root)

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: pane.implicitWidth
        contentHeight: pane.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        Pane {
            id: pane

            width: Math.max(scroller.width, implicitWidth)
            height: Math.max(scroller.height, implicitHeight)
            padding: 0
            palette: Constants.applicationPalette
            // A click on an empty spot ends an entry in a spin box.
            focusPolicy: Qt.ClickFocus

            implicitWidth: column.width
            implicitHeight: heading.height + column.height

            SectionTitle {
                id: heading
                objectName: "heading"

                width: pane.width
                textObject.text: editorActions.openProjectParameters.text
            }

            Column {
                id: column
                objectName: "column"

                // Null until a project has been opened, and for printers of neither model.
                readonly property ProjectParametersInterfaceWrapper parameters:
                    rendererWrapper.projectParametersInterfaceWrapper
                readonly property ElectromagneticPrinterProjectParametersInterfaceWrapper electromagneticParameters:
                    rendererWrapper.printerType === RendererWrapper.PrinterType.Halvar
                    || rendererWrapper.printerType === RendererWrapper.PrinterType.Merrin
                    ? rendererWrapper.projectParametersInterfaceWrapper : null
                // Hidden rows count too, so the window keeps its width when a row appears.
                readonly property real rowWidth: Math.max(dotSizeRow.implicitWidth, printDistanceRow.implicitWidth,
                                                          textRepetitionsRow.implicitWidth,
                                                          repetitionDistanceRow.implicitWidth,
                                                          rowMultiplyRow.implicitWidth) + 50

                anchors.top: heading.bottom
                // The shown rows' height, summed here: the column lays its rows out only while the
                // window is shown, and the window needs its size before that.
                readonly property real shownRowsHeight: {
                    let sum = 0
                    let shown = 0
                    for (let i = 0; i < children.length; ++i) {
                        const row = children[i]
                        if (row.visible) {
                            sum += row.height
                            ++shown
                        }
                    }
                    return sum + Math.max(0, shown - 1) * spacing + topPadding + bottomPadding
                }

                padding: 30
                spacing: 10
                width: rowWidth + 2 * padding
                height: shownRowsHeight

                SpinBoxWithTitleOnTheLeftSide {
                    id: dotSizeRow
                    objectName: "dotSizeRow"

                    width: column.rowWidth
                    visible: column.electromagneticParameters !== null
                    content: qsTrId(Translations.dotSize)
                    valueProperty: column.electromagneticParameters ? column.electromagneticParameters.dotSize : null
                }

                SpinBoxWithTitleOnTheLeftSide {
                    id: printDistanceRow
                    objectName: "printDistanceRow"

                    width: column.rowWidth
                    content: qsTrId(Translations.printDistance) + " " + (spinBox.metric ? "[mm]" : "[inch]")
                    valueProperty: column.parameters ? column.parameters.printDistance : null
                    spinBox.metric: fileSystemManager.applicationSettings.metricSystem
                }

                SpinBoxWithTitleOnTheLeftSide {
                    id: textRepetitionsRow
                    objectName: "textRepetitionsRow"

                    width: column.rowWidth
                    content: qsTrId(Translations.textRepetitions)
                    valueProperty: column.parameters ? column.parameters.textRepetitions : null
                }

                SpinBoxWithTitleOnTheLeftSide {
                    id: repetitionDistanceRow
                    objectName: "repetitionDistanceRow"

                    width: column.rowWidth
                    // A distance between repetitions means nothing for a single one.
                    visible: column.parameters ? column.parameters.repetitionDistance.isEnabled : false
                    content: qsTrId(Translations.distanceRepetitions) + " " + (spinBox.metric ? "[mm]" : "[inch]")
                    valueProperty: column.parameters ? column.parameters.repetitionDistance : null
                    spinBox.metric: fileSystemManager.applicationSettings.metricSystem
                }

                SpinBoxWithTitleOnTheLeftSide {
                    id: rowMultiplyRow
                    objectName: "rowMultiplyRow"

                    width: column.rowWidth
                    content: qsTrId(Translations.rowMultiplicity)
                    valueProperty: column.parameters ? column.parameters.rowMultiply : null
                }

                CheckBox {
                    id: upsideDownPrintBox
                    objectName: "upsideDownPrintBox"

                    width: column.rowWidth
                    text: qsTrId(Translations.upsideDownPrint)
                    // Only a toggle of the user writes; showing the window never does.
                    onToggled: {
                        if (column.parameters)
                            column.parameters.upsideDownPrint.value = checked
                    }

                    Binding on checked {
                        when: column.parameters !== null
                        value: column.parameters ? column.parameters.upsideDownPrint.value : false
                        restoreMode: Binding.RestoreNone
                    }
                }

                CheckBox {
                    id: reversePrintBox
                    objectName: "reversePrintBox"

                    width: column.rowWidth
                    text: qsTrId(Translations.reversePrint)
                    onToggled: {
                        if (column.parameters)
                            column.parameters.reversePrint.value = checked
                    }

                    Binding on checked {
                        when: column.parameters !== null
                        value: column.parameters ? column.parameters.reversePrint.value : false
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }
    }
}
