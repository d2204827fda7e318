/*
 * Tests that the shift code wrapper and its entry wrappers stay in step with the library's shift
 * code, both when edited through the wrapper and when the library replaces entries on its own.
 * Each test fills a Fixture through the library, calls wrap() to put the wrapper over it, and then
 * compares what the wrapper shows with what the library holds. Where the order of signals matters,
 * record() writes them to one log, which is compared as a whole or by its end. record(), shown()
 * and entryAt() use the wrapper, so wrap() has to come first. The time engine and the global
 * variables are shared by the whole process, so init() sets the one and cleanup() empties the
 * other around each run.
 */
#include "shiftcodeentryinterfacewrapper.h"
#include "shiftcodeinterfacewrapper.h"

#include "interfaces/shiftcodeentryinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "project/globalvariablemanager.h"
#include "project/projectmanagertimeengine.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/variablecontent.h"
#include "variables/variableenginefactory.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <memory>

using Type = ObjectInterface::PrintoutsObjectVariableType;

namespace {

// The end of the expected patterns: hours 00 to 23 and minutes 00 to 59, two digits each. The
// tests compare the pattern's text, so an equivalent expression spelled differently in the wrapper
// fails them.
const QString timePart = QStringLiteral("(?:[0-1][0-9]|2[0-3]):(?:[0-5][0-9])$");

const char* const threeShifts = R"({"ShiftCodeData": [
    {"StartTime": "06:00", "Content": "A"}, {"StartTime": "14:00", "Content": "B"},
    {"StartTime": "22:00", "Content": "C"}]})";

// Text not of the form HH:mm gives an invalid QTime, not an error.
QTime at(const QString& text)
{
    return QTime::fromString(text, QStringLiteral("HH:mm"));
}

// Stores a shift code under the name. A second call with the same name gives the global new
// content, which the relinking test relies on. Text that is not valid JSON would end up as an
// empty object without any error here.
void putGlobal(const QString& name, const char* shiftCode)
{
    GlobalVariableManager::instance().setVariable(
        name, QJsonObject{{QStringLiteral("VariableType"), QStringLiteral("ShiftCode")},
                          {QStringLiteral("ShiftCode"), QJsonDocument::fromJson(QByteArray(shiftCode)).object()}});
}

// A shift code of an object in the editor, filled through the library, and its wrapper once made.
struct Fixture
{
    // The entries go in before a wrapper exists, so its constructor has to pick them up. Contents
    // may be shorter than starts: value(i) then gives an empty string.
    explicit Fixture(const QStringList& starts = {}, const QStringList& contents = {})
    {
        VariableContentInterface* face = engine.get();
        // The factory returns the general content type, so the shift code's own interface is
        // reached by a cast; it is null if the engine is of another kind.
        shiftCode = dynamic_cast<ShiftCodeInterface*>(face);
        for (qsizetype i = 0; i < starts.size(); ++i)
            shiftCode->addEntry(at(starts[i]), contents.value(i));
    }

    // Made on request, so that a test can first change the library, such as linking a global. A
    // second call destroys the earlier wrapper, and references to it or its entries no longer
    // hold.
    ShiftCodeInterfaceWrapper& wrap()
    {
        wrapper = std::make_unique<ShiftCodeInterfaceWrapper>(engine.get());
        return *wrapper;
    }

    // Called after the setup whose signals are not of interest. The lambdas run directly at the
    // emit, so the log's order is the order of emission.
    void record()
    {
        ShiftCodeInterfaceWrapper* w = wrapper.get();
        QObject::connect(w, &VariableContentInterfaceWrapper::propertyAboutToBeModified,
                         [this] { log << QStringLiteral("aboutToBeModified"); });
        QObject::connect(w, &VariableContentInterfaceWrapper::propertyChanged, [this] { log << QStringLiteral("changed"); });
        QObject::connect(w, &ShiftCodeInterfaceWrapper::entriesChanged, [this] { log << QStringLiteral("entries"); });
        QObject::connect(w, &ShiftCodeInterfaceWrapper::selectedEntryChanged,
                         [this] { log << QStringLiteral("selected"); });
        QObject::connect(w, &ShiftCodeInterfaceWrapper::startTimeRegexChanged,
                         [this] { log << QStringLiteral("regex"); });
    }

