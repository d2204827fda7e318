/*
 * Fetches attributes, child elements and file names for the legacy readers. Numbers and flags go
 * through one parser, so the copying helpers accept and refuse the same texts as the plain ones.
 * Failure is handed back as a missing value or false, and the caller decides what it refuses.
 */
#include "legacyxml.h"

#include "variableobjectxmlreader.h"

#include <algorithm>

namespace legacyxml {

QString text(const QDomElement& element, const QString& name, const QString& defaultText)
{
    return element.attribute(name, defaultText);
}

std::optional<int> integer(const QDomElement& element, const QString& name)
{
    return integer(element, name, QStringLiteral("-1"));
}

std::optional<int> integer(const QDomElement& element, const QString& name, const QString& defaultText)
{
    bool ok = false;
    // The default stands in only for an absent attribute; one that is present but empty does not
    // parse and is refused.
    const int value = element.attribute(name, defaultText).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> flag(const QDomElement& element, const QString& name)
{
    const std::optional<int> value = integer(element, name);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

bool copyInteger(const QDomElement& element, const QString& name, QJsonObject& json, const QString& key)
{
    const std::optional<int> value = integer(element, name);
    if (value)
        json.insert(key, *value);
    return value.has_value();
}

bool copyFlag(const QDomElement& element, const QString& name, QJsonObject& json, const QString& key)
{
    const std::optional<bool> value = flag(element, name);
    if (value)
        json.insert(key, *value);
    return value.has_value();
}

bool addVariable(const QDomElement& variable, QJsonObject& typeObject)
{
    if (variable.isNull())
        return true;
    const QJsonObject json = VariableObjectXmlReader::convertXml(variable);
    const QString typeText = json.value(QStringLiteral("VariableType")).toString();
    if (json.isEmpty() || typeText.isEmpty())
        return false;
    // The type text is also the key of the engine JSON, so the two entries belong together: the
    // first tells where to find the second.
    typeObject.insert(QStringLiteral("VariableType"), typeText);
    typeObject.insert(typeText, json.value(typeText));
    return true;
}

QString fileNamePart(const QString& path)
{
    // A missing separator gives -1, so the later of the two wins, and with neither the whole text
    // is kept from position 0.
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

QDomElement childElement(const QDomElement& parent, const QString& tagName)
{
    // Qt's firstChildElement takes an empty name as "any tag".
    if (tagName.isEmpty())
        return {};
    return parent.firstChildElement(tagName);
}

}
