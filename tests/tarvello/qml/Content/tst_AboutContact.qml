import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Common
import Content
import CustomComponents

// The about and contact dialogs over the real version texts and component list. Links that leave
// the program are taken by the test's URL handler instead of the desktop's.
TestCase {
    id: testCase

    name: "AboutContact"
    when: windowShown

    readonly property var settings: testFileSystemManager.applicationSettings
    readonly property var languages: settings.languageManager
    property int storedLanguage: 0

    Component {
        id: ownerComponent

        // The main window's names that the dialogs read.
        Item {
            property var versionInfo: testVersionInfo
            property var legalInfo: testLegalInfo
            property alias about: about
            property alias contact: contact

            About {
                id: about
            }

            Contact {
                id: contact
            }
        }
    }

    SignalSpy {
        id: urlSpy

        target: urlProbe
        signalName: "opened"
    }

    function initTestCase() {
        languageProbe.attach()
        storedLanguage = languages.indexLanguage
    }

    function cleanupTestCase() {
        languageProbe.detach()
    }

    function init() {
        urlSpy.clear()
    }

    function cleanup() {
        if (languages.indexLanguage !== storedLanguage) {
            languages.indexLanguage = storedLanguage
            settings.saveSettings()
        }
    }

    function createOwner() {
        const owner = createTemporaryObject(ownerComponent, testCase)
        verify(owner)
        return owner
    }

    function showDialog(dialog) {
        dialog.show()
        tryCompare(dialog, "visible", true)
        verify(waitForRendering(dialog.contentItem))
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

    function named(dialog, objectName) {
        const object = findObject(dialog.dialog.contentItem, o => o.objectName === objectName)
        verify(object, objectName)
        return object
    }

    // A point of a text item over the link with the given target.
    function linkPoint(text, target) {
        for (let y = 1; y < text.height; y += 2) {
            for (let x = 1; x < text.width; x += 2) {
                if (text.linkAt(x, y) === target)
                    return Qt.point(x, y)
            }
        }
        return null
    }

    function clickLink(text, target) {
        const point = linkPoint(text, target)
        verify(point !== null, "no link to " + target)
        mouseClick(text, point.x, point.y)
    }

    function modelValue(row, role) {
        return testLegalInfo.data(testLegalInfo.index(row, 0), role)
    }

    // Role numbers of the component list.
    readonly property int nameRole: Qt.UserRole
    readonly property int versionRole: Qt.UserRole + 1
    readonly property int licenceRole: Qt.UserRole + 2
    readonly property int licenceDetailsRole: Qt.UserRole + 3
    readonly property int urlRole: Qt.UserRole + 4

    function legalRow(about, row) {
        const tabBar = named(about, "tabBar")
        tabBar.setCurrentIndex(1)
        const list = named(about, "legalList")
        tryVerify(() => list.visible && list.width > 0)
        list.positionViewAtIndex(row, ListView.Contain)
        tryVerify(() => list.itemAtIndex(row) !== null)
        const delegate = list.itemAtIndex(row)
        tryVerify(() => delegate.height > 0 && delegate.y + delegate.height - list.contentY <= list.height)
        return delegate
    }

    function licenceWindowOf(delegate) {
        const window = findObject(delegate, o => o instanceof CustomDialog)
        verify(window)
        return window
    }

    function test_aboutWindow() {
        const about = createOwner().about
        verify(!about.visible)
        showDialog(about)
        compare(about.width, 480)
        compare(about.height, 330)
        compare(about.title, qsTrId(Translations.about))
        const footer = about.dialog.footer
        compare(footer.count, 1)
        compare(footer.itemAt(0).text, qsTrId(Translations.close))
        const rejected = createTemporaryObject(spyComponent, testCase,
                                               { target: about.dialog, signalName: "rejected" })
        mouseClick(footer.itemAt(0))
        tryCompare(about, "visible", false)
        compare(rejected.count, 1)
    }

    Component {
        id: spyComponent

        SignalSpy { }
    }

    function test_tabsShareTheWiderWidth() {
        const about = createOwner().about
        showDialog(about)
        const tabBar = named(about, "tabBar")
        const content = about.dialog.contentItem
        compare(tabBar.count, 2)
        compare(tabBar.itemAt(0).text, qsTrId(Translations.information))
        compare(tabBar.itemAt(1).text, qsTrId(Translations.legalInfo))
        compare(tabBar.width, content.width)
        compare(tabBar.mapToItem(content, 0, 0).y, 0)
        const widest = Math.ceil(Math.max(tabBar.itemAt(0).implicitWidth, tabBar.itemAt(1).implicitWidth))
        verify(widest > 0)
        tryCompare(tabBar.itemAt(0), "width", widest)
        tryCompare(tabBar.itemAt(1), "width", widest)
        compare(tabBar.itemAt(0).height, tabBar.height)
        compare(tabBar.currentIndex, 0)
    }

    function test_informationPage() {
        const about = createOwner().about
        showDialog(about)
        const content = about.dialog.contentItem
        const tabBar = named(about, "tabBar")
        const stack = named(about, "stackLayout")
        compare(stack.currentIndex, 0)
        // The pages keep 12 pixels from the tab bar and the content's edges.
        compare(stack.mapToItem(content, 0, 0).x, 12)
        compare(stack.mapToItem(content, 0, 0).y, tabBar.height + 12)
        compare(stack.width, content.width - 24)
        compare(stack.height, content.height - tabBar.height - 24)

        const version = named(about, "softwareVersion")
        const buildDate = named(about, "buildDate")
        compare(version.text, qsTrId(Translations.softwareVersion).arg(testVersionInfo.version))
        verify(version.text.indexOf(testVersionInfo.version) !== -1)
        compare(buildDate.text, qsTrId(Translations.buildDate).arg(testVersionInfo.buildDateTime))
        verify(buildDate.text.indexOf(testVersionInfo.buildDateTime) !== -1)
        verify(version.visible && buildDate.visible)

        // The notice lies along the page's bottom, below the version lines.
        const notice = named(about, "labelOrvikID")
        verify(notice.text.length > 0)
        tryCompare(notice, "width", stack.width)
        compare(notice.mapToItem(stack, 0, notice.height).y, stack.height)
        verify(buildDate.mapToItem(stack, 0, buildDate.height).y <= notice.mapToItem(stack, 0, 0).y)
        verify(version.mapToItem(stack, 0, 0).y < buildDate.mapToItem(stack, 0, 0).y)
    }

    // Rows beyond the list's height are shown to be there by a scroll bar, which the text leaves free.
    function test_legalListShowsItsScrollBar() {
        const about = createOwner().about
        showDialog(about)
        const delegate = legalRow(about, 0)
        const list = named(about, "legalList")
        tryVerify(() => list.contentHeight > list.height)
        const bar = list.ScrollBar.vertical
        verify(bar)
        verify(bar.visible)
        verify(bar.width > 0)
        verify(delegate.width <= list.width - bar.width)
        about.close()
    }

    function test_legalRows_data() {
        return [
            { tag: "Qt", row: 0, name: "Qt" },
            { tag: "libarchive", row: 1, name: "libarchive" },
            { tag: "zint", row: 2, name: "zint" },
            { tag: "libpng", row: 3, name: "libpng" },
            { tag: "zlib", row: 4, name: "zlib" },
            { tag: "openssl", row: 5, name: "openssl" },
            { tag: "php", row: 6, name: "php" },
            { tag: "Noto Fonts", row: 7, name: "Noto Fonts" },
            { tag: "Croscore Fonts", row: 8, name: "Croscore Fonts" },
            { tag: "DejaVu Fonts", row: 9, name: "DejaVu Fonts" },
            { tag: "Liberation Fonts", row: 10, name: "Liberation Fonts" },
            { tag: "GNU FreeFont", row: 11, name: "GNU FreeFont" },
            { tag: "Go Fonts", row: 12, name: "Go Fonts" },
            { tag: "Hack", row: 13, name: "Hack" },
            { tag: "Carlito", row: 14, name: "Carlito" },
            { tag: "Caladea", row: 15, name: "Caladea" }
        ]
    }

    function test_legalRows(data) {
        const about = createOwner().about
        showDialog(about)
        const delegate = legalRow(about, data.row)
        const list = named(about, "legalList")
        compare(list.count, 16)
        compare(list.spacing, 3)
        compare(delegate.textFormat, Text.RichText)
        compare(modelValue(data.row, nameRole), data.name)

        // The interpreter is asked once the dialog shows.
        if (data.name === "php")
            tryVerify(() => modelValue(data.row, versionRole) !== "", 10000)
        const version = modelValue(data.row, versionRole)
        const licence = modelValue(data.row, licenceRole)
        const url = modelValue(data.row, urlRole)
        const licenceName = licence.replace(/<[^>]*>/g, "")
        if (data.name === "Noto Fonts" || data.name === "Croscore Fonts") {
            compare(version, "")
            compare(url, "")
            compare(delegate.text, data.name
                    + " - <a href=\"SIL Open Font License 1.1\">SIL Open Font License 1.1</a>")
        } else {
            verify(version !== "" && url !== "")
            const home = url.replace(/<[^>]*>/g, "")
            compare(delegate.text, "%1 (%2) - <a href=\"%3\">%3</a> (<a href=\"%4\">%4</a>)"
                    .arg(data.name).arg(version).arg(licenceName).arg(home))
        }
        // The licence name is a link to itself.
        verify(linkPoint(delegate, licenceName) !== null)
    }

    // A licence link opens the row's own window with the licence text, and nothing outside.
    function test_licenceLinkOpensLicenceWindow_data() {
        return [
            { tag: "Qt", row: 0, licence: "LGPL 3", heading: "GNU Lesser General Public License, version 3" },
            { tag: "openssl", row: 5, licence: "Apache License v2", heading: "Apache License" },
            { tag: "Noto Fonts", row: 7, licence: "SIL Open Font License 1.1",
              heading: "Noto and Croscore Fonts License" },
            { tag: "Caladea, the last row", row: 15, licence: "SIL Open Font License 1.1",
              heading: "Carlito and Caladea Fonts License" }
        ]
    }

    function test_licenceLinkOpensLicenceWindow(data) {
        const about = createOwner().about
        showDialog(about)
        const delegate = legalRow(about, data.row)
        const window = licenceWindowOf(delegate)
        verify(!window.visible)

        clickLink(delegate, data.licence)
        tryCompare(window, "visible", true)
        compare(urlSpy.count, 0)
        compare(window.title, "Licence")
        compare(window.width, 900)
        compare(window.height, 550)
        const details = modelValue(data.row, licenceDetailsRole)
        verify(details.indexOf(data.heading) !== -1)
        compare(window.content, details)

        // Longer than the window: the text scrolls.
        const flickable = window.dialog.contentItem.contentItem
        verify(flickable instanceof Flickable)
        tryVerify(() => flickable.contentHeight > flickable.height)
        tryVerify(() => flickable.contentHeight > 1000)

        // Closing by the title bar, then a second activation fills the window anew.
        window.close()
        tryCompare(window, "visible", false)
        window.content = ""
        clickLink(delegate, data.licence)
        tryCompare(window, "visible", true)
        compare(window.content, details)
        window.close()
        tryCompare(window, "visible", false)
    }

    // Fonts of one Debian source share its page; the Noto page is not the Apache licence.
    function test_sharedLicenceTexts() {
        compare(modelValue(8, licenceDetailsRole), modelValue(7, licenceDetailsRole))
        compare(modelValue(15, licenceDetailsRole), modelValue(14, licenceDetailsRole))
        verify(modelValue(7, licenceDetailsRole).length > 0)
        verify(modelValue(5, licenceDetailsRole) !== modelValue(7, licenceDetailsRole))
    }

    function test_homePageLinkGoesToBrowser() {
        const about = createOwner().about
        showDialog(about)
        const delegate = legalRow(about, 0)
        const home = modelValue(0, urlRole).replace(/<[^>]*>/g, "")
        verify(home.startsWith("http"))
        clickLink(delegate, home)
        tryCompare(urlSpy, "count", 1)
        compare(String(urlSpy.signalArguments[0][0]), home)
        verify(!licenceWindowOf(delegate).visible)
    }

    // The versions are those of the copies running, never texts written into the program.
    function test_versionsAreTheRunningOnes() {
        const about = createOwner().about
        showDialog(about)
        tryVerify(() => modelValue(6, versionRole) !== "", 10000)
        const stale = ["6.6.1", "3.7.4", "2.12.0.9", "1.6.41", "1.3", "3.0.12", "7.4.9"]
        for (let row = 0; row < 7; ++row) {
            const version = modelValue(row, versionRole)
            verify(stale.indexOf(version) === -1, modelValue(row, nameRole) + " " + version)
            if (version !== "")
                verify(/^\d+\.\d+(\.\d+)*/.test(version), version)
        }
        const php = legalRow(about, 6)
        verify(php.text.startsWith("php (%1) - ".arg(modelValue(6, versionRole))), php.text)
    }

    function linkTargets_data() {
        return [
            { tag: "file", link: "file:///etc/passwd", opens: false },
            { tag: "file in capitals", link: "FILE:///etc/passwd", opens: false },
            { tag: "file naming http", link: "file:///tmp/http/page.html", opens: false },
            { tag: "script", link: "javascript:http://example.org", opens: false },
            { tag: "ftp", link: "ftp://example.org/", opens: false },
            { tag: "data", link: "data:text/html,http", opens: false },
            { tag: "resource", link: "qrc:/http", opens: false },
            { tag: "relative", link: "http.html", opens: false },
            { tag: "blank before http", link: " http://example.org/", opens: false },
            { tag: "http", link: "http://example.org/", opens: true },
            { tag: "https in capitals", link: "HTTPS://example.org/", opens: true },
            { tag: "mail", link: "mailto:office@example.org", opens: true }
        ]
    }

    function test_aboutLinksLeaveOnlyForWebAndMail_data() {
        return linkTargets_data()
    }

    // A row's link opens the web page or mail, else the row's licence; never any other handler.
    function test_aboutLinksLeaveOnlyForWebAndMail(data) {
        const about = createOwner().about
        showDialog(about)
        const delegate = legalRow(about, 0)
        const window = licenceWindowOf(delegate)
        delegate.linkActivated(data.link)
        if (data.opens) {
            tryCompare(urlSpy, "count", 1)
            compare(String(urlSpy.signalArguments[0][0]).toLowerCase(), data.link.toLowerCase())
            verify(!window.visible)
        } else {
            tryCompare(window, "visible", true)
            compare(urlSpy.count, 0)
            window.close()
            tryCompare(window, "visible", false)
        }
    }

    function test_contactLinksLeaveOnlyForWebAndMail_data() {
        return linkTargets_data()
    }

    function test_contactLinksLeaveOnlyForWebAndMail(data) {
        const contact = createOwner().contact
        showDialog(contact)
        contactBlocks(contact)[0].linkActivated(data.link)
        wait(0)
        compare(urlSpy.count, data.opens ? 1 : 0)
        verify(contact.visible)
    }

    function test_aboutReopensOnLastTab() {
        const about = createOwner().about
        showDialog(about)
        legalRow(about, 0)
        about.close()
        tryCompare(about, "visible", false)
        showDialog(about)
        compare(named(about, "tabBar").currentIndex, 1)
        compare(named(about, "stackLayout").currentIndex, 1)
    }

    function contactBlocks(contact) {
        const texts = []
        const pending = [contact.dialog.contentItem]
        while (pending.length > 0) {
            const item = pending.shift()
            if (item instanceof Text)
                texts.push(item)
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return texts.filter(t => t.objectName !== "contactHeading")
    }

    function test_contactWindow() {
        const contact = createOwner().contact
        showDialog(contact)
        compare(contact.width, 550)
        compare(contact.height, 520)
        compare(contact.title, qsTrId(Translations.contact))
        compare(contact.dialog.footer.count, 1)
        compare(contact.dialog.footer.itemAt(0).text, qsTrId(Translations.close))

        const content = contact.dialog.contentItem
        const heading = named(contact, "contactHeading")
        compare(heading.textFormat, Text.RichText)
        compare(heading.text, "<h2>%1</h2>".arg(qsTrId(Translations.contact)))
        tryCompare(heading, "width", content.width)

        const blocks = contactBlocks(contact)
        compare(blocks.length, 4)
        let previousBottom = heading.mapToItem(content, 0, heading.height).y
        for (const block of blocks) {
            compare(block.textFormat, Text.RichText)
            verify(block.text.indexOf("<font color=\"#C84037\">") !== -1)
            verify(block.text.indexOf("href=\"mailto:") !== -1)
            verify(block.text.indexOf("href=\"http") !== -1)
            // One below the other, 10 apart, and all within the window above the button.
            tryVerify(() => Math.abs(block.mapToItem(content, 0, 0).y - previousBottom - 10) < 1)
            previousBottom = block.mapToItem(content, 0, block.height).y
        }
        verify(previousBottom <= content.height, "content ends at %1 of %2".arg(previousBottom).arg(content.height))

        mouseClick(contact.dialog.footer.itemAt(0))
        tryCompare(contact, "visible", false)
    }

    function test_contactLinks_data() {
        return [
            { tag: "first office", block: 0 },
            { tag: "second office", block: 1 },
            { tag: "third office", block: 2 },
            { tag: "fourth office", block: 3 }
        ]
    }

    // Web and mail links go to the desktop's handlers with the link's target as it stands.
    function test_contactLinks(data) {
        const contact = createOwner().contact
        showDialog(contact)
        const block = contactBlocks(contact)[data.block]
        const targets = []
        const pattern = /href="([^"]*)"/g
        for (let match = pattern.exec(block.text); match !== null; match = pattern.exec(block.text))
            targets.push(match[1])
        compare(targets.length, 2)
        verify(targets[0].startsWith("https://"))
        verify(targets[1].startsWith("mailto:"))
        for (let i = 0; i < targets.length; ++i) {
            clickLink(block, targets[i])
            tryCompare(urlSpy, "count", i + 1)
            compare(String(urlSpy.signalArguments[i][0]), targets[i])
        }
        verify(contact.visible)
    }

    // Translated texts follow the interface language; the component list and the maker's blocks do not.
    function test_languageSwitch() {
        const owner = createOwner()
        const about = owner.about
        const contact = owner.contact
        showDialog(about)
        const tabBar = named(about, "tabBar")
        const version = named(about, "softwareVersion")
        const delegate = legalRow(about, 0)
        tabBar.setCurrentIndex(0)
        const before = {
            aboutTitle: about.title, contactTitle: contact.title, tab: tabBar.itemAt(0).text,
            version: version.text, row: delegate.text, heading: named(contact, "contactHeading").text,
            block: contactBlocks(contact)[0].text
        }

        // The last language by name is written in another script than the first.
        const last = languages.languages.length - 1
        languages.indexLanguage = storedLanguage === last ? 0 : last
        settings.saveSettings()

        verify(about.title !== before.aboutTitle)
        compare(about.title, qsTrId(Translations.about))
        verify(contact.title !== before.contactTitle)
        verify(tabBar.itemAt(0).text !== before.tab)
        compare(tabBar.itemAt(0).text, qsTrId(Translations.information))
        verify(version.text !== before.version)
        compare(version.text, qsTrId(Translations.softwareVersion).arg(testVersionInfo.version))
        verify(named(contact, "contactHeading").text !== before.heading)
        compare(delegate.text, before.row)
        compare(contactBlocks(contact)[0].text, before.block)
        compare(licenceWindowOf(delegate).title, "Licence")
        // The tabs still share the width of the wider title.
        const widest = Math.ceil(Math.max(tabBar.itemAt(0).implicitWidth, tabBar.itemAt(1).implicitWidth))
        tryCompare(tabBar.itemAt(0), "width", widest)
        tryCompare(tabBar.itemAt(1), "width", widest)
    }
}
