import QtQuick
import QtTest
import Content
import CustomComponents

// Qt's font database changes whenever the program registers or lets go of a font file (a text takes
// a font, a project closes, the idle rehearsal makes its scratch rows). Every shown window then lays
// its texts out again on its render thread; a text must never hand that thread an object of the
// main thread to lay out, whose timers cannot start there.
TestCase {
    id: testCase

    name: "FontsChangeWhileShown"
    when: windowShown

    Component {
        id: ownerComponent

        // The main window's names that the dialog reads.
        Item {
            property var versionInfo: testVersionInfo
            property var legalInfo: testLegalInfo
            property alias about: about

            About {
                id: about
            }
        }
    }

    Component {
        id: fontComponent

        // A font file registered as the program registers a text's font.
        FontLoader {
            source: Qt.resolvedUrl("Small.bdf")
        }
    }

    function findObject(root, test) {
        const pending = [root]
        while (pending.length > 0) {
            const object = pending.shift()
            if (object !== root && test(object))
                return object
            for (const list of [object.data, object.contentData]) {
                if (list === undefined)
                    continue
                for (let i = 0; i < list.length; ++i)
                    pending.push(list[i])
            }
        }
        return null
    }

    function linkPoint(text, target) {
        for (let y = 1; y < text.height; y += 2) {
            for (let x = 1; x < text.width; x += 2) {
                if (text.linkAt(x, y) === target)
                    return Qt.point(x, y)
            }
        }
        return null
    }

    // Qt 6.4's threaded software render loop can hang destroying a window whose render thread is
    // still between frames; a closed window's thread is asleep, so every window closes before the
    // test's objects go.
    function closeWindow(window) {
        window.close()
        tryCompare(window, "visible", false)
    }

    // The about window and the licence window of its first component, open on the long licence text.
    function openLicenceWindow() {
        const about = createTemporaryObject(ownerComponent, testCase).about
        about.show()
        tryCompare(about, "visible", true)
        verify(waitForRendering(about.contentItem))
        const tabBar = findObject(about.dialog.contentItem, o => o.objectName === "tabBar")
        tabBar.setCurrentIndex(1)
        const list = findObject(about.dialog.contentItem, o => o.objectName === "legalList")
        tryVerify(() => list.visible && list.width > 0 && list.itemAtIndex(0) !== null)
        const row = list.itemAtIndex(0)
        tryVerify(() => row.height > 0 && row.y + row.height - list.contentY <= list.height)
        const point = linkPoint(row, "LGPL 3")
        verify(point !== null)
        mouseClick(row, point.x, point.y)
        const window = findObject(row, o => o instanceof CustomDialog)
        tryCompare(window, "visible", true)
        const flickable = window.dialog.contentItem.contentItem
        tryVerify(() => flickable.contentHeight > 1000)
        verify(waitForRendering(window.contentItem))
        return { about: about, licence: window }
    }

    function test_licenceWindowKeepsItsLayoutOnItsOwnThread() {
        const windows = openLicenceWindow()
        const window = windows.licence
        const flickable = window.dialog.contentItem.contentItem
        const fullHeight = flickable.contentHeight

        failOnWarning(/Timers cannot be started from another thread/)
        const font = createTemporaryObject(fontComponent, testCase)
        tryCompare(font, "status", FontLoader.Ready)
        // The next frame brings the window up to date with the changed fonts.
        window.update()
        verify(waitForRendering(window.contentItem))

        // Laid out again in full, as before.
        tryCompare(flickable, "contentHeight", fullHeight)
        closeWindow(window)
        closeWindow(windows.about)
    }
}
