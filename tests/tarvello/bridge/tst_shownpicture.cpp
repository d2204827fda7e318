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

// The rectangle widened to whole blocks of eight dots within the picture.
QRect expectedPart(const QRect& changed, const QSize& picture)
{
    if (changed.isEmpty())
        return {};
    const QPoint topLeft(changed.left() / 8 * 8, changed.top() / 8 * 8);
    const QPoint bottomRight(std::min(picture.width(), changed.right() / 8 * 8 + 8) - 1,
                             std::min(picture.height(), changed.bottom() / 8 * 8 + 8) - 1);
    return QRect(topLeft, bottomRight);
}

// Numbers renders as the library does: each told against the one before.
class Renders
{
public:
    RenderDamage whole()
    {
        RenderDamage damage{++m_last, m_last - 1, true, {}};
        return damage;
    }
    RenderDamage changed(std::vector<QRect> rectangles)
    {
        RenderDamage damage{++m_last, m_last - 1, false, std::move(rectangles)};
        return damage;
    }
    // A render of which the scene never heard.
    void skip() { ++m_last; }

private:
    quint64 m_last = 100;
};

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
        QTest::newRow("every dot may have changed") << "whole";
        QTest::newRow("a render in between that the scene never took") << "skipped";
    }

    void takesTheWholePicture()
    {
        QFETCH(QString, change);
        Renders renders;
        ShownPicture shown;
        QImage picture = whitePicture({100, 40});
        if (change != "none shown") {
            QVERIFY(!shown.changedPart(picture, renders.whole()).has_value());
            shown.show(picture);
        }
        RenderDamage damage = renders.changed({QRect(3, 3, 4, 4)});
        if (change == "size")
            picture = whitePicture({104, 40});
        if (change == "most") {
            QPainter(&picture).fillRect(0, 0, 80, 40, Qt::black);
            damage.rectangles = {QRect(0, 0, 80, 40)};
        }
        if (change == "format")
            picture = picture.convertToFormat(QImage::Format_RGB888);
        if (change == "whole")
            damage.whole = true;
        if (change == "skipped") {
            renders.skip();
            damage = renders.changed({QRect(3, 3, 4, 4)});
        }

        QVERIFY(!shown.changedPart(picture, damage).has_value());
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

        Renders renders;
        QVERIFY(!shown.changedPart(picture, renders.whole()).has_value());
        QCOMPARE(opaque(shown.show(picture).toImage()), opaque(picture));
        QPainter(&picture).fillRect(50, 20, 3, 3, Qt::black);
        QCOMPARE(shown.changedPart(picture, renders.changed({QRect(50, 20, 3, 3)})),
                 std::optional<QRect>(expectedPart(QRect(50, 20, 3, 3), picture.size())));
    }

    // Over a seeded series of changes, dots at the edges and at the borders of blocks among them, the
    // whole picture the scene last took with the part of the newest one over it is the newest picture,
    // and the part is where the renders since said they changed it, on whole blocks: no picture is
    // compared with another.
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
        Renders renders;
        QVERIFY(!shown.changedPart(picture, renders.whole()).has_value());
        QImage whole = shown.show(picture).toImage();
        QRect changedSinceWhole;
        int parts = 0;
        for (int round = 0; round < 300; ++round) {
            const QString at = QStringLiteral("round %1").arg(round);
            const QColor colour = QColor::fromRgb(random.generate() | 0xff000000);
            QRect drawn;
            switch (random.bounded(4)) {
            case 0: {
                const int edges[] = {0, 7, 8, 63, 64, 65, 127, 128, 191, 192, size.width() - 1};
                drawn = QRect(edges[random.bounded(int(std::size(edges)))], random.bounded(size.height()), 1, 1);
                break;
            }
            case 1:
                drawn = QRect(random.bounded(size.width()), random.bounded(size.height()), random.bounded(1, 30),
                              random.bounded(1, 12));
                break;
            case 2:
                drawn = QRect(random.bounded(size.width()), size.height() - 1, 1, 1);
                break;
            default:
                // Nothing drawn: an equal picture.
                break;
            }
            QPainter(&picture).fillRect(drawn, colour);

            const std::optional<QRect> part = shown.changedPart(picture, renders.changed({drawn}));
            changedSinceWhole |= drawn & picture.rect();
            if (!part) {
                whole = shown.show(picture).toImage();
                changedSinceWhole = QRect();
                QVERIFY2(opaque(whole) == opaque(picture), qPrintable(at));
                continue;
            }
            QCOMPARE(*part, expectedPart(changedSinceWhole, size));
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
            if (random.bounded(10) == 0) {
                whole = shown.show(picture).toImage();
                changedSinceWhole = QRect();
            }
        }
        // The series reaches the parts it is about.
        QVERIFY(parts > 100);
    }
};

QTEST_MAIN(TestShownPicture)
#include "tst_shownpicture.moc"
