import QtQuick
import QtTest
import Common

TestCase {
    id: testCase
    name: "Constants"

    readonly property var roles: ["alternateBase", "base", "brightText", "button", "buttonText",
        "dark", "highlight", "highlightedText", "light", "link", "linkVisited", "mid", "midlight",
        "placeholderText", "shadow", "text", "toolTipBase", "toolTipText", "window", "windowText"]

    function test_namedValues_data() {
        return [
            { tag: "disabledItemOpacity", value: Constants.disabledItemOpacity, expected: 0.45 },
            { tag: "bottomBarColor", value: Constants.bottomBarColor, expected: Qt.color("#BF8600") },
            { tag: "invalidValue", value: Constants.invalidValue, expected: Qt.color("#E63329") },
            { tag: "yellow", value: Constants.yellow, expected: Qt.color("#E9C200") },
            { tag: "blueButton", value: Constants.blueButton, expected: Qt.color("#76BEFF") }
        ]
    }

    function test_namedValues(data) {
        compare(data.value, data.expected)
    }

    function test_lightPalette_data() {
        return [
            { tag: "alternateBase", expected: "#F7F5F5" },
            { tag: "base", expected: "#EFECEA" },
            { tag: "brightText", expected: "black" },
            { tag: "button", expected: "#B9B6B4" },
            { tag: "buttonText", expected: "white" },
            { tag: "dark", expected: "#3C3838" },
            { tag: "highlight", expected: "#B1E0FF" },
            { tag: "highlightedText", expected: "black" },
            { tag: "light", expected: "#EFECEA" },
            { tag: "link", expected: "black" },
            { tag: "linkVisited", expected: "black" },
            { tag: "mid", expected: "#707070" },
            { tag: "midlight", expected: "#D9D9D9" },
            { tag: "placeholderText", expected: "black" },
            { tag: "shadow", expected: "#3C3838" },
            { tag: "text", expected: "black" },
            { tag: "toolTipBase", expected: "#EFECEA" },
            { tag: "toolTipText", expected: "black" },
            { tag: "window", expected: "#EFECEA" },
            { tag: "windowText", expected: "black" }
        ]
    }

    // Every group holds the role, so a disabled control keeps its colours.
    function test_lightPalette(data) {
        const expected = Qt.color(data.expected)
        compare(Constants.light.active[data.tag], expected, "active")
        compare(Constants.light.inactive[data.tag], expected, "inactive")
        compare(Constants.light.disabled[data.tag], expected, "disabled")
    }

    function test_applicationPaletteIsLight() {
        verify(!AppSettings.isDarkTheme)
        for (const role of roles)
            compare(Constants.applicationPalette.active[role], Constants.light.active[role], role)
    }

    Item {
        id: darkHost
        // Applied over a palette that sets every role: the roles dark leaves out come from it.
        palette.brightText: "#040506"
        Item {
            id: darkItem
            palette: Constants.dark
        }
    }

    function test_darkPalette_data() {
        return [
            { tag: "alternateBase", expected: "#000" },
            { tag: "base", expected: "#000" },
            { tag: "button", expected: "#111" },
            { tag: "buttonText", expected: "#fff" },
            { tag: "dark", expected: "#666" },
            { tag: "highlight", expected: "#d73" },
            { tag: "highlightedText", expected: "#000" },
            { tag: "light", expected: "#000" },
            { tag: "mid", expected: "#444" },
            { tag: "midlight", expected: "#333" },
            { tag: "placeholderText", expected: "#80000000" },
            { tag: "shadow", expected: "#888" },
            { tag: "text", expected: "#fff" },
            { tag: "window", expected: "#222" },
            { tag: "windowText", expected: "#fff" },
            { tag: "brightText (not set)", role: "brightText", expected: "#040506" }
        ]
    }

    function test_darkPalette(data) {
        const role = data.role || data.tag
        const expected = Qt.color(data.expected)
        compare(darkItem.palette.active[role], expected, "active")
        compare(darkItem.palette.inactive[role], expected, "inactive")
        compare(darkItem.palette.disabled[role], expected, "disabled")
    }

    function test_newEntityRegex_data() {
        const rows = [
            { tag: "single letter", name: "a", accepted: true },
            { tag: "spaces, digits, parentheses", name: "My project (2) 10", accepted: true },
            { tag: "other allowed signs", name: "a-b_c[d]^e;f", accepted: true },
            { tag: "non-Latin letters", name: "Zażółć Привет", accepted: true },
            { tag: "100 characters", name: "x".repeat(100), accepted: true },
            { tag: "empty", name: "", accepted: false },
            { tag: "101 characters", name: "x".repeat(101), accepted: false },
            { tag: "extension", name: "project.json", accepted: false }
        ]
        const forbidden = "#<>$+%!`'~&*|{}?\"=/:@,.\\"
        for (const c of forbidden)
            rows.push({ tag: "forbidden " + c, name: "ab" + c + "cd", accepted: false })
        return rows
    }

    function test_newEntityRegex(data) {
        compare(new RegExp("^" + Constants.newEntityRegex).test(data.name), data.accepted)
    }

}
