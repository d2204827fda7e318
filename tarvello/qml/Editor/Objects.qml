import QtQuick
import QtQuick.Controls
import Common
import CustomStyle
import RendererWrapper

// One palette: a titled grid of checkable buttons, each choosing the kind of the next object.
Rectangle {
    id: root

    property alias objectsModel: repeater.model
    property string title: ""
    property int highlightedIndex: -1
    readonly property int leftRightMargin: 20
    readonly property int bottomMargin: 20

    // The tool the keys are on, and whether it shows so: the keys belong to the palettes together.
    property int keyIndex: 0
    property bool showsKeys: false
    readonly property int count: repeater.count
    readonly property int columns: grid.columns

    // Return or Space on a tool: its kind is chosen and the object placed without a click.
    signal placeRequested()

    function toolAt(index) {
        return repeater.itemAt(index)
    }

    // From the keyboard the tool places its object at once, as a click on the canvas would.
    function place(index) {
        const kind = objectsModel[index]
        highlightedIndex = index
        chooseKind(kind.type, kind.variable, kind.shape)
        placeRequested()
    }

    height: sectionTitle.height + grid.height + bottomMargin
    radius: 3
    color: Constants.applicationPalette.base
    border.width: 1
    border.color: Constants.applicationPalette.dark

    // Writes the three kinds in the bridge's order: the object type first, since it clears the selection.
    function chooseKind(objectType, variableType, shapeType) {
        rendererWrapper.newObjectType.selectedObjectType = objectType
        rendererWrapper.newObjectType.selectedVariableType = variableType
        rendererWrapper.newObjectType.selectedShapeType = shapeType
    }

    SectionTitle {
        id: sectionTitle

        width: root.width
        content: root.title
    }

    Grid {
        id: grid

        // Counts the repeater as well as its buttons.
        property int dataLength

        anchors.top: sectionTitle.bottom
        anchors.left: parent.left
        anchors.leftMargin: root.leftRightMargin
        width: Math.min(root.width - 2 * root.leftRightMargin, 32 * dataLength + 10 * (dataLength - 1))
               - 2 * root.leftRightMargin
        columns: Math.ceil(width / 42)
        columnSpacing: 1
        rowSpacing: 1

        Component.onCompleted: dataLength = data.length

        Repeater {
            id: repeater

            delegate: ToolButton {
                required property var modelData
                required property int index

                display: AbstractButton.IconOnly
                // The palettes together are one stop of the Tab chain; the arrows walk their tools.
                focusPolicy: Qt.NoFocus
                implicitWidth: 42
                implicitHeight: 42
                checkable: true
                hoverEnabled: true
                font.pointSize: 5
                checked: root.highlightedIndex === index
                         && rendererWrapper.newObjectType.selectedObjectType === modelData.type
                icon.source: Common.getProjectObjectIcon(modelData.type, modelData.variable, modelData.shape)
                // Rendered large, then scaled down into the content area.
                icon.width: parent ? parent.width : 0
                icon.height: parent ? parent.height : 0

                FocusFrame {
                    objectName: "keysFrame"
                    visible: root.showsKeys && root.keyIndex === index
                }

                ToolTip.text: modelData.typeName
                ToolTip.visible: (hovered || (root.showsKeys && root.keyIndex === index)) && ToolTip.text !== ""
                ToolTip.delay: 500
                ToolTip.timeout: 5000

                // The toggle leaves the binding in place; the writes below make it agree with the click.
                onClicked: {
                    if (checked) {
                        root.highlightedIndex = index
                        root.chooseKind(modelData.type, modelData.variable, modelData.shape)
                    } else {
                        root.highlightedIndex = -1
                        root.chooseKind(ObjectInterfaceWrapper.ObjectType.None,
                                        ObjectInterfaceWrapper.VariableType.None,
                                        ShapeObjectInterfaceWrapper.Type.None)
                    }
                }
            }
        }
    }
}
