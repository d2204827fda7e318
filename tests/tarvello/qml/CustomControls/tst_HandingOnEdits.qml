import QtQuick
import QtQuick.Controls
import QtTest
import CustomControls

// The signal of the commands the application gives before a command asks the fields that hold an
// edit of their own, and only those, to hand it on; fields that come and go while edits wait never
// stop it.
TestCase {
    id: testCase
    name: "HandingOnEdits"
    width: 400
    height: 300
    visible: true
    when: windowShown

    TextField {
        id: other
        y: 250
    }

    // Stands in for the bridge, as the application gives it.
    QtObject {
        id: commands

        signal aboutToChange()

        function handOnTypedText() {
            aboutToChange()
        }
    }

    function initTestCase() {
        PendingEdits.commands = commands
    }

    function cleanupTestCase() {
        PendingEdits.commands = null
    }

    // A text area in a scope of its own keeps its focus, and so its edit, when the user moves on to
    // another field; a text field keeps its edit while it has the focus.
    Component {
        id: scopeComponent
        FocusScope {
            width: 200
            height: 40
        }
    }

    // Three lowercase letters or more are acceptable.
    Component {
        id: fieldComponent
        CustomTextField {
            property var handedOn: []
            width: 200
            focus: true
            commitsWhenAsked: true
            validator: RegularExpressionValidator { regularExpression: /[a-z]{3,}/ }
            onAccepted: handedOn.push(text)
        }
    }

    Component {
        id: areaComponent
        CustomTextArea {
            property var handedOn: []
            width: 200
            height: 40
            focus: true
            commitsWhenAsked: true
            regex: /^[a-z]{3,}$/
            onAccepted: handedOn.push(textAreaText)
        }
    }

    // The fields of the last test are gone, and no focus is left inside one.
    function init() {
        failOnWarning(/TypeError|Cannot read property|of null/)
        other.forceActiveFocus()
        tryCompare(PendingEdits, "pendingFields", [])
    }

    function textAreaOf(area) {
        const items = area.contentChildren
        for (let i = 0; i < items.length; ++i) {
            if (items[i] instanceof TextArea)
                return items[i]
        }
        fail("the scroll view holds no text area")
    }

    // A field in a scope of its own, holding the text typed into it after its content; the focus stays
    // in it.
    function fieldWithEdit(component, typed, properties) {
        const scope = createTemporaryObject(scopeComponent, testCase)
        const field = component.createObject(scope, Object.assign({ content: "abc" }, properties || {}))
        verify(field)
        const input = component === areaComponent ? textAreaOf(field) : field
        input.forceActiveFocus()
        input.cursorPosition = input.length
        for (const character of typed)
            keyClick(character)
        compare(field.holdsPendingEdit, true)
        return field
    }

    function test_bridgeSignalAsksTheFieldsThatHoldAnEdit_data() {
        return [
            { tag: "two fields, both acceptable", fields: [
                  { kind: "area", typed: "xy", handedOn: ["abcxy"], listed: false },
                  { kind: "field", typed: "de", handedOn: ["abcde"], listed: false }] },
            { tag: "unacceptable edit stays", fields: [
                  { kind: "area", typed: "1", handedOn: [], listed: true },
                  { kind: "field", typed: "z", handedOn: ["abcz"], listed: false }] },
            { tag: "field not taking part", fields: [
                  { kind: "area", typed: "q", takesPart: false, handedOn: [], listed: false },
                  { kind: "field", typed: "q", takesPart: false, handedOn: [], listed: false }] },
            { tag: "taking part once the edit began", fields: [
                  { kind: "area", typed: "p", takesPart: false, joinsLater: true, handedOn: ["abcp"],
                    listed: false },
                  { kind: "field", typed: "q", takesPart: false, joinsLater: true, handedOn: ["abcq"],
                    listed: false }] }
        ]
    }

    function test_bridgeSignalAsksTheFieldsThatHoldAnEdit(data) {
        const fields = data.fields.map(entry => {
            const takesPart = entry.takesPart !== false
            const field = fieldWithEdit(entry.kind === "area" ? areaComponent : fieldComponent, entry.typed,
                                        { commitsWhenAsked: takesPart })
            if (entry.joinsLater)
                field.commitsWhenAsked = true
            return field
        })
        compare(fields.map(field => field.holdsPendingEdit), fields.map(() => true))
        const listed = data.fields.map(entry => entry.takesPart !== false || entry.joinsLater === true)
        compare(fields.map(field => PendingEdits.pendingFields.indexOf(field) >= 0), listed)

        commands.aboutToChange()

        for (let i = 0; i < fields.length; ++i) {
            compare(fields[i].handedOn, data.fields[i].handedOn, "field " + i)
            compare(PendingEdits.pendingFields.indexOf(fields[i]) >= 0, data.fields[i].listed, "field " + i)
        }
        // Asked again, nothing is handed on twice.
        commands.aboutToChange()
        for (let i = 0; i < fields.length; ++i)
            compare(fields[i].handedOn, data.fields[i].handedOn, "again, field " + i)
    }

    // Handing one edit on may make a later field start over, as a page shown for another object does:
    // that field has nothing left to hand on.
    function test_laterFieldStartsOverMeanwhile() {
        const first = fieldWithEdit(areaComponent, "de")
        const second = fieldWithEdit(fieldComponent, "fg")
        compare(PendingEdits.pendingFields, [first, second])
        first.accepted.connect(() => second.discardEdit())
        commands.aboutToChange()
        compare(first.handedOn, ["abcde"])
        compare(second.handedOn, [])
        compare(second.text, "abc")
        compare(PendingEdits.pendingFields, [])
    }

    // A field that goes away with its edit leaves nothing to hand on.
    function test_fieldGoneWithItsEdit() {
        const kept = fieldWithEdit(areaComponent, "1")
        const gone = fieldWithEdit(fieldComponent, "de")
        verify(PendingEdits.holdsAcceptableEdit)
        gone.destroy()
        tryCompare(PendingEdits, "pendingFields", [kept])
        verify(!PendingEdits.holdsAcceptableEdit)
        commands.aboutToChange()
        compare(kept.handedOn, [])
        compare(kept.textAreaText, "abc1")
    }
}
