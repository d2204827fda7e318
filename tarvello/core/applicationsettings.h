// Keeps the user's settings (workspace folder, units, interface language) and writes them when the dialog is confirmed.
#pragma once

#include "languagemanager.h"

#include <QObject>
#include <QString>
#include <QUrl>

// False for network paths: "//" or "\\" at the start, or a folder on a network file system.
bool isLocalPath(const QString& path);

class ApplicationSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LanguageManager* languageManager READ languageManager CONSTANT)
    Q_PROPERTY(QUrl libraryPath READ libraryPath WRITE setLibraryPath NOTIFY libraryPathChanged FINAL)
    Q_PROPERTY(bool metricSystem READ metricSystem WRITE setMetricSystem NOTIFY metricSystemChanged FINAL)

public:
    explicit ApplicationSettings(QObject* parent = nullptr);

    LanguageManager* languageManager() { return &m_languageManager; }

    QUrl libraryPath() const { return m_libraryPath; }
    void setLibraryPath(const QUrl& libraryPath);

    bool metricSystem() const { return m_metricSystem; }
    void setMetricSystem(bool metricSystem);

signals:
    void libraryPathChanged();
    void settingsHaveBeenSaved();
    void metricSystemChanged();

public:
    Q_INVOKABLE void saveSettings();
    Q_INVOKABLE void loadSettings();

private:
    void applyStoredLibraryPath(const QString& storedPath);
    void applyStoredMetricSystem();

    LanguageManager m_languageManager;
    QUrl m_libraryPath;
    bool m_metricSystem = false;
};
