/*
 * Checks the helpers that make paths native, read and write JSON files under a size limit, and
 * create the standard folders of a library. initTestCase() installs a translator and connects to
 * MessageEngine, so what a helper tells the user ends up in m_posted and m_texts, which init()
 * empties before each test row. The read and write tests compare three things: the returned value,
 * the messages posted, and the bytes or folder entries left on disk. Failing paths run both with
 * and without reporting to the user, since the result must be the same and only the message may
 * differ.
 */
#include "corefilehelpers.h"
#include "messageengine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include "support/fulldisk.h"

#include <QJsonDocument>

using MessageEngineInterface::MessageId;

namespace {

// QVERIFY and QCOMPARE return from this helper only: after a failure the test is marked as failed,
// but the calling function goes on. The file is closed when the function ends, so callers can read
// the content back at once.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// A file that cannot be opened and an empty file both give an empty array, so compare the result
// with content that is not empty.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed as well, so a temporary file left behind by a failed write shows up.
// Sorting by name makes the list comparable with a fixed one.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The non-ASCII letters make a wrong text encoding show up, both when reading and in the round
// trip. readValidObject() spells out the same object as raw bytes, so the two must be changed
// together.
const QJsonObject sampleObject{
    {QStringLiteral("name"), QStringLiteral("Łódź label")},
    {QStringLiteral("size"), 12},
    {QStringLiteral("objects"), QJsonArray{1, 2, 3}},
};

// An object whose indented JSON is `size` bytes long, or as short as an object can be.
QJsonObject objectOfSize(qint64 size)
{
    const QString key = QStringLiteral("padding");
    // The length with an empty padding string is the fixed part, and each 'x' adds exactly one
    // byte. Here the fixed part is 22 bytes, so a size of 100 gets 78 letters; below 22 the
    // padding stays empty and the result is longer than asked.
    const qint64 bare = QJsonDocument(QJsonObject{{key, QString()}}).toJson(QJsonDocument::Indented).size();
    return QJsonObject{{key, QString(qMax<qint64>(0, size - bare), u'x')}};
}

// An object whose compact JSON is `size` bytes long; the numbers make it several times longer indented.
QJsonObject objectOfCompactSize(qint64 size, qsizetype numberCount)
{
    QJsonArray numbers;
    // Each zero costs about 2 bytes compact ("0,") but 11 indented: eight spaces, the digit, the
    // comma and the line break. The count therefore sets how far the two forms lie apart.
    while (numbers.size() < numberCount)
        numbers.append(0);
    const QString key = QStringLiteral("padding");
    const qint64 bare = QJsonDocument(QJsonObject{{key, QString()}, {QStringLiteral("numbers"), numbers}})
                            .toJson(QJsonDocument::Compact)
                            .size();
    // The size must be at least the length of the object without padding, as there is no lower
    // bound here; a smaller one would give an object longer than asked.
    return QJsonObject{{key, QString(size - bare, u'x')}, {QStringLiteral("numbers"), numbers}};
}

// Shows the parameters of the size message in its text, so the tests can read them.
class ParameterTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded counts as empty. This one makes its text in code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        // The null string for other texts means "no translation", so Qt goes on to its usual
        // fallback for them.
        return qstrcmp(sourceText, "FILE_TOO_LARGE_TO_SAVE") == 0 ? QStringLiteral("%1|%2") : QString();
    }
};

} // namespace

// Tests that share m_dir use file names of their own, and "missing.json" must stay unwritten for
// readFailure(). Tests that compare a whole folder listing make their own temporary folder
// instead.
class TestCoreFileHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each data row, not only once per function. Tests that call a
    // helper several times within a row clear m_posted themselves.
    void init();

    void nativePath_data();
    void nativePath();
    void nativePathOfUrl_data();
    void nativePathOfUrl();

    void readValidObject();
    void readFailure_data();
    void readFailure();
    void readAtMostKeepsToTheLimit_data();
    void readAtMostKeepsToTheLimit();
    void readAtMostReadsPastAWrongSize();

    void writeAndReadBack();
    void writeCannotOpen_data();
    void writeCannotOpen();
    void writeFailureKeepsOldContent_data();
    void writeFailureKeepsOldContent();
    void writeKeepsTheFileReadable_data();
    void writeKeepsTheFileReadable();

    void standardFolders();
    void standardFoldersOfMissingLibrary();

