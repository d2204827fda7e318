/*
 * Feeds ZipDirectory::inspect with small archives, whole and damaged, and compares its verdict.
 * One real zip is built in memory by libarchive, and the data rows derive their variants from it
 * by changing, adding or cutting bytes. The test writes each variant to a file, since inspect
 * takes a file name.
 */
#include "zipdirectory.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <archive.h>
#include <archive_entry.h>

using Verdict = ZipDirectory::Verdict;

namespace {

// A zip of small files as libarchive writes one.
QByteArray zipOf(const QList<QByteArray>& names)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("a.zip")));
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    // After the first failure ok stays false and the later writes are skipped, but each entry is
    // still freed and the archive still closed.
    bool ok = archive_write_open_filename(a, path.constData()) == ARCHIVE_OK;
    for (const QByteArray& name : names) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, 4);
        ok = ok && archive_write_header(a, entry) == ARCHIVE_OK && archive_write_data(a, "data", 4) == 4;
        archive_entry_free(entry);
    }
    // Closing writes the zip's directory and end record, so it has to come before the file is
    // read. It stands in front of ok so that it runs even after a failure.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    QFile file(QFile::decodeName(path));
    return ok && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The n-th occurrence of a name's bytes with its "|" turned into a NUL: the local header's first, the directory's second.
QByteArray withNul(QByteArray zip, const QByteArray& name, int occurrence)
{
    qsizetype at = -1;
    for (int i = 0; i <= occurrence; ++i)
        at = zip.indexOf(name, at + 1);
    // One byte replaces one byte, so the lengths and offsets recorded in the zip still hold and
    // the name is the only damage.
    if (at >= 0)
        zip[at + name.indexOf('|')] = '\0';
    return zip;
}

// The end record's counts of entries set to one, whatever the directory lists.
QByteArray countingOne(QByteArray zip)
{
    // The last match is the end record, which closes the file. Its entry counts, for this disk and
    // in total, are 16-bit values at offsets 8 and 10.
    const qsizetype end = zip.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    qToLittleEndian<quint16>(1, zip.data() + end + 8);
    qToLittleEndian<quint16>(1, zip.data() + end + 10);
    return zip;
}

} // namespace

class TestZipDirectory : public QObject
{
    Q_OBJECT

private slots:
    void inspect_data();
    void inspect();
};

void TestZipDirectory::inspect_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxEntries");
    QTest::addColumn<Verdict>("expected");

    const QList<QByteArray> names{"a.pro", "Fonts/b|.ttf", "c.pro"};
    const QByteArray zip = zipOf(names);
    QVERIFY(!zip.isEmpty());
    // Three entries with a limit of three: the limit itself is still allowed.
    QTest::newRow("plain zip") << zip << 3 << Verdict::Sound;
    QTest::newRow("one entry too many") << zip << 2 << Verdict::TooManyEntries;
    // The end record says one, the directory lists three and the limit is two, so the verdict must
    // come from the entries listed.
    QTest::newRow("end record counting fewer than listed") << countingOne(zip) << 2 << Verdict::TooManyEntries;
    QTest::newRow("NUL in the local header's name") << withNul(zip, "Fonts/b|.ttf", 0) << 3 << Verdict::NameWithNul;
    QTest::newRow("NUL in the directory's name") << withNul(zip, "Fonts/b|.ttf", 1) << 3 << Verdict::NameWithNul;
    // libarchive would shift every offset by what lies in front; only the export's plain layout is read.
    QTest::newRow("data in front of the archive") << QByteArray(100, 'x') + zip << 3 << Verdict::Unreadable;
    QTest::newRow("data after the end record") << zip + QByteArray(100, 'x') << 3 << Verdict::Unreadable;
    // An end record without a comment takes 22 bytes, so cutting 40 removes it and the last 18
    // bytes before it.
    QTest::newRow("cut in the directory") << zip.first(zip.size() - 40) << 3 << Verdict::Unreadable;
    QTest::newRow("not a zip") << QByteArray(4096, 'x') << 3 << Verdict::Unreadable;
    QTest::newRow("empty file") << QByteArray() << 3 << Verdict::Unreadable;
}

void TestZipDirectory::inspect()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxEntries);
    QFETCH(Verdict, expected);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("p.zip")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing flushes the bytes to disk before inspect opens the file by name.
    file.close();
    QCOMPARE(ZipDirectory::inspect(file.fileName(), maxEntries), expected);
}

QTEST_GUILESS_MAIN(TestZipDirectory)
#include "tst_zipdirectory.moc"
