#include "stringobjectproperty.h"

void StringObjectProperty::setValue(const QString &value, bool fromUser)
{
    if (m_value.write(value, [&] {
            if (fromUser)
                emit valueAboutToBeModified();
        }))
        emit valueChanged();
}

void StringObjectProperty::setValidator(Validator validator)
{
    m_validator = std::move(validator);
    reloadRegex();
}

void StringObjectProperty::reload()
{
    if (m_value.isBound())
        setValue(m_value.read(), false);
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
