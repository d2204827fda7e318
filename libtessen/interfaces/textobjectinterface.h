#pragma once
// The typed face of a text object, reached by a dynamic cast from ObjectInterface.

#include "objectinterface.h"
#include "tessenexport.h"

class VariableContentInterface;

class TESSEN_EXPORT TextObjectInterface : public virtual ObjectInterface
{
public:
    virtual QString content() = 0;
    virtual void setContent(QString content) = 0;
    virtual std::unique_ptr<QRegularExpressionValidator> contentValidator() = 0;
    virtual QString fontFile() = 0;
    virtual void setFontFile(QString fontFile) = 0;
    virtual bool fontFileValidation(QString fontFile) const = 0;
    virtual int fontSize() = 0;
    virtual bool setFontSize(int size) = 0;
    virtual std::unique_ptr<QIntValidator> fontSizeValidator() = 0;
    virtual int fontStretch() = 0;
    virtual void setFontStretch(int percent) = 0;
    virtual std::unique_ptr<QIntValidator> fontStretchValidator() = 0;
    virtual bool isFontBold() = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual int lineSpacing() = 0;
    virtual void setLineSpacing(int spacing) = 0;
    virtual std::unique_ptr<QIntValidator> lineSpacingValidator() = 0;
    virtual int letterSpacing() = 0;
    virtual void setLetterSpacing(int spacing) = 0;
    virtual std::unique_ptr<QIntValidator> letterSpacingValidator() = 0;
    virtual int rowMultiply() = 0;
    virtual void setRowMultiply(int multiply) = 0;
    virtual std::unique_ptr<QIntValidator> rowMultiplyValidator() = 0;
    virtual QString script() = 0;
    virtual void setScript(QString script) = 0;
    virtual int linkedTo() = 0;
    virtual void setLinkedTo(int uid) = 0;
    virtual ObjectInterface::PrintoutsObjectVariableType variableType() = 0;
    virtual VariableContentInterface* variableEngine() = 0;
    virtual QImage fontPreview() = 0;
    virtual QImage fontPreview(QString fontFile) = 0;
    // The characters of the content last drawn that the font has no glyph for, each once, in the
    // order they first come; empty when the font has them all.
    virtual QString missingGlyphs() = 0;

protected:
    ~TextObjectInterface() = default;
};
