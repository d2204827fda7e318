#include "shownpicture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The smallest zoom of the canvas is one eighth.
constexpr int block = 8;

int blockStart(int dot)
{
    return dot / block * block;
}

} // namespace

bool ShownPicture::isOpaqueCopyable(const QImage& picture)
{
    const QImage::Format format = picture.format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

void ShownPicture::copyOpaque(const QImage& picture, const QRect& rect, QImage& into)
{
    const std::size_t rowBytes = std::size_t(rect.width()) * 4;
    for (int row = 0; row < rect.height(); ++row)
        std::memcpy(into.scanLine(row), picture.constScanLine(rect.y() + row) + std::size_t(rect.x()) * 4, rowBytes);
    into.setDevicePixelRatio(picture.devicePixelRatio());
}

QRect ShownPicture::differingRect(const QImage& shown, const QImage& picture)
{
    const int width = picture.width();
    const auto differ = [&](int row, int from, int to) {
        return std::memcmp(shown.constScanLine(row) + std::size_t(from) * 4,
                           picture.constScanLine(row) + std::size_t(from) * 4, std::size_t(to - from) * 4) != 0;
    };
    int top = 0;
    while (top < picture.height() && !differ(top, 0, width))
        ++top;
    if (top == picture.height())
        return {};
    int bottom = picture.height() - 1;
    while (!differ(bottom, 0, width))
        --bottom;
    // A row whose dots beside the columns found so far are equal is passed in one comparison; only
    // where it differs there are its columns compared in runs, then the dots of the run where they part.
    constexpr int run = 64;
    int left = width;
    int right = -1;
    for (int row = top; row <= bottom; ++row) {
        const auto* before = reinterpret_cast<const quint32*>(shown.constScanLine(row));
        const auto* after = reinterpret_cast<const quint32*>(picture.constScanLine(row));
        if (left > 0 && differ(row, 0, left)) {
            int from = 0;
            while (!differ(row, from, std::min(from + run, left)))
                from += run;
            while (before[from] == after[from])
                ++from;
            left = from;
        }
        if (right < width - 1 && differ(row, right + 1, width)) {
            int to = width;
            while (!differ(row, std::max(to - run, right + 1), to))
                to -= run;
            while (before[to - 1] == after[to - 1])
                --to;
            right = to - 1;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::optional<QRect> ShownPicture::changedPart(const QImage& picture) const
{
    if (m_shown.isNull() || m_shown.size() != picture.size() || !isOpaqueCopyable(picture)
        || picture.devicePixelRatio() != 1.0)
        return std::nullopt;
    const QRect differing = differingRect(m_shown, picture);
    if (differing.isEmpty())
        return QRect();
    const QPoint topLeft(blockStart(differing.left()), blockStart(differing.top()));
    const QPoint bottomRight(std::min(picture.width(), blockStart(differing.right()) + block) - 1,
                             std::min(picture.height(), blockStart(differing.bottom()) + block) - 1);
    const QRect part(topLeft, bottomRight);
    // Past half the picture, the whole one costs the scene no more.
    if (2 * qint64(part.width()) * part.height() > qint64(picture.width()) * picture.height())
        return std::nullopt;
    return part;
}

QPixmap ShownPicture::show(const QImage& picture)
{
    if (!isOpaqueCopyable(picture)) {
        m_shown = QImage();
        return QPixmap::fromImage(picture);
    }
    QImage& kept = freeCopy(picture.size());
    copyOpaque(picture, picture.rect(), kept);
    m_shown = kept;
    return QPixmap::fromImage(kept);
}

QImage& ShownPicture::freeCopy(const QSize& size)
{
    auto kept = std::find_if(m_copies.begin(), m_copies.end(), [&size](const QImage& held) {
        return held.size() == size && held.isDetached();
    });
    if (kept != m_copies.end())
        return *kept;
    // In place of the oldest, which the scene most likely let go of first.
    std::rotate(m_copies.begin(), m_copies.begin() + 1, m_copies.end());
    QImage& made = m_copies.back();
    made = QImage(size, QImage::Format_RGB32);
    return made;
}

void ShownPicture::prepare(const QSize& size)
{
    if (size.isEmpty())
        return;
    // Written once, so that every page of it is in memory before a picture is.
    freeCopy(size).fill(Qt::white);
}

QPixmap ShownPicture::part(const QImage& picture, const QRect& rect)
{
    const QRect within = rect.intersected(picture.rect());
    if (within.isEmpty())
        return {};
    if (!isOpaqueCopyable(picture))
        return QPixmap::fromImage(picture.copy(within));
    QImage copy(within.size(), QImage::Format_RGB32);
    copyOpaque(picture, within, copy);
    return QPixmap::fromImage(std::move(copy));
}
