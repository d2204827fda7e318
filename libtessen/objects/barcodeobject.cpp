/*
 * Draws a barcode object by encoding its content with zint and painting the symbol and its border
 * into a target image. Loading, and the setters that change the symbol's form, go through
 * updateProperties, which drops the cached symbol and decides whether the raster is made as set,
 * made lower or refused. Encoding waits for render, which picks the content, asks encode for a
 * cached or new symbol, cuts it to the barcode height, works out the frame and paints. Failures
 * are passed on through the object's status, and a negative status stops the drawing.
 */
#include "barcodeobject.h"

#include "interfaces/communicationportinterface.h"
#include "interfaces/enumtexts.h"
#include "interfaces/isacceptable.h"
#include "interfaces/isint.h"
#include "interfaces/libraryconstants.h"
#include "interfaces/objecttoprojectinterface.h"
#include "variables/variablecontent.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QRegularExpression>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
using Symbology = BarcodeObjectInterface::BarcodeType;
using BorderKind = BarcodeObjectInterface::BorderType;
using Status = ObjectInterface::ObjectStatus;

// writeJson stores these texts and setProperties accepts no others, so changing one makes files
// that hold the old text fail to load cleanly.
constexpr EnumTextTable<Symbology, 5> symbologyTexts{{
    {Symbology::GS1DataBar14, QLatin1String("GS1DataBar14")},
    {Symbology::GS1DataBarLimited, QLatin1String("GS1DataBarLimited")},
    {Symbology::GS1DataBarExpanded, QLatin1String("GS1DataBarExpanded")},
    {Symbology::QRCode, QLatin1String("QRCode")},
    {Symbology::DataMatrixECC200, QLatin1String("DataMatrixECC200")},
}};

constexpr EnumTextTable<BorderKind, 4> borderTexts{{
    {BorderKind::None, QLatin1String("None")},
    {BorderKind::LeftAndRight, QLatin1String("LeftAndRight")},
    {BorderKind::TopAndBottom, QLatin1String("TopAndBottom")},
    {BorderKind::Box, QLatin1String("Box")},
}};

const QString keyBarcode = QStringLiteral("Barcode");
const QString keyScale = QStringLiteral("Scale");
const QString keyType = QStringLiteral("Type");
const QString keyBorderType = QStringLiteral("BorderType");
const QString keyBorderSize = QStringLiteral("BorderSize");
const QString keyIsInvert = QStringLiteral("IsInvert");
const QString keyHeight = QStringLiteral("Height");
const QString keyContent = QStringLiteral("Content");
const QString keyIsLinked = QStringLiteral("IsLinked");

constexpr QRgb ink = 0xff000000;

bool isTwoDimensional(Symbology type)
{
    return type == Symbology::QRCode || type == Symbology::DataMatrixECC200;
}

// The widest symbol zint makes of each symbology, in modules: DataBar Omnidirectional and
// Limited have one width, Expanded reaches 543 with 22 characters, QR Code version 40 is 177
// and the largest square Data Matrix 144.
double largestWidthInModules(Symbology type)
{
    switch (type) {
    case Symbology::GS1DataBar14:
        return 96;
    case Symbology::GS1DataBarLimited:
        return 79;
    case Symbology::GS1DataBarExpanded:
        return 543;
    case Symbology::QRCode:
        return 177;
    case Symbology::DataMatrixECC200:
        return 144;
    }
    return 177;
}

// zint makes a linear symbol this many modules high when given a height not above 0.
constexpr double zintDefaultLinearHeight = 50;

// Codes without a status of their own become InternalError, which clearZintRefusal leaves in
// place.
Status zintErrorStatus(int result)
{
    switch (result) {
    case ZINT_ERROR_TOO_LONG:
        return Status::BarcodeDataTooLong;
    case ZINT_ERROR_INVALID_DATA:
        return Status::BarcodeDataInvalid;
    case ZINT_ERROR_INVALID_CHECK:
        return Status::BarcodeDataInvalidCheck;
    case ZINT_ERROR_INVALID_OPTION:
        return Status::BarcodeInvalidOption;
    default:
        return Status::InternalError;
    }
}

