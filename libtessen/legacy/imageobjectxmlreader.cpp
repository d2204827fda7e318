#include "imageobjectxmlreader.h"

#include "legacyxml.h"
#include "objectxmlreader.h"

QJsonObject ImageObjectXmlReader::convertXml(QDomElement element, int uid)
{
    QJsonObject json = ObjectXmlReader::convertXml(element, uid);
    if (json.isEmpty())
        return {};
    // Projects refer to images by file name; the library looks the name up in its images folder.
    const QString file = legacyxml::fileNamePart(legacyxml::text(element, QStringLiteral("ImagePath")));
    json.insert(json.value(QStringLiteral("Type")).toString(), QJsonObject{{QStringLiteral("Content"), file}});
    return json;
}
