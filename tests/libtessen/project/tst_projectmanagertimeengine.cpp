/*
 * Checks the process-wide clock that ProjectManagerTimeEngine keeps: its start at the epoch, its
 * cut to whole seconds, its conversion to the current local zone and its use from two threads. The
 * tests share the one instance, and Qt Test runs them in the order they are declared, so the test
 * of the initial value has to stay first.
 */
#include "project/projectmanagertimeengine.h"

#include <QTest>

#include <ctime>
#include <latch>
#include <thread>

using namespace std::chrono_literals;
using TimePoint = ProjectManagerTimeEngine::TimePoint;

class TestProjectManagerTimeEngine : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing in this process has set the clock yet.
    void startsAtTheEpoch()
    {
        QCOMPARE(ProjectManagerTimeEngine::instance().time(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        // QDateTime compares instants, so the line above passes for any zone; the local time spec
        // needs its own check.
        QCOMPARE(ProjectManagerTimeEngine::instance().time().timeSpec(), Qt::LocalTime);
    }

    void dropsTheFractionOfASecond_data()
    {
        QTest::addColumn<qint64>("nanoseconds");
        QTest::addColumn<qint64>("seconds");

        // The fraction is cut, not rounded: one nanosecond short of 13 s still gives 12.
        QTest::newRow("12.999999999 s gives 12 s") << qint64(12'999'999'999) << qint64(12);
        QTest::newRow("whole second") << qint64(13'000'000'000) << qint64(13);
        QTest::newRow("just after") << qint64(13'000'000'001) << qint64(13);
    }

    void dropsTheFractionOfASecond()
    {
        QFETCH(qint64, nanoseconds);
        QFETCH(qint64, seconds);

        ProjectManagerTimeEngine::instance().setTime(TimePoint(std::chrono::nanoseconds(nanoseconds)));
        QCOMPARE(ProjectManagerTimeEngine::instance().time().toSecsSinceEpoch(), seconds);
    }

    void setTimeToNow()
    {
        ProjectManagerTimeEngine::instance().setTimeToNow();
        const qint64 difference = ProjectManagerTimeEngine::instance().time().secsTo(QDateTime::currentDateTime());
        // The dropped fraction can account for nearly a second, and the rest allows for the time
        // between the calls.
        QVERIFY(difference >= 0 && difference <= 2);
    }

    // The local time of one instant follows a zone set in between, as a fresh conversion does.
    void followsTheZoneAtTheSameInstant()
    {
        const QByteArray previous = qgetenv("TZ");
        // qgetenv gives an empty array both for an unset and for an empty variable, so whether TZ
        // existed is kept separately for restoring it.
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        ProjectManagerTimeEngine::instance().setTime(TimePoint(std::chrono::seconds(1'700'000'000)));
        QList<int> hours;
        for (const char* zone : {"UTC", "Asia/Tokyo", "UTC"}) {
            qputenv("TZ", zone);
            // Makes the C library read the changed TZ again.
            tzset();
            hours.append(ProjectManagerTimeEngine::instance().time().time().hour());
            QCOMPARE(ProjectManagerTimeEngine::instance().time(), QDateTime::fromSecsSinceEpoch(1'700'000'000));
        }
        if (hadZone)
            qputenv("TZ", previous);
        else
            qunsetenv("TZ");
        tzset();
        // The instant is 22:13 in UTC and 07:13 in Tokyo, nine hours ahead. Going back to UTC
        // shows that no earlier conversion is kept. The check follows the restoring of TZ, so a
        // mismatch here does not leave the zone changed.
        QCOMPARE(hours, QList<int>({22, 7, 22}));
    }

    // A printing client sets the time on its own thread while another renders: every read gives
    // one of the times set, never a mix (under ThreadSanitizer, also no race).
    void readsWhileAnotherThreadSets()
    {
        const TimePoint first(std::chrono::seconds(1'700'000'000));
        const TimePoint second(std::chrono::seconds(2'000'000'000) + 500ms);
        ProjectManagerTimeEngine& clock = ProjectManagerTimeEngine::instance();
        clock.setTime(first);
        const QDateTime firstLocal = QDateTime::fromSecsSinceEpoch(1'700'000'000);
        const QDateTime secondLocal = QDateTime::fromSecsSinceEpoch(2'000'000'000);
        // Holds both threads until the other has arrived, so that the two loops overlap.
        std::latch start(2);
        std::thread setter([&] {
            start.arrive_and_wait();
            for (int i = 0; i < 20'000; ++i)
                clock.setTime(i % 2 ? first : second);
        });
        start.arrive_and_wait();
        // Mixed reads are counted instead of compared on the spot, because a failing QCOMPARE
        // would return while the thread is still joinable, and destroying it then ends the
        // program.
        int mixed = 0;
        for (int i = 0; i < 20'000; ++i) {
            const QDateTime read = clock.time();
            if (read != firstLocal && read != secondLocal)
                ++mixed;
        }
        setter.join();
        QCOMPARE(mixed, 0);
    }
};

QTEST_GUILESS_MAIN(TestProjectManagerTimeEngine)
#include "tst_projectmanagertimeengine.moc"
