// Printer managers that share a process: each prints as it would alone, whatever the others' buffer
// counts and whichever thread each prints on.
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>
#include <QTest>

#include <latch>
#include <memory>
#include <thread>
#include <vector>

using Kind = ObjectInterface::PrintoutsObject;
using VariableKind = ObjectInterface::PrintoutsObjectVariableType;
using Mode = PrinterInterface::RenderMode;
using Statuses = std::list<std::pair<int, ObjectInterface::ObjectStatus>>;

namespace {

constexpr int printouts = 200;

QJsonObject counterSection(int start, int maximum, bool visible)
{
    return {{"Min", 0},           {"Max", maximum},    {"StartValue", start},
            {"Step", 1},          {"Direction", "Up"}, {"StartMode", "StartValue"},
            {"FillIn", "Without"}, {"Visible", visible}, {"Suffix", ""}};
}

// A counter text that fits its frame to its value, counting up by one from `start` to `maximum`
// every `period` printouts: a hidden first section carries into the shown one.
QJsonObject counterText(const QJsonObject& defaults, int uid, int x, int start, int maximum, int period)
{
    QJsonObject json = defaults;
    json[QStringLiteral("UID")] = uid;
    json[QStringLiteral("Name")] = QStringLiteral("Counter %1").arg(uid);
    json[QStringLiteral("X")] = x;
    json[QStringLiteral("Width")] = 5;
    json[QStringLiteral("AutoSize")] = QStringLiteral("FitFrameToContent");
    QJsonArray sections;
    if (period > 1)
        sections.append(counterSection(0, period - 1, false));
    sections.append(counterSection(start, maximum, true));
    QJsonObject text = json.value(QStringLiteral("Text")).toObject();
    text[QStringLiteral("Counter")]
        = QJsonObject{{"GlobalObjectName", ""}, {"Sections", sections}, {"ReversedSectionSequence", false}};
    json[QStringLiteral("Text")] = text;
    return json;
}

// Counters next to each other that gain and lose digits and change every printout, every second
// and every third: each buffer must redraw what changed since its own last printout.
QJsonObject counterProject(int offset)
{
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, 120, 16);
    editor.addObject(Kind::Text, VariableKind::Counter);
    QJsonObject json = editor.toJson();
    const QJsonObject defaults = json.value(QStringLiteral("Objects")).toArray().first().toObject();
    json[QStringLiteral("Objects")] = QJsonArray{counterText(defaults, 1, 0, 7 + offset, 99, 1),
                                                 counterText(defaults, 2, 14, 95 + offset, 999, 2),
                                                 counterText(defaults, 3, 30, 40 + offset, 99, 3),
                                                 counterText(defaults, 4, 46, 5 + offset, 9, 3)};
    return json;
}

struct Printout
{
    QImage image;
    Statuses statuses;
};

// What a printing client does: a whole first printout, then each next printout drawn where it
// changed, into the buffers in turn from the buffer `phase`.
class PrintRun
{
public:
    PrintRun(PrinterInterface& manager, int buffers, int phase = 0)
        : m_manager(manager)
        , m_buffers(buffers)
        , m_phase(phase)
    {
    }

    // False when the buffer is missing.
    bool printFirst()
    {
        m_manager.onPrintStart();
        return keep(m_manager.render(0), 0);
    }

    bool printNext()
    {
        const int buffer = (int(m_printouts.size()) + m_phase) % m_buffers;
        m_manager.onNextPrintout();
        const bool kept = keep(m_manager.render({Mode::AllVariables}, buffer), buffer);
        m_manager.onPrintoutFinish();
        return kept;
    }

    bool printAll()
    {
        if (!printFirst())
            return false;
        for (int printout = 0; printout < printouts; ++printout) {
            if (!printNext())
                return false;
        }
        return true;
    }

    const std::vector<Printout>& printed() const { return m_printouts; }

private:
    bool keep(Statuses statuses, int buffer)
    {
        const QImage* image = m_manager.getImage(buffer);
        if (!image)
            return false;
        m_printouts.push_back({image->copy(), std::move(statuses)});
        return true;
    }

    PrinterInterface& m_manager;
    const int m_buffers;
    const int m_phase;
    std::vector<Printout> m_printouts;
};

std::unique_ptr<PrinterInterface> printer(int buffers)
{
    return std::unique_ptr<PrinterInterface>(ProjectManagerFactory::createProjectManager<PrinterInterface*>(buffers));
}

std::vector<Printout> printedAlone(const QJsonObject& project, int buffers, int phase = 0)
{
    const auto manager = printer(buffers);
    manager->loadProject(project, {});
    PrintRun run(*manager, buffers, phase);
    run.printAll();
    return run.printed();
}

