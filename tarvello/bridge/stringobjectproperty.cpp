#include "stringobjectproperty.h"

#include <QJSEngine>

StringObjectProperty::StringObjectProperty()
{
    // The validators are the property's own members, handed to QML to use, never to take over.
    QJSEngine::setObjectOwnership(&m_regexValidator, QJSEngine::CppOwnership);
}

void StringObjectProperty::setValue(const QString &value, bool fromUser)
{
    write(m_value, value, fromUser);
}

QRegularExpression StringObjectProperty::regex() const
{
    if (!m_regexRead) {
        m_regexRead = true;
        takeRegex();
    }
    return m_regexValidator.regularExpression();
}

QValidator* StringObjectProperty::validator()
{
    if (m_fieldValidator)
        return m_fieldValidator.get();
    regex();
    return &m_regexValidator;
}

void StringObjectProperty::setValidator(Validator validator)
{
    m_validator = std::move(validator);
    reloadRegex();
}

void StringObjectProperty::setFieldValidator(std::unique_ptr<QValidator> validator)
{
    m_fieldValidator = std::move(validator);
    if (m_fieldValidator)
        QJSEngine::setObjectOwnership(m_fieldValidator.get(), QJSEngine::CppOwnership);
}

void StringObjectProperty::reload()
{
    reread(m_value);
    reloadRegex();
    if (m_fieldValidator)
        emit m_fieldValidator->changed();
    ObjectProperty::reload();
}

void StringObjectProperty::reloadRegex()
{
    // A pattern nobody read yet has told nobody anything.
    if (m_regexRead && takeRegex())
        emit regexChanged();
}

bool StringObjectProperty::takeRegex() const
{
    if (!m_validator)
        return false;
    // Equality covers the pattern and its options.
    const QRegularExpression regex = m_validator()->regularExpression();
    if (regex == m_regexValidator.regularExpression())
        return false;
    m_regexValidator.setRegularExpression(regex);
    return true;
}

void StringObjectProperty::detach()
{
    m_value.unbind();
    m_validator = {};
    // A field validator asks the library at every key: it goes at once, and the fields that held it
    // (by guarded pointer) check nothing more.
    m_fieldValidator.reset();
    ObjectProperty::detach();
}
