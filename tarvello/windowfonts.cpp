/*
 * Cuts the window, and the windows found beneath it at the time of the call, off from the
 * application's fontDatabaseChanged signal.
 */
#include "windowfonts.h"

#include <QGuiApplication>
#include <QQuickWindow>

void keepTextsThroughFontRegistrations(QQuickWindow& window)
{
    QList<QQuickWindow*> windows = window.findChildren<QQuickWindow*>();
    windows.prepend(&window);
    for (QQuickWindow* held : std::as_const(windows))
        QObject::disconnect(qGuiApp, &QGuiApplication::fontDatabaseChanged, held, nullptr);
}