private:
    // Message ids in the order they were displayed. Some tests clear this list alone, so its
    // indexes need not match those of m_texts afterwards.
    QList<MessageId> m_posted;
    QStringList m_texts;
    QTemporaryDir m_dir;
    ParameterTranslator m_translator;
};

void TestCoreFileHelpers::initTestCase()
{
    // When a check fails here, Qt Test runs none of the test functions, so they can rely on the
    // folder being there.
    QVERIFY(m_dir.isValid());
    QCoreApplication::installTranslator(&m_translator);
    MessageEngine::instance().setEnabled(true);
    // The tests look at the lists right after calling a helper, without running an event loop, so
    // they depend on this signal being delivered directly.
    connect(&MessageEngine::instance(), &MessageEngine::display, this, [this](MessageId id, const Message& message) {
        m_posted.append(id);
        m_texts.append(message.message());
    });
}

void TestCoreFileHelpers::init()
{
    m_posted.clear();
    m_texts.clear();
}

void TestCoreFileHelpers::nativePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // toNativeSeparators() changes slashes only on Windows, so the expected values hold on each
    // platform. The drive letter is written out in upper case because that change is expected
    // everywhere.
    const auto native = [](const char* path) { return QDir::toNativeSeparators(QString::fromUtf8(path)); };
    QTest::newRow("posix path") << QStringLiteral("/home/anna/x.pro") << native("/home/anna/x.pro");
    QTest::newRow("drive letter upper-cased") << QStringLiteral("c:/work/x.pro") << native("C:/work/x.pro");
    QTest::newRow("shortest with drive") << QStringLiteral("c:/a") << native("C:/a");
    QTest::newRow("upper-case drive kept") << QStringLiteral("D:/a") << native("D:/a");
    // A drive letter is raised only when something follows the colon: "c:/a" changes, the bare
    // "c:" does not.
    QTest::newRow("two characters untouched") << QStringLiteral("c:") << QStringLiteral("c:");
    // The colon is the third character here, so "ab" must not be taken for a drive.
    QTest::newRow("colon elsewhere untouched") << QStringLiteral("ab:c/d") << native("ab:c/d");
    QTest::newRow("empty") << QString() << QString();
}

void TestCoreFileHelpers::nativePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(nativeLocalPathName(path), expected);
}

void TestCoreFileHelpers::nativePathOfUrl_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("local file") << QUrl::fromLocalFile(QStringLiteral("/srv/lib/my project.pro"))
                                << QDir::toNativeSeparators(QStringLiteral("/srv/lib/my project.pro"));
    // A URL that is not a local file gives an empty string, not the path part of the address.
    QTest::newRow("web address") << QUrl(QStringLiteral("https://example.com/x.pro")) << QString();
    QTest::newRow("empty url") << QUrl() << QString();
}

void TestCoreFileHelpers::nativePathOfUrl()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);
    QCOMPARE(nativeLocalPathName(url), expected);
}

void TestCoreFileHelpers::readValidObject()
{
    const QString path = m_dir.filePath(QStringLiteral("valid.json"));
    // The "d" is written as \x64 because a hex escape takes in all hex digits that follow: a plain
    // d after \xb3 would be read as part of that escape. The CRLF line ends check that they are
    // accepted as white space.
    writeFile(path, QByteArrayLiteral("{\r\n  \"name\": \"\xc5\x81\xc3\xb3\x64\xc5\xba label\",\r\n"
                                      "  \"size\": 12, \"objects\": [1, 2, 3]\r\n}\r\n"));
    QCOMPARE(readJsonFile(path, true), sampleObject);
    QVERIFY(m_posted.isEmpty());
}

