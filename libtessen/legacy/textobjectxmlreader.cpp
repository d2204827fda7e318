/*
 * Builds the JSON of a text object in layers: ObjectXmlReader supplies the common part, a nested
 * text object is filled from the element, and the variable is added to that last. A step that
 * fails makes the whole result empty, so a caller does not get a half-converted object. Values are
 * read through the legacyxml helpers, while the local helpers work out the font stretch and the
 * font file name.
 */
#include "textobjectxmlreader.h"

#include "legacyxml.h"
#include "objectxmlreader.h"

#include <QJsonArray>

#include <cmath>
#include <optional>

namespace {

// 100 × size ÷ vertical size in single precision, as the legacy system computed it; nothing when
// the result is not finite or leaves the int range (a vertical size of 0 among others).
std::optional<int> fontStretch(int size, int verticalSize)
{
    const float quotient = float(size) / float(verticalSize);
    // Truncation drops the fraction: size 10 over vertical size 16 gives 62.5 and so 62.
    const float stretch = std::trunc(quotient * 100.0f);
    // Must come before the cast, because converting an out-of-range float to int is undefined. The
    // upper bound is exclusive since 2147483647 has no exact float.
    if (!std::isfinite(stretch) || stretch < -2147483648.0f || stretch >= 2147483648.0f)
        return std::nullopt;
    return int(stretch);
}

// The font file a legacy font name stands for.
QString fontName(const QString& legacyFont)
{
    const QString name = legacyxml::fileNamePart(legacyFont);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // A name with exactly one dot and the lower-case ending "xml" is rewritten: "a.xml" becomes
    // "a.pcf", while "a.b.xml" falls through unchanged.
    if (dot >= 0 && name.count(QLatin1Char('.')) == 1 && name.mid(dot + 1) == QLatin1String("xml"))
        return name.left(dot) + QLatin1String(".pcf");
    // Legacy bitmap fonts that the built-in fonts replace.
    if (name == QLatin1String("Font_16-uni.bdf") || name == QLatin1String("Font_16-lat-cyr-farsi-arabic.bdf")
        || name == QLatin1String("Font_16-latin_cor.bdf"))
        return QStringLiteral("Font_16-uni.pcf");
    if (name == QLatin1String("Font_7-complat-cyr-kana-farsi-arabic_Cor.bdf"))
        return QStringLiteral("Font_7-complat-cyr-kana-farsi-arabic_Cor.pcf");
    if (name == QLatin1String("Font_7-lat-cyr-kana-farsi-arabic.bdf"))
        return QStringLiteral("Font_7-lat-cyr-kana-farsi-arabic.pcf");
    return name;
}

}

QJsonObject TextObjectXmlReader::convertXml(QDomElement element, int uid, const QList<QString>& objectNames,
                                            QDomElement variable)
{
    using namespace legacyxml;

    QJsonObject json = ObjectXmlReader::convertXml(element, uid);
    if (json.isEmpty())
        return {};

    QJsonObject textJson{
        {QStringLiteral("Content"), text(element, QStringLiteral("Text"))},
        {QStringLiteral("FontName"), fontName(text(element, QStringLiteral("FontName")))},
    };
    const std::optional<int> verticalSize = integer(element, QStringLiteral("FontSizeY"));
    const std::optional<int> size = integer(element, QStringLiteral("FontSize"));
    if (!verticalSize || !size)
        return {};
    const std::optional<int> stretch = fontStretch(*size, *verticalSize);
    if (!stretch)
        return {};
    // The vertical size becomes the font size; the other size survives as the stretch percentage
    // alone.
    textJson.insert(QStringLiteral("FontSize"), *verticalSize);
    textJson.insert(QStringLiteral("FontStretch"), *stretch);

    if (!copyFlag(element, QStringLiteral("FontBold"), textJson, QStringLiteral("IsFontBold"))
        || !copyInteger(element, QStringLiteral("LineSpacing"), textJson, QStringLiteral("LineSpacing"))
        || !copyInteger(element, QStringLiteral("LetterSpacing"), textJson, QStringLiteral("LetterSpacing"))
        || !copyInteger(element, QStringLiteral("RowMultiply"), textJson, QStringLiteral("RowMultiply")))
        return {};
    textJson.insert(QStringLiteral("Script"), text(element, QStringLiteral("ExternalScript")));

    const QString link = text(element, QStringLiteral("LinkedToObject"));
    // -1 marks a text that is linked to nothing; real UIDs made below start at 1.
    int linkedUid = -1;
    if (!link.isEmpty()) {
        const qsizetype index = objectNames.indexOf(link);
        if (index < 0)
            return {};
        // Objects are numbered by position, so the first object of that name gets this UID.
        linkedUid = int(index) + 1;
    }
    textJson.insert(QStringLiteral("IsLinked"), linkedUid);
    textJson.insert(QStringLiteral("Tags"), QJsonArray());

    if (!addVariable(variable, textJson))
        return {};
    // The key is the type text that the common part already holds, so this has to follow the
    // ObjectXmlReader call.
    json.insert(json.value(QStringLiteral("Type")).toString(), textJson);
    return json;
}
