// What the window module's X code shares: the program's connection and the frame a window carries.
#pragma once

#include <QMargins>

#include <cstdint>
#include <optional>

class QWindow;
struct xcb_connection_t;

namespace WindowFrameX11 {

// The X connection the window is on; none off X or before the window has a platform window.
xcb_connection_t* connectionOf(const QWindow* window);

uint32_t frameExtentsAtom(xcb_connection_t* connection);

// The frame named on the window (_NET_FRAME_EXTENTS); none while unset.
std::optional<QMargins> extents(xcb_connection_t* connection, uint32_t window);

} // namespace WindowFrameX11