void TestCoreFileHelpers::readFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no file is written
    QTest::addColumn<MessageId>("message");
    QTest::addColumn<QString>("logLine");

    const QString cannotOpen = QStringLiteral("^Cannot open file\\. .+");
    const QString notParsed = QStringLiteral("^Error parsing JSON: .+");
    const QString notObject = QStringLiteral("^JSON document is not an object\\.$");

    QTest::newRow("missing file") << QStringLiteral("missing.json") << QByteArray() << MessageId::FileOpeningError
                                  << cannotOpen;
    QTest::newRow("directory") << QStringLiteral("folder") << QByteArray() << MessageId::FileOpeningError
                               << cannotOpen;
    QTest::newRow("invalid JSON") << QStringLiteral("broken.json") << QByteArrayLiteral("{\"a\": 1,")
                                  << MessageId::FileParsingError << notParsed;
    // An empty but non-null array, so readFailure() does write a file of zero bytes. It opens
    // without trouble and fails only in the parser.
    QTest::newRow("empty file") << QStringLiteral("empty.json") << QByteArrayLiteral("")
                                << MessageId::FileParsingError << notParsed;
    // Valid JSON with the wrong top-level type: the user gets the same message id as for broken
    // JSON, and only the log line tells the two apart.
    QTest::newRow("array") << QStringLiteral("array.json") << QByteArrayLiteral("[{\"a\": 1}]")
                           << MessageId::FileParsingError << notObject;
}

void TestCoreFileHelpers::readFailure()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(MessageId, message);
    QFETCH(QString, logLine);

    const QString path = m_dir.filePath(name);
    if (name == QLatin1String("folder"))
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    else if (!content.isNull())
        writeFile(path, content);

    // The log line is written whether or not the user is told.
    for (const bool reportToUser : {true, false}) {
        m_posted.clear();
        // Must come before the call, and covers one message only, hence its place inside the loop.
        // The test fails if the expected line is not logged, so this also checks the logging of
        // the silent case.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logLine));
        QVERIFY(readJsonFile(path, reportToUser).isEmpty());
        QCOMPARE(m_posted, reportToUser ? QList<MessageId>{message} : QList<MessageId>{});
    }
}

void TestCoreFileHelpers::readAtMostKeepsToTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("read");

    QTest::newRow("empty") << qint64(0) << qint64(10) << true;
    QTest::newRow("under the limit") << qint64(5) << qint64(10) << true;
    QTest::newRow("at the limit") << qint64(10) << qint64(10) << true;
    // The limit is inclusive: 10 bytes under a limit of 10 are returned, 11 give no value at all
    // rather than the first 10.
    QTest::newRow("a byte past the limit") << qint64(11) << qint64(10) << false;
    QTest::newRow("many reads long") << qint64(300 * 1024 + 7) << qint64(1024 * 1024) << true;
    QTest::newRow("far past the limit") << qint64(300 * 1024) << qint64(1000) << false;
}

void TestCoreFileHelpers::readAtMostKeepsToTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, read);

    QByteArray content(qsizetype(size), Qt::Uninitialized);
    // The pattern repeats every 26 bytes, which does not divide the usual block sizes. Losing a
    // block of 16384 bytes, for example, would shift the letters after it by 4 and fail the
    // comparison.
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char('a' + i % 26);
    const QString path = m_dir.filePath(QStringLiteral("content.bin"));
    writeFile(path, content);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> result = readAtMost(file, limit);
    QCOMPARE(result.has_value(), read);
    if (read)
        QCOMPARE(*result, content);
}

// A file whose size the system tells as 0 (those under /proc) is read to its end all the same.
void TestCoreFileHelpers::readAtMostReadsPastAWrongSize()
{
    const QString path = QStringLiteral("/proc/self/maps");
    QFile file(path);
    // Where /proc is absent or the size is told differently, the case cannot be set up, so the
    // test is skipped instead of failing.
    if (!file.open(QIODevice::ReadOnly) || file.size() != 0)
        QSKIP("No file here whose size is told as 0");
    const std::optional<QByteArray> result = readAtMost(file, 64 * 1024 * 1024);
    QVERIFY(result);
    QVERIFY(result->size() > 100);
    // The final line break shows that the last line came whole; the check for zero bytes below
    // would catch a buffer returned with an unfilled tail.
    QVERIFY(result->endsWith('\n'));
    QVERIFY(!result->contains('\0'));
}

void TestCoreFileHelpers::writeAndReadBack()
{
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.pro"));
    writeFile(path, QByteArray(4096, 'x')); // a longer file is replaced, not overwritten in part

    QVERIFY(writeJsonFile(path, sampleObject, true));
    QVERIFY(m_posted.isEmpty());
    const QByteArray written = contentOf(path);
    QVERIFY2(written.contains("\n    \"name\": "), written.constData()); // indented
    QCOMPARE(readJsonFile(path, true), sampleObject);

    QVERIFY(writeJsonFile(path, QJsonObject{}, false));
    // A failed read also returns an empty object, so this comparison alone proves little; the
    // check that no message was posted tells success from failure.
    QCOMPARE(readJsonFile(path, true), QJsonObject{});
    QVERIFY(m_posted.isEmpty());
}

