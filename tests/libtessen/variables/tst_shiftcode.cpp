/*
 * Checks a shift code: a list of entries sorted by start time that prints the content of the shift
 * running at the library clock's time. The helpers at the top set that clock, turn JSON literals
 * into objects and turn entry lists into strings, so that a test compares whole lists at once.
 * Most tests take their rows from a matching _data slot, build a fresh ShiftCode, drive it and
 * compare entries, printed content, JSON and the status left on the fake owner. Clock and global
 * variable registry are process-wide singletons, so init() and cleanup() reset them around the
 * tests.
 */
#include "interfaces/shiftcodeentryinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "project/globalvariablemanager.h"
#include "project/projectmanagertimeengine.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/shiftcode.h"
#include "variables/variableenginefactory.h"

#include <QJsonDocument>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>
#include <set>

using Parameter = ObjectInterface::ObjectParameters;
using Status = ObjectInterface::ObjectStatus;
using Type = ObjectInterface::PrintoutsObjectVariableType;

namespace {

// Compared after passing through json() and text(), so line breaks and key order here do not
// matter. The empty name belongs in it because toJson() writes that key for an unlinked shift code
// too.
const char* const threeShifts = R"({"GlobalObjectName": "", "ShiftCodeData": [
    {"StartTime": "06:00", "Content": "A"}, {"StartTime": "14:00", "Content": "B"},
    {"StartTime": "22:00", "Content": "C"}]})";
// Starts at 08:00, a time missing from threeShifts, so one look at the entries tells whether the
// own or the global ones are in effect.
const char* const ownEntry = R"({"GlobalObjectName": "Shifts", "ShiftCodeData": [{"StartTime": "08:00", "Content": "Own"}]})";

QTime at(const char* text)
{
    // The text format takes times with or without seconds, and text it cannot read gives an
    // invalid QTime, not an error.
    return QTime::fromString(QString::fromLatin1(text), Qt::TextDate);
}

// A local date and time `day` days after the first test day.
QDateTime on(int day, const char* time)
{
    return QDateTime(QDate(2024, 1, 15).addDays(day), at(time));
}

// The clock is set from a local date and time, so the time of day read back is the same in every time zone.
void setClock(const QDateTime& local)
{
    // The clock is set in whole seconds, and any milliseconds of the local time are dropped.
    ProjectManagerTimeEngine::instance().setTime(
        ProjectManagerTimeEngine::TimePoint(std::chrono::seconds(local.toSecsSinceEpoch())));
}

// Puts the time on the first test day, so it can move the clock backwards after a test has used
// on() with a later day.
void setClock(QTime time)
{
    setClock(QDateTime(QDate(2024, 1, 15), time));
}

// A literal that does not parse ends up as an empty object without any message, so a typing error
// in a test row looks like JSON without keys.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// QJsonObject keeps its keys sorted, so equal objects give equal text. That is why the expected
// strings further down have "Content" before "StartTime".
QString text(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Returns the registry's result: 0 when the JSON was taken whole, 1 in the registryShiftCode rows
// where part of it was refused. Using a name again replaces the earlier global.
int putGlobal(const QString& name, const char* shiftCode)
{
    return GlobalVariableManager::instance().setVariable(
        name, QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("ShiftCode")},
                          {QStringLiteral("ShiftCode"), json(shiftCode)}});
}

// One "start-end content" line per entry, in list order; "none" for a null end time.
QStringList describe(ShiftCodeInterface& shiftCode)
{
    QStringList lines;
    for (ShiftCodeEntryInterface* entry : shiftCode.entries()) {
        // The end time is null when no second entry exists to end this one.
        const QTime end = entry->endTime();
        // The additions bind tighter than the stream operator, so one joined string is appended
        // for the entry, not several pieces.
        lines << entry->startTime().toString(QStringLiteral("hh:mm")) + QLatin1Char('-')
                     + (end.isNull() ? QStringLiteral("none") : end.toString(QStringLiteral("hh:mm")))
                     + QLatin1Char(' ') + entry->content();
    }
    return lines;
}

// What describe() gives both for addThreeShifts() and for a copy of the global made from
// threeShifts. The last entry ends at the first one's start on the next day.
const QStringList threeShiftEntries{QStringLiteral("06:00-14:00 A"), QStringLiteral("14:00-22:00 B"),
                                    QStringLiteral("22:00-06:00 C")};

// Added out of order, so every test also sees the sorting.
void addThreeShifts(ShiftCode& shiftCode)
{
    shiftCode.addEntry(QTime(22, 0), QStringLiteral("C"));
    shiftCode.addEntry(QTime(6, 0), QStringLiteral("A"));
    shiftCode.addEntry(QTime(14, 0), QStringLiteral("B"));
}

// Gives null when no entry starts exactly at that time, seconds included. Callers use the result
// unchecked, so they must ask for a start time that is in the list.
ShiftCodeEntryInterface* entryAt(ShiftCode& shiftCode, QTime start)
{
    for (ShiftCodeEntryInterface* entry : shiftCode.entries())
        if (entry->startTime() == start)
            return entry;
    return nullptr;
}

