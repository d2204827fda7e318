#include "shapeobject.h"

#include "drawingsurfaces.h"
#include "pixelrows.h"
#include "projectdrawingstore.h"
#include "visiblepart.h"

#include "interfaces/enumtexts.h"
#include "interfaces/isint.h"
#include "interfaces/objecttoprojectinterface.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {
using Shape = ShapeObjectInterface::ShapeType;

constexpr EnumTextTable<Shape, 4> texts{{
    {Shape::Rectangle, QLatin1String("Rectangle")},
    {Shape::Ellipse, QLatin1String("Ellipse")},
    {Shape::Line, QLatin1String("Line")},
    {Shape::Polygon, QLatin1String("Polygon")},
}};

// The largest frame painted whole when only a part of it shows.
constexpr qint64 wholeFramePixels = qint64(1) << 22;

const QString keyType = QStringLiteral("Type");
const QString keyLineWidth = QStringLiteral("LineWidth");
const QString keyIsFilled = QStringLiteral("IsFilled");
const QString keyIsInvert = QStringLiteral("IsInvert");

constexpr QRgb inkPixel = 0xff000000;

// The line widths the validator accepts, read without making one when settling.
constexpr int lineWidthLeast = 1;
constexpr int lineWidthMost = 30;

// Qt refuses, and logs, pen widths below 0 or from 2^15 on. Files may hold such widths;
// validate() reports them.
QPen linePen(int lineWidth)
{
    QPen pen;
    pen.setWidth(std::clamp(lineWidth, 0, (1 << 15) - 1));
    return pen;
}

// A shape's picture holds only clear and opaque pixels (no antialiasing), so drawing it over a
// premultiplied target only copies its opaque pixels.
TESSEN_PIXEL_LOOP void copyOpaquePixels(QImage& target, const QImage& picture, QPoint position)
{
    const QRect covered = QRect(position, picture.size()).intersected(target.rect());
    const uchar* const pictureBits = picture.constBits();
    const qsizetype pictureStride = picture.bytesPerLine();
    forEachPixelRow(target, covered, [&](QRgb* to, int row, int width) {
        const auto* from = reinterpret_cast<const QRgb*>(pictureBits + (row - position.y()) * pictureStride)
            + (covered.left() - position.x());
        for (int column = 0; column < width; ++column)
            to[column] = qAlpha(from[column]) != 0 ? from[column] : to[column];
    });
}
}

ShapeObject::ObjectType::ObjectType(ShapeType type)
    : m_type(type)
{
}

ShapeObject::ObjectType::ObjectType(const QString& text)
    : m_type(enumFromText(texts, text).value_or(Shape::Line))
{
}

QString ShapeObject::ObjectType::toString() const
{
    return textFromEnum(texts, m_type).value_or(QString());
}

bool ShapeObject::ObjectType::isStringValid(const QString& text)
{
    return isEnumText(texts, text);
}

ShapeObject::ShapeObject(ObjectToProjectInterface* project)
    : Object(project, PrintoutsObject::Shape)
{
    m_drawnRotation = rotationAngle();
    setAutosizeOption(AutosizeOption::FitContentToFrame);
    resizeFrame(project->height(), project->height());
}

ShapeObject::~ShapeObject() = default;

bool ShapeObject::setProperties(QJsonObject json)
{
    bool accepted = Object::setProperties(json);

    const QJsonObject shape = json.value(json.value(keyType).toString()).toObject();
    const QJsonValue type = shape.value(keyType);
    const QJsonValue lineWidth = shape.value(keyLineWidth);
    const QJsonValue filled = shape.value(keyIsFilled);
    const QJsonValue inverted = shape.value(keyIsInvert);
    accepted = isInt(lineWidth) && filled.isBool() && inverted.isBool() && ObjectType::isStringValid(type.toString())
        && accepted;

    m_lineWidth = lineWidth.toInt(m_lineWidth);
    m_filled = filled.toBool(m_filled);
    m_inverted = inverted.toBool(m_inverted);
    m_shapeType = ObjectType(type.toString(m_shapeType.toString()));

    // The loaded size already belongs to the loaded angle.
    m_drawnRotation = rotationAngle();
    createShapeImage();

    if (!accepted)
        setStatus(ObjectStatus::DataCorruption);
    return accepted;
}

