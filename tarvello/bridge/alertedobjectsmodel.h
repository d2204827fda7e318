// The rows of the objects list that have an alert, in the list's order: what the issues panel shows.
// Told one alert, only the rows that have that one.
#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AlertedObjectsModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit AlertedObjectsModel(QObject* parent = nullptr, std::optional<int> onlyAlert = std::nullopt);

    // The objects list's row of a row here; -1 for a row this model does not hold.
    Q_INVOKABLE int sourceRow(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const std::optional<int> m_onlyAlert;
};
