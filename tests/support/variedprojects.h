/*
 * Builds project JSON from the inside out: a map of shared keys, then a part for the object's type
 * under a key equal to the type's name, then the project around the array of objects. The random
 * projects draw their choices from one generator started with the seed, so the draws form a
 * sequence: adding, dropping or moving one changes what comes after it for the same seed. Nothing
 * is kept between calls.
 */
#pragma once
// Project JSON for tests: the keys every object and project holds, and varied projects of every kind
// of object drawn from a seed.

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace variedprojects {

// Values without a parameter are defaults; variedProject overwrites RotationAngle, IsEditableByAll
// and, for texts, barcodes and pictures, AutoSize. The caller still has to add the part for the
// type.
inline QJsonObject commonKeys(int uid, const QRect& frame, const QString& type, int layer, bool transparent)
{
    return QJsonObject{
        {"UID", uid},
        {"X", frame.x()},
        {"Y", frame.y()},
        {"Z", layer},
        {"Width", frame.width()},
        {"Height", frame.height()},
        {"Transparency", transparent},
        {"AutoSize", "FitContentToFrame"},
        {"Name", QStringLiteral("Object %1").arg(uid)},
        {"Type", type},
        {"RotationAngle", 0},
        {"IsLocked", false},
        {"IsEditableByAll", false},
        {"EditBeforeStartPrinting", false},
    };
}

inline QJsonObject special(int uid, const QRect& frame)
{
    QJsonObject json = commonKeys(uid, frame, QStringLiteral("Special"), 1, true);
    json[QStringLiteral("Special")] = QJsonObject{{"Type", 0}, {"Content", 0}};
    return json;
}

inline QJsonObject project(const QJsonArray& objects, int width = 100, int height = 32)
{
    return QJsonObject{{"Version", "1.0"}, {"UID", 1}, {"Width", width}, {"Height", height},
                       {"PrinterType", "Halvar"}, {"DropsCount", 0}, {"Objects", objects}};
}

inline QString smallPngBase64()
{
    QImage image(13, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Black stripes that move two pixels left with each row: row 0 is black at x = 0, 1,
            // 5, 6, 10, 11, row 1 at 3, 4, 8, 9 besides the solid left column. That column and the
            // solid bottom row make the picture unsymmetrical, so a mirrored or turned one looks
            // different.
            if ((x + 2 * y) % 5 < 2 || x == 0 || y == image.height() - 1)
                image.setPixel(x, y, 0xff000000);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A project of every kind of object in varied looks over four layers, all drawn from the seed:
// shapes filled, outlined, inverted, opaque; texts in bitmap and outline fonts from a few dots to
// 144 points, bold, stretched, rotated; barcodes; pictures; tints for errors, warnings and objects
// every user may edit; objects partly outside the area (never wholly before its left or top edge,
// which a render stretches back) and hidden ones.
inline QJsonObject variedProject(quint32 seed, const QSize& area, const QString& printer)
{
    QRandomGenerator random(seed);
    const auto pick = [&random](const QStringList& texts) { return texts.at(random.bounded(int(texts.size()))); };
    const QStringList autoSizes{"FitContentToFrame", "FitFrameToContent", "WithoutScaling"};
    const QString picture = smallPngBase64();
    QJsonArray objects;
    // The upper bound is exclusive: 10 to 21 objects.
    const int count = random.bounded(10, 22);
    for (int uid = 1; uid <= count; ++uid) {
        // For an area of 100 x 32, x runs from -2 to 91, y from -2 to 27, the width from 4 to 32
        // and the height from 4 to 31. A start of -2 with a size of at least 4 leaves two dots or
        // more inside. The bounds must not be empty, so the area has to be at least 15 wide and 5
        // high.
        const QRect frame(random.bounded(-2, area.width() - 8), random.bounded(-2, area.height() - 4),
                          random.bounded(4, area.width() / 3), random.bounded(4, area.height()));
        // Shares out of 100: 40 shapes, 32 texts, 12 barcodes, 10 pictures and 6 special objects.
        const int kind = random.bounded(100);
        const int layer = random.bounded(1, 5);
        QJsonObject json;
        if (kind < 40) {
            const bool transparent = random.bounded(3) != 0;
            json = commonKeys(uid, frame, QStringLiteral("Shape"), layer, transparent);
            // A braced list is evaluated from left to right, so the draws follow the order of the
            // keys; another order of keys gives another project for the same seed.
            json[QStringLiteral("Shape")] = QJsonObject{{"Type", pick({"Rectangle", "Ellipse", "Line"})},
                                                        {"LineWidth", random.bounded(1, 4)},
                                                        {"IsFilled", random.bounded(2) == 0},
                                                        {"IsInvert", random.bounded(3) == 0}};
        } else if (kind < 72) {
            const QString font = pick({"Font_7x5.pcf", "Font_16x10.pcf", "Font_12x8_Bold.pcf", "NotoSans-Regular.ttf",
                                       "DejaVuSans.ttf", "DejaVuSerif-Bold.ttf", "Missing.ttf"});
            // The suffix alone decides, so Missing.ttf counts as an outline font and gets a point
            // size. A bitmap font gets -1 without a draw, which shifts the draws after it.
            const bool outline = font.endsWith(QLatin1String(".ttf"));
            json = commonKeys(uid, frame, QStringLiteral("Text"), layer, random.bounded(3) != 0);
            json[QStringLiteral("AutoSize")] = pick(autoSizes);
            json[QStringLiteral("Text")] = QJsonObject{
                {"Content", pick({"AB 12", "Lot 4711", "  Hg\nqy ", "Wide text", QStringLiteral("\u00e9\u20ac\u00df"),
                                  "\n\nX\n"})},
                {"FontName", font},
                {"FontSize", outline ? QList<int>{8, 14, 24, 40, 144}.at(random.bounded(5)) : -1},
                {"FontStretch", QList<int>{100, 100, 80, 130}.at(random.bounded(4))},
                {"IsFontBold", random.bounded(3) == 0},
                {"IsLinked", -1},
                {"LetterSpacing", random.bounded(3) == 0 ? 1 : 0},
                {"LineSpacing", random.bounded(2) == 0 ? 1 : 3},
                {"RowMultiply", random.bounded(4) == 0 ? 2 : 1},
                {"Script", ""},
                {"Tags", QJsonArray{}}};
        } else if (kind < 84) {
            json = commonKeys(uid, frame, QStringLiteral("Barcode"), layer, random.bounded(2) == 0);
            json[QStringLiteral("AutoSize")] = pick(autoSizes);
            json[QStringLiteral("Barcode")] = QJsonObject{
                {"BorderSize", 1}, {"BorderType", "None"}, {"Content", pick({"4711", "LOT 2025-06 A"})},
                {"Height", 16}, {"IsInvert", random.bounded(4) == 0}, {"IsLinked", -1}, {"Scale", random.bounded(1, 3)},
                {"Script", ""}, {"Tags", QJsonArray{}}, {"Type", pick({"DataMatrixECC200", "QRCode"})}};
        } else if (kind < 94) {
            json = commonKeys(uid, frame, QStringLiteral("Image"), layer, random.bounded(2) == 0);
            json[QStringLiteral("AutoSize")] = pick(autoSizes);
            json[QStringLiteral("Image")] = QJsonObject{{"Content", picture}};
        } else {
            json = special(uid, frame);
            // special fixes the layer at 1; the drawn one replaces it, so these objects spread
            // over the layers too.
            json[QStringLiteral("Z")] = layer;
        }
        // About one object in four is turned by 90, 180 or 270 degrees; the others keep the 0 from
        // commonKeys.
        if (random.bounded(4) == 0)
            json[QStringLiteral("RotationAngle")] = 90 * random.bounded(1, 4);
        json[QStringLiteral("IsEditableByAll")] = random.bounded(6) == 0;
        objects.append(json);
    }
    QJsonObject json = project(objects, area.width(), area.height());
    json[QStringLiteral("PrinterType")] = printer;
    return json;
}

}
