#pragma once
// The one helper of a kind that a window holds as its direct child: made on first use, gone with the window.

#include <QString>
#include <QWindow>

template <typename Helper, typename Make>
Helper* windowChild(QWindow* window, Make make)
{
    if (!window)
        return nullptr;
    if (auto* helper = window->findChild<Helper*>(QString(), Qt::FindDirectChildrenOnly))
        return helper;
    return make(window);
}
