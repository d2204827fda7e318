// The ink box and the box fill against plain pixel-by-pixel reckonings, on seeded pictures whose
// widths cover every length the vectorised loops leave over and whose ink touches every edge.
#include "objects/inkbox.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

namespace {

// Pixels that differ from a background in a single bit, in the alpha only, or in everything.
const QList<quint32> inks{0xFF000000u, 0x00000001u, 0x80000000u, 0xFFFFFFFEu, 0x7F7F7F7Fu};

// A picture of the background whose rows hold `stride` pixels, the ones past its width foreign.
struct Canvas
{
    // The picture reads and writes this buffer without owning it. Moving a Canvas keeps the
    // vector's heap block and so the picture's pointer, while a copy's picture would still point
    // into the first buffer.
    std::vector<quint32> pixels;
    QImage picture;
};

Canvas canvas(int width, int height, int stride, quint32 background)
{
    Canvas made;
    // The whole buffer starts as the complement of the background, then the loop clears each row
    // up to its width. With padding 5 and background 0, five pixels of 0xFFFFFFFF remain per row,
    // so a search reading past the width reports ink there.
    made.pixels.assign(std::size_t(stride) * height, ~background);
    for (int y = 0; y < height; ++y)
        std::fill_n(made.pixels.begin() + qsizetype(y) * stride, width, background);
    made.picture = QImage(reinterpret_cast<uchar*>(made.pixels.data()), width, height, qsizetype(stride) * 4,
                          QImage::Format_ARGB32_Premultiplied);
    return made;
}

InkBox reckonedBox(const QImage& picture, quint32 background)
{
    // The box starts inside out, so the first ink pixel sets all four sides. With ink at x = 3 and
    // x = 7 in a row of 10, left goes from 10 to 3 and right from -1 to 3 to 7, both ends
    // inclusive.
    InkBox box{.left = picture.width(), .top = picture.height(), .right = -1, .bottom = -1};
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] != background) {
                box.left = std::min<qint64>(box.left, x);
                box.right = std::max<qint64>(box.right, x);
                box.top = std::min<qint64>(box.top, y);
                box.bottom = std::max<qint64>(box.bottom, y);
            }
        }
    }
    // The right side is still -1 only if no pixel differed from the background.
    return box.right < 0 ? InkBox{} : box;
}

QString described(const InkBox& box)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(box.left).arg(box.top).arg(box.right).arg(box.bottom);
}

}

class TestInkBox : public QObject
{
    Q_OBJECT

private slots:
    void findsTheInkOfAnyPicture_data()
    {
        QTest::addColumn<quint32>("background");
        QTest::addColumn<int>("padding");

        QTest::newRow("transparent") << 0u << 0;
        QTest::newRow("white") << 0xFFFFFFFFu << 0;
        QTest::newRow("transparent, rows longer than the picture") << 0u << 5;
        QTest::newRow("white, rows longer than the picture") << 0xFFFFFFFFu << 3;
    }

    void findsTheInkOfAnyPicture()
    {
        QFETCH(quint32, background);
        QFETCH(int, padding);

        QRandomGenerator random(4711);
        for (int round = 0; round < 600; ++round) {
            // The 600 rounds take each width from 1 to 70 at least eight times.
            const int width = 1 + round % 70;
            const int height = 1 + random.bounded(9);
            Canvas drawn = canvas(width, height, width + padding, background);
            // Blank, a single pixel, or a few, often on an edge.
            const int spots = round % 7 == 0 ? 0 : 1 + random.bounded(3);
            for (int i = 0; i < spots; ++i) {
                // About a quarter of the spots are forced onto the first or last column, and the
                // next line does the same for rows. Spots may coincide, since the expected box is
                // read from the finished picture.
                const int x = random.bounded(4) == 0 ? (random.bounded(2) ? 0 : width - 1) : random.bounded(width);
                const int y = random.bounded(4) == 0 ? (random.bounded(2) ? 0 : height - 1) : random.bounded(height);
                // None of the inks equals either background, so every spot is ink.
                reinterpret_cast<quint32*>(drawn.picture.scanLine(y))[x] = inks.at(random.bounded(inks.size()));
            }
            const InkBox found = findInkBox(drawn.picture, background);
            const InkBox reckoned = reckonedBox(drawn.picture, background);
            // Two empty boxes agree whatever their corners hold; otherwise the text carries all
            // four sides and stands in for comparing them.
            QVERIFY2(found.isEmpty() == reckoned.isEmpty()
                         && (found.isEmpty() || described(found) == described(reckoned)),
                     qPrintable(QStringLiteral("%1 x %2, round %3: found %4, expected %5")
                                    .arg(width)
                                    .arg(height)
                                    .arg(round)
                                    .arg(described(found), described(reckoned))));
        }
    }

    void fillsExactlyTheBox()
    {
        QRandomGenerator random(1109);
        for (int round = 0; round < 300; ++round) {
            const int width = 1 + round % 70;
            const int height = 1 + random.bounded(6);
            std::vector<quint32> pixels(std::size_t(width) * height);
            for (quint32& pixel : pixels)
                pixel = random.generate();
            const std::vector<quint32> before = pixels;
            const qint64 left = random.bounded(width);
            const qint64 top = random.bounded(height);
            // The far corner is drawn from what is left of the picture: with width 10 and left 7,
            // bounded(3) adds 0 to 2, so right stays within 7 to 9.
            const InkBox box{.left = left,
                             .top = top,
                             .right = left + random.bounded(int(width - left)),
                             .bottom = top + random.bounded(int(height - top))};
            const quint32 value = random.bounded(2) ? 0u : 0xFFFFFFFFu;

            fillBox(pixels.data(), width, box, value);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const bool inside = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
                    const std::size_t at = std::size_t(y) * width + x;
                    // Pixels outside the box must keep their random values, which shows a fill
                    // that runs over an edge.
                    QVERIFY2(pixels[at] == (inside ? value : before[at]),
                             qPrintable(QStringLiteral("%1 x %2, box %3, pixel (%4, %5)")
                                            .arg(width)
                                            .arg(height)
                                            .arg(described(box))
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
    }
};

// QImage works without a GUI application. The moc output comes after the class because it needs
// the full definition.
QTEST_GUILESS_MAIN(TestInkBox)
#include "tst_inkbox.moc"
