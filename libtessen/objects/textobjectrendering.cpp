#include "textobject.h"

#include "drawingsurfaces.h"
#include "fontdatabase.h"
#include "inkbox.h"
#include "objectfactory.h"
#include "interfaces/counterinterface.h"
#include "interfaces/countersectioninterface.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/objecttoprojectinterface.h"
#include "pixelrows.h"
#include "textlines.h"
#include "textsurface.h"
#include "variables/variablecontent.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace {
using Status = ObjectInterface::ObjectStatus;
using Fit = ObjectInterface::AutosizeOption;

constexpr qsizetype maximumDrawnLength = 1000;

// No scratch picture holds more pixels than a print area may; a larger drawing keeps its
// top-left part: the whole of its short side when that is at most squareSide, else a square.
constexpr qint64 pictureCap = maximumPrintAreaPixels;
constexpr qint64 squareSide = 4096;
static_assert(squareSide * squareSide == pictureCap);

// Qt's font metrics overflow once a line is some 30000 pixels high; at this size a single glyph
// already outgrows the largest picture.
constexpr int maximumDrawnFontSize = 4096;
// Qt keeps advances in 26.6 fixed point, below 2^25 pixels; no laid-out line comes near the limit.
constexpr qint64 maximumLineAdvance = qint64(1) << 24;

constexpr quint32 transparentPixel = 0x00000000u;
constexpr quint32 whitePixel = 0xFFFFFFFFu;

// The lines of a text broken by LF, CRLF or a lone CR alike.
QList<QString> splitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // Most texts are one line, which needs no search for breaks.
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return {text};
    return text.split(lineBreak);
}

qsizetype leadingSpaces(const QString& line)
{
    qsizetype count = 0;
    while (count < line.size() && line.at(count) == u' ')
        ++count;
    return count;
}

qsizetype trailingSpaces(const QString& line)
{
    qsizetype count = 0;
    while (count < line.size() && line.at(line.size() - 1 - count) == u' ')
        ++count;
    return count;
}

void keepSmallest(std::optional<qsizetype>& kept, qsizetype count)
{
    if (!kept || count < *kept)
        kept = count;
}

// The start of a line that Qt can lay out without overflowing; what is cut starts beyond any picture.
QString laidOutPart(const QString& line, qsizetype limit)
{
    if (line.size() <= limit)
        return line;
    qsizetype length = limit;
    if (line.at(length - 1).isHighSurrogate())
        ++length;
    return line.left(length);
}

struct TextLayout
{
    QList<QString> lines;
    // What is drawn: each line possibly shortened.
    QList<QString> laidOut;
    qint64 width = 0;
    qint64 height = 0;
    qint64 textHeight = 0;
    qint64 topMargin = 0;
    qint64 bottomMargin = 0;
    std::optional<qsizetype> leading;
    std::optional<qsizetype> trailing;
};

TextLayout layOut(const QString& content, const QFontMetrics& metrics, qint64 lineSpacing, qint64 letterSpacing,
                  float stretch)
{
    TextLayout layout;
    layout.lines = splitLines(content);
    const QList<QString>& lines = layout.lines;
    const qint64 n = lines.size();

    const qint64 characterLimit
        = std::max<qint64>(1, maximumLineAdvance / (qint64(metrics.maxWidth()) + std::abs(letterSpacing) + 1));
    for (const QString& line : lines)
        layout.laidOut.append(laidOutPart(line, characterLimit));

    // The bounding rectangle of the whole text, taken line by line so that Qt never measures more
    // than one laid-out line at a time.
    qint64 top = std::numeric_limits<int>::max();
    qint64 bottom = std::numeric_limits<int>::min();
    for (const QString& line : layout.laidOut) {
        if (line.isEmpty())
            continue;
        const QRect bounds = metrics.boundingRect(line);
        top = std::min<qint64>(top, bounds.top());
        bottom = std::max<qint64>(bottom, qint64(bounds.top()) + bounds.height());
    }
    layout.textHeight = std::max<qint64>(std::max<qint64>(bottom - top, 0), metrics.overlinePos());

    const qint64 blankBand = qint64(metrics.capHeight()) + lineSpacing;
    const qint64 leadingBlank = std::find_if(lines.cbegin(), lines.cend(), [](const QString& l) { return !l.isEmpty(); })
        - lines.cbegin();
    const qint64 trailingBlank
        = std::find_if(lines.crbegin(), lines.crend(), [](const QString& l) { return !l.isEmpty(); }) - lines.crbegin();
    layout.topMargin = leadingBlank * blankBand;
    layout.bottomMargin = trailingBlank * blankBand;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const bool hasInk = leadingSpaces(line) < line.size();
        const qint64 advance = metrics.horizontalAdvance(layout.laidOut.at(i));
        if (advance > layout.width) {
            layout.width = advance;
            if (hasInk)
                keepSmallest(layout.trailing, trailingSpaces(line));
        }
        if (hasInk)
            keepSmallest(layout.leading, leadingSpaces(line));
    }

    layout.height = layout.textHeight;
    if (n > 1)
        layout.height += (n - 1) * lineSpacing + (n - 1) * metrics.lineSpacing();
    layout.width += metrics.maxWidth();
    if (stretch > 1.0f)
        layout.width = std::llround(double(stretch) * double(layout.width));
    return layout;
}

