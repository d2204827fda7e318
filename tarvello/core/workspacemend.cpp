/*
 * Finds the folders of a workspace that need mending and mends them one after another on a worker
 * thread. start() fills the queue and posts launch(), which hands the whole queue to a thread;
 * onThreadFinished() launches again for what was queued meanwhile, or ends the run. The worker
 * leaves the queue, the library name and the running flag alone and posts its reports to this
 * object's thread.
 */
#include "workspacemend.h"

#include "stagedimport.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include <utility>

WorkspaceMend::WorkspaceMend(QObject* parent)
    : QObject(parent)
{
}

WorkspaceMend::~WorkspaceMend()
{
    m_stopping = true;
    if (m_thread)
        m_thread->wait();
}

void WorkspaceMend::start(const QString& workspace)
{
    if (workspace.isEmpty())
        return;
    const QDir root(workspace);
    QStringList libraries;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString library = root.filePath(name);
        if (StagedImport::needsMending(library) && !m_queue.contains(library))
            libraries.append(library);
    }
    if (libraries.isEmpty())
        return;
    m_queue.append(libraries);
    // The launch already posted, or onThreadFinished(), picks up what was just appended.
    if (m_running)
        return;
    m_running = true;
    setLibrary(QFileInfo(m_queue.first()).fileName());
    emit runningChanged();
    // After the window that shows it has been built.
    QMetaObject::invokeMethod(this, &WorkspaceMend::launch, Qt::QueuedConnection);
}

void WorkspaceMend::launch()
{
    if (m_thread || m_queue.isEmpty())
        return;
    // The worker gets a list of its own, so start() can append to the queue meanwhile without a
    // lock.
    const QStringList libraries = std::exchange(m_queue, {});
    m_thread.reset(QThread::create([this, libraries] {
        for (const QString& library : libraries) {
            if (m_stopping)
                return;
            const QString name = QFileInfo(library).fileName();
            QMetaObject::invokeMethod(this, [this, name] { setLibrary(name); }, Qt::QueuedConnection);
            // Waits while the library's project is being opened, which mends it first.
            if (!StagedImport::mend(library))
                QMetaObject::invokeMethod(this, [this, library] { emit refused({library}); }, Qt::QueuedConnection);
        }
    }));
    connect(m_thread.get(), &QThread::finished, this, &WorkspaceMend::onThreadFinished, Qt::QueuedConnection);
    m_thread->start();
}

void WorkspaceMend::onThreadFinished()
{
    if (!m_thread)
        return;
    // finished() is emitted shortly before the thread has really ended, and destroying a QThread
    // that still runs aborts the program.
    m_thread->wait();
    m_thread.reset();
    if (!m_queue.isEmpty()) {
        setLibrary(QFileInfo(m_queue.first()).fileName());
        launch();
        return;
    }
    setLibrary(QString());
    m_running = false;
    emit runningChanged();
}

void WorkspaceMend::setLibrary(const QString& library)
{
    if (library == m_library)
        return;
    m_library = library;
    emit libraryChanged();
}
