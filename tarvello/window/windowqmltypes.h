#pragma once

// Registers the window placement for QML (module WindowPlacement 1.0).
void registerWindowQmlTypes();
