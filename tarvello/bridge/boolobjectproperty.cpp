#include "boolobjectproperty.h"

void BoolObjectProperty::setValue(bool value, bool fromUser)
{
    if (m_value.write(value, [&] {
            if (fromUser)
                emit valueAboutToBeModified();
        }))
        emit valueChanged();
}

void BoolObjectProperty::reload()
{
    if (m_value.isBound())
        setValue(m_value.read(), false);
    ObjectProperty::reload();
}
