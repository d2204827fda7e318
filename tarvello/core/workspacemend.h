// Mends off the GUI thread the libraries of a workspace that imports cut short by a crash left half done.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class WorkspaceMend : public QObject
{
    Q_OBJECT

public:
    explicit WorkspaceMend(QObject* parent = nullptr);
    // Lets the library being mended end, leaves the rest for their first use, and waits.
    ~WorkspaceMend() override;

    // From start() until every library that needed it is mended.
    bool isRunning() const { return m_running; }
    // The folder name of the library being mended, or about to be; empty while none is.
    QString library() const { return m_library; }

    // Mends the workspace's libraries that need it once the event loop runs; a mend that runs already
    // goes on with them. Libraries that need none cost one listing each, here.
    void start(const QString& workspace);

signals:
    void runningChanged();
    void libraryChanged();
    // Libraries holding an import that can be neither finished nor rolled back, as the mend found them.
    void refused(const QStringList& libraries);

private:
    void launch();
    void onThreadFinished();
    void setLibrary(const QString& library);

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stopping{false};
    // Paths of the libraries still to mend.
    QStringList m_queue;
    QString m_library;
    bool m_running = false;
};
