#pragma once
// Whether a validator takes a value as complete: how the library checks its own values.

#include "tessenexport.h"

#include <QIntValidator>
#include <QRegularExpressionValidator>
#include <QString>
#include <QValidator>

TESSEN_EXPORT bool isAcceptable(QValidator& validator, QString text);
// The same verdict as the validator's, without compiling its pattern anew each time.
TESSEN_EXPORT bool isAcceptable(QRegularExpressionValidator& validator, QString text);
// The number is written and judged in the C locale, so the user's locale cannot change the verdict.
TESSEN_EXPORT bool isAcceptable(QValidator& validator, int number);
// The same verdict for a number as the validator's on its text, without writing and parsing it:
// every setter judges its object's numbers.
TESSEN_EXPORT bool isAcceptable(const QIntValidator& validator, int number);
