/*
 * Returns an empty object without looking at the element it gets.
 */
#include "calendarxmlreader.h"

QJsonObject CalendarXmlReader::convertXml(QDomElement)
{
    return {};
}
