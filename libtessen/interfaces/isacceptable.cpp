#include "isacceptable.h"

#include <QLocale>

bool isAcceptable(QValidator& validator, QString text)
{
    int position = 0;
    return validator.validate(text, position) == QValidator::Acceptable;
}

bool isAcceptable(QValidator& validator, int number)
{
    validator.setLocale(QLocale::c());
    return isAcceptable(validator, QString::number(number));
}
