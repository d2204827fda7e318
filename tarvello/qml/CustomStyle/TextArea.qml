import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Common

T.TextArea {
    id: control

    // Two at a time: qmlcachegen compiles Math.max of two numbers only.
    implicitWidth: Math.max(Math.max(contentWidth + leftPadding + rightPadding,
                                     implicitBackgroundWidth + leftInset + rightInset),
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(contentHeight + topPadding + bottomPadding,
                                      implicitBackgroundHeight + topInset + bottomInset),
                             placeholder.implicitHeight + topPadding + bottomPadding) + 20

    leftPadding: 12
    rightPadding: 1
    topPadding: 6 - padding
    bottomPadding: 6 - padding

    color: control.palette.text
    placeholderTextColor: control.palette.placeholderText
    selectionColor: control.palette.highlight
    selectedTextColor: control.palette.highlightedText

    // Entered from the keyboard, an area offers its whole text, as a field does.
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
        radius: 2
        // A text area has no validator: the component that declares it provides
        // acceptableInput on its root, found by name lookup through the enclosing scopes.
        // Without such a holder the text counts as acceptable.
        color: typeof acceptableInput === "undefined" || acceptableInput ? palette.buttonText : Constants.invalidValue
        border.color: control.activeFocus ? palette.highlight : palette.button
    }
}
