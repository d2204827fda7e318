#pragma once

#include "interfaces/tessenexport.h"

#include <QImage>

// The rows and columns of a picture, inclusive, that hold every pixel differing from its background.
struct InkBox
{
    qint64 left = 0;
    qint64 top = 0;
    qint64 right = -1;
    qint64 bottom = -1;

    qint64 width() const { return right - left + 1; }
    qint64 height() const { return bottom - top + 1; }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
};

// The ink box of a picture of 32-bit pixels, compared whole with the background; empty when the
// picture holds only the background.
TESSEN_EXPORT InkBox findInkBox(const QImage& picture, quint32 background);

// Puts the value into every pixel of the box of pixels whose rows hold `width` pixels each.
TESSEN_EXPORT void fillBox(quint32* pixels, qint64 width, const InkBox& box, quint32 value);
