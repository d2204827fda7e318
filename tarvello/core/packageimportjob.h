// Runs one package import at a time off the GUI thread and tells its progress and outcome back there.
#pragma once

#include "importprogress.h"
#include "packagetransfer.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>

#include <memory>

class PackageImportJob : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged FINAL)
    // The package's bytes read so far, and its size.
    Q_PROPERTY(qint64 done READ done NOTIFY progressChanged FINAL)
    Q_PROPERTY(qint64 total READ total NOTIFY progressChanged FINAL)

public:
    explicit PackageImportJob(QObject* parent = nullptr);
    // Cancels a running import and waits for it to end.
    ~PackageImportJob() override;

    bool isBusy() const { return m_thread != nullptr; }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

    // As PackageTransfer::importZip, on the job's thread; false, and nothing started, while one runs.
    bool start(const PackageTransfer& transfer, const QUrl& package, const QUrl& destination,
               PackageTransfer::ImportOptions option, const QString& keptFile);

public slots:
    // Stops the running import with the library as it was; once it has begun to move its files in it
    // finishes instead.
    void cancel();

signals:
    void busyChanged();
    void progressChanged();
    // The import ended and its outcome was posted.
    void finished();

private:
    void setProgress(qint64 done, qint64 total);
    void onThreadFinished();

    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<ImportProgress> m_progress;
    // The import's limits, which its messages name.
    PackageTransfer m_transfer;
    PackageTransfer::ImportCheckResult m_outcome;
    QUrl m_package;
    QUrl m_destination;
    PackageTransfer::ImportOptions m_option = PackageTransfer::ImportOptions::None;
    qint64 m_done = 0;
    qint64 m_total = 0;
};
