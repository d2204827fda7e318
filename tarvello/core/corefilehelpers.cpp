#include "corefilehelpers.h"

#include "coreconstants.h"
#include "messageengine.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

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

} // namespace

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

QJsonObject readJsonFile(const QString& filePath, bool reportToUser)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (reportToUser)
            MessageEngine::post(MessageId::FileOpeningError);
        qDebug().noquote() << "Cannot open file." << file.errorString();
        return {};
    }
    const QByteArray data = file.readAll();
    file.close();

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

bool writeJsonFile(const QString& filePath, const QJsonObject& object, bool reportToUser)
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
    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(data) != data.size())
        file.cancelWriting(); // the commit below then discards the temporary file
    // Buffered data reaches the disk only in the commit, so a full disk may first show there.
    if (!file.commit()) {
        if (reportToUser)
            MessageEngine::post(MessageId::FileSavingError);
        return false;
    }
    return true;
}

void createStandardFolders(const QString& libraryPath)
{
    const QDir library(libraryPath);
    for (const QString& folder : {CoreConstants::globalVariablesFolder, CoreConstants::imagesFolder,
                                  CoreConstants::fontsFolder, CoreConstants::scriptsFolder,
                                  CoreConstants::textFilesFolder})
        library.mkdir(folder); // an existing folder is fine
}
