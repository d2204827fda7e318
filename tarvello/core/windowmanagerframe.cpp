#include "windowmanagerframe.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};

template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// How long a window manager may take to answer: it is another process, on a machine that may be busy.
constexpr int answerTimeoutMs = 500;

xcb_connection_t* connectionOf(const QWindow* window)
{
    // A window not yet made has no X window to ask about, and asking must not make one; other
    // platforms may speak to an X server too, but their windows are none of its.
    if (!window || !window->handle() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Asked for on every move of a kept window: the atom is the X server's for as long as the program runs.
xcb_atom_t frameExtentsAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t known = atom(connection, "_NET_FRAME_EXTENTS");
    return known;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const ReplyPointer<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The values of a property of 32-bit numbers (cardinals or atoms); empty while unset. The request's
// sequence number goes to readAt where one is given.
std::vector<uint32_t> numbers(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                              unsigned int* readAt = nullptr)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    if (readAt)
        *readAt = cookie.sequence;
    const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

std::optional<QMargins> extents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extentsAtom,
                                unsigned int* readAt = nullptr)
{
    const std::vector<uint32_t> values = numbers(connection, window, extentsAtom, XCB_ATOM_CARDINAL, readAt);
    if (values.size() != 4)
        return std::nullopt;
    // Left, right, top, bottom.
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

// To work out the frame, a window manager may pretend to manage the window and tell it, as it would a
// managed one, where it put it. Those notices name no place the window has, and the toolkit would move
// the shown window there: they are dropped, up to the request that read the answer. The window's
// mapping ends the wait for them.
class PretendedPlaceFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    static inline const QString name = QStringLiteral("pretendedPlaceFilter");

    static PretendedPlaceFilter* of(QWindow* window)
    {
        // Found by name: the class has no meta-object of its own to be told from other children by.
        if (auto* filter = window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return static_cast<PretendedPlaceFilter*>(filter);
        return new PretendedPlaceFilter(window);
    }

    void dropUpTo(xcb_window_t window, unsigned int answerReadAt)
    {
        m_window = window;
        m_answerReadAt = uint16_t(answerReadAt);
        m_waiting = true;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (!m_waiting || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        constexpr uint8_t sent = 0x80;
        const uint8_t kind = event->response_type & ~sent;
        if (kind == XCB_MAP_NOTIFY && reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == m_window) {
            m_waiting = false;
            return false;
        }
        if (kind != XCB_CONFIGURE_NOTIFY || !(event->response_type & sent)
            || reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window != m_window)
            return false;
        // Sequence numbers are the low 16 bits of the last request the server had read from us.
        return int16_t(uint16_t(event->sequence - m_answerReadAt)) <= 0;
    }

private:
    explicit PretendedPlaceFilter(QWindow* window)
        : QObject(window)
    {
        setObjectName(name);
        qGuiApp->installNativeEventFilter(this);
    }

    xcb_window_t m_window = XCB_WINDOW_NONE;
    uint16_t m_answerReadAt = 0;
    bool m_waiting = false;
};

} // namespace

std::optional<QMargins> WindowManagerFrame::named(const QWindow* window)
{
    xcb_connection_t* connection = connectionOf(window);
    if (!connection)
        return std::nullopt;
    return extents(connection, xcb_window_t(window->winId()), frameExtentsAtom(connection));
}

bool WindowManagerFrame::request(QWindow* window)
{
    xcb_connection_t* connection = connectionOf(window);
    if (!connection)
        return false;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t requestAtom = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> supported =
        numbers(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (root == XCB_WINDOW_NONE || requestAtom == XCB_ATOM_NONE
        || std::find(supported.cbegin(), supported.cend(), requestAtom) == supported.cend())
        return false;

    // The answer is told from a frame named earlier, when the window had other hints, by its absence first.
    const xcb_atom_t extentsAtom = frameExtentsAtom(connection);
    xcb_delete_property(connection, id, extentsAtom);
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = requestAtom;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer comes as a property of the window, read here without taking the toolkit's events.
    const QDeadlineTimer deadline(answerTimeoutMs);
    unsigned int answerReadAt = 0;
    while (!extents(connection, id, extentsAtom, &answerReadAt)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    PretendedPlaceFilter::of(window)->dropUpTo(id, answerReadAt);
    return true;
}
