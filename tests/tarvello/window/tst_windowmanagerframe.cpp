// Whether the window manager is asked for a window's frame: only one that runs and says it answers.
#include "windowmanagerframe.h"

#include <QTest>

using Numbers = std::vector<uint32_t>;
// Lets the vectors travel through the test table, which stores its values by meta type.
Q_DECLARE_METATYPE(Numbers)

class TestWindowManagerFrame : public QObject
{
    Q_OBJECT

private slots:
    void answersFrameRequests_data()
    {
        QTest::addColumn<Numbers>("supported");
        QTest::addColumn<Numbers>("rootCheck");
        QTest::addColumn<Numbers>("checkWindowCheck");
        QTest::addColumn<bool>("answers");

        // The test function passes the same 301 as a literal, so the two must change together. Its
        // neighbours 300 and 302 are listed around it, so a near number does not count as a match.
        constexpr uint32_t request = 301;
        constexpr uint32_t checkWindow = 0x400001;
        const Numbers lists { 300, request, 302 };
        QTest::newRow("live check window") << lists << Numbers { checkWindow } << Numbers { checkWindow } << true;
        QTest::newRow("no check window") << lists << Numbers {} << Numbers {} << false;
        // The root still names a check window, but that window has nothing to say for itself, as
        // after a manager that ended without cleaning up.
        QTest::newRow("stale check window, gone") << lists << Numbers { checkWindow } << Numbers {} << false;
        // The check window must name itself; here it names 0x400002 instead of 0x400001.
        QTest::newRow("check window naming another") << lists << Numbers { checkWindow } << Numbers { checkWindow + 1 }
                                                      << false;
        // The two lists agree, so comparing them is not enough: 0 names no window and has to be
        // refused.
        QTest::newRow("check naming no window") << lists << Numbers { 0 } << Numbers { 0 } << false;
        // The manager is alive by the check, yet 301 is missing between 300 and 302, so both
        // conditions are needed.
        QTest::newRow("request not listed") << Numbers { 300, 302 } << Numbers { checkWindow }
                                            << Numbers { checkWindow } << false;
        QTest::newRow("nothing listed") << Numbers {} << Numbers { checkWindow } << Numbers { checkWindow } << false;
    }

    void answersFrameRequests()
    {
        QFETCH(Numbers, supported);
        QFETCH(Numbers, rootCheck);
        QFETCH(Numbers, checkWindowCheck);
        QFETCH(bool, answers);

        QCOMPARE(WindowManagerFrame::answersFrameRequests({ supported, rootCheck, checkWindowCheck }, 301), answers);
    }
};

QTEST_GUILESS_MAIN(TestWindowManagerFrame)

#include "tst_windowmanagerframe.moc"
