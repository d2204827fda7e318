#include "stringobjectproperty.h"

void StringObjectProperty::setValue(const QString &value, bool fromUser)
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

void StringObjectProperty::setGetter(Getter getter)
{
    m_getter = std::move(getter);
    m_value = m_getter();
}

void StringObjectProperty::setSetter(Setter setter)
{
    m_setter = std::move(setter);
}

void StringObjectProperty::setValidator(Validator validator)
{
    m_validator = std::move(validator);
    reloadRegex();
}

void StringObjectProperty::reload()
{
    if (m_getter)
        setValue(m_getter(), false);
    reloadRegex();
    ObjectProperty::reload();
}

void StringObjectProperty::reloadRegex()
{
    if (!m_validator)
        return;
    // Equality covers the pattern and its options.
    const QRegularExpression regex = m_validator()->regularExpression();
    if (regex != m_regex) {
        m_regex = regex;
        emit regexChanged();
    }
}