// The top-left part of a width x height picture that the pixel cap allows.
QSize cappedSize(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return {};
    if (width <= pictureCap / height)
        return QSize(int(width), int(height));
    if (height <= squareSide)
        return QSize(int(pictureCap / height), int(height));
    if (width <= squareSide)
        return QSize(int(width), int(pictureCap / width));
    return QSize(int(squareSide), int(squareSide));
}

using Box = InkBox;

// The largest finished picture a text keeps between editor renders.
constexpr qint64 keptPicturePixels = TextSurface::keptPixels;

void drawLines(QImage& picture, const TextLayout& layout, const QFont& font, const QFontMetrics& metrics,
               float stretch, qint64 lineSpacing)
{
    const QSize surface = picture.size();
    // A factor of 0 or below puts no ink inside the surface.
    if (stretch > 0.0f) {
        QPainter painter(&picture);
        painter.scale(stretch, 1.0);
        painter.setFont(font);
        // Qt clips to the rectangle; past the surface nothing shows, so it need not reach further.
        const qint64 reach = qint64(std::ceil(surface.width() / double(stretch))) + 1;
        const int rectWidth = int(std::min(layout.width, reach));
        const int rectHeight = int(std::min<qint64>(layout.height, surface.height()));
        if (layout.laidOut.size() == 1 || lineSpacing == 0) {
            drawTextLines(painter, QRect(0, 0, rectWidth, rectHeight), layout.laidOut);
        } else {
            // Lines this far outside the surface cannot ink it.
            const double margin = double(layout.textHeight) + metrics.height();
            const double step = double(metrics.lineSpacing()) + double(lineSpacing);
            double y = 0;
            for (const QString& line : layout.laidOut) {
                if (y > -margin && y < surface.height() + margin)
                    drawTextLines(painter, QRect(0, int(y), rectWidth, rectHeight), {line});
                y += step;
            }
        }
    }
}

// Overprints the picture with itself moved one pixel to the right.
void embolden(QImage& picture, quint32 background)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = picture.width() - 1; x > 0; --x) {
            if (row[x - 1] != background)
                row[x] = row[x - 1];
        }
    }
}

