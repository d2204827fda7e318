/*
 * Maps the two printer models to their JSON texts and back. Both constructors reduce whatever they
 * get to a known model or Unknown, so the other methods need no further range check.
 */
#include "printertype.h"

namespace {
const QString halvarText = QStringLiteral("Halvar");
const QString merrinText = QStringLiteral("Merrin");
}

// A number cast to the enum, such as 7, becomes Unknown here.
PrinterType::PrinterType(PrinterTypes type)
    : m_type(type == PrinterTypes::Halvar || type == PrinterTypes::Merrin ? type : PrinterTypes::Unknown)
{
}

// The comparison is case-sensitive: "halvar" gives Unknown.
PrinterType::PrinterType(const QString& text)
    : m_type(text == halvarText ? PrinterTypes::Halvar
                                : text == merrinText ? PrinterTypes::Merrin : PrinterTypes::Unknown)
{
}

QString PrinterType::toString() const
{
    switch (m_type) {
    case PrinterTypes::Halvar:
        return halvarText;
    case PrinterTypes::Merrin:
        return merrinText;
    case PrinterTypes::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

bool PrinterType::isStringValid(const QString& text)
{
    // "Unknown" is refused, although toString can return it.
    return text == halvarText || text == merrinText;
}
