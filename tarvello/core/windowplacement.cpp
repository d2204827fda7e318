#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

QScreen* screenOf(const QWindow* window)
{
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

// Typical title bar and border of a desktop window manager.
constexpr QMargins unknownFrame(4, 30, 4, 4);

} // namespace

QRect WindowPlacement::availableGeometry(QWindow* window) const
{
    const QScreen* screen = screenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

QSize WindowPlacement::room(QWindow* window) const
{
    return availableGeometry(window).marginsRemoved(expectedFrame(window)).size();
}

QMargins WindowPlacement::expectedFrame(const QWindow* window)
{
    // An unmapped window reports no frame; some platforms draw none at all.
    const QMargins frame = window ? window->frameMargins() : QMargins();
    if (!frame.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return frame;
    return unknownFrame;
}

QRect WindowPlacement::placedRect(const QSize& size, const QRect& over, const QRect& available, const QMargins& frame)
{
    const QRect room = available.marginsRemoved(frame);
    const QSize fitted = size.boundedTo(room.size()).expandedTo(QSize(1, 1));
    QRect rect(QPoint(), fitted);
    rect.moveCenter(over.center());
    // Keep the frame on screen: the title bar, with the buttons, first.
    rect.moveLeft(std::clamp(rect.left(), room.left(), std::max(room.left(), room.right() + 1 - rect.width())));
    rect.moveTop(std::clamp(rect.top(), room.top(), std::max(room.top(), room.bottom() + 1 - rect.height())));
    return rect;
}

QWindow* WindowPlacement::opener(QWindow* dialog) const
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (modal && modal != dialog && modal->isVisible())
        return modal;
    QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus != dialog && focus->isVisible())
        return focus;
    // With no window active, the one it was last shown over.
    QWindow* parent = dialog ? dialog->transientParent() : nullptr;
    return parent && parent->isVisible() ? parent : nullptr;
}

void WindowPlacement::placeOverOpener(QWindow* dialog, QWindow* openedBy) const
{
    if (!dialog)
        return;
    QWindow* parent = openedBy && openedBy != dialog && openedBy->isVisible() ? openedBy : opener(dialog);
    // Popups are windows of their own on some platforms; a dialog belongs to the top-level one.
    while (parent && parent->transientParent() && parent->type() == Qt::Popup)
        parent = parent->transientParent();
    // A window shown over the dialog cannot also lie under it.
    for (QWindow* below = parent; below; below = below->transientParent()) {
        if (below == dialog) {
            parent = nullptr;
            break;
        }
    }
    if (parent)
        dialog->setTransientParent(parent);
    const QRect available = availableGeometry(parent ? parent : dialog);
    const QRect over = parent ? parent->geometry() : available;
    const QRect placed = placedRect(dialog->size(), over, available, expectedFrame(dialog));
    // Never larger than the screen: content that needs more scrolls.
    if (placed.width() < dialog->minimumWidth() || placed.height() < dialog->minimumHeight())
        dialog->setMinimumSize(dialog->minimumSize().boundedTo(placed.size()));
    dialog->setGeometry(placed);
}

QRect WindowPlacement::fittedMainWindowRect(QWindow* window, const QSize& preferred) const
{
    const QRect available = availableGeometry(window);
    return placedRect(preferred, available, available, expectedFrame(window));
}
