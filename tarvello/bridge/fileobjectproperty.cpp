#include "fileobjectproperty.h"

void FileObjectProperty::setValue(const QString &value, bool fromUser)
{
    if (m_value.write(value, [&] {
            if (fromUser)
                emit valueAboutToBeModified();
        }))
        emit valueChanged();
}

void FileObjectProperty::setIsValid(bool isValid)
{
    if (isValid == m_isValid)
        return;
    m_isValid = isValid;
    emit isValidChanged();
}

void FileObjectProperty::reload()
{
    if (m_value.isBound())
        setValue(m_value.read(), false);
    ObjectProperty::reload();
}
