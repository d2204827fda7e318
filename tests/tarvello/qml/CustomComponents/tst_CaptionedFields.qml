import QtQuick
import QtQuick.Controls
import QtTest
import Common
import CustomComponents

TestCase {
    id: testCase

    name: "CaptionedFields"
    when: windowShown
    // Shown, so that the components under test take clicks and focus.
    visible: true
    width: 400
    height: 400

    // The application palette reaches the components as it does in every window.
    Item {
        id: host

        width: 400
        height: 400
        palette: Constants.applicationPalette
    }

    Component {
        id: sectionTitleComponent

        SectionTitle {
            width: 300
        }
    }

    Component {
        id: subsectionTitleComponent

        SubsectionTitle {
            width: 300
        }
    }

    Component {
        id: comboBoxComponent

        ComboBoxWithTitle {
            property string committed: ""

            width: 250
            content: "Caption"
            comboBox.model: ["first", "second"]
            comboBox.onActivated: committed = comboBox.currentText
        }
    }

    Component {
        id: spinBoxComponent

        SpinBoxWithTitle {
            property int model: 5

            width: 250
            content: "Caption"
            spinBox.from: 0
            spinBox.to: 10
            spinBox.value: model
            spinBox.onValueChanged: model = spinBox.value
        }
    }

    Component {
        id: textFieldComponent

        TextFieldWithTitle {
            property string model: "start"

            width: 250
            labelText: "Caption"
            textField.content: model
            textField.onAccepted: model = textField.text
        }
    }

    Component {
        id: textAreaComponent

        TextAreaWithTitle {
            property string model: "start"

            width: 250
            labelText: "Caption"
            customTextArea.content: model
            customTextArea.regex: /^[a-z]*$/
            customTextArea.onAccepted: model = customTextArea.textAreaText
        }
    }

    // Qt 6.4's object lists are not JavaScript arrays.
    function listOf(list) {
        const items = []
        for (let i = 0; i < list.length; ++i)
            items.push(list[i])
        return items
    }

    function captionOf(item, text) {
        for (const child of listOf(item.children)) {
            if (child instanceof Text && child.text === text)
                return child
        }
        return null
    }

    function ruleOf(title) {
        for (const child of listOf(title.children)) {
            if (child instanceof Rectangle)
                return child
        }
        return null
    }

    function test_heading_data() {
        return [
            { tag: "section with text", component: sectionTitleComponent, text: "Section",
              height: 40, pixelSize: 16 },
            { tag: "section without text", component: sectionTitleComponent, text: "",
              height: 40, pixelSize: 16 },
            { tag: "subsection with text", component: subsectionTitleComponent, text: "Subsection",
              height: 30, pixelSize: 15 },
            { tag: "subsection without text", component: subsectionTitleComponent, text: "",
              height: 30, pixelSize: 15 }
        ]
    }

    function test_heading(data) {
        const title = createTemporaryObject(data.component, host)
        verify(title)
        let heading
        if (data.component === sectionTitleComponent) {
            title.textObject.text = data.text
            heading = title.textObject
        } else {
            title.sectionTitle = data.text
            heading = captionOf(title, data.text)
        }
        verify(heading)
        compare(title.implicitHeight, data.height)
        compare(title.height, data.height)
        compare(heading.font.pixelSize, data.pixelSize)
        compare(heading.x, 0)
        // Anchors place the text on whole pixels.
        fuzzyCompare(heading.y + heading.height / 2, data.height / 2, 0.5)
        compare(heading.color, "#000000")

        const rule = ruleOf(title)
        verify(rule)
        compare(rule.height, 2)
        compare(rule.color, Constants.light.active.midlight)
        compare(rule.x, heading.width + 10)
        compare(rule.x + rule.width, title.width)
        fuzzyCompare(rule.y + rule.height / 2, heading.y + heading.height / 2, 0.5)
        if (data.text === "")
            compare(rule.x, 10)
    }

    function test_layout_data() {
        return [
            { tag: "combo box", component: comboBoxComponent, control: "comboBox" },
            { tag: "spin box", component: spinBoxComponent, control: "spinBox" },
            { tag: "text field", component: textFieldComponent, control: "textField" },
            { tag: "text area", component: textAreaComponent, control: "customTextArea" }
        ]
    }

    function test_layout(data) {
        const field = createTemporaryObject(data.component, host)
        verify(field)
        const caption = captionOf(field, "Caption")
        verify(caption)
        const control = field[data.control]
        compare(caption.x, 0)
        compare(caption.y, 0)
        compare(caption.width, 250)
        compare(caption.height, 24)
        compare(caption.verticalAlignment, Text.AlignTop)
        compare(control.x, 0)
        compare(control.y, 24)
        compare(control.width, 250)
        if (data.control === "customTextArea") {
            compare(control.height, control.implicitHeight)
            verify(control.height > 0)
        } else {
            compare(control.height, 30)
        }
        compare(field.implicitHeight, 24 + control.height)
        if (data.control === "textField")
            compare(control.verticalAlignment, TextInput.AlignVCenter)
    }

    function test_disabledCaptionFades_data() {
        return test_layout_data()
    }

    function test_disabledCaptionFades(data) {
        const field = createTemporaryObject(data.component, host)
        verify(field)
        const caption = captionOf(field, "Caption")
        const control = field[data.control]
        compare(caption.opacity, 1.0)
        field.enabled = false
        compare(caption.opacity, Constants.disabledItemOpacity)
        verify(!control.enabled)
        field.enabled = true
        compare(caption.opacity, 1.0)
        verify(control.enabled)
    }

    function test_longCaptionStaysOnOneLine_data() {
        return test_layout_data()
    }

    function test_longCaptionStaysOnOneLine(data) {
        const field = createTemporaryObject(data.component, host)
        verify(field)
        const longCaption = "A caption that is much longer than the narrow component it stands over"
        if (field.labelText !== undefined)
            field.labelText = longCaption
        else
            field.content = longCaption
        field.width = 80
        const caption = captionOf(field, longCaption)
        verify(caption)
        compare(caption.lineCount, 1)
        verify(caption.implicitWidth > field.width)
        compare(field[data.control].y, 24)
    }

    function test_textFieldShowsAndCommits() {
        const field = createTemporaryObject(textFieldComponent, host)
        verify(field)
        compare(field.textField.text, "start")
        field.model = "from model"
        compare(field.textField.text, "from model")

        field.textField.forceActiveFocus()
        field.textField.selectAll()
        keyClick(Qt.Key_N)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_W)
        keyClick(Qt.Key_Return)
        compare(field.model, "new")
        verify(!field.textField.activeFocus)
    }

    function test_textAreaCommitsOnlyMatchingText() {
        const field = createTemporaryObject(textAreaComponent, host)
        verify(field)
        const area = field.customTextArea
        compare(area.textAreaText, "start")
        const spy = createTemporaryObject(spyComponent, testCase, { target: area, signalName: "accepted" })

        mouseClick(area)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_Return)
        compare(spy.count, 0)
        compare(field.model, "start")

        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_Return)
        compare(spy.count, 1)
        compare(field.model, "startx")
    }

    function test_spinBoxValueFollowsModelAndCommits() {
        const field = createTemporaryObject(spinBoxComponent, host)
        verify(field)
        compare(field.spinBox.value, 5)
        field.spinBox.increase()
        compare(field.model, 6)
        field.spinBox.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(field.model, 7)
    }

    function test_comboBoxForwardsItsSignals() {
        const field = createTemporaryObject(comboBoxComponent, host)
        verify(field)
        compare(field.comboBox.currentText, "first")
        field.comboBox.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(field.comboBox.currentText, "second")
        compare(field.committed, "second")
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
