/*
 * Passes an integer between its owner and the library, and renews the limits beside it on each
 * reload.
 */
#include "intobjectproperty.h"

void IntObjectProperty::setValue(int value, bool fromUser)
{
    // The limits are not applied here: a value beyond min or max is passed on as it is.
    write(m_value, value, fromUser);
}

void IntObjectProperty::setValidator(Validator validator)
{
    m_validator = std::move(validator);
    reloadMax();
    reloadMin();
}

void IntObjectProperty::reload()
{
    reread(m_value);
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

void IntObjectProperty::detach()
{
    m_value.unbind();
    // The limits last read stay shown, since both limit reloads return early without a validator.
    m_validator = {};
    ObjectProperty::detach();
}