// Frame sizes are computed in 64 bits while resizeFrame is given ints; a plain cast could turn a
// huge size negative.
int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The part of a rectangle inside clip. Frames and borders from files can reach past int, and
// doubles hold every sum of two ints exactly.
QRect clipped(qint64 x, qint64 y, qint64 width, qint64 height, const QRect& clip)
{
    if (width <= 0 || height <= 0)
        return {};
    // For x -5, width 20 and a clip from 0 to 100, the result starts at 0 and is 15 wide. It lies
    // inside clip, so it fits into int again.
    const QRectF part = QRectF(double(x), double(y), double(width), double(height)).intersected(QRectF(clip));
    return part.isEmpty() ? QRect() : part.toRect();
}

// Black ink where the raster is black, transparent elsewhere.
QImage inkOf(const QImage& raster, QRect part)
{
    // In this format the value 0 is a fully transparent pixel, so the loop can write ink or 0
    // directly.
    QImage result(part.size(), QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    for (int row = 0; row < part.height(); ++row) {
        // The raster holds three bytes per pixel, hence the step of 3 for the column offset and in
        // the loop.
        const uchar* from = raster.constScanLine(part.y() + row) + qsizetype(3) * part.x();
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(row));
        for (int column = 0; column < part.width(); ++column, from += 3)
            to[column] = (from[0] | from[1] | from[2]) == 0 ? ink : 0;
    }
    return result;
}

void setColour(char (&field)[10], const char* colour)
{
    // strncpy writes no terminator when the text fills the field, so the last byte is set by hand.
    // The eight-digit colours used here fit.
    std::strncpy(field, colour, sizeof field - 1);
    field[sizeof field - 1] = '\0';
}
}

BarcodeObject::Type::Type(BarcodeType type)
    : m_type(type)
{
}

// An unknown text silently becomes DataMatrixECC200, so a caller that must notice it has to ask
// isStringValid first, as setProperties does.
BarcodeObject::Type::Type(const QString& text)
    : m_type(enumFromText(symbologyTexts, text).value_or(Symbology::DataMatrixECC200))
{
}

QString BarcodeObject::Type::toString() const
{
    return textFromEnum(symbologyTexts, m_type).value_or(QString());
}

bool BarcodeObject::Type::isStringValid(const QString& text)
{
    return isEnumText(symbologyTexts, text);
}

bool BarcodeObject::Type::isIntValid(int value)
{
    // The cast accepts any number; the table lookup is what tells a real symbology from a stray
    // value.
    return textFromEnum(symbologyTexts, Symbology(value)).has_value();
}

BarcodeObject::Border::Border(BorderType type)
    : m_type(type)
{
}

BarcodeObject::Border::Border(const QString& text)
    : m_type(enumFromText(borderTexts, text).value_or(BorderKind::None))
{
}

QString BarcodeObject::Border::toString() const
{
    return textFromEnum(borderTexts, m_type).value_or(QString());
}

bool BarcodeObject::Border::isStringValid(const QString& text)
{
    return isEnumText(borderTexts, text);
}

void BarcodeObject::SymbolDeleter::operator()(zint_symbol* symbol) const
{
    // This also frees the bitmap that zint made, which is why encode copies the pixels before the
    // symbol goes.
    ZBarcode_Delete(symbol);
}

// The project must not be null: its height is read here as the first barcode height.
BarcodeObject::BarcodeObject(ObjectToProjectInterface* project)
    : VariableObject(project, PrintoutsObject::Barcode)
    , m_barcodeHeight(project->height())
{
    restoreTransparency(false);
    // Comes last because it picks the raster from the scale, type and height, which must be set by
    // then.
    updateProperties();
}

BarcodeObject::~BarcodeObject() = default;