QJsonObject ShapeObject::writeJson()
{
    QJsonObject json = Object::writeJson();
    json.insert(json.value(keyType).toString(),
                QJsonObject{
                    {keyType, m_shapeType.toString()},
                    {keyLineWidth, m_lineWidth},
                    {keyIsFilled, m_filled},
                    {keyIsInvert, m_inverted},
                });
    return json;
}

void ShapeObject::setTransparency(bool transparent)
{
    // An opaque frame would invert as a whole block.
    if (!transparent)
        assign(m_inverted, false);
    Object::setTransparency(transparent);
}

void ShapeObject::render(QImage& target)
{
    if (target.isNull())
        return;

    preparePicture();
    const bool editor = project()->mode() == ProjectMode::Editor;
    const int areaWidth = project()->width();
    const int areaHeight = project()->height();
    if (!editor || QRect(0, 0, areaWidth, areaHeight).contains(target.rect())) {
        if (!m_shapeImage.isNull())
            drawPicture(target, m_shapeImage, m_shapeImageOffset);
        return;
    }

    // A preview moves the object into a picture that may be larger than the print area; what it
    // shows is drawn in pieces no larger than the print area.
    const QRect shown = visiblePart(x(), y(), m_shapeImageFrame.width(), m_shapeImageFrame.height(), target.width(),
                                    target.height());
    const int pieceWidth = std::max(areaWidth, 1);
    const int pieceHeight = std::max(areaHeight, 1);
    for (int top = shown.top(); top <= shown.bottom(); top += pieceHeight) {
        for (int left = shown.left(); left <= shown.right(); left += pieceWidth) {
            const QRect piece = QRect(left, top, pieceWidth, pieceHeight).intersected(shown);
            QImage picture;
            paintPicture(piece, picture);
            drawPicture(target, picture, piece.topLeft());
        }
    }
}

void ShapeObject::preparePicture()
{
    // The printer keeps the picture made when the properties were set.
    if (project()->mode() == ProjectMode::Editor)
        createShapeImage();

    if (status() == ObjectStatus::Ok && m_outside)
        setStatus(ObjectStatus::OutsidePrintingArea);
}

QPoint ShapeObject::preparedPictureCorner()
{
    return QPoint(x(), y()) + m_shapeImageOffset;
}

QList<ObjectInterface::ObjectParameters> ShapeObject::invalidProperties()
{
    QList<ObjectParameters> invalid = Object::invalidProperties();
    if (m_lineWidth < lineWidthLeast || m_lineWidth > lineWidthMost)
        invalid.append(ObjectParameters::LineWidth);
    return invalid;
}

ShapeObjectInterface::ShapeType ShapeObject::shapeType()
{
    return m_shapeType.type();
}

void ShapeObject::setShapeType(ShapeType type)
{
    if (m_shapeType.type() != type) {
        m_shapeType = type;
        propertiesChanged();
    }
    createShapeImage();
    settle();
}

int ShapeObject::lineWidth()
{
    return m_lineWidth;
}

void ShapeObject::setLineWidth(int width)
{
    assign(m_lineWidth, width);
    settle();
}

std::unique_ptr<QIntValidator> ShapeObject::lineWidthValidator()
{
    return std::make_unique<QIntValidator>(lineWidthLeast, lineWidthMost);
}

bool ShapeObject::isFilled()
{
    return m_filled;
}

void ShapeObject::setFilled(bool filled)
{
    assign(m_filled, filled);
    settle();
}

bool ShapeObject::isInverted()
{
    return m_inverted;
}

void ShapeObject::setInverted(bool inverted)
{
    assign(m_inverted, inverted);
    settle();
}

void ShapeObject::setInversion(bool inverted)
{
    assign(m_inverted, inverted);
}

