#pragma once
// Folders and files of a QML test's workspaces, all inside one temporary folder.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

class TestFiles : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A new empty folder on every call.
    Q_INVOKABLE QUrl newFolder()
    {
        const QString path = m_root.filePath(QStringLiteral("folder%1").arg(++m_folderCount));
        QDir().mkpath(path);
        return QUrl::fromLocalFile(path);
    }
    Q_INVOKABLE bool makeFolder(const QUrl& folder) { return QDir().mkpath(folder.toLocalFile()); }
    Q_INVOKABLE bool writeFile(const QUrl& file, const QString& text)
    {
        QFile out(file.toLocalFile());
        return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) == text.toUtf8().size();
    }
    Q_INVOKABLE QString readFile(const QUrl& file) const
    {
        QFile in(file.toLocalFile());
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    }
    Q_INVOKABLE bool exists(const QUrl& path) const { return QFileInfo::exists(path.toLocalFile()); }
    Q_INVOKABLE bool removeFile(const QUrl& file) { return QFile::remove(file.toLocalFile()); }
    // A copy of a file, a built-in resource (":/...") too, that may be written over later.
    Q_INVOKABLE bool copyFile(const QString& from, const QUrl& to)
    {
        const QString target = to.toLocalFile();
        return QFile::copy(from, target) && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Everything below the folder, hidden entries included, each with its content ("name=content",
    // folders as "name/"), sorted: two listings differ where the folders do.
    Q_INVOKABLE QStringList contentsBelow(const QUrl& folder) const
    {
        const QDir root(folder.toLocalFile());
        QStringList listing;
        QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = root.relativeFilePath(path);
            listing.append(QFileInfo(path).isDir() ? name + u'/' : name + u'=' + readFile(QUrl::fromLocalFile(path)));
        }
        listing.sort();
        return listing;
    }
    Q_INVOKABLE bool removeFolder(const QUrl& folder) { return QDir(folder.toLocalFile()).removeRecursively(); }

private:
    QTemporaryDir m_root;
    int m_folderCount = 0;
};

