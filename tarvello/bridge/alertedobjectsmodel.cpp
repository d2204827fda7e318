/*
 * Filters the objects list by the alert type of each row and maps a filtered row back to its
 * source row.
 */
#include "alertedobjectsmodel.h"

#include "objectslistmodel.h"

AlertedObjectsModel::AlertedObjectsModel(QObject* parent, std::optional<int> onlyAlert)
    : QSortFilterProxyModel(parent)
    , m_onlyAlert(onlyAlert)
{
    // Rows come and go as alerts are refreshed, without a reset of the panel.
    setDynamicSortFilter(true);
    setFilterRole(ObjectsListModel::alertTypeRole);
}

int AlertedObjectsModel::sourceRow(int row) const
{
    // A row out of range gives an invalid index, which maps to another invalid index, whose row is
    // -1.
    return mapToSource(index(row, 0)).row();
}

bool AlertedObjectsModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto alert = source.data(filterRole()).value<ObjectsListModel::AllertType>();
    return m_onlyAlert ? int(alert) == *m_onlyAlert : alert != ObjectsListModel::AllertType::None;
}
