// The editor pictures of ProjectManager: the composed project, object previews and the ink count.
#include "projectmanager.h"

#include "interfaces/libraryconstants.h"
#include "objects/pixelrows.h"
#include "objects/shapeobject.h"
#include "objects/textobject.h"
#include "filelookup.h"
#include "partialredraw.h"
#include "projectmanagertimeengine.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr QRgb ink = 0xff000000;

ShapeObject* asShape(Object* object)
{
    return object->type() == ObjectInterface::PrintoutsObject::Shape ? dynamic_cast<ShapeObject*>(object) : nullptr;
}

// White, or red, yellow or green for an error, a warning or an object every user may edit.
QColor statusTint(Object* object)
{
    const int status = int(object->status());
    if (status < 0)
        return Qt::red;
    if (status > 0)
        return Qt::yellow;
    if (object->isEditableByAll())
        return Qt::green;
    return Qt::white;
}

bool isTinted(Object* object)
{
    return object->status() != ObjectInterface::ObjectStatus::Ok || object->isEditableByAll();
}

// The tint as the premultiplied pixel a picture filled with it holds.
QRgb tintPixel(const QColor& tint)
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(tint);
    return reinterpret_cast<const QRgb*>(pixel.constBits())[0];
}

// The few tints the render uses, each worked out once.
QRgb cachedTintPixel(const QColor& tint)
{
    thread_local std::vector<std::pair<QRgb, QRgb>> known;
    const QRgb colour = tint.rgba();
    for (const auto& [key, pixel] : known) {
        if (key == colour)
            return pixel;
    }
    known.emplace_back(colour, tintPixel(tint));
    return known.back().second;
}

// Turns a region of the scratch picture into the object's tile: ink stays, all else takes the tint.
TESSEN_PIXEL_LOOP void tintAroundInk(QImage& scratch, const QRect& region, QRgb tint)
{
    forEachPixelRow(scratch, region, [tint](QRgb* pixels, int, int width) {
        for (int column = 0; column < width; ++column)
            pixels[column] = pixels[column] == ink ? ink : tint;
    });
}

// Calls compose with the pixel function giving, for whether a tile pixel is ink and the buffer's
// pixel under it, the composed pixel, where the mode and tint make that a per-pixel choice, giving
// the pixels QPainter would give. False, calling nothing, for every other case.
template<typename Compose>
bool withPixelComposition(QRgb tint, QPainter::CompositionMode mode, Compose compose)
{
    switch (mode) {
    case QPainter::CompositionMode_Source:
        return compose([tint](bool inked, QRgb) { return inked ? ink : tint; });
    case QPainter::CompositionMode_SourceOver:
        // Clear tile pixels leave the buffer as it is.
        if (qAlpha(tint) != 0)
            return false;
        return compose([](bool inked, QRgb under) { return inked ? ink : under; });
    case QPainter::CompositionMode_Plus:
        // Channels add up to at most full: ink makes what lies under it opaque, clear pixels add nothing.
        if (qAlpha(tint) != 0)
            return false;
        return compose([](bool inked, QRgb under) { return inked ? under | ink : under; });
    default:
        return false;
    }
}

// Composes the tile of the scratch region into the buffer pixel by pixel where the mode and tint
// allow, clearing the region of the scratch picture on the way. False for every other case.
TESSEN_PIXEL_LOOP bool composeDirectly(QImage& scratch, QImage& buffer, const QRect& region, QRgb tint, QPainter::CompositionMode mode)
{
    return withPixelComposition(tint, mode, [&](auto pixel) {
        uchar* const toBits = buffer.bits();
        const qsizetype toStride = buffer.bytesPerLine();
        forEachPixelRow(scratch, region, [&](QRgb* from, int row, int width) {
            auto* to = reinterpret_cast<QRgb*>(toBits + row * toStride) + region.left();
            for (int column = 0; column < width; ++column) {
                to[column] = pixel(from[column] == ink, to[column]);
                from[column] = 0;
            }
        });
        return true;
    });
}

