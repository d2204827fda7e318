pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Common

T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // Two at a time: qmlcachegen compiles Math.max of two numbers only.
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    leftPadding: padding + (!control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + (control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)

    opacity: enabled ? 1.0 : Constants.disabledItemOpacity

    // Type-ahead: letters typed within a second make one prefix of the shown texts; after a pause
    // the next letter starts a new one. The closed box takes the entry as a keyboard choice, the
    // open list highlights it.
    Keys.onPressed: event => {
        // Blanks and control keys (Escape, Return, Tab) keep their own meaning.
        if (control.editable || event.text.length === 0 || /[\x00-\x20\x7f]/.test(event.text)
                || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        typeAheadPause.prefix = (typeAheadPause.running ? typeAheadPause.prefix : "") + event.text.toLocaleLowerCase()
        typeAheadPause.restart()
        event.accepted = true

        // One letter pressed again and again steps through the entries starting with it.
        const typed = typeAheadPause.prefix
        const repeated = typed.split("").every(letter => letter === typed[0])
        const prefix = repeated ? typed[0] : typed
        const from = control.popup.visible ? control.highlightedIndex : control.currentIndex
        // A longer prefix may still fit the entry it found; a new letter moves on from it.
        const start = repeated ? from + 1 : Math.max(from, 0)
        for (let step = 0; step < control.count; ++step) {
            const index = (start + step) % control.count
            if (!qsTrId(control.textAt(index)).toLocaleLowerCase().startsWith(prefix))
                continue
            if (control.popup.visible) {
                while (control.highlightedIndex < index)
                    control.incrementCurrentIndex()
                while (control.highlightedIndex > index)
                    control.decrementCurrentIndex()
            } else if (index !== control.currentIndex) {
                control.currentIndex = index
                control.activated(index)
            }
            return
        }
    }

    Timer {
        id: typeAheadPause
        objectName: "typeAheadPause"

        property string prefix: ""

        interval: 1000
    }

    // Models may hold translation ids; any other text comes back from the lookup unchanged.
    delegate: ItemDelegate {
        required property var model
        required property int index

        width: ListView.view.width
        text: {
            const value = !control.textRole ? model.modelData
                        : Array.isArray(control.model) ? model.modelData[control.textRole]
                        : model[control.textRole]
            // Numbers and missing values are not ids; qsTrId takes text only.
            return qsTrId(value === undefined || value === null ? "" : String(value))
        }
        palette.text: control.palette.text
        palette.highlightedText: control.palette.highlightedText
        palette.highlight: control.palette.highlight
        font.weight: control.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    indicator: ColorImage {
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        scale: 0.35
        color: control.palette.mid
        source: "qrc:///images/Icons/Components/down_ico.png"
        opacity: enabled ? 1.0 : Constants.disabledItemOpacity
    }

    contentItem: TextField {
        text: control.editable ? control.editText : qsTrId(control.displayText)

        // Follows the combo box, since the field itself is never enabled.
        enabled: false
        opacity: control.enabled ? 1.0 : Constants.disabledItemOpacity
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse

        background: Rectangle {
            visible: control.enabled && control.editable && !control.flat
            color: control.palette.base
            border.width: 1
            border.color: control.palette.midlight
        }
    }

    background: Rectangle {
        implicitWidth: 140
        implicitHeight: 30

        color: control.palette.buttonText
        border.color: control.down ? control.palette.highlight : control.palette.button
        border.width: 1
        radius: 2

        FocusFrame {
            visible: control.visualFocus
        }
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        topMargin: 6
        bottomMargin: 6

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds

            Rectangle {
                z: 10
                width: parent.width
                height: parent.height
                color: "transparent"
                border.color: control.palette.mid
            }

            T.ScrollBar.vertical: ScrollBar { }
        }

        background: Rectangle {
            color: control.palette.buttonText
            border.width: 0
        }
    }
}
