#pragma once
// The variable type of a text or barcode object with its JSON texts.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QString>

class TESSEN_EXPORT VariableType
{
public:
    VariableType() = default;
    VariableType(ObjectInterface::PrintoutsObjectVariableType type);
    // Any text but the six engine names gives None.
    explicit VariableType(const QString& text);

    ObjectInterface::PrintoutsObjectVariableType type() const { return m_type; }
    // "None" for None and for values outside the six engines.
    QString toString() const;
    // True for the six engine names and "None".
    static bool isStringValid(const QString& text);

private:
    ObjectInterface::PrintoutsObjectVariableType m_type = ObjectInterface::PrintoutsObjectVariableType::None;
};
