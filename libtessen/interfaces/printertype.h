/*
 * Wraps a printer model so that it can be read from and written to JSON text, starting as Unknown
 * until a model is given.
 */
#pragma once
// The two supported printer models and their JSON texts.

#include "tessenexport.h"

#include <QString>

enum class PrinterTypes : int { Unknown = 0, Halvar = 1, Merrin = 2 };

class TESSEN_EXPORT PrinterType
{
public:
    PrinterType() = default;
    // Not explicit, so a PrinterTypes value converts silently, while a text must be converted by
    // name.
    PrinterType(PrinterTypes type);
    explicit PrinterType(const QString& text);

    PrinterTypes type() const { return m_type; }
    QString toString() const;
    static bool isStringValid(const QString& text);

private:
    PrinterTypes m_type = PrinterTypes::Unknown;
};
