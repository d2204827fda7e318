/*
 * Tells whether a JSON value is a number that is whole within a small tolerance.
 */
#include "isint.h"

#include <cmath>

bool isInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::abs(number - std::trunc(number)) < 1e-8;
}

bool isInt(QJsonValueRef value)
{
    // The explicit QJsonValue picks the other overload; passing value as it is would recurse
    // endlessly.
    return isInt(QJsonValue(value));
}
