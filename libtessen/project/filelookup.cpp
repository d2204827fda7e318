#include "filelookup.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>

#include <algorithm>

namespace {

bool isResourcePath(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

// Links may point anywhere; only what really lies below the folder counts.
class Containment
{
public:
    explicit Containment(const QString& folder)
        : m_resource(isResourcePath(folder))
        , m_root(m_resource ? QString() : QFileInfo(folder).canonicalFilePath())
    {
        if (!m_root.endsWith(QLatin1Char('/')))
            m_root += QLatin1Char('/');
    }

    // The canonical path of an entry below the folder, or "" when it leads out or nowhere.
    QString canonicalInside(const QFileInfo& entry) const
    {
        if (m_resource)
            return entry.absoluteFilePath();
        const QString canonical = entry.canonicalFilePath();
        if (canonical.isEmpty() || !(canonical + QLatin1Char('/')).startsWith(m_root))
            return {};
        return canonical;
    }

private:
    bool m_resource;
    QString m_root;
};

QFileInfoList sortedEntries(const QString& folder)
{
    QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Code-unit order, not the locale's collation, so every machine finds the same file.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileName() < b.fileName();
    });
    return entries;
}

}

bool FileLookup::isPlainFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (const QChar c : fileName) {
        switch (c.unicode()) {
        case '/':
        case '\\':
        case '*':
        case '?':
        case '[':
        case ']':
        case 0:
            return false;
        default:
            break;
        }
    }
    return true;
}

QString FileLookup::find(const QString& folder, const QString& fileName)
{
    if (!isPlainFileName(fileName) || !QFileInfo(folder).isDir())
        return {};

    const Containment containment(folder);
    QSet<QString> visitedFolders;
    QStringList level{folder};
    while (!level.isEmpty()) {
        QStringList nextLevel;
        for (const QString& current : level) {
            for (const QFileInfo& entry : sortedEntries(current)) {
                const QString canonical = containment.canonicalInside(entry);
                if (canonical.isEmpty())
                    continue;
                if (entry.isDir()) {
                    // A link back up the tree must not make the walk endless.
                    if (!visitedFolders.contains(canonical)) {
                        visitedFolders.insert(canonical);
                        nextLevel.append(entry.absoluteFilePath());
                    }
                } else if (entry.fileName().compare(fileName, Qt::CaseInsensitive) == 0) {
                    return entry.absoluteFilePath();
                }
            }
        }
        level = std::move(nextLevel);
    }
    return {};
}
