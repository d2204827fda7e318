/*
 * Talks to the X server directly to learn which frame a window manager draws. Reading is a
 * blocking round trip: a property is fetched, checked for type and format, and turned into
 * numbers, from which come both the frame extents and the signs of a running manager. A request
 * first gathers those signs from the root window, and is sent only if they show a manager that
 * answers. Its answer is not read here: it arrives later as a property on the window, which
 * named() can then fetch.
 */
#include "windowmanagerframe.h"

#include "windowframex11.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Replies from xcb are allocated with malloc and belong to the caller, so they go back through
// free, not delete.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};

template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// The 0 asks the server to create the atom if it does not exist yet, so NONE means that the
// request itself failed.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const ReplyPointer<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The values of a property of 32-bit numbers (cardinals, atoms or windows); empty while unset or
// where the window is gone.
std::vector<uint32_t> numbers(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    // Where the stored type differs from the one asked for, the server reports the actual type and
    // sends no values.
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 numbers.
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

WindowManagerSigns signsOn(xcb_connection_t* connection, xcb_window_t root)
{
    WindowManagerSigns signs;
    signs.supported = numbers(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const xcb_atom_t checkAtom = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    signs.rootCheck = numbers(connection, root, checkAtom, XCB_ATOM_WINDOW);
    // Without exactly one check window the last list stays empty, and answersFrameRequests()
    // refuses.
    if (signs.rootCheck.size() == 1)
        signs.checkWindowCheck = numbers(connection, signs.rootCheck.front(), checkAtom, XCB_ATOM_WINDOW);
    return signs;
}

} // namespace

xcb_connection_t* WindowFrameX11::connectionOf(const QWindow* window)
{
    // A window not yet made has no X window to ask about, and asking must not make one; other
    // platforms may speak to an X server too, but their windows are none of its.
    if (!window || !window->handle() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Asked for on every move of a kept window: the atom is the X server's for as long as the program runs.
uint32_t WindowFrameX11::frameExtentsAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t known = atom(connection, "_NET_FRAME_EXTENTS");
    return known;
}

// The property's order differs from that of QMargins: values 1, 2, 30, 4 become QMargins(1, 30, 2,
// 4), which is left 1, top 30, right 2, bottom 4.
std::optional<QMargins> WindowFrameX11::extents(xcb_connection_t* connection, uint32_t window)
{
    const std::vector<uint32_t> values =
        numbers(connection, window, frameExtentsAtom(connection), XCB_ATOM_CARDINAL);
    if (values.size() != 4)
        return std::nullopt;
    // Left, right, top, bottom.
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

std::optional<QMargins> WindowManagerFrame::named(const QWindow* window)
{
    xcb_connection_t* connection = WindowFrameX11::connectionOf(window);
    if (!connection)
        return std::nullopt;
    // connectionOf() has already turned away a window without a platform window, so winId() does
    // not create one here.
    return WindowFrameX11::extents(connection, xcb_window_t(window->winId()));
}

bool WindowManagerFrame::answersFrameRequests(const WindowManagerSigns& signs, uint32_t requestAtom)
{
    if (requestAtom == XCB_ATOM_NONE
        || std::find(signs.supported.cbegin(), signs.supported.cend(), requestAtom) == signs.supported.cend())
        return false;
    // If the root names window 70 and window 70 names 70, a manager runs; if window 70 is gone,
    // its list is empty and the comparison fails.
    return signs.rootCheck.size() == 1 && signs.rootCheck.front() != XCB_WINDOW_NONE
           && signs.checkWindowCheck == signs.rootCheck;
}

bool WindowManagerFrame::request(QWindow* window)
{
    xcb_connection_t* connection = WindowFrameX11::connectionOf(window);
    if (!connection)
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t requestAtom = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !answersFrameRequests(signsOn(connection, root), requestAtom))
        return false;

    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = requestAtom;
    // Sent to the root with the substructure masks, because the window manager listens there; the
    // window itself is named only inside the message.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers what it sends; unflushed, the request could lie in the buffer while the caller
    // already waits for the answer.
    xcb_flush(connection);
    return true;
}
