// Small stateless file operations the core shares: native path texts, JSON object files, a library's folders.
#pragma once

#include "coreconstants.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

class QFile;
class QFileDevice;
class QSaveFile;

// The path in the platform's notation, with an upper-case drive letter where there is one.
QString nativeLocalPathName(const QString& path);
// The same for a local file URL; any other URL gives an empty text.
QString nativeLocalPathName(const QUrl& url);

// Opens the file for reading only when, links resolved, it is a regular file of at most maxSize bytes;
// a FIFO, a device or anything larger is refused without blocking or reading it.
bool openRegularFile(QFile& file, qint64 maxSize, QString* reason = nullptr);
// Its content, or nothing when it holds more than maxSize bytes by the time it is read.
std::optional<QByteArray> readAtMost(QFile& file, qint64 maxSize);

// Pushes what a file holds in its buffers to the disk and waits until the disk has it; false when any
// byte may be missing.
bool flushToDisk(QFileDevice& file);
// Puts a save file in place of the old file only when every byte of it reached the disk; on false the
// old file is as it was.
bool commitWhole(QSaveFile& file);
// Makes what a folder and the folders below it hold reach the disk, the files' data and the folders'
// entries; false when any of it may be missing after a crash.
bool syncFolderTree(const QString& folder);
// Makes the entries of one folder (names made, renamed or removed in it) reach the disk.
bool syncFolderEntries(const QString& folder);

// Marks a point between two steps of a write that a crash may interrupt. Does nothing unless a test has
// set a handler, which then decides what happens there (the process dies, or waits); any thread may pass one.
void crashPoint();
void setCrashPointHandler(void (*handler)());

// The file's JSON object, or an empty object when it cannot be opened or holds no JSON object.
QJsonObject readJsonFile(const QString& filePath, bool reportToUser,
                         qint64 maxSize = CoreConstants::maxLibraryFileSize);
// The two steps of readJsonFile: the bytes of a file of at most maxSize bytes, or nothing when it
// cannot be read; the JSON object the bytes hold, or an empty object. Failures are reported as there.
std::optional<QByteArray> readLibraryFile(const QString& filePath, bool reportToUser,
                                          qint64 maxSize = CoreConstants::maxLibraryFileSize);
QJsonObject parseJsonObject(const QByteArray& data, bool reportToUser);
// Writes the object as a file that readJsonFile with the same maxSize reads again: indented JSON while
// that fits, else the same JSON compact. When even that is over maxSize nothing is written and, when
// reporting, FileTooLargeToSave names the file and the limit. On failure the file keeps its earlier
// content. The bytes written, or nothing.
std::optional<QByteArray> writeJsonObject(const QString& filePath, const QJsonObject& object, bool reportToUser,
                                          qint64 maxSize = CoreConstants::maxLibraryFileSize);
// writeJsonObject, telling only whether the file was written.
bool writeJsonFile(const QString& filePath, const QJsonObject& object, bool reportToUser,
                   qint64 maxSize = CoreConstants::maxLibraryFileSize);

// "folder/name" for a name the user typed that stays one plain entry directly inside the folder
// (not empty, no separator, no leading dot); an empty text for any other name.
QString childPath(const QString& folder, const QString& name);

// Whether a relative name read from outside input (a package's entry, an import's journal) stays below the
// folder it is taken in: not empty, not absolute, no drive, no ".." part, no control or bidirectional
// character, and no hidden file.
bool isSafeEntryName(const QString& name);
// Whether the target's folder, links resolved, is the root or lies below it, and the target is no link, so
// nothing is written or moved through a link to elsewhere. A folder that does not exist is not inside.
bool isInside(const QString& root, const QString& target);
// Whether the folder, links resolved, is the root or lies below it. A folder that does not exist is not within.
bool leadsWithin(const QString& root, const QString& folder);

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
