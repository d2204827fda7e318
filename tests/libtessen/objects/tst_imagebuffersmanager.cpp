#include "objects/imagebuffersmanager.h"

#include <QTest>

class TestImageBuffersManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs before any init(), so it sees the values a fresh process starts with.
    void initTestCase()
    {
        QCOMPARE(ImageBuffersManager::instance().numberOfBuffers(), 1);
        QCOMPARE(ImageBuffersManager::instance().currentBuffer(), 0);
    }

    void init()
    {
        ImageBuffersManager::instance().setNumberOfBuffers(3);
        ImageBuffersManager::instance().setCurrentBuffer(1);
    }

    void cleanupTestCase()
    {
        ImageBuffersManager::instance().setNumberOfBuffers(1);
        ImageBuffersManager::instance().setCurrentBuffer(0);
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

        ImageBuffersManager::instance().setCurrentBuffer(index);
        QCOMPARE(ImageBuffersManager::instance().currentBuffer(), current);
        QCOMPARE(ImageBuffersManager::instance().isCorrectNumber(index), index == current);
    }

    void numberOfBuffersIsStoredAsGiven()
    {
        ImageBuffersManager::instance().setNumberOfBuffers(0);
        QCOMPARE(ImageBuffersManager::instance().numberOfBuffers(), 0);
        QVERIFY(!ImageBuffersManager::instance().isCorrectNumber(0));
    }
};

QTEST_GUILESS_MAIN(TestImageBuffersManager)
#include "tst_imagebuffersmanager.moc"
