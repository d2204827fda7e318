#include "shownpicture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

namespace {

QImage whitePicture(const QSize& size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
}

// The scene's pictures are opaque ones.
QImage opaque(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Where two pictures differ, dot by dot, widened to whole blocks of eight dots within the picture.
QRect expectedPart(const QImage& before, const QImage& after)
{
    QRect differing;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
        }
    }
    if (differing.isEmpty())
        return {};
    const QPoint topLeft(differing.left() / 8 * 8, differing.top() / 8 * 8);
    const QPoint bottomRight(std::min(after.width(), differing.right() / 8 * 8 + 8) - 1,
                             std::min(after.height(), differing.bottom() / 8 * 8 + 8) - 1);
    return QRect(topLeft, bottomRight);
}

} // namespace

class TestShownPicture : public QObject
{
    Q_OBJECT

private slots:
    void takesTheWholePicture_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing shown yet") << "none shown";
        QTest::newRow("another size") << "size";
        QTest::newRow("more than half of it changed") << "most";
        QTest::newRow("a picture that cannot be copied as opaque") << "format";
    }

    void takesTheWholePicture()
    {
        QFETCH(QString, change);
        ShownPicture shown;
        QImage picture = whitePicture({100, 40});
        if (change != "none shown")
            shown.show(picture);
        if (change == "size")
            picture = whitePicture({104, 40});
        if (change == "most")
            QPainter(&picture).fillRect(0, 0, 80, 40, Qt::black);
        if (change == "format")
            picture = picture.convertToFormat(QImage::Format_RGB888);

        QVERIFY(!shown.changedPart(picture).has_value());
        QCOMPARE(opaque(shown.show(picture).toImage()), opaque(picture));
    }

    void preparedCopyShowsNothingOfItsOwn_data()
    {
        QTest::addColumn<QSize>("preparedSize");
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("the picture's size") << QSize(100, 40) << false;
        QTest::newRow("another size") << QSize(64, 16) << false;
        QTest::newRow("no size") << QSize() << false;
        QTest::newRow("after a picture was shown") << QSize(100, 40) << true;
    }

    // A copy made ahead is no picture the scene shows: the next picture is taken whole and shown as it
    // is, and the parts after it are where later pictures differ from it.
    void preparedCopyShowsNothingOfItsOwn()
    {
        QFETCH(QSize, preparedSize);
        QFETCH(bool, shownBefore);
        ShownPicture shown;
        QImage picture = whitePicture({100, 40});
        QPainter(&picture).fillRect(10, 10, 20, 5, Qt::black);
        if (shownBefore) {
            shown.show(whitePicture({100, 40}));
            shown.forget();
        }
        shown.prepare(preparedSize);

        QVERIFY(!shown.changedPart(picture).has_value());
        QCOMPARE(opaque(shown.show(picture).toImage()), opaque(picture));
        const QImage before = picture.copy();
        QPainter(&picture).fillRect(50, 20, 3, 3, Qt::black);
        QCOMPARE(shown.changedPart(picture), std::optional<QRect>(expectedPart(before, picture)));
    }

    // Over a seeded series of changes, dots at the edges and at the borders of blocks among them, the
    // whole picture the scene last took with the part of the newest one over it is the newest picture,
    // and the part is where the two differ, on whole blocks.
    void partOverTheShownPictureIsTheNewPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("a few runs of dots wide") << QSize(203, 37);
        // As long as the editor's pictures, many runs wide: rows are passed or searched by runs.
        QTest::newRow("many runs of dots wide") << QSize(1531, 13);
    }

    void partOverTheShownPictureIsTheNewPicture()
    {
        QFETCH(QSize, size);
        QRandomGenerator random(48);
        QImage picture = whitePicture(size);
        ShownPicture shown;
        QImage whole = shown.show(picture).toImage();
        int parts = 0;
        for (int round = 0; round < 300; ++round) {
            const QString at = QStringLiteral("round %1").arg(round);
            const QColor colour = QColor::fromRgb(random.generate() | 0xff000000);
            QPainter painter(&picture);
            switch (random.bounded(4)) {
            case 0: {
                const int edges[] = {0, 7, 8, 63, 64, 65, 127, 128, 191, 192, size.width() - 1};
                painter.fillRect(edges[random.bounded(int(std::size(edges)))], random.bounded(size.height()), 1, 1, colour);
                break;
            }
            case 1:
                painter.fillRect(random.bounded(size.width()), random.bounded(size.height()), random.bounded(1, 30),
                                 random.bounded(1, 12), colour);
                break;
            case 2:
                painter.fillRect(random.bounded(size.width()), size.height() - 1, 1, 1, colour);
                break;
            default:
                // Nothing drawn: an equal picture.
                break;
            }
            painter.end();

            const std::optional<QRect> part = shown.changedPart(picture);
            if (!part) {
                whole = shown.show(picture).toImage();
                QVERIFY2(opaque(whole) == opaque(picture), qPrintable(at));
                continue;
            }
            QCOMPARE(*part, expectedPart(whole, picture));
            QImage screen = whole.copy();
            if (!part->isEmpty()) {
                ++parts;
                const QPixmap changed = ShownPicture::part(picture, *part);
                QCOMPARE(changed.size(), part->size());
                QPainter over(&screen);
                over.setCompositionMode(QPainter::CompositionMode_Source);
                over.drawPixmap(part->topLeft(), changed);
            }
            QVERIFY2(opaque(screen) == opaque(picture), qPrintable(at));
            // Now and then the scene takes the whole picture anew.
            if (random.bounded(10) == 0)
                whole = shown.show(picture).toImage();
        }
        // The series reaches the parts it is about.
        QVERIFY(parts > 100);
    }
};

QTEST_MAIN(TestShownPicture)
#include "tst_shownpicture.moc"