void ShapeObject::settleFrame()
{
    if (m_drawnRotation != rotationAngle()) {
        const qint64 turn = std::abs(qint64(rotationAngle()) - m_drawnRotation);
        if (turn == 90 || turn == 270)
            resizeFrame(height(), width());
        m_drawnRotation = rotationAngle();
    }

    // A thick line grows its frame first, so the picture of this rebuild already fills the frame
    // that the project now holds: the same in the editor and in the printer, before and after a
    // save and load.
    if (m_shapeType.type() == Shape::Line && (width() < m_lineWidth || height() < m_lineWidth))
        resizeFrame(std::max(width(), m_lineWidth), std::max(height(), m_lineWidth));
}

void ShapeObject::createShapeImage()
{
    m_outside = false;
    settleFrame();
    const int frameWidth = width();
    const int frameHeight = height();

    m_shapeImageFrame = QSize(frameWidth, frameHeight);
    const QRect part
        = visiblePart(x(), y(), frameWidth, frameHeight, project()->width(), project()->height());
    m_shapeImageOffset = part.topLeft();
    // The editor asks for the picture at every render; most shapes have not changed since.
    const ShapePictureInputs inputs = pictureInputs(part);
    if (m_shapeImageInputs != inputs) {
        ProjectDrawingStore* store = drawingStore();
        ShapePictures* shared = store ? store->shapePictures() : nullptr;
        const QImage alike = shared ? shared->find(inputs) : QImage();
        if (!alike.isNull()) {
            m_shapeImage = alike;
        } else {
            if (shared && m_shapeImageInputs)
                shared->release(*m_shapeImageInputs, m_shapeImage);
            paintPicture(part, m_shapeImage);
            if (shared)
                shared->keep(inputs, m_shapeImage);
        }
        m_shapeImageInputs = inputs;
    }

    const qint64 left = x();
    const qint64 top = y();
    m_outside = left + width() > project()->width() || top + height() > project()->height() || left < 0 || top < 0;
}

ShapePictureInputs ShapeObject::pictureInputs(const QRect& part)
{
    return {m_shapeType.type(), m_lineWidth, m_filled, transparency(), rotationAngle(), QSize(width(), height()), part};
}

void ShapeObject::paintPicture(QRect part, QImage& result)
{
    if (part.isEmpty()) {
        result = QImage();
        return;
    }
    std::optional<DrawingSurfaces> ownSurfaces;
    ShapeBoard& kept = DrawingSurfaces::of(drawingStore(), ownSurfaces).shapeBoard();
    QImage own;
    QImage& board = kept.surface(part.size(), own);
    if (board.isNull()) {
        result = QImage();
        return;
    }
    const QRect picture(QPoint(0, 0), part.size());
    const QRgb background = transparency() ? 0x00000000 : 0xffffffff;
    fillPixels(board, picture, background);
    if (!fillBlocks(board, part))
        paintWithPainter(kept, board, part);
    if (&board == &own)
        result = own;
    else
        copyIntoKept(board, picture, result);
}

bool ShapeObject::fillBlocks(QImage& board, QRect part)
{
    const int w = width();
    const int h = height();
    const QRect picture(QPoint(0, 0), part.size());
    // A rectangle of the frame, in frame coordinates; only the part is kept.
    const auto block = [&](const QRect& rectangle) {
        if (!rectangle.isEmpty())
            fillPixels(board, rectangle.translated(-part.topLeft()).intersected(picture), inkPixel);
    };
    switch (m_shapeType.type()) {
    case Shape::Rectangle:
        if (m_filled) {
            block(QRect(0, 0, w, h));
        } else {
            // The outline grows inwards one ring of pixels at a time: rows at the top and the
            // bottom, columns at the sides. Rings past the middle would only cover what is
            // already black, and a width read from a file can be huge.
            const int rings = std::min(m_lineWidth, (std::min(w, h) + 1) / 2);
            block(QRect(0, 0, w, rings));
            block(QRect(0, h - rings, w, rings));
            block(QRect(0, rings, rings, h - 2 * rings));
            block(QRect(w - rings, rings, rings, h - 2 * rings));
        }
        return true;
    case Shape::Line:
        // A line as thick as its frame is the frame.
        if (w != m_lineWidth && h != m_lineWidth)
            return false;
        block(QRect(0, 0, w, h));
        return true;
    case Shape::Polygon:
    case Shape::None:
        // Nothing is drawn.
        return true;
    case Shape::Ellipse:
        return false;
    }
    return false;
}

