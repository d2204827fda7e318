// When the benchmark takes an action on a window to be done, and which of its CPU time is the action's.
#include "settling.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Burns CPU time on this thread, however busy the machine is.
void burnCpu(double seconds)
{
    const double until = processCpuSeconds() + seconds;
    while (processCpuSeconds() < until) {
    }
}

// Long enough that a busy machine draws an asked-for frame within it.
constexpr int generousQuiet = 1000;

} // namespace

class TestSettling : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\n"
                          "Window { width: 200; height: 100; visible: true\n"
                          "    Rectangle { objectName: \"fill\"; anchors.fill: parent; color: \"white\" } }",
                          QUrl());
        m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_fill = m_window->findChild<QQuickItem*>(QStringLiteral("fill"));
        QVERIFY(m_fill);
        settleWindow(m_window.get());
        connect(m_window.get(), &QQuickWindow::frameSwapped, this, [this] { ++m_frames; });
    }

    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        m_frames = 0;
    }

    // The benchmark asks the window for nothing: a user's window draws no frame where nothing changed,
    // and one where something did.
    void framesAreTheActionsOwn_data()
    {
        QTest::addColumn<bool>("changes");
        QTest::addColumn<int>("frames");
        QTest::newRow("nothing changed") << false << 0;
        QTest::newRow("a colour changed") << true << 1;
    }

    void framesAreTheActionsOwn()
    {
        QFETCH(bool, changes);
        QFETCH(int, frames);
        if (changes)
            m_fill->setProperty("color", QColor(Qt::red));
        settleWindow(m_window.get(), generousQuiet);
        QCOMPARE(m_frames, frames);
    }

    // A frame asked for once the action's first frame is drawn still belongs to the action.
    void framesAskedForAfterTheFirstAreWaitedFor()
    {
        bool askedAgain = false;
        connect(
            m_window.get(), &QQuickWindow::frameSwapped, this,
            [&] {
                if (!askedAgain) {
                    askedAgain = true;
                    m_fill->setProperty("color", QColor(Qt::blue));
                }
            },
            Qt::QueuedConnection);
        m_fill->setProperty("color", QColor(Qt::red));
        settleWindow(m_window.get(), generousQuiet);
        QVERIFY(askedAgain);
        QCOMPARE(m_frames, 2);
    }

    // What the program does before its last frame is its work; what is spent after it, while the
    // benchmark waits to see the window stay quiet, is told apart.
    void waitAfterTheLastFrameIsToldApart_data()
    {
        QTest::addColumn<bool>("drawsAfterwards");
        QTest::addColumn<bool>("waitHoldsTheWork");
        QTest::newRow("work that draws") << true << false;
        QTest::newRow("work without a frame") << false << true;
    }

    void waitAfterTheLastFrameIsToldApart()
    {
        QFETCH(bool, drawsAfterwards);
        QFETCH(bool, waitHoldsTheWork);
        constexpr double work = 0.05;
        bool worked = false;
        // A moment after the first frame, while the benchmark waits for the window to stay quiet.
        bool started = false;
        connect(m_window.get(), &QQuickWindow::frameSwapped, this, [&] {
            if (started)
                return;
            started = true;
            QTimer::singleShot(100, this, [&] {
                worked = true;
                burnCpu(work);
                if (drawsAfterwards)
                    m_fill->setProperty("color", QColor(Qt::green));
            });
        });
        const double waitedBefore = quietWaitCpuSeconds();
        m_fill->setProperty("color", QColor(Qt::red));
        settleWindow(m_window.get(), generousQuiet);
        QVERIFY(worked);
        const double waited = quietWaitCpuSeconds() - waitedBefore;
        QCOMPARE(waited >= work, waitHoldsTheWork);
    }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_fill = nullptr;
    int m_frames = 0;
};

QTEST_MAIN(TestSettling)
#include "tst_settling.moc"