// The box's part of the drawing, whose columns are each repeated `multiply` times; what lies
// outside the drawing stays background. Only as many rows as the cap allows. A box inside the
// drawing without repeated columns is shown in place, sharing the drawing's pixels.
QImage crop(const QImage& drawing, const Box& box, int multiply, quint32 background)
{
    if (multiply == 1 && box.left >= 0 && box.top >= 0 && box.right < drawing.width()
        && box.bottom < drawing.height()) {
        return QImage(drawing.constScanLine(int(box.top)) + box.left * 4, int(box.width()), int(box.height()),
                      drawing.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    }

    const qint64 width = box.width();
    const qint64 height = std::min(box.height(), pictureCap / width);
    QImage cropped(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (cropped.isNull())
        return {};
    cropped.fill(background);
    for (qint64 y = 0; y < height; ++y) {
        const qint64 source = box.top + y;
        if (source < 0 || source >= drawing.height())
            continue;
        const auto* from = reinterpret_cast<const quint32*>(drawing.constScanLine(int(source)));
        auto* to = reinterpret_cast<quint32*>(cropped.scanLine(int(y)));
        if (multiply == 1) {
            std::memcpy(to, from + box.left, std::size_t(width) * sizeof(quint32));
        } else {
            for (qint64 x = 0; x < width; ++x)
                to[x] = from[(box.left + x) / multiply];
        }
    }
    return cropped;
}

// The part of the rectangle (x, y, width, height) inside the area; 64-bit because frames from
// files can lie anywhere.
QRect partInside(qint64 x, qint64 y, qint64 width, qint64 height, const QRect& area)
{
    const qint64 left = std::max<qint64>(x, area.left());
    const qint64 top = std::max<qint64>(y, area.top());
    const qint64 right = std::min<qint64>(x + width, qint64(area.left()) + area.width());
    const qint64 bottom = std::min<qint64>(y + height, qint64(area.top()) + area.height());
    if (right <= left || bottom <= top)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

bool fitsInInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

void showNoContent(TextObject& object)
{
    if (int(object.status()) >= 0)
        object.setStatus(Status::NoContent);
    if (object.autosizeOption() == Fit::FitFrameToContent)
        object.setDefaultSize();
}

QString counterSample(VariableContent* engine)
{
    QString sample = QStringLiteral("0 1 2 3 4 5 6 7 8 9");
    auto* counter = dynamic_cast<CounterInterface*>(engine);
    if (!counter)
        return sample;
    for (int i = 0; i < counter->numberOfSections(); ++i) {
        CounterSectionInterface* section = counter->section(i);
        if (section && section->visible() && !section->suffix().isEmpty())
            sample += u' ' + section->suffix();
    }
    return sample;
}
}

void TextObject::render(QImage& target)
{
    if (target.isNull())
        return;

    const bool editor = project()->mode() == ProjectMode::Editor;
    QString content = m_text;
    if (m_sampleContent)
        content = *m_sampleContent;
    else if (drawsRefreshedContent())
        content = refreshedContent();

    if (content.trimmed().isEmpty()) {
        if (editor)
            showNoContent(*this);
        return;
    }
    if (content.size() > maximumDrawnLength) {
        content.truncate(maximumDrawnLength);
        if (int(status()) >= 0)
            setStatus(ObjectStatus::TextDataTooLong);
    }
    // Drawn all the same, as the printer prints them: each as the font's replacement box.
    if (!missingGlyphsOf(content).isEmpty() && status() == ObjectStatus::Ok)
        setStatus(ObjectStatus::MissingGlyphs);

    // A value beyond its range, read from a file, is drawn as the range's limit: the picture grows
    // with these values, and an edit must never cost more than at the largest acceptable value.
    FontDataBase* fonts = FontDataBase::instance();
    const qint64 letterSpacingLimit = maximumLetterSpacing;
    const qint64 letterSpacing
        = std::clamp<qint64>(m_letterSpacing, -letterSpacingLimit, letterSpacingLimit) + (m_bold ? 1 : 0);
    QFont font = fonts->getFont(m_fontId);
    // Keeps what the registry chose beside it (a bitmap font merges no other font).
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
    font.setLetterSpacing(QFont::AbsoluteSpacing, qreal(letterSpacing));
    // Qt refuses, and logs, sizes below 1: such a font keeps the size it was registered with.
    // A matrix font's size is its own height, never a value from the file.
    if (m_fontSize > 0) {
        const int largest = fonts->isMatrix(m_fontId) ? maximumDrawnFontSize : fontSizeRange().second;
        font.setPointSize(std::min({m_fontSize, largest, maximumDrawnFontSize}));
    }

    const qint64 spacingLimit = std::max(lineSpacingLimit(), 0);
    const qint64 lineSpacing = std::clamp<qint64>(m_lineSpacing, -spacingLimit, spacingLimit);
    const float stretch = std::min(m_stretch, float(maximumStretchPercent) / 100.0f);
    const qint64 multiply = std::clamp(m_rowMultiply, 1, maximumRowMultiply);
    const quint32 background = transparency() ? transparentPixel : whitePixel;
    PictureInputs inputs{content, m_fontId, font, lineSpacing, stretch, multiply, m_bold, background, rotationAngle()};
    if (editor && m_keptPicture && m_keptPicture->inputs == inputs) {
        if (!m_keptPicture->inked) {
            showNoContent(*this);
            return;
        }
        place(m_keptPicture->picture.picture(), target);
        setObjectSize({width(), height()});
        return;
    }
    // Kept only in the editor, and only while small: a printout draws changed content anyway.
    const auto keep = [&](QImage picture, bool inked) {
        if (!editor || qint64(picture.width()) * picture.height() > keptPicturePixels) {
            m_keptPicture.reset();
            return;
        }
        m_keptPicture = KeptPicture{std::move(inputs), TwoTonePicture(std::move(picture)), inked};
    };

    const QFontMetrics metrics(font);
    const TextLayout layout = layOut(content, metrics, lineSpacing, letterSpacing, stretch);
    const qint64 fullWidth
        = layout.width > std::numeric_limits<qint64>::max() / multiply ? std::numeric_limits<qint64>::max()
                                                                       : layout.width * multiply;
    const QSize kept = cappedSize(fullWidth, layout.height);

    std::optional<DrawingSurfaces> ownSurfaces;
    TextSurface& surface = DrawingSurfaces::of(drawingStore(), ownSurfaces).textSurface(background);
    const QImage noDrawing;
    const QImage* drawing = &noDrawing;
    Box box;
    if (!kept.isEmpty()) {
        // Only the columns that the repeated columns of the kept part come from are drawn.
        const qint64 drawnWidth = std::min(layout.width, (qint64(kept.width()) + multiply - 1) / multiply);
        QImage& surfacePicture = surface.make(QSize(int(drawnWidth), kept.height()));
        drawing = &surfacePicture;
        if (!surfacePicture.isNull()) {
            drawLines(surfacePicture, layout, font, metrics, stretch, lineSpacing);
            if (m_bold)
                embolden(surfacePicture, background);
            box = findInkBox(surfacePicture, background);
            surface.inkedWithin(box);
        }
    }

    if (!box.isEmpty()) {
        box.left *= multiply;
        box.right = std::min(box.right * multiply + multiply - 1, qint64(kept.width()) - 1);
        box.top -= layout.topMargin;
        box.bottom += layout.bottomMargin;
        const int spaceWidth = fonts->spaceWidth(m_fontId);
        if (spaceWidth >= 0) {
            if (layout.leading && *layout.leading > 0)
                box.left = std::max<qint64>(box.left - *layout.leading * spaceWidth, 0);
            if (layout.trailing && *layout.trailing > 0)
                box.right = std::min<qint64>(box.right + *layout.trailing * spaceWidth, qint64(kept.width()) - 1);
        }
    }

    QImage picture;
    if (box.isEmpty()) {
        if (editor) {
            surface.letGo();
            keep(QImage(), false);
            showNoContent(*this);
            return;
        }
    } else {
        picture = crop(*drawing, box, int(multiply), background);
    }
    // A copied crop no longer needs the drawing; a large one that is not kept is let go at once.
    const bool inPlace = !drawing->isNull() && picture.constBits() >= drawing->constBits()
        && picture.constBits() < drawing->constBits() + drawing->sizeInBytes();
    if (!inPlace)
        surface.letGo();

    adjustAndCopy(picture, target);
    keep(std::move(picture), true);
    surface.clean();
    setObjectSize({width(), height()});
}

void TextObject::adjustAndCopy(QImage& picture, QImage& target)
{
    if (target.isNull())
        return;
    if (rotationAngle() != 0)
        rotate(picture);
    place(picture, target);
}

void TextObject::place(const QImage& picture, QImage& target)
{
    if (target.isNull())
        return;
    const qint64 left = x();
    const qint64 top = y();
    const QRect area = target.rect();
    // Made only when something needs it: a scaled picture is mostly drawn without one.
    std::optional<QPainter> painting;
    const auto painter = [&]() -> QPainter& {
        if (!painting)
            painting.emplace(&target);
        return *painting;
    };
    bool fits = true;

    switch (autosizeOption()) {
    case Fit::WithoutScaling: {
        const qint64 pictureWidth = picture.width();
        const qint64 pictureHeight = picture.height();
        if (pictureWidth < width()) {
            if (!transparency())
                painter().fillRect(partInside(left + pictureWidth, top, width() - pictureWidth, height(), area),
                                   Qt::white);
        } else if (pictureWidth > width()) {
            fits = false;
        }
        if (pictureHeight < height()) {
            if (!transparency())
                painter().fillRect(partInside(left, top + pictureHeight, width(), height() - pictureHeight, area),
                                   Qt::white);
        } else if (pictureHeight > height()) {
            fits = false;
        }
        break;
    }
    case Fit::FitFrameToContent:
        resizeFrame(picture.width(), picture.height());
        break;
    case Fit::FitContentToFrame:
        break;
    }

    if (autosizeOption() == Fit::FitContentToFrame) {
        // Scaled while drawn, as QImage::scaled would, so no picture of the frame's size is made;
        // Qt cannot address frames whose far edge leaves the int range.
        const QRect shown = partInside(left, top, width(), height(), area);
        if (!picture.isNull() && !shown.isEmpty() && fitsInInt(left + width()) && fitsInInt(top + height())
            && !drawScaledInto(picture, target, QRect(int(left), int(top), width(), height()))) {
            QPainter& scaled = painter();
            scaled.setClipRect(shown);
            scaled.translate(QPoint(int(left), int(top)));
            scaled.scale(qreal(width()) / picture.width(), qreal(height()) / picture.height());
            scaled.drawImage(QPoint(0, 0), picture);
        }
    } else {
        const QRect shown = partInside(left, top, std::min(picture.width(), width()),
                                       std::min(picture.height(), height()), area);
        if (!shown.isEmpty())
            painter().drawImage(shown.topLeft(), picture, shown.translated(int(-left), int(-top)));
    }
    painting.reset();

    const bool outside = !fits || left + width() > target.width() || top + height() > target.height() || left < 0
        || top < 0;
    if (outside && status() == ObjectStatus::Ok)
        setStatus(ObjectStatus::OutsidePrintingArea);
}

void TextObject::rotate(QImage& picture)
{
    if (picture.isNull())
        return;
    const int angle = rotationAngle();
    const int oldWidth = picture.width();
    const int oldHeight = picture.height();
    const bool quarter = angle == 90 || angle == 270;
    QImage turned(quarter ? oldHeight : oldWidth, quarter ? oldWidth : oldHeight, QImage::Format_ARGB32_Premultiplied);
    if (turned.isNull())
        return;
    turned.fill(transparency() ? Qt::transparent : Qt::white);

    QPoint origin(0, 0);
    if (angle == 90)
        origin = QPoint(0, -oldHeight);
    else if (angle == 180)
        origin = QPoint(-oldWidth, -oldHeight);
    else if (angle == 270)
        origin = QPoint(-oldWidth, 0);

    QPainter painter(&turned);
    painter.rotate(angle);
    painter.drawImage(origin, picture);
    painter.end();
    picture = std::move(turned);
}

const QString& TextObject::missingGlyphsOf(const QString& content)
{
    if (m_glyphCheck && m_glyphCheck->content == content && m_glyphCheck->fontId == m_fontId)
        return m_glyphCheck->missing;
    QString missing;
    // Without a registered font the status already tells what is wrong.
    if (m_fontId >= 0) {
        QFont font = FontDataBase::instance()->getFont(m_fontId);
        // The font's own glyphs: one another font would stand in with says nothing of the printer's.
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
        const QFontMetrics metrics(font);
        for (const char32_t character : content.toUcs4()) {
            // Line breaks start lines and format characters draw nothing; Qt draws a tab or a
            // no-break space the font lacks as its space.
            if (character == u'\n' || character == u'\r' || QChar::category(character) == QChar::Other_Format)
                continue;
            const QString text = QString::fromUcs4(&character, 1);
            if (!metrics.inFontUcs4(character) && !missing.contains(text))
                missing += text;
        }
    }
    m_glyphCheck = GlyphCheck{content, m_fontId, std::move(missing)};
    return m_glyphCheck->missing;
}

QString TextObject::missingGlyphs()
{
    return m_glyphCheck ? m_glyphCheck->missing : QString();
}

QImage TextObject::fontPreview()
{
    return sampleCopy()->drawSample();
}

QImage TextObject::fontPreview(QString fontFile)
{
    const std::unique_ptr<TextObject> sample = sampleCopy();
    sample->setFontFile(std::move(fontFile));
    return sample->drawSample();
}

// The preview is drawn by a copy made from the text's JSON: the text itself keeps its status,
// frame, content, font hold and kept picture exactly as they were, with nothing to put back.
std::unique_ptr<TextObject> TextObject::sampleCopy()
{
    std::unique_ptr<Object> copy = ObjectFactory::copyObject(this, owningProject(), false);
    return std::unique_ptr<TextObject>(static_cast<TextObject*>(copy.release()));
}

QImage TextObject::drawSample()
{
    setStatus(ObjectStatus::Ok);
    setEditableByAll(false);
    setRotationAngle(0);

    if (VariableContent* engine = VariableObject::variableEngine()) {
        refreshContent();
        QString sample = refreshedContent();
        if (sample.isEmpty())
            sample = name();
        else if (VariableObject::variableType() == PrintoutsObjectVariableType::Counter)
            sample = counterSample(engine);
        m_sampleContent = sample;
    } else if (m_text.isEmpty()) {
        m_text = name();
    }
    return preview(true);
}
