#pragma once
// A regular expression that matches exactly the given names, each to the end of the subject.

#include <QString>
#include <QStringList>

namespace NamesPattern {

// Equivalent to the alternation of every escaped name followed by "$". Names that share a
// beginning share it in the pattern too, and characters followed by the same rest share that rest,
// so a project's many similar names ("Text 1", "Text 2", ...) make a pattern that compiles and
// runs in a fraction of the plain alternation's time.
QString matchingAny(const QStringList& names);

} // namespace NamesPattern