void BarcodeObject::setTransparency(bool transparent)
{
    // A request to become transparent is dropped without a status; switching transparency off
    // still reaches the base class.
    if (!transparent)
        Object::setTransparency(false);
}

bool BarcodeObject::setProperties(QJsonObject json)
{
    bool accepted = Object::setProperties(json);
    // A barcode read from a file is always opaque.
    restoreTransparency(false);

    // A missing or mistyped "Barcode" value gives an empty object, so the checks below fail and
    // the present settings stay.
    const QJsonObject barcode = json.value(keyBarcode).toObject();
    for (const QString& key : {keyScale, keyBorderSize, keyHeight, keyIsLinked})
        accepted = isInt(barcode.value(key)) && accepted;
    accepted = barcode.value(keyIsInvert).isBool() && accepted;
    accepted = barcode.value(keyContent).isString() && accepted;
    accepted = Type::isStringValid(barcode.value(keyType).toString()) && accepted;
    accepted = Border::isStringValid(barcode.value(keyBorderType).toString()) && accepted;

    // A value that is missing or of the wrong kind keeps the present setting, so a refused load
    // still applies whatever could be read.
    m_scale = barcode.value(keyScale).toInt(m_scale);
    m_borderSize = barcode.value(keyBorderSize).toInt(m_borderSize);
    m_inverted = barcode.value(keyIsInvert).toBool(m_inverted);
    m_barcodeHeight = barcode.value(keyHeight).toInt(m_barcodeHeight);
    m_text = barcode.value(keyContent).toString(m_text);
    m_linkedTo = barcode.value(keyIsLinked).toInt(m_linkedTo);
    // A missing type keeps the present one, but an unknown text turns into DataMatrixECC200
    // through the constructor; the check above has then already refused the load.
    m_type = Type(barcode.value(keyType).toString(m_type.toString()));
    m_border = Border(barcode.value(keyBorderType).toString(m_border.toString()));
    // The call stands left of && so that the variable is loaded even when an earlier check has
    // failed.
    accepted = setVariableProperties(barcode, false) && accepted;

    updateProperties();
    // An InternalError is kept rather than covered by DataCorruption.
    if (!accepted && status() != Status::InternalError)
        setStatus(Status::DataCorruption);
    return accepted;
}

QJsonObject BarcodeObject::writeJson()
{
    QJsonObject json = Object::writeJson();
    QJsonObject barcode{
        {keyScale, m_scale},
        {keyType, m_type.toString()},
        {keyBorderType, m_border.toString()},
        {keyBorderSize, m_borderSize},
        {keyIsInvert, m_inverted},
        {keyHeight, m_barcodeHeight},
        {keyContent, m_text},
        {keyIsLinked, m_linkedTo},
    };
    // The variable is written into the nested barcode object, since setProperties reads it back
    // from there. A key added to this object needs a matching check and read in setProperties.
    writeVariableProperties(barcode);
    json.insert(keyBarcode, barcode);
    return json;
}

void BarcodeObject::clearZintRefusal()
{
    // Resets just the statuses that repeat an answer from zint. Others, such as DataCorruption or
    // NoContent, must outlive a change of settings.
    switch (status()) {
    case Status::BarcodeInvalidOption:
    case Status::BarcodeDataInvalidCheck:
    case Status::BarcodeDataInvalid:
    case Status::BarcodeDataTooLong:
        setStatus(Status::Ok);
        break;
    default:
        break;
    }
}