// Empty when the printouts agree; else how many differ and the first that does.
QString differences(const std::vector<Printout>& actual, const std::vector<Printout>& alone)
{
    if (actual.size() != alone.size())
        return QStringLiteral("%1 printouts instead of %2").arg(actual.size()).arg(alone.size());
    int differing = 0;
    int first = -1;
    for (std::size_t index = 0; index < actual.size(); ++index) {
        if (actual[index].image != alone[index].image || actual[index].statuses != alone[index].statuses) {
            ++differing;
            if (first < 0)
                first = int(index);
        }
    }
    if (differing == 0)
        return {};
    return QStringLiteral("%1 of %2 printouts differ from printing alone, the first is printout %3")
        .arg(differing)
        .arg(actual.size())
        .arg(first);
}

} // namespace

class TestPrinterManagers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (int offset : {0, 1})
            m_alone.push_back(printedAlone(counterProject(offset), 2, offset));
        QCOMPARE(int(m_alone.front().size()), printouts + 1);
        // The counters change the picture, so a printout from another one shows.
        QVERIFY(m_alone.front()[1].image != m_alone.front()[2].image);
        QVERIFY(m_alone[0][5].image != m_alone[1][5].image);
    }

    void printersOnTwoThreadsPrintAsAlone()
    {
        std::vector<std::unique_ptr<PrinterInterface>> managers;
        std::vector<std::unique_ptr<PrintRun>> runs;
        for (int offset : {0, 1}) {
            managers.push_back(printer(2));
            managers.back()->loadProject(counterProject(offset), {});
            runs.push_back(std::make_unique<PrintRun>(*managers.back(), 2, offset));
        }

        // Both threads print their first printout, then the next ones side by side, each into the
        // buffer the other is not drawing into. Threads of the standard library, which the
        // ThreadSanitizer run sees start, unlike those Qt starts.
        std::latch bothPrintedFirst(std::ptrdiff_t(runs.size()));
        std::vector<std::thread> threads;
        for (const auto& run : runs) {
            threads.emplace_back([&bothPrintedFirst, run = run.get()] {
                const bool first = run->printFirst();
                bothPrintedFirst.arrive_and_wait();
                for (int printout = 0; first && printout < printouts; ++printout) {
                    if (!run->printNext())
                        return;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();

        for (std::size_t index = 0; index < runs.size(); ++index) {
            const QString differing = differences(runs[index]->printed(), m_alone[index]);
            QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("printer %1: %2").arg(index).arg(differing)));
        }
    }

    void printerBesideOneOfOtherBufferCountPrintsAsAlone_data()
    {
        QTest::addColumn<int>("otherBuffers");
        QTest::addColumn<bool>("otherMadeAfterLoad");
        QTest::addColumn<bool>("otherPrints");

        QTest::newRow("one buffer, made before the load") << 1 << false << false;
        QTest::newRow("one buffer, made after the load") << 1 << true << false;
        QTest::newRow("one buffer, printing between the printouts") << 1 << true << true;
        QTest::newRow("three buffers, made before the load") << 3 << false << false;
        QTest::newRow("three buffers, made after the load") << 3 << true << false;
    }

    void printerBesideOneOfOtherBufferCountPrintsAsAlone()
    {
        QFETCH(int, otherBuffers);
        QFETCH(bool, otherMadeAfterLoad);
        QFETCH(bool, otherPrints);

        const auto manager = printer(2);
        std::unique_ptr<PrinterInterface> other;
        if (!otherMadeAfterLoad)
            other = printer(otherBuffers);
        QVERIFY(manager->loadProject(counterProject(0), {}).value_or(false));
        if (otherMadeAfterLoad)
            other = printer(otherBuffers);
        other->loadProject(counterProject(1), {});

        // The manager has the buffers it was made with, no more and no fewer.
        QVERIFY(manager->getImage(1));
        QVERIFY(!manager->getImage(2));

        PrintRun run(*manager, 2);
        PrintRun otherRun(*other, otherBuffers);
        QVERIFY(run.printFirst());
        if (otherPrints)
            QVERIFY(otherRun.printFirst());
        for (int printout = 0; printout < printouts; ++printout) {
            QVERIFY(run.printNext());
            if (otherPrints)
                QVERIFY(otherRun.printNext());
        }
        const QString differing = differences(run.printed(), m_alone.front());
        QVERIFY2(differing.isEmpty(), qPrintable(differing));
        if (otherPrints) {
            // The other prints as alone too, with its single buffer.
            const QString otherDiffering = differences(otherRun.printed(), printedAlone(counterProject(1), otherBuffers));
            QVERIFY2(otherDiffering.isEmpty(), qPrintable(otherDiffering));
        }
    }

private:
    // The printouts of each counter project, printed by a lone manager with two buffers.
    std::vector<std::vector<Printout>> m_alone;
};

QTEST_MAIN(TestPrinterManagers)
#include "tst_printermanagers.moc"
