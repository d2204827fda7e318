/*
 * Keeps settings as one flat JSON object, through a read and a write callback that QSettings calls
 * when it loads or saves. The format is registered and made the default first, because the
 * QSettings opened next must already resolve to the JSON file. The older native store is copied in
 * only while that file is missing, so a later start does not overwrite newer values.
 */
#include "settingsformat.h"

#include "corefilehelpers.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace {

bool readSettings(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray data = device.readAll();
    // An empty file means no settings yet; the JSON parser would report it as an error.
    if (data.isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        QVariant value = it.value().toVariant();
        // Lists of texts come back as they were stored.
        if (it.value().isArray() && value.canConvert<QStringList>())
            value = value.toStringList();
        map.insert(it.key(), value);
    }
    return true;
}

bool writeSettings(QIODevice& device, const QSettings::SettingsMap& map)
{
    QJsonObject object;
    // Grouped keys are not nested: "window/width" stays one member of that name, which reading
    // hands back unchanged.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (device.write(data) != data.size())
        return false;
    // The store renames its file into place after this returns true: every byte must be on the disk by then.
    auto* file = qobject_cast<QFileDevice*>(&device);
    // A device that is no file cannot be flushed, so the write counts as failed.
    return file && flushToDisk(*file);
}

} // namespace

void useDurableSettingsFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), readSettings, writeSettings);
    QSettings::setDefaultFormat(format);

    QSettings current;
    if (QFileInfo::exists(current.fileName()))
        return;
    const QSettings older(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                          QCoreApplication::applicationName());
    if (!QFileInfo::exists(older.fileName()))
        return;
    for (const QString& key : older.allKeys())
        current.setValue(key, older.value(key));
    // Written now, since the file's existence is what ends the copying at later starts.
    current.sync();
}
