import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import CustomComponents

TestCase {
    id: testCase

    name: "FolderListing"
    when: windowShown

    Component {
        id: listingComponent

        FolderListing {
            showDirs: false
        }
    }

    // Many files keep the listing thread busy, so that the filters change while it lists.
    property url folder

    function initTestCase() {
        folder = testFiles.newFolder()
        for (let i = 0; i < 3; ++i)
            verify(testFiles.writeFile(folder + "/script" + i + ".php", "x"))
        for (let i = 0; i < 4000; ++i)
            verify(testFiles.writeFile(folder + "/lines" + i + ".txt", "x"))
    }

    function test_changedFiltersTakeEffect_data() {
        return [
            { tag: "at once", moment: "now" },
            { tag: "once the listing began", moment: "loading" },
            { tag: "once the first list arrived", moment: "listed" },
            { tag: "a turn of the event loop after the listing began", moment: "later" }
        ]
    }

    function test_changedFiltersTakeEffect(data) {
        const listing = createTemporaryObject(listingComponent, testCase, { patterns: ["*.txt"] })
        verify(listing)
        listing.folder = folder
        if (data.moment === "loading" || data.moment === "later")
            tryVerify(() => listing.status === FolderListModel.Loading || listing.count > 0, 20000)
        else if (data.moment === "listed")
            tryCompare(listing, "count", 4000, 20000)
        if (data.moment === "later")
            wait(0)
        listing.patterns = ["*.php"]
        tryCompare(listing, "count", 3, 20000)
        compare(listing.get(0, "fileName"), "script0.php")
        // And back: every change is followed, not only the first.
        listing.patterns = ["*.txt"]
        tryCompare(listing, "count", 4000, 20000)
    }

    function test_suffixesMatchInAnyLetterCase() {
        const mixed = testFiles.newFolder()
        for (const name of ["a.zip", "b.ZIP", "c.Zip", "d.zipx", "e.txt"])
            verify(testFiles.writeFile(mixed + "/" + name, "x"))
        const listing = createTemporaryObject(listingComponent, testCase, { patterns: ["*.zip"] })
        verify(listing)
        listing.folder = mixed
        tryCompare(listing, "count", 3, 20000)
        const names = []
        for (let i = 0; i < listing.count; ++i)
            names.push(listing.get(i, "fileName"))
        compare(names.sort(), ["a.zip", "b.ZIP", "c.Zip"])
    }
}
