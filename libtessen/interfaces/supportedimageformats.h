#pragma once
// The lengths of the longest and the shortest image format name the platform reads.

#include "tessenexport.h"

#include <QByteArray>
#include <QList>

class TESSEN_EXPORT SupportedImageFormats
{
public:
    // Built once from the image reader; formats learnt later are not seen.
    static SupportedImageFormats& instance();

    explicit SupportedImageFormats(const QList<QByteArray>& formats);

    int maxLengthOfFormatExtension() const { return m_longest; }
    int minLengthOfFormatExtension() const { return m_shortest; }

private:
    int m_longest = 0;
    int m_shortest = 100;
};
