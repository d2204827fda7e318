/*
 * Checks LegalInfo, a list model of 16 components with name, version, licence and address, and the
 * ComponentVersions functions that turn packed numbers into version texts. Most cases are table
 * driven and read a fresh model through data() by row and role, so the row numbers in the tables
 * are tied to the model's order. Licence pages come from compiled-in resources, while the PHP
 * version in row 6 stays empty until queryInterpreterVersion has run an interpreter and
 * dataChanged arrives. Two cases take their expected versions from the machine itself and skip
 * where it cannot supply them.
 */
#include "componentversions.h"
#include "legalinfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString releaseVersion = QStringLiteral("\\d+\\.\\d+\\.\\d+(\\.\\d+)?");

// The target serves as both address and visible text. Both places are filled by one arg call, so a
// percent sign and digit inside the target would not be replaced in turn.
QString link(const QString &target)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target, target);
}

} // namespace

class TestLegalInfo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table of a case by its name plus _data, so the two must be renamed
    // together.
    void rows_data();
    void rows();
    void rowCountAndRoleNames();
    void invalidRequests_data();
    void invalidRequests();
    void licenceTexts_data();
    void licenceTexts();
    void licenceFolderHoldsExactlyTheNamedFiles();
    void sharedLicenceFileGivesSameText_data();
    void sharedLicenceFileGivesSameText();
    void licenceTextIsDecodedAsUtf8();
    void missingLicenceResourceGivesEmptyText();
    void zintVersionText_data();
    void zintVersionText();
    void packedVersionText_data();
    void packedVersionText();
    void versionsOfTheLoadedLibraries_data();
    void versionsOfTheLoadedLibraries();
    void interpreterVersion_data();
    void interpreterVersion();
    void interpreterIsAskedOnce();
};

void TestLegalInfo::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("versionPattern");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QString>("url");

    // Escaping keeps the dots literal, so the pattern for 2.37 does not accept 2x37.
    const auto exactly = [](const QString &text) { return QRegularExpression::escape(text); };

    // qVersion reports the Qt library loaded at run time, which may be newer than the one compiled
    // against.
    QTest::newRow("Qt, the version running") << 0 << "Qt" << exactly(QString::fromLatin1(qVersion()))
                                             << "LGPL 3" << "https://www.qt.io/";
    QTest::newRow("libarchive") << 1 << "libarchive" << releaseVersion << "libarchive License"
                                << "https://www.libarchive.org/";
    QTest::newRow("zint") << 2 << "zint" << releaseVersion << "zint License" << "https://www.zint.org.uk/";
    QTest::newRow("libpng") << 3 << "libpng" << releaseVersion << "libpng License"
                            << "http://www.libpng.org/pub/png/libpng.html";
    QTest::newRow("zlib") << 4 << "zlib" << releaseVersion << "zlib License" << "https://zlib.net/";
    QTest::newRow("openssl") << 5 << "openssl" << releaseVersion << "Apache License v2"
                             << "https://www.openssl.org/";
    // An empty pattern, once anchored in rows(), matches only an empty text, so this row demands
    // that no version is shown yet.
    QTest::newRow("php, before the interpreter is asked")
        << 6 << "php" << QString() << "PHP License V3.01" << "https://www.php.net/";
    // The Noto files the program ships are published under the Open Font License.
    QTest::newRow("Noto Fonts: no version, no address")
        << 7 << "Noto Fonts" << QString() << "SIL Open Font License 1.1" << QString();
    QTest::newRow("Croscore Fonts: no version, no address")
        << 8 << "Croscore Fonts" << QString() << "SIL Open Font License 1.1" << QString();
    QTest::newRow("DejaVu Fonts") << 9 << "DejaVu Fonts" << exactly("2.37") << "Bitstream Vera License"
                                  << "https://dejavu-fonts.github.io/";
    QTest::newRow("Liberation Fonts") << 10 << "Liberation Fonts" << exactly("2.1.5") << "SIL Open Font License 1.1"
                                      << "https://github.com/liberationfonts/liberation-fonts";
    QTest::newRow("GNU FreeFont") << 11 << "GNU FreeFont" << exactly("20120503") << "GPL 3 with font exception"
                                  << "https://www.gnu.org/software/freefont/";
    QTest::newRow("Go Fonts") << 12 << "Go Fonts" << exactly("20170330") << "BSD 3-Clause License"
                              << "https://go.dev/blog/go-fonts";
    QTest::newRow("Hack") << 13 << "Hack" << exactly("3.003") << "MIT License and Bitstream Vera License"
                          << "https://sourcefoundry.org/hack/";
    QTest::newRow("Carlito") << 14 << "Carlito" << exactly("20220224") << "SIL Open Font License 1.1"
                             << "https://github.com/googlefonts/carlito";
    QTest::newRow("Caladea") << 15 << "Caladea" << exactly("20200211") << "SIL Open Font License 1.1"
                             << "https://github.com/huertatipografica/Caladea";
}