void TestCoreFileHelpers::writeCannotOpen_data()
{
    QTest::addColumn<bool>("reportToUser");
    QTest::addColumn<bool>("directoryAtTarget");

    QTest::newRow("directory at the target, reporting") << true << true;
    QTest::newRow("directory at the target, silent") << false << true;
    QTest::newRow("missing parent folder, reporting") << true << false;
    QTest::newRow("missing parent folder, silent") << false << false;
}

void TestCoreFileHelpers::writeCannotOpen()
{
    QFETCH(bool, reportToUser);
    QFETCH(bool, directoryAtTarget);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = directoryAtTarget ? dir.filePath(QStringLiteral("target.pro"))
                                           : dir.filePath(QStringLiteral("missing/target.pro"));
    if (directoryAtTarget)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target.pro")));
    // Taken before the call, so the comparison at the end shows that a failed write adds nothing,
    // not even a temporary file.
    const QStringList before = entriesOf(dir.path());

    // The log line is expected in silent rows too; reportToUser governs only the posted message.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Failed to open the file for writing: .+")));
    QVERIFY(!writeJsonFile(path, sampleObject, reportToUser));
    QCOMPARE(m_posted, reportToUser ? QList<MessageId>{MessageId::FileOpeningError} : QList<MessageId>{});

    QCOMPARE(entriesOf(dir.path()), before);
    if (directoryAtTarget)
        QVERIFY(QFileInfo(path).isDir());
}

void TestCoreFileHelpers::writeFailureKeepsOldContent_data()
{
    FullDisk::addSizeRows();
}

// Whatever the size, below the write buffer or above it, a write that does not reach the disk whole is
// reported and leaves the old file as it was.
void TestCoreFileHelpers::writeFailureKeepsOldContent()
{
    QFETCH(qint64, diskBytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("project.pro"));
    const QByteArray oldContent = QByteArrayLiteral("{\"kept\": true}");
    writeFile(path, oldContent);
    // One byte more than the disk takes, so the write fails at its very end. For very small disks
    // the object cannot be that short, and the next line confirms that it still does not fit.
    const QJsonObject larger = objectOfSize(diskBytes + 1);
    QVERIFY(QJsonDocument(larger).toJson().size() > diskBytes);

    // No log line on this path: collect whatever is logged meanwhile.
    static QStringList logged;
    logged.clear();
    // A message handler is a plain function pointer, so the lambda cannot capture anything; that
    // is why the list is static, and why it has to be cleared for each row.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged.append(text); });
    bool written = true;
    {
        const FullDisk fullDisk(diskBytes);
        // The result is stored and checked later: a failing QVERIFY here would return at once and
        // leave the handler installed for the tests that follow.
        written = writeJsonFile(path, larger, true);
    }
    qInstallMessageHandler(previous);

    QVERIFY(!written);
    QCOMPARE(m_posted, QList<MessageId>{MessageId::FileSavingError});
    QCOMPARE(logged, QStringList());
    QCOMPARE(contentOf(path), oldContent);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("project.pro")});

    // init() does not run between the two attempts, so the message of the first would otherwise
    // count against the silent one.
    m_posted.clear();
    {
        const FullDisk fullDisk(diskBytes);
        QVERIFY(!writeJsonFile(path, larger, false));
    }
    QVERIFY(m_posted.isEmpty());
    QCOMPARE(contentOf(path), oldContent);

    // With one byte more of room the same object is written whole.
    {
        const FullDisk fullDisk(QJsonDocument(larger).toJson().size());
        QVERIFY(writeJsonFile(path, larger, true));
    }
    QCOMPARE(QJsonDocument::fromJson(contentOf(path)).object(), larger);
}

