#include "zipdirectory.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <optional>

using Verdict = ZipDirectory::Verdict;

namespace {

constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr quint32 CentralHeaderSignature = 0x02014b50;
constexpr qint64 EndRecordSize = 22;
constexpr qint64 MaxCommentSize = 0xffff;
constexpr qint64 Zip64LocatorSize = 20;
constexpr qint64 CentralHeaderSize = 46;
constexpr qint64 LocalHeaderSize = 30;
constexpr quint16 UnicodePathExtraId = 0x7075;
// The Unicode path field: a version byte and the CRC of the plain name before the name itself.
constexpr qsizetype UnicodePathPrefixSize = 5;
const QByteArrayView EndSignature("PK\x05\x06", 4);
const QByteArrayView Zip64LocatorSignature("PK\x06\x07", 4);
const QByteArrayView Zip64EndSignature("PK\x06\x06", 4);
// Up to the zip64 end record's count of entries.
constexpr qint64 Zip64EndCountedSize = 40;

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint64 le64(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint64>(bytes.constData() + at);
}

// Reads the file's bytes at any place, asking the system for its size once and seeking only when needed.
class Reader
{
public:
    explicit Reader(const QString& path)
        : m_file(path)
    {
    }

    bool open()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_size = m_file.size();
        return true;
    }
    qint64 size() const { return m_size; }

    // Exactly the bytes asked for, or nothing.
    std::optional<QByteArray> read(qint64 at, qint64 size)
    {
        if (at < 0 || size < 0 || at > m_size - size || (m_file.pos() != at && !m_file.seek(at)))
            return std::nullopt;
        QByteArray bytes = m_file.read(size);
        if (bytes.size() != size)
            return std::nullopt;
        return bytes;
    }

private:
    QFile m_file;
    qint64 m_size = 0;
};

struct Directory
{
    qint64 offset = 0;
    qint64 end = 0;
};

// The end record libarchive takes is the last one in the file; the directory must end where it begins.
// What the records say of the number of entries refuses an honest archive of too many at once.
Verdict locateDirectory(Reader& file, qsizetype maxEntries, Directory& directory)
{
    const qint64 size = file.size();
    const qint64 tailSize = qMin(size, EndRecordSize + MaxCommentSize);
    const std::optional<QByteArray> tail = file.read(size - tailSize, tailSize);
    if (!tail || tailSize < EndRecordSize)
        return Verdict::Unreadable;
    const qsizetype at = tail->lastIndexOf(EndSignature, tailSize - EndRecordSize);
    if (at < 0)
        return Verdict::Unreadable;
    const qint64 endAt = size - tailSize + at;
    const QByteArray end = tail->mid(at, EndRecordSize);
    const bool oneVolume = le16(end, 4) == 0 && le16(end, 6) == 0 && le16(end, 8) == le16(end, 10);
    if (!oneVolume || endAt + EndRecordSize + le16(end, 20) != size)
        return Verdict::Unreadable;
    if (le16(end, 10) > maxEntries)
        return Verdict::TooManyEntries;
    // Only an archive of more entries or bytes than a package holds needs a zip64 end record, and one would
    // let libarchive look for the directory elsewhere.
    const std::optional<QByteArray> locator = file.read(endAt - Zip64LocatorSize, Zip64LocatorSize);
    if (locator && locator->startsWith(Zip64LocatorSignature)) {
        const std::optional<QByteArray> zip64End = file.read(qint64(le64(*locator, 8)), Zip64EndCountedSize);
        const bool tooMany = zip64End && zip64End->startsWith(Zip64EndSignature)
                             && le64(*zip64End, 32) > quint64(maxEntries);
        return tooMany ? Verdict::TooManyEntries : Verdict::Unreadable;
    }
    const qint64 offset = le32(end, 16);
    const qint64 directorySize = le32(end, 12);
    if (offset > endAt || directorySize != endAt - offset)
        return Verdict::Unreadable;
    directory = Directory{offset, endAt};
    return Verdict::Sound;
}

// A name the Info-ZIP Unicode path field gives in place of the plain one.
bool extraNameHoldsNul(const QByteArray& extra)
{
    qsizetype at = 0;
    while (at + 4 <= extra.size()) {
        const quint16 id = le16(extra, at);
        const qsizetype size = le16(extra, at + 2);
        at += 4;
        if (size > extra.size() - at)
            return false;
        if (id == UnicodePathExtraId && size >= UnicodePathPrefixSize
            && extra.mid(at + UnicodePathPrefixSize, size - UnicodePathPrefixSize).contains('\0'))
            return true;
        at += size;
    }
    return false;
}

// The name libarchive takes for an entry comes from its local header.
Verdict checkLocalHeader(Reader& file, qint64 at)
{
    const std::optional<QByteArray> header = file.read(at, LocalHeaderSize);
    if (!header || le32(*header, 0) != LocalHeaderSignature)
        return Verdict::Unreadable;
    const qint64 nameSize = le16(*header, 26);
    const std::optional<QByteArray> nameAndExtra = file.read(at + LocalHeaderSize, nameSize + le16(*header, 28));
    if (!nameAndExtra)
        return Verdict::Unreadable;
    const bool nul = nameAndExtra->first(nameSize).contains('\0') || extraNameHoldsNul(nameAndExtra->sliced(nameSize));
    return nul ? Verdict::NameWithNul : Verdict::Sound;
}

}

ZipDirectory::Verdict ZipDirectory::inspect(const QString& path, qsizetype maxEntries)
{
    Reader file(path);
    if (!file.open())
        return Verdict::Unreadable;
    Directory directory;
    if (const Verdict verdict = locateDirectory(file, maxEntries, directory); verdict != Verdict::Sound)
        return verdict;

    QList<qint64> localHeaders;
    qint64 at = directory.offset;
    while (at < directory.end) {
        const std::optional<QByteArray> header = file.read(at, CentralHeaderSize);
        if (!header || le32(*header, 0) != CentralHeaderSignature)
            return Verdict::Unreadable;
        if (localHeaders.size() >= maxEntries)
            return Verdict::TooManyEntries;
        const qint64 nameSize = le16(*header, 28);
        const qint64 extraSize = le16(*header, 30);
        const std::optional<QByteArray> nameAndExtra = file.read(at + CentralHeaderSize, nameSize + extraSize);
        if (!nameAndExtra)
            return Verdict::Unreadable;
        if (nameAndExtra->first(nameSize).contains('\0') || extraNameHoldsNul(nameAndExtra->sliced(nameSize)))
            return Verdict::NameWithNul;
        // The zip64 placeholder: an offset past 4 GiB, which no package comes near.
        const quint32 localHeader = le32(*header, 42);
        if (localHeader == 0xffffffffu)
            return Verdict::Unreadable;
        localHeaders.append(localHeader);
        at += CentralHeaderSize + nameSize + extraSize + le16(*header, 32);
    }
    if (at != directory.end)
        return Verdict::Unreadable;

    for (const qint64 localHeader : std::as_const(localHeaders)) {
        const Verdict verdict = checkLocalHeader(file, localHeader);
        if (verdict != Verdict::Sound)
            return verdict;
    }
    return Verdict::Sound;
}
