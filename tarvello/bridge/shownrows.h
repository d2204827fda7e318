// The rows a list shows, from whichever model it is handed. The list's view sees this one model over
// every change of source, the old rows announced as removed and the new ones as inserted: the rows the
// view keeps for reuse then follow the rows they show next, which in Qt 6.4 they do not across a
// change of the view's model.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ShownRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows WRITE setRows NOTIFY rowsChanged FINAL)

public:
    explicit ShownRows(QObject* parent = nullptr);

    QAbstractItemModel* rows() const { return m_rows; }
    void setRows(QAbstractItemModel* rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowsChanged();

private:
    void follow(QAbstractItemModel* rows);

    QPointer<QAbstractItemModel> m_rows;
    QList<QMetaObject::Connection> m_following;
};
