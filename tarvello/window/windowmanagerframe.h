// The frame an X window manager says it draws, or will draw, around one of the program's windows.
#pragma once

#include <QMargins>

#include <cstdint>
#include <optional>
#include <vector>

class QWindow;

// What the root window says of the window manager, and what the window it names says of itself.
struct WindowManagerSigns
{
    // The root's _NET_SUPPORTED: the atoms of what the window manager does.
    std::vector<uint32_t> supported;
    // The root's _NET_SUPPORTING_WM_CHECK: the window manager's check window.
    std::vector<uint32_t> rootCheck;
    // That window's own _NET_SUPPORTING_WM_CHECK; empty where the window is gone or names none.
    std::vector<uint32_t> checkWindowCheck;
};

class WindowManagerFrame
{
public:
    // The frame the window manager last named on the window (_NET_FRAME_EXTENTS), mapped or not;
    // none without an X window manager that named one, or before the window has a platform window.
    static std::optional<QMargins> named(const QWindow* window);

    // Whether a running window manager answers requests for a frame: the root lists the request and
    // names a check window that names itself. A crashed or replaced manager leaves its lists behind,
    // and the check window names itself only while the manager runs.
    static bool answersFrameRequests(const WindowManagerSigns& signs, uint32_t requestAtom);

    // Asks the window manager to name the frame it will draw around the window, which it does before
    // the window is mapped, as a property of the window; whether it was asked. Nothing waits here.
    static bool request(QWindow* window);
};
