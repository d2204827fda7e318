#pragma once
// Changing one key of a JSON fixture: an undefined value removes the key.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

inline QJsonObject withKey(QJsonObject json, const QString& key, const QJsonValue& value)
{
    if (value.isUndefined())
        json.remove(key);
    else
        json[key] = value;
    return json;
}

// The same for a key inside the sub-object under subObject, such as an object's "Text".
inline QJsonObject withSubKey(QJsonObject json, const QString& subObject, const QString& key, const QJsonValue& value)
{
    json[subObject] = withKey(json.value(subObject).toObject(), key, value);
    return json;
}
