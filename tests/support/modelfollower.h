/*
 * Keeps a mirror of a flat model that goes stale wherever the model changes without the right
 * signal. The constructor reads the model once and connects; after that the rows change only
 * inside the signal handlers. Comparing rows() with a new read() therefore exposes a missing
 * signal, a wrong range or an unnamed role. Both sides are built by readRow(), so they compare
 * value for value.
 */
#pragma once
// A copy of every role of every row of a list model, kept only from what the model announces, as a
// view keeps its delegates; beside it a fresh read of the model, to compare the two.

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVariant>

class ModelFollower
{
public:
    using Rows = QList<QMap<int, QVariant>>;

    explicit ModelFollower(QAbstractItemModel* model)
        : m_model(model)
        , m_rows(read(*model))
    {
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_context, [this] { m_rows = read(*m_model); });
        // layoutChanged does not say which row went where, so the whole model is read again.
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &m_context, [this] { m_rows = read(*m_model); });
        // Ascending order puts each new row straight at its final index.
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_context, [this](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row)
                m_rows.insert(row, readRow(*m_model, row));
        });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex&, int first, int last) { m_rows.remove(first, last - first + 1); });
        QObject::connect(model, &QAbstractItemModel::rowsMoved, &m_context,
                         [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                             // destination is counted before the move. Moving rows 0 to 1 of A B C
                             // D to 4 takes index 0 to index 3 twice, giving C D A B; moving rows
                             // 2 to 3 to 0 goes 2 to 0, then 3 to 1.
                             for (int moved = 0; moved <= last - first; ++moved) {
                                 if (destination > first)
                                     m_rows.move(first, destination - 1);
                                 else
                                     m_rows.move(first + moved, destination + moved);
                             }
                         });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex& top, const QModelIndex& bottom, const QList<int>& roles) {
                             for (int row = top.row(); row <= bottom.row(); ++row) {
                                 // Rows 2 to 4 add 3, even if no value differs.
                                 ++m_announcedRows;
                                 const QMap<int, QVariant> fresh = readRow(*m_model, row);
                                 // An empty role list means that all roles may have changed.
                                 if (roles.isEmpty()) {
                                     m_rows[row] = fresh;
                                     continue;
                                 }
                                 // Only the named roles are taken over, so a changed role left out
                                 // of the list stays old here.
                                 for (int role : roles)
                                     m_rows[row][role] = fresh.value(role);
                             }
                         });
    }

    const Rows& rows() const { return m_rows; }
    // Rows told of by dataChanged, counted once per announcement.
    int announcedRows() const { return m_announcedRows; }

    static QMap<int, QVariant> readRow(const QAbstractItemModel& model, int row)
    {
        QMap<int, QVariant> values;
        const QHash<int, QByteArray> roles = model.roleNames();
        for (auto role = roles.cbegin(); role != roles.cend(); ++role)
            values.insert(role.key(), model.index(row, 0).data(role.key()));
        return values;
    }

    static Rows read(const QAbstractItemModel& model)
    {
        Rows rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows.append(readRow(model, row));
        return rows;
    }

private:
    QAbstractItemModel* m_model;
    // Receiver of the connections: its destruction ends them, so no handler outlives the captured
    // this.
    QObject m_context;
    Rows m_rows;
    int m_announcedRows = 0;
};
