#pragma once
// Keeps the whole numbers of a file that do not fit 32 bits, so that saving writes them as stored.

#include "tessenexport.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <vector>

class TESSEN_EXPORT StoredWholeNumbers
{
public:
    void clear() { m_beyond.clear(); }
    // The whole number under the key, or current when the key holds none. One beyond 32 bits is
    // read as the nearest value that fits (its range's limit, so it keeps its warning) and kept.
    int read(const QJsonObject& json, const QString& key, int current);
    // The value a kept number turned into, where its reader keeps it in another form.
    void setReadAs(const QString& key, int value);
    // Writes back each kept number whose key still holds the value it was read as.
    void writeInto(QJsonObject& json) const;

private:
    struct Beyond
    {
        QString key;
        QJsonValue stored;
        int readAs = 0;
    };
    Beyond& entry(const QString& key);

    std::vector<Beyond> m_beyond;
};
