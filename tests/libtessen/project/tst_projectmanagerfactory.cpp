/*
 * Checks what ProjectManagerFactory sets up for the two interfaces a manager can be requested
 * through. An editor request moves the process-wide clock to the present and gives one buffer
 * whatever the argument, while a printer request takes the argument as its buffer count and leaves
 * the clock alone. Since the clock is a shared singleton, the tests that look at it first set it
 * to a known old time.
 */
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"
#include "project/projectmanagertimeengine.h"

#include <QDateTime>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Casts to the concrete class to read the count. The result of the cast is used unchecked, so the
// pointer must refer to a ProjectManager.
int numberOfBuffers(PrinterInterface* manager)
{
    return dynamic_cast<ProjectManager*>(manager)->numberOfBuffers();
}

} // namespace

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

        // A time far in the past makes the lower bound below fail if the factory does not touch
        // the clock.
        ProjectManagerTimeEngine::instance().setTime(ProjectManagerTimeEngine::TimePoint(1000s));
        // The margin of a second is needed because the clock drops fractions: a manager made at
        // 10.9 s reads as 10 s, which is before 10.9 but after 9.9.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(argument));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        QVERIFY(editor);
        const QDateTime now = ProjectManagerTimeEngine::instance().time();
        QVERIFY2(now >= before && now <= after, qPrintable(now.toString(Qt::ISODate)));
        QVERIFY(dynamic_cast<PrinterInterface*>(editor.get()));
        QCOMPARE(numberOfBuffers(dynamic_cast<PrinterInterface*>(editor.get())), 1);
        QCOMPARE(dynamic_cast<PrinterInterface*>(editor.get())->mode(), ProjectMode::Editor);
    }

    void printerFactorySetsBuffersAndLeavesTheClock()
    {
        const ProjectManagerTimeEngine::TimePoint fixed(1000s);
        ProjectManagerTimeEngine::instance().setTime(fixed);

        std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(3));

        QVERIFY(printer);
        QCOMPARE(printer->mode(), ProjectMode::Printer);
        QCOMPARE(numberOfBuffers(printer.get()), 3);
        QCOMPARE(ProjectManagerTimeEngine::instance().time(), QDateTime::fromSecsSinceEpoch(1000));
    }

    // A manager made later, of either face, has its own buffers and leaves the earlier one its own.
    void eachManagerHasItsOwnBufferCount()
    {
        std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(3));
        std::unique_ptr<PrinterInterface> single(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
        std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
        QCOMPARE(numberOfBuffers(printer.get()), 3);
        QCOMPARE(numberOfBuffers(single.get()), 1);
        QCOMPARE(numberOfBuffers(dynamic_cast<PrinterInterface*>(editor.get())), 1);

        QVERIFY(editor->createProject(PrinterTypes::Halvar, 100, 16));
        // Both printers load the same JSON, so a difference in the images they offer comes from
        // their buffer counts.
        printer->loadProject(editor->toJson(), {});
        single->loadProject(editor->toJson(), {});
        // Image indexes start at 0, so three buffers give 0 to 2 and index 3 gives null.
        QVERIFY(printer->getImage(2));
        QVERIFY(!printer->getImage(3));
        QVERIFY(single->getImage(0));
        QVERIFY(!single->getImage(1));
        QVERIFY(!dynamic_cast<PrinterInterface*>(editor.get())->getImage(1));
    }
};

QTEST_GUILESS_MAIN(TestProjectManagerFactory)
#include "tst_projectmanagerfactory.moc"
