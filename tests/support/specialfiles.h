#pragma once
// Files that are not what their name promises: a FIFO that no one writes, links to it and to an endless
// device, and a file far larger than any project. Adds the column "kind"; makeSpecialFile puts one at a path.

#include <QFile>
#include <QString>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

inline void addSpecialFileRows()
{
    QTest::addColumn<QString>("kind");
#ifdef Q_OS_UNIX
    for (const char* kind : {"FIFO", "link to a FIFO", "link to /dev/zero", "100 MB file"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
#endif
}

// False when the file could not be made.
inline bool makeSpecialFile(const QString& kind, const QString& path)
{
#ifdef Q_OS_UNIX
    const QString fifo = path + QStringLiteral(".fifo");
    if (kind == u"FIFO")
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == u"link to a FIFO")
        return mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, path);
    if (kind == u"link to /dev/zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == u"100 MB file") {
        // Sparse: it takes no room, yet reads as 100 MB.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("{") == 1 && file.resize(qint64(100) * 1000 * 1000);
    }
#else
    Q_UNUSED(kind);
    Q_UNUSED(path);
#endif
    return false;
}
