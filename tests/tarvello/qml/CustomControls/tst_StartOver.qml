import QtQuick
import QtTest
import CustomControls

// One walk takes every control under an item back to what a new one shows, also where the walk meets
// many kinds it has not met before: what it found of the outer items still holds once it is back.
TestCase {
    id: testCase
    name: "StartOver"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Flickable {
        id: flickable

        width: 100
        height: 100
        contentHeight: 1000
    }

    function test_outerItemsStartOverAfterManyNewKindsInside() {
        failOnWarning(/No such method/)
        // Each made from its own source: a kind of its own, met first by the walk.
        for (let i = 0; i < 80; ++i)
            createTemporaryQmlObject("import QtQuick; Item { property int kind" + i + " }", flickable.contentItem)
        const field = createTemporaryQmlObject("import CustomControls; CustomTextField { content: \"stored\" }",
                                               flickable.contentItem)
        field.text = "typed"
        flickable.contentY = 300

        StartOver.everythingIn(flickable)
        compare(flickable.contentY, 0)
        compare(field.text, "stored")
    }
}