    // "start-end duration content" per entry wrapper, in the wrapper's order, as the wrappers show them.
    QStringList shown() const
    {
        QStringList lines;
        for (ShiftCodeEntryInterfaceWrapper* entry : wrapper->entries()) {
            // An empty time is written as "none", so that a missing end or duration stands out in
            // the compared line.
            const auto text = [](TimeObjectProperty* time) {
                return time->value().isEmpty() ? QStringLiteral("none") : time->value();
            };
            lines << text(entry->startTime()) + QLatin1Char('-') + text(entry->endTime()) + QLatin1Char(' ')
                         + text(entry->duration()) + QLatin1Char(' ') + entry->content()->value();
        }
        return lines;
    }

    // Reads the library past the wrappers, to tell a change that reached it from one only shown.
    // Empty content leaves a trailing blank, as in "00:00 ".
    QStringList libraryStarts() const
    {
        QStringList starts;
        for (ShiftCodeEntryInterface* entry : shiftCode->entries())
            starts << entry->startTime().toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + entry->content();
        return starts;
    }

    // Searches by the start time shown, not the library's; null when no entry shows it.
    ShiftCodeEntryInterfaceWrapper* entryAt(const QString& start) const
    {
        for (ShiftCodeEntryInterfaceWrapper* entry : wrapper->entries())
            if (entry->startTime()->value() == start)
                return entry;
        return nullptr;
    }

    // The order of these members matters: the owner takes the project's address and the engine the
    // owner's, and destruction runs backwards, so the wrapper goes before the engine it wraps.
    FakeProject project{1000, 32};
    FakeOwner owner{&project};
    std::unique_ptr<VariableContent> engine = makeVariableEngine(Type::ShiftCode, &owner);
    // Points into the engine, which owns it.
    ShiftCodeInterface* shiftCode = nullptr;
    std::unique_ptr<ShiftCodeInterfaceWrapper> wrapper;
    QStringList log;
};

// Out of order, so that the library's sorting shows. Contents pair by index: 22:00 is C, 06:00 is
// A, 14:00 is B.
const QStringList threeStarts{"22:00", "06:00", "14:00"};
const QStringList threeContents{"C", "A", "B"};

// Gives 1439 starts, or all 1440 when freeMinute is outside the day, such as -1. Minute 754 is
// 12:34.
QStringList everyMinuteBut(int freeMinute)
{
    QStringList starts;
    for (int minute = 0; minute < 24 * 60; ++minute)
        if (minute != freeMinute)
            starts << QTime(0, 0).addSecs(minute * 60).toString(QStringLiteral("HH:mm"));
    return starts;
}

} // namespace

