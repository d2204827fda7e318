/*
 * Copies the common printing parameters into JSON, renaming "TxtRepetitions" to "TextRepetitions",
 * and gives up at the first value that does not parse.
 */
#include "projectparametersxmlreader.h"

#include "legacyxml.h"

QJsonObject ProjectParametersXmlReader::convertXml(QDomElement parameters)
{
    using namespace legacyxml;

    QJsonObject json{
        {QStringLiteral("ParametersFilePath"), text(parameters, QStringLiteral("ExternParamsFile"))},
    };
    // Absent numbers are stored as -1 and absent flags as true, so an element without these
    // attributes still converts.
    if (!copyInteger(parameters, QStringLiteral("PrintDistance"), json, QStringLiteral("PrintDistance"))
        || !copyInteger(parameters, QStringLiteral("TxtRepetitions"), json, QStringLiteral("TextRepetitions"))
        || !copyInteger(parameters, QStringLiteral("RepetitionDistance"), json, QStringLiteral("RepetitionDistance"))
        || !copyInteger(parameters, QStringLiteral("RowMultiply"), json, QStringLiteral("RowMultiply"))
        || !copyFlag(parameters, QStringLiteral("UpsideDownPrint"), json, QStringLiteral("UpsideDownPrint"))
        || !copyFlag(parameters, QStringLiteral("ReversePrint"), json, QStringLiteral("ReversePrint")))
        return {};
    return json;
}
