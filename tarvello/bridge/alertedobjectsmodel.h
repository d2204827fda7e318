// The rows of the objects list that have an alert, in the list's order: what the issues panel shows.
#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

class AlertedObjectsModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit AlertedObjectsModel(QObject* parent = nullptr);

    // The objects list's row of a row here; -1 for a row this model does not hold.
    Q_INVOKABLE int sourceRow(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
