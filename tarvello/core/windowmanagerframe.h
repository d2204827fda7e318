// The frame an X window manager says it draws, or will draw, around one of the program's windows.
#pragma once

#include <QMargins>

#include <optional>

class QWindow;

class WindowManagerFrame
{
public:
    // The frame the window manager last named on the window (_NET_FRAME_EXTENTS), mapped or not;
    // none without an X window manager that named one, or before the window has a platform window.
    static std::optional<QMargins> named(const QWindow* window);

    // Asks the window manager to name the frame it will draw around the window, which it does before
    // the window is mapped, and waits briefly for the answer; whether it came.
    static bool request(QWindow* window);
};