void BarcodeObject::updateProperties()
{
    propertiesChanged();
    clearZintRefusal();

    // Encoded with the new settings when next drawn: loading and editing encode nothing.
    m_encoded.reset();
    const bool linear = !isTwoDimensional(m_type.type());

    // zint's raster would be (width × scale) by (height × scale) pixels; one beyond
    // maximumPrintAreaPixels is not made. zint itself refuses scales not above 0.
    m_raster = Raster::AsSet;
    if (m_scale <= 0)
        return;
    // Held as a double so that the products below cannot overflow int when a file brings a huge
    // scale or height.
    const double scale = m_scale;
    const double width = largestWidthInModules(m_type.type()) * scale;
    const double cap = double(maximumPrintAreaPixels);
    if (!linear) {
        // At scale 20 a QR Code is taken as 177 × 20 = 3540 pixels wide, so 3540 × 3540 =
        // 12,531,600 pixels are compared with the cap. The widest symbol is assumed, because the
        // content is not known here.
        if (width * width > cap)
            m_raster = Raster::Refused;
        return;
    }
    const double height = m_barcodeHeight > 0 ? m_barcodeHeight : zintDefaultLinearHeight;
    // width already contains the scale, so it is multiplied in once more for the rows.
    // GS1DataBarLimited at scale 2 and height 100 gives 158 × 100 × 2 = 31,600 pixels.
    if (width * height * scale <= cap)
        return;
    // Only the bottom barcode-height rows are drawn, and the rows of a one-row symbol are all alike,
    // so a symbol just high enough for them draws the same.
    const double lowered = std::ceil(double(m_barcodeHeight) / scale);
    // With height 100 and scale 3 the lowered height is 34, which makes 102 rows instead of 300
    // and still covers the 100 that render keeps. Rounding down would leave 99. A height not above
    // 0 is excluded because render does not cut such a symbol and would show the lowered one
    // whole.
    if (m_barcodeHeight > 0 && width * lowered * scale <= cap) {
        m_raster = Raster::Lowered;
        m_loweredHeight = float(lowered);
    } else {
        m_raster = Raster::Refused;
    }
}

std::unique_ptr<zint_symbol, BarcodeObject::SymbolDeleter> BarcodeObject::newSymbol()
{
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return symbol;
    // The enum value is handed over as zint's own symbology number, so the two numberings have to
    // agree.
    symbol->symbology = int(m_type.type());
    // Keeps Data Matrix symbols square; the width × width estimate in updateProperties relies on
    // that.
    symbol->option_3 = DM_SQUARE;
    // zint draws two raster pixels per unit of its scale.
    symbol->scale = float(m_scale) * 0.5f;
    // Without the readable text line the raster holds the symbol alone, which the row cutting in
    // render depends on.
    symbol->show_hrt = 0;
    setColour(symbol->fgcolour, "000000ff");
    setColour(symbol->bgcolour, transparency() ? "ffffff00" : "ffffffff");
    // std::swap exchanges the contents of the two arrays. The inversion thus becomes part of the
    // encoded raster, and changing it calls for a new encoding.
    if (m_inverted)
        std::swap(symbol->fgcolour, symbol->bgcolour);
    // The height is set for linear symbols only; a two-dimensional one gets its height from its
    // content.
    if (!isTwoDimensional(m_type.type()))
        symbol->height = float(m_barcodeHeight);
    return symbol;
}

