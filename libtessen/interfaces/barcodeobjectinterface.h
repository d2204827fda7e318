/*
 * Declares what a barcode adds to a printable object: its symbology, scale, height, content,
 * inversion, border and script. Limits are handed out as validators, so a caller can test a value
 * before giving it to the setter. The calls are pure virtual, so this header holds no state or
 * rule of its own.
 */
#pragma once
// The typed face of a barcode object, reached by a dynamic cast from ObjectInterface.

#include "objectinterface.h"
#include "tessenexport.h"

class VariableContentInterface;

// Virtual inheritance keeps a single ObjectInterface part in a class that reaches it by several
// paths. It also forbids a static_cast down from ObjectInterface.
class TESSEN_EXPORT BarcodeObjectInterface : public virtual ObjectInterface
{
public:
    // The values are the encoder's symbology numbers.
    enum class BarcodeType : int {
        // barcodeContentRegex has a pattern for each of these values; GS1DataBarLimited, for
        // example, takes 13 digits of which the first is 0 or 1.
        GS1DataBar14 = 29,
        GS1DataBarLimited = 30,
        GS1DataBarExpanded = 31,
        QRCode = 58,
        DataMatrixECC200 = 71
    };

    enum class BorderType : int { None = 0, LeftAndRight = 1, TopAndBottom = 2, Box = 3 };

    enum class CodeType { Linear, TwoDimensional };

    virtual CodeType codeType() = 0;
    virtual int scale() = 0;
    virtual void setScale(int scale) = 0;
    virtual std::unique_ptr<QIntValidator> scaleValidator() = 0;
    virtual BarcodeType barcodeID() = 0;
    virtual void setBarcodeID(BarcodeType type) = 0;
    virtual int barcodeHeight() = 0;
    virtual void setBarcodeHeight(int height) = 0;
    virtual std::unique_ptr<QIntValidator> barcodeHeightValidator() = 0;
    virtual QString content() = 0;
    virtual void setContent(QString content) = 0;
    virtual std::unique_ptr<QRegularExpressionValidator> contentValidator() = 0;
    virtual bool isInverted() = 0;
    virtual void setInverted(bool inverted) = 0;
    virtual BorderType borderType() = 0;
    virtual void setBorderType(BorderType type) = 0;
    virtual int borderSize() = 0;
    virtual void setBorderSize(int size) = 0;
    virtual std::unique_ptr<QIntValidator> borderSizeValidator() = 0;
    virtual QString script() = 0;
    virtual void setScript(QString script) = 0;
    virtual ObjectInterface::PrintoutsObjectVariableType variableType() = 0;
    virtual VariableContentInterface* variableEngine() = 0;

protected:
    ~BarcodeObjectInterface() = default;
};
