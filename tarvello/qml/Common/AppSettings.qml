pragma Singleton
import QtQuick
import Qt.labs.settings

// The stored switch between the light and the dark palette.
Settings {
    property bool isDarkTheme: false

    // Every run starts light: a stored true is loaded first, then overwritten.
    Component.onCompleted: isDarkTheme = false
}