// Returns zint's result code, or nothing when no symbol could be created. Results below ZINT_ERROR
// are cached, while a refused content is encoded again on the next call.
std::optional<int> BarcodeObject::encode(const QByteArray& data)
{
    const int rotation = rotationAngle();
    // Scale, type, height and inversion are not compared, because updateProperties drops the cache
    // when they are set. A new setting that alters the symbol must go the same way, or the old
    // picture stays.
    if (m_encoded && m_encoded->data == data && m_encoded->rotation == rotation)
        return m_encoded->result;
    // Dropped before the attempt, so that a failure leaves no earlier symbol for render to paint.
    m_encoded.reset();
    // Answered as zint answers a scale out of its range.
    if (m_raster == Raster::Refused)
        return ZINT_ERROR_INVALID_OPTION;
    const std::unique_ptr<zint_symbol, SymbolDeleter> made = newSymbol();
    if (!made)
        return std::nullopt;
    zint_symbol* symbol = made.get();

    const auto* source = reinterpret_cast<const unsigned char*>(data.constData());
    // zint takes the length as an int; a larger size is capped instead of wrapping to a negative
    // number.
    const int length = int(std::min<qsizetype>(data.size(), std::numeric_limits<int>::max()));
    int result = 0;
    if (m_raster == Raster::AsSet) {
        result = ZBarcode_Encode_and_Buffer(symbol, source, length, rotation);
    } else {
        // zint judges the settings as they are; only the raster comes from the lower symbol.
        const int verdict = ZBarcode_Encode(symbol, source, length);
        // Codes below ZINT_ERROR are success or warnings and go on to the raster.
        if (verdict >= ZINT_ERROR)
            return verdict;
        // Forgets the first encoding but keeps the settings. Without it zint would add the second
        // encoding to the rows already in the symbol.
        ZBarcode_Clear(symbol);
        symbol->height = m_loweredHeight;
        const int lowered = ZBarcode_Encode_and_Buffer(symbol, source, length, rotation);
        // A warning about the real settings is kept when the lowered symbol encodes without one;
        // otherwise the second answer counts.
        result = lowered == 0 ? verdict : lowered;
    }
    if (result < ZINT_ERROR) {
        QImage raster;
        // The bitmap belongs to the zint symbol, which is freed on return, so copy() takes the
        // pixels over. Its lines are packed without padding, hence the explicit 3 × width bytes
        // per line. When there is no bitmap a null raster is cached, and render reports that as
        // InternalError.
        if (symbol->bitmap && symbol->bitmap_width > 0 && symbol->bitmap_height > 0)
            raster = QImage(static_cast<const uchar*>(symbol->bitmap), symbol->bitmap_width, symbol->bitmap_height,
                            qsizetype(3) * symbol->bitmap_width, QImage::Format_RGB888)
                         .copy();
        m_encoded = Encoded{data, rotation, result, std::move(raster)};
    }
    return result;
}

