#include "objects/fontdatabase.h"
#include "objects/textlines.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString builtInBitmapFonts = QStringLiteral(":/fonts/pcf/fonts/");
const QString builtInOutlineFonts = QStringLiteral(":/fonts/ttf/fonts/");
const QString digitsFont = QStringLiteral(TESSEN_TEST_DATA_DIR "/digitsfont/Digits_7x5.bdf");

struct Case
{
    QFont font;
    QList<QString> lines;
    QRect box;
    double stretch = 1.0;
    QSize picture;
};

// How the texts were drawn before: Qt lays the lines out in the box.
void drawnByQt(QPainter& painter, const Case& drawn)
{
    painter.drawText(drawn.box, Qt::AlignLeft | Qt::AlignTop, drawn.lines.join(u'\n'));
}

void drawnLineByLine(QPainter& painter, const Case& drawn)
{
    drawTextLines(painter, drawn.box, drawn.lines);
}

template<typename Draw>
QImage picture(const Case& drawn, Draw draw)
{
    QImage image(drawn.picture, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(drawn.stretch, 1.0);
    painter.setFont(drawn.font);
    draw(painter, drawn);
    return image;
}

QFont registered(const QString& path)
{
    const int id = FontDataBase::instance()->setupFont(path);
    return id < 0 ? QFont() : FontDataBase::instance()->getFont(id);
}

// Characters every font under test draws from its own glyphs.
const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                       "  .,:;-+/()[]{}#%&*!?\u00C9\u00E9\u00F6\u00DF");

// Now and then a tab, a separator Qt's box drawing breaks the line at, or one of the length variants
// it picks from.
QString randomLine(QRandomGenerator& random)
{
    QString line;
    const int length = random.bounded(0, 14);
    for (int i = 0; i < length; ++i) {
        const int pick = random.bounded(100);
        line += pick == 0   ? QChar(u'\t')
                : pick == 1 ? QChar(QChar::LineSeparator)
                : pick == 2 ? QChar(0x9C)
                            : letters.at(random.bounded(letters.size()));
    }
    return line;
}

Case randomCase(QRandomGenerator& random, const QFont& font, bool outline)
{
    Case drawn;
    drawn.font = font;
    if (outline)
        drawn.font.setPixelSize(random.bounded(5, 41));
    if (random.bounded(3) == 0)
        drawn.font.setLetterSpacing(QFont::AbsoluteSpacing, random.bounded(-2, 6));
    drawn.font.setBold(random.bounded(4) == 0);
    const int lineCount = random.bounded(1, 5);
    for (int i = 0; i < lineCount; ++i)
        drawn.lines.append(randomLine(random));
    const QFontMetricsF metrics(drawn.font);
    // Boxes from one cut well inside the text to one with room to spare.
    drawn.box = QRect(random.bounded(0, 4), random.bounded(0, 4), random.bounded(1, 200),
                      random.bounded(1, int(metrics.lineSpacing() * (lineCount + 1)) + 2));
    drawn.stretch = random.bounded(4) == 0 ? 0.5 + random.bounded(150) / 100.0 : 1.0;
    drawn.picture = QSize(int(std::ceil((drawn.box.right() + 40) * drawn.stretch)), drawn.box.bottom() + 40);
    return drawn;
}

QString described(const Case& drawn)
{
    QStringList quoted;
    for (const QString& line : drawn.lines) {
        QString shown;
        for (const QChar character : line) {
            shown += character.unicode() >= 0x20 && character.unicode() < 0x7F
                       ? QString(character)
                       : QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        }
        quoted.append(QLatin1Char('"') + shown + QLatin1Char('"'));
    }
    return QStringLiteral("%1 %2 px, spacing %3, box %4,%5 %6x%7, stretch %8, lines %9")
        .arg(drawn.font.family())
        .arg(drawn.font.pixelSize())
        .arg(drawn.font.letterSpacing())
        .arg(drawn.box.x())
        .arg(drawn.box.y())
        .arg(drawn.box.width())
        .arg(drawn.box.height())
        .arg(drawn.stretch)
        .arg(quoted.join(QLatin1Char(' ')));
}

} // namespace

