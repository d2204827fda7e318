import QtQuick
import QtQuick.Controls
import QtTest
import Common

TestCase {
    id: testCase
    name: "Fallback"
    when: windowShown
    visible: true
    width: 200
    height: 100

    Item {
        id: host
        anchors.fill: parent
        palette: Constants.applicationPalette
    }

    Component {
        id: pane
        Pane { }
    }

    // Controls the style does not define come from Fusion (whose pane padding is 9, Basic's 12).
    function test_paneIsFusion() {
        const control = createTemporaryObject(pane, host)
        compare(control.padding, 9)
        compare(control.background.color, Qt.color("#EFECEA"))
    }
}
