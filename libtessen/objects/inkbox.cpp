#include "inkbox.h"

#include <algorithm>

namespace {

// The loops over blank pixels are built twice, plainly and for AVX2, which reads and writes them
// several times as fast where the processor has it; each is a loop the compiler vectorises.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define TESSEN_WIDE_LOOPS 1
#define TESSEN_WIDE [[gnu::target("avx2")]]
bool hasWideLoops()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#else
#define TESSEN_WIDE_LOOPS 0
#define TESSEN_WIDE
#endif

// Whether any pixel from `from` up to `to` differs from the background; no early exit, so the
// compiler reads many pixels at once.
[[gnu::always_inline]] inline bool anyInkLoop(const quint32* from, const quint32* to, quint32 background)
{
    quint32 difference = 0;
    for (; from < to; ++from)
        difference |= *from ^ background;
    return difference != 0;
}

[[gnu::always_inline]] inline void fillBoxLoop(quint32* pixels, qint64 width, const InkBox& box, quint32 value)
{
    for (qint64 y = box.top; y <= box.bottom; ++y) {
        quint32* row = pixels + y * width;
        std::fill(row + box.left, row + box.right + 1, value);
    }
}

TESSEN_WIDE bool anyInkWide(const quint32* from, const quint32* to, quint32 background)
{
    return anyInkLoop(from, to, background);
}

TESSEN_WIDE void fillBoxWide(quint32* pixels, qint64 width, const InkBox& box, quint32 value)
{
    fillBoxLoop(pixels, width, box, value);
}

bool anyInk(const quint32* from, const quint32* to, quint32 background)
{
#if TESSEN_WIDE_LOOPS
    if (hasWideLoops())
        return anyInkWide(from, to, background);
#endif
    return anyInkLoop(from, to, background);
}

}

// The rows above the first ink and below the last are read whole; between them only the columns
// outside the box found so far, since ink inside it cannot move its edges.
InkBox findInkBox(const QImage& picture, quint32 background)
{
    const int width = picture.width();
    const int height = picture.height();
    const auto row = [&picture](qint64 y) { return reinterpret_cast<const quint32*>(picture.constScanLine(int(y))); };

    InkBox box;
    box.top = 0;
    while (box.top < height && !anyInk(row(box.top), row(box.top) + width, background))
        ++box.top;
    if (box.top == height)
        return {};
    box.bottom = height - 1;
    while (!anyInk(row(box.bottom), row(box.bottom) + width, background))
        --box.bottom;

    box.left = width;
    box.right = -1;
    for (qint64 y = box.top; y <= box.bottom; ++y) {
        const quint32* pixels = row(y);
        if (anyInk(pixels, pixels + box.left, background)) {
            box.left = 0;
            while (pixels[box.left] == background)
                ++box.left;
        }
        if (anyInk(pixels + box.right + 1, pixels + width, background)) {
            box.right = width - 1;
            while (pixels[box.right] == background)
                --box.right;
        }
    }
    return box;
}

void fillBox(quint32* pixels, qint64 width, const InkBox& box, quint32 value)
{
#if TESSEN_WIDE_LOOPS
    if (hasWideLoops()) {
        fillBoxWide(pixels, width, box, value);
        return;
    }
#endif
    fillBoxLoop(pixels, width, box, value);
}
