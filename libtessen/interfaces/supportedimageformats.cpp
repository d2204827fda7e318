/*
 * Measures the names of the image formats Qt can read and keeps the longest and shortest length
 * for the whole process.
 */
#include "supportedimageformats.h"

#include <QImageReader>
#include <QString>

SupportedImageFormats& SupportedImageFormats::instance()
{
    static SupportedImageFormats formats(QImageReader::supportedImageFormats());
    return formats;
}

SupportedImageFormats::SupportedImageFormats(const QList<QByteArray>& formats)
{
    // "png" and "jpeg" give 3 and 4; an empty list leaves the starting values.
    for (const QByteArray& format : formats) {
        const int length = int(QString::fromLatin1(format).size());
        if (length > m_longest)
            m_longest = length;
        if (length < m_shortest)
            m_shortest = length;
    }
}