std::set<ShiftCodeEntryInterface*> pointers(ShiftCode& shiftCode)
{
    // Begin and end must come from the same list, hence the one local copy. The set drops the
    // order, so two equal sets mean the same entry objects, however they were sorted.
    const std::list<ShiftCodeEntryInterface*> list = shiftCode.entries();
    return {list.begin(), list.end()};
}

}

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init() before and cleanup() after each run.
class TestShiftCode : public QObject
{
    Q_OBJECT

private slots:
    // Noon falls into shift A of the three shifts, which gives tests that never set the clock a
    // fixed starting point.
    void init() { setClock(QTime(12, 0)); }
    // Without this a global such as "Shifts" would outlive its test, and a later test could link
    // to a name it expects to be missing.
    void cleanup() { GlobalVariableManager::instance().removeAll(); }

    void newShiftCode()
    {
        std::unique_ptr<VariableContent> made = makeVariableEngine(Type::ShiftCode, nullptr);
        VariableContentInterface* face = made.get();
        // The run-time cast shows that the engine the factory builds for this type also offers
        // ShiftCodeInterface.
        auto* shiftCode = dynamic_cast<ShiftCodeInterface*>(face);
        // A failed check returns from the test, so the pointer is not used when it is null.
        QVERIFY(shiftCode);

        QCOMPARE(made->variableType(), Type::ShiftCode);
        QVERIFY(shiftCode->entries().empty());
        // A null QString equals an empty one, so this accepts either.
        QCOMPARE(made->refreshContent(), QString());
        QVERIFY(shiftCode->validate().isEmpty());
        QVERIFY(made->getState().isEmpty());
        // Without entries the ShiftCodeData key is left out, not written as an empty array.
        QCOMPARE(text(made->toJson()), text(json(R"({"GlobalObjectName": ""})")));
    }

    // Whatever the computer's time, the entry is placed and looked up at the library clock's time.
    void lookupAtClockTime_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QString>("printed");

