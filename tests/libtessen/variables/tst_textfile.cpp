/*
 * Checks the text file variable engine against real files in a temporary folder: which lines a
 * printout shows, how the position moves, wraps and is saved, and which status the owner gets. One
 * setup step writes the sample files and points a shared fake project at their folder; the tests
 * then build their own engine, in most cases with its own fake owner, and load it through JSON or
 * setters. Most tests are data driven, with a table of rows beside the checks. Contents are read
 * first and advanced afterwards, so the first entry of an expected list is the content before any
 * printout.
 */
#include "interfaces/limitations.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/textfile.h"
#include "variables/variableenginefactory.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Status = ObjectInterface::ObjectStatus;
using Parameter = ObjectInterface::ObjectParameters;
using Mode = TextFileInterface::StartMode;
using Parameters = QList<ObjectInterface::ObjectParameters>;

namespace {

constexpr int intMax = std::numeric_limits<int>::max();

// The settings of one engine as its JSON; the defaults of a new engine unless told otherwise.
struct Settings
{
    // Rows fill these members by position, so their order is part of every table:
    // Settings{"five.txt", 1, 5, 2, 3} means start 1, last 5, 2 lines per printout, step 3. A new
    // member belongs at the end.
    QString name;
    int start = 1;
    // A value far above the line count of the sample files; the engine lowers it to the file's own
    // last line once a file is found.
    int last = 1000000;
    int perPrintout = 1;
    int step = 1;
    QString mode = QStringLiteral("LastPrintedLine");
    bool entireFile = false;

    QJsonObject json() const
    {
        // The key set has to match toJson() exactly, since whole objects are compared in the round
        // trip, refused key and new engine tests.
        return QJsonObject{{QStringLiteral("Filename"), name},
                           {QStringLiteral("StartLine"), start},
                           {QStringLiteral("LastLine"), last},
                           {QStringLiteral("NumberOfLinesPerPrintout"), perPrintout},
                           {QStringLiteral("LineStep"), step},
                           {QStringLiteral("StartMode"), mode},
                           {QStringLiteral("PrintFromStartToLast"), entireFile}};
    }
};

}

// The macro specialises a Qt template and so has to stand at global scope, which is why the
// unnamed namespace closes before it and opens again after it. It lets Settings serve as a test
// data column.
Q_DECLARE_METATYPE(Settings)

namespace {

// Keeps every status in order, to see the ones that a later one covers.
class RecordingOwner : public FakeOwner
{
public:
    using FakeOwner::FakeOwner;
    // Stores the status before passing it on, so the base class still answers status() with the
    // latest one while the history keeps those in between.
    void setStatus(ObjectInterface::ObjectStatus status) override
    {
        history.append(status);
        FakeOwner::setStatus(status);
    }
    QList<ObjectInterface::ObjectStatus> history;
};

// The content now, then after each further printout.
QStringList printouts(TextFile& engine, int count)
{
    // The first content is taken without advancing, so a count of 3 means two calls of
    // onNextPrintout(). The engine is left on the last content returned, which the print stop test
    // relies on.
    QStringList contents{engine.refreshContent()};
    for (int i = 1; i < count; ++i) {
        engine.onNextPrintout();
        contents.append(engine.refreshContent());
    }
    return contents;
}

QJsonObject lastReadLineState(int line)
{
    return QJsonObject{{QStringLiteral("LastReadLine"), line}};
}

QByteArray encoded(QStringConverter::Encoding encoding, const QString& text)
{
    // The flag puts the byte-order mark in front of the text, FF FE for little endian and FE FF
    // for big endian. The encoding itself happens when the result of encode() turns into the
    // returned QByteArray, while the encoder is still alive.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

}

// Qt Test calls the private slots by itself: initTestCase() once before the rest, and a slot with
// a partner ending in _data once per row of that table. The sample files and the project are
// shared by all tests, so a test that needs to change or delete a file writes one of its own, such
// as gone.txt or locked.txt.
class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_texts = m_root.filePath(QStringLiteral("texts"));
        QVERIFY(QDir().mkpath(m_texts + QStringLiteral("/sub")));
        // A directory with a text file's name, to prove that the suffix alone does not make a
        // match.
        QVERIFY(QDir().mkpath(m_texts + QStringLiteral("/folder.txt")));
        // Engines reach the folder through their owner's project, so this path has to be set
        // before a test looks up a file.
        m_project.setTextFilesDirectoryPath(m_texts);

        // The same three lines with and without a final line feed. The line count is the number of
        // line feeds plus one, so this file has 3 lines and the next one 4, although the empty
        // line after the final feed is not printed.
        write("three.txt", "a\nb\nc");
        write("three-lf.txt", "a\nb\nc\n");
        write("crlf.txt", "a\r\nb\r\nc\r\n");
        write("five.txt", "a\nb\nc\nd\ne");
        write("seven.txt", "a\nb\nc\nd\ne\nf\ng");
        write("ten.txt", "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n");
        write("empty.txt", "");
        // Two line feeds make a count of 3 lines, and what is printed from them is empty text.
        write("blank-lines.txt", "\n\n");
        write("utf8.txt", QStringLiteral("Zürich\n✓ ok").toUtf8());
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // in one piece, the letter a would become part of the last escape.
        write("utf8-bom.txt", "\xEF\xBB\xBF" "a\nb");
        write("utf16le.txt", encoded(QStringConverter::Utf16LE, QStringLiteral("ä\r\nb\r\n")));
        write("utf16be.txt", encoded(QStringConverter::Utf16BE, QStringLiteral("ä\nb")));
        write("notes.csv", "x\ny");
        write("two.part.txt", "x\ny");
        write("SHOUT.TXT", "x");
        write("sub/nested.txt", "n\nm");
        // Lies one level above the text folder, so the lookup of "../outside.txt" fails although
        // the file exists.
        QFile outside(m_root.filePath(QStringLiteral("outside.txt")));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.write("o");
        outside.close();

