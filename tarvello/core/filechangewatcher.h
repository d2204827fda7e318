// Tells, as soon as the file system reports it, whether another program has changed a file since this
// program last read or wrote it.
#pragma once

#include "knownfilecontent.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class FileChangeWatcher : public QObject
{
    Q_OBJECT

public:
    // Compares with `known`, which must outlive the watcher.
    explicit FileChangeWatcher(const KnownFileContent& known, QObject* parent = nullptr);

    // Watches the file `known` names now (none once it is forgotten); what it holds now is this
    // program's own, so it counts as unchanged.
    void follow();
    bool isChanged() const { return m_changed; }

signals:
    void changedChanged(bool changed);

private:
    void check();

    const KnownFileContent& m_known;
    QFileSystemWatcher m_watcher;
    QString m_filePath;
    bool m_changed = false;
};
