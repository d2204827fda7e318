/*
 * Passes another model's rows through as its own, one for one. Reads go straight to the source,
 * and the source's signals are repeated as this model's own, so no row is stored here. A change of
 * source is told as a removal followed by an insertion.
 */
#include "shownrows.h"

ShownRows::ShownRows(QObject* parent) : QAbstractListModel(parent) {}

void ShownRows::setRows(QAbstractItemModel* rows)
{
    if (rows == m_rows)
        return;
    // Going from 3 rows to 5 announces 0 to 2 removed, then 0 to 4 inserted; between the two the
    // model is empty. The source is swapped inside each begin and end pair, so the row count
    // changes just when views expect it.
    if (const int leaving = rowCount(); leaving > 0) {
        beginRemoveRows({}, 0, leaving - 1);
        follow(nullptr);
        endRemoveRows();
    }
    if (const int coming = rows ? rows->rowCount() : 0; coming > 0) {
        beginInsertRows({}, 0, coming - 1);
        follow(rows);
        endInsertRows();
    } else {
        // An empty source is followed too, so that rows it gains later arrive here.
        follow(rows);
    }
    emit rowsChanged();
}

int ShownRows::rowCount(const QModelIndex& parent) const
{
    return m_rows && !parent.isValid() ? m_rows->rowCount() : 0;
}

QVariant ShownRows::data(const QModelIndex& index, int role) const
{
    return m_rows && checkIndex(index, CheckIndexOption::IndexIsValid) ? m_rows->index(index.row(), 0).data(role)
                                                                       : QVariant();
}

QHash<int, QByteArray> ShownRows::roleNames() const
{
    return m_rows ? m_rows->roleNames() : QHash<int, QByteArray>();
}

void ShownRows::follow(QAbstractItemModel* rows)
{
    // The former source is cut off first, or its later changes would be announced as changes of
    // these rows.
    for (const QMetaObject::Connection& connection : std::as_const(m_following))
        disconnect(connection);
    m_following.clear();
    m_rows = rows;
    if (!rows)
        return;
    // The source is a flat list: its rows are this model's rows, one for one.
    m_following = {
        connect(rows, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                    // The indexes belong to the source, so this model's own are made from the row
                    // numbers.
                    emit dataChanged(index(first.row()), index(last.row()), roles);
                }),
        connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); }),
        connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); }),
        connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); }),
        connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); }),
        connect(rows, &QAbstractItemModel::rowsAboutToBeMoved, this,
                [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                    beginMoveRows({}, first, last, {}, destination);
                }),
        connect(rows, &QAbstractItemModel::rowsMoved, this, [this] { endMoveRows(); }),
        connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); }),
        connect(rows, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); }),
        connect(rows, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { emit layoutAboutToBeChanged(); }),
        connect(rows, &QAbstractItemModel::layoutChanged, this, [this] { emit layoutChanged(); }),
        // A source that goes takes its rows with it.
        connect(rows, &QObject::destroyed, this, [this] {
            // By the time this signal comes the guarded pointer is already null and the row count
            // 0, so a removal could no longer be announced beforehand; a reset needs no count.
            beginResetModel();
            follow(nullptr);
            endResetModel();
        }),
    };
}
