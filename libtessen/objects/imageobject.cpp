#include "imageobject.h"

#include "visiblepart.h"

#include "interfaces/libraryconstants.h"
#include "interfaces/limitations.h"
#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/objecttype.h"
#include "interfaces/supportedimageformats.h"
#include "project/filelookup.h"
#include "project/projectmanager.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QJsonValue>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace {

const QString keyContent = QStringLiteral("Content");

const QRgb ink = QColor(0, 0, 0, 255).rgba();

// Every picture the object makes, decoded or derived, stays within the pixels of the largest
// print area, so no project can make it allocate without bound.
bool fitsPictureCap(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width * height <= maximumPrintAreaPixels;
}

// The cap's pixels at 64 bits each, the widest pixel Qt's own image readers produce.
constexpr qint64 decodeLimitBytes = maximumPrintAreaPixels * 8;

// Qt's reader refuses, and logs, pictures above its allocation limit. The checks before each
// decode keep well-formed files below it; the limit only catches a file that decodes larger than
// its header said. It is process-wide, so it is lowered once and never raised.
void limitReaderAllocations()
{
    static const bool lowered = [] {
        const int limitMiB = int(decodeLimitBytes >> 20);
        const int current = QImageReader::allocationLimit();
        if (current == 0 || current > limitMiB)
            QImageReader::setAllocationLimit(limitMiB);
        return true;
    }();
    (void)lowered;
}

bool withinImageLimits(QSize size)
{
    return size.width() <= Limitations::maximumImageWidth() && size.height() <= Limitations::maximumImageHeight()
        && qint64(size.width()) * size.height() <= Limitations::maximumImageSize();
}

// A picture is decoded only when its header gives a size and that size fits the cap.
QImage readBounded(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || !fitsPictureCap(size.width(), size.height()))
        return {};
    const QImage::Format format = reader.imageFormat();
    const qint64 bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    if (qint64(size.width()) * size.height() * bitsPerPixel / 8 > decodeLimitBytes)
        return {};
    limitReaderAllocations();
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

QImage readFile(const QString& path)
{
    // An empty name would make Qt's file engine log.
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    return readBounded(reader);
}

// Null unless the data is a PNG within the image limits.
QImage readPng(QByteArray bytes)
{
    // libpng reports data without the signature on the standard error.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || !withinImageLimits(size))
        return {};
    return readBounded(reader);
}

// A dot with between shortest and longest characters after it ends an image file name.
bool endsWithFormatName(const QString& text)
{
    const qsizetype length = text.size();
    const qsizetype shortest = SupportedImageFormats::instance().minLengthOfFormatExtension();
    const qsizetype longest = SupportedImageFormats::instance().maxLengthOfFormatExtension();
    for (qsizetype i = shortest; i <= std::min(length - 1, longest); ++i) {
        if (text.at(length - 1 - i) == u'.')
            return true;
    }
    return false;
}

// Black pixels of the picture as opaque ink, every other pixel transparent.
QImage inkOf(const QImage& picture)
{
    QImage mask = picture.createMaskFromColor(ink, Qt::MaskInColor);
    mask.setColorTable({qRgba(0, 0, 0, 0), ink});
    return mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The part of the picture stretched to the frame, sampled at pixel centres; exact for frames of
// any size, where Qt's fixed-point scaling drifts.
QImage scaledPart(const QImage& picture, QSize frame, QRect part)
{
    QImage result(part.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<int> columns(size_t(part.width()));
    for (int i = 0; i < part.width(); ++i)
        columns[size_t(i)] = int((2 * qint64(part.x() + i) + 1) * picture.width() / (2 * qint64(frame.width())));
    for (int row = 0; row < part.height(); ++row) {
        const qint64 sourceRow = (2 * qint64(part.y() + row) + 1) * picture.height() / (2 * qint64(frame.height()));
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(int(sourceRow)));
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(row));
        for (int i = 0; i < part.width(); ++i)
            line[i] = source[columns[size_t(i)]];
    }
    return result;
}

}

ImageObject::ImageObject(ObjectToProjectInterface* project)
    : Object(project, PrintoutsObject::Image)
{
}

ImageObject::~ImageObject() = default;

