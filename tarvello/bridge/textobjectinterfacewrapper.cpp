/*
 * Binds the properties of a text object to the library and owns the wrapper of the object's
 * variable, if it has one. Edits of either come out through this object's
 * propertyAboutToBeModified and propertyChanged. Reloading and validation start in the base class,
 * continue with the text's own properties and end in the variable wrapper. When the object gets a
 * new variable engine, followVariableEngine() tries to keep the existing wrapper and reports
 * whether it could.
 */
#include "textobjectinterfacewrapper.h"

#include "variablewrapperfactory.h"

#include "interfaces/textobjectinterface.h"

#include <array>

using Parameter = ObjectInterface::ObjectParameters;

namespace {

// Bitmap fonts come in one size only.
bool isBitmapFont(const QString& fontFile)
{
    // Only the end of the name counts, in either case: "FIXED.BDF" matches and "fixed.bdf.gz" does
    // not. An empty name gives false, which leaves the font size enabled.
    return fontFile.endsWith(QLatin1String(".bdf"), Qt::CaseInsensitive)
        || fontFile.endsWith(QLatin1String(".pcf"), Qt::CaseInsensitive);
}

} // namespace

TextObjectInterfaceWrapper::TextObjectInterfaceWrapper(ObjectInterface* object)
    : ObjectInterfaceWrapper(object)
    , m_text(dynamic_cast<TextObjectInterface*>(object))
{
    // From here on m_text is dereferenced, so the cast above must have succeeded.
    bindProperties();

    // An edit of the variable is an edit of this object: same snapshot, same refresh.
    m_variableWrapper = makeVariableWrapper(m_text->variableEngine());
    // The variable wrapper's shownChanged is not passed on; views that need it connect to that
    // wrapper.
    if (m_variableWrapper) {
        connect(m_variableWrapper.get(), &VariableContentInterfaceWrapper::propertyChanged, this,
                &ObjectInterfaceWrapper::propertyChanged);
        connect(m_variableWrapper.get(), &VariableContentInterfaceWrapper::propertyAboutToBeModified, this,
                &ObjectInterfaceWrapper::propertyAboutToBeModified);
    }
}

void TextObjectInterfaceWrapper::bindProperties()
{
    // The lambdas copy this pointer, since the wrapper stays with one text object for life; only
    // the variable's engine can be replaced under it.
    TextObjectInterface* t = m_text;

    m_content.setGetter([t] { return t->content(); });
    m_content.setSetter([t](const QString& value) { t->setContent(value); });
    m_content.setValidator([t] { return t->contentValidator(); });

    m_fontFile.setGetter([t] { return t->fontFile(); });
    m_fontFile.setSetter([t](const QString& value) { t->setFontFile(value); });

    m_script.setGetter([t] { return t->script(); });
    m_script.setSetter([t](const QString& value) { t->setScript(value); });

    m_fontSize.setGetter([t] { return t->fontSize(); });
    m_fontSize.setSetter([t](int value) { t->setFontSize(value); });
    m_fontSize.setValidator([t] { return t->fontSizeValidator(); });
    // The rule looks at the current font file each time it runs: after a change from "a.ttf" to
    // "a.pcf" it turns from true to false.
    m_fontSize.setEnabledRule([t] { return !isBitmapFont(t->fontFile()); });

    m_fontStretch.setGetter([t] { return t->fontStretch(); });
    m_fontStretch.setSetter([t](int value) { t->setFontStretch(value); });
    m_fontStretch.setValidator([t] { return t->fontStretchValidator(); });

    m_lineSpacing.setGetter([t] { return t->lineSpacing(); });
    m_lineSpacing.setSetter([t](int value) { t->setLineSpacing(value); });
    m_lineSpacing.setValidator([t] { return t->lineSpacingValidator(); });

    m_letterSpacing.setGetter([t] { return t->letterSpacing(); });
    m_letterSpacing.setSetter([t](int value) { t->setLetterSpacing(value); });
    m_letterSpacing.setValidator([t] { return t->letterSpacingValidator(); });

    m_rowMultiply.setGetter([t] { return t->rowMultiply(); });
    m_rowMultiply.setSetter([t](int value) { t->setRowMultiply(value); });
    m_rowMultiply.setValidator([t] { return t->rowMultiplyValidator(); });

    m_linkedTo.setGetter([t] { return t->linkedTo(); });
    m_linkedTo.setSetter([t](int value) { t->setLinkedTo(value); });

    m_isFontBold.setGetter([t] { return t->isFontBold(); });
    m_isFontBold.setSetter([t](bool value) { t->setFontBold(value); });

    // A property left out here would change the object without this wrapper announcing it. The
    // array size must match the list: a size larger than the list leaves null pointers that the
    // loop would dereference. A new property also needs a line in reloadProperties().
    const std::array<ObjectProperty*, 10> own = {&m_content,     &m_fontFile,      &m_script,      &m_fontSize,
                                                  &m_fontStretch, &m_lineSpacing,   &m_letterSpacing,
                                                  &m_rowMultiply, &m_linkedTo,      &m_isFontBold};
    for (ObjectProperty* property : own)
        forwardNotices(*property);
}

ObjectInterfaceWrapper::VariableType TextObjectInterfaceWrapper::variableType() const
{
    // The value is converted by number, so both enumerations must give a type the same number.
    return ObjectInterfaceWrapper::VariableType(m_text->variableType());
}

bool TextObjectInterfaceWrapper::followVariableEngine()
{
    // The leading :: selects the free function; the bare name would find this member, which takes
    // no arguments, and would not compile.
    return ::followVariableEngine(m_variableWrapper.get(), m_text->variableEngine());
}

void TextObjectInterfaceWrapper::reloadProperties()
{
    ObjectInterfaceWrapper::reloadProperties();
    m_content.reload();
    m_fontFile.reload();
    m_script.reload();
    m_fontSize.reload();
    m_fontStretch.reload();
    m_lineSpacing.reload();
    m_letterSpacing.reload();
    m_rowMultiply.reload();
    m_linkedTo.reload();
    m_isFontBold.reload();
    // The variable wrapper reads from the engine it holds, so a replaced engine must be followed
    // before this runs.
    if (m_variableWrapper)
        m_variableWrapper->reloadProperties();
}

QList<ObjectInterface::ObjectParameters> TextObjectInterfaceWrapper::applyValidation()
{
    // The base supplies the list once, and the script, the font file and the variable are all
    // marked from that same result.
    const QList<ObjectInterface::ObjectParameters> invalid = ObjectInterfaceWrapper::applyValidation();
    m_script.setIsValid(!invalid.contains(Parameter::Script));
    m_fontFile.setIsValid(!invalid.contains(Parameter::FontFile));
    if (m_variableWrapper)
        m_variableWrapper->applyValidation(invalid);
    return invalid;
}
