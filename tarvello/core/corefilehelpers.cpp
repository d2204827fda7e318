#include "corefilehelpers.h"

#include "coreconstants.h"
#include "messageengine.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using MessageEngineInterface::MessageId;

QString nativeLocalPathName(const QString& path)
{
    QString native = QDir::toNativeSeparators(path);
    if (native.size() > 2 && native.at(1) == u':')
        native[0] = native.at(0).toUpper();
    return native;
}

QString nativeLocalPathName(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    return nativeLocalPathName(url.toLocalFile());
}

namespace {

// A name the user typed must stay one entry of its folder, so it can never reach another folder.
bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\'))
        return false;
#ifdef Q_OS_WIN
    if (name.contains(u':'))
        return false;
#endif
    return true;
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// Marks that make a name read in another order than it is stored, so it shows another suffix than it has.
bool isBidirectionalControl(char16_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

bool isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || isSeparator(name.front()))
        return false;
    if (name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter())
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || isBidirectionalControl(c.unicode()))
            return false;
    }
    // A hidden file hides what it brings.
    qsizetype fileNameStart = name.size();
    while (fileNameStart > 0 && !isSeparator(name.at(fileNameStart - 1)))
        --fileNameStart;
    if (fileNameStart < name.size() && name.at(fileNameStart) == u'.')
        return false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i == name.size() || isSeparator(name.at(i))) {
            if (QStringView(name).mid(start, i - start) == u"..")
                return false;
            start = i + 1;
        }
    }
    return true;
}

bool isInside(const QString& root, const QString& target)
{
    const QFileInfo targetInfo(target);
    return !targetInfo.isSymLink() && leadsWithin(root, targetInfo.path());
}

bool leadsWithin(const QString& root, const QString& folder)
{
    QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonicalRoot.isEmpty() || canonical.isEmpty())
        return false;
    if (!canonicalRoot.endsWith(u'/'))
        canonicalRoot += u'/';
    return (canonical + u'/').startsWith(canonicalRoot);
}

QString childPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || !isPlainName(name))
        return {};
    const QString path = QStringLiteral("%1/%2").arg(folder, name);
    if (QDir::cleanPath(QFileInfo(path).absolutePath()) != QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
        return {};
    return path;
}

bool isTakenPath(const QString& path)
{
    const QFileInfo target(path);
    return target.exists() || target.isSymLink();
}

QUrl localFileUrl(const QString& path)
{
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(path));
}

QString phpInterpreterPath(const QString& applicationFolder)
{
    const QString bundled = QStringLiteral("%1/%2").arg(applicationFolder, CoreConstants::phpInterpreterRelativePath);
    const QString chosen = QFileInfo::exists(bundled) ? bundled : QStandardPaths::findExecutable(QStringLiteral("php"));
    const QFileInfo interpreter(chosen);
    if (chosen.isEmpty() || !interpreter.isFile() || !interpreter.isExecutable())
        return {};
    return chosen;
}

bool openRegularFile(QFile& file, qint64 maxSize, QString* reason)
{
#ifdef Q_OS_UNIX
    // Opened without waiting for a writer, then judged by what was opened: a file swapped after a check
    // could still be a FIFO.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (reason)
            *reason = qt_error_string(errno);
        return false;
    }
    struct stat status{};
    const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular || status.st_size > maxSize || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (reason)
            *reason = !regular ? QStringLiteral("Not a regular file") : QStringLiteral("File too large");
        return false;
    }
    return true;
#else
    const QFileInfo info(file.fileName());
    if (info.isFile() && info.size() <= maxSize && file.open(QIODevice::ReadOnly))
        return true;
    if (reason)
        *reason = !info.isFile() ? QStringLiteral("Not a regular file") : info.size() > maxSize ? QStringLiteral("File too large") : file.errorString();
    return false;
#endif
}

