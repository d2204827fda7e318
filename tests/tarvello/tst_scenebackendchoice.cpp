// The scene graph the program draws with: software where OpenGL would rasterize on the processor,
// unless the user named a backend.
#include "scenebackendchoice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Backend = SceneBackendChoice::Backend;

namespace {

// A shell script in the probe's place, running the given commands.
bool writeStandInProbe(const QTemporaryDir& folder, const QByteArray& commands)
{
    // The file name has to be the one apply() starts from the folder it is given; under another
    // name the llvmpipe row of applyProbeAnswer would see no probe and get Default.
    QFile script(folder.filePath(QStringLiteral("tarvello-renderer-probe")));
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n" + commands + "\n") < 0)
        return false;
    // Closing flushes the buffered text and gives up the write handle before the script runs;
    // Linux refuses to execute a file that is still open for writing.
    script.close();
    // The owner's execute bit is added to the permissions the file already has. Without it the
    // script could not be started, and a row would test a missing probe instead of its own answer.
    return script.setPermissions(script.permissions() | QFile::ExeOwner);
}

} // namespace

// The choice is tested in two layers: decide() as a pure rule over a renderer name and a flag,
// then apply() with a real child process and the real environment. The environment belongs to the
// whole process, so the tests that call apply() first clear both backend variables.
class TestSceneBackendChoice : public QObject
{
    Q_OBJECT

private slots:
    void decide_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("userNamedBackend");
        QTest::addColumn<Backend>("expected");
        const QString llvmpipe = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
        QTest::newRow("llvmpipe -> software") << llvmpipe << false << Backend::Software;
        QTest::newRow("softpipe -> software") << QStringLiteral("softpipe") << false << Backend::Software;
        QTest::newRow("swrast by its name -> software") << QStringLiteral("Software Rasterizer") << false << Backend::Software;
        QTest::newRow("swrast -> software") << QStringLiteral("Mesa swrast") << false << Backend::Software;
        QTest::newRow("Intel GPU -> default") << QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false << Backend::Default;
        QTest::newRow("NVIDIA GPU -> default") << QStringLiteral("NVIDIA GeForce GTX 1650/PCIe/SSE2") << false << Backend::Default;
        // This name contains "LLVM" and still counts as a GPU, so a match on that word alone would
        // be too wide.
        QTest::newRow("virtual GPU -> default") << QStringLiteral("SVGA3D; build: RELEASE; LLVM;") << false << Backend::Default;
        // A null string stands for a renderer that could not be named, and that leaves the default
        // in place.
        QTest::newRow("no OpenGL -> default") << QString() << false << Backend::Default;
        // The same name gives Software in the first row, so the flag alone turns the result here:
        // the user's choice outranks the renderer.
        QTest::newRow("llvmpipe, backend named -> default") << llvmpipe << true << Backend::Default;
        QTest::newRow("GPU, backend named -> default") << QStringLiteral("AMD Radeon RX 580") << true << Backend::Default;
    }

    void decide()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, userNamedBackend);
        QFETCH(Backend, expected);
        QCOMPARE(SceneBackendChoice::decide(renderer, userNamedBackend), expected);
    }

    // The probe's answer, or its lack, as the program takes it; a stand-in probe gives each answer.
    void applyProbeAnswer_data()
    {
        QTest::addColumn<QByteArray>("probe");
        QTest::addColumn<Backend>("expected");
        QTest::addColumn<int>("timeLimitMs");
        // The column is declared as int and the row operator checks the type of each value, so the
        // limit is held as an int.
        const int programLimit = SceneBackendChoice::probeTimeLimitMs;
        QTest::newRow("llvmpipe answered -> software")
            << QByteArray("echo 'llvmpipe (LLVM 15.0.6, 256 bits)'") << Backend::Software << programLimit;
        QTest::newRow("GPU answered -> default")
            << QByteArray("echo 'AMD Radeon RX 580'") << Backend::Default << programLimit;
        QTest::newRow("no OpenGL -> default") << QByteArray("exit 0") << Backend::Default << programLimit;
        // The output alone would mean Software; the exit code of 1 makes the answer void.
        QTest::newRow("probe fails after naming llvmpipe -> default")
            << QByteArray("echo llvmpipe; exit 1") << Backend::Default << programLimit;
        // The shell sends the signal to itself, since $$ is its own process id, so the probe ends
        // by a crash after its output is written.
        QTest::newRow("probe crashes after naming llvmpipe -> default")
            << QByteArray("echo llvmpipe; kill -SEGV $$") << Backend::Default << programLimit;
        // What the limit decides, not its length: a short one keeps the wait short.
        QTest::newRow("probe hangs after naming llvmpipe -> default")
            << QByteArray("echo llvmpipe; exec sleep 60") << Backend::Default << 200;
        // An empty command list makes the test skip writing the script, so the folder holds
        // nothing to start.
        QTest::newRow("no probe -> default") << QByteArray() << Backend::Default << programLimit;
    }

    void applyProbeAnswer()
    {
        QFETCH(QByteArray, probe);
        QFETCH(Backend, expected);
        QFETCH(int, timeLimitMs);
        // A value inherited from the shell that runs the tests would count as the user's choice,
        // and the rows expecting Software would fail.
        qunsetenv("QT_QUICK_BACKEND");
        qunsetenv("QSG_RHI_BACKEND");
        // Each row gets a new folder, deleted at the end of the row, so a script from an earlier
        // row cannot answer for this one.
        const QTemporaryDir folder;
        if (!probe.isEmpty())
            QVERIFY(writeStandInProbe(folder, probe));
        QCOMPARE(SceneBackendChoice::apply(folder.path(), timeLimitMs), expected);
    }

    // A backend the user named stands, and the probe is not even started.
    void namedBackendAsksNothing_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("QT_QUICK_BACKEND=software") << QByteArray("QT_QUICK_BACKEND") << QByteArray("software");
        QTest::newRow("QSG_RHI_BACKEND=opengl") << QByteArray("QSG_RHI_BACKEND") << QByteArray("opengl");
    }

    void namedBackendAsksNothing()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        qunsetenv("QT_QUICK_BACKEND");
        qunsetenv("QSG_RHI_BACKEND");
        // Both variables were cleared just before, so exactly one is set and each is shown to be
        // enough by itself.
        qputenv(variable.constData(), value);
        const QTemporaryDir folder;
        // The script creates this file as its first act, which makes a start of the probe visible
        // even if its answer is ignored.
        const QString started = folder.filePath(QStringLiteral("started"));
        // The single quotes keep a path with spaces in one piece for the shell. The script also
        // names llvmpipe, so an answer that was used would show as Software.
        QVERIFY(writeStandInProbe(folder, "touch '" + QFile::encodeName(started) + "'; echo llvmpipe"));
        const Backend backend = SceneBackendChoice::apply(folder.path(), SceneBackendChoice::probeTimeLimitMs);
        // The variable is removed before the checks, because a failing QCOMPARE returns from the
        // function at once and would leave it set for later tests.
        qunsetenv(variable.constData());
        QCOMPARE(backend, Backend::Default);
        QVERIFY(!QFile::exists(started));
    }
};

// No application object is created, so apply() is exercised as it would run at the start of
// main(), before one exists.
QTEST_APPLESS_MAIN(TestSceneBackendChoice)
#include "tst_scenebackendchoice.moc"
