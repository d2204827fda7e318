#include "intobjectproperty.h"

void IntObjectProperty::setValue(int value, bool fromUser)
{
    if (value == m_value || !m_getter)
        return;
    // Announced even when the shown value lies outside its limits (say, loaded from a
    // file), so that such an edit can be undone as well.
    if (fromUser)
        emit valueAboutToBeModified();
    if (m_setter)
        m_setter(value);
    const int stored = m_getter();
    if (stored != m_value) {
        m_value = stored;
        emit valueChanged();
    }
}

void IntObjectProperty::setGetter(Getter getter)
{
    m_getter = std::move(getter);
    m_value = m_getter();
}

void IntObjectProperty::setSetter(Setter setter)
{
    m_setter = std::move(setter);
}

void IntObjectProperty::setValidator(Validator validator)
{
    m_validator = std::move(validator);
    reloadMax();
    reloadMin();
}

void IntObjectProperty::reload()
{
    if (m_getter)
        setValue(m_getter(), false);
    reloadMin();
    reloadMax();
    ObjectProperty::reload();
}

void IntObjectProperty::reloadMin()
{
    if (!m_validator)
        return;
    const int bottom = m_validator()->bottom();
    if (bottom != m_min) {
        m_min = bottom;
        emit minChanged(m_min);
    }
}

void IntObjectProperty::reloadMax()
{
    if (!m_validator)
        return;
    const int top = m_validator()->top();
    if (top != m_max) {
        m_max = top;
        emit maxChanged(m_max);
    }
}
