/*
 * Exercises how a data collector joins arriving text pieces and cuts them into data, for the
 * packet, time, length, end string and end hex events. A table of cases drives one shared routine
 * that feeds the pieces in order to a fresh collector, checking the result after each piece and
 * the leftover text at the end. Separate tests cover the defaults, a change of event while text is
 * pending, and the cap on pending text.
 */
#include "variables/communicationport.h"

#include <QStringList>
#include <QTest>

#include <limits>

using Event = CommunicationPortInterface::EventsOfDataReceivingEnd;
using Collector = CommunicationPort::DataCollector;

// Qt Test runs the private slots as tests, except that add_data() is called first to supply the
// rows for add(), paired with it by the _data suffix.
class TestDataCollector : public QObject
{
    Q_OBJECT

private slots:
    void add_data()
    {
        // Column names and types must match the QFETCH calls in add(), and each row streams its
        // values in this column order.
        QTest::addColumn<Event>("event");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("endString");
        QTest::addColumn<QStringList>("pieces");
        // One entry per piece: the datum it completed, or "-" when it completed none.
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QString>("pending");

        // Rows that end by packet, time or length should ignore this value, which is why the first
        // row's "b\nc" must come out whole. The LF row uses it as a real end string.
        const QString noEnd = QStringLiteral("\n");
        QTest::newRow("packet: each piece at once")
            << Event::WaitForPacket << 20 << noEnd << QStringList{"a", "", "b\nc"} << QStringList{"a", "", "b\nc"}
            << QString();
        QTest::newRow("time: each piece at once")
            << Event::WaitForTime << 20 << noEnd << QStringList{"x", "y"} << QStringList{"x", "y"} << QString();
        QTest::newRow("length 4: AB + CD")
            << Event::WaitForDataLength << 4 << noEnd << QStringList{"AB", "CD"} << QStringList{"-", "ABCD"}
            << QString();
        // The first piece holds two full blocks, ABCD and EFGH. Only the later one is reported,
        // and IJ waits until KL makes IJKL.
        QTest::newRow("length 4: newest block wins, rest pending")
            << Event::WaitForDataLength << 4 << noEnd << QStringList{"ABCDEFGHIJ", "KL"}
            << QStringList{"EFGH", "IJKL"} << QString();
        QTest::newRow("length 4: split inside a block")
            << Event::WaitForDataLength << 4 << noEnd << QStringList{"A", "BCDE", "F"}
            << QStringList{"-", "ABCD", "-"} << QStringLiteral("EF");
        QTest::newRow("length 0: each piece stands alone")
            << Event::WaitForDataLength << 0 << noEnd << QStringList{"abc"} << QStringList{"abc"} << QString();
        // The end string must be found in the joined text, since neither "3\r" nor "\n45" contains
        // it alone.
        QTest::newRow("CRLF: split between CR and LF")
            << Event::WaitForEndString << 20 << QStringLiteral("\r\n") << QStringList{"12", "3\r", "\n45"}
            << QStringList{"-", "-", "123"} << QStringLiteral("45");
        QTest::newRow("CRLF: older datum dropped")
            << Event::WaitForEndString << 20 << QStringLiteral("\r\n") << QStringList{"A\r\nB\r\n"}
            << QStringList{"B"} << QString();
        // An empty datum still counts as complete, unlike "-".
        QTest::newRow("CRLF: leading end string gives empty datum")
            << Event::WaitForEndString << 20 << QStringLiteral("\r\n") << QStringList{"\r\nrest"}
            << QStringList{""} << QStringLiteral("rest");
        QTest::newRow("LF: pieces accumulate once each")
            << Event::WaitForEndString << 20 << noEnd << QStringList{"1", "2", "3\n"} << QStringList{"-", "-", "123"}
            << QString();
        // "0D" is matched as two literal characters, not as a carriage return. Lowercase "0d" does
        // not match, so it stays in the datum: ab0d + c0D gives ab0dc.
        QTest::newRow("end hex: characters, case-sensitive")
            << Event::WaitForEndHEX << 20 << QStringLiteral("0D") << QStringList{"ab0d", "c0D"}
            << QStringList{"-", "ab0dc"} << QString();
        QTest::newRow("empty end string: each piece stands alone")
            << Event::WaitForEndString << 20 << QString() << QStringList{"ab"} << QStringList{"ab"} << QString();
    }