void BarcodeObject::render(QImage& target)
{
    if (target.isNull())
        return;
    // What zint answered is asked again: the same settings and content give the same answer, and
    // a setting put back as it was gives the symbol again, as a load of it does.
    clearZintRefusal();
    const bool editor = project()->mode() == ProjectMode::Editor;
    // Refreshed content takes the place of the stored text for this drawing alone; m_text is not
    // changed.
    const QString content = drawsRefreshedContent() ? refreshedContent() : m_text;
    if (content.isEmpty()) {
        // Outside the editor empty content draws nothing and sets no status.
        if (editor) {
            // A negative status is an error and must not be hidden behind NoContent.
            if (int(status()) >= 0)
                setStatus(Status::NoContent);
            takeDefaultSizeWhenFitting();
        }
        return;
    }

    const std::optional<int> encoded = encode(content.toUtf8());
    // Out of memory: nothing is drawn, and the status says why.
    if (!encoded) {
        setStatus(Status::InternalError);
        return;
    }
    const int result = *encoded;
    // A warning does not enter this branch, so its symbol is drawn like any other.
    if (result >= ZINT_ERROR) {
        setStatus(zintErrorStatus(result));
        // In the editor a port variable has nothing to show until it gets a sample.
        auto* port = dynamic_cast<CommunicationPortInterface*>(VariableObject::variableEngine());
        if (editor && port && port->sampleContent().isEmpty()) {
            setStatus(Status::NoContent);
            takeDefaultSizeWhenFitting();
            return;
        }
    }
    // Also stops an object that was already in an error state before this call, even if its
    // content has just encoded well.
    if (int(status()) < 0)
        return;

    if (!m_encoded || m_encoded->raster.isNull()) {
        setStatus(Status::InternalError);
        return;
    }
    const QImage& raster = m_encoded->raster;

    // zint makes the bars scale times the barcode height; only barcode-height rows of them are
    // drawn, or columns when the symbol is turned a quarter.
    QRect part = raster.rect();
    // With scale 3 and barcode height 50 the raster is 150 rows high, and the part kept starts at
    // row 100. At scale 1 the raster already has the wanted height. Turned by 90 degrees the
    // bottom rows are the left columns, and by 270 degrees the right ones.
    if (codeType() == CodeType::Linear && m_scale != 1 && m_barcodeHeight > 0) {
        const int w = raster.width();
        const int h = raster.height();
        if (rotationAngle() == 90)
            part = QRect(0, 0, m_barcodeHeight, h);
        else if (rotationAngle() == 270)
            part = QRect(w - m_barcodeHeight, 0, m_barcodeHeight, h);
        else
            part = QRect(0, h - m_barcodeHeight, w, m_barcodeHeight);
        // A raster smaller than the barcode height would give a part with a negative start or too
        // many rows; the intersection keeps the copy within the pixels that exist.
        part = part.intersected(raster.rect());
    }

    const Framing frame = framing(part.size());
    // Has to happen before width() and height() are read below, so that the painting and the fit
    // test use the new frame.
    if (autosizeOption() == AutosizeOption::FitFrameToContent)
        resizeFrame(clampToInt(frame.width), clampToInt(frame.height));

    // Held in 64 bits because sums such as left + frameWidth can pass the int range.
    const qint64 left = x();
    const qint64 top = y();
    const qint64 frameWidth = width();
    const qint64 frameHeight = height();
    // A symbol larger than its frame is cut off at the frame's right and lower edges.
    const qint64 drawnWidth = std::min(frame.width, frameWidth);
    const qint64 drawnHeight = std::min(frame.height, frameHeight);
    {
        const QRect area = target.rect();
        QPainter painter(&target);
        // The two strips do not overlap: for a 100 × 50 frame and a 60 × 30 symbol, the right one
        // is 40 × 50 and the lower one 60 × 20.
        if (!transparency()) {
            // An opaque frame is white where the symbol leaves it free.
            if (frame.width < frameWidth)
                painter.fillRect(clipped(left + frame.width, top, frameWidth - frame.width, frameHeight, area),
                                 Qt::white);
            if (frame.height < frameHeight)
                painter.fillRect(clipped(left, top + frame.height, drawnWidth, frameHeight - frame.height, area),
                                 Qt::white);
        }
        paintFramed(painter, QPoint(x(), y()), clipped(left, top, drawnWidth, drawnHeight, area), raster, part, frame,
                    transparency());
    }

    const bool fits = frame.width <= frameWidth && frame.height <= frameHeight;
    const bool outside = !fits || left < 0 || top < 0 || left + frameWidth > target.width()
        || top + frameHeight > target.height();
    // Replaces Ok alone, so that a more telling status is not lost.
    if (outside && status() == Status::Ok)
        setStatus(Status::OutsidePrintingArea);
    setObjectSize({width(), height()});
}

BarcodeObject::Framing BarcodeObject::framing(QSize symbol) const
{
    // A negative border counts as 0. For a 100 × 40 symbol and a border of 3, Box gives a 106 × 46
    // frame with the symbol at 3, 3. The sums are 64-bit because twice a border read from a file
    // can exceed int.
    const qint64 border = std::max(m_borderSize, 0);
    const qint64 w = symbol.width();
    const qint64 h = symbol.height();
    switch (m_border.type()) {
    case BorderKind::LeftAndRight:
        return {border, 0, w + 2 * border, h};
    case BorderKind::TopAndBottom:
        return {0, border, w, h + 2 * border};
    case BorderKind::Box:
        return {border, border, w + 2 * border, h + 2 * border};
    default:
        return {0, 0, w, h};
    }
}

