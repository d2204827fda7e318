import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import Common
import RendererWrapper

TestCase {
    id: testCase
    name: "Common"

    // A folder listing reduced to what the name rule reads.
    Component {
        id: namesComponent
        QtObject {
            property var baseNames: []
            readonly property int count: baseNames.length
            function get(index, role) {
                return role === "fileBaseName" ? baseNames[index] : undefined
            }
        }
    }

    function nameRule(baseNames) {
        const model = createTemporaryObject(namesComponent, testCase, { baseNames: baseNames })
        return Common.createNewEntityRegex(model)
    }

    function test_emptyFolderGivesTheBareRule() {
        const regex = nameRule([])
        compare(regex.source, new RegExp("^" + Constants.newEntityRegex).source)
        compare(regex.flags, "")
        verify(regex.test("a"))
        verify(regex.test("x".repeat(100)))
        verify(!regex.test("x".repeat(101)))
        verify(!regex.test(""))
        verify(!regex.test("name.pro"))
    }

    function test_existingNames_data() {
        return [
            { tag: "the existing name", existing: ["Line (2)"], name: "Line (2)", accepted: false },
            { tag: "without its parentheses", existing: ["Line (2)"], name: "Line 2", accepted: true },
            { tag: "a longer name", existing: ["Line (2)"], name: "Line (2) b", accepted: true },
            { tag: "a shorter name", existing: ["Line (2)"], name: "Line (", accepted: true },
            { tag: "other letter case", existing: ["Label"], name: "label", accepted: true },
            { tag: "brackets, caret, hyphen", existing: ["a[b]^c-d"], name: "a[b]^c-d", accepted: false },
            { tag: "brackets, caret, hyphen, other", existing: ["a[b]^c-d"], name: "abcd", accepted: true },
            { tag: "pattern characters", existing: ["x*+?$|{1}"], name: "xxx", accepted: true },
            { tag: "second of several", existing: ["one", "two", "three"], name: "two", accepted: false },
            { tag: "none of several", existing: ["one", "two", "three"], name: "four", accepted: true },
            { tag: "forbidden character", existing: ["one"], name: "a:b", accepted: false }
        ]
    }

    function test_existingNames(data) {
        compare(nameRule(data.existing).test(data.name), data.accepted)
    }

    function test_fontFolderNamesAreRefused() {
        const fonts = Common.pcfFontsModel
        tryCompare(fonts, "status", FolderListModel.Ready)
        verify(fonts.count > 0)
        const regex = Common.createNewEntityRegex(fonts)
        for (let i = 0; i < fonts.count; ++i) {
            const baseName = fonts.get(i, "fileBaseName")
            verify(!regex.test(baseName), baseName)
            verify(regex.test(baseName + "x"), baseName + "x")
        }
    }

    // What a refusal says: the characters refused as typed, else the length a rule allows.
    function test_refusals_data() {
        return [
            { tag: "slash", told: Common.newEntityKeystrokeRefusal("/"), expected: "A name cannot hold \"/\"." },
            { tag: "colon", told: Common.newEntityKeystrokeRefusal(":"), expected: "A name cannot hold \":\"." },
            { tag: "a letter past the length", told: Common.newEntityKeystrokeRefusal("a"),
              expected: "At most 100 characters." },
            { tag: "content too long", told: Common.lengthRefusal(/[\s\S]{1,1000}/, 1001),
              expected: "At most 1000 characters." },
            { tag: "content within", told: Common.lengthRefusal(/[\s\S]{1,1000}/, 1000), expected: "" },
            { tag: "code too short", told: Common.lengthRefusal(/^([0-9]{13,13})$/, 12),
              expected: "At least 13 characters." },
            { tag: "code with a first digit of its own, too short",
              told: Common.lengthRefusal(/^([0-1][0-9]{12,12})$/, 12), expected: "At least 13 characters." },
            { tag: "code with a first digit of its own, whole", told: Common.lengthRefusal(/^([0-1][0-9]{12,12})$/, 13),
              expected: "" },
            { tag: "escaped brackets in a name are no class",
              told: Common.lengthRefusal(/^(?!a\[b\]$).{1,50}$/, 51), expected: "At most 50 characters." },
            { tag: "code characters, each once as typed",
              told: Common.contentRefusal(/^([0-9A-Z ]{1,20})$/, "AB#c#"), expected: "This kind of code cannot hold \"#c\"." },
            { tag: "code characters before the length",
              told: Common.contentRefusal(/^([0-9]{13,13})$/, "1a"), expected: "This kind of code cannot hold \"a\"." },
            { tag: "code length once the characters fit",
              told: Common.contentRefusal(/^([0-9]{13,13})$/, "12"), expected: "At least 13 characters." },
            { tag: "a text holds every character", told: Common.contentRefusal(/[\s\S]{1,1000}/, "K\u00e4se #\uD83D\uDE00"),
              expected: "" },
            { tag: "no length rule", told: Common.lengthRefusal(/^[a-z]+$/, 500), expected: "" }
        ]
    }

    function test_refusals(data) {
        compare(data.told, data.expected)
    }

    function test_fontLists_data() {
        return [
            { tag: "bitmap", model: Common.pcfFontsModel, folder: "qrc:///fonts/pcf/fonts",
              suffix: "pcf", count: 17,
              known: ["Font_5x5.pcf", "Font_7x5.pcf", "Font_12x7.pcf", "Font_16x10.pcf", "Font_32x24.pcf",
                      "Font_9x7.pcf", "Font_25x18.pcf", "Font_7x6_Bold.pcf", "Font_32x26_Bold.pcf"] },
            { tag: "outline", model: Common.ttfFontsModel, folder: "qrc:///fonts/ttf/fonts",
              suffix: "ttf", count: 95,
              known: ["NotoSans-Regular.ttf", "NotoSerif-Regular.ttf", "DejaVuSansCondensed-Bold.ttf",
                      "DejaVuSerif-Italic.ttf", "LiberationMono-BoldItalic.ttf", "Go-Mono.ttf"] }
        ]
    }

    function test_fontLists(data) {
        const fonts = data.model
        tryCompare(fonts, "status", FolderListModel.Ready)
        compare(String(fonts.folder), data.folder)
        compare(fonts.count, data.count)
        const names = []
        for (let i = 0; i < fonts.count; ++i) {
            verify(!fonts.get(i, "fileIsDir"))
            compare(fonts.get(i, "fileSuffix"), data.suffix)
            names.push(fonts.get(i, "fileName"))
        }
        for (const known of data.known)
            verify(names.indexOf(known) >= 0, known)
        const sorted = names.slice().sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()))
        compare(names, sorted)
    }

    readonly property int text: ObjectInterfaceWrapper.ObjectType.Text
    readonly property int barcode: ObjectInterfaceWrapper.ObjectType.Barcode
    readonly property int shape: ObjectInterfaceWrapper.ObjectType.Shape
    readonly property int image: ObjectInterfaceWrapper.ObjectType.Image
    readonly property int special: ObjectInterfaceWrapper.ObjectType.Special
    readonly property int noObject: ObjectInterfaceWrapper.ObjectType.None

    readonly property int noVariable: ObjectInterfaceWrapper.VariableType.None
    readonly property int counter: ObjectInterfaceWrapper.VariableType.Counter
    readonly property int dateTime: ObjectInterfaceWrapper.VariableType.DateTime
    readonly property int port: ObjectInterfaceWrapper.VariableType.CommunicationPort
    readonly property int textFile: ObjectInterfaceWrapper.VariableType.TextFile
    readonly property int shiftCode: ObjectInterfaceWrapper.VariableType.ShiftCode
    readonly property int calendar: ObjectInterfaceWrapper.VariableType.Calendar

    readonly property int noShape: ShapeObjectInterfaceWrapper.Type.None
    readonly property int rectangle: ShapeObjectInterfaceWrapper.Type.Rectangle
    readonly property int ellipse: ShapeObjectInterfaceWrapper.Type.Ellipse
    readonly property int line: ShapeObjectInterfaceWrapper.Type.Line
    readonly property int polygon: ShapeObjectInterfaceWrapper.Type.Polygon

    function test_projectObjectIcon_data() {
        return [
            { tag: "text", object: text, variable: noVariable, shape: noShape, icon: "text_ico.svg" },
            { tag: "text calendar", object: text, variable: calendar, shape: noShape, icon: "calendar_ico.svg" },
            { tag: "text counter", object: text, variable: counter, shape: noShape, icon: "counter_ico.svg" },
            { tag: "text port", object: text, variable: port, shape: noShape, icon: "comport_ico.svg" },
            { tag: "text date", object: text, variable: dateTime, shape: noShape, icon: "date_time_ico.svg" },
            { tag: "text shift code", object: text, variable: shiftCode, shape: noShape, icon: "shiftcode_ico.svg" },
            { tag: "text file", object: text, variable: textFile, shape: noShape, icon: "file_ico.svg" },
            { tag: "text, shape type ignored", object: text, variable: counter, shape: ellipse, icon: "counter_ico.svg" },
            { tag: "barcode", object: barcode, variable: noVariable, shape: noShape, icon: "text_barcode_ico.svg" },
            { tag: "barcode calendar", object: barcode, variable: calendar, shape: noShape,
              icon: "calendar_barcode_ico.svg" },
            { tag: "barcode counter", object: barcode, variable: counter, shape: noShape,
              icon: "counter_barcode_ico.svg" },
            { tag: "barcode port", object: barcode, variable: port, shape: noShape, icon: "comport_barcode_ico.svg" },
            { tag: "barcode date", object: barcode, variable: dateTime, shape: noShape,
              icon: "date_time_barcode_ico.svg" },
            { tag: "barcode shift code", object: barcode, variable: shiftCode, shape: noShape,
              icon: "shiftcode_barcode_ico.svg" },
            { tag: "barcode file", object: barcode, variable: textFile, shape: noShape, icon: "file_barcode_ico.svg" },
            { tag: "image", object: image, variable: noVariable, shape: noShape, icon: "picture_ico.svg" },
            { tag: "image with a variable", object: image, variable: counter, shape: line, icon: "picture_ico.svg" },
            { tag: "ellipse", object: shape, variable: noVariable, shape: ellipse, icon: "shapes_circle_ico.svg" },
            { tag: "line", object: shape, variable: noVariable, shape: line, icon: "shapes_line_ico.svg" },
            { tag: "rectangle", object: shape, variable: noVariable, shape: rectangle, icon: "shapes_square_ico.svg" },
            { tag: "rectangle, variable ignored", object: shape, variable: calendar, shape: rectangle,
              icon: "shapes_square_ico.svg" },
            { tag: "polygon", object: shape, variable: noVariable, shape: polygon, icon: "" },
            { tag: "shape without type", object: shape, variable: noVariable, shape: noShape, icon: "" },
            { tag: "special", object: special, variable: noVariable, shape: noShape, icon: "" },
            { tag: "no object", object: noObject, variable: noVariable, shape: noShape, icon: "" },
            { tag: "unknown object type", object: 9, variable: noVariable, shape: noShape, icon: "" },
            { tag: "text, unknown variable type", object: text, variable: 7, shape: noShape, icon: "" },
            { tag: "barcode, unknown variable type", object: barcode, variable: -1, shape: noShape, icon: "" },
            { tag: "text, variable as text", object: text, variable: "0", shape: noShape, icon: "" }
        ]
    }

    function test_projectObjectIcon(data) {
        const icon = Common.getProjectObjectIcon(data.object, data.variable, data.shape)
        compare(icon, data.icon === "" ? "" : "qrc:///images/Icons/" + data.icon)
    }

    Component {
        id: imageComponent
        Image {}
    }

    function test_iconsExist_data() {
        return test_projectObjectIcon_data().filter(row => row.icon !== "")
    }

    function test_iconsExist(data) {
        const image = createTemporaryObject(imageComponent, testCase,
            { source: Common.getProjectObjectIcon(data.object, data.variable, data.shape) })
        tryCompare(image, "status", Image.Ready)
        verify(image.sourceSize.width > 0)
    }
}
