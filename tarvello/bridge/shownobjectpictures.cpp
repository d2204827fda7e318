/*
 * Compares pictures by uid with the set kept from the call before, then keeps the new set instead.
 */
#include "shownobjectpictures.h"

QList<int> ShownObjectPictures::show(const std::map<int, QImage>& pictures)
{
    QList<int> redrawn;
    for (const auto& [uid, picture] : pictures) {
        const auto shown = m_shown.find(uid);
        if (shown == m_shown.end() || shown->second != picture)
            redrawn.append(uid);
    }
    m_shown = pictures;
    return redrawn;
}
