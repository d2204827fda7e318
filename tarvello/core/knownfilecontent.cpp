#include "knownfilecontent.h"

#include "corefilehelpers.h"

#include <QCryptographicHash>
#include <QFileInfo>

void KnownFileContent::remember(const QString& filePath, const QByteArray& content)
{
    m_filePath = filePath;
    m_digest = digestOf(content);
}

void KnownFileContent::rememberFromDisk(const QString& filePath)
{
    m_filePath = filePath;
    const std::optional<QByteArray> content = readLibraryFile(filePath, false);
    m_digest = content ? std::optional(digestOf(*content)) : std::nullopt;
}

void KnownFileContent::forget()
{
    m_filePath.clear();
    m_digest.reset();
}

bool KnownFileContent::changedOnDisk() const
{
    if (m_filePath.isEmpty())
        return false;
    const std::optional<QByteArray> content = readLibraryFile(m_filePath, false);
    if (!content)
        return m_digest && QFileInfo(m_filePath).isFile(); // a file there now that cannot be read
    return !m_digest || digestOf(*content) != *m_digest;
}

QByteArray KnownFileContent::digestOf(const QByteArray& content)
{
    // Taken at every open and save of a project: of the hashes that tell contents apart as surely,
    // the quickest (a third of SHA-256's time), so that a large file costs its opening little.
    return QCryptographicHash::hash(content, QCryptographicHash::Blake2b_256);
}
