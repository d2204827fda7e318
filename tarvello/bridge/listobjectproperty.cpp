#include "listobjectproperty.h"

void ListObjectProperty::setIndex(int index, bool fromUser)
{
    if (index == m_index || !m_getter)
        return;
    // A user can only pick an entry that is shown; owners mirror the library as it is.
    if (fromUser && (index < 0 || index >= m_data.size()))
        return;
    if (fromUser)
        emit valueAboutToBeModified();
    if (m_setter)
        m_setter(index);
    const int stored = m_getter();
    if (stored != m_index) {
        m_index = stored;
        emit valueChanged();
    }
}

void ListObjectProperty::setData(const QStringList &data)
{
    if (data == m_data)
        return;
    m_data = data;
    emit dataChanged(m_data);
}

void ListObjectProperty::setGetter(Getter getter)
{
    m_getter = std::move(getter);
    m_index = m_getter();
}

void ListObjectProperty::setSetter(Setter setter)
{
    m_setter = std::move(setter);
}

void ListObjectProperty::reload()
{
    if (m_getter)
        setIndex(m_getter(), false);
    ObjectProperty::reload();
}
