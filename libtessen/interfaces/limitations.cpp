/*
 * Holds the size limits and checks the library's input files; image and script checks are passed
 * on to ImageObject and Script, while text files are examined here.
 */
#include "limitations.h"

#include "objects/imageobject.h"
#include "variables/script.h"

#include <QFile>
#include <QFileInfo>

int Limitations::maximumTextFileSize()
{
    // This is 1,048,576 bytes; a file of exactly this size still passes, since only a larger one
    // is refused.
    return 0x100000;
}

int Limitations::maximumImageWidth()
{
    return 30000;
}

int Limitations::maximumImageHeight()
{
    return 30000;
}

int Limitations::maximumImageSize()
{
    return 1000000;
}

bool Limitations::imageFileValidation(QString path)
{
    return ImageObject::imageFileValidation(path);
}

bool Limitations::textFileValidation(QString path)
{
    if (path.isEmpty())
        return false;
    // completeSuffix() is all that follows the first dot, so notes.v2.txt gives v2.txt and is
    // refused, as is notes.TXT.
    const QFileInfo info(path);
    // Only a regular file: a FIFO would wait for a writer and a device would never end.
    if (!info.isFile() || info.completeSuffix() != QLatin1String("txt") || info.size() > maximumTextFileSize())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}

bool Limitations::scriptValidation(QString path)
{
    return Script::scriptValidation(path);
}