std::optional<QByteArray> readAtMost(QFile& file, qint64 maxSize)
{
    // Read straight into the result, sized as the file says plus a byte that tells its end, and
    // grown only if the file grows meanwhile: such a file costs no more than the limit.
    QByteArray data(qsizetype(qBound<qint64>(0, file.size(), maxSize) + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    while (true) {
        if (filled == data.size()) {
            if (filled > maxSize)
                return std::nullopt;
            data.resize(qsizetype(qMin<qint64>(maxSize + 1, qint64(filled) * 2 + 64 * 1024)));
        }
        const qint64 read = file.read(data.data() + filled, data.size() - filled);
        if (read < 0)
            return std::nullopt;
        if (read == 0) {
            data.truncate(filled);
            return data;
        }
        filled += qsizetype(read);
    }
}

bool flushToDisk(QFileDevice& file)
{
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return false;
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return false;
#endif
    return true;
}

namespace {

std::atomic<void (*)()> crashPointHandler = nullptr;

#ifdef Q_OS_UNIX
// A file system that cannot sync (EINVAL) or is read-only (EROFS) has nothing more to write.
bool synced(int result)
{
    return result == 0 || errno == EINVAL || errno == EROFS;
}

int openFolder(const QString& folder)
{
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}
#endif

} // namespace

void crashPoint()
{
    if (const auto handler = crashPointHandler.load())
        handler();
}

void setCrashPointHandler(void (*handler)())
{
    crashPointHandler.store(handler);
}

bool syncFolderEntries(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int fd = openFolder(folder);
    if (fd < 0)
        return false;
    const bool done = synced(::fsync(fd));
    ::close(fd);
    return done;
#else
    Q_UNUSED(folder);
    return true; // as flushToDisk: the platform's cache writes it
#endif
}

bool syncFolderTree(const QString& folder)
{
#if defined(Q_OS_LINUX)
    // One flush of the folder's file system commits its journal once, where a flush per file commits it
    // once per file: for thousands of small files that is most of the time they take. It may also wait for
    // other programs' writes to the same disk, which costs far less.
    const int fd = openFolder(folder);
    if (fd < 0)
        return false;
    const bool done = ::syncfs(fd) == 0;
    ::close(fd);
    return done;
#elif defined(Q_OS_UNIX)
    // Each file's data, then each folder's entries once.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const int fd = ::open(QFile::encodeName(files.next()).constData(), O_RDONLY | O_CLOEXEC);
        const bool done = fd >= 0 && synced(::fsync(fd));
        if (fd >= 0)
            ::close(fd);
        if (!done)
            return false;
    }
    QDirIterator folders(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        if (!syncFolderEntries(folders.next()))
            return false;
    }
    return syncFolderEntries(folder);
#else
    Q_UNUSED(folder);
    return true; // as flushToDisk: the platform's cache writes it
#endif
}

bool commitWhole(QSaveFile& file)
{
    // The save file's own commit may rename a file whose last bytes never reached the disk.
    if (!flushToDisk(file)) {
        file.cancelWriting();
        file.commit(); // removes the temporary file, leaves the old one
        return false;
    }
    crashPoint();
    const bool committed = file.commit();
    crashPoint();
    return committed;
}

QJsonObject readJsonFile(const QString& filePath, bool reportToUser, qint64 maxSize)
{
    const std::optional<QByteArray> data = readLibraryFile(filePath, reportToUser, maxSize);
    return data ? parseJsonObject(*data, reportToUser) : QJsonObject();
}

std::optional<QByteArray> readLibraryFile(const QString& filePath, bool reportToUser, qint64 maxSize)
{
    QFile file(filePath);
    QString reason;
    std::optional<QByteArray> data;
    if (openRegularFile(file, maxSize, &reason)) {
        data = readAtMost(file, maxSize);
        reason = data ? QString() : QStringLiteral("File too large");
    }
    if (!data) {
        if (reportToUser)
            MessageEngine::post(MessageId::FileOpeningError);
        qDebug().noquote() << "Cannot open file." << reason;
    }
    return data;
}

QJsonObject parseJsonObject(const QByteArray& data, bool reportToUser)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        if (reportToUser)
            MessageEngine::post(MessageId::FileParsingError);
        qDebug().noquote() << "Error parsing JSON:" << error.errorString();
        return {};
    }
    if (!document.isObject()) {
        if (reportToUser)
            MessageEngine::post(MessageId::FileParsingError);
        qDebug() << "JSON document is not an object.";
        return {};
    }
    return document.object();
}

namespace {

// The size the bytes take in a file written in text mode, which gives them the platform's line ends.
qint64 sizeOnDisk(const QByteArray& data)
{
#ifdef Q_OS_WIN
    return data.size() + data.count('\n');
#else
    return data.size();
#endif
}

// Indented, as people and other tools read it best, while that fits; else compact, the same JSON in
// about half the room for a project, so a large project stays a file the program opens again.
std::optional<QByteArray> jsonFileContent(const QJsonObject& object, qint64 maxSize)
{
    const QJsonDocument document(object);
    QByteArray indented = document.toJson(QJsonDocument::Indented);
    if (sizeOnDisk(indented) <= maxSize)
        return indented;
    indented = QByteArray(); // not held beside the compact form
    QByteArray compact = document.toJson(QJsonDocument::Compact);
    if (sizeOnDisk(compact) <= maxSize)
        return compact;
    return std::nullopt;
}

QString mebibytes(qint64 bytes)
{
    return QString::number(double(bytes) / double(1 << 20), 'g', 4);
}

bool writeFileWhole(const QString& filePath, const QByteArray& data, bool reportToUser)
{
    // Written beside the target and renamed over it only when complete, so a failed write
    // never leaves a truncated file behind.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (reportToUser)
            MessageEngine::post(MessageId::FileOpeningError);
        qDebug().noquote() << "Failed to open the file for writing:" << file.errorString();
        return false;
    }
    if (file.write(data) != data.size())
        file.cancelWriting(); // the commit below then discards the temporary file
    if (!commitWhole(file)) {
        if (reportToUser)
            MessageEngine::post(MessageId::FileSavingError);
        return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> writeJsonObject(const QString& filePath, const QJsonObject& object, bool reportToUser,
                                          qint64 maxSize)
{
    std::optional<QByteArray> content = jsonFileContent(object, maxSize);
    if (!content) {
        // Refused before the file is touched: a file the program would not read again would lose the work.
        if (reportToUser)
            MessageEngine::post(MessageId::FileTooLargeToSave, {QFileInfo(filePath).fileName(), mebibytes(maxSize)});
        return std::nullopt;
    }
    if (!writeFileWhole(filePath, *content, reportToUser))
        return std::nullopt;
    return content;
}

bool writeJsonFile(const QString& filePath, const QJsonObject& object, bool reportToUser, qint64 maxSize)
{
    return writeJsonObject(filePath, object, reportToUser, maxSize).has_value();
}

void createStandardFolders(const QString& libraryPath)
{
    const QDir library(libraryPath);
    for (const QString& folder : {CoreConstants::globalVariablesFolder, CoreConstants::imagesFolder,
                                  CoreConstants::fontsFolder, CoreConstants::scriptsFolder,
                                  CoreConstants::textFilesFolder})
        library.mkdir(folder); // an existing folder is fine
}
