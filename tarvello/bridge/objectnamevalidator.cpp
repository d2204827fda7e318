#include "objectnamevalidator.h"

#include "interfaces/libraryconstants.h"
#include "interfaces/objectinterface.h"

#include <QRegularExpression>

ObjectNameValidator::ObjectNameValidator(ObjectInterface* object, NameInUse nameInUse, QObject* parent)
    : QValidator(parent)
    , m_object(object)
    , m_nameInUse(std::move(nameInUse))
{
}

QValidator::State ObjectNameValidator::validate(QString& input, int& position) const
{
    // One compiled rule for every object: it never changes.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(objectNameRegex));
    const QRegularExpressionMatch match = rule.match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
    if (!match.hasMatch()) {
        if (input.isEmpty() || match.hasPartialMatch())
            return Intermediate;
        position = int(input.size());
        return Invalid;
    }
    // Another object's name may still be typed on to a name of its own.
    if (input != m_object->name() && m_nameInUse(input))
        return Intermediate;
    return Acceptable;
}