void ShapeObject::paintWithPainter(ShapeBoard& kept, QImage& board, QRect part)
{
    const QRect picture(QPoint(0, 0), part.size());
    // Qt rasterises a stroke that the clip or the device's edge cuts from where the cut falls, so a
    // frame reaching out of the print area would show other pixels than the same frame inside it:
    // such a frame is painted whole, clipped to itself, and its part copied.
    const QRect frame(0, 0, width(), height());
    if (part != frame && qint64(frame.width()) * frame.height() <= wholeFramePixels) {
        QImage whole(frame.size(), QImage::Format_ARGB32_Premultiplied);
        if (!whole.isNull()) {
            whole.fill(transparency() ? 0x00000000 : 0xffffffff);
            QPainter painter(&whole);
            painter.setClipRect(frame);
            paintShape(painter, frame.width(), frame.height());
            painter.end();
            for (int row = 0; row < picture.height(); ++row)
                std::copy_n(reinterpret_cast<const QRgb*>(whole.constScanLine(part.y() + row)) + part.x(),
                            picture.width(), reinterpret_cast<QRgb*>(board.scanLine(row)));
            return;
        }
    }
    std::optional<QPainter> ownPainter;
    QPainter* painter = &kept.painter(board, ownPainter);
    // Qt cuts lines to the clip before drawing them, so the clip must be the picture's own edge
    // for the same pixels as on a picture of exactly that size.
    painter->setClipRect(picture);
    // Drawn in frame coordinates; only the part is kept.
    painter->translate(-part.topLeft());
    paintShape(*painter, width(), height());
}

void ShapeObject::drawPicture(QImage& target, const QImage& picture, QPoint offset)
{
    // In the printer the object may have moved since the picture was made; 64-bit keeps far moves safe.
    const qint64 left = qint64(x()) + offset.x();
    const qint64 top = qint64(y()) + offset.y();
    if (left >= target.width() || top >= target.height() || left + picture.width() <= 0
        || top + picture.height() <= 0)
        return;
    const QPoint position{int(left), int(top)};

    if (!m_inverted) {
        if (target.format() == QImage::Format_ARGB32_Premultiplied
            && picture.format() == QImage::Format_ARGB32_Premultiplied) {
            copyOpaquePixels(target, picture, position);
            return;
        }
        QPainter painter(&target);
        painter.drawImage(position, picture);
        return;
    }

    // White where the target has nothing, so the inversion inks blank ground.
    QImage inverse(picture.size(), QImage::Format_ARGB32_Premultiplied);
    inverse.fill(Qt::white);
    {
        const QRect under = QRect(position, picture.size()).intersected(target.rect());
        QPainter painter(&inverse);
        painter.drawImage(under.topLeft() - position, target, under);
    }
    inverse.invertPixels(QImage::InvertRgb);
    {
        // Keeps the inverted pixels only where the shape picture is opaque.
        QPainter painter(&inverse);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(QPoint(0, 0), picture);
    }
    QPainter painter(&target);
    painter.drawImage(position, inverse);
}

void ShapeObject::paintShape(QPainter& painter, int w, int h)
{
    switch (m_shapeType.type()) {
    case Shape::Ellipse: {
        painter.setPen(linePen(m_lineWidth));
        if (m_filled)
            painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
        // The pen straddles the outline, so the rectangle moves in by half the width.
        QRect bounds(m_lineWidth / 2, m_lineWidth / 2, w, h);
        if (m_lineWidth == 1) {
            bounds.setWidth(bounds.width() - 1);
            bounds.setHeight(bounds.height() - 1);
        } else {
            bounds.setWidth(bounds.width() - 2 * bounds.x());
            bounds.setHeight(bounds.height() - 2 * bounds.y());
        }
        painter.drawEllipse(bounds);
        break;
    }
    case Shape::Line:
        painter.setPen(linePen(m_lineWidth));
        if (rotationAngle() == 90 || rotationAngle() == 270)
            painter.drawLine(0, h, w, 0);
        else
            painter.drawLine(0, 0, w, h);
        break;
    case Shape::Rectangle:
    case Shape::Polygon:
    case Shape::None:
        break;
    }
}
