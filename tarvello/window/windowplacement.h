// Places the program's top-level windows: inside the available area of their screen and over the window that opened them.
#pragma once

#include "windowroom.h"

#include <QObject>
#include <QRect>
#include <QSize>

class QWindow;

class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The part of the window's screen that windows may take (the primary screen's without a window).
    Q_INVOKABLE QRect availableGeometry(QWindow* window) const;

    // The largest size the window can take on its screen with its frame on screen too.
    Q_INVOKABLE QSize room(QWindow* window) const;

    // The window's room, kept current while the window is shown: bind to its room rather than
    // call room(), which is worked out once.
    Q_INVOKABLE WindowRoom* roomOf(QWindow* window) const;

    // A window of the given size, made no larger than the available area less the frame, centred
    // on the area over which it opens and moved into the available area where it would stick out.
    static QRect placedRect(const QSize& size, const QRect& over, const QRect& available, const QMargins& frame);

    // The window that opens a dialog now: the top modal window, else the one with the focus, else
    // the one it was last shown over, else the shown window it belongs to; never the dialog itself.
    Q_INVOKABLE QWindow* opener(QWindow* dialog) const;

    // The nearest shown window among the dialog's owners (objects and the windows of items), as the
    // main window is of the dialogs its actions hold; none where every owner is hidden.
    static QWindow* owner(QWindow* dialog);

    // Whether the window manager was asked for the frame of the window's current show and has not
    // answered yet; until it does, the window is placed with a guessed frame.
    Q_INVOKABLE bool awaitsFrame(QWindow* window) const;

    // Makes the dialog a transient of its opener and centres it over it (over its screen without one).
    // A window that opens its dialogs itself, rather than on a user's action, names itself as openedBy.
    Q_INVOKABLE void placeOverOpener(QWindow* dialog, QWindow* openedBy = nullptr) const;

    // The rect moved, and shrunk where it must, so that it and its frame lie inside the available area.
    static QRect keptInside(const QRect& rect, const QRect& available, const QMargins& frame);

    // Moves a shown window that grew or was restored back inside its screen: up where it would pass the
    // bottom, left where it would pass the right; a window larger than the screen is made to fit.
    Q_INVOKABLE void keepInside(QWindow* window) const;

    // Places the dialog over its opener each time it is shown, before it is on screen; the opener is
    // the dialog's "openedBy" window where it names one.
    Q_INVOKABLE void placeWhenShown(QWindow* dialog) const;

    // The main window's restored place: its preferred size fitted to its screen, centred on it.
    Q_INVOKABLE QRect fittedMainWindowRect(QWindow* window, const QSize& preferred) const;

    // The window's frame as the window manager names it, which it does before it draws it when asked;
    // else as the platform reports it, else the one it last named for a dialog, else that of a window
    // it shows, else a typical one.
    static QMargins expectedFrame(const QWindow* window);
};
