// The rewriting of a font file's family name, on whole files of each format and on files cut short or
// damaged as files users bring can be.
#include "objects/fontfilerenamer.h"

#include <QFile>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

namespace {

const QByteArray family = "Tessen Test Family";

// A file that cannot be opened gives empty bytes instead of an error, so a missing resource shows
// up in initTestCase, where the checks on the first bytes and the tables fail.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pcf()
{
    return fileContent(QStringLiteral(":/fonts/pcf/fonts/Font_5x5.pcf"));
}

QByteArray sfnt()
{
    return fileContent(QStringLiteral(":/fonts/ttf/fonts/NotoSans-Regular.ttf"));
}

// A bitmap font of two characters.
QByteArray bdf(const QByteArray& properties = "FAMILY_NAME \"Small\"\nFOUNDRY \"Test\"\n")
{
    return "STARTFONT 2.1\nFONT -Test-Small-Medium-R-Normal--5-50-72-72-C-60-ISO10646-1\nSIZE 5 72 72\n"
           "FONTBOUNDINGBOX 6 5 0 0\nSTARTPROPERTIES 4\n"
        + properties
        + "FONT_ASCENT 5\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 2\n"
          "STARTCHAR A\nENCODING 65\nSWIDTH 1200 0\nDWIDTH 6 0\nBBX 6 5 0 0\nBITMAP\n70\n88\nF8\n88\n88\nENDCHAR\n"
          "STARTCHAR B\nENCODING 66\nSWIDTH 1200 0\nDWIDTH 6 0\nBBX 6 5 0 0\nBITMAP\nF0\n88\nF0\n88\nF0\nENDCHAR\n"
          "ENDFONT\n";
}

quint32 le32(const QByteArray& data, qint64 at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(data.constData() + at));
}

// The array is taken by value and data() detaches it, so the caller's font stays whole and one
// original can serve many damaged copies. Nothing checks that four bytes exist at the offset; the
// caller must know they do.
QByteArray withLe32(QByteArray data, qint64 at, quint32 value)
{
    qToLittleEndian(value, reinterpret_cast<uchar*>(data.data() + at));
    return data;
}

QByteArray withBe16(QByteArray data, qint64 at, quint16 value)
{
    qToBigEndian(value, reinterpret_cast<uchar*>(data.data() + at));
    return data;
}

QByteArray withBe32(QByteArray data, qint64 at, quint32 value)
{
    qToBigEndian(value, reinterpret_cast<uchar*>(data.data() + at));
    return data;
}

// Where the PCF file's table of contents names its properties table, and where that table lies.
qint64 pcfPropertiesEntry(const QByteArray& font)
{
    // The table count lies at byte 4 and the 16-byte entries begin at byte 8. An entry holds type,
    // format, size and offset, four bytes each, which is why the rows below patch entry + 8 for
    // the size and entry + 12 for the offset.
    for (quint32 i = 0; i < le32(font, 4); ++i) {
        if (le32(font, 8 + 16 * qint64(i)) == 1)
            return 8 + 16 * qint64(i);
    }
    // No real entry can start before byte 8, so -1 is unmistakable, and initTestCase stops the run
    // before another method adds an offset to it.
    return -1;
}

// Where the SFNT table directory names its naming table, and where that table lies.
qint64 sfntNameEntry(const QByteArray& font)
{
    // SFNT numbers are big-endian: the table count is the 16-bit value at byte 4, and the 16-byte
    // records follow from byte 12 with tag, checksum, offset and length.
    const int tables = qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(font.constData() + 4));
    for (int i = 0; i < tables; ++i) {
        if (font.mid(12 + 16 * i, 4) == "name")
            return 12 + 16 * i;
    }
    return -1;
}

quint32 sfntNameTable(const QByteArray& font)
{
    // Needs a font that has a "name" record; with -1 from sfntNameEntry it would read the offset
    // from the wrong place.
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(font.constData() + sfntNameEntry(font) + 8));
}

} // namespace

class TestFontFileRenamer : public QObject
{
    Q_OBJECT

private slots:
    // Checks the bundled fonts before the data rows compute offsets from them. If it fails, Qt
    // Test skips the test methods.
    void initTestCase()
    {
        QVERIFY(pcf().startsWith("\1fcp"));
        QVERIFY(pcfPropertiesEntry(pcf()) > 0);
        QVERIFY(sfntNameEntry(sfnt()) > 0);
    }

    void rewritesOrRefuses_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<bool>("rewritten");

