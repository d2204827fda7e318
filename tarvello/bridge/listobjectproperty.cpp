#include "listobjectproperty.h"

void ListObjectProperty::setIndex(int index, bool fromUser)
{
    // A user can only pick an entry that is shown; owners mirror the library as it is.
    if (fromUser && (index < 0 || index >= m_data.size()))
        return;
    write(m_index, index, fromUser);
}

void ListObjectProperty::setData(const QStringList &data)
{
    if (data == m_data)
        return;
    m_data = data;
    emit dataChanged(m_data);
}

void ListObjectProperty::reload()
{
    reread(m_index);
    ObjectProperty::reload();
}

void ListObjectProperty::detach()
{
    m_index.unbind();
    ObjectProperty::detach();
}
