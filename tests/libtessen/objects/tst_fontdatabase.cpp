#include "objects/fontdatabase.h"
#include "objects/fontfilerenamer.h"
#include "support/fontfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace {

const QString builtInBitmapFonts = QStringLiteral(":/fonts/pcf/fonts/");
const QString builtInOutlineFonts = QStringLiteral(":/fonts/ttf/fonts/");

// A copy of a built-in font under another name, so each case registers a path of its own.
QString copyFont(const QString& builtIn, const QString& folder, const QString& fileName)
{
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!QFile::copy(builtIn, path))
        return {};
    return path;
}

QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt numbers application fonts from 0 and never reuses a slot that holds a font.
int applicationFontCount()
{
    int count = 0;
    for (int id = 0; id < 1000; ++id) {
        if (!QFontDatabase::applicationFontFamilies(id).isEmpty())
            ++count;
    }
    return count;
}

QStringList inkRows(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += qGray(image.pixel(x, y)) < 128 ? QLatin1Char('#') : QLatin1Char('.');
        rows.append(row);
    }
    return rows;
}

// The text drawn the way a text object draws it: a pixmap, no antialiasing, top left.
QImage draw(const QFont& font, const QString& text, QSize size)
{
    QPixmap surface(size);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    return surface.toImage();
}

// The cell a built-in bitmap font's file name states, such as 16 x 10 for Font_16x10.pcf.
QSize cellOf(const QString& name)
{
    const QRegularExpressionMatch cell = QRegularExpression(QStringLiteral("^Font_(\\d+)x(\\d+)")).match(name);
    return cell.hasMatch() ? QSize(cell.captured(2).toInt(), cell.captured(1).toInt()) : QSize();
}

// One row for each built-in bitmap font file, by its name.
void addBuiltInBitmapFontRows()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : QDir(builtInBitmapFonts).entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << name;
}

// A built-in bitmap font as a text object draws with it, at its own height.
QFont builtInBitmapFont(const QString& name)
{
    FontDataBase* fonts = FontDataBase::instance();
    QFont font = fonts->getFont(fonts->setupFont(builtInBitmapFonts + name));
    font.setPointSize(cellOf(name).height());
    return font;
}

bool setTimes(const QString& path, const timespec& time)
{
    const timespec times[2]{time, time};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

}

class TestFontDataBase : public QObject
{
    Q_OBJECT

private slots:
    void builtInFontRegisters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedPath");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("matrix");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("spaceWidth");

