#pragma once
// The test every JSON reader of the library applies to a key that must hold a whole number.

#include "tessenexport.h"

#include <QJsonValue>
#include <QJsonValueRef>

// True for a JSON number within 1e-8 of a whole number; the range is not checked, so callers
// read the value with toInt(current) to keep the current value when it does not fit.
TESSEN_EXPORT bool isInt(const QJsonValue& value);
TESSEN_EXPORT bool isInt(QJsonValueRef value);
