#include "objectnamerule.h"

#include "interfaces/libraryconstants.h"

#include <QRegularExpression>

bool ObjectNameRule::allows(const QString& name)
{
    // The rule counts characters, a surrogate pair as one, so a name within it has at most twice as
    // many UTF-16 units.
    if (name.isEmpty() || name.size() > 2 * objectNameLongest)
        return false;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < name.size(); ++i, ++characters) {
        const QChar unit = name.at(i);
        if (unit.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (unit.isSurrogate() || unit == u'\n') {
            // The rule's "." takes every character but the line feed, and a lone surrogate leaves
            // the name no valid text; such rare names are left to the pattern itself.
            static const QRegularExpression rule(QRegularExpression::anchoredPattern(objectNameRegex));
            return rule.match(name).hasMatch();
        }
    }
    return characters <= objectNameLongest;
}
