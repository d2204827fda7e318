/*
 * Keeps a bound file name beside a validity flag that is set separately and announced only when it
 * really changes.
 */
#include "fileobjectproperty.h"

void FileObjectProperty::setValue(const QString &value, bool fromUser)
{
    write(m_value, value, fromUser);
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
    reread(m_value);
    ObjectProperty::reload();
}

void FileObjectProperty::detach()
{
    m_value.unbind();
    ObjectProperty::detach();
}
