#pragma once
// The reading rules every legacy XML reader shares: attribute defaults, integers, flags, file names.

#include <QDomElement>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace legacyxml {

// The attribute's text, or the default when the element lacks the attribute.
QString text(const QDomElement& element, const QString& name, const QString& defaultText = QString());
// A base-10 signed 32-bit integer; an absent attribute reads as its default text ("-1" unless given).
std::optional<int> integer(const QDomElement& element, const QString& name);
std::optional<int> integer(const QDomElement& element, const QString& name, const QString& defaultText);
// An integer that must parse; any value but 0 is true, so an absent flag is true.
std::optional<bool> flag(const QDomElement& element, const QString& name);
// Writes the integer or flag under the key; false, writing nothing, when it does not parse.
bool copyInteger(const QDomElement& element, const QString& name, QJsonObject& json, const QString& key);
bool copyFlag(const QDomElement& element, const QString& name, QJsonObject& json, const QString& key);
// Writes "VariableType" and the engine JSON of a variable element into a text or barcode sub-object;
// false when the variable converts to nothing. A null element adds nothing and succeeds.
bool addVariable(const QDomElement& variable, QJsonObject& typeObject);
// The text after the last slash or backslash.
QString fileNamePart(const QString& path);
// The first child element whose tag equals the name; null for an empty name, which no tag equals.
QDomElement childElement(const QDomElement& parent, const QString& tagName);

}
