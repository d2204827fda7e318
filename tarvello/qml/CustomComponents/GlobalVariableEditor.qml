import QtQuick

// Placeholder until the global-variable editor is built: what its action sets.
CustomDialog {
    property var variableInterfaceWrapper: null
}
