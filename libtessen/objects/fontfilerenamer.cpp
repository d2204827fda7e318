/*
 * Gives the bytes of a font file another family name, so that the font can be registered under a
 * name of its own. The leading bytes choose between three renamers: PCF files are rebuilt table by
 * table, BDF files are edited as text lines, and TrueType or OpenType files get a new naming table
 * appended. In the two binary formats each field is read through a bounds-checked reader. The
 * input is never changed, and the answer is either a whole renamed font or an empty array, on
 * which FontDataBase registers the original bytes.
 */
#include "fontfilerenamer.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Bounds-checked reads of the integers of a font file.
class Reader
{
public:
    explicit Reader(const QByteArray& data)
        : m_data(data)
    {
    }

    std::optional<quint32> u32(qint64 at, bool bigEndian) const
    {
        // Offsets are 64-bit, so adding 4 to an offset read from a 32-bit field cannot wrap round
        // and pass the check.
        if (at < 0 || at + 4 > m_data.size())
            return std::nullopt;
        const auto* bytes = reinterpret_cast<const uchar*>(m_data.constData() + at);
        return bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
    }

    std::optional<quint16> u16(qint64 at) const
    {
        if (at < 0 || at + 2 > m_data.size())
            return std::nullopt;
        return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(m_data.constData() + at));
    }

    bool holds(qint64 at, qint64 length) const
    {
        // The length is compared with what remains after the offset, so no sum can overflow. A
        // length of 0 is held even right at the end of the data.
        return at >= 0 && length >= 0 && at <= m_data.size() && length <= m_data.size() - at;
    }

private:
    // Kept by reference, so the font's bytes must outlive the reader.
    const QByteArray& m_data;
};

void putU32(QByteArray& out, quint32 value, bool bigEndian)
{
    uchar bytes[4];
    if (bigEndian)
        qToBigEndian(value, bytes);
    else
        qToLittleEndian(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

void putU16(QByteArray& out, quint16 value)
{
    uchar bytes[2];
    qToBigEndian(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), 2);
}

// Overwrites four bytes already in the array, so the caller must know that they exist. Calling
// data() detaches a shared array first, which keeps the source font unchanged.
void setU32(QByteArray& out, qint64 at, quint32 value, bool bigEndian)
{
    auto* bytes = reinterpret_cast<uchar*>(out.data() + at);
    if (bigEndian)
        qToBigEndian(value, bytes);
    else
        qToLittleEndian(value, bytes);
}

void padTo4(QByteArray& out)
{
    while (out.size() % 4 != 0)
        out.append('\0');
}

}

QByteArray FontFileRenamer::renamed(const QByteArray& font, const QByteArray& family)
{
    if (font.startsWith("\1fcp"))
        return renamedPcf(font, family);
    if (font.startsWith("STARTFONT"))
        return renamedBdf(font, family);
    // The explicit length is needed because this signature begins with a zero byte, where a plain
    // C string would already end.
    if (font.startsWith(QByteArray("\0\1\0\0", 4)) || font.startsWith("true") || font.startsWith("OTTO"))
        return renamedSfnt(font, family);
    return {};
}