    void add()
    {
        QFETCH(Event, event);
        QFETCH(int, length);
        QFETCH(QString, endString);
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, data);
        QFETCH(QString, pending);

        Collector collector;
        collector.setEventOfDataReceivingEnd(event);
        collector.setDataReceiveEndAfterLength(length);
        collector.setDataReceiveEndAfterString(endString);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const bool complete = collector.add(pieces.at(i));
            QCOMPARE(complete, data.at(i) != QLatin1String("-"));
            // An add that completes nothing must also leave data() empty, so the previous datum
            // does not linger. The return value is what tells this apart from an empty datum.
            QCOMPARE(collector.data(), complete ? data.at(i) : QString());
        }
        QCOMPARE(collector.pendingText(), pending);
    }

    void newCollectorDefaults()
    {
        const Collector collector;
        QCOMPARE(collector.eventOfDataReceivingEnd().get(), Event::WaitForPacket);
        QCOMPARE(collector.dataReceiveEndAfterString(), QStringLiteral("\n"));
        QCOMPARE(collector.dataReceiveEndAfterLength(), 20);
    }

    // Text pending under one event must survive a spell under another: the packet "x" is delivered
    // alone, "ab" stays put, and "c\n" later completes "abc".
    void changingEventKeepsPending()
    {
        Collector collector;
        collector.setEventOfDataReceivingEnd(Event::WaitForEndString);
        QVERIFY(!collector.add(QStringLiteral("ab")));
        collector.setEventOfDataReceivingEnd(Event::WaitForPacket);
        QVERIFY(collector.add(QStringLiteral("x")));
        QCOMPARE(collector.pendingText(), QStringLiteral("ab"));
        collector.setEventOfDataReceivingEnd(Event::WaitForEndString);
        QVERIFY(collector.add(QStringLiteral("c\n")));
        QCOMPARE(collector.data(), QStringLiteral("abc"));
    }

    void pendingTextIsBounded()
    {
        Collector collector;
        collector.setEventOfDataReceivingEnd(Event::WaitForEndString);
        // Just over half the limit, so two chunks overflow it whether the limit is odd or even,
        // and the oldest text, "old", has to go.
        const QString chunk(Collector::maxPendingLength / 2 + 1, QLatin1Char('x'));
        QVERIFY(!collector.add(QStringLiteral("old")));
        QVERIFY(!collector.add(chunk));
        QVERIFY(!collector.add(chunk + QStringLiteral("tail")));
        QCOMPARE(collector.pendingText().size(), Collector::maxPendingLength);
        QVERIFY(!collector.pendingText().startsWith(QLatin1String("old")));
        QVERIFY(collector.pendingText().endsWith(QLatin1String("xtail")));
        QVERIFY(collector.add(QStringLiteral("\n")));
        // The full length shows that the arriving end string costs no pending characters; trimming
        // to the limit before the search would leave the datum one short.
        QCOMPARE(collector.data().size(), Collector::maxPendingLength);
        QCOMPARE(collector.pendingText(), QString());
    }

    void pendingTextIsBoundedForLongLength()
    {
        Collector collector;
        collector.setEventOfDataReceivingEnd(Event::WaitForDataLength);
        // A length the two chunks cannot reach, so nothing completes and the cap alone limits the
        // pending text.
        collector.setDataReceiveEndAfterLength(std::numeric_limits<int>::max());
        const QString chunk(Collector::maxPendingLength, QLatin1Char('y'));
        QVERIFY(!collector.add(chunk));
        QVERIFY(!collector.add(chunk));
        QCOMPARE(collector.pendingText().size(), Collector::maxPendingLength);
    }
};

// Supplies main() for the test program. The moc include after it is needed because the Q_OBJECT
// class is declared in a source file, not a header.
QTEST_MAIN(TestDataCollector)
#include "tst_datacollector.moc"
