#pragma once
// Loads the program's main window into an engine as the program runs it: the compiled-in QML
// modules, the bridge's settings, the interface language, and the core objects it is given.

class FileSystemManager;
class LegalInfo;
class QQmlApplicationEngine;
class VersionInfoProvider;

void loadMainWindow(QQmlApplicationEngine& engine, FileSystemManager& fileSystemManager,
                    VersionInfoProvider& versionInfo, LegalInfo& legalInfo);