// The properties table is written anew at the end of the file and the table of contents pointed at
// it; every other table stays where it is.
QByteArray FontFileRenamer::renamedPcf(const QByteArray& font, const QByteArray& family)
{
    constexpr quint32 propertiesType = 1;
    constexpr quint32 bigEndianBit = 1u << 2;
    const Reader read(font);
    const auto tableCount = read.u32(4, false);
    if (!tableCount || *tableCount > 64)
        return {};
    // Stays -1 when no entry matches; if several do, the last one is used.
    qint64 entry = -1;
    for (quint32 i = 0; i < *tableCount; ++i) {
        if (read.u32(8 + 16 * qint64(i), false) == propertiesType)
            entry = 8 + 16 * qint64(i);
    }
    if (entry < 0)
        return {};
    // A contents entry holds type, format, size and offset, four bytes each and little-endian
    // whatever byte order the table itself uses.
    const auto tableSize = read.u32(entry + 8, false);
    const auto tableOffset = read.u32(entry + 12, false);
    if (!tableSize || !tableOffset || !read.holds(*tableOffset, *tableSize))
        return {};
    const qint64 table = *tableOffset;
    const auto format = read.u32(table, false);
    if (!format)
        return {};
    // The format word is itself always little-endian; this bit tells how the remaining integers of
    // the table are stored.
    const bool big = (*format & bigEndianBit) != 0;
    const auto count = read.u32(table + 4, big);
    if (!count || *count > 4096)
        return {};
    const qint64 records = table + 8;
    // A record takes 9 bytes: name offset, string flag and value. The records are padded together
    // to a multiple of 4, so 3 records take 27 bytes plus 1, and 5 take 45 plus 3.
    const qint64 padding = (*count & 3) ? 4 - (*count & 3) : 0;
    const qint64 stringsSizeAt = records + 9 * qint64(*count) + padding;
    const auto stringsSize = read.u32(stringsSizeAt, big);
    // The records and their strings lie inside the properties table, never elsewhere in the file.
    if (!stringsSize || !read.holds(stringsSizeAt + 4, *stringsSize)
        || stringsSizeAt + 4 + qint64(*stringsSize) > table + qint64(*tableSize))
        return {};
    const qint64 strings = stringsSizeAt + 4;
    const auto stringAt = [&](quint32 offset) -> std::optional<QByteArray> {
        if (offset >= *stringsSize)
            return std::nullopt;
        const char* start = font.constData() + strings + offset;
        // The search for the closing zero stops at the end of the string block, so an unterminated
        // last string cannot run into other data.
        const qint64 limit = *stringsSize - offset;
        const qint64 length = qstrnlen(start, size_t(limit));
        return QByteArray(start, length);
    };

    struct Property
    {
        QByteArray name;
        bool isString;
        quint32 value;
        QByteArray text;
    };
    QList<Property> properties;
    bool named = false;
    for (quint32 i = 0; i < *count; ++i) {
        const qint64 at = records + 9 * qint64(i);
        const auto nameOffset = read.u32(at, big);
        const auto value = read.u32(at + 5, big);
        const auto name = nameOffset ? stringAt(*nameOffset) : std::nullopt;
        if (!value || !name)
            return {};
        // The reads on both sides of the flag succeeded, so the byte at + 4 exists, as font.at
        // requires.
        Property property{*name, font.at(at + 4) != 0, *value, {}};
        if (property.isString) {
            const auto text = stringAt(*value);
            if (!text)
                return {};
            property.text = *text;
        }
        // Only a string property can take the new name, since a numeric one has no text to
        // replace.
        if (property.name == "FAMILY_NAME" && property.isString) {
            property.text = family;
            named = true;
        }
        properties.append(property);
    }
    if (!named)
        return {};

    QByteArray newStrings;
    // Returns where the text starts within the string block, which is what a record stores. If
    // FAMILY_NAME is the first property, its name lies at 0 and takes 12 bytes with the closing
    // zero, so its text starts at 12.
    const auto addString = [&newStrings](const QByteArray& text) {
        const quint32 offset = quint32(newStrings.size());
        newStrings.append(text);
        newStrings.append('\0');
        return offset;
    };
    QByteArray newTable;
    putU32(newTable, *format, false);
    putU32(newTable, *count, big);
    for (const Property& property : std::as_const(properties)) {
        putU32(newTable, addString(property.name), big);
        newTable.append(char(property.isString ? 1 : 0));
        putU32(newTable, property.isString ? addString(property.text) : property.value, big);
    }
    // The number of properties is unchanged, so the padding worked out for the old records fits
    // the new ones too.
    newTable.append(QByteArray(padding, '\0'));
    putU32(newTable, quint32(newStrings.size()), big);
    newTable.append(newStrings);
    padTo4(newTable);

    // Every table copied in the order of the file, the new properties in place of the old; tables
    // hold no offsets of their own, so only the table of contents changes.
    QList<std::pair<quint32, qint64>> order;
    for (quint32 i = 0; i < *tableCount; ++i) {
        const auto offset = read.u32(8 + 16 * qint64(i) + 12, false);
        const auto size = read.u32(8 + 16 * qint64(i) + 8, false);
        // bdftopcf states the last table's size before padding it, beyond the end of the file.
        if (!offset || !size || !read.holds(*offset, 0))
            return {};
        // The offset comes first in the pair so that sorting follows the file; the second value
        // leads back to the entry to correct.
        order.append({*offset, 8 + 16 * qint64(i)});
    }
    std::sort(order.begin(), order.end());
    QByteArray out = font.left(8 + 16 * qint64(*tableCount));
    for (const auto& [offset, at] : std::as_const(order)) {
        // Must run before the size of out is written as the table's new offset, so that each table
        // starts at a multiple of 4.
        padTo4(out);
        const quint32 size = *read.u32(at + 8, false);
        // mid stops at the end of the file, so a last table that states too large a size is copied
        // as far as it goes, with its stated size kept.
        const QByteArray content = at == entry ? newTable : font.mid(offset, size);
        setU32(out, at + 8, at == entry ? quint32(content.size()) : size, false);
        setU32(out, at + 12, quint32(out.size()), false);
        out.append(content);
    }
    return out;
}

QByteArray FontFileRenamer::renamedBdf(const QByteArray& font, const QByteArray& family)
{
    QList<QByteArray> lines = font.split('\n');
    bool named = false;
    for (QByteArray& line : lines) {
        // Properties end here, so the glyph lines after it are not searched.
        if (line.startsWith("ENDPROPERTIES"))
            break;
        if (line.startsWith("FAMILY_NAME ")) {
            line = "FAMILY_NAME \"" + family + '"';
            named = true;
        }
    }
    // Without a FAMILY_NAME line nothing was renamed, and the empty answer says so.
    return named ? lines.join('\n') : QByteArray();
}

