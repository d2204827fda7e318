// A barcode object of the open project as QML edits it: the common properties, the symbol's own and its variable.
#pragma once

#include "boolobjectproperty.h"
#include "fileobjectproperty.h"
#include "intobjectproperty.h"
#include "objectinterfacewrapper.h"
#include "stringobjectproperty.h"
#include "variablecontentinterfacewrapper.h"

#include <memory>

class BarcodeObjectInterface;

class BarcodeObjectInterfaceWrapper : public ObjectInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(IntObjectProperty* scale READ scale CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* barcodeHeight READ barcodeHeight CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* borderSize READ borderSize CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* barcodeID READ barcodeID CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* borderType READ borderType CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* content READ content CONSTANT FINAL)
    Q_PROPERTY(FileObjectProperty* script READ script CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* isInverted READ isInverted CONSTANT FINAL)
    Q_PROPERTY(ObjectInterfaceWrapper::VariableType variableType READ variableType CONSTANT FINAL)
    Q_PROPERTY(VariableContentInterfaceWrapper* variableContentInterfaceWrapper READ variableContentInterfaceWrapper CONSTANT FINAL)

public:
    // The library's numbers; borderType and barcodeID carry them as plain integers.
    enum class BorderType { None = 0, LeftAndRight = 1, TopAndBottom = 2, Box = 3 };
    Q_ENUM(BorderType)
    enum class BarcodeType { GS1DataBar14 = 29, GS1DataBarLimited = 30, GS1DataBarExpanded = 31, QRCode = 58, DataMatrixECC200 = 71 };
    Q_ENUM(BarcodeType)

    // The object must be a barcode object; it is not owned and must outlive the wrapper.
    explicit BarcodeObjectInterfaceWrapper(ObjectInterface* object);
    // The variable wrapper is declared last, so it goes first, before the property objects.
    ~BarcodeObjectInterfaceWrapper() override = default;

    IntObjectProperty* scale() { return &m_scale; }
    IntObjectProperty* barcodeHeight() { return &m_barcodeHeight; }
    IntObjectProperty* borderSize() { return &m_borderSize; }
    IntObjectProperty* barcodeID() { return &m_barcodeID; }
    IntObjectProperty* borderType() { return &m_borderType; }
    StringObjectProperty* content() { return &m_content; }
    FileObjectProperty* script() { return &m_script; }
    BoolObjectProperty* isInverted() { return &m_isInverted; }
    ObjectInterfaceWrapper::VariableType variableType() const;
    // Null when the object has no variable.
    VariableContentInterfaceWrapper* variableContentInterfaceWrapper() const { return m_variableWrapper.get(); }

    void reloadProperties() override;
    QList<ObjectInterface::ObjectParameters> applyValidation() override;

protected:
    bool followVariableEngine() override;

private:
    void bindProperties();

    FileObjectProperty m_script;
    StringObjectProperty m_content;
    BoolObjectProperty m_isInverted;
    IntObjectProperty m_scale;
    IntObjectProperty m_barcodeHeight;
    IntObjectProperty m_borderSize;
    IntObjectProperty m_barcodeID;
    IntObjectProperty m_borderType;
    BarcodeObjectInterface* m_barcode;
    std::unique_ptr<VariableContentInterfaceWrapper> m_variableWrapper;
};
