#pragma once
// Whether a name keeps to the rule for object names, without running its pattern for plain names.

#include <QString>

namespace ObjectNameRule {

// The verdict of objectNameRegex on the whole name.
bool allows(const QString& name);

} // namespace ObjectNameRule
