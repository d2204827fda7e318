import QtQuick
import QtQuick.Controls
import QtTest
import Common
import RendererWrapper
import Editor as Editor

// The communication-port page and its callbacks page over a text object with a port of a real project.
TestCase {
    id: testCase

    name: "CommunicationPortPages"
    when: windowShown
    visible: true
    width: 400
    height: 1600

    property var port: null
    property int pictureCount: 0

    readonly property int waitForPacket: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForPacket
    readonly property int waitForTime: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForTime
    readonly property int waitForDataLength: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForDataLength
    readonly property int waitForEndString: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForEndString
    readonly property int waitForEndHex: CommunicationPortInterfaceWrapper.EventsOfDataReceivingEnd.WaitForEndHEX
    readonly property int modeOff: CommunicationPortInterfaceWrapper.CallbackModes.Off
    readonly property int modeText: CommunicationPortInterfaceWrapper.CallbackModes.Text
    readonly property int modeHex: CommunicationPortInterfaceWrapper.CallbackModes.Hex
    readonly property int modeReceived: CommunicationPortInterfaceWrapper.CallbackModes.Received
    readonly property int overflow: CommunicationPortInterfaceWrapper.CommunicationPortCallbacks.OnBufferOverflow

    Component {
        id: portPage

        Editor.CommunicationPort {
            width: 300
        }
    }

    Component {
        id: callbacksPage

        Editor.CommunicationPortCallbacks {
            width: 300
        }
    }

    Component {
        id: picture

        Image {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function openProject(printerType) {
        fileSystemManager.onCreateProjectClicked(rendererWrapper, testFiles.newFolder(), "ports", printerType, 200, 32)
        verify(rendererWrapper.isProjectOpened)
        rendererWrapper.newObjectType.selectedObjectType = ObjectInterfaceWrapper.ObjectType.Text
        rendererWrapper.newObjectType.selectedVariableType = ObjectInterfaceWrapper.VariableType.CommunicationPort
        rendererWrapper.onSceneClicked(10, 2, false)
        port = selectedPort()
        verify(port)
    }

    function init() {
        failOnWarning(/TypeError|ReferenceError|Unable to assign|Cannot read property|Binding loop/)
        openProject(RendererWrapper.PrinterType.Halvar)
    }

    function cleanup() {
        port = null
        rendererWrapper.isProjectOpened = false
    }

    // The selected object's picture, fetched as the canvas fetches it: the wrappers re-read their values.
    function fetchPicture() {
        const uid = rendererWrapper.selectedObjects[0].uid
        const image = createTemporaryObject(picture, testCase,
                                            { source: "image://RendererWrapper/objects?id=" + uid + "?true&fetch=" + (++pictureCount) })
        compare(image.status, Image.Ready)
    }

    function selectedPort() {
        compare(rendererWrapper.selectedObjects.length, 1)
        return rendererWrapper.selectedObjects[0].variableContentInterfaceWrapper
    }

    // Undoes one step and checks that it brought back `check` of the restored wrapper.
    function undoOnce() {
        verify(rendererWrapper.isUndoEnabled)
        rendererWrapper.onUndoClicked()
        return selectedPort()
    }

    function createPage(component) {
        const page = createTemporaryObject(component, testCase, { objectInterface: port })
        verify(page)
        return page
    }

    function part(parent, objectName) {
        const found = findChild(parent, objectName)
        verify(found, objectName)
        return found
    }

    function spyOn(target) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: "valueChanged" })
    }

    // Types into a text field as the user does and presses Return.
    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        if (text === "")
            keyClick(Qt.Key_Delete)
        for (const character of text)
            keyClick(character)
        keyClick(Qt.Key_Return)
    }

    // Chooses the entry `steps` below (negative: above) the current one with the keyboard, then
    // leaves the box with Tab, which hands the choice on.
    function chooseWithKeys(row, steps) {
        row.comboBox.forceActiveFocus()
        for (let i = 0; i < Math.abs(steps); ++i)
            keyClick(steps > 0 ? Qt.Key_Down : Qt.Key_Up)
        keyClick(Qt.Key_Tab)
    }

    function visibleRows(page) {
        return ["port", "bufferSize", "dataReceiveEndAfterLength", "dataReceiveEndAfterString",
                "dataReceiveEndAfterHex"].filter(name => part(page, name).visible)
    }

    function test_pageShowsNewVariable() {
        const page = createPage(portPage)
        compare(part(page, "communicationPortTitle").textObject.text, "Communication ports")
        const column = part(page, "communicationPortColumn")
        tryCompare(column, "width", 280)
        tryCompare(page, "implicitHeight", 40 + column.height)
        verify(column.height > 0)

        const type = part(page, "communicationType")
        compare(type.content, "Communication type")
        compare(type.comboBox.currentIndex, 1)
        compare(type.comboBox.contentItem.text, "TCP/IP socket")
        // Only a Merrin printer may choose the line.
        verify(!type.enabled)
        const portRow = part(page, "port")
        compare(portRow.content, "Port number")
        compare(portRow.width, 280)
        compare(portRow.spinBox.value, 5000)
        compare(portRow.spinBox.from, 5000)
        compare(portRow.spinBox.to, 5009)
        compare(part(page, "noDataAction").comboBox.contentItem.text, "Print a blank field")
        const event = part(page, "eventOfDataReceivingEnd")
        compare(event.comboBox.contentItem.text, "Wait for packet")
        compare(event.comboBox.count, 4)
        compare(part(page, "dataReceiveEndAfterLength").content, "The amount of expected data [characters]")
        compare(part(page, "isDataBufferingOn").checked, false)
        compare(visibleRows(page), ["port"])
        compare(part(page, "script").chooser().state, "scripts")
        verify(page.isValid)
    }

    function test_merrinChoosesCommunicationType() {
        cleanup()
        openProject(RendererWrapper.PrinterType.Merrin)
        const page = createPage(portPage)
        const type = part(page, "communicationType")
        verify(type.enabled)
        chooseWithKeys(type, -1)
        compare(port.communicationType.value, CommunicationPortInterfaceWrapper.CommunicationTypes.Rs232)
        fetchPicture()
        compare(visibleRows(page), [])

        const restored = undoOnce()
        compare(restored.communicationType.value, CommunicationPortInterfaceWrapper.CommunicationTypes.TcpSocket)
        // The wrapper goes once the event loop is back.
        tryVerify(() => page.objectInterface === null)
    }

    function test_numberRowsWrite_data() {
        return [
            { tag: "port", row: "port", event: waitForPacket, buffering: false, from: 5000, to: 5009 },
            { tag: "buffer size", row: "bufferSize", event: waitForPacket, buffering: true, from: 1, to: 50 },
            { tag: "data length", row: "dataReceiveEndAfterLength", event: waitForDataLength, buffering: false,
              from: 1, to: 5000 }
        ]
    }

    function test_numberRowsWrite(data) {
        port.eventOfDataReceivingEnd.value = data.event
        port.isDataBufferingOn.value = data.buffering
        fetchPicture()
        const page = createPage(portPage)
        const row = part(page, data.row)
        verify(row.visible)
        compare(row.spinBox.from, data.from)
        compare(row.spinBox.to, data.to)
        const before = port[data.row].value
        mouseClick(row.spinBox.up.indicator)
        compare(port[data.row].value, before + 1)
        tryCompare(row.spinBox.contentItem, "text", String(before + 1))

        const restored = undoOnce()
        compare(restored[data.row].value, before)
    }

    // A project may hold any number; viewing shows it marked and never corrects it.
    function test_outOfRangeNumberShownInvalidNotRewritten_data() {
        return [
            { tag: "port", row: "port", event: waitForPacket, buffering: false, stored: 4999, stepped: 5001 },
            { tag: "buffer size", row: "bufferSize", event: waitForPacket, buffering: true, stored: 60, stepped: 49 },
            { tag: "data length", row: "dataReceiveEndAfterLength", event: waitForDataLength, buffering: false,
              stored: 5001, stepped: 4999 }
        ]
    }

    function test_outOfRangeNumberShownInvalidNotRewritten(data) {
        port.eventOfDataReceivingEnd.value = data.event
        port.isDataBufferingOn.value = data.buffering
        port[data.row].value = data.stored
        fetchPicture()
        compare(port[data.row].value, data.stored)
        const written = spyOn(port[data.row])
        const page = createPage(portPage)
        const row = part(page, data.row)
        verify(row.visible)
        const field = row.spinBox.contentItem
        tryCompare(field, "text", String(data.stored))
        verify(!field.acceptableInput)
        compare(field.background.color, Constants.invalidValue)
        fetchPicture()
        compare(port[data.row].value, data.stored)
        compare(written.count, 0)

        // The user's own step goes from the nearest bound and writes a value within the bounds.
        mouseClick(data.stored > data.stepped ? row.spinBox.down.indicator : row.spinBox.up.indicator)
        compare(port[data.row].value, data.stepped)
        tryCompare(field, "text", String(data.stepped))
        verify(field.acceptableInput)
    }

    function test_bufferingShowsBufferSizeAndOverflow() {
        const page = createPage(portPage)
        const callbacks = createPage(callbacksPage)
        const block = part(callbacks, "callback" + overflow)
        verify(!block.visible)
        const buffering = part(page, "isDataBufferingOn")
        compare(buffering.text, "Data buffering")
        mouseClick(buffering)
        verify(port.isDataBufferingOn.value)
        fetchPicture()
        compare(visibleRows(page), ["port", "bufferSize"])
        verify(block.visible)

        const restored = undoOnce()
        verify(!restored.isDataBufferingOn.value)
    }

    function test_endEventShowsOneRow_data() {
        return [
            { tag: "packet", event: waitForPacket, index: 0, rows: [] },
            { tag: "time, not offered", event: waitForTime, index: -1, rows: [] },
            { tag: "length", event: waitForDataLength, index: 1, rows: ["dataReceiveEndAfterLength"] },
            { tag: "end string", event: waitForEndString, index: 2, rows: ["dataReceiveEndAfterString"] },
            { tag: "end hex", event: waitForEndHex, index: 3, rows: ["dataReceiveEndAfterHex"] }
        ]
    }

    function test_endEventShowsOneRow(data) {
        port.communicationType.value = CommunicationPortInterfaceWrapper.CommunicationTypes.Rs232
        port.eventOfDataReceivingEnd.value = data.event
        fetchPicture()
        const written = spyOn(port.eventOfDataReceivingEnd)
        const page = createPage(portPage)
        compare(part(page, "eventOfDataReceivingEnd").comboBox.currentIndex, data.index)
        compare(visibleRows(page), data.rows)
        compare(port.eventOfDataReceivingEnd.value, data.event)
        compare(written.count, 0)
    }

    function test_choosingEndEventWrites() {
        const page = createPage(portPage)
        const event = part(page, "eventOfDataReceivingEnd")
        // The second entry is the data length, whose value is 2: time is left out.
        chooseWithKeys(event, 1)
        compare(port.eventOfDataReceivingEnd.value, waitForDataLength)
        fetchPicture()
        compare(visibleRows(page), ["port", "dataReceiveEndAfterLength"])
        const restored = undoOnce()
        compare(restored.eventOfDataReceivingEnd.value, waitForPacket)
    }

    function test_endStringInTextAndHex() {
        port.eventOfDataReceivingEnd.value = waitForEndString
        fetchPicture()
        const page = createPage(portPage)
        const text = part(page, "dataReceiveEndAfterString")
        compare(text.labelText, "The character / string that terminates the data")
        compare(text.textField.text, "\n")
        typeInto(text.textField, "AB")
        compare(port.dataReceiveEndAfterString.value, "AB")

        chooseWithKeys(part(page, "eventOfDataReceivingEnd"), 1)
        compare(port.eventOfDataReceivingEnd.value, waitForEndHex)
        fetchPicture()
        const hex = part(page, "dataReceiveEndAfterHex")
        compare(visibleRows(page), ["port", "dataReceiveEndAfterHex"])
        compare(hex.labelText, "Character hex code that terminates the data")
        compare(hex.textField.text, "41 42")
        typeInto(hex.textField, "0D0A")
        // Stored as characters; shown as the bridge shows them.
        compare(port.dataReceiveEndAfterHex.value, "0d 0a")
        compare(hex.textField.text, "0d 0a")
        fetchPicture()
        compare(port.dataReceiveEndAfterString.value, "\r\n")
        verify(page.isValid)

        // Each edit is one step.
        let restored = undoOnce()
        compare(restored.dataReceiveEndAfterString.value, "AB")
        compare(restored.eventOfDataReceivingEnd.value, waitForEndHex)
        restored = undoOnce()
        compare(restored.eventOfDataReceivingEnd.value, waitForEndString)
        restored = undoOnce()
        compare(restored.dataReceiveEndAfterString.value, "\n")
    }

    function test_endPatternFollowsEvent_data() {
        return [
            { tag: "text 100", event: waitForEndString, row: "dataReceiveEndAfterString", length: 100, acceptable: true },
            { tag: "text 101", event: waitForEndString, row: "dataReceiveEndAfterString", length: 101, acceptable: false },
            { tag: "hex 300", event: waitForEndHex, row: "dataReceiveEndAfterHex", length: 300, acceptable: true },
            { tag: "hex 301", event: waitForEndHex, row: "dataReceiveEndAfterHex", length: 301, acceptable: false }
        ]
    }

    function test_endPatternFollowsEvent(data) {
        port.eventOfDataReceivingEnd.value = data.event
        fetchPicture()
        const page = createPage(portPage)
        const field = part(page, data.row).textField
        field.text = "a".repeat(data.length)
        compare(field.acceptableInput, data.acceptable)
        compare(page.isValid, data.acceptable)
        compare(field.background.color, data.acceptable ? field.palette.buttonText : Constants.invalidValue)
    }

    // An empty end string is stored: shown invalid, not rewritten, and nothing unacceptable is committed.
    function test_invalidEndStringNotCommitted() {
        port.dataReceiveEndAfterString.value = ""
        port.eventOfDataReceivingEnd.value = waitForEndString
        fetchPicture()
        const written = spyOn(port.dataReceiveEndAfterString)
        const page = createPage(portPage)
        const field = part(page, "dataReceiveEndAfterString").textField
        compare(field.text, "")
        verify(!field.acceptableInput)
        verify(!page.isValid)
        typeInto(field, "")
        field.focus = false
        compare(written.count, 0)
        compare(port.dataReceiveEndAfterString.value, "")

        typeInto(field, "X")
        compare(port.dataReceiveEndAfterString.value, "X")
        verify(page.isValid)
    }

    function test_hiddenEndRowsIgnoredForValidity() {
        port.dataReceiveEndAfterString.value = ""
        port.eventOfDataReceivingEnd.value = waitForDataLength
        fetchPicture()
        const page = createPage(portPage)
        verify(!part(page, "dataReceiveEndAfterString").textField.acceptableInput)
        verify(page.isValid)
    }

    function test_scriptRow() {
        port.script.value = "missing.php"
        const page = createPage(portPage)
        const script = part(page, "script")
        compare(script.content, "Received data processing script")
        compare(script.textField.text, "missing.php")
        verify(!script.isValid)
        verify(!page.isValid)
        verify(script.resetButton.visible)
        mouseClick(script.resetButton)
        compare(port.script.value, "")
        tryVerify(() => script.isValid)
        verify(page.isValid)
        verify(!script.resetButton.visible)
        const restored = undoOnce()
        compare(restored.script.value, "missing.php")
    }

    function test_textRowsWrite_data() {
        return [
            { tag: "sample content", row: "sampleContent", caption: "Sample content" },
            { tag: "prefix", row: "prefix", caption: "Prefix" },
            { tag: "suffix", row: "suffix", caption: "Suffix" }
        ]
    }

    function test_textRowsWrite(data) {
        const page = createPage(portPage)
        const row = part(page, data.row)
        compare(row.labelText, data.caption)
        const before = port[data.row].value
        typeInto(row.textField, "<12>")
        compare(port[data.row].value, "<12>")
        const restored = undoOnce()
        compare(restored[data.row].value, before)
    }

    function test_callbackBlocksInOrder() {
        const page = createPage(callbacksPage)
        compare(part(page, "callbacksTitle").textObject.text, "Callbacks")
        const titles = ["On print start", "On print stop", "On data receive", "On data ready to print",
                        "On printout trigger", "On printout finish", "On buffer overflow", "On project close"]
        const modes = [3, 3, 4, 4, 4, 4, 4, 3]
        for (let i = 0; i < 8; ++i) {
            const block = part(page, "callback" + i)
            compare(part(block, "callbackTitle").sectionTitle, titles[i])
            const mode = part(block, "mode")
            compare(mode.content, "Operation Mode")
            compare(mode.comboBox.count, modes[i])
            compare(mode.comboBox.contentItem.text, "Off")
            compare(block.visible, i !== overflow)
            verify(!part(block, "string").visible)
            verify(!part(block, "hex").visible)
            compare(part(block, "string").labelText, "Data [string]")
            compare(part(block, "hex").labelText, "Data [hex values]")
        }
        const column = part(page, "callbacksColumn")
        compare(column.potentiallyInvalidProperties.length, 16)
        tryCompare(page, "implicitHeight", 40 + column.height)
        verify(page.isValid)
    }

    function test_callbackTextData_data() {
        const rows = []
        for (let i = 0; i < 8; ++i)
            rows.push({ tag: "callback " + i, callback: i })
        return rows
    }

    // Each callback: the string mode shows an empty red field, typed data reach the library; one step each.
    function test_callbackTextData(data) {
        if (data.callback === overflow) {
            port.isDataBufferingOn.value = true
            fetchPicture()
        }
        const page = createPage(callbacksPage)
        const block = part(page, "callback" + data.callback)
        verify(block.visible)
        chooseWithKeys(part(block, "mode"), 1)
        compare(port.callbacks[data.callback].mode.value, modeText)
        fetchPicture()
        const string = part(block, "string")
        verify(string.visible)
        verify(!part(block, "hex").visible)
        compare(string.textField.text, "")
        compare(string.textField.background.color, Constants.invalidValue)
        verify(!page.isValid)

        typeInto(string.textField, "Hi")
        compare(port.callbacks[data.callback].string.value, "Hi")
        verify(page.isValid)
        for (let i = 0; i < 8; ++i) {
            if (i !== data.callback)
                compare(port.callbacks[i].mode.value, modeOff)
        }

        let restored = undoOnce()
        compare(restored.callbacks[data.callback].string.value, "")
        compare(restored.callbacks[data.callback].mode.value, modeText)
        restored = undoOnce()
        compare(restored.callbacks[data.callback].mode.value, modeOff)
    }

    // The bridge keeps hex data as the digits the engine sends, without blanks.
    function test_callbackHexData() {
        const callback = port.callbacks[0]
        callback.mode.value = modeText
        callback.string.value = "Hi"
        fetchPicture()
        const page = createPage(callbacksPage)
        const block = part(page, "callback0")
        chooseWithKeys(part(block, "mode"), 1)
        compare(callback.mode.value, modeHex)
        fetchPicture()
        const hex = part(block, "hex")
        verify(hex.visible)
        verify(!part(block, "string").visible)
        // The text typed before is kept as the digits of its bytes.
        compare(callback.hex.value, "4869")
        compare(hex.textField.text, "4869")
        verify(hex.textField.acceptableInput)
        typeInto(hex.textField, "0d 0a")
        compare(callback.hex.value, "0d0a")
        compare(hex.textField.text, "0d0a")
        fetchPicture()
        compare(callback.string.value, "0d0a")
        verify(page.isValid)
        // Up to 300 hexadecimal digits and blanks; anything else is invalid.
        hex.textField.text = "a".repeat(300)
        verify(hex.textField.acceptableInput)
        hex.textField.text = "a".repeat(301)
        verify(!hex.textField.acceptableInput)
        verify(!page.isValid)
        hex.textField.text = "Hi"
        verify(!hex.textField.acceptableInput)

        const restored = undoOnce()
        compare(restored.callbacks[0].string.value, "4869")
        compare(restored.callbacks[0].mode.value, modeHex)
    }

    function test_callbackTextLimit() {
        const callback = port.callbacks[1]
        callback.mode.value = modeText
        callback.string.value = "b".repeat(100)
        fetchPicture()
        const page = createPage(callbacksPage)
        const field = part(part(page, "callback1"), "string").textField
        verify(field.acceptableInput)
        field.forceActiveFocus()
        field.cursorPosition = field.length
        keyClick("c")
        compare(field.text, "b".repeat(100))
        verify(page.isValid)
    }

    // Stored data the mode does not accept: shown red, not rewritten; the hidden overflow block still counts.
    function test_invalidStoredDataShownNotRewritten() {
        port.callbacks[overflow].mode.value = modeText
        const received = port.callbacks[2]
        received.mode.value = modeText
        received.string.value = "x".repeat(101)
        fetchPicture()
        compare(received.string.value, "x".repeat(101))
        const written = spyOn(received.string)
        const page = createPage(callbacksPage)
        verify(!part(page, "callback" + overflow).visible)
        const field = part(part(page, "callback2"), "string").textField
        compare(field.text, "x".repeat(101))
        verify(!field.acceptableInput)
        verify(!page.isValid)
        field.forceActiveFocus()
        field.focus = false
        fetchPicture()
        compare(written.count, 0)
        compare(received.string.value, "x".repeat(101))

        typeInto(field, "ok")
        compare(received.string.value, "ok")
        // Only the hidden overflow block's empty text is left.
        verify(!page.isValid)
        port.callbacks[overflow].mode.value = modeOff
        fetchPicture()
        verify(page.isValid)
    }

    function test_receivedModeOnBasicCallbackShowsNoEntry() {
        port.callbacks[0].mode.value = modeReceived
        port.callbacks[2].mode.value = modeReceived
        fetchPicture()
        const page = createPage(callbacksPage)
        compare(part(part(page, "callback0"), "mode").comboBox.currentIndex, -1)
        compare(part(part(page, "callback2"), "mode").comboBox.currentIndex, 3)
        compare(part(part(page, "callback2"), "mode").comboBox.contentItem.text, "Echo - resend received")
        for (const i of [0, 2]) {
            verify(!part(part(page, "callback" + i), "string").visible)
            verify(!part(part(page, "callback" + i), "hex").visible)
        }
        compare(port.callbacks[0].mode.value, modeReceived)
        verify(page.isValid)
    }

    function test_pagesSurviveDeletion() {
        port.eventOfDataReceivingEnd.value = waitForEndString
        port.callbacks[3].mode.value = modeText
        port.callbacks[3].string.value = "done"
        fetchPicture()
        const page = createPage(portPage)
        const callbacks = createPage(callbacksPage)
        const end = part(page, "dataReceiveEndAfterString")
        const data = part(part(callbacks, "callback3"), "string")
        const portRow = part(page, "port")

        rendererWrapper.onDeleteClicked()
        compare(rendererWrapper.selectedObjects.length, 0)
        tryVerify(() => page.objectInterface === null)
        verify(callbacks.objectInterface === null)
        // What was shown stays; edits go nowhere.
        verify(end.visible)
        compare(end.textField.text, "\n")
        verify(data.visible)
        compare(data.textField.text, "done")
        compare(portRow.spinBox.value, 5000)
        verify(part(callbacks, "callback3").visible)
        verify(page.isValid)
        verify(callbacks.isValid)
        mouseClick(portRow.spinBox.up.indicator)
        typeInto(end.textField, "Z")
        typeInto(data.textField, "later")
        mouseClick(part(page, "isDataBufferingOn"))
        wait(0)
        verify(page.isValid)
    }
}
