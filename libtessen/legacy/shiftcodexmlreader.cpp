/*
 * Gathers the shifts of a legacy variable into an array in document order, refusing them all if
 * one start time is not a number.
 */
#include "shiftcodexmlreader.h"

#include "legacyxml.h"

#include <QDomNodeList>
#include <QJsonArray>
#include <QTime>

#include <optional>

QJsonObject ShiftCodeXmlReader::convertXml(QDomElement variable)
{
    using namespace legacyxml;

    QJsonObject json{{QStringLiteral("GlobalObjectName"), text(variable, QStringLiteral("ExternalObjectPath"))}};
    QJsonArray shifts;
    // This finds matching elements at any depth, not only direct children.
    const QDomNodeList elements = variable.elementsByTagName(QStringLiteral("ShiftCode"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement shift = elements.at(i).toElement();
        const std::optional<int> start = integer(shift, QStringLiteral("StartTime"));
        if (!start)
            return {};
        // Hours times 100 plus minutes; both parts keep the value's sign, so a negative time is invalid.
        const QTime time(*start / 100, *start % 100);
        // 1430 gives "14:30"; 2460 is no valid time, so its text is empty but the shift is kept.
        shifts.append(QJsonObject{
            {QStringLiteral("StartTime"), time.isValid() ? time.toString(QStringLiteral("hh:mm")) : QString()},
            {QStringLiteral("Content"), text(shift, QStringLiteral("Content"))},
        });
    }
    if (!shifts.isEmpty())
        json.insert(QStringLiteral("ShiftCodeData"), shifts);
    return json;
}
