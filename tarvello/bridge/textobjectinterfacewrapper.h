// A text object of the open project as QML edits it: the common properties, the text's own and its variable.
#pragma once

#include "boolobjectproperty.h"
#include "fileobjectproperty.h"
#include "intobjectproperty.h"
#include "objectinterfacewrapper.h"
#include "stringobjectproperty.h"
#include "variablecontentinterfacewrapper.h"

#include <memory>

class TextObjectInterface;

// The property objects are members and the variable wrapper is made once in the constructor, so
// the pointers QML reads stay the same for the wrapper's life and can be CONSTANT. What changes is
// the value behind each pointer, which the property object announces itself.
class TextObjectInterfaceWrapper : public ObjectInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(StringObjectProperty* content READ content CONSTANT FINAL)
    Q_PROPERTY(FileObjectProperty* fontFile READ fontFile CONSTANT FINAL)
    Q_PROPERTY(FileObjectProperty* script READ script CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* fontSize READ fontSize CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* fontStretch READ fontStretch CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* lineSpacing READ lineSpacing CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* letterSpacing READ letterSpacing CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* rowMultiply READ rowMultiply CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* linkedTo READ linkedTo CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* isFontBold READ isFontBold CONSTANT FINAL)
    Q_PROPERTY(ObjectInterfaceWrapper::VariableType variableType READ variableType CONSTANT FINAL)
    Q_PROPERTY(VariableContentInterfaceWrapper* variableContentInterfaceWrapper READ variableContentInterfaceWrapper CONSTANT FINAL)

public:
    // The object must be a text object; it is not owned and must outlive the wrapper.
    explicit TextObjectInterfaceWrapper(ObjectInterface* object);
    // The variable wrapper is declared last, so it goes first, before the property objects.
    ~TextObjectInterfaceWrapper() override = default;

    // These accessors return addresses of members: the wrapper keeps ownership, and the pointers
    // end with it.
    StringObjectProperty* content() { return &m_content; }
    FileObjectProperty* fontFile() { return &m_fontFile; }
    FileObjectProperty* script() { return &m_script; }
    IntObjectProperty* fontSize() { return &m_fontSize; }
    IntObjectProperty* fontStretch() { return &m_fontStretch; }
    IntObjectProperty* lineSpacing() { return &m_lineSpacing; }
    IntObjectProperty* letterSpacing() { return &m_letterSpacing; }
    IntObjectProperty* rowMultiply() { return &m_rowMultiply; }
    IntObjectProperty* linkedTo() { return &m_linkedTo; }
    BoolObjectProperty* isFontBold() { return &m_isFontBold; }
    // Asks the text object on each call, not the variable wrapper, so it also answers when that
    // wrapper is null.
    ObjectInterfaceWrapper::VariableType variableType() const;
    // Null when the object has no variable.
    VariableContentInterfaceWrapper* variableContentInterfaceWrapper() const { return m_variableWrapper.get(); }

    // Covers the variable wrapper too, when there is one.
    void reloadProperties() override;
    // Returns the base class's list unchanged after marking the font file, the script and the
    // variable from it.
    QList<ObjectInterface::ObjectParameters> applyValidation() override;

protected:
    // False means that the variable wrapper no longer fits the object's engine. It is not replaced
    // here, because the constructor is the one place that makes it.
    bool followVariableEngine() override;

private:
    // Called once from the constructor, after m_text is set.
    void bindProperties();

    StringObjectProperty m_content;
    BoolObjectProperty m_isFontBold;
    FileObjectProperty m_fontFile;
    FileObjectProperty m_script;
    IntObjectProperty m_fontSize;
    IntObjectProperty m_fontStretch;
    IntObjectProperty m_lineSpacing;
    IntObjectProperty m_letterSpacing;
    IntObjectProperty m_rowMultiply;
    IntObjectProperty m_linkedTo;
    // The bound lambdas hold copies of this pointer, so assigning it later would not redirect
    // them.
    TextObjectInterface* m_text;
    // Its signals are connected in the constructor; another wrapper put here would need the same
    // connections.
    std::unique_ptr<VariableContentInterfaceWrapper> m_variableWrapper;
};
