// A kept picture gives back, pixel for pixel, what it was given: two-coloured pictures of any size
// and colours in one bit per pixel, others as they are.
#include "objects/twotonepicture.h"
#include "support/pictures.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

QImage picture(QSize size, QRgb background)
{
    QImage made(size, QImage::Format_ARGB32_Premultiplied);
    made.fill(background);
    return made;
}

// Sprinkles the colours over the picture, as a seeded text would its ink.
void sprinkle(QImage& image, const QList<QRgb>& colours, QRandomGenerator& random)
{
    const int count = image.width() * image.height() / 3 + 1;
    for (int i = 0; i < count; ++i) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(random.bounded(image.height())));
        row[random.bounded(image.width())] = colours.at(random.bounded(int(colours.size())));
    }
}

}

class TestTwoTonePicture : public QObject
{
    Q_OBJECT

private slots:
    void givesBackWhatItWasGiven_data()
    {
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QList<QRgb>>("ink");
        // Whether it fits in a bit per pixel.
        QTest::addColumn<bool>("packed");

        QTest::newRow("black on clear") << QRgb(0) << QList<QRgb>{0xFF000000u} << true;
        QTest::newRow("black on white") << QRgb(0xFFFFFFFFu) << QList<QRgb>{0xFF000000u} << true;
        QTest::newRow("white on black") << QRgb(0xFF000000u) << QList<QRgb>{0xFFFFFFFFu} << true;
        QTest::newRow("half-clear ink") << QRgb(0) << QList<QRgb>{qPremultiply(0x80336699u)} << true;
        QTest::newRow("no ink at all") << QRgb(0xFFFFFFFFu) << QList<QRgb>{0xFFFFFFFFu} << true;
        QTest::newRow("two inks") << QRgb(0) << QList<QRgb>{0xFF000000u, 0xFF808080u} << false;
        // Brighter than its alpha allows: a table of unpremultiplied colours cannot give it back.
        QTest::newRow("ink a table cannot hold") << QRgb(0) << QList<QRgb>{0x02050000u} << false;
    }
    void givesBackWhatItWasGiven()
    {
        QFETCH(QRgb, background);
        QFETCH(QList<QRgb>, ink);
        QFETCH(bool, packed);
        QRandomGenerator random(7);
        // Widths across the byte boundaries of a row of bits.
        for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(8, 2), QSize(9, 5), QSize(159, 32), QSize(3, 200)}) {
            QImage given = picture(size, background);
            sprinkle(given, ink, random);
            const TwoTonePicture kept(given);
            const QImage back = kept.picture();
            QCOMPARE(back.format(), QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(back == given, qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
            if (packed)
                QVERIFY(kept.keptBytes() <= qsizetype((size.width() + 31) / 32 * 4) * size.height());
            else
                QCOMPARE(kept.keptBytes(), given.sizeInBytes());
        }
    }

    void picturesShownInAnothersMemoryAreCopied()
    {
        // A text's picture may show the drawing surface, which the next text draws over.
        for (const QList<QRgb>& ink : {QList<QRgb>{0xFF000000u}, QList<QRgb>{0xFF000000u, 0xFF808080u}}) {
            QImage surface = picture(QSize(40, 10), 0);
            QRandomGenerator random(3);
            sprinkle(surface, ink, random);
            const QImage shown(surface.constBits(), 40, 10, surface.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
            const QImage before = surface.copy();
            const TwoTonePicture kept(shown);
            surface.fill(0xFFFFFFFFu);
            QVERIFY(kept.picture() == before);
        }
    }

    void nullStaysNull()
    {
        QVERIFY(TwoTonePicture().isNull());
        QVERIFY(TwoTonePicture(QImage()).isNull());
        QVERIFY(TwoTonePicture(QImage()).picture().isNull());
    }
};

QTEST_GUILESS_MAIN(TestTwoTonePicture)
#include "tst_twotonepicture.moc"