        const auto row = [](const QString& folder, const char* name, const char* family, bool matrix, int height,
                            int spaceWidth) {
            const QString file = QLatin1String(name);
            QTest::newRow(name) << file << folder + file << QString::fromLatin1(family) << matrix << height << spaceWidth;
        };
        row(builtInBitmapFonts, "Font_5x5.pcf", "Tarvello 5x5", true, 5, 6);
        row(builtInBitmapFonts, "Font_7x5.pcf", "Tarvello 7x5", true, 7, 6);
        row(builtInBitmapFonts, "Font_12x7.pcf", "Tarvello 12x7", true, 12, 8);
        row(builtInBitmapFonts, "Font_16x10.pcf", "Tarvello 16x10", true, 16, 12);
        row(builtInBitmapFonts, "Font_32x24.pcf", "Tarvello 32x24", true, 32, 28);
        // Outline fonts scale, so their height and space width depend on the size asked for.
        row(builtInOutlineFonts, "NotoSans-Regular.ttf", "Noto Sans", false, -1, -1);
        row(builtInOutlineFonts, "NotoSerif-Regular.ttf", "Noto Serif", false, -1, -1);
    }

    void builtInFontRegisters()
    {
        QFETCH(QString, name);
        QFETCH(QString, expectedPath);
        QFETCH(QString, family);
        QFETCH(bool, matrix);
        QFETCH(int, height);
        QFETCH(int, spaceWidth);

        const QString path = FontDataBase::findFontFile(QString(), name);
        QCOMPARE(path, expectedPath);
        FontDataBase* fonts = FontDataBase::instance();
        const int id = fonts->setupFont(path);
        QVERIFY(id >= 1);
        QCOMPARE(fonts->isMatrix(id), matrix);

        const QFont font = fonts->getFont(id);
        // A bitmap font never takes a missing character from another font; an outline font does.
        QCOMPARE(font.styleStrategy(), matrix ? QFont::NoAntialias | QFont::NoFontMerging : QFont::NoAntialias);
        QVERIFY(!font.italic());
        QVERIFY(!font.styleName().isEmpty());
        // The file states the family; the registration draws under a family name of its own.
        QCOMPARE(QRawFont(fileContent(path), 12).familyName(), family);
        QCOMPARE(QFontInfo(font).family(), font.family());
        QVERIFY(font.family() != family);

        const QFontMetrics metrics(font);
        QCOMPARE(fonts->spaceWidth(id), metrics.horizontalAdvance(QLatin1Char(' ')));
        if (!matrix) {
            QVERIFY(fonts->spaceWidth(id) > 0);
            return;
        }
        QCOMPARE(metrics.height(), height);
        QCOMPARE(fonts->spaceWidth(id), spaceWidth);
        for (char16_t c = 32; c < 127; ++c)
            QVERIFY2(metrics.inFont(QChar(c)), qPrintable(QStringLiteral("no glyph for U+%1").arg(int(c), 4, 16)));
    }

    // The five default fonts and twelve more heights and bold forms; the outline fonts are the
    // sans, serif and monospaced families of the free font packages, with their variants.
    void builtInFoldersHoldTheWholeSets()
    {
        const QStringList bitmap = QDir(builtInBitmapFonts).entryList(QDir::Files, QDir::Name);
        const QStringList expected{
            "Font_10x7.pcf",       "Font_11x8.pcf",      "Font_12x7.pcf",       "Font_12x8_Bold.pcf",
            "Font_14x9.pcf",       "Font_16x10.pcf",     "Font_16x12_Bold.pcf", "Font_19x13.pcf",
            "Font_24x16.pcf",      "Font_25x18.pcf",     "Font_32x24.pcf",      "Font_32x26_Bold.pcf",
            "Font_5x5.pcf",        "Font_7x5.pcf",       "Font_7x6_Bold.pcf",   "Font_9x7.pcf",
            "Font_9x8_Bold.pcf"};
        QCOMPARE(bitmap, expected);
        for (const int height : {1, 7, 12, 16, 32})
            QVERIFY(bitmap.contains(FontDataBase::defaultFontFile(height)));

        const QStringList outline = QDir(builtInOutlineFonts).entryList(QDir::Files, QDir::Name);
        QCOMPARE(outline.size(), 95);
        QCOMPARE(outline.filter(QRegularExpression(QStringLiteral("\\.ttf$"))), outline);
        for (const char* face : {"NotoSans-Regular.ttf", "NotoSerif-Regular.ttf", "DejaVuSansCondensed-Bold.ttf",
                                 "LiberationMono-Italic.ttf", "Tinos-BoldItalic.ttf", "FreeSerifItalic.ttf",
                                 "Go-Mono.ttf", "Hack-Bold.ttf", "Carlito-Regular.ttf"})
            QVERIFY2(outline.contains(QLatin1String(face)), face);
    }

    // Every built-in file is found by its bare name, registers, and draws in its own family
    // rather than in a fallback font.
    void everyBuiltInFontLoadsByName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        for (const QString& folder : {builtInBitmapFonts, builtInOutlineFonts}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                QTest::newRow(qPrintable(name)) << folder << name;
        }
    }

    void everyBuiltInFontLoadsByName()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QTemporaryDir library;
        const QString path = FontDataBase::findFontFile(library.path(), name);
        QCOMPARE(path, folder + name);

        FontDataBase* fonts = FontDataBase::instance();
        const int id = fonts->setupFont(path);
        QVERIFY(id >= 1);
        QCOMPARE(fonts->isMatrix(id), folder == builtInBitmapFonts);
        QVERIFY(fonts->spaceWidth(id) > 0);
        const QFont font = fonts->getFont(id);
        QCOMPARE(QFontInfo(font).family(), font.family());
        // Bold, italic and condensed faces share a family with the regular one (and the system may
        // hold more of it): the font drawn is the face of this very file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont own(file.readAll(), 12);
        QVERIFY(own.isValid());
        QCOMPARE(QFontInfo(font).styleName(), own.styleName());
    }

    // A face registered after others of its family still draws as itself, and so do they.
    void facesOfOneFamilyStayApart_data()
    {
        QTest::addColumn<QStringList>("faces");
        QTest::newRow("DejaVu Sans") << QStringList{"DejaVuSans-BoldOblique.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
        QTest::newRow("Liberation Serif") << QStringList{"LiberationSerif-Italic.ttf", "LiberationSerif-Regular.ttf"};
        QTest::newRow("Go") << QStringList{"Go-Bold.ttf", "Go-Regular.ttf", "Go-Medium.ttf"};
    }

    void facesOfOneFamilyStayApart()
    {
        QFETCH(QStringList, faces);
        FontDataBase* fonts = FontDataBase::instance();
        QList<int> ids;
        for (const QString& face : faces)
            ids << fonts->setupFont(builtInOutlineFonts + face);
        QList<QImage> drawn;
        for (const int id : std::as_const(ids)) {
            QVERIFY(id >= 1);
            QFont font = fonts->getFont(id);
            font.setPixelSize(24);
            drawn << draw(font, QStringLiteral("Hamburgefonstiv"), QSize(260, 32));
        }
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            for (qsizetype j = i + 1; j < drawn.size(); ++j)
                QVERIFY2(drawn[i] != drawn[j], qPrintable(faces[i] + QStringLiteral(" draws like ") + faces[j]));
        }
    }

    // A text object sizes a bitmap font to its own height and draws at that point size.
    void bitmapFontDrawsItsOwnGlyphs_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Font_5x5", "Font_7x5", "Font_12x7", "Font_16x10", "Font_32x24"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void bitmapFontDrawsItsOwnGlyphs()
    {
        QFETCH(QString, name);
        QFile golden(QStringLiteral(TESSEN_TEST_DATA_DIR "/fontdatabase/%1.txt").arg(name));
        QVERIFY(golden.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList expected = QString::fromLatin1(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!expected.isEmpty());

        FontDataBase* fonts = FontDataBase::instance();
        const int id = fonts->setupFont(builtInBitmapFonts + name + QStringLiteral(".pcf"));
        QVERIFY(id >= 1);
        QFont font = fonts->getFont(id);
        const QSize size(int(expected.first().size()), int(expected.size()));
        QCOMPARE(QFontMetrics(font).height(), size.height());

        const QString sample = QStringLiteral("Hg4&");
        const QImage asRegistered = draw(font, sample, size);
        font.setPointSize(QFontMetrics(font).height());
        const QImage atOwnHeight = draw(font, sample, size);

        const QString failed = QCoreApplication::applicationDirPath() + QStringLiteral("/fontdatabase-%1-actual.png").arg(name);
        if (inkRows(atOwnHeight) != expected)
            atOwnHeight.save(failed);
        QCOMPARE(inkRows(atOwnHeight), expected);
        QCOMPARE(inkRows(asRegistered), expected);
    }

    void samePathRegistersOnce()
    {
        QTemporaryDir dir;
        // Bytes no other file has: a copy of the built-in font would share its registration.
        const QString path = writeFile(dir.filePath(QStringLiteral("Font_7x5.pcf")),
                                       invertedBitmaps(fileContent(builtInBitmapFonts + QStringLiteral("Font_7x5.pcf"))));
        QVERIFY(!path.isEmpty());
        FontDataBase* fonts = FontDataBase::instance();

        const int before = applicationFontCount();
        const int id = fonts->setupFont(path);
        QVERIFY(id >= 1);
        QCOMPARE(fonts->setupFont(path), id);
        QCOMPARE(applicationFontCount(), before + 1);
    }

    // A file replaced under its name is another font: it gets an id of its own, which draws the
    // new file's glyphs, and that id answers from then on. What was registered before keeps
    // drawing the file as it was, also once the file is gone.
    void changedFileKeepsItsRegistration_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("written beside and renamed over") << "rename";
        QTest::newRow("overwritten in place") << "overwrite";
        QTest::newRow("removed") << "remove";
    }

    void changedFileKeepsItsRegistration()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString first = builtInBitmapFonts + QStringLiteral("Font_5x5.pcf");
        const QString second = builtInBitmapFonts + QStringLiteral("Font_12x7.pcf");
        const QString path = copyFont(first, dir.path(), QStringLiteral("Mine.pcf"));
        const QString reference = copyFont(second, dir.path(), QStringLiteral("Reference.pcf"));
        QVERIFY(!path.isEmpty() && !reference.isEmpty());
        FontDataBase* fonts = FontDataBase::instance();
        const auto height = [fonts](int id) { return QFontMetrics(fonts->getFont(id)).height(); };

        const int before = fonts->setupFont(path);
        QVERIFY(before >= 1);
        const int heightBefore = height(before);
        QVERIFY(heightBefore != height(fonts->setupFont(reference)));

        if (change == QLatin1String("rename")) {
            const QString beside = copyFont(second, dir.path(), QStringLiteral("Mine.part"));
            QCOMPARE(std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()), 0);
        } else if (change == QLatin1String("overwrite")) {
            QFile file(path);
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.write(fileContent(second)) > 0);
        } else {
            QVERIFY(QFile::remove(path));
        }

        const int after = fonts->setupFont(path);
        if (change == QLatin1String("remove")) {
            QCOMPARE(after, -1);
        } else {
            QVERIFY(after >= 1);
            QVERIFY(after != before);
            QCOMPARE(height(after), height(fonts->setupFont(reference)));
            QCOMPARE(fonts->setupFont(path), after);
        }
        // Another registration makes Qt forget the fonts it has opened.
        QVERIFY(fonts->setupFont(copyFont(builtInBitmapFonts + QStringLiteral("Font_7x5.pcf"), dir.path(),
                                          QStringLiteral("Other.pcf")))
                >= 1);
        QCOMPARE(height(before), heightBefore);
    }

    // A file that only got other rights, another name or another link draws what it drew: the texts
    // share one registration, which goes once no text holds it.
    void registrationIsSharedAndReleased()
    {
        QTemporaryDir dir;
        // Bytes of this test alone, so no other registration serves them.
        const QString path = writeFile(dir.filePath(QStringLiteral("Held.pcf")),
                                       invertedBitmaps(fileContent(builtInBitmapFonts + QStringLiteral("Font_12x7.pcf"))));
        QVERIFY(!path.isEmpty());
        FontDataBase* fonts = FontDataBase::instance();
        int id = fonts->useFont(path, -1);
        QVERIFY(id >= 1);
        const QString family = fonts->getFont(id).family();
        const int registered = applicationFontCount();

        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        id = fonts->useFont(path, id);
        QCOMPARE(fonts->getFont(id).family(), family);
        const QString renamed = dir.filePath(QStringLiteral("Renamed.pcf"));
        QVERIFY(QFile::rename(path, renamed));
        id = fonts->useFont(renamed, id);
        QCOMPARE(fonts->getFont(id).family(), family);
        const QString linked = dir.filePath(QStringLiteral("Linked.pcf"));
        QCOMPARE(::link(QFile::encodeName(renamed).constData(), QFile::encodeName(linked).constData()), 0);
        id = fonts->useFont(linked, id);
        QCOMPARE(fonts->getFont(id).family(), family);
        QCOMPARE(applicationFontCount(), registered);

        // Let go, it is released when the next file is registered.
        fonts->release(id);
        QVERIFY(fonts->setupFont(writeFile(dir.filePath(QStringLiteral("Next.pcf")),
                                           invertedBitmaps(fileContent(builtInBitmapFonts + QStringLiteral("Font_32x24.pcf")))))
                >= 1);
        QVERIFY(!QFontDatabase::families().contains(family));
        QCOMPARE(fonts->getFont(id), QFont());
        QCOMPARE(applicationFontCount(), registered);
    }

    // Files the rewriter cannot give a family of their own: one whose family another font already
    // has is refused, never drawn through that font.
    void fileThatCannotBeRenamedNeverDrawsThroughAnotherFamily()
    {
        QTemporaryDir dir;
        QByteArray font = fileContent(builtInOutlineFonts + QStringLiteral("NotoSans-Regular.ttf"));
        QVERIFY(!font.isEmpty());
        // Its first name record, the copyright, points past the naming table: FreeType leaves the
        // record out, the rewriter refuses the file.
        const auto be32 = [&font](qint64 at) { return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(font.constData() + at)); };
        qint64 nameTable = -1;
        for (int i = 0; i < qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(font.constData() + 4)); ++i) {
            if (font.mid(12 + 16 * i, 4) == "name")
                nameTable = be32(12 + 16 * i + 8);
        }
        QVERIFY(nameTable > 0);
        qToBigEndian(quint16(0xfff0), reinterpret_cast<uchar*>(font.data() + nameTable + 6 + 10));
        QVERIFY(FontFileRenamer::renamed(font, "Any").isEmpty());

        FontDataBase* fonts = FontDataBase::instance();
        QStringList taken = QFontDatabase::families();
        for (int copy = 0; copy < 2; ++copy) {
            const QString path = writeFile(dir.filePath(QStringLiteral("Damaged%1.ttf").arg(copy)), font + QByteArray(copy, '\0'));
            const int id = fonts->setupFont(path);
            if (id < 0)
                continue;
            const QString family = fonts->getFont(id).family();
            QVERIFY2(!taken.contains(family, Qt::CaseInsensitive), qPrintable(family));
            taken.append(family);
        }
    }

    void linkFindsTheTargetAndACopyIsAnotherFont()
    {
        QTemporaryDir dir;
        const QString original = copyFont(builtInBitmapFonts + QStringLiteral("Font_12x7.pcf"), dir.path(), QStringLiteral("Font_12x7.pcf"));
        QVERIFY(!original.isEmpty());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("other")));
        const QString copy = copyFont(original, dir.path() + QStringLiteral("/other"), QStringLiteral("Font_12x7.pcf"));
        QVERIFY(!copy.isEmpty());
        const QString link = dir.path() + QStringLiteral("/link.pcf");
        QVERIFY(QFile::link(original, link));

        FontDataBase* fonts = FontDataBase::instance();
        const int id = fonts->setupFont(original);
        QVERIFY(id >= 1);
        QCOMPARE(fonts->setupFont(link), id);
        const int copyId = fonts->setupFont(copy);
        QVERIFY(copyId >= 1);
        QVERIFY(copyId != id);
    }

    void matrixComesFromTheCompleteSuffix_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("matrix");
        QTest::newRow("Font_5x5.pcf is a bitmap font") << QStringLiteral("Font_5x5.pcf") << true;
        QTest::newRow("Font_5x5.bdf is a bitmap font") << QStringLiteral("Font_5x5.bdf") << true;
        QTest::newRow("Font.5x5.pcf is not") << QStringLiteral("Font.5x5.pcf") << false;
        QTest::newRow("Font_5x5.PCF is not") << QStringLiteral("Font_5x5.PCF") << false;
        QTest::newRow("no suffix is not") << QStringLiteral("Font_5x5") << false;
    }

    void matrixComesFromTheCompleteSuffix()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, matrix);
        QTemporaryDir dir;
        // FreeType reads the format from the content, so only the name differs between rows.
        const QString path = copyFont(builtInBitmapFonts + QStringLiteral("Font_5x5.pcf"), dir.path(), fileName);
        QVERIFY(!path.isEmpty());

        FontDataBase* fonts = FontDataBase::instance();
        const int id = fonts->setupFont(path);
        QVERIFY(id >= 1);
        QCOMPARE(fonts->isMatrix(id), matrix);
        QCOMPARE(QFontMetrics(fonts->getFont(id)).height(), 5);
    }

    void unregisteredIdsGiveDefaults_data()
    {
        QTest::addColumn<int>("fontId");
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("never given") << 1000000;
    }

    void unregisteredIdsGiveDefaults()
    {
        QFETCH(int, fontId);
        const FontDataBase* fonts = FontDataBase::instance();
        QCOMPARE(fonts->getFont(fontId), QFont());
        QCOMPARE(fonts->spaceWidth(fontId), -1);
        QVERIFY(!fonts->isMatrix(fontId));
    }

    void unusableFileGivesNoId_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fileName");

        QFile pcf(builtInBitmapFonts + QStringLiteral("Font_7x5.pcf"));
        QVERIFY(pcf.open(QIODevice::ReadOnly));
        QTest::newRow("truncated pcf") << pcf.read(200) << QStringLiteral("Font_7x5.pcf");
        QTest::newRow("text named ttf") << QByteArray("not a font\n") << QStringLiteral("Broken.ttf");
        QTest::newRow("empty bdf") << QByteArray() << QStringLiteral("Empty.bdf");
        QTest::newRow("missing file") << QByteArray() << QString();
    }

    void unusableFileGivesNoId()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        const QString bad = fileName.isEmpty() ? dir.filePath(QStringLiteral("Missing.pcf"))
                                               : writeFile(dir.filePath(fileName), content);
        QVERIFY(!bad.isEmpty());
        const QString good = copyFont(builtInBitmapFonts + QStringLiteral("Font_5x5.pcf"), dir.path(), QStringLiteral("Good.pcf"));
        const QString otherGood = copyFont(good, dir.path(), QStringLiteral("OtherGood.pcf"));
        QVERIFY(!otherGood.isEmpty());

        FontDataBase* fonts = FontDataBase::instance();
        const int id = fonts->setupFont(good);
        QVERIFY(id >= 1);
        QCOMPARE(fonts->setupFont(bad), -1);
        QCOMPARE(fonts->setupFont(bad), -1);
        // A failure is not recorded and uses up no id.
        QCOMPARE(fonts->setupFont(otherGood), id + 1);
    }

    void noPathGivesNoIdQuietly()
    {
        // A text whose font is missing asks with no path, and a missing font must not fill the log.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        FontDataBase* fonts = FontDataBase::instance();
        const int kept = fonts->setupFont(builtInBitmapFonts + QStringLiteral("Font_7x5.pcf"));
        QVERIFY(kept >= 1);
        QCOMPARE(fonts->setupFont(QString()), -1);
    }

    void defaultFontFollowsTheProjectHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("fontFile");
        const QList<std::pair<int, const char*>> rows{
            {1, "Font_5x5.pcf"},    {6, "Font_5x5.pcf"},    {7, "Font_7x5.pcf"},      {11, "Font_7x5.pcf"},
            {12, "Font_12x7.pcf"},  {15, "Font_12x7.pcf"},  {16, "Font_16x10.pcf"},   {31, "Font_16x10.pcf"},
            {32, "Font_32x24.pcf"}, {2000, "Font_32x24.pcf"},
        };
        for (const auto& [height, file] : rows)
            QTest::addRow("height %d -> %s", height, file) << height << QString::fromLatin1(file);
    }

    void defaultFontFollowsTheProjectHeight()
    {
        QFETCH(int, height);
        QFETCH(QString, fontFile);
        QCOMPARE(FontDataBase::defaultFontFile(height), fontFile);
    }

    void lookupPrefersTheFontsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in the folder and built in -> folder") << QStringLiteral("Font_7x5.pcf") << QStringLiteral("<folder>/sub/Font_7x5.pcf");
        QTest::newRow("only in the folder -> folder") << QStringLiteral("Custom.ttf") << QStringLiteral("<folder>/Custom.ttf");
        QTest::newRow("only built in -> resources") << QStringLiteral("Font_16x10.pcf") << builtInBitmapFonts + QStringLiteral("Font_16x10.pcf");
        QTest::newRow("outline font built in -> resources") << QStringLiteral("NotoSans-Regular.ttf") << builtInOutlineFonts + QStringLiteral("NotoSans-Regular.ttf");
        QTest::newRow("nowhere -> empty") << QStringLiteral("Missing.pcf") << QString();
        QTest::newRow("a path, not a name -> empty") << QStringLiteral("fonts/Font_7x5.pcf") << QString();
    }

    void lookupPrefersTheFontsFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(!copyFont(builtInBitmapFonts + QStringLiteral("Font_7x5.pcf"), dir.filePath(QStringLiteral("sub")), QStringLiteral("Font_7x5.pcf")).isEmpty());
        QVERIFY(!copyFont(builtInOutlineFonts + QStringLiteral("NotoSerif-Regular.ttf"), dir.path(), QStringLiteral("Custom.ttf")).isEmpty());

        const QString folder = QFileInfo(dir.path()).absoluteFilePath();
        QCOMPARE(FontDataBase::findFontFile(folder, name), QString(expected).replace(QStringLiteral("<folder>"), folder));
    }

    // The look-up remembers its walks; a library's font added, replaced or removed counts at once.
    void lookupFollowsTheFontsFolder()
    {
        QTemporaryDir dir;
        const QString folder = QFileInfo(dir.path()).absoluteFilePath();
        const QString name = QStringLiteral("Font_5x5.pcf");
        const QString builtIn = builtInBitmapFonts + name;
        QCOMPARE(FontDataBase::findFontFile(folder, name), builtIn);

        const QString own = copyFont(builtIn, folder, name);
        QVERIFY(!own.isEmpty());
        QCOMPARE(FontDataBase::findFontFile(folder, name), own);
        FontDataBase* fonts = FontDataBase::instance();
        const int ownId = fonts->setupFont(own);

        // Replaced the careful way, written beside and renamed over: the name still leads to
        // the library's file, and that now gives the other font.
        const QString other = builtInBitmapFonts + QStringLiteral("Font_7x5.pcf");
        const QString beside = copyFont(other, folder, QStringLiteral("Font_5x5.part"));
        QVERIFY(!beside.isEmpty());
        QCOMPARE(std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(own).constData()), 0);
        QCOMPARE(FontDataBase::findFontFile(folder, name), own);
        const int replacedId = fonts->setupFont(FontDataBase::findFontFile(folder, name));
        QVERIFY(replacedId != ownId);
        QCOMPARE(QFontMetrics(fonts->getFont(replacedId)).height(),
                 QFontMetrics(fonts->getFont(fonts->setupFont(other))).height());

        QVERIFY(QDir(folder).mkdir(QStringLiteral("a")));
        const QString deeper = copyFont(builtIn, folder + QStringLiteral("/a"), name);
        QVERIFY(QFile::remove(own));
        QCOMPARE(FontDataBase::findFontFile(folder, name), deeper);
        QVERIFY(QFile::rename(deeper, folder + QStringLiteral("/a/Other.pcf")));
        QCOMPARE(FontDataBase::findFontFile(folder, name), builtIn);
        QCOMPARE(FontDataBase::findFontFile(folder, QStringLiteral("other.PCF")), folder + QStringLiteral("/a/Other.pcf"));
    }

    void lookupWithoutAFontsFolderUsesTheBuiltIns()
    {
        QTemporaryDir dir;
        const QString gone = dir.filePath(QStringLiteral("NoSuchFolder"));
        QCOMPARE(FontDataBase::findFontFile(gone, QStringLiteral("Font_5x5.pcf")), builtInBitmapFonts + QStringLiteral("Font_5x5.pcf"));
    }

    // Two files that state one family (an edited copy of a built-in font, one family shipped as a
    // file per size, a face renamed to another's style) each draw their own glyphs, in either order
    // of registration; a copy removed from the library is not drawn again.
    void filesOfOneFamilyDrawTheirOwnGlyphs_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<bool>("bitmap");

        const QString font16 = builtInBitmapFonts + QStringLiteral("Font_16x10.pcf");
        QTest::newRow("edited copy of a bitmap font") << font16 << invertedBitmaps(fileContent(font16)) << true;
        QByteArray otherSize = fileContent(builtInBitmapFonts + QStringLiteral("Font_19x13.pcf"));
        otherSize.replace("Tarvello 19x13", "Tarvello 16x10");
        QTest::newRow("one family, another size") << font16 << otherSize << true;
        // The bold face under the regular face's family and style name.
        QByteArray bold = fileContent(builtInOutlineFonts + QStringLiteral("DejaVuSans-Bold.ttf"));
        bold.replace(QByteArray("\0B\0o\0l\0d", 8), QByteArray("\0B\0o\0o\0k", 8)).replace("Bold", "Book");
        QTest::newRow("outline face under another's name") << builtInOutlineFonts + QStringLiteral("DejaVuSans.ttf") << bold
                                                            << false;
    }

    void filesOfOneFamilyDrawTheirOwnGlyphs()
    {
        QFETCH(QString, original);
        QFETCH(QByteArray, copy);
        QFETCH(bool, bitmap);
        QTemporaryDir library;
        const QString copyPath = writeFile(library.filePath(QStringLiteral("Copy.") + QFileInfo(original).suffix()), copy);
        QVERIFY(!copyPath.isEmpty());
        FontDataBase* fonts = FontDataBase::instance();
        const QString sample = QStringLiteral("Hg4&");
        const QSize size(200, 40);
        const auto drawn = [&](int id) {
            QFont font = fonts->getFont(id);
            if (bitmap)
                font.setPointSize(QFontMetrics(font).height());
            else
                font.setPixelSize(24);
            return inkRows(draw(font, sample, size));
        };

        // The copy first, as a library font used before the built-in one is.
        const int copyId = fonts->setupFont(copyPath);
        const int originalId = fonts->setupFont(original);
        QVERIFY(copyId >= 1 && originalId >= 1);
        const QStringList originalDrawn = drawn(originalId);
        QVERIFY2(drawn(copyId) != originalDrawn, "the two files draw alike");
        if (bitmap) {
            for (const auto& [id, content] : {std::pair(originalId, fileContent(original)), std::pair(copyId, copy)}) {
                const int height = QFontMetrics(fonts->getFont(id)).height();
                QCOMPARE(drawn(id), inkRows(drawnFromFile(content, height, sample, size)));
            }
        }

        QVERIFY(QFile::remove(copyPath));
        QCOMPARE(fonts->setupFont(copyPath), -1);
        QCOMPARE(fonts->setupFont(original), originalId);
        QCOMPARE(drawn(originalId), originalDrawn);
    }

    // A file written over in place with content of the same size, its time of change set back
    // as a copy keeping times does, is another font.
    void fileRewrittenWithItsSizeAndTimeIsAnotherFont()
    {
        QTemporaryDir dir;
        const QByteArray before = fileContent(builtInBitmapFonts + QStringLiteral("Font_12x7.pcf"));
        const QByteArray after = invertedBitmaps(before);
        QCOMPARE(after.size(), before.size());
        const QString path = writeFile(dir.filePath(QStringLiteral("Mine.pcf")), before);
        QVERIFY(!path.isEmpty());
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);

        FontDataBase* fonts = FontDataBase::instance();
        const int first = fonts->setupFont(path);
        QVERIFY(first >= 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(after), after.size());
        file.close();
        QVERIFY(setTimes(path, status.st_mtim));

        const int second = fonts->setupFont(path);
        QVERIFY(second >= 1);
        QVERIFY(second != first);
        QFont font = fonts->getFont(second);
        font.setPointSize(12);
        const QSize size(60, 12);
        QCOMPARE(inkRows(draw(font, QStringLiteral("Hg"), size)), inkRows(drawnFromFile(after, 12, QStringLiteral("Hg"), size)));
    }

    // Every bitmap font holds Latin-1, Latin Extended-A, Cyrillic, the signs of labels and the
    // month and day names of the interface languages, each glyph inside the cell its name states;
    // any other character prints as the font's own replacement glyph in that cell.
    void bitmapFontsHoldTheirCharacters_data() { addBuiltInBitmapFontRows(); }

    void bitmapFontsHoldTheirCharacters()
    {
        QFETCH(QString, name);
        const QSize cell = cellOf(name);
        QVERIFY(cell.isValid());
        const int height = cell.height();
        const int width = cell.width();

        QString wanted;
        for (const auto& [first, last] : {std::pair(0x20, 0x7E), std::pair(0xA0, 0x17F), std::pair(0x400, 0x45F)}) {
            for (int code = first; code <= last; ++code)
                wanted += QChar(code);
        }
        wanted += QStringLiteral("°€№µ±×÷§©®™½¼¾‰•–—‘’“”„…′″");
        for (const char* language : {"en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pl_PL", "ru_RU"}) {
            const QLocale locale{QLatin1String(language)};
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
                for (int month = 1; month <= 12; ++month)
                    wanted += locale.monthName(month, format) + locale.standaloneMonthName(month, format);
                for (int day = 1; day <= 7; ++day)
                    wanted += locale.dayName(day, format) + locale.standaloneDayName(day, format);
            }
        }

        const QByteArray content = fileContent(builtInBitmapFonts + name);
        const QRawFont own(content, height);
        QVERIFY(own.isValid());
        FontDataBase* fonts = FontDataBase::instance();
        const int id = fonts->setupFont(builtInBitmapFonts + name);
        QVERIFY(id >= 1);
        QFont font = fonts->getFont(id);
        font.setPointSize(height);
        const QFontMetrics metrics(font);
        QCOMPARE(metrics.height(), height);

        // One character in the middle of a picture three cells wide and high.
        const auto drawn = [&](const QString& text) {
            QImage image(3 * width, 3 * height, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(QPoint(width, height + metrics.ascent()), text);
            return image;
        };
        const auto outsideCell = [&](const QImage& image) {
            QString found;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const bool inside = x >= width && x < 2 * width && y >= height && y < 2 * height;
                    if (!inside && qGray(image.pixel(x, y)) < 128)
                        found += QStringLiteral(" (%1,%2)").arg(x - width).arg(y - height);
                }
            }
            return found;
        };
        const auto inked = [](const QImage& image) { return inkRows(image).join(QString()).contains(QLatin1Char('#')); };

        for (const QChar c : std::as_const(wanted)) {
            const QString where = QStringLiteral("U+%1 %2").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(c);
            QVERIFY2(own.supportsCharacter(c), qPrintable(where + QStringLiteral(" is not in the font")));
            const QImage image = drawn(QString(c));
            QVERIFY2(outsideCell(image).isEmpty(), qPrintable(where + QStringLiteral(" inks outside the cell at") + outsideCell(image)));
            // A soft hyphen shows only where a line breaks.
            QVERIFY2(c.isSpace() || c == QChar::SoftHyphen || inked(image), qPrintable(where + QStringLiteral(" draws nothing")));
        }

        const QImage replacement = drawn(QString(QChar(0xFFFD)));
        QVERIFY(inked(replacement));
        for (const QString& foreign : {QStringLiteral("Ω"), QStringLiteral("中"), QStringLiteral("€").replace(0, 1, QChar(0x20BD))}) {
            QVERIFY(!own.supportsCharacter(foreign.at(0)));
            QCOMPARE(inkRows(drawn(foreign)), inkRows(replacement));
        }
    }

    // Small letters with descenders never read as capitals: each is drawn apart from its capital, and
    // those without a dot, a mark or a stroke reaching up keep to the small letters' height, their
    // descender running down to the bottom row of the cell.
    void smallLettersWithDescendersStandApartFromCapitals_data() { addBuiltInBitmapFontRows(); }

    void smallLettersWithDescendersStandApartFromCapitals()
    {
        QFETCH(QString, name);
        const QSize cell = cellOf(name);
        const QFont font = builtInBitmapFont(name);
        QCOMPARE(QFontMetrics(font).height(), cell.height());
        const auto glyph = [&](QChar c) { return inkRows(draw(font, QString(c), QSize(2 * cell.width(), cell.height()))); };
        const auto topRow = [](const QStringList& rows) {
            return int(std::find_if(rows.cbegin(), rows.cend(), [](const QString& row) { return row.contains(QLatin1Char('#')); })
                       - rows.cbegin());
        };
        const int smallLetterTop = topRow(glyph(QLatin1Char('x')));
        QVERIFY(smallLetterTop > 0 || cell.height() == 5);

        for (const QChar c : QStringLiteral("gpqyŋдруцщџ")) {
            const QStringList rows = glyph(c);
            QVERIFY2(topRow(rows) >= smallLetterTop,
                     qPrintable(QStringLiteral("%1 reaches above the small letters: %2").arg(c).arg(rows.join(QLatin1Char('|')))));
            QVERIFY2(rows.constLast().contains(QLatin1Char('#')), qPrintable(QStringLiteral("%1 has no descender").arg(c)));
        }
        for (const QChar c : QStringLiteral("gjpqyŋþĳýÿĝğġģĵдруфцщђјўџ")) {
            QVERIFY2(glyph(c) != glyph(c.toUpper()),
                     qPrintable(QStringLiteral("%1 is drawn as %2: %3").arg(c, c.toUpper()).arg(glyph(c).join(QLatin1Char('|')))));
        }
    }
};

QTEST_MAIN(TestFontDataBase)
#include "tst_fontdatabase.moc"
