import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Common

T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    // Two at a time: qmlcachegen compiles Math.max of two numbers only.
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      contentHeight + topPadding + bottomPadding),
                             placeholder.implicitHeight + topPadding + bottomPadding)

    leftPadding: 12
    rightPadding: 1
    topPadding: 6 - padding
    bottomPadding: 6 - padding

    color: control.palette.text
    selectionColor: control.palette.highlight
    selectedTextColor: control.palette.highlightedText
    placeholderTextColor: control.palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter
    opacity: control.enabled ? 1.0 : Constants.disabledItemOpacity

    // Entered from the keyboard, a field offers its whole text, so typing replaces it.
    onActiveFocusChanged: {
        if (activeFocus && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason))
            selectAll()
    }

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)

        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        id: background
        implicitWidth: 120
        implicitHeight: 24

        radius: 2
        // A disabled field is never marked: its text cannot be corrected there.
        color: !control.acceptableInput && control.enabled ? Constants.invalidValue : control.palette.buttonText
        border.color: control.activeFocus ? control.palette.highlight : control.palette.button
    }
}