void TestLegalInfo::rows()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, versionPattern);
    QFETCH(QString, licence);
    QFETCH(QString, url);

    LegalInfo model;
    const QModelIndex index = model.index(row, 0);

    // Each role has to give a string even where there is nothing to show, so that an empty version
    // or address is an empty text and not an invalid value.
    for (const int role : {int(LegalInfo::NameRole), int(LegalInfo::VersionRole), int(LegalInfo::LicenceRole),
                           int(LegalInfo::LicenceDetailsRole), int(LegalInfo::UrlRole)}) {
        QCOMPARE(model.data(index, role).metaType(), QMetaType::fromType<QString>());
    }
    QCOMPARE(model.data(index, LegalInfo::NameRole).toString(), name);
    const QString version = model.data(index, LegalInfo::VersionRole).toString();
    // Anchoring makes the pattern cover the whole version; otherwise 2.1.5 would also be found
    // inside 12.1.50.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(versionPattern)).match(version).hasMatch(),
             qPrintable(version));
    // The licence link targets the licence name itself: the dialog opens the text, not a web page.
    QCOMPARE(model.data(index, LegalInfo::LicenceRole).toString(), link(licence));
    // A row without an address gives plain empty text, not a link with an empty target.
    QCOMPARE(model.data(index, LegalInfo::UrlRole).toString(), url.isEmpty() ? QString() : link(url));
}

void TestLegalInfo::rowCountAndRoleNames()
{
    LegalInfo model;
    QCOMPARE(model.rowCount(), 16);
    // The model is flat: a valid row used as parent has no children.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    // Written as numbers to pin the values themselves: Qt::UserRole is 256, and the five roles run
    // from there to 260.
    const QHash<int, QByteArray> expected{
        {256, "name"}, {257, "version"}, {258, "licence"}, {259, "licenceDetails"}, {260, "url"}};
    QCOMPARE(model.roleNames(), expected);
    QCOMPARE(LegalInfo().roleNames(), expected);
}

void TestLegalInfo::invalidRequests_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");

    // The first number after the last role, 260.
    QTest::newRow("role 261") << 0 << 0 << 261;
    QTest::newRow("display role") << 0 << 0 << int(Qt::DisplayRole);
    // Rows run from 0 to 15, so this is one past the end.
    QTest::newRow("row 16") << 16 << 0 << int(LegalInfo::NameRole);
    QTest::newRow("row -1") << -1 << 0 << int(LegalInfo::NameRole);
    QTest::newRow("column 1") << 0 << 1 << int(LegalInfo::NameRole);
}

void TestLegalInfo::invalidRequests()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);

    LegalInfo model;
    // Either index() or data() may turn the request down; the case only asks that an invalid value
    // comes out.
    QVERIFY(!model.data(model.index(row, column), role).isValid());
    QVERIFY(!model.data(QModelIndex(), LegalInfo::NameRole).isValid());
}

