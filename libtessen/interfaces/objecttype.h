#pragma once
// The object type with its JSON texts.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QString>

class TESSEN_EXPORT ObjectType
{
public:
    ObjectType() = default;
    ObjectType(ObjectInterface::PrintoutsObject type);
    // Any text but the five type names gives Text.
    explicit ObjectType(const QString& text);

    ObjectInterface::PrintoutsObject type() const { return m_type; }
    // "" for None and for values outside the five types.
    QString toString() const;
    static bool isStringValid(const QString& text);

private:
    ObjectInterface::PrintoutsObject m_type = ObjectInterface::PrintoutsObject::Text;
};
