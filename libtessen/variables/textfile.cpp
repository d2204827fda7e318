#include "textfile.h"

#include "interfaces/limitations.h"

#include <QFile>
#include <QFileInfo>

bool TextFile::filenameValidation(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.completeSuffix() != QLatin1String("txt") || info.size() > Limitations::maximumTextFileSize())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text);
}
