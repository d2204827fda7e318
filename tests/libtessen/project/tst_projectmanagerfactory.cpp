#include "objects/imagebuffersmanager.h"
#include "project/projectmanagerfactory.h"
#include "project/projectmanagertimeengine.h"

#include <QDateTime>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// Test functions run in declaration order: the printer factory's buffer count outlives its manager.
class TestProjectManagerFactory : public QObject
{
    Q_OBJECT

private slots:
    void editorFactorySetsTheClockToNow_data()
    {
        QTest::addColumn<int>("argument");
        QTest::newRow("the program's 1") << 1;
        QTest::newRow("0") << 0;
        QTest::newRow("5") << 5;
    }

    void editorFactorySetsTheClockToNow()
    {
        QFETCH(int, argument);

        ProjectManagerTimeEngine::instance().setTime(ProjectManagerTimeEngine::TimePoint(1000s));
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(argument));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        QVERIFY(editor);
        const QDateTime now = ProjectManagerTimeEngine::instance().time();
        QVERIFY2(now >= before && now <= after, qPrintable(now.toString(Qt::ISODate)));
        QCOMPARE(ImageBuffersManager::instance().numberOfBuffers(), 1);
        QVERIFY(dynamic_cast<PrinterInterface*>(editor.get()));
        QCOMPARE(dynamic_cast<PrinterInterface*>(editor.get())->mode(), 0);
    }

    void printerFactorySetsBuffersAndLeavesTheClock()
    {
        const ProjectManagerTimeEngine::TimePoint fixed(1000s);
        ProjectManagerTimeEngine::instance().setTime(fixed);

        std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(3));

        QVERIFY(printer);
        QCOMPARE(printer->mode(), 1);
        QCOMPARE(ImageBuffersManager::instance().numberOfBuffers(), 3);
        QCOMPARE(ProjectManagerTimeEngine::instance().time(), QDateTime::fromSecsSinceEpoch(1000));
    }

    void bufferCountOutlivesThePrinterManager()
    {
        std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
        QCOMPARE(ImageBuffersManager::instance().numberOfBuffers(), 3);
    }
};

QTEST_GUILESS_MAIN(TestProjectManagerFactory)
#include "tst_projectmanagerfactory.moc"
