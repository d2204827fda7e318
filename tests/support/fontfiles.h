#pragma once
// Font files for tests: an edited copy of a bitmap font, and what a font file itself draws.

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

// The PCF file with every glyph's dots inverted inside its box: the same family, size and
// metrics, other glyphs, as an edited copy of a font has.
inline QByteArray invertedBitmaps(QByteArray pcf)
{
    constexpr quint32 bitmapsType = 1u << 3;
    const auto le = [&pcf](qint64 at) { return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(pcf.constData() + at)); };
    const quint32 tables = le(4);
    for (quint32 i = 0; i < tables; ++i) {
        const qint64 entry = 8 + 16 * qint64(i);
        if (le(entry) != bitmapsType)
            continue;
        const qint64 table = le(entry + 12);
        const qint64 size = le(entry + 8);
        const bool big = (le(table) & (1u << 2)) != 0;
        const auto* countAt = reinterpret_cast<const uchar*>(pcf.constData() + table + 4);
        const quint32 glyphs = big ? qFromBigEndian<quint32>(countAt) : qFromLittleEndian<quint32>(countAt);
        for (qint64 at = table + 8 + 4 * qint64(glyphs) + 16; at < table + size; ++at)
            pcf[at] = char(~uchar(pcf.at(at)));
    }
    return pcf;
}

// Text drawn from the file's own glyphs through FreeType, whatever is registered: what a font id
// of that file must draw.
inline QImage drawnFromFile(const QByteArray& content, int pixelSize, const QString& text, QSize size)
{
    const QRawFont raw(content, pixelSize);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!raw.isValid())
        return image;
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, raw.ascent()));
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QPainter painter(&image);
    painter.drawGlyphRun(QPointF(0, 0), run);
    return image;
}


// The text drawn with a registered font at the top left, as drawnFromFile places it.
inline QImage drawnWithFont(const QFont& font, const QString& text, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text);
    return image;
}

// Whether the two pictures ink the same pixels (a pixel darker than mid-grey is ink).
inline bool sameInk(const QImage& first, const QImage& second)
{
    if (first.size() != second.size())
        return false;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if ((qGray(first.pixel(x, y)) < 128) != (qGray(second.pixel(x, y)) < 128))
                return false;
        }
    }
    return true;
}
