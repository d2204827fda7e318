/*
 * Hands the window placement to QML as a singleton, and makes the room objects it returns known
 * there without letting QML create them.
 */
#include "windowqmltypes.h"

#include "windowplacement.h"
#include "windowroom.h"

#include <QtQml/qqml.h>

void registerWindowQmlTypes()
{
    // Stateless: one instance serves every engine.
    qmlRegisterSingletonType<WindowPlacement>("WindowPlacement", 1, 0, "WindowPlacement",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new WindowPlacement; });
    qmlRegisterAnonymousType<WindowRoom>("WindowPlacement", 1);
}