// Composes the tile that the picture, drawn with its corner at the position on the clear scratch
// picture, would make in the buffer's region straight from the picture: the same pixels, without
// the scratch picture's round trip. False where composeDirectly would be false.
TESSEN_PIXEL_LOOP bool composePictureDirectly(const QImage& picture, QPoint position, QImage& buffer, const QRect& region, QRgb tint, QPainter::CompositionMode mode)
{
    return withPixelComposition(tint, mode, [&](auto pixel) {
        const uchar* const pictureBits = picture.constBits();
        const qsizetype pictureStride = picture.bytesPerLine();
        forEachPixelRow(buffer, region, [&](QRgb* to, int row, int width) {
            // The columns of the row that the picture covers: [first, last).
            const int pictureRow = row - position.y();
            int first = width;
            int last = width;
            if (pictureRow >= 0 && pictureRow < picture.height()) {
                first = std::clamp(position.x() - region.left(), 0, width);
                last = std::clamp(position.x() + picture.width() - region.left(), first, width);
            }
            for (int column = 0; column < first; ++column)
                to[column] = pixel(false, to[column]);
            if (first < last) {
                const auto* from = reinterpret_cast<const QRgb*>(pictureBits + pictureRow * pictureStride)
                    + (region.left() + first - position.x());
                for (int column = first; column < last; ++column)
                    to[column] = pixel(from[column - first] == ink, to[column]);
            }
            for (int column = last; column < width; ++column)
                to[column] = pixel(false, to[column]);
        });
        return true;
    });
}

// Composes the tile of the kept ink (255 where inked) at the region's corner into the buffer's
// region pixel by pixel where the mode and tint allow. False for every other case.
TESSEN_PIXEL_LOOP bool composeInkDirectly(const QImage& kept, QImage& buffer, const QRect& region, QRgb tint, QPainter::CompositionMode mode)
{
    return withPixelComposition(tint, mode, [&](auto pixel) {
        forEachPixelRow(buffer, region, [&](QRgb* to, int row, int width) {
            const uchar* from = kept.constScanLine(row - region.top());
            for (int column = 0; column < width; ++column)
                to[column] = pixel(from[column] != 0, to[column]);
        });
        return true;
    });
}

// The tile of the kept ink into the scratch picture's region: ink, the tint everywhere else.
TESSEN_PIXEL_LOOP void tileFromInk(const QImage& kept, QImage& scratch, const QRect& region, QRgb tint)
{
    forEachPixelRow(scratch, region, [&](QRgb* to, int row, int width) {
        const uchar* from = kept.constScanLine(row - region.top());
        for (int column = 0; column < width; ++column)
            to[column] = from[column] != 0 ? ink : tint;
    });
}

// What the object drew in the scratch picture's region, 255 where it inked.
TESSEN_PIXEL_LOOP void keepInk(QImage& scratch, const QRect& region, QImage& kept)
{
    if (kept.size() != region.size() || kept.format() != QImage::Format_Grayscale8 || !kept.isDetached())
        kept = QImage(region.size(), QImage::Format_Grayscale8);
    forEachPixelRow(scratch, region, [&](QRgb* from, int row, int width) {
        uchar* to = kept.scanLine(row - region.top());
        for (int column = 0; column < width; ++column)
            to[column] = from[column] == ink ? 255 : 0;
    });
}

// The premultiplied picture over opaque white, as QPainter draws it: every channel gains what the
// alpha leaves uncovered.
TESSEN_PIXEL_LOOP void overWhite(const QImage& picture, QImage& result, const QRect& region)
{
    const QRect clipped = region.intersected(picture.rect());
    const uchar* const fromBits = picture.constBits();
    const qsizetype fromStride = picture.bytesPerLine();
    forEachPixelRow(result, clipped, [&](QRgb* to, int row, int width) {
        const auto* from = reinterpret_cast<const QRgb*>(fromBits + row * fromStride) + clipped.left();
        for (int column = 0; column < width; ++column)
            to[column] = from[column] + (255 - qAlpha(from[column])) * 0x01010101u;
    });
}

// Calls take with the parts of region outside other: none, or up to four bands.
template<typename Take>
void forEachPartOutside(const QRect& region, const QRect& other, const Take& take)
{
    const QRect common = region.intersected(other);
    if (common.isEmpty()) {
        take(region);
        return;
    }
    if (common.top() > region.top())
        take(QRect(region.left(), region.top(), region.width(), common.top() - region.top()));
    if (common.bottom() < region.bottom())
        take(QRect(region.left(), common.bottom() + 1, region.width(), region.bottom() - common.bottom()));
    if (common.left() > region.left())
        take(QRect(region.left(), common.top(), common.left() - region.left(), common.height()));
    if (common.right() < region.right())
        take(QRect(common.right() + 1, common.top(), region.right() - common.right(), common.height()));
}

