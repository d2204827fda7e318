#include "stringobjectproperty.h"

void StringObjectProperty::setValue(const QString &value, bool fromUser)
{
    write(m_value, value, fromUser);
}

void StringObjectProperty::setValidator(Validator validator)
{
    m_validator = std::move(validator);
    reloadRegex();
}

void StringObjectProperty::reload()
{
    reread(m_value);
    reloadRegex();
    ObjectProperty::reload();
}

void StringObjectProperty::reloadRegex()
{
    if (!m_validator)
        return;
    // Equality covers the pattern and its options.
    const QRegularExpression regex = m_validator()->regularExpression();
    if (regex != m_regexValidator.regularExpression()) {
        m_regexValidator.setRegularExpression(regex);
        emit regexChanged();
    }
}
