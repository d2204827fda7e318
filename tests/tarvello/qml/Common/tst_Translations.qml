import QtQuick
import QtTest
import Common

// Runs with the English catalogue installed by the test's setup.
TestCase {
    name: "Translations"

    function test_englishText_data() {
        return [
            { tag: "newGlobalVariable", text: qsTrId(Translations.newGlobalVariable), expected: "New global variable" },
            { tag: "ok", text: qsTrId(Translations.ok), expected: "OK" },
            { tag: "locale", text: qsTrId(Translations.locale), expected: "locale" },
            { tag: "script", text: qsTrId(Translations.script), expected: "script" },
            { tag: "saveAs", text: qsTrId(Translations.saveAs), expected: "Save As" },
            { tag: "deleteString", text: qsTrId(Translations.deleteString), expected: "Delete" },
            { tag: "exportLabel", text: qsTrId(Translations.exportLabel), expected: "Export" },
            { tag: "importLabel", text: qsTrId(Translations.importLabel), expected: "Import" },
            { tag: "stringType", text: qsTrId(Translations.stringType), expected: "String" },
            { tag: "code1D2D", text: qsTrId(Translations.code1D2D), expected: "1D/2D code" },
            { tag: "codes1D2D", text: qsTrId(Translations.codes1D2D), expected: "1D/2D Codes" },
            { tag: "startTimeHHMM", text: qsTrId(Translations.startTimeHHMM), expected: "Start time [HH:MM]" },
            { tag: "onPrintStart", text: qsTrId(Translations.onPrintStart), expected: "On print start" },
            { tag: "fileLabel", text: qsTrId(Translations.fileLabel), expected: "File" },
            { tag: "stringBrackets", text: qsTrId(Translations.stringBrackets), expected: "[string]" },
            { tag: "selectSourceZip", text: qsTrId(Translations.selectSourceZip), expected: "Select source zip archive:" },
            { tag: "buildDate", text: qsTrId(Translations.buildDate).arg("2024-05-01"), expected: "build date: 2024-05-01" },
            { tag: "issues", text: qsTrId(Translations.issues).arg(3), expected: "Issues (3)" },
            { tag: "saveVariableChangesConfirm", text: qsTrId(Translations.saveVariableChangesConfirm),
              expected: "Do you want to save the changes you made to the global variable?" },
            { tag: "minMaxValueMsg", text: qsTrId(Translations.minMaxValueMsg).arg(-5).arg(10),
              expected: "Minimum value: -5. Maximum value: 10." },
            { tag: "validationError", text: qsTrId(Translations.validationError).arg("Width"),
              expected: "Validation error - invalid property: \"Width.\"" }
        ]
    }

    function test_englishText(data) {
        compare(data.text, data.expected)
    }

    // Combo boxes pass every entry through the lookup; entries that are no id stay as they are.
    function test_entryThatIsNoIdShowsUnchanged_data() {
        return [
            { tag: "date format", entry: "dd.MM.yyyy" },
            { tag: "language name", entry: "français" }
        ]
    }

    function test_entryThatIsNoIdShowsUnchanged(data) {
        compare(qsTrId(data.entry), data.entry)
    }
}
