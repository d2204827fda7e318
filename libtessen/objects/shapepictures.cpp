/*
 * Keeps drawn shape pictures in a hash keyed by their drawing inputs, and relies on QImage's
 * implicit sharing to tell whether anything outside the hash still uses one.
 */
#include "shapepictures.h"

#include <QHashFunctions>

#include <algorithm>

size_t qHash(const ShapePictureInputs& inputs, size_t seed)
{
    // Takes in each field that operator== compares, so equal inputs give equal hashes.
    return qHashMulti(seed, int(inputs.type), inputs.lineWidth, inputs.filled, inputs.transparent, inputs.rotation,
                      inputs.size.width(), inputs.size.height(), inputs.part.x(), inputs.part.y(),
                      inputs.part.width(), inputs.part.height());
}

QImage ShapePictures::find(const ShapePictureInputs& inputs) const
{
    return m_pictures.value(inputs);
}

void ShapePictures::keep(const ShapePictureInputs& inputs, const QImage& picture)
{
    // Null pictures stay out, so a null from find means that nothing is kept.
    if (picture.isNull())
        return;
    m_pictures.insert(inputs, picture);
    if (m_pictures.size() >= m_lookThroughAt)
        dropUnheld();
}

void ShapePictures::release(const ShapePictureInputs& inputs, const QImage& picture)
{
    const auto kept = m_pictures.constFind(inputs);
    // Different cache keys mean different image data: then the kept picture is not the caller's
    // and stays.
    if (kept == m_pictures.cend() || kept->cacheKey() != picture.cacheKey())
        return;
    // The hash's own reference goes first; otherwise isDetached below could not be true.
    m_pictures.erase(kept);
    // Another shape drawn alike still shows it.
    if (!picture.isDetached())
        m_pictures.insert(inputs, picture);
}

void ShapePictures::clear()
{
    *this = ShapePictures();
}

void ShapePictures::dropUnheld()
{
    m_pictures.removeIf([](QHash<ShapePictureInputs, QImage>::iterator entry) { return entry.value().isDetached(); });
    // With 50 pictures left the next look comes at 100, with 10 left at 64.
    m_lookThroughAt = std::max<qsizetype>(64, 2 * m_pictures.size());
}
