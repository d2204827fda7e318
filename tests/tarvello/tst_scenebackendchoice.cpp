// The scene graph the program draws with: software where OpenGL would rasterize on the processor,
// unless the user named a backend.
#include "scenebackendchoice.h"

#include <QTest>

using Backend = SceneBackendChoice::Backend;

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
        QTest::newRow("virtual GPU -> default") << QStringLiteral("SVGA3D; build: RELEASE; LLVM;") << false << Backend::Default;
        QTest::newRow("no OpenGL -> default") << QString() << false << Backend::Default;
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
};

QTEST_APPLESS_MAIN(TestSceneBackendChoice)
#include "tst_scenebackendchoice.moc"
