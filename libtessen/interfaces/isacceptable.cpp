#include "isacceptable.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <mutex>

namespace {

// Every validation makes a fresh validator, whose pattern Qt compiles at its first match; the
// library's patterns are few, so each is compiled once and shared by all later checks.
QRegularExpression anchoredPattern(const QRegularExpression& pattern)
{
    constexpr qsizetype bound = 256;
    static std::mutex mutex;
    static QHash<std::pair<QString, int>, QRegularExpression> compiled;

    const std::pair key{pattern.pattern(), int(pattern.patternOptions())};
    const std::lock_guard lock(mutex);
    auto found = compiled.constFind(key);
    if (found != compiled.cend())
        return *found;
    // Patterns built from the objects' names would otherwise grow without end.
    if (compiled.size() >= bound)
        compiled.clear();
    QRegularExpression anchored(QRegularExpression::anchoredPattern(pattern.pattern()), pattern.patternOptions());
    anchored.optimize();
    return *compiled.insert(key, anchored);
}

}

bool isAcceptable(QValidator& validator, QString text)
{
    int position = 0;
    return validator.validate(text, position) == QValidator::Acceptable;
}

bool isAcceptable(QRegularExpressionValidator& validator, QString text)
{
    // What QRegularExpressionValidator calls acceptable: no pattern, or a match of the whole text.
    const QRegularExpression pattern = validator.regularExpression();
    return pattern.pattern().isEmpty() || anchoredPattern(pattern).match(text).hasMatch();
}

bool isAcceptable(QValidator& validator, int number)
{
    validator.setLocale(QLocale::c());
    return isAcceptable(validator, QString::number(number));
}

bool isAcceptable(const QIntValidator& validator, int number)
{
    // QIntValidator accepts a well-formed whole number exactly when it lies in its range.
    return number >= validator.bottom() && number <= validator.top();
}
