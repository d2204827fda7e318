/*
 * Rereads or unbinds the bound bool before the base class reloads or detaches.
 */
#include "boolobjectproperty.h"

void BoolObjectProperty::setValue(bool value, bool fromUser)
{
    write(m_value, value, fromUser);
}

void BoolObjectProperty::reload()
{
    reread(m_value);
    ObjectProperty::reload();
}

void BoolObjectProperty::detach()
{
    m_value.unbind();
    ObjectProperty::detach();
}
