#include "textlines.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The lines of a text as Qt's box drawing breaks it, with their tops, and the box they take.
struct Placement
{
    QList<QString> lines;
    QList<qreal> tops;
    QRectF bounds;
};

// Each line's top on a whole pixel, the leading between lines; lines after the one that reaches
// the bottom of the box are left out.
Placement placed(const QString& text, const QFontMetricsF& metrics, const QRect& box)
{
    Placement placement;
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    const qreal leading = metrics.leading();
    qreal height = -leading;
    qreal width = 0;
    QString line;
    // Qt's width of a line leaves out the spaces before a separator, not those at the text's end,
    // and takes in the ink of a last glyph that reaches past its advance.
    const auto placeLine = [&](bool beforeSeparator) {
        if (!placement.lines.isEmpty() && height >= box.height())
            return;
        height = std::ceil(height + leading);
        placement.tops.append(height);
        placement.lines.append(line);
        height += lineHeight;
        qsizetype measured = line.size();
        while (beforeSeparator && measured > 0 && line.at(measured - 1).isSpace())
            --measured;
        qreal lineWidth = metrics.horizontalAdvance(line.left(measured));
        if (measured > 0 && !line.at(measured - 1).isSpace() && !line.at(measured - 1).isSurrogate())
            lineWidth += std::max<qreal>(0, -metrics.rightBearing(line.at(measured - 1)));
        width = std::max(width, lineWidth);
    };
    for (const QChar character : text) {
        if (character == QChar::LineSeparator || character == QChar::ParagraphSeparator) {
            placeLine(true);
            line.clear();
        } else {
            line.append(character);
        }
    }
    placeLine(false);
    placement.bounds = QRectF(box.x(), box.y(), width, height);
    return placement;
}

} // namespace

void drawTextLines(QPainter& painter, const QRect& box, const QList<QString>& lines)
{
    // Qt's box drawing takes tabs and carriage returns for spaces, and a text holding U+009C for
    // length variants, of which it draws the first that fits the box, else the last; once it met
    // an empty variant on the way it draws none.
    QString text = lines.join(QChar::LineSeparator);
    text.replace(u'\t', u' ').replace(u'\r', u' ');
    const QList<QString> variants = text.split(QChar(0x9C));

    const QFontMetricsF metrics(painter.font());
    Placement placement;
    for (qsizetype i = 0; i < variants.size(); ++i) {
        if (variants.at(i).isEmpty())
            return;
        placement = placed(variants.at(i), metrics, box);
        if (QRectF(box).contains(placement.bounds))
            break;
    }

    const bool clipped = !QRectF(box).contains(placement.bounds);
    if (clipped) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    const qreal ascent = metrics.ascent();
    for (qsizetype i = 0; i < placement.lines.size(); ++i)
        painter.drawText(QPointF(box.x(), box.y() + placement.tops.at(i) + ascent), placement.lines.at(i));
    if (clipped)
        painter.restore();
}
