#include "boolobjectproperty.h"

void BoolObjectProperty::setValue(bool value, bool fromUser)
{
    if (value == m_value || !m_getter)
        return;
    if (fromUser)
        emit valueAboutToBeModified();
    if (m_setter)
        m_setter(value);
    // The library may refuse or change the value; show what it kept.
    const bool stored = m_getter();
    if (stored != m_value) {
        m_value = stored;
        emit valueChanged();
    }
}

void BoolObjectProperty::setGetter(Getter getter)
{
    m_getter = std::move(getter);
    m_value = m_getter();
}

void BoolObjectProperty::setSetter(Setter setter)
{
    m_setter = std::move(setter);
}

void BoolObjectProperty::reload()
{
    if (m_getter)
        setValue(m_getter(), false);
    ObjectProperty::reload();
}