class TestShiftCodeWrapper : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so every row sees the same noon on the shared clock.
    void init()
    {
        const QDateTime local(QDate(2024, 1, 15), QTime(12, 0));
        ProjectManagerTimeEngine::instance().setTime(
            ProjectManagerTimeEngine::TimePoint(std::chrono::seconds(local.toSecsSinceEpoch())));
    }
    // Without this a global put by one test would still be there for the next.
    void cleanup() { GlobalVariableManager::instance().removeAll(); }

    void wrapsEntriesInLibraryOrder_data()
    {
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("none") << QStringList() << QStringList() << QStringList();
        // An entry ends where the next one starts, and the last ends at the first: 22:00 to 06:00
        // passes midnight and lasts 8 hours.
        QTest::newRow("three shifts added out of order")
            << threeStarts << threeContents
            << QStringList{"06:00-14:00 08:00 A", "14:00-22:00 08:00 B", "22:00-06:00 08:00 C"};
        QTest::newRow("one entry has no end and no duration")
            << QStringList{"08:00"} << QStringList{"X"} << QStringList{"08:00-none none X"};
    }

    void wrapsEntriesInLibraryOrder()
    {
        QFETCH(QStringList, starts);
        QFETCH(QStringList, contents);
        QFETCH(QStringList, shown);

        Fixture f(starts, contents);
        ShiftCodeInterfaceWrapper& w = f.wrap();
        QCOMPARE(f.shown(), shown);
        QCOMPARE(w.selectedEntry(), nullptr);
        // The pattern stays empty until something has been selected; clearing a selection later
        // gives one that refuses every start instead.
        QCOMPARE(w.startTimeRegex().pattern(), QString());
        QCOMPARE(w.variableType(), ObjectInterfaceWrapper::VariableType::ShiftCode);
        // The first five characters are the start: "06:00" is 21600000 ms, or 360 minutes.
        if (!shown.isEmpty())
            QCOMPARE(w.entries().first()->startTime()->minutesSinceStartOfDay(), at(shown.first().left(5)).msecsSinceStartOfDay() / 60000);

        // A reload with nothing replaced keeps the same wrappers.
        const QList<ShiftCodeEntryInterfaceWrapper*> before = w.entries();
        f.record();
        w.reloadProperties();
        QCOMPARE(w.entries(), before);
        QCOMPARE(f.log, QStringList());
    }

    void addEntryStartTime_data()
    {
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QString>("added");

        QTest::newRow("empty -> 00:00") << QStringList() << "00:00";
        QTest::newRow("06:00 14:00 22:00 -> 22:01") << threeStarts << "22:01";
        // One minute after the latest start, 23:59, is 00:00; that is taken, so the next one is
        // used.
        QTest::newRow("23:59 and 00:00 -> 00:01") << QStringList{"23:59", "00:00"} << "00:01";
        QTest::newRow("22:00 22:01 22:02 -> 22:03") << QStringList{"22:02", "22:00", "22:01"} << "22:03";
        QTest::newRow("23:59 alone wraps to 00:00") << QStringList{"23:59"} << "00:00";
        // From 23:59 the way to the free minute leads over midnight and past the 754 taken minutes
        // from 00:00 to 12:33.
        QTest::newRow("only 12:34 free -> 12:34") << everyMinuteBut(12 * 60 + 34) << "12:34";
    }

    void addEntryStartTime()
    {
        QFETCH(QStringList, starts);
        QFETCH(QString, added);

        Fixture f(starts);
        ShiftCodeInterfaceWrapper& w = f.wrap();
        w.addEntry();

        const QList<ShiftCodeEntryInterfaceWrapper*> entries = w.entries();
        QCOMPARE(entries.size(), starts.size() + 1);
        QCOMPARE(qsizetype(f.shiftCode->entries().size()), starts.size() + 1);
        // The new wrapper stands last even if its start is the earliest, as with 00:00 added after
        // 23:59.
        ShiftCodeEntryInterfaceWrapper* newest = entries.last();
        QCOMPARE(newest->startTime()->value(), added);
        QCOMPARE(newest->content()->value(), QString());
        QCOMPARE(newest->entry()->startTime(), at(added));
        QCOMPARE(w.selectedEntry(), newest);
    }

    void addEntryWhenEveryMinuteIsTaken()
    {
        Fixture f(everyMinuteBut(-1));
        ShiftCodeInterfaceWrapper& w = f.wrap();
        ShiftCodeEntryInterfaceWrapper* selected = w.entries().at(100);
        w.setSelectedEntry(selected);
        f.record();

        w.addEntry();
        // Not even propertyAboutToBeModified may come, since nothing is going to change.
        QCOMPARE(f.log, QStringList());
        QCOMPARE(w.entries().size(), 24 * 60);
        QCOMPARE(int(f.shiftCode->entries().size()), 24 * 60);
        QCOMPARE(w.selectedEntry(), selected);
    }

    void addEntrySignalOrder()
    {
        Fixture f;
        ShiftCodeInterfaceWrapper& w = f.wrap();
        f.record();
        // Connected after record(), so its line follows "aboutToBeModified" in the log. The count
        // shows that the signal comes while the library is still unchanged.
        connect(&w, &VariableContentInterfaceWrapper::propertyAboutToBeModified,
                [&] { f.log << QString::number(f.shiftCode->entries().size()) + QStringLiteral(" in library"); });

        w.addEntry();
        QCOMPARE(f.log, (QStringList{"aboutToBeModified", "0 in library", "entries", "changed", "selected", "regex"}));
        QCOMPARE(w.startTimeRegex().pattern(), timePart);

        f.log.clear();
        w.addEntry();
        QCOMPARE(f.log, (QStringList{"aboutToBeModified", "1 in library", "entries", "changed", "selected", "regex"}));
        // The new entry, 00:01, is selected, so only the other start is refused. After the first
        // addition there was no other, hence the bare time pattern.
        QCOMPARE(w.startTimeRegex().pattern(), QStringLiteral("^(?!00:00)") + timePart);
        QCOMPARE(f.libraryStarts(), (QStringList{"00:00 ", "00:01 "}));
    }

    void removeEntry()
    {
        Fixture f(threeStarts, threeContents);
        ShiftCodeInterfaceWrapper& w = f.wrap();
        f.record();

        w.removeEntry();
        QCOMPARE(f.log, QStringList());
        QCOMPARE(f.shiftCode->entries().size(), std::size_t(3));

        QPointer<ShiftCodeEntryInterfaceWrapper> removed = f.entryAt(QStringLiteral("14:00"));
        w.setSelectedEntry(removed);
        // Drops the "selected" and "regex" that the selection itself logged.
        f.log.clear();
        w.removeEntry();
        QCOMPARE(f.log, (QStringList{"selected", "regex", "aboutToBeModified", "entries", "changed"}));
        // The wrapper is gone as soon as removeEntry() returns, so pointers to it must not be kept
        // across the call.
        QVERIFY(removed.isNull());
        QCOMPARE(w.selectedEntry(), nullptr);
        // The selection is cleared before the entry is removed, so the pattern still names 14:00.
        QCOMPARE(w.startTimeRegex().pattern(), QStringLiteral("^(?!06:00|14:00|22:00)") + timePart);
        QCOMPARE(f.libraryStarts(), (QStringList{"06:00 A", "22:00 C"}));
        // End times come from all start times and are read again only at a reload.
        QCOMPARE(f.shown(), (QStringList{"06:00-14:00 08:00 A", "22:00-06:00 08:00 C"}));
        w.reloadProperties();
        QCOMPARE(f.shown(), (QStringList{"06:00-22:00 16:00 A", "22:00-06:00 08:00 C"}));
    }

    void startTimeRegex_data()
    {
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QStringList>("refused");

        QTest::newRow("the only entry selected")
            << QStringList{"08:00"} << "08:00" << timePart << QStringList{"08:00", "00:00", "23:59"}
            << QStringList{"24:00", "8:00", "12:60", "12:3"};
        // The selected entry's own start stays allowed, so that it can be entered again unchanged.
        QTest::newRow("06:00 selected among three")
            << QStringList{"06:00", "14:00", "22:00"} << "06:00" << QStringLiteral("^(?!14:00|22:00)") + timePart
            << QStringList{"06:00", "13:59", "22:01"} << QStringList{"14:00", "22:00"};
        QTest::newRow("selection cleared: every start refused")
            << QStringList{"06:00", "14:00"} << "" << QStringLiteral("^(?!06:00|14:00)") + timePart
            << QStringList{"07:00"} << QStringList{"06:00", "14:00"};
    }

    void startTimeRegex()
    {
        QFETCH(QStringList, starts);
        QFETCH(QString, selected);
        QFETCH(QString, pattern);
        QFETCH(QStringList, accepted);
        QFETCH(QStringList, refused);

        Fixture f(starts);
        ShiftCodeInterfaceWrapper& w = f.wrap();
        // Selecting an entry first makes the null in the last row a real change of selection; the
        // pattern would otherwise still be the empty one.
        w.setSelectedEntry(w.entries().first());
        w.setSelectedEntry(selected.isEmpty() ? nullptr : f.entryAt(selected));
        QCOMPARE(w.startTimeRegex().pattern(), pattern);
        for (const QString& time : accepted)
            QVERIFY2(w.startTimeRegex().match(time).hasMatch(), qPrintable(time));
        for (const QString& time : refused)
            QVERIFY2(!w.startTimeRegex().match(time).hasMatch(), qPrintable(time));

        // Choosing the entry already chosen changes nothing.
        f.record();
        w.setSelectedEntry(w.selectedEntry());
        QCOMPARE(f.log, QStringList());
    }

    void editEntry_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("log");

        const QStringList changed{"aboutToBeModified", "changed"};
        QTest::newRow("content") << QByteArray("content") << "Early" << "Early" << changed;
        QTest::newRow("free start time") << QByteArray("startTime") << "05:00" << "05:00" << changed;
        // The announcement comes before the library refuses the time, so it stands without a
        // "changed", and the old start is shown again.
        QTest::newRow("start time of another entry is refused")
            << QByteArray("startTime") << "14:00" << "06:00" << QStringList{"aboutToBeModified"};
        QTest::newRow("the start time shown") << QByteArray("startTime") << "06:00" << "06:00" << QStringList();
    }

    void editEntry()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, written);
        QFETCH(QString, shown);
        QFETCH(QStringList, log);

        Fixture f(threeStarts, threeContents);
        ShiftCodeInterfaceWrapper& w = f.wrap();
        ShiftCodeEntryInterfaceWrapper* entry = f.entryAt(QStringLiteral("06:00"));
        f.record();

        if (field == "content") {
            entry->content()->setValue(written, true);
            QCOMPARE(entry->content()->value(), shown);
            QCOMPARE(entry->entry()->content(), shown);
        } else {
            entry->startTime()->setValue(written, true);
            QCOMPARE(entry->startTime()->value(), shown);
            QCOMPARE(entry->entry()->startTime(), at(shown));
        }
        QCOMPARE(f.log, log);
        QCOMPARE(w.entries().size(), 3);
    }

    void linkToGlobalRebuildsEntries()
    {
        putGlobal(QStringLiteral("Shifts"), threeShifts);
        Fixture f({"08:00"}, {"Own"});
        ShiftCodeInterfaceWrapper& w = f.wrap();
        QPointer<ShiftCodeEntryInterfaceWrapper> own = w.entries().first();
        w.setSelectedEntry(own);
        f.record();

        w.globalObjectName()->setValue(QStringLiteral("Shifts"), true);
        // The selection is let go before the entries are replaced, so nobody is left holding a
        // deleted wrapper as the selected one.
        QCOMPARE(f.log, (QStringList{"aboutToBeModified", "selected", "regex", "entries", "changed"}));
        QVERIFY(own.isNull());
        QCOMPARE(w.selectedEntry(), nullptr);
        QCOMPARE(f.shown(), (QStringList{"06:00-14:00 08:00 A", "14:00-22:00 08:00 B", "22:00-06:00 08:00 C"}));
        for (ShiftCodeEntryInterfaceWrapper* entry : w.entries())
            QCOMPARE(entry->entry()->startTime(), at(entry->startTime()->value()));

        f.log.clear();
        w.globalObjectName()->setValue(QString(), true);
        // Nothing is selected this time, so "selected" and "regex" are absent. Unlinking brings
        // back the object's own entry.
        QCOMPARE(f.log, (QStringList{"aboutToBeModified", "entries", "changed"}));
        QCOMPARE(f.shown(), QStringList{"08:00-none none Own"});
    }

    // The library replaces the entries when a changed global is linked again by name; whichever of
    // reload and the link notice reaches the wrapper first, its entries are made anew.
    void relinkedBehindTheWrapper_data()
    {
        QTest::addColumn<bool>("reloadFirst");

        QTest::newRow("reload before the link notice") << true;
        QTest::newRow("link notice alone") << false;
    }

    void relinkedBehindTheWrapper()
    {
        QFETCH(bool, reloadFirst);

        putGlobal(QStringLiteral("Shifts"), threeShifts);
        Fixture f;
        // Linked before wrap(), so the wrapper starts out with the global's three entries.
        f.shiftCode->setGlobalObjectName(QStringLiteral("Shifts"));
        ShiftCodeInterfaceWrapper& w = f.wrap();
        QCOMPARE(w.entries().size(), 3);
        QPointer<ShiftCodeEntryInterfaceWrapper> old = w.entries().first();
        w.setSelectedEntry(old);
        f.record();

        putGlobal(QStringLiteral("Shifts"), R"({"ShiftCodeData": [{"StartTime": "07:00", "Content": "X"}]})");
        // Set on the library directly: the same name again, but now with the one entry at 07:00.
        f.shiftCode->setGlobalObjectName(QStringLiteral("Shifts"));
        if (reloadFirst) {
            // Showing the new entries is no edit.
            w.reloadProperties();
            // Neither "aboutToBeModified" nor "changed" is among them.
            QCOMPARE(f.log, (QStringList{"selected", "regex", "entries"}));
            QVERIFY(old.isNull());
            QCOMPARE(f.shown(), QStringList{"07:00-none none X"});
        }
        w.onGlobalObjectChanged();
        QVERIFY(old.isNull());
        QCOMPARE(w.selectedEntry(), nullptr);
        QCOMPARE(f.shown(), QStringList{"07:00-none none X"});
        // Compares pointers: the wrapper must hold the library's present entry, not one it has
        // replaced.
        QCOMPARE(w.entries().first()->entry(), f.shiftCode->entries().front());
        // Only the end is compared, because what comes before it differs between the two rows.
        QCOMPARE(f.log.mid(f.log.size() - 2), (QStringList{"entries", "changed"}));
    }
};

// Runs on a core application, so no display is needed.
QTEST_GUILESS_MAIN(TestShiftCodeWrapper)
#include "tst_shiftcodewrapper.moc"
