// Watches the fonts, images, scripts and text files of a library and tells once a burst of changes is over.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

class LibraryFilesWatcher : public QObject
{
    Q_OBJECT

public:
    explicit LibraryFilesWatcher(QObject* parent = nullptr);

    // Watches the library's asset folders, every folder and file below them; "" watches nothing.
    void watchLibrary(const QString& library);
    QString library() const { return m_library; }

    // How long the files must stay still before a change is told: a copy or an editor's save
    // touches a file several times.
    static constexpr int quietPeriodMs = 200;

signals:
    // Something below the asset folders was added, removed, replaced or rewritten.
    void filesChanged();

private:
    void noteChange();
    void tellChange();
    // Watches what is below the folders now: files and folders come and go between changes.
    void rewatch();

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    QString m_library;
};
