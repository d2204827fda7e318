/*
 * Turns JSON objects into UTF-8 text and back.
 */
#include "jsontext.h"

#include <QJsonDocument>

QByteArray jsonText(const QJsonObject& json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

QJsonObject jsonFromText(const QByteArray& text)
{
    // Malformed text, or a top-level array, gives an empty object.
    return QJsonDocument::fromJson(text).object();
}
