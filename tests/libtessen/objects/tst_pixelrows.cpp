// A picture scaled into a frame without a painter against QPainter's own drawing of it, on seeded
// pictures and frames: shrunk, grown, the same size, partly or wholly outside the target, near the
// coordinates where the painter's fixed-point scaling ends.
#include "objects/pixelrows.h"
#include "support/pictures.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// Decides the alpha of a picture's pixels: the first gives only 0 or 255, the second any value, so
// that source and target have to be blended.
enum class Pixels { OpaqueAndClear, PartlyTransparent };

QImage randomPicture(QRandomGenerator& random, QSize size, Pixels pixels)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // The ground is either wholly clear or opaque white, so single pixels stand out against both.
    picture.fill(random.bounded(2) == 0 ? 0u : 0xFFFFFFFFu);
    // About half as many writes as pixels, and some hit the same place, so ground stays visible: a
    // 10x10 picture gets 51 writes. The added 1 gives even a 1x1 picture one write.
    const int count = size.width() * size.height() / 2 + 1;
    for (int i = 0; i < count; ++i) {
        // The picture's format holds premultiplied colours, in which no colour part may exceed
        // alpha. A plain random value would break that, hence qPremultiply; with alpha 255 the
        // value needs no change.
        const QRgb colour = pixels == Pixels::OpaqueAndClear ? 0xFF000000u | random.bounded(0x1000000u)
                                                             : qPremultiply(random.generate());
        const int x = random.bounded(size.width());
        const int y = random.bounded(size.height());
        reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = colour;
    }
    return picture;
}

QImage randomTarget(QRandomGenerator& random, QSize size)
{
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    // Opaque grey with scattered pixels of any alpha, so drawing meets targets that are themselves
    // partly transparent.
    target.fill(0xFF808080u);
    for (int i = 0; i < size.width() + size.height(); ++i)
        target.setPixel(random.bounded(size.width()), random.bounded(size.height()), qPremultiply(random.generate()));
    return target;
}

// Names the first differing pixel, row by row from the top, for the failure message. The text is
// empty when no pixel differs.
QString firstDifference(const QImage& expected, const QImage& actual)
{
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("(%1, %2): painter %3, drawn %4")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

}

Q_DECLARE_METATYPE(Pixels)

class TestPixelRows : public QObject
{
    Q_OBJECT

private slots:
    void scaledPictureMatchesThePainter_data()
    {
        QTest::addColumn<QSize>("largestPicture");
        QTest::addColumn<QSize>("largestFrame");
        QTest::addColumn<QSize>("target");
        // The frame's left edge lies anywhere from this far left of the target to past its right.
        QTest::addColumn<int>("reach");
        // Moves the range of left edges to the right. With leftmost 29000, reach 4000 and a target
        // 33500 wide, the edge falls between 25000 and 62499, on both sides of 32767.
        QTest::addColumn<int>("leftmost");
        QTest::addColumn<Pixels>("pixels");
        QTest::addColumn<int>("rounds");

        QTest::newRow("small frames over a label") << QSize(40, 30) << QSize(120, 90) << QSize(100, 60) << 60 << 0
                                                   << Pixels::OpaqueAndClear << 3000;
        QTest::newRow("pictures shrunk into small frames")
            << QSize(300, 200) << QSize(30, 20) << QSize(60, 40) << 20 << 0 << Pixels::OpaqueAndClear << 1000;
        QTest::newRow("frames mostly outside the target")
            << QSize(30, 20) << QSize(400, 300) << QSize(20, 12) << 300 << 0 << Pixels::OpaqueAndClear << 3000;
        QTest::newRow("partly transparent pixels blend as the painter blends them")
            << QSize(40, 30) << QSize(120, 90) << QSize(100, 60) << 60 << 0 << Pixels::PartlyTransparent << 2000;
        QTest::newRow("frames up to the end of the painter's fixed-point reach")
            << QSize(30, 20) << QSize(3000, 12) << QSize(33500, 8) << 4000 << 29000 << Pixels::OpaqueAndClear << 300;
    }

