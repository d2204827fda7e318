/*
 * Checks the bookkeeping of the current image buffer: the starting values, which indexes are
 * accepted and what a manager of zero buffers does. Each test builds its own manager, so they
 * share no state and need no order.
 */
#include "objects/imagebuffersmanager.h"

#include <QTest>

class TestImageBuffersManager : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheFirstBuffer()
    {
        QCOMPARE(ImageBuffersManager().numberOfBuffers(), 1);
        QCOMPARE(ImageBuffersManager().currentBuffer(), 0);
        QCOMPARE(ImageBuffersManager(3).numberOfBuffers(), 3);
        QCOMPARE(ImageBuffersManager(3).currentBuffer(), 0);
    }

    void setCurrentBuffer_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("current");

        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 2 << 2;
        QTest::newRow("one past the last is refused") << 3 << 1;
        QTest::newRow("negative is refused") << -1 << 1;
    }

    void setCurrentBuffer()
    {
        QFETCH(int, index);
        QFETCH(int, current);

        ImageBuffersManager buffers(3);
        buffers.setCurrentBuffer(1);
        // Starting from 1, which no row asks for, shows a refused index leaving the current one
        // alone: 3 of 3 buffers keeps 1.
        buffers.setCurrentBuffer(index);
        QCOMPARE(buffers.currentBuffer(), current);
        QCOMPARE(buffers.isCorrectNumber(index), index == current);
    }

    void numberOfBuffersIsStoredAsGiven()
    {
        ImageBuffersManager buffers(0);
        QCOMPARE(buffers.numberOfBuffers(), 0);
        QVERIFY(!buffers.isCorrectNumber(0));
        // With no buffers even 0 is refused, yet the current index still reads 0.
        buffers.setCurrentBuffer(0);
        QCOMPARE(buffers.currentBuffer(), 0);
    }
};

QTEST_GUILESS_MAIN(TestImageBuffersManager)
#include "tst_imagebuffersmanager.moc"