void BarcodeObject::paintFramed(QPainter& painter, QPoint origin, QRect clip, const QImage& raster, QRect symbol,
                                const Framing& frame, bool onlyInk) const
{
    if (clip.isEmpty())
        return;
    // Bars are painted straight into the picture, so a thick border costs no memory.
    const qint64 symbolLeft = qint64(origin.x()) + frame.left;
    const qint64 symbolTop = qint64(origin.y()) + frame.top;
    const qint64 w = symbol.width();
    const qint64 h = symbol.height();
    // The top and bottom bars span the full frame width, corners included, and the side bars cover
    // just the symbol's height, so no two overlap. A side without a border has thickness 0, comes
    // back empty from clipped and is skipped.
    const QRect bars[] = {
        clipped(origin.x(), origin.y(), frame.width, frame.top, clip),
        clipped(origin.x(), symbolTop + h, frame.width, frame.height - frame.top - h, clip),
        clipped(origin.x(), symbolTop, frame.left, h, clip),
        clipped(symbolLeft + w, symbolTop, frame.width - frame.left - w, h, clip),
    };
    for (const QRect& bar : bars) {
        if (!bar.isEmpty())
            painter.fillRect(bar, QColor::fromRgba(ink));
    }

    const QRect shown = clipped(symbolLeft, symbolTop, w, h, clip);
    if (shown.isEmpty())
        return;
    // Where clip cuts the symbol, the source moves by the same amount: with the symbol's left edge
    // at -10 and the visible part starting at 0, copying begins 10 columns into the symbol.
    const QRect source(symbol.x() + int(shown.x() - symbolLeft), symbol.y() + int(shown.y() - symbolTop),
                       shown.width(), shown.height());
    // For a transparent object the light pixels are left out, so that what is already in the
    // picture shows between the bars.
    if (onlyInk)
        painter.drawImage(shown.topLeft(), inkOf(raster, source));
    else
        painter.drawImage(shown.topLeft(), raster, source);
}

void BarcodeObject::drawBorder(QImage& symbol)
{
    if (symbol.isNull() || m_border.type() == BorderKind::None)
        return;
    const Framing frame = framing(symbol.size());
    // A frame too large to draw leaves the symbol as it came, without a border.
    if (!isDrawablePrintArea(frame.width, frame.height))
        return;
    QImage framed(int(frame.width), int(frame.height), QImage::Format_ARGB32_Premultiplied);
    if (framed.isNull())
        return;
    // The whole image starts black and the symbol is drawn over it, so the border is whatever the
    // symbol leaves uncovered.
    framed.fill(Qt::black);
    {
        // The inner scope ends the painter before the image it paints on is moved away.
        QPainter painter(&framed);
        painter.drawImage(QPoint(int(frame.left), int(frame.top)), symbol);
    }
    symbol = std::move(framed);
}

void BarcodeObject::takeDefaultSizeWhenFitting()
{
    // A frame whose size is not tied to the content keeps that size when there is no symbol to
    // fit.
    if (autosizeOption() == AutosizeOption::FitFrameToContent)
        setDefaultSize();
}

QList<ObjectInterface::ObjectParameters> BarcodeObject::invalidProperties()
{
    QList<ObjectParameters> invalid = Object::invalidProperties();
    // When a variable supplies the content, its engine is validated instead of m_text, which is
    // then not what gets encoded.
    if (VariableContent* engine = VariableObject::variableEngine())
        invalid.append(engine->validate());
    else if (!isAcceptable(*contentValidator(), m_text))
        invalid.append(ObjectParameters::Content);
    if (!isAcceptable(*borderSizeValidator(), m_borderSize))
        invalid.append(ObjectParameters::BorderSize);
    if (!isAcceptable(*barcodeHeightValidator(), m_barcodeHeight))
        invalid.append(ObjectParameters::BarcodeHeight);
    if (!scriptValidation(VariableObject::script()))
        invalid.append(ObjectParameters::Script);
    if (!isAcceptable(*scaleValidator(), m_scale))
        invalid.append(ObjectParameters::Scale);
    return invalid;
}

