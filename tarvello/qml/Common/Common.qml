pragma Singleton
import QtQuick
import Qt.labs.folderlistmodel
import RendererWrapper

// What several screens compute alike: the built-in font lists, the name rule for new
// things, the icons of project objects and which links may leave the program.
QtObject {
    readonly property FolderListModel pcfFontsModel: FolderListModel {
        folder: "qrc:///fonts/pcf/fonts"
        showDirs: false
        sortCaseSensitive: false
    }

    readonly property FolderListModel ttfFontsModel: FolderListModel {
        folder: "qrc:///fonts/ttf/fonts"
        showDirs: false
        sortCaseSensitive: false
    }

    // In a dialog's window Escape belongs to the dialog: one press cancels it, as on any desktop;
    // no field inside keeps the key for itself.
    function escapeEndsWindow(item) {
        const window = item ? item.Window.window : null
        return window !== null && (window.flags & Qt.WindowType_Mask) === Qt.Dialog
    }

    // What a dialog opens with focused: the first field to type into that Tab reaches from `item`,
    // else the first control.
    function firstControl(item) {
        const first = item.nextItemInFocusChain(true)
        for (let next = first; next; ) {
            if ((next instanceof TextInput || next instanceof TextEdit) && !next.readOnly)
                return next
            next = next.nextItemInFocusChain(true)
            if (next === first)
                break
        }
        return first
    }

    // Return and Enter press a focused button as Space does, in every window: a checkable one changes
    // its state first, and one bound to a command runs the command.
    function pressesByKey(event) {
        return (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
    }

    function pressByKey(button) {
        if (!button.enabled)
            return
        if (button.action) {
            button.action.trigger(button)
            return
        }
        if (button.checkable)
            button.toggle()
        button.clicked()
    }

    // The texts of one menu (or of the menu bar's titles) with a mnemonic each, as "&" before the first
    // letter that no earlier text of the list took; a text with no free letter gets none. A literal "&"
    // is doubled, so that it shows as itself.
    function withMnemonics(texts) {
        const taken = new Set()
        return texts.map(text => {
            const shown = String(text)
            let marked = -1
            for (let at = 0; at < shown.length && marked < 0; ++at) {
                const letter = shown[at].toLowerCase()
                if (letter !== letter.toUpperCase() && !taken.has(letter)) {
                    taken.add(letter)
                    marked = at
                }
            }
            let result = ""
            for (let at = 0; at < shown.length; ++at)
                result += (at === marked ? "&" : "") + (shown[at] === "&" ? "&&" : shown[at])
            return result
        })
    }

    // Existing names are refused by look-aheads; they are escaped so that a name holding
    // brackets, a caret or a hyphen is taken literally and never breaks the pattern.
    function createNewEntityRegex(model) {
        let pattern = "^"
        for (let i = 0; i < model.count; ++i) {
            const baseName = String(model.get(i, "fileBaseName"))
            pattern += "(?!" + baseName.replace(/[.*+?^${}()|[\]\\\/-]/g, "\\$&") + "$)"
        }
        return new RegExp(pattern + Constants.newEntityRegex)
    }

    // Why a new name does not take a typed character: the characters a name cannot hold, shown as
    // typed, else the length a name may have.
    function newEntityKeystrokeRefusal(typed) {
        const rule = Constants.newEntityRegex
        const refused = typed.match(new RegExp("[" + rule.slice(2, rule.lastIndexOf("]{")) + "]", "g"))
        if (refused)
            return qsTrId(Translations.nameCharactersMsg).arg("\"" + refused.join("") + "\"")
        return lengthRefusal(rule, Number.MAX_SAFE_INTEGER)
    }

    // A pattern that only the whole of a text matches, not a part of it.
    function wholeMatch(pattern) {
        return new RegExp("^(?:" + pattern.source + ")$", pattern.flags)
    }

    // The character classes of a pattern ("[...]"), each with whether a repetition count follows it;
    // escaped brackets outside a class start none.
    function characterClasses(source) {
        const classes = []
        const tokens = /\\.|(\[(?:\\.|[^\]\\])*\])(\{)?/g
        for (let token = tokens.exec(source); token; token = tokens.exec(source)) {
            if (token[1])
                classes.push({ characterClass: token[1], repeated: token[2] !== undefined })
        }
        return classes
    }

    // Why a content does not match its pattern: the characters that none of the pattern's
    // character classes holds, shown as typed, else the length rule it breaks.
    function contentRefusal(pattern, text) {
        const source = String(pattern.source ?? pattern)
        const classes = characterClasses(source)
        if (classes.length > 0) {
            const held = new RegExp("^(?:" + classes.map(found => found.characterClass).join("|") + ")$")
            const refused = [...new Set(Array.from(text).filter(character => !held.test(character)))]
            if (refused.length > 0)
                return qsTrId(Translations.codeCharactersMsg).arg("\"" + refused.join("") + "\"")
        }
        return lengthRefusal(source, text.length)
    }

    // The length rule a text of this length breaks, told from the pattern's last repetition
    // count ({least,most}) and one character for each class without a count, as in a code whose
    // first digit has a rule of its own; empty where it breaks none.
    function lengthRefusal(pattern, length) {
        const source = String(pattern.source ?? pattern)
        const counts = source.match(/\{(\d+),(\d*)\}(?!.*\{\d)/)
        if (!counts)
            return ""
        const single = characterClasses(source).filter(found => !found.repeated).length
        if (counts[2] !== "" && length > Number(counts[2]) + single)
            return qsTrId(Translations.maximumLengthMsg).arg(Number(counts[2]) + single)
        if (length < Number(counts[1]) + single)
            return qsTrId(Translations.minimumLengthMsg).arg(Number(counts[1]) + single)
        return ""
    }

    // Links leave the program only for a web page or a mail program, never for a file or a script.
    function isWebOrMailLink(link) {
        return /^(https?|mailto):/i.test(String(link))
    }

    // Opens a web or mail link with the desktop's handler; any other link is refused.
    function openWebOrMailLink(link) {
        if (!isWebOrMailLink(link))
            return false
        Qt.openUrlExternally(link)
        return true
    }

    function getProjectObjectIcon(objectType, variableType, shapeType) {
        const folder = "qrc:///images/Icons/"
        const variables = ObjectInterfaceWrapper.VariableType
        // Variable type, text icon, barcode icon.
        const variableIcons = [
            [variables.None, "text_ico.svg", "text_barcode_ico.svg"],
            [variables.Calendar, "calendar_ico.svg", "calendar_barcode_ico.svg"],
            [variables.Counter, "counter_ico.svg", "counter_barcode_ico.svg"],
            [variables.CommunicationPort, "comport_ico.svg", "comport_barcode_ico.svg"],
            [variables.DateTime, "date_time_ico.svg", "date_time_barcode_ico.svg"],
            [variables.ShiftCode, "shiftcode_ico.svg", "shiftcode_barcode_ico.svg"],
            [variables.TextFile, "file_ico.svg", "file_barcode_ico.svg"]
        ]
        const shapes = ShapeObjectInterfaceWrapper.Type
        const shapeIcons = [
            [shapes.Ellipse, "shapes_circle_ico.svg"],
            [shapes.Line, "shapes_line_ico.svg"],
            [shapes.Rectangle, "shapes_square_ico.svg"]
        ]

        let column = 0
        let table = variableIcons
        let key = variableType
        switch (objectType) {
        case ObjectInterfaceWrapper.ObjectType.Text:
            column = 1
            break
        case ObjectInterfaceWrapper.ObjectType.Barcode:
            column = 2
            break
        case ObjectInterfaceWrapper.ObjectType.Image:
            return folder + "picture_ico.svg"
        case ObjectInterfaceWrapper.ObjectType.Shape:
            table = shapeIcons
            key = shapeType
            column = 1
            break
        default:
            return ""
        }
        for (const row of table) {
            if (row[0] === key)
                return folder + row[column]
        }
        return ""
    }
}
