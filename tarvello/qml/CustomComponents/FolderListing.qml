import QtQuick
import Qt.labs.folderlistmodel

// A folder listing whose name filters always take effect. Qt 6.4's listing thread misses a
// change of the filters alone that arrives while it lists (its wake-up finds nobody waiting)
// and keeps the old list for good; a change of showHidden always starts a new listing.
FolderListModel {
    id: root

    property var patterns: []

    // Suffixes are matched as the file system's users read them: "PACK.ZIP" is a zip file.
    caseSensitive: false

    function listAgain() {
        nameFilters = patterns
        showHidden = !showHidden
        showHidden = !showHidden
    }

    onPatternsChanged: listAgain()
    Component.onCompleted: listAgain()
}