void TestCoreFileHelpers::writeKeepsTheFileReadable_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QString>("form");

    constexpr qint64 limit = 1 << 20;
    QTest::newRow("indented within the limit -> indented") << sampleObject << QStringLiteral("indented");
    // With limit / 8 = 131072 zeros the array takes about 256 KiB compact but about 1.4 million
    // bytes indented. The indented form is thus past the limit of 1048576 whatever the padding,
    // while the compact size can be set to the byte.
    QTest::newRow("only compact within -> compact")
        << objectOfCompactSize(limit - 1000, limit / 8) << QStringLiteral("compact");
    QTest::newRow("compact exactly the limit -> compact")
        << objectOfCompactSize(limit, limit / 8) << QStringLiteral("compact");
    QTest::newRow("compact one byte over -> refused")
        << objectOfCompactSize(limit + 1, limit / 8) << QStringLiteral("refused");
}

// Whatever is written reads again under the same limit: indented while that fits, else the same JSON
// compact; what would not fit even so is refused and the file keeps its earlier content.
void TestCoreFileHelpers::writeKeepsTheFileReadable()
{
    QFETCH(QJsonObject, object);
    QFETCH(QString, form);
    constexpr qint64 limit = 1 << 20;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("project.pro"));
    const QByteArray oldContent = QByteArrayLiteral("{\"kept\": true}");
    writeFile(path, oldContent);

    // The limit must equal the one used to build the rows, or the cases at its edge would test
    // something else. The returned value holds the bytes written, or nothing when the write was
    // refused.
    const std::optional<QByteArray> written = writeJsonObject(path, object, true, limit);

    if (form == QStringLiteral("refused")) {
        QVERIFY(!written);
        QCOMPARE(m_posted, QList<MessageId>{MessageId::FileTooLargeToSave});
        // The text made by ParameterTranslator shows both parameters: the file name without its
        // folder, and the limit of 1048576 bytes given as 1.
        QCOMPARE(m_texts, QStringList{QStringLiteral("project.pro|1")});
        QCOMPARE(contentOf(path), oldContent);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("project.pro")});
        m_posted.clear();
        QVERIFY(!writeJsonFile(path, object, false, limit));
        QVERIFY(m_posted.isEmpty());
        QCOMPARE(contentOf(path), oldContent);
        return;
    }
    QVERIFY(written);
    QVERIFY(m_posted.isEmpty());
    QCOMPARE(contentOf(path), *written);
    // Compact JSON has no line breaks, and the sample data has none inside its strings, so a
    // single line break is enough to tell the forms apart.
    QCOMPARE(written->contains('\n'), form == QStringLiteral("indented"));
    QCOMPARE(readJsonFile(path, true, limit), object);
    QVERIFY(m_posted.isEmpty());
}

void TestCoreFileHelpers::standardFolders()
{
    QTemporaryDir library;
    QVERIFY(library.isValid());
    const QDir folder(library.path());
    // Two of the folders exist beforehand, one of them with a file in it, to show that existing
    // folders are accepted and their content is kept.
    QVERIFY(folder.mkdir(QStringLiteral("Images")));
    writeFile(library.filePath(QStringLiteral("Images/logo.png")), QByteArrayLiteral("picture"));
    QVERIFY(folder.mkdir(QStringLiteral("Projects")));

    createStandardFolders(library.path());

    QCOMPARE(entriesOf(library.path()),
             (QStringList{QStringLiteral("Fonts"), QStringLiteral("GlobalVariables"), QStringLiteral("Images"),
                          QStringLiteral("Projects"), QStringLiteral("Scripts"), QStringLiteral("TextFiles")}));
    for (const QString& name : entriesOf(library.path()))
        QVERIFY2(QFileInfo(library.filePath(name)).isDir(), qPrintable(name));
    QCOMPARE(contentOf(library.filePath(QStringLiteral("Images/logo.png"))), QByteArrayLiteral("picture"));
    QVERIFY(m_posted.isEmpty());
}

void TestCoreFileHelpers::standardFoldersOfMissingLibrary()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One level only: a library folder that does not exist is not made.
    createStandardFolders(dir.filePath(QStringLiteral("absent")));
    // Nothing is created, and the missing library is not reported to the user either.
    QVERIFY(entriesOf(dir.path()).isEmpty());
    QVERIFY(m_posted.isEmpty());
}

// Creates a QCoreApplication before the test object, which installTranslator() needs; no GUI is
// required.
QTEST_GUILESS_MAIN(TestCoreFileHelpers)
#include "tst_corefilehelpers.moc"