bool ImageObject::setProperties(QJsonObject json)
{
    bool accepted = Object::setProperties(json);

    const QJsonValue content = json.value(ObjectType(type()).toString()).toObject().value(keyContent);
    if (!content.isString()) {
        m_imageFile.clear();
        accepted = false;
    } else {
        const QString text = content.toString();
        if (text.isEmpty()) {
            // What an object without a picture writes: applied to one that has a picture, as
            // undo does, it must take the picture away again.
            clearPicture();
        } else if (text.size() > SupportedImageFormats::instance().minLengthOfFormatExtension()) {
            if (endsWithFormatName(text)) {
                useImageFile(text);
            } else {
                // The data replaces a file the object had: the JSON holds one or the other.
                m_imageFile.clear();
                m_resolvedPath.clear();
                m_content = text;
                QImage picture = readPng(QByteArray::fromBase64(text.toUtf8()));
                // Data that is no picture keeps the picture there was.
                if (!picture.isNull())
                    m_inlinePicture = picture;
                loadImage(picture);
            }
        }
    }

    if (!accepted)
        setStatus(ObjectStatus::DataCorruption);
    return accepted;
}

QJsonObject ImageObject::writeJson()
{
    QJsonObject json = Object::writeJson();
    json.insert(ObjectType(type()).toString(),
                QJsonObject{{keyContent, m_imageFile.isEmpty() ? m_content : m_imageFile}});
    return json;
}

bool ImageObject::drawsOutsideState() const
{
    return owningProject()->mode() == ProjectMode::Editor;
}

void ImageObject::followOutsideState()
{
    // The drawing reads the file again; only a file other than the one last read changes it.
    if (!m_content.isEmpty())
        return;
    const QString path = ProjectManager::absolutePath(project()->imagesDirectoryPath(), m_imageFile);
    if (path != m_resolvedPath || FileLookup::fileStamp(path) != m_fileStamp)
        drawingChanged();
}

QString ImageObject::followedFiles()
{
    if (!drawsOutsideState() || !m_content.isEmpty())
        return {};
    return QStringLiteral("picture\n") + m_imageFile;
}

QByteArray ImageObject::followedStamp()
{
    const QString path = ProjectManager::absolutePath(project()->imagesDirectoryPath(), m_imageFile);
    return path.toUtf8() + '\n' + FileLookup::fileStamp(path);
}

void ImageObject::render(QImage& target)
{
    if (target.isNull())
        return;

    // The editor shows a changed file at once, and prepares inline data again for the frame as a
    // load of the object prepares it; the printer keeps the picture made when the properties were set.
    if (project()->mode() == ProjectMode::Editor) {
        if (m_content.isEmpty())
            readFileAgain();
        else if (!m_inlinePicture.isNull())
            loadImage(m_inlinePicture);
        else
            m_outside = false;
    }

    if (status() == ObjectStatus::Ok && m_outside)
        setStatus(ObjectStatus::OutsidePrintingArea);

    // Only the part inside the frame is ever drawn, in frame coordinates here.
    const QRect shown = visiblePart(x(), y(), width(), height(), target.width(), target.height())
                            .intersected(QRect(m_imageOffset, m_image.size()));
    if (shown.isEmpty())
        return;
    QPainter painter(&target);
    painter.drawImage(QPoint(int(qint64(x()) + shown.x()), int(qint64(y()) + shown.y())), m_image,
                      shown.translated(-m_imageOffset));
}

void ImageObject::readFileAgain()
{
    // The file is looked up anew, as a load looks it up: another file of the name may have come
    // nearer, or the file may be gone.
    const QString path = ProjectManager::absolutePath(project()->imagesDirectoryPath(), m_imageFile);
    if (path != m_resolvedPath) {
        // What a load of the object gives: the picture of the file found, or none, and its status.
        m_image = QImage();
        m_imageOffset = QPoint();
        setImageFile(m_imageFile);
    } else if (const QByteArray stamp = FileLookup::fileStamp(path); stamp != m_fileStamp) {
        // The file rewritten may now lie beyond the image limits, or within them again.
        m_fileStamp = stamp;
        propertiesChanged();
        settle();
    }
    QImage picture = readFile(m_resolvedPath);
    if (!picture.isNull()) {
        loadImage(picture);
        return;
    }
    // No file, or one that does not read: a load of the object has no picture.
    m_image = QImage();
    m_imageOffset = QPoint();
    m_outside = false;
}

QList<ObjectInterface::ObjectParameters> ImageObject::invalidProperties()
{
    QList<ObjectParameters> invalid = Object::invalidProperties();
    if (m_content.isEmpty()
        && !imageFileValidation(ProjectManager::absolutePath(project()->imagesDirectoryPath(), m_imageFile)))
        invalid.append(ObjectParameters::ImageFile);
    return invalid;
}

ObjectInterface::ObjectStatus ImageObject::standingFault()
{
    // Inline data has no file to miss.
    if (!m_content.isEmpty())
        return ObjectStatus::Ok;
    const QString path = ProjectManager::absolutePath(project()->imagesDirectoryPath(), m_imageFile);
    if (path.isEmpty())
        return ObjectStatus::NoImage;
    const QSize size = QImageReader(path).size();
    return size.isValid() && !withinImageLimits(size) ? ObjectStatus::TooBigImage : ObjectStatus::Ok;
}

