/*
 * Checks how Script resolves a script name, runs the PHP interpreter on some input and reports
 * trouble through its owner's status. Small PHP scripts are written into one temporary folder and
 * leave their results in another, both shared by the tests through one fake project. A test gives
 * a Script a fresh owner, sets the name, calls run() and compares the returned text and the
 * status. The expected fallback is the same throughout: a run that fails hands its input back
 * unchanged. The tests need the setup in initTestCase(), which Qt Test calls first.
 */
#include "interfaces/variablecontenttoobjectinterface.h"
#include "project/projectmanager.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "support/scripttimelimit.h"
#include "variables/script.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/types.h>

#include <cerrno>
#include <csignal>
#endif

using Status = ObjectInterface::ObjectStatus;

namespace {

#ifdef Q_OS_UNIX
// Longer than the program's time limit: a child ended with its script cannot have written its marker yet.
constexpr std::chrono::seconds childSleep{2};

// Signal 0 delivers nothing and only asks whether the pid can be signalled. Only ESRCH counts as
// gone: EPERM would mean that the process exists under another user. A child that has ended but is
// not yet reaped still answers, so a caller has to poll.
bool processIsGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}
#endif

}

// Qt Test runs the private slots as tests and feeds each the rows of the slot with the same name
// plus _data. Helpers therefore belong under the plain private section, where they are not taken
// for tests.
class TestScript : public QObject
{
    Q_OBJECT

private slots:
    // A failure here keeps the other tests from running, so they can rely on the interpreter path
    // and both folders.
    void initTestCase()
    {
        m_php = QStandardPaths::findExecutable(QStringLiteral("php"));
        QVERIFY2(!m_php.isEmpty(), "the PHP command-line interpreter (Debian package php-cli) is not installed");
        QVERIFY(m_scripts.isValid());
        QVERIFY(m_tmp.isValid());

        // The scripts share one calling convention: $argv[1] is the input text and $argv[2] the
        // path of the file to write the result to.
        writeScript("upper.php", "<?php file_put_contents($argv[2], strtoupper($argv[1]));");
        writeScript("echo.php", "<?php file_put_contents($argv[2], $argv[1]);");
        // The doubled backslashes leave \r\n for PHP to expand inside its double quotes, so the
        // file holds a, CR, LF, b.
        writeScript("crlf.php", "<?php file_put_contents($argv[2], \"a\\r\\nb\");");
        writeScript("empty.php", "<?php file_put_contents($argv[2], '');");
        // Writes a result all the same: only exit code 0 counts.
        writeScript("fail.php", "<?php file_put_contents($argv[2], 'written'); exit(1);");
        writeScript("silent.php", "<?php exit(0);");
        // Two seconds lie between the two limits that timeLimit() tries, so the same script is
        // stopped under one and finishes under the other.
        writeScript("sleep.php", "<?php sleep(2); file_put_contents($argv[2], 'late');");
        // getenv() gives false for an unset variable, and var_export() turns that into the word
        // false, which can be told apart from an empty value.
        writeScript("environment.php",
                    "<?php file_put_contents($argv[2], var_export(getenv('TESSEN_SECRET'), true) . '|' . getcwd());");
        // These two must exist, or their rows in setName_data() would meet NoScript instead of
        // InvalidScript.
        writeScript("shout.PHP", "<?php");
        writeScript("helper.inc.php", "<?php");

        // The ProjectManager is a temporary, gone at the end of this statement, so the tests
        // depend on the path being kept outside the object.
        ProjectManager().setScriptsFilesDirectoryPath(m_scripts.path());
        m_project.setPhpInterpreterPath(m_php);
        m_project.setTmpPath(m_tmp.path() + QLatin1Char('/'));
    }

    // Interpreter 1 is what a usable PHP script resolves to, and 0 means nothing to run. An empty
    // name is a valid choice of no script, hence 0 together with Ok.
    void setName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interpreter");
        QTest::addColumn<Status>("status");

