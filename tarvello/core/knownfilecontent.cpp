#include "knownfilecontent.h"

#include "corefilehelpers.h"

#include <QDataStream>
#include <QFileInfo>
#include <QHash>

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
    // Taken at every open and save of a project, and compared only with another digest of this run:
    // the length and two differently seeded hashes, which Qt takes with the processor's AES
    // instructions where it has them, some forty times quicker than a cryptographic hash. What it
    // guards against is another program's write, not an attack on the digest.
    constexpr size_t seeds[] = {0x243f6a8885a308d3u, 0x13198a2e03707344u};
    QByteArray digest;
    QDataStream out(&digest, QIODevice::WriteOnly);
    out << qint64(content.size());
    for (const size_t seed : seeds)
        out << quint64(qHashBits(content.constData(), size_t(content.size()), seed));
    return digest;
}
