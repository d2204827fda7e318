import QtQuick

// The editor page; its workspace is still empty.
Item {
    id: root
}