class TestTextLines : public QObject
{
    Q_OBJECT

private slots:
    // Texts are drawn line by line now; every picture must stay what Qt's box drawing made of it.
    void drawsWhatQtsBoxDrawingDrew_data()
    {
        QTest::addColumn<QString>("fontPath");
        QTest::addColumn<bool>("outline");
        for (const QString& name : QDir(builtInBitmapFonts).entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << builtInBitmapFonts + name << false;
        for (const QString& name : {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSerif-Italic.ttf"),
                                    QStringLiteral("LiberationMono-Regular.ttf"), QStringLiteral("NotoSans-Bold.ttf"),
                                    QStringLiteral("Go-Regular.ttf"), QStringLiteral("Carlito-Italic.ttf")})
            QTest::newRow(qPrintable(name)) << builtInOutlineFonts + name << true;
    }

    void drawsWhatQtsBoxDrawingDrew()
    {
        QFETCH(QString, fontPath);
        QFETCH(bool, outline);
        const QFont font = registered(fontPath);
        QVERIFY(!font.family().isEmpty());

        QRandomGenerator random(qHash(fontPath));
        for (int round = 0; round < 60; ++round) {
            const Case drawn = randomCase(random, font, outline);
            QVERIFY2(picture(drawn, drawnLineByLine) == picture(drawn, drawnByQt), qPrintable(described(drawn)));
        }
    }

    // What Qt's box drawing does beside placing lines, each in a box that shows it.
    void keepsTheWaysOfQtsBoxDrawing_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QList<QString>>("lines");
        // Box width: the advance of this text and the extra pixels; 0 for a wide box.
        QTest::addColumn<QString>("widthOf");
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<double>("heightInLines");

        const QString sans = QStringLiteral("DejaVuSans.ttf");
        const QString italic = QStringLiteral("Carlito-Italic.ttf");
        const QChar variant(0x9C);
        QTest::newRow("ink past the last advance is cut at a box of the advance's width")
            << italic << QList<QString>{QStringLiteral("ff")} << QStringLiteral("ff") << 0 << 2.0;
        QTest::newRow("spaces before a break take no width when a variant is chosen")
            << sans << QList<QString>{QStringLiteral("ab    "), QStringLiteral("c") + variant + QStringLiteral("Z")}
            << QStringLiteral("ab") << 2 << 3.0;
        QTest::newRow("a variant too wide gives way to the next")
            << sans << QList<QString>{QStringLiteral("WWWWWW") + variant + QStringLiteral("W")} << QStringLiteral("WW")
            << 0 << 2.0;
        QTest::newRow("an empty variant on the way draws nothing")
            << sans << QList<QString>{variant + QStringLiteral("r")} << QString() << 0 << 2.0;
        QTest::newRow("tabs are spaces") << sans << QList<QString>{QStringLiteral("a\tb\t")} << QString() << 0 << 2.0;
        QTest::newRow("a line separator breaks the line")
            << sans << QList<QString>{QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b")} << QString()
            << 0 << 3.0;
        QTest::newRow("lines past the bottom of the box are cut off")
            << sans << QList<QString>{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}
            << QString() << 0 << 1.5;
    }

    void keepsTheWaysOfQtsBoxDrawing()
    {
        QFETCH(QString, fontName);
        QFETCH(QList<QString>, lines);
        QFETCH(QString, widthOf);
        QFETCH(int, extraWidth);
        QFETCH(double, heightInLines);

        Case drawn;
        drawn.font = registered(builtInOutlineFonts + fontName);
        drawn.font.setPixelSize(29);
        drawn.lines = lines;
        const QFontMetricsF metrics(drawn.font);
        const int width = widthOf.isEmpty() ? 300 : int(std::ceil(metrics.horizontalAdvance(widthOf))) + extraWidth;
        drawn.box = QRect(2, 3, width, int(metrics.lineSpacing() * heightInLines));
        drawn.picture = QSize(340, drawn.box.bottom() + 60);

        const QImage byQt = picture(drawn, drawnByQt);
        QCOMPARE(picture(drawn, drawnLineByLine), byQt);
    }

    // Qt cannot work out the side bearings of a bitmap font without the letters and signs it samples,
    // and warned at every size its layout met one; drawn line by line it is never asked.
    void fontWithoutSampledCharactersDrawsQuietly()
    {
        const QFont font = registered(digitsFont);
        QVERIFY(!font.family().isEmpty());
        const Case drawn{font, {QStringLiteral("2024"), QString(), QStringLiteral("0 1\t9")}, QRect(1, 2, 60, 30),
                         1.5, QSize(100, 40)};

        // Qt warns once for each size of a font, so the drawing under test goes first.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QImage lineByLine = picture(drawn, drawnLineByLine);

        // Qt's own drawing is only the measure here: what it writes is not this library's.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const QImage byQt = picture(drawn, drawnByQt);
        qInstallMessageHandler(previous);
        QCOMPARE(lineByLine, byQt);
        QVERIFY(lineByLine != picture(Case{font, {QString()}, drawn.box, 1.5, drawn.picture}, drawnLineByLine));
    }
};

QTEST_MAIN(TestTextLines)
#include "tst_textlines.moc"