QString ImageObject::imageFile()
{
    return m_imageFile;
}

void ImageObject::setImageFile(QString fileName)
{
    useImageFile(std::move(fileName));
    settle();
}

void ImageObject::useImageFile(QString fileName)
{
    propertiesChanged();
    // The file replaces inline data the object had: the JSON holds one or the other.
    m_content.clear();
    m_inlinePicture = QImage();
    m_imageFile = std::move(fileName);
    m_resolvedPath = ProjectManager::absolutePath(project()->imagesDirectoryPath(), m_imageFile);
    m_fileStamp = FileLookup::fileStamp(m_resolvedPath);
    // A missing file or one beyond the limits keeps the picture there was.
    if (m_resolvedPath.isEmpty())
        return;
    QImageReader reader(m_resolvedPath);
    const QSize size = reader.size();
    if (size.isValid() && !withinImageLimits(size))
        return;
    QImage picture = readBounded(reader);
    loadImage(picture);
}

void ImageObject::clearPicture()
{
    propertiesChanged();
    m_imageFile.clear();
    m_resolvedPath.clear();
    m_fileStamp.clear();
    m_content.clear();
    m_inlinePicture = QImage();
    m_image = QImage();
    m_imageOffset = QPoint();
    m_outside = false;
}

void ImageObject::setContent(QString base64Png)
{
    assign(m_content, std::move(base64Png));
    settle();
}

void ImageObject::loadImage(QImage& source)
{
    m_outside = false;
    // A picture beyond the cap is treated as no picture.
    if (source.isNull() || !fitsPictureCap(source.width(), source.height()))
        return;

    QImage picture = source;
    if (picture.hasAlphaChannel()) {
        // Transparent parts become white, so they never print.
        QImage flat(picture.size(), QImage::Format_ARGB32_Premultiplied);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.setOpacity(1.0);
        painter.drawImage(0, 0, picture);
        painter.end();
        picture = flat;
    }
    picture = picture.convertToFormat(QImage::Format_Mono);

    const QTransform turn = QTransform().rotate(rotationAngle());
    if (!turn.isIdentity()) {
        const QRect turned = turn.mapRect(QRectF(picture.rect())).toAlignedRect();
        if (!fitsPictureCap(turned.width(), turned.height()))
            return;
        picture = picture.transformed(turn, Qt::FastTransformation);
    }
    const QImage inked = inkOf(picture);

    // A frame beyond the cap keeps only its part inside the print area.
    const auto keptPart = [this](QSize frame) {
        if (frame.isEmpty())
            return QRect();
        if (fitsPictureCap(frame.width(), frame.height()))
            return QRect(QPoint(0, 0), frame);
        const QRect part
            = visiblePart(x(), y(), frame.width(), frame.height(), project()->width(), project()->height());
        return fitsPictureCap(part.width(), part.height()) ? part : QRect();
    };

    const QSize frame(width(), height());
    QRect part;
    switch (autosizeOption()) {
    case AutosizeOption::FitFrameToContent:
        resizeFrame(inked.width(), inked.height());
        reachIntoArea();
        m_image = inked;
        break;
    case AutosizeOption::FitContentToFrame:
        part = keptPart(frame);
        if (part.isEmpty()) {
            m_image = QImage();
        } else if (part.size() == frame) {
            m_image = inked.scaled(frame, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        } else {
            m_image = scaledPart(inked, frame, part);
        }
        break;
    case AutosizeOption::WithoutScaling: {
        part = keptPart(frame);
        m_image = QImage();
        if (!part.isEmpty()) {
            // White where the picture has no ink; the picture is cut at the frame.
            m_image = QImage(part.size(), QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::white);
            const QRect inkPart = inked.rect().intersected(part);
            if (!inkPart.isEmpty()) {
                QPainter painter(&m_image);
                painter.drawImage(inkPart.topLeft() - part.topLeft(), inked, inkPart);
            }
        }
        if (frame.width() < inked.width() || frame.height() < inked.height())
            m_outside = true;
        break;
    }
    }
    m_imageOffset = part.topLeft();

    const qint64 left = x();
    const qint64 top = y();
    if (left + width() > project()->width() || top + height() > project()->height() || left < 0 || top < 0)
        m_outside = true;
}

bool ImageObject::imageFileValidation(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QSize size = QImageReader(path).size();
    return !size.isValid() || withinImageLimits(size);
}