// Each row names words that its page must contain, so a page attached to the wrong component is
// noticed. Rows sharing a page look for different words where the page has a heading for each, as
// with Carlito and Caladea.
void TestLegalInfo::licenceTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expectedWords");

    QTest::newRow("Qt") << 0 << "GNU LESSER GENERAL PUBLIC LICENSE";
    QTest::newRow("libarchive") << 1 << "Tim Kientzle";
    QTest::newRow("zint") << 2 << "Robin Stuart";
    QTest::newRow("libpng") << 3 << "Glenn Randers-Pehrson";
    QTest::newRow("zlib") << 4 << "Jean-loup Gailly";
    QTest::newRow("openssl") << 5 << "Apache License";
    QTest::newRow("php") << 6 << "The PHP License, version 3.01";
    QTest::newRow("Noto Fonts") << 7 << "SIL Open Font License";
    QTest::newRow("Croscore Fonts") << 8 << "SIL Open Font License";
    QTest::newRow("DejaVu Fonts") << 9 << "Bitstream Vera is a trademark";
    QTest::newRow("Liberation Fonts") << 10 << "SIL OPEN FONT LICENSE Version 1.1";
    QTest::newRow("GNU FreeFont") << 11 << "Special Font Exception";
    // The role returns HTML source, so the ampersand is looked for in its escaped form.
    QTest::newRow("Go Fonts") << 12 << "Bigelow &amp; Holmes";
    QTest::newRow("Hack") << 13 << "MIT (Expat) License";
    QTest::newRow("Carlito") << 14 << "<h3>Carlito</h3>";
    QTest::newRow("Caladea") << 15 << "<h3>Caladea</h3>";
}

void TestLegalInfo::licenceTexts()
{
    QFETCH(int, row);
    QFETCH(QString, expectedWords);

    LegalInfo model;
    const QString text = model.data(model.index(row, 0), LegalInfo::LicenceDetailsRole).toString();
    // The start is compared untrimmed, so nothing may come before the doctype, while white space
    // after the closing tag is allowed.
    QVERIFY(text.startsWith(QLatin1String("<!DOCTYPE html>")));
    QVERIFY(text.trimmed().endsWith(QLatin1String("</html>")));
    QVERIFY2(text.contains(expectedWords), qPrintable(expectedWords));
}

void TestLegalInfo::licenceFolderHoldsExactlyTheNamedFiles()
{
    // Sorting by name puts capitals before small letters, so Noto.html comes ahead of
    // libarchive.html. The list has 14 names for 16 rows, because two pages serve two rows each; a
    // file added to or dropped from the resource has to be changed here too.
    const QStringList files = QDir(QStringLiteral(":/licences/licences")).entryList(QDir::Files, QDir::Name);
    const QStringList expected{"APACHE_2.0.html", "Crosextra.html", "DejaVu.html",     "FreeFont.html",
                               "GoFonts.html",    "Hack.html",      "LGPL_V3.html",    "Liberation.html",
                               "Noto.html",       "libarchive.html", "libpng.html",    "php.html",
                               "zint.html",       "zlib.html"};
    QCOMPARE(files, expected);
    // A floor of 1000 bytes catches a page that was packed empty or cut short.
    for (const QString &name : files)
        QVERIFY2(QFileInfo(QStringLiteral(":/licences/licences/") + name).size() > 1000, qPrintable(name));
}

void TestLegalInfo::sharedLicenceFileGivesSameText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("sameAs");
    QTest::newRow("Croscore shares Noto's page") << 8 << 7;
    QTest::newRow("Caladea shares Carlito's page") << 15 << 14;
}

void TestLegalInfo::sharedLicenceFileGivesSameText()
{
    QFETCH(int, row);
    QFETCH(int, sameAs);
    LegalInfo model;
    const QString shared = model.data(model.index(sameAs, 0), LegalInfo::LicenceDetailsRole).toString();
    // Without this, two missing pages would compare equal as empty texts.
    QVERIFY(!shared.isEmpty());
    QCOMPARE(model.data(model.index(row, 0), LegalInfo::LicenceDetailsRole).toString(), shared);
    // Every other row has a page of its own.
    for (int other = 0; other < model.rowCount(); ++other) {
        // Leaves out the pair itself; any further row with the same text would mean that a page
        // was attached to a wrong component.
        if (other != row && other != sameAs)
            QVERIFY(model.data(model.index(other, 0), LegalInfo::LicenceDetailsRole).toString() != shared);
    }
}

