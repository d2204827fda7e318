import QtQuick
import QtQuick.Controls
import CustomStyle
import QtQuick.Layouts
import CustomControls

// The tab set of one selected object: tab buttons above, the pages below in a scrolling area.
// The panel keeps one and shows each newly selected object in it.
Item {
    id: root

    property var objectWrapper: null
    property alias tabBar: tabBar
    property alias stackLayout: stackLayout
    property alias scrollView: scrollView
    readonly property Item general: internal.general
    readonly property Item geometry: internal.geometry
    readonly property int spaceBetweenRootAndStackLayout: tabBar.y + tabBar.height + flickable.anchors.topMargin
    // True while the built-in pages take another object: what they tell on the way is not yet its.
    readonly property bool switching: internal.switching

    // Shows another object, or none, in the built-in pages. With the focus inside, they let go of the
    // object shown before first, and the focus leaves, so that nothing reaching them on the way writes
    // to it; without it, nothing can write, and they take the next object at once.
    function show(wrapper) {
        internal.switching = true
        if (holdsFocus()) {
            internal.setBuiltInObject(null)
            dropFocus()
        }
        objectWrapper = wrapper
        internal.setBuiltInObject(wrapper)
        internal.switching = false
    }

    function holdsFocus() {
        for (let item = root.Window.activeFocusItem; item; item = item.parent) {
            if (item === root)
                return true
        }
        return false
    }

    // Everything the tab set holds, pages and all, as in a new tab set: no focus inside, and every
    // control as a new one of its kind shows it (on the first tab, at the top, nothing typed or chosen).
    // A tab set that started over out of sight and stayed there shows what it showed then: nothing in
    // it can have been acted on, and what comes into it meanwhile comes as new.
    function showAsNew() {
        if (internal.asNewOutOfSight && !visible)
            return
        dropFocus()
        StartOver.everythingIn(root)
        internal.asNewOutOfSight = !visible
    }

    // Shown or hidden, it may be acted on before it starts over again.
    onVisibleChanged: internal.asNewOutOfSight = false

    // As when the focused field goes away with its page: the focus goes back to the scope around the
    // tab set, and no scope inside remembers it.
    function dropFocus() {
        const focused = []
        for (let item = root.Window.activeFocusItem; item; item = item.parent) {
            if (item === root) {
                for (const inside of focused)
                    inside.focus = false
                return
            }
            if (item.focus)
                focused.push(item)
        }
    }

    QtObject {
        id: internal

        property Item general: null
        property Item geometry: null
        property bool switching: false
        property bool asNewOutOfSight: false

        function setBuiltInObject(wrapper) {
            if (general)
                general.objectInterface = wrapper
            if (geometry)
                geometry.objectInterface = wrapper
        }

        // Made here rather than by a typed import, so that a missing or broken page leaves an empty place.
        function createBuiltIn(path) {
            const component = Qt.createComponent(path)
            if (component.status !== Component.Ready)
                return null
            return component.createObject(column, {
                                              objectInterface: root.objectWrapper,
                                              width: Qt.binding(() => column.width)
                                          })
        }
    }

    TabBar {
        id: tabBar
        objectName: "objectTabs"

        // Steps through the tabs from the keyboard, round at either end.
        function step(by) {
            if (count > 1)
                currentIndex = (currentIndex + by + count) % count
        }

        x: 1
        y: 1
        width: root.width - 2
        clip: true
    }

    Shortcut {
        sequence: "Ctrl+Tab"
        enabled: root.visible && root.enabled
        onActivated: tabBar.step(1)
    }

    Shortcut {
        // One sequence: the platform offers Ctrl+Shift+Tab for Ctrl+Shift+Backtab as well, and a key
        // that matches two sequences of the shortcut counts as ambiguous and activates nothing.
        sequence: "Ctrl+Shift+Tab"
        enabled: root.visible && root.enabled
        onActivated: tabBar.step(-1)
    }

    ScrollView {
        id: scrollView

        anchors.top: tabBar.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.bottom: root.bottom
        contentWidth: width
        contentHeight: {
            const page = stackLayout.children[stackLayout.currentIndex]
            return page ? page.implicitHeight : 0
        }
        ScrollBar.horizontal.clip: true

        Flickable {
            id: flickable

            anchors.fill: parent
            anchors.topMargin: 5
            anchors.bottomMargin: 5
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // A click on empty page area takes the focus, so a field being edited commits or reverts.
            Pane {
                x: 5
                y: 5
                width: scrollView.width - 10
                height: scrollView.height - 10
                focusPolicy: Qt.ClickFocus
            }

            StackLayout {
                id: stackLayout

                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                currentIndex: tabBar.currentIndex

                Column {
                    id: column

                    width: parent.width
                }
            }
        }
    }

    Component.onCompleted: {
        internal.general = internal.createBuiltIn("ObjectProperties/General.qml")
        internal.geometry = internal.createBuiltIn("ObjectProperties/Geometry.qml")
    }
}
