/*
 * Turns the autosize option into its JSON text and back through one table, so writing, reading and
 * checking agree on the same names.
 */
#include "objectautosize.h"

#include "interfaces/enumtexts.h"

namespace {
using Option = ObjectInterface::AutosizeOption;

constexpr EnumTextTable<Option, 3> texts{{
    {Option::WithoutScaling, QLatin1String("WithoutScaling")},
    {Option::FitFrameToContent, QLatin1String("FitFrameToContent")},
    {Option::FitContentToFrame, QLatin1String("FitContentToFrame")},
}};
}

ObjectAutosize::ObjectAutosize(ObjectInterface::AutosizeOption option)
    : m_option(option)
{
}

// The fallback leaves no trace in the object, so a caller that must notice an unknown text asks
// isStringValid.
ObjectAutosize::ObjectAutosize(const QString& text)
    : m_option(enumFromText(texts, text).value_or(Option::FitFrameToContent))
{
}

QString ObjectAutosize::toString() const
{
    return textFromEnum(texts, m_option).value_or(QString());
}

bool ObjectAutosize::isStringValid(const QString& text)
{
    return isEnumText(texts, text);
}