        const qint64 limit = Limitations::maximumTextFileSize();
        // "first" and its line feed take 6 bytes, so limit - 6 further bytes make the file exactly
        // as large as the limit.
        QByteArray exact = "first\n" + QByteArray(limit - 6, 'x');
        write("exact.txt", exact);
        // The line feed before "last" is the first byte past the limit. A reader that stops at the
        // limit therefore sees two lines and neither that feed nor the word after it.
        write("big.txt", exact + "\nlast");

        // 2 GiB that take no room on the disk: two short lines, zeros, and a last line far out.
        QFile sparse(m_texts + QStringLiteral("/sparse.txt"));
        QVERIFY(sparse.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sparse.write("a\nb\n");
        // The cast comes before the shift because 2 << 30 does not fit in an int. With the two
        // bytes written after it, the file size is also beyond the range of an int, so a size or
        // offset kept in an int would show up here.
        QVERIFY(sparse.resize(qint64(2) << 30));
        QVERIFY(sparse.seek(qint64(2) << 30));
        sparse.write("z\n");
        sparse.close();

#ifdef Q_OS_UNIX
        // Opening a FIFO for reading waits for a writer: it must never be opened.
        QVERIFY(::mkfifo(QFile::encodeName(m_texts + QStringLiteral("/fifo.txt")).constData(), 0600) == 0);
        // The link checks that the target's type counts, not that of the link.
        QVERIFY(QFile::link(m_texts + QStringLiteral("/fifo.txt"), m_texts + QStringLiteral("/fifo-link.txt")));
        // This device delivers bytes without end. Its link lies in the root folder, outside the
        // project's text folder, and is checked by its full path in the filename validation test.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_root.filePath(QStringLiteral("zero.txt"))));
        // Set after the FIFO and the links exist. The data functions run later than this setup and
        // add their FIFO rows only when it is true.
        m_hasFifo = true;
#endif
        QVERIFY(QFile::link(m_texts + QStringLiteral("/three.txt"), m_texts + QStringLiteral("/three-link.txt")));
    }

    void startOption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("valid");

