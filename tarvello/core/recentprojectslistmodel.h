// The project files opened or created last, newest first; read from the settings at start, written back at each change.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

class RecentProjectsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole, PathRole };

    static constexpr qsizetype maximumCount = 10;

    explicit RecentProjectsListModel(QObject* parent = nullptr);
    ~RecentProjectsListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void deleteProject(const QString& projectPath);
    void addProject(const QString& projectPath);
    // Keeps the entries that lie inside the given folder (a native path).
    void filterByLibraryPath(const QString& libraryPath);

private:
    void store() const;

    QStringList m_projects;
};
