#include "windowframerequest.h"

#include "windowchild.h"
#include "windowframex11.h"
#include "windowmanagerframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// How long a window manager may take to answer: it is another process, on a machine that may be busy.
constexpr int answerTimeoutMs = 500;

} // namespace

WindowFrameRequest* WindowFrameRequest::of(QWindow* window)
{
    return windowChild<WindowFrameRequest>(window, [](QWindow* owner) { return new WindowFrameRequest(owner); });
}

WindowFrameRequest::WindowFrameRequest(QWindow* window)
    : QObject(window)
    , m_window(window)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(answerTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, &WindowFrameRequest::disarm);
    window->installEventFilter(this);
}

WindowFrameRequest::~WindowFrameRequest()
{
    disarm();
}

bool WindowFrameRequest::ask()
{
    disarm();
    if (!WindowManagerFrame::request(m_window))
        return false;
    m_id = uint32_t(m_window->winId());
    m_extentsAtom = WindowFrameX11::frameExtentsAtom(WindowFrameX11::connectionOf(m_window));
    arm();
    return true;
}

bool WindowFrameRequest::awaitsAnswer() const
{
    return m_armed;
}

std::optional<QMargins> WindowFrameRequest::lastAnswer()
{
    return s_lastAnswer;
}

void WindowFrameRequest::arm()
{
    m_armed = true;
    m_managed = false;
    qGuiApp->installNativeEventFilter(this);
    m_timeout.start();
}

void WindowFrameRequest::disarm()
{
    m_timeout.stop();
    if (!m_armed)
        return;
    m_armed = false;
    qGuiApp->removeNativeEventFilter(this);
}

bool WindowFrameRequest::eventFilter(QObject* watched, QEvent* event)
{
    // A show that ends unanswered leaves no question open for the next.
    if (watched == m_window && event->type() == QEvent::Hide)
        disarm();
    return false;
}

bool WindowFrameRequest::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_armed || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr uint8_t sent = 0x80;
    switch (event->response_type & ~sent) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window == m_id && notify->atom == m_extentsAtom && notify->state == XCB_PROPERTY_NEW_VALUE) {
            disarm();
            if (const std::optional<QMargins> frame = WindowManagerFrame::named(m_window))
                s_lastAnswer = frame;
            emit answered();
        }
        return false;
    }
    case XCB_REPARENT_NOTIFY:
        m_managed = m_managed || reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == m_id;
        return false;
    case XCB_MAP_NOTIFY:
        m_managed = m_managed || reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == m_id;
        return false;
    case XCB_CONFIGURE_NOTIFY:
        // To work out the frame, a window manager may pretend to manage the window and tell it, as it
        // would a managed one, where it put it. Those notices name no place the window has, and the
        // toolkit would move the shown window there.
        return !m_managed && (event->response_type & sent)
               && reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == m_id;
    default:
        return false;
    }
}
