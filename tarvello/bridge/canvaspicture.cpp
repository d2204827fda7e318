/*
 * Makes an overlay of a transparent object's preview by keeping black, clearing white and fading
 * other colours; an opaque object's picture or a null one is returned as it came.
 */
#include "canvaspicture.h"

QImage canvasPicture(ObjectInterface* object)
{
    QImage picture = object->preview();
    if (!object->transparency() || picture.isNull())
        return picture;
    // The picture holds the object's black dots on its background: white, or its status tint.
    const QRgb ink = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (QRgb* pixel = line; pixel != line + width; ++pixel) {
            // Alpha 80 is about 31 percent; premultiplied, a pure red of 255 becomes 80.
            if (*pixel == ink)
                continue;
            *pixel = *pixel == white ? 0 : qPremultiply(qRgba(qRed(*pixel), qGreen(*pixel), qBlue(*pixel), 80));
        }
    }
    return picture;
}
