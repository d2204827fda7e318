#include "settling.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <ctime>

namespace {

// Objects that frames and bindings let go of are deleted on the way back to the event loop.
void deleteWhatWasLetGo()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

double quietWait = 0;

} // namespace

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double quietWaitCpuSeconds()
{
    return quietWait;
}

void settleWindow(QQuickWindow* window, int quietMilliseconds)
{
    // However busy the window stays, the wait ends.
    constexpr int longestMilliseconds = 2000;

    // Nothing is asked of the window here: it draws the frames the action asked for, as the user's
    // would, and none where nothing changed. Qt draws those frames a few milliseconds apart, and a
    // layout settled while a frame is drawn asks for one more. The time from the last frame's end, or
    // from the start where none comes, is told apart.
    deleteWhatWasLetGo();
    double lastFrameDone = processCpuSeconds();
    QEventLoop quiet;
    QTimer calm;
    calm.setSingleShot(true);
    calm.setInterval(quietMilliseconds);
    QObject::connect(&calm, &QTimer::timeout, &quiet, &QEventLoop::quit);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &calm,
        [&] {
            deleteWhatWasLetGo();
            lastFrameDone = processCpuSeconds();
            calm.start();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(std::max(longestMilliseconds, 2 * quietMilliseconds), &quiet, &QEventLoop::quit);
    calm.start();
    quiet.exec();
    quietWait += processCpuSeconds() - lastFrameDone;
}
