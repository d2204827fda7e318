// The JSON object of the file read last, handed back while the file's bytes stay the same.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class LastParsedFile
{
public:
    // As readJsonFile: the file's JSON object, or an empty object, failures reported as there.
    // The file is read every time; only bytes equal to those parsed last are not parsed again, which
    // makes opening a large project once more cost what reading it costs.
    QJsonObject read(const QString& filePath, bool reportToUser);
    // The bytes of the file parsed last; empty when the last read failed.
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QJsonObject m_object;
};
