#include "packageimportjob.h"

#include <QMetaObject>

namespace {

// Steps of the bar the window shows; finer counts would only queue events.
constexpr qint64 ProgressSteps = 1000;

} // namespace

PackageImportJob::PackageImportJob(QObject* parent)
    : QObject(parent)
{
}

PackageImportJob::~PackageImportJob()
{
    if (!m_thread)
        return;
    m_progress->cancel();
    m_thread->wait();
}

bool PackageImportJob::start(const PackageTransfer& transfer, const QUrl& package, const QUrl& destination,
                             PackageTransfer::ImportOptions option, const QString& keptFile)
{
    if (m_thread)
        return false;
    m_transfer = transfer;
    m_package = package;
    m_destination = destination;
    m_option = option;
    m_outcome = {};
    setProgress(0, 0);

    // Counts reach the GUI thread as queued calls, a new one only at the next step of the bar.
    auto listener = [this, told = qint64(-1)](qint64 done, qint64 total) mutable {
        const qint64 step = total > 0 ? done * ProgressSteps / total : ProgressSteps;
        if (step == told && done != 0 && done != total)
            return;
        told = step;
        QMetaObject::invokeMethod(this, [this, done, total] { setProgress(done, total); }, Qt::QueuedConnection);
    };
    m_progress = std::make_unique<ImportProgress>(std::move(listener));
    ImportProgress* const progress = m_progress.get();
    // The outcome is read only once the thread has ended.
    m_thread.reset(QThread::create([this, transfer, package, destination, option, keptFile, progress] {
        m_outcome = transfer.importPackage(package, destination, option, keptFile, progress);
    }));
    connect(m_thread.get(), &QThread::finished, this, &PackageImportJob::onThreadFinished, Qt::QueuedConnection);
    m_thread->start();
    emit busyChanged();
    return true;
}

void PackageImportJob::cancel()
{
    if (m_progress && m_thread)
        m_progress->cancel();
}

void PackageImportJob::setProgress(qint64 done, qint64 total)
{
    if (done == m_done && total == m_total)
        return;
    m_done = done;
    m_total = total;
    emit progressChanged();
}

void PackageImportJob::onThreadFinished()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread.reset();
    m_progress.reset();
    emit busyChanged();
    // Messages are posted here only: the message engine belongs to the GUI thread.
    m_transfer.reportImport(m_outcome, m_package, m_destination, m_option);
    emit finished();
}