        // No entry starts at or before 05:59 that day, so the shift that began at 22:00 the
        // evening before is still running.
        QTest::newRow("05:59 before the first start -> C") << at("05:59") << "C";
        QTest::newRow("06:00 a start belongs to its entry -> A") << at("06:00") << "A";
        // The end time is exclusive: A holds up to the last second before 14:00, and at 14:00
        // sharp B takes over.
        QTest::newRow("13:59:59 -> A") << at("13:59:59") << "A";
        QTest::newRow("14:00 -> B") << at("14:00") << "B";
        QTest::newRow("15:00 -> B") << at("15:00") << "B";
        QTest::newRow("23:30 -> C") << at("23:30") << "C";
        QTest::newRow("00:00 after midnight -> C") << at("00:00") << "C";
    }

    void lookupAtClockTime()
    {
        QFETCH(QTime, now);
        QFETCH(QString, printed);

        // The clock is set before the entries are added. A shift code placed at the noon of init()
        // could hold on to its shift when the clock then goes back to 05:59, as
        // lookupMovesForwardOnly shows.
        setClock(now);
        ShiftCode shiftCode(nullptr);
        addThreeShifts(shiftCode);
        QCOMPARE(shiftCode.refreshContent(), printed);
        // Looking up again at an unchanged time must give the same entry, so a lookup may not
        // advance by itself.
        QCOMPARE(shiftCode.refreshContent(), printed);
    }

    // The rows hold dates as well as times, because the same time of day means different things
    // when the clock was set back and when the printer stood idle. Each printed string belongs to
    // the clock value at the same position.
    void lookupMovesForwardOnly_data()
    {
        QTest::addColumn<QList<QDateTime>>("clock");
        QTest::addColumn<QStringList>("printed");

        QTest::newRow("a day with the clock moving forward")
            << QList<QDateTime>{on(0, "05:59"), on(0, "06:00"), on(0, "13:59:59"), on(0, "14:00"), on(0, "23:30"),
                                on(1, "00:00"), on(1, "05:59:59"), on(1, "06:00")}
            << QStringList{"C", "A", "A", "B", "C", "C", "C", "A"};
        // At 07:00 the clock is inside A's span, but B was already printed and C is next, so B
        // stays. The change comes at 22:00, when C starts.
        QTest::newRow("clock set back: the shift stays until the next start")
            << QList<QDateTime>{on(0, "15:00"), on(0, "07:00"), on(0, "21:59:59"), on(0, "22:00"), on(1, "05:00"),
                                on(1, "06:00")}
            << QStringList{"B", "B", "B", "C", "C", "A"};
        QTest::newRow("clock set back, then moving on from there")
            << QList<QDateTime>{on(0, "15:00"), on(0, "07:00"), on(0, "07:05"), on(0, "14:59"), on(0, "15:01"),
                                on(0, "22:00")}
            << QStringList{"B", "B", "B", "B", "B", "C"};
        // After C comes A. Going back to 15:00 is outside A's 06:00 to 14:00, so C stays. 13:00 is
        // inside it, so A is printed, and 15:00 then leads on to B.
        QTest::newRow("from the last entry only the first one follows")
            << QList<QDateTime>{on(0, "23:00"), on(0, "15:00"), on(0, "13:00"), on(0, "15:00")}
            << QStringList{"C", "C", "A", "B"};
        // The same steps as above, but with the date going back as well: 15:00 still keeps C, and
        // 13:00 gives A.
        QTest::newRow("clock set back a day from the latest entry")
            << QList<QDateTime>{on(1, "23:00"), on(0, "15:00"), on(0, "13:00")} << QStringList{"C", "C", "A"};
        // However long the printer stood idle, the shift running at the clock's time is printed.
        QTest::newRow("idle from 23:30 to 15:00 and 21:00 the next day")
            << QList<QDateTime>{on(0, "23:30"), on(1, "15:00"), on(1, "21:00")} << QStringList{"C", "B", "B"};
        // Almost a full day has passed, and 06:59 is again behind A's start at 06:00, so the
        // result is A although B and C ran in between.
        QTest::newRow("idle from 07:00 to 06:59 the next day")
            << QList<QDateTime>{on(0, "07:00"), on(1, "06:59")} << QStringList{"A", "A"};
        QTest::newRow("idle from 07:00 to 05:00 two days later")
            << QList<QDateTime>{on(0, "07:00"), on(2, "05:00")} << QStringList{"A", "C"};
        QTest::newRow("idle from 15:00 to 15:00 a week later")
            << QList<QDateTime>{on(0, "15:00"), on(7, "15:00")} << QStringList{"B", "B"};
        // The time of day is lower, as after setting the clock back, but the date is later. So A
        // is printed here, whereas B stays when the clock goes from 15:00 to 07:00 on the same
        // day.
        QTest::newRow("idle from 15:00 to 13:00 the next day")
            << QList<QDateTime>{on(0, "15:00"), on(1, "13:00")} << QStringList{"B", "A"};
    }

    void lookupMovesForwardOnly()
    {
        QFETCH(QList<QDateTime>, clock);
        QFETCH(QStringList, printed);

        // The entries have to be added at the first time of the row. Otherwise they would be
        // placed at the noon set by init().
        setClock(clock.first());
        ShiftCode shiftCode(nullptr);
        addThreeShifts(shiftCode);
        QStringList seen;
        // One shift code goes through all times of the row, because each result depends on the
        // entry printed before it.
        for (const QDateTime& now : clock) {
            setClock(now);
            seen << shiftCode.refreshContent();
        }
        QCOMPARE(seen, printed);
    }

    // A single entry has nothing to follow it, so it is in effect all day, even at 07:59:59,
    // before its own start.
    void oneEntry_data()
    {
        QTest::addColumn<QTime>("now");

        QTest::newRow("midnight") << at("00:00");
        QTest::newRow("before its start") << at("07:59:59");
        QTest::newRow("after its start") << at("08:00");
        QTest::newRow("end of the day") << at("23:59:59");
    }

    void oneEntry()
    {
        QFETCH(QTime, now);

        ShiftCode shiftCode(nullptr);
        ShiftCodeEntryInterface* entry = shiftCode.addEntry(QTime(8, 0), QStringLiteral("X"));
        setClock(now);
        QCOMPARE(shiftCode.refreshContent(), QStringLiteral("X"));
        // With no second start time there is no end to compute, and the duration is null along
        // with it, not 24 hours.
        QVERIFY(entry->endTime().isNull());
        QVERIFY(entry->duration().isNull());
    }

    // An entry ends where the next one starts, and the last ends at the first one's start. The
    // duration is the distance between the two, counted past midnight where needed.
    void endTimesAndDurations_data()
    {
        QTest::addColumn<QList<QTime>>("starts");
        QTest::addColumn<QStringList>("spans");

        QTest::newRow("three shifts of eight hours")
            << QList<QTime>{at("22:00"), at("06:00"), at("14:00")}
            << QStringList{"06:00:00-14:00:00 08:00:00", "14:00:00-22:00:00 08:00:00", "22:00:00-06:00:00 08:00:00"};
        QTest::newRow("the latest entry runs past midnight")
            << QList<QTime>{at("20:00"), at("04:00")}
            << QStringList{"04:00:00-20:00:00 16:00:00", "20:00:00-04:00:00 08:00:00"};
        // 06:00:30 to 18:00:00 is 11:59:30, and back round to 06:00:30 is 12:00:30. Together the
        // two fill exactly 24 hours.
        QTest::newRow("seconds count") << QList<QTime>{at("06:00:30"), at("18:00")}
                                       << QStringList{"06:00:30-18:00:00 11:59:30", "18:00:00-06:00:30 12:00:30"};
        // The last entry covers the single second from 23:59:59 to midnight. An end time of
        // 00:00:00 is a valid time here and not the null one.
        QTest::newRow("from midnight to one second before")
            << QList<QTime>{at("00:00"), at("23:59:59")}
            << QStringList{"00:00:00-23:59:59 23:59:59", "23:59:59-00:00:00 00:00:01"};
    }

    void endTimesAndDurations()
    {
        QFETCH(QList<QTime>, starts);
        QFETCH(QStringList, spans);

        ShiftCode shiftCode(nullptr);
        // addEntry() returns null for a start time in use, so this also catches a row that lists
        // one twice.
        for (const QTime& start : starts)
            QVERIFY(shiftCode.addEntry(start, QString()));
        QStringList seen;
        const QString pattern = QStringLiteral("hh:mm:ss");
        for (ShiftCodeEntryInterface* entry : shiftCode.entries())
            seen << entry->startTime().toString(pattern) + QLatin1Char('-') + entry->endTime().toString(pattern)
                        + QLatin1Char(' ') + entry->duration().toString(pattern);
        QCOMPARE(seen, spans);
    }

    // The refused call returns null and leaves the first entry with its content; the new content
    // does not overwrite it.
    void addEntryRefusesAStartTimeInUse()
    {
        ShiftCode shiftCode(nullptr);
        ShiftCodeEntryInterface* first = shiftCode.addEntry(QTime(6, 0), QStringLiteral("A"));
        QVERIFY(first);
        QCOMPARE(shiftCode.addEntry(QTime(6, 0), QStringLiteral("B")), nullptr);
        QCOMPARE(describe(shiftCode), QStringList{"06:00-none A"});
        QCOMPARE(shiftCode.refreshContent(), QStringLiteral("A"));
    }

    // Entries are re-sorted in place of their handles: every pointer handed out stays valid.
    void setStartTime_data()
    {
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("entries");

        // C now comes first and ends at A's 06:00, while B becomes the last entry and runs from
        // 14:00 to 05:00 the next day.
        QTest::newRow("22:00 moved to 05:00 re-sorts")
            << at("22:00") << at("05:00") << true
            << QStringList{"05:00-06:00 C", "06:00-14:00 A", "14:00-05:00 B"};
        // A lands between B and C, so B shrinks to 14:00-15:00 and C, now followed by B, runs
        // until 14:00.
        QTest::newRow("06:00 moved past 14:00")
            << at("06:00") << at("15:00") << true
            << QStringList{"14:00-15:00 B", "15:00-22:00 A", "22:00-14:00 C"};
        // An entry's own start time counts as in use too, so false does not necessarily mean a
        // clash with another entry.
        QTest::newRow("its own start time is refused") << at("06:00") << at("06:00") << false << threeShiftEntries;
        QTest::newRow("another entry's start time is refused")
            << at("06:00") << at("14:00") << false << threeShiftEntries;
    }

    void setStartTime()
    {
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(bool, accepted);
        QFETCH(QStringList, entries);

        ShiftCode shiftCode(nullptr);
        addThreeShifts(shiftCode);
        const std::set<ShiftCodeEntryInterface*> before = pointers(shiftCode);
        ShiftCodeEntryInterface* moved = entryAt(shiftCode, from);
        // Copied before the move, so the later comparison is made against the old text.
        const QString content = moved->content();

        QCOMPARE(moved->setStartTime(to), accepted);
        QCOMPARE(describe(shiftCode), entries);
        // Re-sorting may neither replace nor drop an entry object, since callers keep the
        // pointers.
        QVERIFY(pointers(shiftCode) == before);
        QCOMPARE(moved->content(), content);
        QCOMPARE(moved->startTime(), accepted ? to : from);
    }

    void removeEntry_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QList<QTime>>("removed");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("printed");

        // At 15:00 B is running. Once it is gone, A reaches up to 22:00 and so covers the clock's
        // time.
        QTest::newRow("the current entry") << at("15:00") << QList<QTime>{at("14:00")}
                                           << QStringList{"06:00-22:00 A", "22:00-06:00 C"} << "A";
        // At 23:00 C is running. Without it B becomes the last entry and lasts over midnight until
        // 06:00.
        QTest::newRow("the latest entry") << at("23:00") << QList<QTime>{at("22:00")}
                                          << QStringList{"06:00-14:00 A", "14:00-06:00 B"} << "B";
        QTest::newRow("all but one") << at("03:00") << QList<QTime>{at("06:00"), at("22:00")}
                                     << QStringList{"14:00-none B"} << "B";
        QTest::newRow("every entry") << at("15:00") << QList<QTime>{at("06:00"), at("14:00"), at("22:00")}
                                     << QStringList{} << "";
    }

    void removeEntry()
    {
        QFETCH(QTime, now);
        QFETCH(QList<QTime>, removed);
        QFETCH(QStringList, entries);
        QFETCH(QString, printed);

        setClock(now);
        ShiftCode shiftCode(nullptr);
        addThreeShifts(shiftCode);
        // Looking up first makes the running shift the current entry, so the removal has to cope
        // with losing exactly that one.
        shiftCode.refreshContent();
        const std::set<ShiftCodeEntryInterface*> before = pointers(shiftCode);

        // The entry is searched again for each start time, as the list changes with every removal.
        for (const QTime& start : removed)
            shiftCode.removeEntry(entryAt(shiftCode, start));
        QCOMPARE(describe(shiftCode), entries);
        QCOMPARE(shiftCode.refreshContent(), printed);
        // The set still holds the pointers of removed entries, so its members may be compared but
        // not dereferenced.
        for (ShiftCodeEntryInterface* entry : shiftCode.entries())
            QVERIFY(before.count(entry) == 1);
    }

    // The foreign entry starts at 14:00, just like B. Removal must therefore go by the entry
    // itself and not by its start time, and a null pointer must change nothing.
    void removeEntryOfAnotherShiftCode()
    {
        ShiftCode shiftCode(nullptr);
        addThreeShifts(shiftCode);
        ShiftCode other(nullptr);
        ShiftCodeEntryInterface* foreign = other.addEntry(QTime(14, 0), QStringLiteral("X"));

        shiftCode.removeEntry(foreign);
        shiftCode.removeEntry(nullptr);
        QCOMPARE(describe(shiftCode), threeShiftEntries);
        QCOMPARE(describe(other), QStringList{"14:00-none X"});
    }

    // Saved, loaded into a new shift code and saved again.
    void jsonRoundTrip_data()
    {
        QTest::addColumn<QList<QTime>>("starts");
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<QString>("written");

        QTest::newRow("three shifts in start-time order")
            << QList<QTime>{at("22:00"), at("06:00"), at("14:00")} << QStringList{"C", "A", "B"}
            << text(json(threeShifts));
        // 06:00:45 is written as 06:00, so saving and loading moves such an entry to the full
        // minute.
        QTest::newRow("seconds are not written")
            << QList<QTime>{at("06:00:45")} << QStringList{"A"}
            << R"({"GlobalObjectName":"","ShiftCodeData":[{"Content":"A","StartTime":"06:00"}]})";
        // Midnight is a valid start time, and an empty content is kept as an entry; neither counts
        // as missing.
        QTest::newRow("midnight and an empty content")
            << QList<QTime>{at("23:59"), at("00:00")} << QStringList{"Z", ""}
            << R"({"GlobalObjectName":"","ShiftCodeData":[{"Content":"","StartTime":"00:00"},)"
               R"({"Content":"Z","StartTime":"23:59"}]})";
        QTest::newRow("no entries, no ShiftCodeData") << QList<QTime>{} << QStringList{}
                                                      << R"({"GlobalObjectName":""})";
    }

    void jsonRoundTrip()
    {
        QFETCH(QList<QTime>, starts);
        QFETCH(QStringList, contents);
        QFETCH(QString, written);

        FakeProject project(1000, 32);
        // Project, owner and shift code are declared in this order so that each is destroyed
        // before the one it was given.
        FakeOwner owner(&project);
        ShiftCode saved(&owner);
        // The two lists of a row run in parallel and must have the same length.
        for (qsizetype i = 0; i < starts.size(); ++i)
            saved.addEntry(starts[i], contents[i]);
        QCOMPARE(text(saved.toJson()), written);

        ShiftCode loaded(&owner);
        // This entry must vanish on loading: setProperties() replaces the list and does not merge,
        // even when the JSON has no ShiftCodeData at all.
        loaded.addEntry(QTime(12, 0), QStringLiteral("replaced"));
        QVERIFY(loaded.setProperties(saved.toJson()));
        QCOMPARE(text(loaded.toJson()), written);
        for (ShiftCodeEntryInterface* entry : loaded.entries())
            QCOMPARE(entry->startTime().second(), 0);
        // Both shift codes report to this owner, so the status covers the saving and the loading
        // one.
        QCOMPARE(owner.status(), Status::Ok);
    }

    // The good elements stay, the refused ones are dropped and the object is marked.
    void refusedJson_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<Status>("status");

        // The first element with a start time wins, and the second is dropped, in line with
        // addEntry().
        QTest::newRow("two elements at 06:00")
            << R"({"ShiftCodeData": [{"StartTime": "06:00", "Content": "A"}, {"StartTime": "06:00", "Content": "B"}]})"
            << false << QStringList{"06:00-none A"} << Status::DataCorruption;
        // Reading goes on after the bad element, so the last one is still taken and A ends at
        // 14:00.
        QTest::newRow("a bad element between good ones")
            << R"({"ShiftCodeData": [{"StartTime": "06:00", "Content": "A"}, {"StartTime": "x", "Content": "B"},
                  {"StartTime": "14:00", "Content": "C"}]})"
            << false << QStringList{"06:00-14:00 A", "14:00-06:00 C"} << Status::DataCorruption;
        QTest::newRow("hour without leading zero")
            << R"({"ShiftCodeData": [{"StartTime": "6:00", "Content": "A"}]})" << false << QStringList{}
            << Status::DataCorruption;
        QTest::newRow("hour 24") << R"({"ShiftCodeData": [{"StartTime": "24:00", "Content": "A"}]})" << false
                                 << QStringList{} << Status::DataCorruption;
        QTest::newRow("minutes 60") << R"({"ShiftCodeData": [{"StartTime": "06:60", "Content": "A"}]})" << false
                                    << QStringList{} << Status::DataCorruption;
        QTest::newRow("a number as start time") << R"({"ShiftCodeData": [{"StartTime": 600, "Content": "A"}]})"
                                                << false << QStringList{} << Status::DataCorruption;
        QTest::newRow("no start time") << R"({"ShiftCodeData": [{"Content": "A"}]})" << false << QStringList{}
                                       << Status::DataCorruption;
        // A missing content is refused, unlike an empty string, which jsonRoundTrip shows to be
        // accepted.
        QTest::newRow("no content") << R"({"ShiftCodeData": [{"StartTime": "06:00"}]})" << false << QStringList{}
                                    << Status::DataCorruption;
        QTest::newRow("a number as content") << R"({"ShiftCodeData": [{"StartTime": "06:00", "Content": 1}]})"
                                             << false << QStringList{} << Status::DataCorruption;
        QTest::newRow("an element that is no object")
            << R"({"ShiftCodeData": [5, {"StartTime": "06:00", "Content": "A"}]})" << false
            << QStringList{"06:00-none A"} << Status::DataCorruption;
        QTest::newRow("ShiftCodeData that is no array") << R"({"ShiftCodeData": {}})" << false << QStringList{}
                                                        << Status::DataCorruption;
        // Seconds are allowed in the text but dropped: 07:30:15 becomes 07:30 and the status stays
        // Ok.
        QTest::newRow("seconds read as whole minutes")
            << R"({"ShiftCodeData": [{"StartTime": "07:30:15", "Content": "A"}]})" << true
            << QStringList{"07:30-none A"} << Status::Ok;
        QTest::newRow("no ShiftCodeData and an empty name") << R"({"GlobalObjectName": ""})" << true << QStringList{}
                                                            << Status::Ok;
        QTest::newRow("a name that is no string counts as empty")
            << R"({"GlobalObjectName": 5, "ShiftCodeData": [{"StartTime": "06:00", "Content": "A"}]})" << true
            << QStringList{"06:00-none A"} << Status::Ok;
    }

    void refusedJson()
    {
        QFETCH(QString, input);
        QFETCH(bool, accepted);
        QFETCH(QStringList, entries);
        QFETCH(Status, status);

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        ShiftCode shiftCode(&owner);
        // Must be gone in all rows. A refused JSON does not bring the former entries back.
        shiftCode.addEntry(QTime(12, 0), QStringLiteral("replaced"));

        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid while json() copies from it.
        QCOMPARE(shiftCode.setProperties(json(input.toUtf8().constData())), accepted);
        QCOMPARE(describe(shiftCode), entries);
        QCOMPARE(owner.status(), status);
        QVERIFY(!shiftCode.isGlobal());
    }

    // No mode: a global shift code of the registry, without owner.
    void linkAndUnlink_data()
    {
        QTest::addColumn<std::optional<ProjectMode>>("mode");
        QTest::addColumn<bool>("fromJson");
        QTest::addColumn<QString>("linked");
        QTest::addColumn<QStringList>("unlinked");

        // The two forms toJson() may take for a linked shift code: the name with the own entries
        // beside it, or the name alone. The copied global entries are written in neither.
        const QString withOwn = text(json(ownEntry));
        const QString nameOnly = R"({"GlobalObjectName":"Shifts"})";
        const QStringList own{"08:00-none Own"};

        // In the editor the own entries wait behind the link. They are saved beside the name and
        // come back into effect when the name is cleared.
        QTest::newRow("editor, name set: own entries kept") << std::optional(ProjectMode::Editor) << false << withOwn << own;
        QTest::newRow("editor, named JSON read: own entries kept") << std::optional(ProjectMode::Editor) << true << withOwn << own;
        // In the printer linking gives the own entries up, so nothing remains after the name is
        // cleared.
        QTest::newRow("printer, name set: own entries dropped") << std::optional(ProjectMode::Printer) << false << nameOnly << QStringList{};
        QTest::newRow("printer, named JSON read: own entries ignored") << std::optional(ProjectMode::Printer) << true << nameOnly << QStringList{};
        // Without an owner the shift code behaves as in the printer.
        QTest::newRow("without owner, name set") << std::optional<ProjectMode>() << false << nameOnly << QStringList{};
        QTest::newRow("without owner, named JSON read") << std::optional<ProjectMode>() << true << nameOnly << QStringList{};
    }

    void linkAndUnlink()
    {
        QFETCH(std::optional<ProjectMode>, mode);
        QFETCH(bool, fromJson);
        QFETCH(QString, linked);
        QFETCH(QStringList, unlinked);

        QCOMPARE(putGlobal(QStringLiteral("Shifts"), threeShifts), 0);
        FakeProject project(1000, 32);
        project.setMode(mode.value_or(ProjectMode::Editor));
        FakeOwner owner(&project);
        // Rows without a mode pass a null owner, so the mode given to the project above has no
        // bearing on them.
        ShiftCode shiftCode(mode ? &owner : nullptr);
        // At 15:00 the global's entry B is running while the own entry would print "Own", so the
        // printed text shows which list is used.
        setClock(QTime(15, 0));

        if (fromJson) {
            QVERIFY(shiftCode.setProperties(json(ownEntry)));
        } else {
            shiftCode.addEntry(QTime(8, 0), QStringLiteral("Own"));
            shiftCode.setGlobalObjectName(QStringLiteral("Shifts"));
        }
        QVERIFY(shiftCode.isGlobal());
        QCOMPARE(shiftCode.globalObjectName(), QStringLiteral("Shifts"));
        QCOMPARE(describe(shiftCode), threeShiftEntries);
        QCOMPARE(shiftCode.refreshContent(), QStringLiteral("B"));
        QCOMPARE(text(shiftCode.toJson()), linked);
        QVERIFY(shiftCode.validate().isEmpty());

        // An empty name is what ends the link.
        shiftCode.setGlobalObjectName(QString());
        QVERIFY(!shiftCode.isGlobal());
        QCOMPARE(describe(shiftCode), unlinked);
        QCOMPARE(owner.status(), Status::Ok);
    }

    // Setting the same name again is how a changed global reaches the shift codes that name it.
    void relinkCopiesTheChangedGlobal()
    {
        QCOMPARE(putGlobal(QStringLiteral("Shifts"), threeShifts), 0);
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        ShiftCode shiftCode(&owner);
        QVERIFY(shiftCode.setProperties(json(ownEntry)));

        // Replacing the global leaves the linked shift code as it was, because it holds a copy of
        // the entries. The new 07:00 entry arrives when the name is set again.
        QCOMPARE(putGlobal(QStringLiteral("Shifts"), R"({"ShiftCodeData": [{"StartTime": "07:00", "Content": "X"}]})"),
                 0);
        QCOMPARE(describe(shiftCode), threeShiftEntries);
        shiftCode.setGlobalObjectName(QStringLiteral("Shifts"));
        QCOMPARE(describe(shiftCode), QStringList{"07:00-none X"});
        // The copying touches the entries in effect and not the own ones, so the saved JSON still
        // has 08:00.
        QCOMPARE(text(shiftCode.toJson()), text(json(ownEntry)));

        shiftCode.setGlobalObjectName(QString());
        QCOMPARE(describe(shiftCode), QStringList{"08:00-none Own"});
    }

    // The own entries written beside the name are the ones kept, also for a shift code that was linked before.
    void namedJsonReadAgainKeepsItsOwnEntries()
    {
        QCOMPARE(putGlobal(QStringLiteral("Shifts"), threeShifts), 0);
        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        ShiftCode shiftCode(&owner);
        QVERIFY(shiftCode.setProperties(json(ownEntry)));

        const char* const otherOwn =
            R"({"GlobalObjectName": "Shifts", "ShiftCodeData": [{"StartTime": "09:00", "Content": "New"}]})";
        // The entries in effect are the global's both before and after this call, so the change
        // shows only in the saved JSON and after unlinking. Taking the visible entries for the own
        // ones would write the three shifts here.
        QVERIFY(shiftCode.setProperties(json(otherOwn)));
        QCOMPARE(describe(shiftCode), threeShiftEntries);
        QCOMPARE(text(shiftCode.toJson()), text(json(otherOwn)));

        shiftCode.setGlobalObjectName(QString());
        QCOMPARE(describe(shiftCode), QStringList{"09:00-none New"});
    }

    void linkToMissingGlobal_data()
    {
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<QStringList>("unlinked");

        QTest::newRow("editor") << ProjectMode::Editor << QStringList{"08:00-none Own"};
        // The own entry is in effect while the global is missing, but clearing the name then drops
        // it in this mode.
        QTest::newRow("printer") << ProjectMode::Printer << QStringList{};
    }

    void linkToMissingGlobal()
    {
        QFETCH(ProjectMode, mode);
        QFETCH(QStringList, unlinked);

        FakeProject project(1000, 32);
        project.setMode(mode);
        FakeOwner owner(&project);
        ShiftCode shiftCode(&owner);
        shiftCode.addEntry(QTime(8, 0), QStringLiteral("Own"));

        // The name is kept although nothing could be copied. The failure shows in the owner's
        // status and in validate(), while the entries stay as they were and are still printed.
        shiftCode.setGlobalObjectName(QStringLiteral("Nobody"));
        QCOMPARE(owner.status(), Status::NoExternalShiftCode);
        QCOMPARE(shiftCode.globalObjectName(), QStringLiteral("Nobody"));
        QCOMPARE(describe(shiftCode), QStringList{"08:00-none Own"});
        QCOMPARE(shiftCode.refreshContent(), QStringLiteral("Own"));
        QCOMPARE(shiftCode.validate(), QList<Parameter>{Parameter::GlobalObject});

        // Clearing the name also takes the status back to Ok.
        shiftCode.setGlobalObjectName(QString());
        QCOMPARE(owner.status(), Status::Ok);
        QCOMPARE(describe(shiftCode), unlinked);
        QVERIFY(shiftCode.validate().isEmpty());
    }

    void globalRemovedAfterLinking()
    {
        QCOMPARE(putGlobal(QStringLiteral("Shifts"), threeShifts), 0);
        FakeProject project(1000, 32);
        project.setMode(ProjectMode::Printer);
        FakeOwner owner(&project);
        ShiftCode shiftCode(&owner);
        QVERIFY(shiftCode.setProperties(json(ownEntry)));

        QVERIFY(GlobalVariableManager::instance().removeVariable(QStringLiteral("Shifts")));
        // validate() asks the registry at the time of the call, so it notices the removal without
        // a new link.
        QCOMPARE(shiftCode.validate(), QList<Parameter>{Parameter::GlobalObject});
        // Linking fails now, but the entries copied earlier stay in effect.
        shiftCode.setGlobalObjectName(QStringLiteral("Shifts"));
        QCOMPARE(owner.status(), Status::NoExternalShiftCode);
        QCOMPARE(describe(shiftCode), threeShiftEntries);

        // Reading the JSON again links again: still missing, then back.
        QVERIFY(shiftCode.setProperties(json(ownEntry)));
        QCOMPARE(owner.status(), Status::NoExternalShiftCode);
        QCOMPARE(putGlobal(QStringLiteral("Shifts"), threeShifts), 0);
        QVERIFY(shiftCode.setProperties(json(ownEntry)));
        QCOMPARE(owner.status(), Status::Ok);
    }

    // A global variable of another type is no shift code to copy.
    void linkToGlobalOfAnotherType()
    {
        bool made = false;
        // Once one type could be created the short circuit stops further calls, so "Other" is
        // created at most once, with the first type this build supports.
        for (Type type : {Type::Counter, Type::Calendar, Type::DateTime, Type::TextFile, Type::CommunicationPort})
            made = made || GlobalVariableManager::instance().createVariable(QStringLiteral("Other"), type);
        if (!made)
            QSKIP("this build has no engine of another variable type");

        FakeProject project(1000, 32);
        FakeOwner owner(&project);
        ShiftCode shiftCode(&owner);
        shiftCode.addEntry(QTime(8, 0), QStringLiteral("Own"));

        // The name exists in the registry, yet it is refused because the type differs. Linking
        // then reports the same status as for a missing global.
        QVERIFY(!shiftCode.globalObjectNameValidation(QStringLiteral("Other")));
        shiftCode.setGlobalObjectName(QStringLiteral("Other"));
        QCOMPARE(owner.status(), Status::NoExternalShiftCode);
        QCOMPARE(describe(shiftCode), QStringList{"08:00-none Own"});
        QCOMPARE(shiftCode.validate(), QList<Parameter>{Parameter::GlobalObject});
    }

    void validate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");

        QTest::newRow("no name") << "" << true;
        QTest::newRow("a global shift code") << "Shifts" << true;
        // Names are matched with their letter case.
        QTest::newRow("the name in other letter case") << "shifts" << false;
        QTest::newRow("a name the registry does not hold") << "Nobody" << false;
    }

    void validate()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);

        QCOMPARE(putGlobal(QStringLiteral("Shifts"), threeShifts), 0);
        // No owner is needed for validation, as the name is looked up in the registry singleton.
        ShiftCode shiftCode(nullptr);
        shiftCode.setGlobalObjectName(name);
        // Both ways of asking must agree: the direct check of a name and validate() on the name
        // already set.
        QCOMPARE(shiftCode.globalObjectNameValidation(name), valid);
        QCOMPARE(shiftCode.validate(), valid ? QList<Parameter>{} : QList<Parameter>{Parameter::GlobalObject});
    }

    // Global shift codes as the registry reads them.
    void registryShiftCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("entries");

        QTest::newRow("three shifts") << "Shifts" << QString::fromLatin1(threeShifts) << 0 << threeShiftEntries;
        // The result is 1, but the variable is still registered and keeps its good entry.
        QTest::newRow("a refused start time")
            << "Shifts" << R"({"ShiftCodeData": [{"StartTime": "6", "Content": "A"}, {"StartTime": "14:00", "Content": "B"}]})"
            << 1 << QStringList{"14:00-none B"};
        // Linking to itself counts as success with an empty list, whereas a missing global in the
        // next row gives 1.
        QTest::newRow("a global naming itself copies nothing") << "Loop" << R"({"GlobalObjectName": "Loop"})" << 0
                                                               << QStringList{};
        QTest::newRow("a global naming a missing global") << "Shifts" << R"({"GlobalObjectName": "Nobody"})" << 1
                                                          << QStringList{};
    }

    void registryShiftCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, input);
        QFETCH(int, result);
        QFETCH(QStringList, entries);

        QCOMPARE(putGlobal(name, input.toUtf8().constData()), result);
        // The cast gives null both for an unknown name and for a variable of another type, and the
        // check below ends the test before the pointer is used.
        auto* shiftCode = dynamic_cast<ShiftCode*>(GlobalVariableManager::instance().variable(name));
        QVERIFY(shiftCode);
        QVERIFY(shiftCode->isGlobalObjectDefinition());
        QCOMPARE(describe(*shiftCode), entries);
    }
};

// Creates the main function with a QCoreApplication, so no display is needed. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestShiftCode)
#include "tst_shiftcode.moc"
