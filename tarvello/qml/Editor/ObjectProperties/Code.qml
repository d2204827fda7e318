import QtQuick
import Common
import CustomComponents
// Qualified: the module's own SectionTitle would shadow the one of CustomComponents.
import Editor as Editor
import RendererWrapper

// The symbology, size and border of a barcode object.
Item {
    id: root

    // Set once at creation; null once the object has gone, after which nothing is written.
    property BarcodeObjectInterfaceWrapper objectInterface: null
    readonly property bool isValid: true

    implicitHeight: codeTitle.height + codeColumn.height

    SectionTitle {
        id: codeTitle
        objectName: "codeTitle"

        width: root.width
        textObject.text: qsTrId(Translations.codes1D2D)
    }

    Column {
        id: codeColumn
        objectName: "codeColumn"

        anchors.top: codeTitle.bottom
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        // The symbology names are shown as they are.
        Editor.PropertyComboBoxRow {
            objectName: "barcodeID"

            content: qsTrId(Translations.codeType)
            valueProperty: root.objectInterface ? root.objectInterface.barcodeID : null
            comboBox.model: [
                { text: "GS1DataBar14", value: BarcodeObjectInterfaceWrapper.BarcodeType.GS1DataBar14 },
                { text: "GS1DataBarLimited", value: BarcodeObjectInterfaceWrapper.BarcodeType.GS1DataBarLimited },
                { text: "GS1DataBarExpanded", value: BarcodeObjectInterfaceWrapper.BarcodeType.GS1DataBarExpanded },
                { text: "QRCode", value: BarcodeObjectInterfaceWrapper.BarcodeType.QRCode },
                { text: "DataMatrixECC200", value: BarcodeObjectInterfaceWrapper.BarcodeType.DataMatrixECC200 }
            ]
        }

        Editor.PropertySpinBoxRow {
            objectName: "barcodeHeight"

            visible: propertyEnabled
            content: qsTrId(Translations.codeHeight) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.barcodeHeight : null
        }

        Editor.PropertyComboBoxRow {
            objectName: "borderType"

            content: qsTrId(Translations.borderType)
            valueProperty: root.objectInterface ? root.objectInterface.borderType : null
            comboBox.model: [
                { text: Translations.none, value: BarcodeObjectInterfaceWrapper.BorderType.None },
                { text: Translations.leftRight, value: BarcodeObjectInterfaceWrapper.BorderType.LeftAndRight },
                { text: Translations.topBottom, value: BarcodeObjectInterfaceWrapper.BorderType.TopAndBottom },
                { text: Translations.box, value: BarcodeObjectInterfaceWrapper.BorderType.Box }
            ]
        }

        Editor.PropertySpinBoxRow {
            objectName: "borderSize"

            visible: propertyEnabled
            content: qsTrId(Translations.borderSize) + " [px]"
            valueProperty: root.objectInterface ? root.objectInterface.borderSize : null
        }

        Editor.PropertySpinBoxRow {
            objectName: "scale"

            content: qsTrId(Translations.scale) + " [xN]"
            valueProperty: root.objectInterface ? root.objectInterface.scale : null
        }

        Editor.PropertyCheckBoxRow {
            objectName: "isInverted"

            text: qsTrId(Translations.invert)
            valueProperty: root.objectInterface ? root.objectInterface.isInverted : null
        }
    }
}