qint64 totalArea(const std::vector<QRect>& regions)
{
    qint64 total = 0;
    for (const QRect& region : regions)
        total += qint64(region.width()) * region.height();
    return total;
}

QPainter::CompositionMode compositionFor(Object* object, ShapeObject* shape)
{
    const bool transparent = object->transparency();
    if (shape)
        return shape->isInverted() || !transparent ? QPainter::CompositionMode_Source
                                                   : QPainter::CompositionMode_SourceOver;
    if (!transparent)
        return QPainter::CompositionMode_Source;
    return isTinted(object) ? QPainter::CompositionMode_DestinationAtop : QPainter::CompositionMode_Plus;
}

// The tint pixel and the composition mode of the object's tile, for its current status.
std::pair<QRgb, QPainter::CompositionMode> tileComposition(Object* object)
{
    ShapeObject* shape = asShape(object);
    QColor tint = statusTint(object);
    const bool opaqueShape = shape && (shape->isInverted() || !object->transparency());
    if (tint != QColor(Qt::white))
        tint.setAlpha(127);
    else
        tint.setAlpha(opaqueShape ? 255 : 0);
    return {cachedTintPixel(tint), compositionFor(object, shape)};
}

}

void ProjectManager::refreshObjectsContent()
{
    // One moment: every text asks the same folders for its font.
    const FileLookupBatch lookups;
    setClockToNow();
    refreshObjectsContent({RenderMode::Full});
}

void ProjectManager::setClockToNow()
{
    if (m_standing == Standing::Open)
        ProjectManagerTimeEngine::instance().setTimeToNow();
}