void TestLegalInfo::licenceTextIsDecodedAsUtf8()
{
    LegalInfo model;
    const QString zint = model.data(model.index(2, 0), LegalInfo::LicenceDetailsRole).toString();
    // The registered sign U+00AE is the two bytes C2 AE in UTF-8. Decoded as Latin-1 they would
    // become two characters and the text would not be found.
    QVERIFY(zint.contains(QStringLiteral("Unicode\u00AE, Inc")));
}

void TestLegalInfo::missingLicenceResourceGivesEmptyText()
{
    LegalInfo model;
    // Unregisters the compiled-in pages while the model already exists, so the reads below have to
    // cope with files that are gone.
    Q_CLEANUP_RESOURCE(tarvello_licences);
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, 0), LegalInfo::LicenceDetailsRole).toString();
    // The pages are registered again before anything is checked: a failing QVERIFY leaves the
    // function at once, and later cases would then find no licences.
    Q_INIT_RESOURCE(tarvello_licences);

    for (const QString &text : std::as_const(texts))
        QVERIFY(text.isEmpty());
    // The same model finds its page again, so the empty result was not kept.
    QVERIFY(!model.data(model.index(0, 0), LegalInfo::LicenceDetailsRole).toString().isEmpty());
}

void TestLegalInfo::zintVersionText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("release 2.11.1") << 21101 << "2.11.1";
    QTest::newRow("release 2.13.0") << 21300 << "2.13.0";
    QTest::newRow("development 2.12.0.9") << 21209 << "2.12.0.9";
    QTest::newRow("development 2.11.1.9") << 21119 << "2.11.1.9";
}

void TestLegalInfo::zintVersionText()
{
    QFETCH(int, number);
    QFETCH(QString, text);

    QCOMPARE(ComponentVersions::zintText(number), text);
}

// The parts are the digits of the number in base factor. With 100, 10639 splits into 1, 6 and 39;
// with 1000, 3006002 splits into 3, 6 and 2. The rows ending in 4 and 10 show that a part loses
// its leading zero but keeps a trailing one.
void TestLegalInfo::packedVersionText_data()
{
    QTest::addColumn<qulonglong>("number");
    QTest::addColumn<qulonglong>("factor");
    QTest::addColumn<QString>("text");

    // The casts give each value the exact type of its column, which Qt Test checks at run time.
    QTest::newRow("libpng 1.6.39") << qulonglong(10639) << qulonglong(100) << "1.6.39";
    QTest::newRow("libpng 1.6.4") << qulonglong(10604) << qulonglong(100) << "1.6.4";
    QTest::newRow("libarchive 3.6.2") << qulonglong(3006002) << qulonglong(1000) << "3.6.2";
    QTest::newRow("libarchive 3.7.10") << qulonglong(3007010) << qulonglong(1000) << "3.7.10";
}

void TestLegalInfo::packedVersionText()
{
    QFETCH(qulonglong, number);
    QFETCH(qulonglong, factor);
    QFETCH(QString, text);

    QCOMPARE(ComponentVersions::packedText(number, factor, 3), text);
}

void TestLegalInfo::versionsOfTheLoadedLibraries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("fileNamePattern");

    // The file of the copy in the process names its release: libpng16.so.16.39.0 is 1.6.39.
    QTest::newRow("libpng") << 3 << "/libpng(\\d)(\\d)\\.so\\.\\d+\\.(\\d+)\\.\\d+$";
    // A file named libz.so.1.2.13 gives 1.2.13. Both patterns need exactly three groups, as the
    // case joins them with dots.
    QTest::newRow("zlib") << 4 << "/libz\\.so\\.(\\d+)\\.(\\d+)\\.(\\d+)$";
}

