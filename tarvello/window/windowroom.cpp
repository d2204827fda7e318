/*
 * Keeps one window's room current: the object filters the window's events and follows its screen
 * changes, and each of these leads to refresh(), which asks WindowPlacement anew.
 */
#include "windowroom.h"

#include "windowchild.h"
#include "windowplacement.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

WindowRoom* WindowRoom::of(QWindow* window)
{
    return windowChild<WindowRoom>(window, [](QWindow* owner) { return new WindowRoom(owner); });
}

WindowRoom::WindowRoom(QWindow* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
    connect(window, &QWindow::screenChanged, this, &WindowRoom::refresh);
    refresh();
}

QSize WindowRoom::room() const
{
    return m_room;
}

bool WindowRoom::eventFilter(QObject* watched, QEvent* event)
{
    // Mapped, the window learns the frame the window manager drew as it is moved into it and exposed.
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            refresh();
            break;
        default:
            break;
        }
    }
    return false;
}

void WindowRoom::refresh()
{
    const QSize room = WindowPlacement().room(m_window);
    // Moves and resizes come in quick succession; only a size that differs is stored and
    // signalled, so QML bindings are not worked out again for nothing.
    if (room == m_room)
        return;
    m_room = room;
    emit roomChanged();
}
