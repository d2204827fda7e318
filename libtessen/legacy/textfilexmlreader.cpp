/*
 * Converts a legacy text file element, keeping only the file's name and translating the line
 * settings. A number that does not parse or an unknown start mode refuses the whole element.
 */
#include "textfilexmlreader.h"

#include "legacyxml.h"
#include "variables/textfile.h"

#include <optional>

QJsonObject TextFileXmlReader::convertXml(QDomElement variable)
{
    using namespace legacyxml;
    using Mode = TextFileInterface::StartMode;

    QJsonObject json{{QStringLiteral("Filename"), fileNamePart(text(variable, QStringLiteral("FilePath")))}};

    const std::optional<int> lines = integer(variable, QStringLiteral("LineCount"));
    if (!lines)
        return {};
    json.insert(QStringLiteral("NumberOfLinesPerPrintout"), *lines);
    // The line count also decides this flag: 10 gives false and 11 gives true, with the count
    // itself stored either way.
    json.insert(QStringLiteral("PrintFromStartToLast"), *lines > 10);

    if (!copyInteger(variable, QStringLiteral("LineMax"), json, QStringLiteral("LastLine"))
        || !copyInteger(variable, QStringLiteral("LineStep"), json, QStringLiteral("LineStep")))
        return {};

    const std::optional<int> start = integer(variable, QStringLiteral("LineStartVal"));
    if (!start)
        return {};
    // Legacy lines could start at 0; the library counts from 1.
    json.insert(QStringLiteral("StartLine"), *start == 0 ? 1 : *start);

    const std::optional<int> mode = integer(variable, QStringLiteral("StartMode"));
    // An absent mode reads as -1 and is refused, while an absent start line is kept as -1.
    if (!mode || (*mode != 0 && *mode != 1))
        return {};
    json.insert(QStringLiteral("StartMode"),
                TextFile::StartOption(*mode == 0 ? Mode::StartLine : Mode::LastPrintedLine).toString());
    return json;
}