// The rows name the releases the process has loaded, read here from the loaded files' names.
void TestLegalInfo::versionsOfTheLoadedLibraries()
{
    QFETCH(int, row);
    QFETCH(QString, fileNamePattern);

    // Linux lists the files mapped into the process here; on a system without this file the case
    // is skipped.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        QSKIP("The loaded libraries cannot be listed here.");
    const QRegularExpression pattern(fileNamePattern);
    QString expected;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // The path starts at the first slash of a line. A mapping without a path names no existing
        // file, so canonicalFilePath gives an empty text that matches nothing. For the others
        // links are resolved, so a short name such as libz.so.1 becomes the full one with the
        // release.
        const QString path = QFileInfo(QString::fromLocal8Bit(line.mid(line.indexOf('/')))).canonicalFilePath();
        const QRegularExpressionMatch match = pattern.match(path);
        if (match.hasMatch()) {
            expected = QStringLiteral("%1.%2.%3").arg(match.captured(1), match.captured(2), match.captured(3));
            break;
        }
    }
    // A statically linked library, or one whose file name lacks the release, leaves nothing to
    // compare with.
    if (expected.isEmpty())
        QSKIP("The library is not loaded from a file named after its release.");

    LegalInfo model;
    QCOMPARE(model.data(model.index(row, 0), LegalInfo::VersionRole).toString(), expected);
}

void TestLegalInfo::interpreterVersion_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("expected");

    // The spaces and the newline from echo have to be trimmed away.
    QTest::newRow("an interpreter's version") << "echo ' 8.2.7 '" << true << "8.2.7";
    QTest::newRow("a version with a suffix") << "printf '8.3.0RC1'" << true << "8.3.0RC1";
    QTest::newRow("markup instead of a version") << "echo '<b>8.2.7</b>'" << false << QString();
    QTest::newRow("a warning before the version") << "echo 'Warning: x'; echo 8.2.7" << false << QString();
    // The output alone would pass as a version, so this row shows that the exit code counts as
    // well.
    QTest::newRow("a failing interpreter") << "echo 8.2.7; exit 1" << false << QString();
    QTest::newRow("no interpreter") << QString() << false << QString();
}

// Shown only once the interpreter answered with a version; anything else leaves the row empty.
void TestLegalInfo::interpreterVersion()
{
    QFETCH(QString, script);
    QFETCH(bool, answers);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString interpreter = folder.filePath(QStringLiteral("php"));
    if (script.isEmpty()) {
        interpreter = folder.filePath(QStringLiteral("missing"));
    } else {
        QFile file(interpreter);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A shell script plays the interpreter; it ignores its arguments and prints what the row
        // asks for.
        file.write(QStringLiteral("#!/bin/sh\n%1\n").arg(script).toUtf8());
        // Closed before it is run: this flushes the script, and Linux refuses to execute a file
        // that is still open for writing.
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }

    LegalInfo model;
    model.setPhpInterpreter(interpreter);
    // Watches from before the query, as the answer arrives later through the event loop.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.queryInterpreterVersion();
    if (answers) {
        // Returns as soon as the signal comes; the five seconds are only the upper limit for a
        // slow start.
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 6);
    } else {
        // Nothing marks a rejected answer, so this can only wait the whole half second and see no
        // signal.
        QVERIFY(!changed.wait(500));
    }
    QCOMPARE(model.data(model.index(6, 0), LegalInfo::VersionRole).toString(), expected);
}

// The program's own interpreter, asked once: its version is the one it reports to anyone.
void TestLegalInfo::interpreterIsAskedOnce()
{
    const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
    if (php.isEmpty())
        QSKIP("No PHP interpreter here.");
    QProcess asked;
    // The expected version comes from asking the same kind of interpreter directly, so the case
    // does not depend on which PHP is installed.
    asked.start(php, {QStringLiteral("-r"), QStringLiteral("echo PHP_VERSION;")});
    QVERIFY(asked.waitForFinished(5000));
    const QString version = QString::fromLatin1(asked.readAllStandardOutput()).trimmed();
    QVERIFY(!version.isEmpty());

    LegalInfo model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.queryInterpreterVersion();
    // The event loop has not run since the first call, so this one is made while that answer is
    // still pending.
    model.queryInterpreterVersion();
    QVERIFY(changed.wait(5000));
    QCOMPARE(model.data(model.index(6, 0), LegalInfo::VersionRole).toString(), version);
    // Leaves time for a second answer, which would show up as another signal.
    QVERIFY(!changed.wait(300));
    QCOMPARE(changed.size(), 1);
}

// Only a core application is created, so the case needs no display.
QTEST_GUILESS_MAIN(TestLegalInfo)
#include "tst_legalinfo.moc"
