#pragma once
// A kept 32-bit picture in one bit per pixel where it holds at most two colours, as a text's ink
// on its background does: a text's picture kept at 32 bits costs more than everything else the
// project holds for it.

#include "interfaces/tessenexport.h"

#include <QImage>

class TESSEN_EXPORT TwoTonePicture
{
public:
    TwoTonePicture() = default;
    // Takes a premultiplied 32-bit picture; one of more than two colours is kept as it is.
    explicit TwoTonePicture(QImage picture);

    bool isNull() const { return m_kept.isNull(); }
    // The picture as it was given, pixel for pixel.
    QImage picture() const;
    qsizetype keptBytes() const { return m_kept.sizeInBytes(); }

private:
    QImage m_kept;
};
