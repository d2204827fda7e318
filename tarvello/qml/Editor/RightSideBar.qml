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
    // of the hidden tab set at each opening and closing.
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
    // turn; the other tabs' buttons are kept by title, their pages made for each object.
    function rebuild(wrappers) {
        const tabSet = internal.tabSet
        if (tabSet)
            tabSet.dropTabs()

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
        internal.tabSet.tabs = internal.tabsFor(wrapper)
        internal.tabSet.showAsNew()
        internal.widenTo(internal.tabSet.tabBar.implicitWidth)
        stackLayout.currentIndex = 0
    }

    // The selected wrapper shown again, as a new selection of it shows it. A tab set that already holds
    // the tabs it would be given, on its first tab with no page made, only starts over: taking its
    // buttons and places out and putting the same back would show nothing new.
    function restore(wrappers) {
        const tabSet = internal.tabSet
        if (wrappers.length === 1 && tabSet && stackLayout.currentIndex === 0 && tabSet.objectWrapper === wrappers[0]
                && tabSet.holdsUnshownTabs(internal.tabsFor(wrappers[0]))) {
            tabSet.show(wrappers[0])
            tabSet.showAsNew()
            return
        }
        rebuild(wrappers)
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
        if (!tabSet || !wrapper || stackLayout.currentIndex === 0 || tabSet.tabs.length > 0)
            return false
        const pending = PendingEdits.pendingFields
        tabSet.show(wrapper)
        tabSet.tabs = internal.tabsFor(wrapper)
        // A field that showing the object left holding an edit hands it on to that object, as at a
        // deselection, so that nothing stays listed as typed.
        for (const field of PendingEdits.pendingFields) {
            if (pending.indexOf(field) < 0)
                field.commitPendingEdit()
        }
        tabSet.dropTabs()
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

        // The tabs after "COMMON" for one object. A page that cannot be made has no tab.
        function tabsFor(wrapper) {
            const usable = root.pageDescriptors(wrapper).filter(descriptor => isUsable(descriptor.component))
            return usable.map(descriptor => {
                const shownPath = madeWhenShownPath(descriptor.component)
                const madeWhenShown = shownPath !== undefined
                return Object.assign({ madeWhenShown: madeWhenShown,
                                       storedValidity: madeWhenShown ? root.pagesMadeWhenShown[shownPath] : null },
                                     descriptor)
            })
        }

        function makeTabSet(wrapper) {
            const made = isUsable(rightTabBarComoponent)
                    ? rightTabBarComoponent.createObject(tabBarItem, { objectWrapper: wrapper }) : null
            if (!made)
                return null
            tabSet = made
            made.width = Qt.binding(() => root.width)
            made.height = Qt.binding(() => root.height)
            // The bar lays its buttons out later; widen again once it knows its width. Only for a
            // selection shown: objects shown out of sight while nothing is selected widen nothing.
            made.tabBar.implicitWidthChanged.connect(() => {
                if (stackLayout.currentIndex === 0)
                    widenTo(made.tabBar.implicitWidth)
            })
            return made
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

    Connections {
        target: rendererWrapper

        function onSelectedObjectsChanged(selectedObjects) {
            root.rebuild(selectedObjects)
        }

        // Undo or redo kept the selected wrapper, which re-read its object: shown as a new selection.
        function onSelectionRestored() {
            root.restore(rendererWrapper.selectedObjects)
        }
    }
}
