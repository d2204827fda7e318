#include "imageobject.h"

#include "interfaces/limitations.h"

#include <QImageReader>

bool ImageObject::imageFileValidation(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QSize size = QImageReader(path).size();
    if (!size.isValid())
        return true;
    const qint64 pixels = qint64(size.width()) * size.height();
    return size.width() <= Limitations::maximumImageWidth() && size.height() <= Limitations::maximumImageHeight()
        && pixels <= Limitations::maximumImageSize();
}
