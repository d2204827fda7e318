#include "fileobjectproperty.h"

void FileObjectProperty::setValue(const QString &value, bool fromUser)
{
    if (value == m_value || !m_getter)
        return;
    if (fromUser)
        emit valueAboutToBeModified();
    if (m_setter)
        m_setter(value);
    const QString stored = m_getter();
    if (stored != m_value) {
        m_value = stored;
        emit valueChanged();
    }
}

void FileObjectProperty::setIsValid(bool isValid)
{
    if (isValid == m_isValid)
        return;
    m_isValid = isValid;
    emit isValidChanged();
}

void FileObjectProperty::setGetter(Getter getter)
{
    m_getter = std::move(getter);
    m_value = m_getter();
}

void FileObjectProperty::setSetter(Setter setter)
{
    m_setter = std::move(setter);
}

void FileObjectProperty::reload()
{
    if (m_getter)
        setValue(m_getter(), false);
    ObjectProperty::reload();
}
