#pragma once
// Small pictures for drawing tests: written as text grids, compared exactly, kept beside the
// test binary when they differ so a person can look at them.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace pictures {

constexpr QRgb ink = 0xff000000;
constexpr QRgb white = 0xffffffff;

inline QImage blank(int width, int height, QRgb fill = 0)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// '#' ink, 'o' opaque white, '.' transparent.
inline QImage fromPicture(const QStringList& rows)
{
    QImage image = blank(int(rows.first().size()), int(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QChar c = rows[y][x];
            image.setPixel(x, y, c == u'#' ? ink : c == u'o' ? white : 0);
        }
    }
    return image;
}

// Any other colour shows as '.' when transparent, '?' otherwise.
inline QStringList toPicture(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row += pixel == ink ? u'#' : pixel == white ? u'o' : qAlpha(pixel) == 0 ? u'.' : u'?';
        }
        rows.append(row);
    }
    return rows;
}

inline int inkCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == ink;
    }
    return count;
}

inline bool samePicture(const QImage& actual, const QImage& expected)
{
    const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    if (actual.convertToFormat(format) == expected.convertToFormat(format))
        return true;
    QString name = QLatin1String(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += u'-' + QLatin1String(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QDir folder(QCoreApplication::applicationDirPath());
    actual.save(folder.filePath(name + QStringLiteral("-actual.png")));
    expected.save(folder.filePath(name + QStringLiteral("-expected.png")));
    return false;
}

// A picture kept as a PNG beside the test, drawn once by a build known to be right. With
// TESSEN_UPDATE_GOLDEN_PICTURES set the file is written anew instead of compared.
inline bool matchesGoldenPng(const QImage& actual, const QString& path)
{
    if (qEnvironmentVariableIsSet("TESSEN_UPDATE_GOLDEN_PICTURES")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        return actual.save(path);
    }
    const QImage expected(path);
    return !expected.isNull() && samePicture(actual, expected);
}

// The picture scaled into the frame by a painter clipped to the frame's part inside the target, as
// pictures fitted to their frames were placed before they were drawn without one.
inline void paintScaled(const QImage& picture, QImage& target, const QRect& frame)
{
    const QRect shown = frame.intersected(target.rect());
    if (picture.isNull() || shown.isEmpty())
        return;
    QPainter painter(&target);
    painter.setClipRect(shown);
    painter.translate(frame.topLeft());
    painter.scale(qreal(frame.width()) / picture.width(), qreal(frame.height()) / picture.height());
    painter.drawImage(QPoint(0, 0), picture);
}

inline QByteArray describe(const QImage& actual, const QImage& expected)
{
    if (actual.width() > 120 || expected.width() > 120)
        return "pictures differ (PNGs written beside the test)";
    return "pictures differ (PNGs written beside the test)\nactual:\n" + toPicture(actual).join(u'\n').toUtf8()
        + "\nexpected:\n" + toPicture(expected).join(u'\n').toUtf8();
}

}

#define COMPARE_GOLDEN_PNG(actual, path) \
    QVERIFY2(pictures::matchesGoldenPng((actual), (path)), \
             qPrintable(QStringLiteral("differs from %1 (PNGs written beside the test)").arg(path)))

#define COMPARE_PICTURE(actual, expected) \
    QVERIFY2(pictures::samePicture((actual), (expected)), pictures::describe((actual), (expected)).constData())
