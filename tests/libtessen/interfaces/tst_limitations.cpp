/*
 * Tests the checks that decide whether an image, text file or script path may be used, and the
 * helper that knows the longest and shortest image format names. The image and text rows write
 * real files into one temporary directory and hand over their paths, whereas the script rows pass
 * only a path. The directory has to be valid before anything else runs, and rows that use the same
 * file name overwrite one another's file.
 */
#include "interfaces/limitations.h"
#include "interfaces/supportedimageformats.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestLimitations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs no test slot when this one fails, so the others can take m_dir as usable.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void limits()
    {
        QCOMPARE(Limitations::maximumTextFileSize(), 1048576);
        QCOMPARE(Limitations::maximumImageWidth(), 30000);
        QCOMPARE(Limitations::maximumImageHeight(), 30000);
        QCOMPARE(Limitations::maximumImageSize(), 1000000);
    }

    void imageFileValidation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("valid");

        // 1000 x 1000 gives exactly 1000000 pixels, which passes; 1001 x 1000 gives 1001000 and
        // fails although both sides are far below 30000. The long rows work the other way round:
        // 30001 x 1 is tiny in pixels, so only the side limit can refuse it.
        QTest::newRow("1000 x 1000 is the pixel limit") << QSize(1000, 1000) << true;
        QTest::newRow("1001 x 1000 exceeds the pixel limit") << QSize(1001, 1000) << false;
        QTest::newRow("30000 wide") << QSize(30000, 1) << true;
        QTest::newRow("30001 wide") << QSize(30001, 1) << false;
        QTest::newRow("30001 high") << QSize(1, 30001) << false;
    }

    void imageFileValidation()
    {
        QFETCH(QSize, size);
        QFETCH(bool, valid);

        QImage image(size, QImage::Format_Mono);
        // A new QImage holds uninitialised pixels until it is filled.
        image.fill(0);
        const QString path = m_dir.filePath(QStringLiteral("image.png"));
        QVERIFY(image.save(path));
        QCOMPARE(Limitations::imageFileValidation(path), valid);
    }

    void imageFileValidationOfOddPaths()
    {
        QVERIFY(!Limitations::imageFileValidation(QString()));
        // The reader reports no size for what it cannot read, and such a file passes.
        const QString path = writeFile(QStringLiteral("broken.png"), "not a picture");
        QVERIFY(Limitations::imageFileValidation(path));
    }

    void textFileValidation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("valid");

        QTest::newRow("small txt") << "lines.txt" << 10 << true;
        QTest::newRow("exactly 1 MiB") << "full.txt" << 1048576 << true;
        QTest::newRow("one byte over 1 MiB") << "over.txt" << 1048577 << false;
        QTest::newRow("upper-case suffix") << "LINES.TXT" << 10 << false;
        // The name ends in .txt, yet the extra dot is enough for a refusal.
        QTest::newRow("double suffix") << "lines.old.txt" << 10 << false;
        QTest::newRow("other suffix") << "lines.csv" << 10 << false;
    }

    void textFileValidation()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, valid);

        const QString path = writeFile(name, QByteArray(size, 'a'));
        QCOMPARE(Limitations::textFileValidation(path), valid);
    }

    void textFileValidationOfMissingFiles()
    {
        QVERIFY(!Limitations::textFileValidation(QString()));
        QVERIFY(!Limitations::textFileValidation(m_dir.filePath(QStringLiteral("missing.txt"))));
    }

    void scriptValidation_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");

        QTest::newRow("php") << "/scripts/upper.php" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("upper-case suffix") << "/scripts/upper.PHP" << false;
        QTest::newRow("double suffix") << "/scripts/upper.inc.php" << false;
        QTest::newRow("no suffix") << "/scripts/php" << false;
    }

    void scriptValidation()
    {
        QFETCH(QString, path);
        QFETCH(bool, valid);
        QCOMPARE(Limitations::scriptValidation(path), valid);
    }

    void formatNameLengths_data()
    {
        QTest::addColumn<QList<QByteArray>>("formats");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("shortest");

        QTest::newRow("png and jpeg") << QList<QByteArray>{"png", "jpeg"} << 4 << 3;
        QTest::newRow("order does not matter") << QList<QByteArray>{"jpeg", "png", "bmp"} << 4 << 3;
        // With nothing to measure, the shortest length is above the longest, so the two cannot be
        // read as a range.
        QTest::newRow("no formats") << QList<QByteArray>{} << 0 << 100;
    }

    void formatNameLengths()
    {
        QFETCH(QList<QByteArray>, formats);
        QFETCH(int, longest);
        QFETCH(int, shortest);

        const SupportedImageFormats lengths(formats);
        QCOMPARE(lengths.maxLengthOfFormatExtension(), longest);
        QCOMPARE(lengths.minLengthOfFormatExtension(), shortest);
    }

    void platformFormatsIncludePng()
    {
        const SupportedImageFormats& formats = SupportedImageFormats::instance();
        // The name png has three letters, so three must lie within the bounds whatever else the
        // platform supports.
        QVERIFY(formats.minLengthOfFormatExtension() <= 3);
        QVERIFY(formats.maxLengthOfFormatExtension() >= 3);
    }

private:
    // Overwrites a file of the same name and returns its full path. It ends the program with
    // qFatal instead of using QVERIFY, whose bare return does not compile in a function that
    // returns a value. The file is closed and flushed when the function returns, before a caller
    // uses the path.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestLimitations)
#include "tst_limitations.moc"
