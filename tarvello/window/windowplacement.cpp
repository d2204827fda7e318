#include "windowplacement.h"

#include "windowframerequest.h"
#include "windowmanagerframe.h"
#include "windowroom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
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

// Lays out every item of a window not yet shown: positioners and layouts work out their size only
// when polished, which Qt does for shown windows alone. Descendants before their ancestors, twice,
// so that sizes handed up reach the window's own size bindings.
void settleLayout(QWindow* window)
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (!quickWindow)
        return;
    const QList<QQuickItem*> items = quickWindow->findChildren<QQuickItem*>();
    for (int pass = 0; pass < 2; ++pass) {
        for (auto item = items.crbegin(); item != items.crend(); ++item)
            (*item)->ensurePolished();
    }
}

// Places its dialog at each show, while the dialog is not yet on screen: the window system learns
// whose transient it is only as the window is shown. Where the window manager is asked for the frame
// it will draw, the dialog is placed with a guessed one and placed again if the answer differs.
class PlacementOnShow : public QObject
{
public:
    static inline const QString name = QStringLiteral("placementOnShow");

    explicit PlacementOnShow(QWindow* dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        setObjectName(name);
        dialog->installEventFilter(this);
        connect(WindowFrameRequest::of(dialog), &WindowFrameRequest::answered, this, &PlacementOnShow::frameAnswered);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            m_guessedFrame = WindowPlacement::expectedFrame(m_dialog);
            WindowFrameRequest::of(m_dialog)->ask();
            place(m_dialog->property("openedBy").value<QWindow*>());
        }
        return false;
    }

private:
    void place(QWindow* openedBy)
    {
        // The size the content asks for is bounded by the room on the screen it now opens on.
        if (auto* room = m_dialog->findChild<WindowRoom*>(QString(), Qt::FindDirectChildrenOnly))
            room->refresh();
        settleLayout(m_dialog);
        WindowPlacement().placeOverOpener(m_dialog, openedBy);
    }

    void frameAnswered()
    {
        if (!m_dialog->isVisible() || WindowPlacement::expectedFrame(m_dialog) == m_guessedFrame)
            return;
        // Over the window it was placed over at the show.
        place(m_dialog->transientParent());
    }

    QWindow* m_dialog;
    QMargins m_guessedFrame;
};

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

WindowRoom* WindowPlacement::roomOf(QWindow* window) const
{
    WindowRoom* room = WindowRoom::of(window);
    if (room)
        QQmlEngine::setObjectOwnership(room, QQmlEngine::CppOwnership);
    return room;
}

QMargins WindowPlacement::expectedFrame(const QWindow* window)
{
    // As the window manager names it, for a window it shows or is about to show; Qt works a frame out
    // of the window tree where the name cannot be read at once.
    if (const std::optional<QMargins> named = WindowManagerFrame::named(window))
        return *named;
    // An unmapped window reports no frame; some platforms draw none at all.
    const QMargins frame = window ? window->frameMargins() : QMargins();
    if (!frame.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return frame;
    // The frame the window manager gave a dialog before: another dialog's is the same but for rare hints.
    if (const std::optional<QMargins> answered = WindowFrameRequest::lastAnswer())
        return *answered;
    // The window manager's frame of a window it already shows, as it reports it, before a guess.
    for (const QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (shown != window && shown->isVisible() && shown->type() != Qt::Popup && shown->type() != Qt::ToolTip
            && !shown->frameMargins().isNull())
            return shown->frameMargins();
    }
    return unknownFrame;
}

QRect WindowPlacement::placedRect(const QSize& size, const QRect& over, const QRect& available, const QMargins& frame)
{
    QRect rect(QPoint(), size.boundedTo(available.marginsRemoved(frame).size()));
    rect.moveCenter(over.center());
    return keptInside(rect, available, frame);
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
    if (parent && parent->isVisible())
        return parent;
    // Its opener has ended, as a question asked once a dialog closed: the window it belongs to.
    return owner(dialog);
}

QWindow* WindowPlacement::owner(QWindow* dialog)
{
    // The objects' parents, not QWindow::parent(), which names only a window that embeds it.
    for (QObject* object = dialog ? static_cast<QObject*>(dialog)->parent() : nullptr; object;
         object = object->parent()) {
        QWindow* window = qobject_cast<QWindow*>(object);
        if (auto* item = qobject_cast<QQuickItem*>(object))
            window = item->window();
        if (window && window != dialog && window->isVisible())
            return window;
    }
    return nullptr;
}

bool WindowPlacement::awaitsFrame(QWindow* window) const
{
    const auto* request =
        window ? window->findChild<WindowFrameRequest*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return request && request->awaitsAnswer();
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

void WindowPlacement::placeWhenShown(QWindow* dialog) const
{
    if (dialog && !dialog->findChild<QObject*>(PlacementOnShow::name, Qt::FindDirectChildrenOnly))
        new PlacementOnShow(dialog);
}

QRect WindowPlacement::keptInside(const QRect& rect, const QRect& available, const QMargins& frame)
{
    const QRect room = available.marginsRemoved(frame);
    QRect kept(rect.topLeft(), rect.size().boundedTo(room.size()).expandedTo(QSize(1, 1)));
    // Past the bottom or the right it moves back up or left; the title bar, with the buttons, stays on
    // screen first.
    kept.moveLeft(std::max(room.left(), std::min(kept.left(), room.right() + 1 - kept.width())));
    kept.moveTop(std::max(room.top(), std::min(kept.top(), room.bottom() + 1 - kept.height())));
    return kept;
}

void WindowPlacement::keepInside(QWindow* window) const
{
    // Until it is exposed the window manager is still framing the window, and the places the window
    // passes through on the way are none it keeps.
    if (!window || !window->isVisible() || !window->isExposed() || window->visibility() == QWindow::Maximized
        || window->visibility() == QWindow::FullScreen)
        return;
    const QRect kept = keptInside(window->geometry(), availableGeometry(window), expectedFrame(window));
    if (kept == window->geometry())
        return;
    if (kept.width() < window->minimumWidth() || kept.height() < window->minimumHeight())
        window->setMinimumSize(window->minimumSize().boundedTo(kept.size()));
    window->setGeometry(kept);
}

QRect WindowPlacement::fittedMainWindowRect(QWindow* window, const QSize& preferred) const
{
    const QRect available = availableGeometry(window);
    return placedRect(preferred, available, available, expectedFrame(window));
}
