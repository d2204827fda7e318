// Where windows are placed: over their opener, inside the screen's available area with their frame.
#include "windowplacement.h"

#include <QMargins>
#include <QRect>
#include <QTest>

// Both functions take the client rectangle without its frame and the margins apart, in the order
// left, top, right, bottom. Results are again without the frame, so each test adds the margins
// back to see that the whole window fits.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placedRect_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");

        const QRect laptop(0, 0, 1366, 768);
        const QMargins frame(4, 30, 4, 4);
        // Half the spare room goes on each side: x is 100 + (800 - 600) / 2 = 200 and y is 100 +
        // (400 - 180) / 2 = 210.
        QTest::newRow("centred over its opener") << QSize(600, 180) << QRect(100, 100, 800, 400) << laptop
                                                 << frame << QRect(200, 210, 600, 180);
        // The available area starts at x 1366, so limits must be counted from its own corner and
        // not from 0.
        QTest::newRow("opener on a second screen") << QSize(600, 180) << QRect(1366 + 100, 0, 1000, 600)
                                                   << QRect(1366, 0, 1920, 1080) << frame
                                                   << QRect(1366 + 300, 210, 600, 180);
        // The frame is taken off first: 1366 - 4 - 4 = 1358 wide and 768 - 30 - 4 = 734 high.
        QTest::newRow("larger than the screen shrinks with room for its frame")
            << QSize(1920, 1080) << laptop << laptop << frame << QRect(4, 30, 1358, 734);
        // Centring alone would give (-600, -400); the position is raised to the left and top
        // margins.
        QTest::newRow("opener hanging off the left and top keeps the title bar on screen")
            << QSize(600, 400) << QRect(-700, -500, 800, 600) << laptop << frame << QRect(4, 30, 600, 400);
        // Centring gives (1300, 800), pulled back to 1366 - 4 - 600 = 762 and 768 - 4 - 400 = 364.
        QTest::newRow("opener hanging off the right and bottom")
            << QSize(600, 400) << QRect(1200, 700, 800, 600) << laptop << frame << QRect(762, 364, 600, 400);
        // Centring inside an area that starts at y 40 gives 40 + (560 - 550) / 2 = 45.
        QTest::newRow("under a task bar at the top") << QSize(900, 550) << QRect(0, 40, 1024, 560)
                                                     << QRect(0, 40, 1024, 560) << QMargins() << QRect(62, 45, 900, 550);
    }

    void placedRect()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, over);
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);

        const QRect placed = WindowPlacement::placedRect(size, over, available, frame);
        QCOMPARE(placed, expected);
        // Holds for each row whatever its expected rectangle says, so a wrongly worked row is
        // caught too.
        QVERIFY(available.contains(placed.marginsAdded(frame)));
    }

    void keptInside_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");

        // The frame openbox draws.
        const QMargins frame(1, 22, 1, 5);
        QTest::newRow("inside stays where it is") << QRect(100, 100, 600, 400) << frame << QRect(100, 100, 600, 400);
        // The bottom edge with its frame would reach 100 + 700 + 5 = 805, so y drops to 63 while
        // the size and x stay.
        QTest::newRow("grown past the bottom moves up")
            << QRect(383, 100, 600, 700) << frame << QRect(383, 768 - 5 - 700, 600, 700);
        QTest::newRow("grown past the right moves left")
            << QRect(1000, 100, 600, 400) << frame << QRect(1366 - 1 - 600, 100, 600, 400);
        // Moving is not enough for a height of 900, so it is cut to 741 and the top is set at the
        // title bar's height.
        QTest::newRow("taller than the screen fits under the top")
            << QRect(383, 100, 600, 900) << frame << QRect(383, 22, 600, 768 - 22 - 5);
        // 30 + 734 + 5 is 769, one more than the screen's 768, so a single pixel has to be
        // noticed.
        QTest::newRow("frame one pixel below the screen")
            << QRect(4, 30, 1358, 734) << frame << QRect(4, 29, 1358, 734);
        // With its 22 pixel title bar the window would begin at y -12; x is left alone.
        QTest::newRow("title bar above the screen comes down")
            << QRect(100, 10, 600, 400) << frame << QRect(100, 22, 600, 400);
    }

    void keptInside()
    {
        QFETCH(QRect, rect);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);

        const QRect laptop(0, 0, 1366, 768);
        const QRect kept = WindowPlacement::keptInside(rect, laptop, frame);
        QCOMPARE(kept, expected);
        QVERIFY(laptop.contains(kept.marginsAdded(frame)));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)

#include "tst_windowplacement.moc"
