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
    // The tabs after "COMMON", in order, each {textId, component, objectInterface, calendar,
    // storedValidity, madeWhenShown}. Each shows its button and the place of its page together, and
    // the two go together: no button is without its page, nor a page without its button.
    property var tabs: []
    property alias tabBar: tabBar
    property alias stackLayout: stackLayout
    property alias scrollView: scrollView
    readonly property Item general: internal.general
    readonly property Item geometry: internal.geometry
    readonly property int spaceBetweenRootAndStackLayout: tabBar.y + tabBar.height + flickable.anchors.topMargin
    // True while the built-in pages take another object: what they tell on the way is not yet its.
    readonly property bool switching: internal.switching

    onTabsChanged: internal.showTabs()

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

    // The pages after "COMMON" and their buttons go, off the shown tab first: a tab taken away while
    // shown would show, and make, its neighbour. The focus leaves before the pages do.
    function dropTabs() {
        tabBar.currentIndex = 0
        dropFocus()
        tabs = []
    }

    // Whether its tabs are those given, each page made when its tab is first shown and none of them
    // shown yet: as a new tab set of those tabs holds them, on its first tab.
    function holdsUnshownTabs(given) {
        if (tabBar.currentIndex !== 0 || given.length !== tabs.length)
            return false
        return given.every((descriptor, i) => {
            const held = tabs[i]
            return descriptor.madeWhenShown && held.madeWhenShown && descriptor.textId === held.textId
                    && descriptor.component === held.component && descriptor.objectInterface === held.objectInterface
                    && descriptor.calendar === held.calendar
                    && internal.shownTabs[i] && internal.shownTabs[i].place.page === null
        })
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
        // The mark of "COMMON", which stays while the built-in pages take another object: what they
        // tell on the way is not that object's.
        property bool commonMarked: false

        // Every tab after "COMMON" made so far, by title. A tab that leaves the bar is kept, its page
        // gone, and comes back for the next object with a tab of that title: a selection then makes
        // no buttons, only the pages it shows.
        property var keptTabs: ({})
        property var shownTabs: []

        // The bar shows the tabs of `tabs`, in their order. The shown tab goes back to "COMMON" first:
        // a tab taken away while shown would show, and make, its neighbour.
        function showTabs() {
            tabBar.currentIndex = 0
            while (tabBar.count > 1)
                tabBar.takeItem(tabBar.count - 1)
            // The bar's view hides the buttons it lets go of when it next lays out: a button taken out
            // and put back before then would stay hidden.
            if (tabBar.contentItem.forceLayout)
                tabBar.contentItem.forceLayout()
            for (const tab of shownTabs)
                tab.leave()
            shownTabs = root.tabs.map(descriptor => {
                let tab = keptTabs[descriptor.textId]
                if (!tab) {
                    tab = tabComponent.createObject(root)
                    keptTabs[descriptor.textId] = tab
                }
                return tab
            })
            for (let i = 0; i < shownTabs.length; ++i) {
                shownTabs[i].enter(root.tabs[i])
                tabBar.addItem(shownTabs[i])
            }
        }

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

        Tab {
            text: qsTrId("COMMON")
            marked: internal.commonMarked
        }
    }

    Binding {
        target: internal
        property: "commonMarked"
        value: !((!internal.general || internal.general.isValid) && (!internal.geometry || internal.geometry.isValid))
        when: !internal.switching
        restoreMode: Binding.RestoreNone
    }

    Component {
        id: tabComponent

        // A tab after "COMMON": its button, which holds the place of its page in the stack.
        Tab {
            id: tab

            // {textId, component, objectInterface, calendar, storedValidity, madeWhenShown}
            property var descriptor: ({})

            // Shows a descriptor's object; its place joins the stack after the tabs already there.
            function enter(shown) {
                descriptor = shown
                place.inStack = true
                if (!descriptor.madeWhenShown)
                    place.make()
            }

            // Leaves the bar and the stack, its page gone, as a new tab of its title would be once
            // it enters again.
            function leave() {
                parent = null
                place.inStack = false
                place.unmake()
                descriptor = {}
                StartOver.everythingIn(tab)
            }

            readonly property Item place: PagePlace {
                stack: stackLayout
                pageComponent: tab.descriptor.component ?? null
                pageProperties: tab.descriptor.calendar ? { rightTabBar: root } : {}
                storedValidity: tab.descriptor.storedValidity ?? null
                objectInterface: tab.descriptor.objectInterface ?? null
            }

            text: descriptor.textId ? qsTrId(descriptor.textId) : ""
            marked: !place.isValid
        }
    }

    // A tab's button: its mark shows while its page holds a value that is not acceptable.
    component Tab: TabButton {
        property bool marked: false

        height: implicitHeight
        width: implicitWidth
        icon.source: "qrc:///images/Icons/allert_red_ico.svg"
        icon.color: "transparent"
        display: marked ? AbstractButton.TextBesideIcon : AbstractButton.TextOnly
    }

    // The place of a page in the stack. A page made when its tab is first shown has no height until
    // then, and is valid as the page would find the object's stored values.
    component PagePlace: Item {
        id: placeholder

        property var pageComponent: null
        property var pageProperties: ({})
        // The page's test of an object's stored values, or null where the page is always valid.
        property var storedValidity: null
        property var objectInterface: null
        property Item stack: null
        property bool inStack: false
        property Item page: null
        readonly property bool isValid: page ? page.isValid
                                             : !storedValidity || !objectInterface || storedValidity(objectInterface)

        function unmake() {
            if (!page)
                return
            const made = page
            page = null
            made.parent = null
            made.destroy()
        }

        function make() {
            if (page || !inStack)
                return page
            const properties = Object.assign({}, pageProperties)
            properties.objectInterface = objectInterface
            properties.width = Qt.binding(() => placeholder.width)
            properties.height = Qt.binding(() => placeholder.height)
            page = pageComponent.createObject(placeholder, properties)
            return page
        }

        parent: inStack ? stack : null
        width: stack ? stack.width : 0
        implicitHeight: page ? page.implicitHeight : 0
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

                // A page made when its tab is first shown is made now.
                onCurrentIndexChanged: {
                    const shown = children[currentIndex]
                    if (shown && shown.make !== undefined)
                        shown.make()
                }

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
