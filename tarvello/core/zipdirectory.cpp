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

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Exactly the bytes asked for, or nothing.
std::optional<QByteArray> readAt(QFile& file, qint64 at, qint64 size)
{
    if (at < 0 || size < 0 || at > file.size() - size || !file.seek(at))
        return std::nullopt;
    QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

struct Directory
{
    qint64 offset = 0;
    qint64 end = 0;
};

// The end record libarchive takes is the last one in the file; the directory must end where it begins.
// A zip64 end record would let libarchive look for the directory elsewhere, and no package is large enough
// to need one.
std::optional<Directory> locateDirectory(QFile& file)
{
    const qint64 size = file.size();
    const qint64 tailSize = qMin(size, EndRecordSize + MaxCommentSize);
    const std::optional<QByteArray> tail = readAt(file, size - tailSize, tailSize);
    if (!tail)
        return std::nullopt;
    const qsizetype at = tail->lastIndexOf(EndSignature, tailSize - EndRecordSize);
    if (at < 0)
        return std::nullopt;
    const qint64 endAt = size - tailSize + at;
    const QByteArray end = tail->mid(at, EndRecordSize);
    const bool oneVolume = le16(end, 4) == 0 && le16(end, 6) == 0 && le16(end, 8) == le16(end, 10);
    if (!oneVolume || endAt + EndRecordSize + le16(end, 20) != size)
        return std::nullopt;
    if (endAt >= Zip64LocatorSize) {
        const std::optional<QByteArray> before = readAt(file, endAt - Zip64LocatorSize, Zip64LocatorSignature.size());
        if (!before || *before == Zip64LocatorSignature)
            return std::nullopt;
    }
    const qint64 offset = le32(end, 16);
    const qint64 directorySize = le32(end, 12);
    if (offset > endAt || directorySize != endAt - offset)
        return std::nullopt;
    return Directory{offset, endAt};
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
Verdict checkLocalHeader(QFile& file, qint64 at)
{
    const std::optional<QByteArray> header = readAt(file, at, LocalHeaderSize);
    if (!header || le32(*header, 0) != LocalHeaderSignature)
        return Verdict::Unreadable;
    const qint64 nameSize = le16(*header, 26);
    const std::optional<QByteArray> name = readAt(file, at + LocalHeaderSize, nameSize);
    const std::optional<QByteArray> extra = readAt(file, at + LocalHeaderSize + nameSize, le16(*header, 28));
    if (!name || !extra)
        return Verdict::Unreadable;
    return name->contains('\0') || extraNameHoldsNul(*extra) ? Verdict::NameWithNul : Verdict::Sound;
}

}

ZipDirectory::Verdict ZipDirectory::inspect(const QString& path, qsizetype maxEntries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Verdict::Unreadable;
    const std::optional<Directory> directory = locateDirectory(file);
    if (!directory)
        return Verdict::Unreadable;

    QList<qint64> localHeaders;
    qint64 at = directory->offset;
    while (at < directory->end) {
        const std::optional<QByteArray> header = readAt(file, at, CentralHeaderSize);
        if (!header || le32(*header, 0) != CentralHeaderSignature)
            return Verdict::Unreadable;
        if (localHeaders.size() >= maxEntries)
            return Verdict::TooManyEntries;
        const qint64 nameSize = le16(*header, 28);
        const qint64 extraSize = le16(*header, 30);
        const std::optional<QByteArray> name = readAt(file, at + CentralHeaderSize, nameSize);
        const std::optional<QByteArray> extra = readAt(file, at + CentralHeaderSize + nameSize, extraSize);
        if (!name || !extra)
            return Verdict::Unreadable;
        if (name->contains('\0') || extraNameHoldsNul(*extra))
            return Verdict::NameWithNul;
        // The zip64 placeholder: an offset past 4 GiB, which no package comes near.
        const quint32 localHeader = le32(*header, 42);
        if (localHeader == 0xffffffffu)
            return Verdict::Unreadable;
        localHeaders.append(localHeader);
        at += CentralHeaderSize + nameSize + extraSize + le16(*header, 32);
    }
    if (at != directory->end)
        return Verdict::Unreadable;

    for (const qint64 localHeader : std::as_const(localHeaders)) {
        const Verdict verdict = checkLocalHeader(file, localHeader);
        if (verdict != Verdict::Sound)
            return verdict;
    }
    return Verdict::Sound;
}
