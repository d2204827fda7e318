#pragma once

#include "interfaces/tessenexport.h"

#include <QList>
#include <QRect>
#include <QString>

class QPainter;

// Draws the lines one below the other from the top-left corner of the box, in the painter's font,
// where QPainter::drawText(box, Qt::AlignLeft | Qt::AlignTop, lines joined by '\n') puts them, and
// clipped as it clips, but without Qt's line layout. That layout asks the font for its least side
// bearings, which Qt cannot work out for a face without a horizontal header that lacks the
// characters it samples (a bitmap or symbol font of other glyphs), and then warns for every size
// drawn. The lines need no layout: each is drawn whole at its baseline, a line of the font's own
// height below the one above it, so a glyph taken from another font never moves its line.
TESSEN_EXPORT void drawTextLines(QPainter& painter, const QRect& box, const QList<QString>& lines);
