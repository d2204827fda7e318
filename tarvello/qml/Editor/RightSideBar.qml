import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Common
import CustomControls
import RendererWrapper

// The property panel: the tab set of the one selected object, rebuilt at every change of the selection.
Rectangle {
    id: root

    readonly property int minWidth: 300
    // Whether there is a project: without one, what the panel then shows (its frame, the prompt and the
    // border that resizes it) is disabled. Not the panel's `enabled`, which would turn over every control
    // of the hidden tab set and kept pages at each opening and closing.
    property bool usable: true
    property var rightTabBarComoponent: Qt.createComponent("RightTabBar.qml")
    property var contentComponent: Qt.createComponent("ObjectProperties/Content.qml")
    property var barcodeComponent: Qt.createComponent("ObjectProperties/Code.qml")
    property var imageComponent: Qt.createComponent("ObjectProperties/Image.qml")
    property var shapeComponent: Qt.createComponent("ObjectProperties/Shape.qml")
    property var styleComponent: Qt.createComponent("ObjectProperties/Style.qml")
    property var dateTimeComponent: Qt.createComponent("VariableProperties/DateTime.qml")
    property var calendarComponent: Qt.createComponent("VariableProperties/CalendarProperties.qml")
    property var shiftCodeComponent: Qt.createComponent("VariableProperties/ShiftCode.qml")
    property var counterComponent: Qt.createComponent("VariableProperties/Counter.qml")
    property var counterSectionsComponent: Qt.createComponent("VariableProperties/CounterSections.qml")
    property var textFileComponent: Qt.createComponent("VariableProperties/TextFile.qml")
    property var communicationPortComponent: Qt.createComponent("VariableProperties/CommunicationPort.qml")
    property var communicationPortCallbacksComponent:
        Qt.createComponent("VariableProperties/CommunicationPortCallbacks.qml")

    // Pages made when their tabs are first shown, so that a selection binds only what it shows. Until
    // then a tab's mark reads the object's stored values, as the page's fields would take them: each
    // page's own test of them, or none where the page's tab is never marked. The pages of a
    // communication port, whose marks follow the typed state of several rows, are made with the tab set.
    readonly property var pagesMadeWhenShown: ({
        "ObjectProperties/Style.qml": null,
        "ObjectProperties/Code.qml": null,
        "ObjectProperties/Shape.qml": null,
        "VariableProperties/CounterSections.qml": null,
        "ObjectProperties/Content.qml": object => Common.wholeMatch(object.content.regex).test(object.content.value),
        "ObjectProperties/Image.qml": object => object.imageFile.isValid,
        "VariableProperties/DateTime.qml": variable => Common.wholeMatch(variable.formattingString.regex)
                                                             .test(variable.formattingString.value),
        "VariableProperties/Counter.qml": variable => variable.globalObjectName.isValid,
        "VariableProperties/ShiftCode.qml": variable => variable.globalObjectName.isValid,
        "VariableProperties/CalendarProperties.qml": variable => variable.globalObjectName.isValid,
        "VariableProperties/TextFile.qml": variable => variable.filename.isValid
    })

    // The tabs after "COMMON" for one wrapper, in tab order: {textId, component, objectInterface, calendar}.
    function pageDescriptors(wrapper) {
        const pages = []
        const objectPage = (textId, component) => pages.push({ textId: textId, component: component,
                                                                 objectInterface: wrapper, calendar: false })
        switch (wrapper.type) {
        case ObjectInterfaceWrapper.ObjectType.Text: objectPage("STYLE", styleComponent); break
        case ObjectInterfaceWrapper.ObjectType.Barcode: objectPage("CODE_1D_2D", barcodeComponent); break
        case ObjectInterfaceWrapper.ObjectType.Shape: objectPage("SHAPE", shapeComponent); return pages
        case ObjectInterfaceWrapper.ObjectType.Image: objectPage("IMAGE", imageComponent); return pages
        default: return pages
        }

        const variable = wrapper.variableContentInterfaceWrapper
        const variablePage = (textId, component, calendar) => pages.push({ textId: textId, component: component,
                                                                           objectInterface: variable,
                                                                           calendar: calendar })
        switch (wrapper.variableType) {
        case ObjectInterfaceWrapper.VariableType.None: objectPage("CONTENT", contentComponent); break
        case ObjectInterfaceWrapper.VariableType.Counter:
            variablePage("COUNTER", counterComponent, false)
            variablePage("SECTIONS", counterSectionsComponent, false)
            break
        case ObjectInterfaceWrapper.VariableType.DateTime: variablePage("DATE_TIME", dateTimeComponent, false); break
        case ObjectInterfaceWrapper.VariableType.CommunicationPort:
            variablePage("COMMUNICATION_PORT", communicationPortComponent, false)
            variablePage("CALLBACKS", communicationPortCallbacksComponent, false)
            break
        case ObjectInterfaceWrapper.VariableType.TextFile: variablePage("TEXT_FILE", textFileComponent, false); break
        case ObjectInterfaceWrapper.VariableType.ShiftCode: variablePage("SHIFT_CODE", shiftCodeComponent, false); break
        case ObjectInterfaceWrapper.VariableType.Calendar: variablePage("CALENDAR", calendarComponent, true); break
        }
        return pages
    }

    // Every tab text id for one wrapper, in tab order.
    function tabTextIds(wrapper) {
        return ["COMMON"].concat(pageDescriptors(wrapper).map(page => page.textId))
    }

    // The tab set, the "COMMON" tab and its pages are made once and show each selected object in
    // turn; the other pages and their tabs are made for each object, but for the empty places of
    // pages made when shown: the last of each kind is kept, with its tab, for the next object.
    function rebuild(wrappers) {
        const tabSet = internal.tabSet
        if (tabSet)
            internal.dropPages(tabSet)

        if (wrappers.length !== 1) {
            if (tabSet)
                tabSet.show(null)
            stackLayout.currentIndex = wrappers.length === 0 ? 1 : 2
            // Out of sight by now: the next selection finds it as new.
            if (tabSet)
                tabSet.showAsNew()
            return
        }

        const wrapper = wrappers[0]
        if (tabSet)
            tabSet.show(wrapper)
        else if (!internal.makeTabSet(wrapper)) {
            stackLayout.currentIndex = 1
            return
        }
        internal.makePages(internal.tabSet, wrapper)
        internal.tabSet.showAsNew()
        internal.widenTo(internal.tabSet.tabBar.implicitWidth)
        stackLayout.currentIndex = 0
    }

    // After undo or redo kept the selected wrapper, which re-read its object: the tab set and the empty
    // places of pages made when shown keep showing it, as new ones would; otherwise they are made again.
    function showRestored(wrappers) {
        const tabSet = internal.tabSet
        if (wrappers.length !== 1 || !tabSet || tabSet.objectWrapper !== wrappers[0] || stackLayout.currentIndex !== 0) {
            rebuild(wrappers)
            return
        }
        const pages = internal.shownPages.map(entry => entry.page)
        if (!pages.every(internal.isPlaceholder)) {
            rebuild(wrappers)
            return
        }
        // Pages made when their tabs are first shown wait for that again, as in a new tab set.
        for (const placeholder of pages)
            placeholder.unmake()
        tabSet.showAsNew()
    }

    // Makes ahead, while the program waits for the user, what a first selection would make: the tab
    // set. The first selection then costs what later ones cost.
    function prepare() {
        if (!internal.tabSet && internal.makeTabSet(null))
            internal.tabSet.show(null)
    }

    // Shows an object in the kept tab set as a selection of it would and lets it go as a deselection
    // does, while nothing is selected and so out of sight: what a selection of its kind runs has then
    // run before. False, doing nothing, while the tab set shows a selection or cannot be made.
    function rehearse(wrapper) {
        prepare()
        const tabSet = internal.tabSet
        if (!tabSet || !wrapper || stackLayout.currentIndex === 0 || internal.shownPages.length > 0)
            return false
        const pending = PendingEdits.pendingFields
        tabSet.show(wrapper)
        internal.makePages(tabSet, wrapper)
        // A field that showing the object left holding an edit hands it on to that object, as at a
        // deselection, so that nothing stays listed as typed.
        for (const field of PendingEdits.pendingFields) {
            if (pending.indexOf(field) < 0)
                field.commitPendingEdit()
        }
        internal.dropPages(tabSet)
        tabSet.show(null)
        tabSet.showAsNew()
        return true
    }

    width: minWidth
    color: usable ? root.palette.base : root.palette.disabled.base
    border.width: 1
    border.color: usable ? root.palette.mid : root.palette.disabled.mid
    radius: 3

    QtObject {
        id: internal

        property Item tabSet: null
        property var warnedUrls: ({})
        // The pages after "COMMON" now shown, each with the address of its component and its tab
        // button, and those kept aside for the next object of their kind, by that address. A Map:
        // this engine can mix up the values of a plain object's properties once some are deleted.
        // A page taken back leaves null in its place rather than leave the Map: this engine's
        // Map.delete reads past the Map's storage once the Map is full (8, 16... entries).
        property var shownPages: []
        readonly property var keptPages: new Map()

        function isUsable(component) {
            if (component && component.status === Component.Ready)
                return true
            const url = component ? component.url.toString() : ""
            if (!warnedUrls[url]) {
                warnedUrls[url] = true
                console.warn("Property page not available:", url, component ? component.errorString() : "")
            }
            return false
        }

        // The key of `pagesMadeWhenShown` for a page, or undefined for a page made with the tab set.
        function madeWhenShownPath(component) {
            const url = component.url.toString()
            return Object.keys(root.pagesMadeWhenShown).find(path => url.endsWith("/" + path))
        }

        // The empty place of a page made when its tab is first shown, the one kind of page kept for
        // the next object of its kind.
        function isPlaceholder(page) {
            return page.pageComponent !== undefined
        }

        function makeShownPage(tabSet) {
            const shown = tabSet.stackLayout.children[tabSet.stackLayout.currentIndex]
            if (shown && isPlaceholder(shown))
                shown.make()
        }

        // A tab marked while `isValid()` is false; while `keepsMark()` is true the mark stays as it is.
        function createButton(tabSet, textId, isValid, keepsMark) {
            const button = tabButtonComponent.createObject(tabSet.tabBar)
            button.text = Qt.binding(() => qsTrId(textId))
            button.display = Qt.binding(() => keepsMark && keepsMark() ? button.display
                                        : isValid() ? AbstractButton.TextOnly : AbstractButton.TextBesideIcon)
            return button
        }

        function makeTabSet(wrapper) {
            const made = isUsable(rightTabBarComoponent)
                    ? rightTabBarComoponent.createObject(tabBarItem, { objectWrapper: wrapper }) : null
            if (!made)
                return null
            tabSet = made
            // The mark stays while the built-in pages take another object: what they tell on the way is
            // not that object's.
            createButton(made, "COMMON", () => (!made.general || made.general.isValid)
                                               && (!made.geometry || made.geometry.isValid), () => made.switching)
            made.width = Qt.binding(() => root.width)
            made.height = Qt.binding(() => root.height)
            made.stackLayout.currentIndexChanged.connect(() => makeShownPage(made))
            // The bar lays its buttons out later; widen again once it knows its width. Only for a
            // selection shown: objects shown out of sight while nothing is selected widen nothing.
            made.tabBar.implicitWidthChanged.connect(() => {
                if (stackLayout.currentIndex === 0)
                    widenTo(made.tabBar.implicitWidth)
            })
            return made
        }

        // The pages after "COMMON" for one object, each with its tab.
        function makePages(tabSet, wrapper) {
            // A page that cannot be made loses its tab, so buttons and pages stay paired.
            const pages = []
            for (const descriptor of root.pageDescriptors(wrapper)) {
                if (!isUsable(descriptor.component))
                    continue
                const url = descriptor.component.url.toString()
                const kept = keptPages.get(url)
                let page = kept ? kept.page : null
                if (kept) {
                    keptPages.set(url, null)
                    page.parent = tabSet.stackLayout
                    page.objectInterface = descriptor.objectInterface
                } else {
                    const properties = descriptor.calendar ? { rightTabBar: tabSet } : {}
                    const shownPath = madeWhenShownPath(descriptor.component)
                    page = shownPath !== undefined
                            ? pagePlaceholderComponent.createObject(tabSet.stackLayout,
                                                                    { pageComponent: descriptor.component,
                                                                      pageProperties: properties,
                                                                      storedValidity: root.pagesMadeWhenShown[shownPath],
                                                                      objectInterface: descriptor.objectInterface })
                            : descriptor.component.createObject(tabSet.stackLayout,
                                                                Object.assign({ objectInterface: descriptor.objectInterface },
                                                                              properties))
                }
                if (!page)
                    continue
                page.width = Qt.binding(() => tabSet.stackLayout.width)
                const entry = { url: url, page: page, button: kept ? kept.button : null, textId: descriptor.textId }
                pages.push(entry)
                shownPages.push(entry)
            }
            // A kept button goes on marking its kept page.
            for (const entry of pages) {
                const page = entry.page
                if (entry.button)
                    tabSet.tabBar.addItem(entry.button)
                else
                    entry.button = createButton(tabSet, entry.textId, () => page.isValid)
            }
        }

        // Pages go before anything that holds them: a page torn down with its ancestors trips over its
        // own dialogs. They leave the bar and the stack at once, so that the next object's pages take
        // their places. A kept page lets go of its object before the focus leaves it, so that nothing
        // reaching it on the way writes.
        function dropPages(tabSet) {
            const bar = tabSet.tabBar
            // Off the pages first: a tab taken away while shown would show, and make, its neighbour.
            bar.currentIndex = 0
            // The buttons leave with their pages; a kept one, out of the window until shown again,
            // loses what the pointer left in it and comes back as a new one.
            for (let i = bar.count - 1; i >= 1; --i) {
                const button = bar.takeItem(i)
                button.parent = keptHolder
                StartOver.everythingIn(button)
            }
            const leaving = shownPages
            shownPages = []
            const kept = leaving.filter(entry => isPlaceholder(entry.page) && !keptPages.get(entry.url))
            for (const entry of kept)
                entry.page.objectInterface = null
            tabSet.dropFocus()
            for (const entry of leaving) {
                const page = entry.page
                if (kept.indexOf(entry) >= 0) {
                    // A kept placeholder makes its page again once shown again.
                    page.unmake()
                    page.parent = keptHolder
                    keptPages.set(entry.url, { page: page, button: entry.button })
                    continue
                }
                if (entry.button)
                    entry.button.destroy()
                page.parent = null
                if (page.page)
                    page.page.destroy()
                page.destroy()
            }
        }

        function widenTo(tabBarWidth) {
            if (tabBarWidth > root.width)
                root.width = tabBarWidth
        }
    }

    StackLayout {
        id: stackLayout

        objectName: "panelStack"

        anchors.fill: parent
        currentIndex: 1

        Item {
            id: tabBarItem

            objectName: "tabBarItem"
        }

        Text {
            leftPadding: 20
            rightPadding: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pointSize: 18
            color: root.usable ? root.palette.text : root.palette.disabled.text
            text: qsTrId("SELECT_OBJECT_PROMPT")
        }

        Text {
            leftPadding: 20
            rightPadding: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pointSize: 18
            color: root.usable ? root.palette.text : root.palette.disabled.text
            text: qsTrId("MULTIPLE_OBJECTS_SELECTED")
        }
    }

    MouseArea {
        id: leftBorder

        width: 5
        anchors.left: root.left
        anchors.top: root.top
        anchors.bottom: root.bottom
        enabled: root.usable
        cursorShape: Qt.SizeHorCursor

        // Only the width changes: the page's right anchor keeps the panel at the window's edge.
        onPositionChanged: mouse => root.width = Math.max(root.minWidth, root.width - mouse.x)
    }

    // Where kept pages wait, hidden: they stay in the window, so that showing
    // them again makes nothing of theirs anew.
    Item {
        id: keptHolder

        objectName: "keptPages"
        visible: false
    }

    // The place of a page made when its tab is first shown; until then of no height, and valid as the
    // page would find the object's stored values.
    Component {
        id: pagePlaceholderComponent

        Item {
            id: placeholder

            property var pageComponent: null
            property var pageProperties: ({})
            // The page's test of an object's stored values, or null where the page is always valid.
            property var storedValidity: null
            // The object the page is made for; the placeholder is kept for the next object of its kind.
            property var objectInterface: null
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
                if (page)
                    return page
                const properties = Object.assign({}, pageProperties)
                properties.objectInterface = objectInterface
                properties.width = Qt.binding(() => placeholder.width)
                properties.height = Qt.binding(() => placeholder.height)
                page = pageComponent.createObject(placeholder, properties)
                return page
            }

            implicitHeight: page ? page.implicitHeight : 0
        }
    }

    Component {
        id: tabButtonComponent

        TabButton {
            height: implicitHeight
            width: implicitWidth
            icon.source: "qrc:///images/Icons/allert_red_ico.svg"
            icon.color: "transparent"
            display: AbstractButton.TextOnly
        }
    }

    Component.onDestruction: {
        for (const kept of internal.keptPages.values()) {
            if (!kept)
                continue
            kept.page.parent = null
            kept.page.destroy()
            if (kept.button)
                kept.button.destroy()
        }
    }

    Connections {
        target: rendererWrapper

        function onSelectedObjectsChanged(selectedObjects) {
            root.rebuild(selectedObjects)
        }

        function onSelectionRestored() {
            root.showRestored(rendererWrapper.selectedObjects)
        }
    }
}
