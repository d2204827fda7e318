// The project picture the scene shows, kept as an opaque copy, and where newer pictures changed since.
#pragma once

#include "interfaces/renderdamage.h"

#include <QImage>
#include <QPixmap>
#include <QRect>

#include <array>
#include <optional>

class ShownPicture
{
public:
    // The part of a new picture the scene needs over the one it shows, from where the renders since
    // said their pictures changed: empty when none changed; none when the scene is to take the whole
    // new picture (nothing shown yet, another size, a render not told against the one before, or most
    // of it changed). The part is widened to whole blocks of eight dots, so that it lies on whole screen
    // pixels and takes the same dots as the whole picture at every zoom down to one eighth.
    std::optional<QRect> changedPart(const QImage& picture, const RenderDamage& damage);
    // The whole picture for the scene, which shows it from now on.
    QPixmap show(const QImage& picture);
    // One part of the picture for the scene, shown over the whole one.
    static QPixmap part(const QImage& picture, const QRect& rect);
    // The scene took a picture that was not handed over here.
    void forget() { m_shown = QImage(); }
    // Makes ahead the copy the next whole picture of this size is written into, its memory already
    // the program's: the first selection of a project then costs what later ones cost.
    void prepare(const QSize& size);

private:
    // The editor's picture is drawn over white: an opaque premultiplied pixel is its opaque value, so
    // it is copied as it is into an opaque picture, which the scene draws without looking for clear pixels.
    static bool isOpaqueCopyable(const QImage& picture);
    static void copyOpaque(const QImage& picture, const QRect& rect, QImage& into);
    // The copy the next whole picture of the size is written into: one the scene let go of, or a new
    // one in place of the oldest.
    QImage& freeCopy(const QSize& size);

    QImage m_shown;
    // The render of the newest picture shown, and where the pictures changed since the whole one.
    quint64 m_render = 0;
    QRect m_changed;
    // The copy the scene shows and at most one more, written again once the scene lets go of it.
    std::array<QImage, 2> m_copies;
};
