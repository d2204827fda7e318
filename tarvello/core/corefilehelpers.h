// Small stateless file operations the core shares: native path texts, JSON object files, a library's folders.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

// The path in the platform's notation, with an upper-case drive letter where there is one.
QString nativeLocalPathName(const QString& path);
// The same for a local file URL; any other URL gives an empty text.
QString nativeLocalPathName(const QUrl& url);

// The file's JSON object, or an empty object when it cannot be opened or holds no JSON object.
QJsonObject readJsonFile(const QString& filePath, bool reportToUser);
// Writes the object as indented JSON; on failure the file keeps its earlier content.
bool writeJsonFile(const QString& filePath, const QJsonObject& object, bool reportToUser);

// "folder/name" for a name the user typed that stays one plain entry directly inside the folder
// (not empty, no separator, no leading dot); an empty text for any other name.
QString childPath(const QString& folder, const QString& name);

// Whether a new file must not be made at the path: something is there already, or a link that points
// nowhere, through which a write would land elsewhere.
bool isTakenPath(const QString& path);

// A local-file URL for a path in any notation, every character of its name kept as it is.
QUrl localFileUrl(const QString& path);

// The PHP interpreter the program runs scripts with: the one bundled in the application folder where
// it exists, else the system's; empty when there is none that can be run.
QString phpInterpreterPath(const QString& applicationFolder);

// Makes the standard subfolders of a library that are still missing.
void createStandardFolders(const QString& libraryPath);