        QTest::newRow("StartLine") << "StartLine" << Mode::StartLine << true;
        QTest::newRow("LastPrintedLine") << "LastPrintedLine" << Mode::LastPrintedLine << true;
        // Text that matches no option falls back to LastPrintedLine, so the mode alone cannot tell
        // a valid text from a wrong one; the third column covers that.
        QTest::newRow("other letter case") << "startline" << Mode::LastPrintedLine << false;
        QTest::newRow("empty") << "" << Mode::LastPrintedLine << false;
    }

    void startOption()
    {
        QFETCH(QString, text);
        QFETCH(Mode, mode);
        QFETCH(bool, valid);

        const TextFile::StartOption option(text);
        QCOMPARE(option.startOption(), mode);
        QCOMPARE(TextFile::StartOption::isStringValid(text), valid);
        // The text comes from the stored mode, not from the input: "startline" comes back as
        // "LastPrintedLine".
        QCOMPARE(option.toString(), QLatin1String(mode == Mode::StartLine ? "StartLine" : "LastPrintedLine"));
        QCOMPARE(TextFile::StartOption().startOption(), Mode::LastPrintedLine);
    }

    void printoutsOfAWindow_data()
    {
        QTest::addColumn<Settings>("settings");
        // The last line the engine reports after limiting it to the file, which can differ from
        // the one in the settings: 99 becomes 5 for a file of 5 lines.
        QTest::addColumn<int>("lastLine");
        QTest::addColumn<QStringList>("contents");

        QTest::newRow("no final line feed") << Settings{"three.txt"} << 3 << QStringList{"a", "b", "c", "a", "b"};
        QTest::newRow("final line feed") << Settings{"three-lf.txt"} << 4 << QStringList{"a", "b", "c", "a", "b"};
        QTest::newRow("CR LF line ends") << Settings{"crlf.txt"} << 4 << QStringList{"a", "b", "c", "a"};
        QTest::newRow("2 lines, step 3: wraps in the middle of a read")
            << Settings{"five.txt", 1, 5, 2, 3} << 5 << QStringList{"a\nb", "d\ne", "b\nc", "e\na"};
        // Reads begin at 0, 2 and 4, and 4 over 3 lines is 1, hence "b" and "c" in the third
        // printout.
        QTest::newRow("2 lines per printout over 3 lines")
            << Settings{"three.txt", 1, 3, 2, 2} << 3 << QStringList{"a\nb", "c\na", "b\nc"};
        QTest::newRow("window from line 2 to 4")
            << Settings{"five.txt", 2, 4} << 4 << QStringList{"b", "c", "d", "b"};
        QTest::newRow("last line beyond the file is limited")
            << Settings{"five.txt", 4, 99} << 5 << QStringList{"d", "e", "d"};
        QTest::newRow("empty file") << Settings{"empty.txt"} << 1 << QStringList{"", "", ""};
        QTest::newRow("empty lines") << Settings{"blank-lines.txt"} << 3 << QStringList{"", "", ""};
        QTest::newRow("start line beyond the file") << Settings{"three.txt", 10} << 3 << QStringList{"", ""};
        // The window from 4 to 2 holds no line. It prints empty text, and the status stays Ok
        // because the file itself is fine.
        QTest::newRow("start line after the last line")
            << Settings{"five.txt", 4, 2} << 2 << QStringList{"", ""};
        QTest::newRow("start line 0 reads from the first line")
            << Settings{"three.txt", 0} << 3 << QStringList{"a", "b", "c", "a"};
        QTest::newRow("UTF-8") << Settings{"utf8.txt"} << 2 << QStringList{"Zürich", "✓ ok", "Zürich"};
        QTest::newRow("UTF-8 byte-order mark") << Settings{"utf8-bom.txt"} << 2 << QStringList{"a", "b", "a"};
        QTest::newRow("UTF-16LE with CR LF") << Settings{"utf16le.txt"} << 3 << QStringList{"ä", "b", "ä"};
        QTest::newRow("UTF-16BE") << Settings{"utf16be.txt"} << 2 << QStringList{"ä", "b", "ä"};
    }

    void printoutsOfAWindow()
    {
        QFETCH(Settings, settings);
        QFETCH(int, lastLine);
        QFETCH(QStringList, contents);

        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        // Limiting the last line to the file is no error: the call still returns true.
        QVERIFY(engine.setProperties(settings.json()));

        QCOMPARE(engine.lastLine(), lastLine);
        // The expected list also sets how many printouts are made, so a row grows by adding
        // entries.
        QCOMPARE(printouts(engine, int(contents.size())), contents);
        QCOMPARE(owner.status(), Status::Ok);
    }

    // A step is consumed in whole passes of the window plus the rest: INT_MAX lines cost no more than a few.
    void hugeNumbersAreBounded_data()
    {
        QTest::addColumn<Settings>("huge");
        QTest::addColumn<Settings>("reduced");

        // INT_MAX is 5 * 429496729 + 2, so after the whole passes over 5 lines a step of 2 is
        // left.
        QTest::newRow("step INT_MAX over 5 lines is step 2")
            << Settings{"five.txt", 1, 5, 1, intMax} << Settings{"five.txt", 1, 5, 1, 2};
        // INT_MAX leaves 1 over 7 lines. The reduced step is written as 7 + 1 because a step below
        // the 3 lines per printout would be raised to 3 and print other lines.
        QTest::newRow("step INT_MAX, 3 lines per printout, over 7 lines is step 8")
            << Settings{"seven.txt", 1, 7, 3, intMax} << Settings{"seven.txt", 1, 7, 3, 8};
        QTest::newRow("step INT_MAX over a window from line 3 with a final line feed")
            << Settings{"ten.txt", 3, 1000000, 1, intMax} << Settings{"ten.txt", 3, 1000000, 1, intMax % 8};
        // The window from 2 to 5 has 4 lines and the step is 4 * 536870911, so the position
        // returns to the same line, as with a step of 4.
        QTest::newRow("step that is a multiple of the window prints the same lines")
            << Settings{"five.txt", 2, 5, 1, 2147483644} << Settings{"five.txt", 2, 5, 1, 4};
        // A printout holds at most the 5 lines of the window. The step leaves 2 and is written as
        // 5 + 2 to stay above the lines per printout.
        QTest::newRow("lines per printout INT_MAX take the window once")
            << Settings{"five.txt", 1, 5, intMax, intMax} << Settings{"five.txt", 1, 5, 5, 7};
        QTest::newRow("last line INT_MAX") << Settings{"five.txt", 1, intMax} << Settings{"five.txt", 1, 5};
        QTest::newRow("whole file with start line INT_MIN")
            << Settings{"five.txt", std::numeric_limits<int>::min(), 5, 1, 1, "LastPrintedLine", true}
            << Settings{"five.txt", 1, 5, 1, 1, "LastPrintedLine", true};
    }

    void hugeNumbersAreBounded()
    {
        QFETCH(Settings, huge);
        QFETCH(Settings, reduced);

        FakeOwner hugeOwner(&m_project);
        TextFile hugeEngine(&hugeOwner);
        hugeEngine.setProperties(huge.json());
        FakeOwner reducedOwner(&m_project);
        TextFile reducedEngine(&reducedOwner);
        reducedEngine.setProperties(reduced.json());

        // Five lines with a step of 2 come back to the first one after five printouts, so seven
        // rounds go past a full cycle of those rows. The state is compared as well, since equal
        // text could hide a position that was not reduced.
        for (int printout = 0; printout < 7; ++printout) {
            QCOMPARE(hugeEngine.refreshContent(), reducedEngine.refreshContent());
            QCOMPARE(hugeEngine.getState(), reducedEngine.getState());
            hugeEngine.onNextPrintout();
            reducedEngine.onNextPrintout();
        }
        QCOMPARE(hugeOwner.status(), Status::Ok);
    }

    void hugeStateAndStartLineAreBounded()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setProperties(Settings{"five.txt", 1, 5, 1, intMax}.json());
        engine.setState(QJsonObject{{QStringLiteral("LastReadLine"), intMax}});
        // The saved number is given back unchanged; that it lies beyond the file matters only when
        // lines are read.
        QCOMPARE(engine.getState(), lastReadLineState(intMax));
        // Starts over at the start line, then steps on by INT_MAX, that is by 2 lines of 5.
        QCOMPARE(printouts(engine, 3), (QStringList{"a", "c", "e"}));

        // A start line at the top of the int range must give an empty content rather than overflow
        // when the window is computed.
        engine.setStartLine(intMax);
        QCOMPARE(printouts(engine, 2), (QStringList{"", ""}));
        QCOMPARE(owner.status(), Status::Ok);
    }

    void fileLookupAndStatus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("content");

        QTest::newRow("txt file") << "three.txt" << Status::Ok << "a";
        // A bare name is also looked for in subfolders, while the row below with "sub/" in the
        // name finds nothing: names may not carry a path.
        QTest::newRow("found in a subfolder") << "nested.txt" << Status::Ok << "n";
        QTest::newRow("missing") << "missing.txt" << Status::NoTextFile << "";
        QTest::newRow("empty name") << "" << Status::NoTextFile << "";
        QTest::newRow("name with a folder part") << "sub/nested.txt" << Status::NoTextFile << "";
        QTest::newRow("name that leaves the folder") << "../outside.txt" << Status::NoTextFile << "";
        QTest::newRow("a folder named like a text file") << "folder.txt" << Status::NoTextFile << "";
        // These two are marked but read all the same.
        QTest::newRow("suffix csv") << "notes.csv" << Status::NoTextFile << "x";
        QTest::newRow("two-part suffix") << "two.part.txt" << Status::NoTextFile << "x";
        QTest::newRow("suffix in capitals") << "SHOUT.TXT" << Status::NoTextFile << "x";
        // The limit itself is still allowed; the status changes from one byte more.
        QTest::newRow("exactly 1 MiB") << "exact.txt" << Status::Ok << "first";
        QTest::newRow("over 1 MiB") << "big.txt" << Status::TooBigTextFile << "first";
        QTest::newRow("sparse 2 GiB") << "sparse.txt" << Status::TooBigTextFile << "a";
        QTest::newRow("link to a text file") << "three-link.txt" << Status::Ok << "a";
        if (m_hasFifo) {
            QTest::newRow("a FIFO named like a text file") << "fifo.txt" << Status::NoTextFile << "";
            QTest::newRow("a link to a FIFO") << "fifo-link.txt" << Status::NoTextFile << "";
        }
    }

    void fileLookupAndStatus()
    {
        QFETCH(QString, name);
        QFETCH(Status, status);
        QFETCH(QString, content);

        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setFilename(name);

        // The name is kept as given even when no file is found for it.
        QCOMPARE(engine.filename(), name);
        QCOMPARE(owner.status(), status);
        QCOMPARE(engine.refreshContent(), content);
    }

    // A file over the limit is used as far as the limit: its lines beyond are never read.
    void bigFileIsReadUpToTheLimit()
    {
        const qint64 limit = Limitations::maximumTextFileSize();
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setFilename(QStringLiteral("big.txt"));

        QCOMPARE(engine.lastLine(), 2);
        // The second line ends where the limit cuts the file, with limit - 6 letters. As "last" is
        // never seen, the third printout wraps to the first line.
        QCOMPARE(printouts(engine, 3), (QStringList{"first", QString(limit - 6, QLatin1Char('x')), "first"}));
        QCOMPARE(owner.status(), Status::TooBigTextFile);
    }

    void hugeSparseFileIsReadUpToTheLimit()
    {
        const qint64 limit = Limitations::maximumTextFileSize();
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setFilename(QStringLiteral("sparse.txt"));

        QCOMPARE(owner.status(), Status::TooBigTextFile);
        // The line feed of the last line lies far beyond the limit and is never counted.
        QCOMPARE(engine.lastLine(), 3);
        QCOMPARE(engine.startLineValidator()->top(), 3);
        const QStringList contents = printouts(engine, 4);
        QCOMPARE(contents.mid(0, 2), (QStringList{"a", "b"}));
        // "a" and "b" with their line feeds take 4 bytes, so the third line is made of the limit -
        // 4 zero bytes up to the limit, each read as a null character.
        QCOMPARE(contents.at(2), QString(limit - 4, QChar(0)));
        QCOMPARE(contents.at(3), QStringLiteral("a"));

        engine.setStartLine(3);
        engine.setNumberOfLinesPerPrintout(2);
        QCOMPARE(engine.refreshContent().size(), limit - 4);
        engine.setPrintEntireFile(true);
        QCOMPARE(engine.refreshContent().size(), limit - 4);
    }

    // Reading reuses memory between engines and reads: engines reading in turn give each what it
    // gives alone, and a content already handed out never changes.
    void enginesReadingInTurnKeepTheirOwnLines()
    {
        // Large files stand next to small ones, and UTF-16 next to UTF-8, so that left-over bytes
        // or a decoder state from the previous engine would show in the next one's text.
        const QStringList files{"big.txt", "utf16le.txt", "crlf.txt", "sparse.txt", "utf8.txt"};
        constexpr int count = 5;
        QList<QStringList> alone;
        for (const QString& file : files) {
            FakeOwner owner(&m_project);
            TextFile engine(&owner);
            engine.setFilename(file);
            alone.append(printouts(engine, count));
        }

        // Engines hold plain pointers to their owners. The owners are declared first so that they
        // are destroyed last, and each sits in its own allocation so that its address survives the
        // growth of the vector.
        std::vector<std::unique_ptr<FakeOwner>> owners;
        std::vector<std::unique_ptr<TextFile>> engines;
        QList<QStringList> inTurn(files.size());
        for (const QString& file : files) {
            owners.push_back(std::make_unique<FakeOwner>(&m_project));
            engines.push_back(std::make_unique<TextFile>(owners.back().get()));
            engines.back()->setFilename(file);
        }
        for (int printout = 0; printout < count; ++printout) {
            for (qsizetype i = 0; i < files.size(); ++i) {
                // The first round reads without advancing, the same order as in printouts(), or
                // the two lists would be shifted by one.
                if (printout > 0)
                    engines[std::size_t(i)]->onNextPrintout();
                inTurn[i].append(engines[std::size_t(i)]->refreshContent());
            }
        }
        QCOMPARE(inTurn, alone);
    }

    void fileThatDoesNotOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("locked");

        // No read permission stops everyone but root.
        QTest::newRow("no read permission") << "locked.txt" << true;
        // Found, but not a regular file: it does not open for root either.
        if (m_hasFifo)
            QTest::newRow("a link to a FIFO") << "fifo-link.txt" << false;
    }

    void fileThatDoesNotOpen()
    {
        QFETCH(QString, name);
        QFETCH(bool, locked);

        const QString path = m_texts + QLatin1Char('/') + name;
        if (locked) {
            write("locked.txt", "a");
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            // File permissions do not bind every user. If the file opens anyway, the case cannot
            // be produced, so the row restores the permissions and is skipped.
            QFile probe(path);
            if (probe.open(QIODevice::ReadOnly)) {
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                QSKIP("this user reads files without read permission");
            }
        }

        RecordingOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setFilename(name);
        // Restored before the checks, because a failing check leaves the function at once and
        // would leave the file locked.
        if (locked)
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // The engine reports that the file does not open and then that there is no text file. The
        // owner's status alone would show only the second one, hence the recording owner.
        QCOMPARE(owner.history, (QList<Status>{Status::CannotOpenFile, Status::NoTextFile}));
        // The locked file is readable again at this point, and the content is still expected to be
        // empty.
        QCOMPARE(engine.refreshContent(), QString());
        QVERIFY(engine.validate().contains(Parameter::Filename));
    }

    void fileThatDisappearsEmptiesTheContent()
    {
        write("gone.txt", "a\nb");
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setFilename(QStringLiteral("gone.txt"));
        QCOMPARE(engine.refreshContent(), QStringLiteral("a"));

        QVERIFY(QFile::remove(m_texts + QStringLiteral("/gone.txt")));
        // The file was found and read before, so this shows that the next printout notices the
        // loss and does not go on with remembered text.
        engine.onNextPrintout();
        QCOMPARE(engine.refreshContent(), QString());
        QCOMPARE(owner.status(), Status::NoTextFile);
    }

    void settingAFileClearsOnlyFileStatuses_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("after");

        QTest::newRow("no text file") << Status::NoTextFile << Status::Ok;
        QTest::newRow("cannot open file") << Status::CannotOpenFile << Status::Ok;
        QTest::newRow("too big") << Status::TooBigTextFile << Status::Ok;
        QTest::newRow("data corruption stays") << Status::DataCorruption << Status::DataCorruption;
    }

    void settingAFileClearsOnlyFileStatuses()
    {
        QFETCH(Status, before);
        QFETCH(Status, after);

        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        // Puts a left-over status in place first. Finding a good file clears those about files,
        // while DataCorruption has another cause and has to stay.
        owner.setStatus(before);
        engine.setFilename(QStringLiteral("three.txt"));
        QCOMPARE(owner.status(), after);
    }

    void startOptionAtPrintStop_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("afterStop");

        QTest::newRow("StartLine goes back") << "StartLine" << "b";
        QTest::newRow("LastPrintedLine goes on") << "LastPrintedLine" << "d";
    }

    void startOptionAtPrintStop()
    {
        QFETCH(QString, mode);
        QFETCH(QString, afterStop);

        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setProperties(Settings{"five.txt", 2, 5, 1, 1, mode}.json());
        // Leaves the engine on "d", the third line of the window. StartLine has to go back to "b"
        // from here, and LastPrintedLine has to stay on "d".
        QCOMPARE(printouts(engine, 3), (QStringList{"b", "c", "d"}));

        engine.onPrintStart();
        // No onNextPrintout() is called between start and stop, so a change of content after the
        // stop comes from the start option alone.
        engine.onPrintoutFinish();
        engine.onPrintStop();
        QCOMPARE(engine.refreshContent(), afterStop);
        engine.onNextPrintout();
        QCOMPARE(engine.refreshContent(), afterStop == QLatin1String("b") ? QStringLiteral("c") : QStringLiteral("e"));
    }

    void resetGoesBackToTheStartLine()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setProperties(Settings{"ten.txt", 3, 8, 2, 2}.json());
        QCOMPARE(printouts(engine, 3), (QStringList{"c\nd", "e\nf", "g\nh"}));

        engine.reset();
        QCOMPARE(engine.refreshContent(), QStringLiteral("c\nd"));
        QCOMPARE(engine.getState(), lastReadLineState(2));
    }

    void stateOut()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        QCOMPARE(engine.getState(), lastReadLineState(0));

        engine.setProperties(Settings{"ten.txt", 4}.json());
        QCOMPARE(engine.getState(), lastReadLineState(3));
        engine.onNextPrintout();
        QCOMPARE(engine.getState(), lastReadLineState(4));
    }

    void stateIn_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("entireFile");
        QTest::addColumn<QJsonObject>("state");
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<int>("lastReadLine");

        const QJsonObject seven{{QStringLiteral("LastReadLine"), 7}};
        QTest::newRow("LastPrintedLine goes on at the saved line")
            << "LastPrintedLine" << false << seven << QStringList{"h", "i", "j", "b"} << 7;
        QTest::newRow("StartLine ignores the saved line")
            << "StartLine" << false << seven << QStringList{"b", "c"} << 1;
        QTest::newRow("whole file ignores the saved line")
            << "LastPrintedLine" << true << seven << QStringList(2, QStringLiteral("b\nc\nd\ne\nf\ng\nh\ni\nj")) << 1;
        QTest::newRow("saved line beyond the file starts over")
            << "LastPrintedLine" << false << QJsonObject{{QStringLiteral("LastReadLine"), 100}}
            << QStringList{"b", "c"} << 100;
        // Ten is within the file, whose final line feed makes 11 lines, but the next line would be
        // 11 and the window ends at 10.
        QTest::newRow("saved line past the window starts over")
            << "LastPrintedLine" << false << QJsonObject{{QStringLiteral("LastReadLine"), 10}}
            << QStringList{"b", "c"} << 10;
    }

    void stateIn()
    {
        QFETCH(QString, mode);
        QFETCH(bool, entireFile);
        QFETCH(QJsonObject, state);
        QFETCH(QStringList, contents);
        QFETCH(int, lastReadLine);

        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setProperties(Settings{"ten.txt", 2, 10, 1, 1, mode, entireFile}.json());
        engine.setState(state);

        // Checked before any content is read: a saved number that cannot be used is still reported
        // as it came in.
        QCOMPARE(engine.getState(), lastReadLineState(lastReadLine));
        QCOMPARE(printouts(engine, int(contents.size())), contents);
    }

    void savedLineOutlivesLaterUpdates()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setProperties(Settings{"ten.txt", 2}.json());
        engine.setState(QJsonObject{{QStringLiteral("LastReadLine"), 4}});
        engine.onNextPrintout();
        QCOMPARE(engine.refreshContent(), QStringLiteral("f"));

        engine.setNumberOfLinesPerPrintout(2);
        QCOMPARE(engine.refreshContent(), QStringLiteral("e\nf"));
    }

    void printEntireFile()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setProperties(Settings{"five.txt", 2, 4}.json());
        engine.setPrintEntireFile(true);

        QCOMPARE(engine.numberOfLinesPerPrintout(), 3);
        QCOMPARE(engine.lineStep(), 3);
        QCOMPARE(printouts(engine, 3), (QStringList{"b\nc\nd", "b\nc\nd", "b\nc\nd"}));

        engine.setPrintEntireFile(false);
        QCOMPARE(engine.numberOfLinesPerPrintout(), 1);
        QCOMPARE(engine.lineStep(), 1);
        QCOMPARE(engine.refreshContent(), QStringLiteral("b"));
    }

    void settersUpdateStepAndContent()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setFilename(QStringLiteral("five.txt"));
        engine.setNumberOfLinesPerPrintout(2);
        // Raising the lines per printout pulls the step up with it, so that lines are not printed
        // twice by accident of the default step of 1.
        QCOMPARE(engine.lineStep(), 2);
        engine.setLineStep(3);
        engine.setStartLine(2);
        engine.setLastLine(4);
        engine.setStartOption(Mode::StartLine);

        QCOMPARE(engine.startOption(), Mode::StartLine);
        QCOMPARE(engine.lineStep(), 3);
        // The window from 2 to 4 has 3 lines and the step is 3, so each printout begins at "b"
        // again.
        QCOMPARE(printouts(engine, 3), (QStringList{"b\nc", "b\nc", "b\nc"}));
    }

    void validators()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setProperties(Settings{"ten.txt", 3, 8, 2, 4}.json());

        // Copies the two numbers out, as the validators are temporaries that are gone after the
        // statement.
        const auto bounds = [](const std::unique_ptr<QIntValidator>& validator) {
            return std::pair{validator->bottom(), validator->top()};
        };
        QCOMPARE(bounds(engine.startLineValidator()), std::pair(1, 11));
        QCOMPARE(bounds(engine.lastLineValidator()), std::pair(3, 11));
        // The window from 3 to 8 has 6 lines, the upper bound for both the lines per printout and
        // the step. The step's lower bound is the 2 lines per printout.
        QCOMPARE(bounds(engine.numberOfLinesPerPrintoutValidator()), std::pair(1, 6));
        QCOMPARE(bounds(engine.lineStepValidator()), std::pair(2, 6));

        engine.setLastLine(2);
        QCOMPARE(bounds(engine.numberOfLinesPerPrintoutValidator()), std::pair(1, 1));
        QCOMPARE(bounds(engine.lineStepValidator()), std::pair(2, 1));
    }

    void validate_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<Parameters>("invalid");

        QTest::newRow("good") << Settings{"ten.txt", 2, 9, 2, 3} << Parameters{};
        QTest::newRow("last line of the file's end") << Settings{"ten.txt", 1, 11} << Parameters{};
        QTest::newRow("missing file") << Settings{"missing.txt", 0} << Parameters{Parameter::Filename};
        QTest::newRow("over 1 MiB") << Settings{"big.txt"} << Parameters{Parameter::Filename};
        QTest::newRow("csv file") << Settings{"notes.csv"} << Parameters{Parameter::Filename};
        QTest::newRow("start line 0") << Settings{"ten.txt", 0, 5} << Parameters{Parameter::StartLine};
        QTest::newRow("last line before the start line")
            << Settings{"ten.txt", 5, 4} << Parameters{Parameter::LastLine};
        QTest::newRow("start line beyond the file")
            << Settings{"three.txt", 5, 3} << Parameters{Parameter::LastLine, Parameter::StartLine};
        // The window has 4 lines. Five lines per printout are too many, and they raise the step to
        // 5, so the step is listed too. The lists are compared in order, so the entries must stand
        // as validate() gives them.
        QTest::newRow("more lines per printout than the window")
            << Settings{"ten.txt", 1, 4, 5} << Parameters{Parameter::LineStep, Parameter::NumberOfLinesPerPrintout};
        QTest::newRow("step beyond the window") << Settings{"ten.txt", 1, 4, 1, 5} << Parameters{Parameter::LineStep};
        QTest::newRow("whole file checks only the lines")
            << Settings{"ten.txt", 5, 4, 1, 1, "LastPrintedLine", true} << Parameters{Parameter::LastLine};
    }

    void validate()
    {
        QFETCH(Settings, settings);
        QFETCH(Parameters, invalid);

        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        engine.setProperties(settings.json());
        const Status status = owner.status();

        QCOMPARE(engine.validate(), invalid);
        // Validating only reports: it must leave the owner's status as it was.
        QCOMPARE(owner.status(), status);
    }

    void jsonRoundTrip()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        const Settings settings{"ten.txt", 2, 1000000, 2, 3, "StartLine"};
        QVERIFY(engine.setProperties(settings.json()));

        QJsonObject expected = settings.json();
        // The last line is written as limited to the file, ten lines plus the empty one after the
        // final line feed, not as the 1000000 that was read.
        expected[QStringLiteral("LastLine")] = 11;
        QCOMPARE(engine.toJson(), expected);

        FakeOwner copyOwner(&m_project);
        TextFile copy(&copyOwner);
        QVERIFY(copy.setProperties(engine.toJson()));
        QCOMPARE(copy.toJson(), expected);
        QCOMPARE(copy.refreshContent(), engine.refreshContent());
        QCOMPARE(copyOwner.status(), Status::Ok);
    }

    void refusedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");

        // Undefined stands for an absent key: the test then removes the key instead of setting a
        // value.
        const QJsonValue missing = QJsonValue::Undefined;
        QTest::newRow("Filename missing") << "Filename" << missing;
        QTest::newRow("Filename a number") << "Filename" << QJsonValue(3);
        QTest::newRow("StartLine missing") << "StartLine" << missing;
        QTest::newRow("StartLine a fraction") << "StartLine" << QJsonValue(2.5);
        QTest::newRow("LastLine a text") << "LastLine" << QJsonValue(QStringLiteral("5"));
        QTest::newRow("LineStep missing") << "LineStep" << missing;
        QTest::newRow("NumberOfLinesPerPrintout null") << "NumberOfLinesPerPrintout" << QJsonValue(QJsonValue::Null);
        QTest::newRow("StartMode unknown") << "StartMode" << QJsonValue(QStringLiteral("Sometimes"));
        QTest::newRow("StartMode a number") << "StartMode" << QJsonValue(1);
        QTest::newRow("PrintFromStartToLast a number") << "PrintFromStartToLast" << QJsonValue(1);
    }

    void refusedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);

        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        // Loads good values that differ from the second object in nearly every key, so it can be
        // seen whether a key was applied or kept its old value.
        engine.setProperties(Settings{"five.txt", 1, 5, 1, 1, "StartLine"}.json());

        QJsonObject json = Settings{"ten.txt", 2, 9, 2, 3, "StartLine", false}.json();
        if (value.isUndefined())
            json.remove(key);
        else
            json[key] = value;
        QVERIFY(!engine.setProperties(json));
        QCOMPARE(owner.status(), Status::DataCorruption);

        // The other keys are applied; a refused one keeps the value it had.
        const QJsonObject before = Settings{"five.txt", 1, 5, 1, 1, "StartLine"}.json();
        QJsonObject expected = json;
        expected[key] = before.value(key);
        // An unknown text does not keep the old StartLine but falls back to LastPrintedLine, while
        // a value that is no text, like 1, leaves the mode alone.
        if (key == QLatin1String("StartMode") && value.isString())
            expected[key] = QStringLiteral("LastPrintedLine");
        // The kept file has 5 lines, and a kept step of 1 grows to the 2 lines per printout.
        if (key == QLatin1String("Filename"))
            expected[QStringLiteral("LastLine")] = 5;
        if (key == QLatin1String("LineStep"))
            expected[key] = 2;
        QCOMPARE(engine.toJson(), expected);
    }

    void setPropertiesClearsFileStatuses_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("after");

        QTest::newRow("no text file") << Status::NoTextFile << Status::Ok;
        QTest::newRow("cannot open file") << Status::CannotOpenFile << Status::Ok;
        QTest::newRow("data corruption stays") << Status::DataCorruption << Status::DataCorruption;
    }

    void setPropertiesClearsFileStatuses()
    {
        QFETCH(Status, before);
        QFETCH(Status, after);

        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        owner.setStatus(before);
        QVERIFY(engine.setProperties(Settings{"three.txt"}.json()));
        // A true result says that the JSON was accepted, not that the status is Ok: an earlier
        // DataCorruption is still there.
        QCOMPARE(owner.status(), after);
    }

    void engineWithoutOwner()
    {
        std::unique_ptr<VariableContent> made =
            makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType::TextFile, nullptr);
        QVERIFY(made);
        QCOMPARE(made->variableType(), ObjectInterface::PrintoutsObjectVariableType::TextFile);
        // The factory returns the base for variable contents, so the cast reaches the text file
        // interface of the same object. The pointer does not own it; made has to outlive its use.
        auto* engine = dynamic_cast<TextFileInterface*>(made.get());
        QVERIFY(engine);

        // No owner, no project, no folder: nothing is found and nothing is reported.
        engine->setFilename(QStringLiteral("three.txt"));
        made->onNextPrintout();
        engine->reset();
        QCOMPARE(made->refreshContent(), QString());
        QCOMPARE(engine->validate(), Parameters{Parameter::Filename});
    }

    void newEngine()
    {
        FakeOwner owner(&m_project);
        TextFile engine(&owner);
        // Without a file there is nothing to limit the last line to, so the default of 1000000 is
        // still there.
        QCOMPARE(engine.toJson(), Settings{}.json());
        QCOMPARE(engine.refreshContent(), QString());
        // A new engine has no file name and still reports Ok; the status NoTextFile comes once an
        // empty name is set.
        QCOMPARE(owner.status(), Status::Ok);
        QVERIFY(!engine.isGlobal());
    }

    void filenameValidation_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");

        // These are full paths, not names to look up, and the answer is stricter than reading:
        // notes.csv is refused here although an engine still prints its lines.
        QTest::newRow("txt file") << m_texts + "/three.txt" << true;
        QTest::newRow("empty file") << m_texts + "/empty.txt" << true;
        QTest::newRow("exactly 1 MiB") << m_texts + "/exact.txt" << true;
        QTest::newRow("over 1 MiB") << m_texts + "/big.txt" << false;
        QTest::newRow("empty path") << QString() << false;
        QTest::newRow("missing") << m_texts + "/missing.txt" << false;
        QTest::newRow("suffix in capitals") << m_texts + "/SHOUT.TXT" << false;
        QTest::newRow("two-part suffix") << m_texts + "/two.part.txt" << false;
        QTest::newRow("csv") << m_texts + "/notes.csv" << false;
        QTest::newRow("folder") << m_texts + "/folder.txt" << false;
        QTest::newRow("sparse 2 GiB") << m_texts + "/sparse.txt" << false;
        QTest::newRow("link to a text file") << m_texts + "/three-link.txt" << true;
        if (m_hasFifo) {
            QTest::newRow("FIFO") << m_texts + "/fifo.txt" << false;
            QTest::newRow("link to a FIFO") << m_texts + "/fifo-link.txt" << false;
            QTest::newRow("link to a device") << m_root.filePath(QStringLiteral("zero.txt")) << false;
        }
    }

    void filenameValidation()
    {
        QFETCH(QString, path);
        QFETCH(bool, valid);

        QCOMPARE(TextFile::filenameValidation(path), valid);
        // Both functions are held to the same table so that they cannot drift apart.
        QCOMPARE(Limitations::textFileValidation(path), valid);
    }

private:
    // Truncates an existing file, so a test can write its file again. The bytes go out unchanged,
    // without text mode, which keeps the line ends of the samples exact.
    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(m_texts + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Removes the folder with all sample files when the test object is destroyed.
    QTemporaryDir m_root;
    QString m_texts;
    bool m_hasFifo = false;
    // Shared by the owners of all tests; engines and owners are locals of the tests and are gone
    // before it.
    FakeProject m_project{1000, 1000};
};

// Supplies main(). The include after it is needed because the class with Q_OBJECT is declared in a
// source file, so its generated code has to be compiled here.
QTEST_MAIN(TestTextFile)
#include "tst_textfile.moc"
