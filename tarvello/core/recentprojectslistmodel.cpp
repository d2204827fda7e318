#include "recentprojectslistmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString recentProjectsKey = QStringLiteral("recentProjects");
}

RecentProjectsListModel::RecentProjectsListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    const QVariant stored = QSettings().value(recentProjectsKey);
    if (stored.canConvert<QStringList>())
        m_projects = stored.toStringList().mid(0, maximumCount);
}

RecentProjectsListModel::~RecentProjectsListModel() = default;

void RecentProjectsListModel::store() const
{
    // Written at each change: a run that is killed keeps the list it showed.
    QSettings().setValue(recentProjectsKey, m_projects);
}

int RecentProjectsListModel::rowCount(const QModelIndex&) const
{
    return int(m_projects.size());
}

QVariant RecentProjectsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_projects.size())
        return {};
    const QString& path = m_projects.at(index.row());
    switch (role) {
    case NameRole:
        return QFileInfo(path).baseName();
    case PathRole:
        return path;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentProjectsListModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{NameRole, "name"}, {PathRole, "path"}};
    return names;
}

void RecentProjectsListModel::deleteProject(const QString& projectPath)
{
    beginResetModel();
    m_projects.removeAll(projectPath);
    endResetModel();
    store();
}

void RecentProjectsListModel::addProject(const QString& projectPath)
{
    // Only the rows that change are announced, so the welcome page keeps the delegates of the others.
    const qsizetype first = m_projects.indexOf(projectPath);
    bool removed = false;
    for (qsizetype row = m_projects.size() - 1; row > first && first >= 0; --row) {
        if (m_projects.at(row) != projectPath)
            continue;
        beginRemoveRows(QModelIndex(), int(row), int(row));
        m_projects.removeAt(row);
        endRemoveRows();
        removed = true;
    }
    // Reopening the first project changes nothing to write, unless a copy of it further down went.
    if (first == 0) {
        if (removed)
            store();
        return;
    }
    if (first > 0) {
        beginMoveRows(QModelIndex(), int(first), int(first), QModelIndex(), 0);
        m_projects.move(first, 0);
        endMoveRows();
        store();
        return;
    }
    if (m_projects.size() >= maximumCount) {
        beginRemoveRows(QModelIndex(), int(maximumCount - 1), int(m_projects.size() - 1));
        m_projects.resize(maximumCount - 1);
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, 0);
    m_projects.prepend(projectPath);
    endInsertRows();
    store();
}

void RecentProjectsListModel::filterByLibraryPath(const QString& libraryPath)
{
    beginResetModel();
    if (!libraryPath.isEmpty()) {
        // A folder prefix with its separator, so "/home/u/Work" does not keep "/home/u/Workshop/x.pro".
        QString prefix = libraryPath;
        if (!prefix.endsWith(QDir::separator()))
            prefix += QDir::separator();
        m_projects.removeIf([&prefix](const QString& path) { return !path.startsWith(prefix); });
    }
    endResetModel();
    store();
}
