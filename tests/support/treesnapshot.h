#pragma once
// Everything below a folder by relative path: a file's bytes, a folder's mark, a link's target (links are
// never followed), so two snapshots differ when anything there was made, removed, moved or changed.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

inline QMap<QString, QByteArray> snapshotOf(const QString& folder)
{
    QMap<QString, QByteArray> snapshot;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray entry;
        if (info.isSymLink()) {
            entry = "link:" + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            entry = "<folder>";
        } else {
            QFile file(path);
            entry = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
        }
        snapshot.insert(QDir(folder).relativeFilePath(path), entry);
    }
    return snapshot;
}