// A new naming table, with the family names replaced, is appended and the table directory pointed
// at it; the other tables stay where they are.
QByteArray FontFileRenamer::renamedSfnt(const QByteArray& font, const QByteArray& family)
{
    const Reader read(font);
    const auto tableCount = read.u16(4);
    if (!tableCount)
        return {};
    qint64 entry = -1;
    for (int i = 0; i < *tableCount; ++i) {
        const qint64 at = 12 + 16 * qint64(i);
        // The whole table directory must be present, even when the naming table was already found.
        if (!read.holds(at, 16))
            return {};
        if (font.mid(at, 4) == "name")
            entry = at;
    }
    if (entry < 0)
        return {};
    const auto tableOffset = read.u32(entry + 8, true);
    const auto tableLength = read.u32(entry + 12, true);
    if (!tableOffset || !tableLength || !read.holds(*tableOffset, *tableLength))
        return {};
    const qint64 table = *tableOffset;
    const auto recordCount = read.u16(table + 2);
    const auto storage = read.u16(table + 4);
    // Records and their texts lie inside the naming table, never elsewhere in the file.
    if (!recordCount || !storage || 6 + 12 * qint64(*recordCount) > qint64(*tableLength))
        return {};

    // Family names: the family, the typographic family and the WWS family.
    const auto isFamily = [](quint16 nameId) { return nameId == 1 || nameId == 16 || nameId == 21; };
    using Record = std::tuple<quint16, quint16, quint16, quint16, QByteArray>;
    QList<Record> records;
    for (int i = 0; i < *recordCount; ++i) {
        const qint64 at = table + 6 + 12 * qint64(i);
        const auto platform = read.u16(at);
        const auto encoding = read.u16(at + 2);
        const auto language = read.u16(at + 4);
        const auto nameId = read.u16(at + 6);
        const auto length = read.u16(at + 8);
        const auto offset = read.u16(at + 10);
        if (!platform || !encoding || !language || !nameId || !length || !offset)
            return {};
        // Family names are dropped for every platform and language, so that no old one is left
        // beside the two added below.
        if (isFamily(*nameId))
            continue;
        const qint64 start = table + *storage + *offset;
        // The text has to end inside the naming table as well as inside the file, since the
        // table's storage offset and the text's own offset both come from the font.
        if (qint64(*storage) + *offset + *length > qint64(*tableLength) || !read.holds(start, *length))
            return {};
        records.append({*platform, *encoding, *language, *nameId, font.mid(start, *length)});
    }
    // Big-endian UTF-16 made by putting a zero byte before each character, which fits an ASCII
    // family name: "Te" becomes 00 54 00 65.
    QByteArray utf16;
    for (const char c : family) {
        utf16.append('\0');
        utf16.append(c);
    }
    // The family is added once for Macintosh in Roman English and once for Windows in Unicode US
    // English, the latter as UTF-16.
    records.append({quint16(1), quint16(0), quint16(0), quint16(1), family});
    records.append({quint16(3), quint16(1), quint16(0x409), quint16(1), utf16});
    // The format wants records ordered by platform, encoding, language and name id, which is the
    // order of the tuple's fields.
    std::sort(records.begin(), records.end());

    QByteArray newTable;
    putU16(newTable, 0);
    putU16(newTable, quint16(records.size()));
    // Texts start right after the 6-byte header and the 12-byte records, at 30 when there are two
    // records.
    putU16(newTable, quint16(6 + 12 * records.size()));
    QByteArray strings;
    for (const auto& [platform, encoding, language, nameId, text] : std::as_const(records)) {
        // Text lengths and offsets are 16-bit fields, so a larger string block cannot be described
        // and the font is refused.
        if (strings.size() + text.size() > 0xFFFF)
            return {};
        putU16(newTable, platform);
        putU16(newTable, encoding);
        putU16(newTable, language);
        putU16(newTable, nameId);
        putU16(newTable, quint16(text.size()));
        putU16(newTable, quint16(strings.size()));
        strings.append(text);
    }
    newTable.append(strings);
    // Taken before padding, because the directory states the real length while the checksum covers
    // whole 4-byte words. Two records with "Tessen Font 1" take 30 + 13 + 26 = 69 bytes, which are
    // padded to 72.
    const quint32 length = quint32(newTable.size());
    padTo4(newTable);
    // The sum is meant to wrap at 32 bits, as sfnt checksums do.
    quint32 checksum = 0;
    for (qint64 at = 0; at < newTable.size(); at += 4)
        checksum += qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(newTable.constData() + at));

    QByteArray out = font;
    padTo4(out);
    setU32(out, entry + 4, checksum, true);
    // The size of out is the new table's offset only until the table is appended, so this has to
    // come first. The old naming table stays in the bytes, but the directory no longer points to
    // it.
    setU32(out, entry + 8, quint32(out.size()), true);
    setU32(out, entry + 12, length, true);
    out.append(newTable);
    return out;
}