void BarcodeObject::clearContentDependentStatus()
{
    // BarcodeInvalidOption is left out because it comes from the settings, which new content does
    // not change.
    switch (status()) {
    case Status::BarcodeDataTooLong:
    case Status::BarcodeDataInvalid:
    case Status::BarcodeDataInvalidCheck:
    case Status::NoContent:
        setStatus(Status::Ok);
        break;
    default:
        break;
    }
}

BarcodeObjectInterface::CodeType BarcodeObject::codeType()
{
    return isTwoDimensional(m_type.type()) ? CodeType::TwoDimensional : CodeType::Linear;
}

int BarcodeObject::scale()
{
    return m_scale;
}

void BarcodeObject::setScale(int scale)
{
    // The value is stored without a range check; invalidProperties reports one that scaleValidator
    // does not accept.
    m_scale = scale;
    updateProperties();
    settle();
}

std::unique_ptr<QIntValidator> BarcodeObject::scaleValidator()
{
    return std::make_unique<QIntValidator>(1, 20);
}

BarcodeObjectInterface::BarcodeType BarcodeObject::barcodeID()
{
    return m_type.type();
}

void BarcodeObject::setBarcodeID(BarcodeType type)
{
    // A value outside the symbology table is ignored and the present type stays.
    if (!Type::isIntValid(int(type)))
        return;
    m_type = type;
    updateProperties();
    settle();
}

int BarcodeObject::barcodeHeight()
{
    return m_barcodeHeight;
}

void BarcodeObject::setBarcodeHeight(int height)
{
    m_barcodeHeight = height;
    updateProperties();
    settle();
}

std::unique_ptr<QIntValidator> BarcodeObject::barcodeHeightValidator()
{
    // The upper limit follows the project's height, so a stored height can become invalid when the
    // project shrinks.
    return std::make_unique<QIntValidator>(5, project()->height());
}

QString BarcodeObject::content()
{
    return m_text;
}

void BarcodeObject::setContent(QString content)
{
    // A refusal of the old text says nothing about the new one. The cached symbol needs no reset
    // here, because encode compares the data itself.
    clearContentDependentStatus();
    assign(m_text, std::move(content));
    settle();
}

std::unique_ptr<QRegularExpressionValidator> BarcodeObject::contentValidator()
{
    const auto pattern = barcodeContentRegex.find(m_type.type());
    // A symbology without an entry gets an empty pattern, so the end iterator is not dereferenced.
    return std::make_unique<QRegularExpressionValidator>(
        QRegularExpression(pattern == barcodeContentRegex.end() ? QString() : pattern->second));
}

bool BarcodeObject::isInverted()
{
    return m_inverted;
}

void BarcodeObject::setInverted(bool inverted)
{
    m_inverted = inverted;
    updateProperties();
    settle();
}

BarcodeObjectInterface::BorderType BarcodeObject::borderType()
{
    return m_border.type();
}

void BarcodeObject::setBorderType(BorderType type)
{
    // Bypasses updateProperties on purpose: the border is painted around the raster, so the
    // encoded symbol stays usable.
    if (m_border.type() != type) {
        m_border = type;
        propertiesChanged();
    }
    settle();
}

int BarcodeObject::borderSize()
{
    return m_borderSize;
}

void BarcodeObject::setBorderSize(int size)
{
    // Stored unchecked as well; framing treats a negative size as 0.
    assign(m_borderSize, size);
    settle();
}

std::unique_ptr<QIntValidator> BarcodeObject::borderSizeValidator()
{
    return std::make_unique<QIntValidator>(0, 10);
}

QString BarcodeObject::script()
{
    // The base class is named explicitly because a plain script() would call this method again
    // without end. The same holds for setScript, variableType and variableEngine below.
    return VariableObject::script();
}

void BarcodeObject::setScript(QString script)
{
    VariableObject::setScript(std::move(script));
    settle();
}

ObjectInterface::PrintoutsObjectVariableType BarcodeObject::variableType()
{
    return VariableObject::variableType();
}

VariableContentInterface* BarcodeObject::variableEngine()
{
    return VariableObject::variableEngine();
}
