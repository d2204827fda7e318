#include "lastparsedfile.h"

#include "corefilehelpers.h"

#include <optional>

QJsonObject LastParsedFile::read(const QString& filePath, bool reportToUser)
{
    std::optional<QByteArray> data = readLibraryFile(filePath, reportToUser);
    if (data && !m_object.isEmpty() && *data == m_bytes)
        return m_object;
    // Only a parse that succeeded is kept; whatever else was read keeps nothing.
    m_bytes.clear();
    m_object = {};
    if (!data)
        return {};
    QJsonObject object = parseJsonObject(*data, reportToUser);
    if (!object.isEmpty()) {
        m_bytes = std::move(*data);
        m_object = object;
    }
    return object;
}