        QTest::newRow("php script") << "upper.php" << 1 << Status::Ok;
        QTest::newRow("empty name") << "" << 0 << Status::Ok;
        QTest::newRow("not in the folder") << "missing.php" << 0 << Status::NoScript;
        QTest::newRow("capital suffix") << "shout.PHP" << 0 << Status::InvalidScript;
        QTest::newRow("two-part suffix") << "helper.inc.php" << 0 << Status::InvalidScript;
    }

    // The name is kept even when it is rejected: for missing.php, name() still returns missing.php
    // while interpreter() is 0 and the owner has NoScript.
    void setName()
    {
        QFETCH(QString, name);
        QFETCH(int, interpreter);
        QFETCH(Status, status);

        FakeOwner owner(&m_project);
        Script script(&owner, resultFileName());
        script.setName(name);

        QCOMPARE(script.name(), name);
        QCOMPARE(script.interpreter(), interpreter);
        QCOMPARE(owner.status(), status);
        // What fails to resolve never runs.
        if (interpreter == 0)
            QCOMPARE(script.run(QStringLiteral("abc")), QStringLiteral("abc"));
    }

    void setNameClearsOnlyScriptStatuses_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("after");

        QTest::newRow("execution error") << Status::ScriptExecutionError << Status::Ok;
        QTest::newRow("no script") << Status::NoScript << Status::Ok;
        QTest::newRow("invalid script") << Status::InvalidScript << Status::Ok;
        QTest::newRow("data corruption stays") << Status::DataCorruption << Status::DataCorruption;
    }

    // The status is planted after the first setName(), because that call may itself change it.
    // Clearing the name then has to remove the three script statuses and leave DataCorruption,
    // which has another cause.
    void setNameClearsOnlyScriptStatuses()
    {
        QFETCH(Status, before);
        QFETCH(Status, after);

        FakeOwner owner(&m_project);
        Script script(&owner, resultFileName());
        script.setName(QStringLiteral("upper.php"));
        owner.setStatus(before);

        script.setName(QString());
        QCOMPARE(owner.status(), after);
        QCOMPARE(script.interpreter(), 0);
    }

    void validate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");

        QTest::newRow("empty name") << "" << true;
        QTest::newRow("php script") << "upper.php" << true;
        QTest::newRow("not in the folder") << "missing.php" << false;
        QTest::newRow("capital suffix") << "shout.PHP" << false;
        QTest::newRow("outside the folder") << "../upper.php" << false;
    }

    // Unlike setName(), validate() only answers: the owner's status stays Ok even for a name it
    // refuses.
    void validate()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);

        FakeOwner owner(&m_project);
        const Script script(&owner, resultFileName());
        QCOMPARE(script.validate(name), valid);
        QCOMPARE(owner.status(), Status::Ok);
    }

    void run_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Status>("status");

        QTest::newRow("upper-cases") << "upper.php" << "abc" << "ABC" << Status::Ok;
        QTest::newRow("UTF-8 both ways") << "echo.php" << QStringLiteral("Zürich ✓") << QStringLiteral("Zürich ✓")
                                         << Status::Ok;
        QTest::newRow("CR LF read as LF") << "crlf.php" << "abc" << "a\nb" << Status::Ok;
        // An empty result file is a valid result and replaces the input with nothing. A missing
        // file, as with silent.php below, is a failure even though that script exits with 0.
        QTest::newRow("empty result") << "empty.php" << "abc" << "" << Status::Ok;
        QTest::newRow("exit code 1") << "fail.php" << "abc" << "abc" << Status::ScriptExecutionError;
        QTest::newRow("no result file") << "silent.php" << "abc" << "abc" << Status::ScriptExecutionError;
        // Received data must never turn into interpreter options.
        QTest::newRow("input that looks like an option") << "echo.php" << "-r echo 1;" << "-r echo 1;" << Status::Ok;
        // PHP's command line reads -r as code to run, -f as a file to run and -- as the end of its
        // options. Getting the same text back shows that it reached the script as plain data.
        QTest::newRow("input that ends the options") << "echo.php" << "--" << "--" << Status::Ok;
        QTest::newRow("input that names a file option") << "echo.php" << "-f/etc/passwd" << "-f/etc/passwd"
                                                        << Status::Ok;
    }

    void run()
    {
        QFETCH(QString, name);
        QFETCH(QString, input);
        QFETCH(QString, result);
        QFETCH(Status, status);

        FakeOwner owner(&m_project);
        Script script(&owner, resultFileName());
        script.setName(name);
        // An unresolved script also returns its input, so for the echo.php rows the result alone
        // could not show that anything ran.
        QCOMPARE(script.interpreter(), 1);

        QCOMPARE(script.run(input), result);
        QCOMPARE(owner.status(), status);
        // The result file has to be gone after failed runs as well as successful ones.
        QVERIFY(!QFile::exists(resultPath()));
    }

    void timeLimit_data()
    {
        QTest::addColumn<qint64>("limitMs");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Status>("status");

        QTest::newRow("the program's second") << qint64(Script::defaultTimeLimit.count()) << "abc" << Status::ScriptExecutionError;
        QTest::newRow("a longer limit") << qint64(ScriptTimeLimit::lenient.count()) << "late" << Status::Ok;
    }

    // A script of two seconds is stopped by the limit, and by nothing else.
    void timeLimit()
    {
        QFETCH(qint64, limitMs);
        QFETCH(QString, result);
        QFETCH(Status, status);

        // The object is not passed to anything, so it acts by being constructed and must stand
        // before run(). The row's count is read as milliseconds.
        const ScriptTimeLimit timeLimit{std::chrono::milliseconds(limitMs)};
        FakeOwner owner(&m_project);
        Script script(&owner, resultFileName());
        script.setName(QStringLiteral("sleep.php"));
        QCOMPARE(script.run(QStringLiteral("abc")), result);
        QCOMPARE(owner.status(), status);
        QVERIFY(!QFile::exists(resultPath()));
    }

    void nothingAScriptStartsOutlivesItsRun_data()
    {
        // A PHP fragment that runs after the prelude, which defines $child, $childCode and
        // $marker. The shell_exec() rows send the child's output to /dev/null because shell_exec()
        // reads until its pipe closes and would otherwise wait for the child. The escaped $!
        // reaches the shell, which replaces it with the pid of its latest background process.
        QTest::addColumn<QString>("spawn");
        QTest::addColumn<bool>("endsAtOnce");

        // Each way of starting the child leaves its pid in $pid.
        QTest::newRow("child started in background outlives nothing after time limit")
            << R"php($pid = shell_exec("$child > /dev/null 2>&1 & echo \$!");)php" << false;
        QTest::newRow("child of a script that exits at once")
            << R"php($pid = shell_exec("$child > /dev/null 2>&1 & echo \$!");)php" << true;
        // nohup makes the child ignore SIGHUP, so a hangup alone would not end it.
        QTest::newRow("grandchild via nohup")
            << R"php($pid = shell_exec("nohup $child > /dev/null 2>&1 & echo \$!");)php" << true;
        // An array command starts sh directly, so the reported pid is that of the child itself.
        // After -c and the code, 'child' becomes $0 and the marker path $1, which is where the
        // child's code writes.
        QTest::newRow("child of proc_open after time limit")
            << R"php($process = proc_open(['sh', '-c', $childCode, 'child', $marker], [], $pipes);
$pid = proc_get_status($process)['pid'];)php"
            << false;
    }

    // A run is over when the interpreter returns: what the script started ends with it.
    void nothingAScriptStartsOutlivesItsRun()
    {
#ifdef Q_OS_UNIX
        QFETCH(QString, spawn);
        QFETCH(bool, endsAtOnce);

        // This folder's path is the script's input, so the script finds it in $argv[1] and leaves
        // the pid file there, next to the child's marker.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString marker = scratch.filePath(QStringLiteral("marker"));
        // The child writes the marker once its sleep is over and then stays on, so a child left running is
        // still there to be seen.
        const QString prelude = QStringLiteral(R"php(<?php
$marker = $argv[1] . '/marker';
$childCode = 'sleep %1; echo x > "$1"; sleep 20';
$child = 'sh -c ' . escapeshellarg($childCode) . ' child ' . escapeshellarg($marker);
)php")
                                    .arg(childSleep.count());
        const QString ending = endsAtOnce ? QStringLiteral("file_put_contents($argv[2], 'done');")
                                          : QStringLiteral("while (true) sleep(1);");
        // The pid is saved before the ending, so it is on disk even when the time limit stops the
        // loop. The file is written anew for each row. The temporary byte array lives until the
        // call returns, which keeps the pointer valid.
        writeScript("spawn.php",
                    (prelude + spawn + QStringLiteral("\nfile_put_contents($argv[1] . '/pid', trim($pid));\n") + ending)
                        .toUtf8()
                        .constData());

        // A looping script meets the program's own limit; one that ends at once must not meet any.
        const ScriptTimeLimit timeLimit(endsAtOnce ? ScriptTimeLimit::lenient : Script::defaultTimeLimit);
        FakeOwner owner(&m_project);
        Script script(&owner, resultFileName());
        script.setName(QStringLiteral("spawn.php"));
        const QString input = scratch.path();
        QCOMPARE(script.run(input), endsAtOnce ? QStringLiteral("done") : input);
        QCOMPARE(owner.status(), endsAtOnce ? Status::Ok : Status::ScriptExecutionError);
        // Taken right after run() returns. The child started earlier than that, so a survivor's
        // sleep of 2 seconds is over when these 2.5 seconds are.
        const QDeadlineTimer childSleepOver(childSleep + std::chrono::milliseconds(500));

        QFile pidFile(scratch.filePath(QStringLiteral("pid")));
        QVERIFY2(pidFile.open(QIODevice::ReadOnly), "the script did not get to start its child");
        // A pid of 0 or below must not reach kill(), where it addresses process groups instead of
        // one process.
        bool isNumber = false;
        const pid_t pid = pidFile.readAll().toInt(&isNumber);
        QVERIFY(isNumber && pid > 0);
        // The system reaps orphans in its own time.
        QTRY_VERIFY_WITH_TIMEOUT(processIsGone(pid), 10000);

        // A child left alone would last about 22 seconds, longer than the 10 seconds allowed
        // above, so it cannot pass by ending on its own. Only the rest of the deadline is waited
        // for: if the polling took 0.3 seconds, about 2.2 remain, and an expired deadline gives 0.
        QTest::qWait(int(childSleepOver.remainingTime()));
        QVERIFY(!QFile::exists(marker));
#else
        QSKIP("children are ended with their script's process group, which this platform does not have");
#endif
    }

    void resultLeftFromAnEarlierRunIsNotReturned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        QTest::addColumn<Status>("status");

        QTest::newRow("script writes nothing") << "silent.php" << "abc" << Status::ScriptExecutionError;
        QTest::newRow("script writes a result") << "upper.php" << "ABC" << Status::Ok;
    }

    void resultLeftFromAnEarlierRunIsNotReturned()
    {
        QFETCH(QString, name);
        QFETCH(QString, result);
        QFETCH(Status, status);

        // The old file sits exactly where the script is told to write. With silent.php it would
        // pass for a fresh result unless run() discards it first.
        QFile stale(resultPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("old result");
        stale.close();

        FakeOwner owner(&m_project);
        Script script(&owner, resultFileName());
        script.setName(name);
        QCOMPARE(script.run(QStringLiteral("abc")), result);
        QCOMPARE(owner.status(), status);
        QVERIFY(!QFile::exists(resultPath()));
    }

    // A run that succeeds ends the failure an earlier run reported, and no other status.
    void aRunThatSucceedsEndsAnEarlierFailure()
    {
        FakeOwner owner(&m_project);
        Script script(&owner, resultFileName());
        script.setName(QStringLiteral("fail.php"));
        script.run(QStringLiteral("abc"));
        QCOMPARE(owner.status(), Status::ScriptExecutionError);

        script.setName(QStringLiteral("upper.php"));
        // setName() can clear a script status by itself, so the failure is set again here to leave
        // run() as the one that has to end it.
        owner.setStatus(Status::ScriptExecutionError);
        QCOMPARE(script.run(QStringLiteral("abc")), QStringLiteral("ABC"));
        QCOMPARE(owner.status(), Status::Ok);

        owner.setStatus(Status::NoFont);
        QCOMPARE(script.run(QStringLiteral("abc")), QStringLiteral("ABC"));
        QCOMPARE(owner.status(), Status::NoFont);
    }

    void interpreterGetsNoSecretsAndRunsInTheTemporaryFolder()
    {
        qputenv("TESSEN_SECRET", "hunter2");
        FakeOwner owner(&m_project);
        Script script(&owner, resultFileName());
        script.setName(QStringLiteral("environment.php"));
        const QString result = script.run(QStringLiteral("abc"));
        // Unset before the comparisons, since a failing QCOMPARE leaves the function at once and
        // the variable would stay set for later tests.
        qunsetenv("TESSEN_SECRET");

        QCOMPARE(owner.status(), Status::Ok);
        // getcwd() reports the path with symbolic links resolved, so the expected folder is made
        // canonical too.
        QCOMPARE(result, QStringLiteral("false|") + QFileInfo(m_tmp.path()).canonicalFilePath());
    }

    void unusableInterpreter_data()
    {
        QTest::addColumn<QString>("interpreter");

        QTest::newRow("not set") << "";
        QTest::newRow("missing") << "/nonexistent/php";
        QTest::newRow("a folder") << m_scripts.path();
        // An existing regular file, but writeScript() gives it no execute permission.
        QTest::newRow("a script, not a program") << QDir(m_scripts.path()).filePath(QStringLiteral("upper.php"));
    }

    void unusableInterpreter()
    {
        QFETCH(QString, interpreter);

        // A separate project keeps the working interpreter in m_project for the other tests. The
        // temporary folder is the shared, usable one, so the interpreter is the only thing wrong.
        FakeProject project(1000, 32);
        project.setPhpInterpreterPath(interpreter);
        project.setTmpPath(m_project.tmpPath());
        FakeOwner owner(&project);
        Script script(&owner, resultFileName());
        script.setName(QStringLiteral("upper.php"));

        QCOMPARE(script.run(QStringLiteral("abc")), QStringLiteral("abc"));
        QCOMPARE(owner.status(), Status::ScriptExecutionError);
    }

    // Resolving a name needs neither owner nor project, but running does. With no owner, the
    // returned input is the only sign of failure; with an owner that has no project, the status
    // reports it as well.
    void missingOwnerOrProject()
    {
        Script orphan(nullptr, resultFileName());
        orphan.setName(QStringLiteral("upper.php"));
        QCOMPARE(orphan.interpreter(), 1);
        QCOMPARE(orphan.run(QStringLiteral("abc")), QStringLiteral("abc"));
        orphan.setName(QStringLiteral("missing.php"));
        QCOMPARE(orphan.interpreter(), 0);

        FakeOwner owner(nullptr);
        Script script(&owner, resultFileName());
        script.setName(QStringLiteral("upper.php"));
        QCOMPARE(script.run(QStringLiteral("abc")), QStringLiteral("abc"));
        QCOMPARE(owner.status(), Status::ScriptExecutionError);
    }

private:
    // Opening with WriteOnly truncates, so a script can be replaced under the same name. The file
    // is closed when the function returns, before a test can run it.
    void writeScript(const char* name, const char* code)
    {
        QFile file(QDir(m_scripts.path()).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(code);
    }

    // The tests and the Script objects ask the project separately, so resultPath() matches the
    // file a run uses only while the project keeps returning the same name.
    QString resultFileName() { return m_project.filenameForProcessingDataBeforePrinting(); }
    QString resultPath() { return QDir(m_tmp.path()).filePath(resultFileName()); }

    // Every other test looks at what a script does, which a busy machine must not change.
    ScriptTimeLimit m_scriptTime;
    QString m_php;
    // Both folders are deleted together with the test object.
    QTemporaryDir m_scripts;
    QTemporaryDir m_tmp;
    FakeProject m_project{1000, 32};
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// for the slots to be found.
QTEST_MAIN(TestScript)
#include "tst_script.moc"
