// A choice among texts of the open project, held as an index into the owner's list.
#pragma once

#include "boundvalue.h"
#include "objectproperty.h"

#include <QStringList>

class ListObjectProperty : public ObjectProperty
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int index READ index WRITE setUserIndex NOTIFY valueChanged FINAL)
    Q_PROPERTY(QStringList data READ data NOTIFY dataChanged)

public:
    using Getter = BoundValue<int>::Getter;
    using Setter = BoundValue<int>::Setter;

    ListObjectProperty() = default;

    // May lie outside the list, because only a user's pick is checked against it.
    int index() const { return m_index.value(); }
    QStringList data() const { return m_data; }
    void setIndex(int index, bool fromUser);
    // Leaves the index alone: with index 4, a new list of three texts puts it past the end.
    void setData(const QStringList &data);

    void setGetter(Getter getter) { m_index.setGetter(std::move(getter)); }
    void setSetter(Setter setter) { m_index.setSetter(std::move(setter)); }

    void reload() override;
    void detach() override;

signals:
    void dataChanged(QStringList data);

private:
    // The user mark turns on the range check: with three texts 0 to 2 pass, while 3 is dropped
    // without a signal.
    void setUserIndex(int index) { setIndex(index, true); }

    BoundValue<int> m_index;
    QStringList m_data;
};
