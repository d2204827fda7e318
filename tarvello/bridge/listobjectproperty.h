// A choice among texts of the open project, held as an index into the owner's list.
#pragma once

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
    using Getter = std::function<int()>;
    using Setter = std::function<void(int)>;

    ListObjectProperty() = default;

    int index() const { return m_index; }
    QStringList data() const { return m_data; }
    void setIndex(int index, bool fromUser);
    void setData(const QStringList &data);

    void setGetter(Getter getter);
    void setSetter(Setter setter);

    void reload() override;

signals:
    void dataChanged(QStringList data);

private:
    void setUserIndex(int index) { setIndex(index, true); }

    int m_index = 0;
    QStringList m_data;
    Getter m_getter;
    Setter m_setter;
};
