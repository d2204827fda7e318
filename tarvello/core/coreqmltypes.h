// Makes the core's classes and enumerations known to QML, each as a module of its own name.
#pragma once

// Registers every core type QML uses; call once, before the first QML engine loads anything.
void registerCoreQmlTypes();