QImage ProjectManager::blankBufferImage() const
{
    if (m_open->imageBuffers.isEmpty())
        return {};
    QImage image(m_open->imageBuffers.first().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage& ProjectManager::editorScratch()
{
    const QSize size = m_open->imageBuffers.first().size();
    if (m_open->editorScratch.size() != size) {
        m_open->editorScratch = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_open->editorScratch.fill(Qt::transparent);
    }
    return m_open->editorScratch;
}

QImage& ProjectManager::editorPicture()
{
    // A caller still holding the last picture keeps it; writing into it would copy it first.
    const QSize size = m_open->imageBuffers.first().size();
    if (m_open->editorPicture.size() != size || !m_open->editorPicture.isDetached()) {
        m_open->editorPicture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_open->editorPictureDrawn.reset();
    }
    return m_open->editorPicture;
}

QImage ProjectManager::render()
{
    const FileLookupBatch lookups;
    // What drawing changes chooses no other file.
    const FollowedFiles::Quiet quiet(m_open->followedFiles);
    EditorDamage& damage = m_open->editorDamage;
    // A hidden object is not drawn here: it keeps the status its own last picture gave it. Its files
    // are followed all the same, as they change what it saves; a followed change is noted as damage.
    damage.addFollowed(m_open->followedFiles.follow(m_open->objects));
    if (m_open->imageBuffers.isEmpty()) {
        for (const auto& object : m_open->objects) {
            object->settleIfPending();
            if (object->isVisible() && int(object->status()) > 0)
                object->resetStatus();
        }
        damage.noteWhole();
        damage.setLast(true, {});
        return {};
    }

    QImage& buffer = m_open->imageBuffers.first();
    // Untouched since the last render, the buffer still holds what that render composed.
    const bool kept = !damage.isWhole() && m_open->editorBufferKey == buffer.cacheKey()
        && m_open->editorPicture.size() == buffer.size();
    if (kept && damage.isEmpty()) {
        damage.setLast(false, {});
        return m_open->editorPicture;
    }
    if (kept) {
        if (std::optional<QImage> picture = renderDamaged(buffer))
            return *picture;
    }
    return renderWhole(buffer);
}

const RenderDamage& ProjectManager::lastRenderDamage() const
{
    return m_open->editorDamage.last();
}

QImage ProjectManager::renderWhole(QImage& buffer)
{
    EditorDamage& damage = m_open->editorDamage;
    const EditorDamage::Rendering rendering(damage);
    for (const auto& object : m_open->objects) {
        object->settleIfPending();
        if (object->isVisible() && int(object->status()) > 0)
            object->resetStatus();
    }
    // The editor's picture is no printout: the printer face draws this buffer anew.
    markBuffersUndrawn();
    damage.setLast(true, {});

    // Untouched since the last render, the buffer is transparent but where that render composed.
    if (m_open->editorPictureDrawn && m_open->editorBufferKey == buffer.cacheKey()) {
        for (const QRect& region : *m_open->editorPictureDrawn)
            fillPixels(buffer, region, 0);
    } else {
        fillPixels(buffer, buffer.rect(), 0);
    }
    QImage& scratch = editorScratch();
    std::vector<QRect>& composed = m_open->editorComposed;
    composed.clear();
    std::vector<quint64> identities;
    std::vector<QRect> rectangles;
    identities.reserve(m_open->objects.size());
    rectangles.reserve(m_open->objects.size());
    {
        const ShapeBoard::Session shapes(m_open->surfaces.shapeBoard());
        QPainter composer(&buffer);
        for (const auto& object : m_open->objects) {
            identities.push_back(object->identity());
            QRect region;
            if (object->isVisible())
                region = composeObject(object.get(), scratch, buffer, composer);
            if (!region.isEmpty())
                composed.push_back(region);
            rectangles.push_back(region);
        }
    }
    m_open->editorBufferKey = buffer.cacheKey();
    damage.keep(std::move(identities), std::move(rectangles), buffer.width());

    // The buffer is transparent, and the kept picture white, outside where objects were composed
    // last time and this time; only there the picture changes.
    QImage& picture = editorPicture();
    const qint64 whole = qint64(picture.width()) * picture.height();
    if (!m_open->editorPictureDrawn || totalArea(*m_open->editorPictureDrawn) + totalArea(composed) >= whole) {
        overWhite(buffer, picture, picture.rect());
    } else {
        // Each region of the last picture beside the one composed in its place now: an object that
        // moved a little composes over most of where it was, and only the rest needs whitening apart.
        const std::vector<QRect>& drawn = *m_open->editorPictureDrawn;
        for (std::size_t index = 0; index < drawn.size(); ++index) {
            if (index < composed.size())
                forEachPartOutside(drawn[index], composed[index], [&](const QRect& part) { overWhite(buffer, picture, part); });
            else
                overWhite(buffer, picture, drawn[index]);
        }
        for (const QRect& region : composed)
            overWhite(buffer, picture, region);
    }
    // The vectors trade places, so that neither is made anew for the next render.
    if (m_open->editorPictureDrawn)
        m_open->editorPictureDrawn->swap(composed);
    else
        m_open->editorPictureDrawn.emplace(std::move(composed));
    return picture;
}

std::optional<QImage> ProjectManager::renderDamaged(QImage& buffer)
{
    EditorDamage& damage = m_open->editorDamage;
    std::vector<int> changed;
    std::vector<QRect> dirty;
    damage.collect(
        [this] {
            std::vector<quint64> identities;
            identities.reserve(m_open->objects.size());
            for (const auto& object : m_open->objects)
                identities.push_back(object->identity());
            return identities;
        },
        changed, dirty);
    const EditorDamage::Rendering rendering(damage);
    const QRect whole = buffer.rect();
    const auto rectangle = [this, &whole](int index) {
        Object* object = m_open->objects[std::size_t(index)].get();
        return object->isVisible() ? object->area().intersected(whole) : QRect();
    };
    // Where a changed object stands now is redrawn at once, without waiting for it to be drawn there.
    for (const int index : changed) {
        Object* object = m_open->objects[std::size_t(index)].get();
        object->settleIfPending();
        dirty.push_back(rectangle(index));
    }
    // A change covering half the picture or more, where the changed objects were and are, costs
    // less drawn whole than redrawn around.
    qint64 covered = totalArea(dirty);
    const ObjectColumns& drawnAt = damage.columns();
    for (const int index : changed) {
        if (std::size_t(index) < drawnAt.size())
            covered += qint64(drawnAt.rectangle(index).width()) * drawnAt.rectangle(index).height();
    }
    if (2 * covered >= qint64(whole.width()) * whole.height()) {
        damage.noteWhole();
        return std::nullopt;
    }
    markBuffersUndrawn();

    QImage& scratch = editorScratch();
    bool redrawn = false;
    std::vector<int> drawnUids;
    {
        const ShapeBoard::Session shapes(m_open->surfaces.shapeBoard());
        QPainter composer(&buffer);
        const auto draw = [&](int index) {
            Object* object = m_open->objects[std::size_t(index)].get();
            if (!object->isVisible())
                return;
            object->settleIfPending();
            // Unchanged, it would find the same warnings again and ink the same pixels.
            if (composeKeptInk(object, scratch, buffer, composer))
                return;
            drawnUids.push_back(object->uid());
            // As the whole render does before drawing: warnings come anew with each drawing.
            if (int(object->status()) > 0)
                object->resetStatus();
            if (!VariableObject::of(object)) {
                composeObject(object, scratch, buffer, composer);
                return;
            }
            QImage ink;
            const QRect region = composeObject(object, scratch, buffer, composer, &ink);
            m_open->keptInk[object->identity()] = {object->drawingChanges(), region, std::move(ink)};
        };
        PartialRedraw redraw(buffer, damage.columns(), rectangle, draw, damage.workspace());
        redrawn = redraw.run(changed, dirty);
    }
    if (!redrawn) {
        damage.noteWhole();
        return std::nullopt;
    }
    m_open->editorBufferKey = buffer.cacheKey();
    // The whole render's list of composed regions no longer tells where the buffer holds objects.
    m_open->editorPictureDrawn.reset();

    const std::vector<QRect>& redrawnRectangles = damage.workspace().dirty;
    const bool fresh = !m_open->editorPicture.isDetached();
    QImage& picture = editorPicture();
    if (fresh) {
        overWhite(buffer, picture, picture.rect());
    } else {
        for (const QRect& region : redrawnRectangles)
            overWhite(buffer, picture, region);
    }
    damage.setLast(false, redrawnRectangles, std::move(drawnUids));
    return picture;
}

bool ProjectManager::composeKeptInk(Object* object, QImage& scratch, QImage& buffer, QPainter& composer)
{
    const auto found = m_open->keptInk.find(object->identity());
    if (found == m_open->keptInk.end())
        return false;
    const OpenProject::KeptInk& kept = found->second;
    if (kept.changes != object->drawingChanges() || kept.region != object->area().intersected(buffer.rect())) {
        m_open->keptInk.erase(found);
        return false;
    }
    if (kept.region.isEmpty())
        return true;
    const auto [tintPixel, mode] = tileComposition(object);
    if (composeInkDirectly(kept.ink, buffer, kept.region, tintPixel, mode))
        return true;
    tileFromInk(kept.ink, scratch, kept.region, tintPixel);
    composer.setCompositionMode(mode);
    composer.drawImage(kept.region.topLeft(), scratch, kept.region);
    PartialRedraw::clearRegion(scratch, kept.region);
    return true;
}

QRect ProjectManager::composeObject(Object* object, QImage& scratch, QImage& buffer, QPainter& composer, QImage* ink)
{
    // The frame a shape's turn or line width gives, and the stretch back into the area, come
    // before the lower objects are chosen and before drawing, so this picture already shows the
    // frame that the project now holds and prints.
    ShapeObject* shape = asShape(object);
    if (shape)
        shape->settleFrame();
    object->reachIntoArea();
    // Most shapes need no scratch picture: their kept picture composes straight.
    if (shape) {
        if (const std::optional<QRect> region = composeShapeIntoBuffer(shape, buffer))
            return *region;
    }
    const bool inverted = shape && shape->isInverted();
    // Objects draw only inside their frames, so clearing what this one drew is enough.
    QRect drawn = object->area();
    if (inverted)
        drawn |= drawLowerLayersUnder(shape, scratch);

    const bool transparent = object->transparency();
    object->setTransparencyForDrawing(true);
    object->render(scratch);
    drawn |= object->area();
    // A frame that the drawing itself moved wholly out of the area is stretched back, and drawn
    // again in the frame the project now holds, as a load of it draws it.
    const QRect drawnFrame = object->area();
    object->reachIntoArea();
    if (object->area() != drawnFrame) {
        PartialRedraw::clearRegion(scratch, drawn);
        drawn |= object->area();
        if (inverted)
            drawn |= drawLowerLayersUnder(shape, scratch);
        object->draw(scratch);
    }
    object->setTransparencyForDrawing(transparent);
    if (ink)
        keepInk(scratch, object->area().intersected(scratch.rect()), *ink);
    const QRect region = composeIntoBuffer(object, scratch, buffer, composer);
    drawn |= object->area();
    // The composition cleared its tile; only what was drawn beyond it is left.
    if (drawn.intersected(scratch.rect()) != region)
        PartialRedraw::clearRegion(scratch, drawn);
    return region;
}

QRect ProjectManager::drawLowerLayersUnder(Object* shape, QImage& scratch)
{
    QRect drawn;
    for (const auto& other : m_open->objects) {
        if (other->layer() >= shape->layer())
            break;
        if (other->isVisible() && !shape->commonArea(other->area()).isEmpty()) {
            drawn |= other->area();
            other->draw(scratch);
            drawn |= other->area();
        }
    }
    return drawn;
}

QRect ProjectManager::composeIntoBuffer(Object* object, QImage& scratch, QImage& buffer, QPainter& composer)
{
    // Only the part of the frame inside the picture is ever visible.
    const QRect region = object->area().intersected(scratch.rect());
    if (region.isEmpty())
        return {};

    const auto [tintPixel, mode] = tileComposition(object);
    if (composeDirectly(scratch, buffer, region, tintPixel, mode))
        return region;
    // The scratch picture becomes the tile where the object drew.
    tintAroundInk(scratch, region, tintPixel);
    composer.setCompositionMode(mode);
    composer.drawImage(region.topLeft(), scratch, region);
    PartialRedraw::clearRegion(scratch, region);
    return region;
}

std::optional<QRect> ProjectManager::composeShapeIntoBuffer(ShapeObject* shape, QImage& buffer)
{
    if (shape->isInverted() || m_mode != ProjectMode::Editor || buffer.format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    // Prepared as for drawing onto the scratch picture.
    const bool transparent = shape->transparency();
    shape->setTransparencyForDrawing(true);
    shape->preparePicture();
    shape->setTransparencyForDrawing(transparent);
    // A frame outside the picture takes the way that stretches it back.
    const QRect region = shape->area().intersected(buffer.rect());
    if (region.isEmpty())
        return std::nullopt;
    const auto [tintPixel, mode] = tileComposition(shape);
    if (!composePictureDirectly(shape->preparedPicture(), shape->preparedPictureCorner(), buffer, region, tintPixel,
                                mode))
        return std::nullopt;
    return region;
}

std::list<std::pair<int, ObjectInterface::ObjectStatus>> ProjectManager::objectsStatus()
{
    std::list<std::pair<int, ObjectInterface::ObjectStatus>> statuses;
    for (const auto& object : m_open->objects) {
        object->settleIfPending();
        if (object->status() != ObjectInterface::ObjectStatus::Ok)
            statuses.emplace_back(object->uid(), object->status());
    }
    return statuses;
}

void ProjectManager::prepareObjectPictures()
{
    if (isDrawablePrintArea(m_open->width, m_open->height))
        m_open->surfaces.previewPicture(QSize(m_open->width, m_open->height));
}

QImage ProjectManager::preview(std::list<int> uids)
{
    std::vector<Object*> chosen;
    for (int uid : uids) {
        if (const auto found = m_open->objectIndex.find(uid); found != m_open->objectIndex.end())
            chosen.push_back(found->second);
    }
    if (chosen.empty())
        return blankBufferImage();

    QImage scratch = blankBufferImage();
    QRect bounds;
    for (Object* object : chosen) {
        object->settleIfPending();
        object->draw(scratch);
        bounds = bounds.isNull() ? object->area() : bounds.united(object->area());
    }

    QImage result(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    for (Object* object : chosen) {
        // Drawn moved, and left as the print area's drawing left it.
        const QPoint position(object->x(), object->y());
        const QSize frame(object->width(), object->height());
        const ObjectInterface::ObjectStatus status = object->status();
        const bool transparent = object->transparency();
        ShapeObject* shape = asShape(object);
        const bool inverted = shape && shape->isInverted();

        object->moveFrame(position.x() - bounds.left(), position.y() - bounds.top());
        object->setTransparencyForDrawing(true);
        if (shape)
            shape->setInversion(false);
        {
            QPainter painter(&result);
            painter.fillRect(object->area(), statusTint(object));
        }
        object->render(result);

        object->moveFrame(position.x(), position.y());
        object->resizeFrame(frame.width(), frame.height());
        object->setTransparencyForDrawing(transparent);
        if (shape)
            shape->setInversion(inverted);
        object->setStatus(status);
    }
    return result;
}

unsigned int ProjectManager::countPrintingDrops()
{
    std::vector<Object*> objects;
    objects.reserve(m_open->objects.size());
    for (const auto& object : m_open->objects) {
        object->settleIfPending();
        objects.push_back(object.get());
    }
    const QSize size = m_open->imageBuffers.isEmpty() ? QSize() : m_open->imageBuffers.first().size();
    m_open->dropsCount = m_open->inkCount.count(objects, size);
    return m_open->dropsCount;
}
