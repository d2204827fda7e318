// Takes every control under an item back to what a new one of its kind shows, so that an item kept
// for the next object shows it as a new one would.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class StartOver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Kind by kind, the items inside first: a kind of the program's own that keeps something of the
    // user's takes it back in its `startOver()`; no item keeps the focus, open popups close, flickables
    // go back to their start, tab bars and other containers to their first item.
    Q_INVOKABLE static void everythingIn(QQuickItem* root);
};
