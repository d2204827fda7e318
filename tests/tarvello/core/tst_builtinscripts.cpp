#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString builtInFolder = u":/scripts/scripts"_s;
}

// The built-in scripts run by the real PHP interpreter, called the way the library calls it.
class TestBuiltInScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resourcesHoldTheThreeFiles();
    void run_data();
    void run();
    void missingResultFileFails();

private:
    // Runs a copied script as "php -f script -- input result"; the exit code, or -1 when it did not finish.
    int runScript(const QStringList& arguments);

    QTemporaryDir m_folder;
    QString m_php;
};

void TestBuiltInScripts::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // PHP cannot read Qt resources: the scripts run from copies, as they do in a library.
    const QStringList names = QDir(builtInFolder).entryList(QDir::Files);
    for (const QString& name : names)
        QVERIFY(QFile::copy(builtInFolder + u'/' + name, m_folder.filePath(name)));
    m_php = QStandardPaths::findExecutable(u"php"_s);
}

void TestBuiltInScripts::resourcesHoldTheThreeFiles()
{
    QCOMPARE(QDir(builtInFolder).entryList(QDir::Files, QDir::Name),
             QStringList({u"ORVIKFunctions.inc"_s, u"ToLower.php"_s, u"ToUpper.php"_s}));
}

int TestBuiltInScripts::runScript(const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_folder.path());
    process.start(m_php, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void TestBuiltInScripts::run_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ToUpper: mixed letters and digits") << u"ToUpper.php"_s << u"Label 12 abc"_s << u"LABEL 12 ABC"_s;
    QTest::newRow("ToLower: mixed letters and digits") << u"ToLower.php"_s << u"Label 12 ABC"_s << u"label 12 abc"_s;
    QTest::newRow("ToUpper: input shaped like an option") << u"ToUpper.php"_s << u"-r x"_s << u"-R X"_s;
    QTest::newRow("ToLower: empty input") << u"ToLower.php"_s << QString() << QString();
}

void TestBuiltInScripts::run()
{
    QFETCH(QString, script);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    if (m_php.isEmpty())
        QSKIP("no php interpreter on this machine");

    const QString result = m_folder.filePath(u"result.txt"_s);
    QFile::remove(result);
    QCOMPARE(runScript({u"-f"_s, m_folder.filePath(script), u"--"_s, input, result}), 0);
    QFile file(result);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
}

void TestBuiltInScripts::missingResultFileFails()
{
    if (m_php.isEmpty())
        QSKIP("no php interpreter on this machine");
    // A result path in a folder that does not exist: the script must say so by its exit code.
    const QString result = m_folder.filePath(u"missing/result.txt"_s);
    QCOMPARE(runScript({u"-f"_s, m_folder.filePath(u"ToUpper.php"_s), u"--"_s, u"abc"_s, result}), 1);
    QCOMPARE(runScript({u"-f"_s, m_folder.filePath(u"ToLower.php"_s), u"--"_s, u"abc"_s}), 1);
}

QTEST_GUILESS_MAIN(TestBuiltInScripts)
#include "tst_builtinscripts.moc"