        const QByteArray p = pcf();
        const qint64 properties = pcfPropertiesEntry(p);
        const qint64 propertiesTable = le32(p, properties + 12);
        QTest::newRow("PCF whole") << p << true;
        QTest::newRow("PCF magic alone") << p.left(4) << false;
        // Ten bytes into the entry leaves its type and format whole but only half of its size
        // field.
        QTest::newRow("PCF cut in the table of contents") << p.left(properties + 10) << false;
        QTest::newRow("PCF cut in the properties") << p.left(propertiesTable + 40) << false;
        // Reads the offset stored in the last entry of the table of contents and ends the file
        // four bytes before it, so the contents stay complete while one table they name is gone.
        QTest::newRow("PCF cut before the last table") << p.left(le32(p, 8 + 16 * (le32(p, 4) - 1) + 12) - 4)
                                                       << false;
        QTest::newRow("PCF with a huge table count") << withLe32(p, 4, 0xffffffffu) << false;
        // Changes the entry's type from 1 to another value, so the table's bytes are still there
        // but no entry names them as properties.
        QTest::newRow("PCF without a properties table") << withLe32(p, properties, 0x4000) << false;
        QTest::newRow("PCF properties beyond the end") << withLe32(p, properties + 12, quint32(p.size() + 16)) << false;
        QTest::newRow("PCF properties longer than the file") << withLe32(p, properties + 8, 0x7fffffffu) << false;
        QTest::newRow("PCF strings beyond the properties table") << withLe32(p, properties + 8, 40) << false;
        QTest::newRow("PCF with a huge property count") << withLe32(p, propertiesTable + 4, 0x00ffffffu) << false;
        // The first property record starts 8 bytes into the table, after its format and count, and
        // begins with the offset of its name in the strings.
        QTest::newRow("PCF name beyond the strings") << withLe32(p, propertiesTable + 8, 0x00ffffffu) << false;

        const QByteArray s = sfnt();
        const qint64 name = sfntNameEntry(s);
        const qint64 nameTable = sfntNameTable(s);
        QTest::newRow("SFNT whole") << s << true;
        QTest::newRow("SFNT OpenType magic alone") << QByteArray("OTTO") << false;
        QTest::newRow("SFNT cut in the table directory") << s.left(name + 8) << false;
        QTest::newRow("SFNT cut in the naming table") << s.left(nameTable + 10) << false;
        QTest::newRow("SFNT with a huge table count") << withBe16(s, 4, 0xffff) << false;
        // The replacement tag is also four characters long, so the other offsets in the file still
        // hold and only the lookup by tag fails.
        QTest::newRow("SFNT without a naming table") << s.left(name) + "nome" + s.mid(name + 4) << false;
        QTest::newRow("SFNT naming table beyond the end") << withBe32(s, name + 8, quint32(s.size() + 16)) << false;
        QTest::newRow("SFNT naming table longer than the file") << withBe32(s, name + 12, 0x7fffffffu) << false;
        QTest::newRow("SFNT with more name records than the table") << withBe16(s, nameTable + 2, 0xffff) << false;
        // The first record names something other than the family; its text lies beyond the file.
        QTest::newRow("SFNT name text beyond the storage") << withBe16(s, nameTable + 6 + 10, 0xfff0) << false;

        QTest::newRow("BDF whole") << bdf() << true;
        QTest::newRow("BDF without a family") << bdf("FOUNDRY \"Test\"\nWEIGHT_NAME \"Medium\"\n") << false;
        // Moves the family line out of the properties block to just before ENDFONT: the same text
        // outside the block must not count as the family.
        QTest::newRow("BDF family after the properties")
            << bdf().replace("FAMILY_NAME \"Small\"\n", "").replace("ENDFONT\n", "FAMILY_NAME \"Small\"\nENDFONT\n")
            << false;
        QTest::newRow("BDF cut before the family") << bdf().left(bdf().indexOf("FAMILY_NAME")) << false;

        QTest::newRow("empty") << QByteArray() << false;
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        QTest::newRow("a PNG picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    }

    // Rewritten, the file states the new family and Qt reads it so; anything else is refused whole.
    void rewritesOrRefuses()
    {
        QFETCH(QByteArray, font);
        QFETCH(bool, rewritten);

        const QByteArray result = FontFileRenamer::renamed(font, family);
        // An empty result is how renamed() reports a refusal, so this one comparison covers both
        // kinds of row.
        QCOMPARE(!result.isEmpty(), rewritten);
        if (!rewritten)
            return;
        QCOMPARE(result.left(4), font.left(4));
        const QRawFont raw(result, 12);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), QString::fromLatin1(family));
        // What was rewritten is a file of the format again.
        QVERIFY(!FontFileRenamer::renamed(result, "Another").isEmpty());
    }

    void everyCutIsSafe_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::newRow("PCF") << pcf();
        QTest::newRow("SFNT") << sfnt();
        QTest::newRow("BDF") << bdf();
    }

    // A file cut anywhere is read within its bytes (the sanitizer build checks each read) and, when
    // rewritten, stays a file of its format.
    void everyCutIsSafe()
    {
        QFETCH(QByteArray, font);
        // Tries about 600 lengths for a large file and each length for a small one: 600000 bytes
        // give steps of 1000, while the short BDF text gives 0 after the division and is raised to
        // 1, without which the loop would not advance.
        const qint64 step = qMax<qint64>(1, font.size() / 600);
        for (qint64 length = 0; length < font.size(); length += step) {
            const QByteArray cut = font.left(length);
            const QByteArray result = FontFileRenamer::renamed(cut, family);
            // Both outcomes are allowed, since a cut may fall where the names are already
            // complete. The message gives the length that failed.
            QVERIFY2(result.isEmpty() || result.left(4) == cut.left(4), qPrintable(QString::number(length)));
        }
    }
};

QTEST_MAIN(TestFontFileRenamer)
#include "tst_fontfilerenamer.moc"