    void scaledPictureMatchesThePainter()
    {
        QFETCH(QSize, largestPicture);
        QFETCH(QSize, largestFrame);
        QFETCH(QSize, target);
        QFETCH(int, reach);
        QFETCH(int, leftmost);
        QFETCH(Pixels, pixels);
        QFETCH(int, rounds);

        // The fixed seed gives the same pictures and frames on each run, so the round named in a
        // failure can be repeated.
        QRandomGenerator random(2029);
        const QImage canvas = randomTarget(random, target);
        QImage expected = canvas.copy();
        QImage drawn = canvas.copy();
        // Copies the bytes back into the buffers both pictures already own. Size and format are
        // the same because both began as copies of canvas; assigning canvas would share its pixels
        // and cost a new allocation at the next write.
        const auto restore = [&canvas](QImage& picture) {
            std::copy_n(canvas.constBits(), canvas.sizeInBytes(), picture.bits());
        };
        for (int round = 0; round < rounds; ++round) {
            const QSize pictureSize(1 + random.bounded(largestPicture.width()),
                                    1 + random.bounded(largestPicture.height()));
            const QImage picture = randomPicture(random, pictureSize, pixels);
            QSize frameSize(1 + random.bounded(largestFrame.width()), 1 + random.bounded(largestFrame.height()));
            // Whole multiples and the picture's own size take other roundings.
            if (round % 5 == 0)
                frameSize = pictureSize * (1 + random.bounded(3));
            else if (round % 7 == 0)
                frameSize = pictureSize;
            // In the first table row x runs from -60 to 99 and y from -15 to 59, so frames hang
            // over each side of the 100x60 target.
            const QRect frame(QPoint(leftmost - reach + random.bounded(target.width() + reach),
                                     -reach / 4 + random.bounded(target.height() + reach / 4)),
                              frameSize);

            restore(expected);
            restore(drawn);
            pictures::paintScaled(picture, expected, frame);
            // A false result means nothing was drawn, so the painter does it here as a caller
            // would. Only rounds with a true result compare two ways of drawing.
            if (!drawScaledInto(picture, drawn, frame))
                pictures::paintScaled(picture, drawn, frame);
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("picture %1x%2 into (%3, %4) %5x%6 at %7")
                                                       .arg(pictureSize.width())
                                                       .arg(pictureSize.height())
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(firstDifference(expected, drawn))));
        }
    }

    // Where the painter would take another way the picture is left to it, and nothing is drawn.
    void leavesOtherCasesToThePainter_data()
    {
        QTest::addColumn<int>("pictureFormat");
        QTest::addColumn<int>("targetFormat");
        QTest::addColumn<QRect>("frame");

        const int premultiplied = QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("picture not premultiplied") << int(QImage::Format_ARGB32) << premultiplied << QRect(2, 2, 30, 20);
        QTest::newRow("target without alpha") << premultiplied << int(QImage::Format_RGB32) << QRect(2, 2, 30, 20);
        // The left edge is within 15 bits, but 30000 + 3000 = 33000 is past 32767.
        QTest::newRow("far edge past 15 bits") << premultiplied << premultiplied << QRect(30000, 2, 3000, 20);
        // The frame begins before -32768 and still covers the first -33000 + 33010 = 10 columns of
        // the target, so it is not left out merely for being invisible.
        QTest::newRow("left edge before -15 bits") << premultiplied << premultiplied << QRect(-33000, 2, 33010, 20);
        // 10 columns become 5120 while the height only doubles: growth in one direction is enough
        // to refuse.
        QTest::newRow("grown 512 times") << premultiplied << premultiplied << QRect(0, 0, 5120, 20);
    }

    void leavesOtherCasesToThePainter()
    {
        QFETCH(int, pictureFormat);
        QFETCH(int, targetFormat);
        QFETCH(QRect, frame);

        QImage picture(10, 10, QImage::Format(pictureFormat));
        picture.fill(Qt::black);
        QImage target(64, 32, QImage::Format(targetFormat));
        target.fill(Qt::gray);
        const QImage before = target.copy();
        // A refusal must come before the first pixel is written, since the caller then lets the
        // painter draw on the same target.
        QVERIFY(!drawScaledInto(picture, target, frame));
        QCOMPARE(target, before);
    }
};

QTEST_MAIN(TestPixelRows)
#include "tst_pixelrows.moc"
