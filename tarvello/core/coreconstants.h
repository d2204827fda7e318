// The application core's shared names: settings keys, resource and library folders, file suffixes and package entries.
#pragma once

#include <QString>
#include <QStringList>

namespace CoreConstants {

// Name the per-user settings store; main sets them before anything reads settings.
inline const QString applicationName = QStringLiteral("Tarvello");
inline const QString organisationName = QStringLiteral("Orvik");

inline const QString languagesFolder = QStringLiteral(":/languages/languages/qm/");

inline const QString languageSettingsKey = QStringLiteral("language");
inline const QString libraryPathSettingsKey = QStringLiteral("libraryPath");
inline const QString metricSystemSettingsKey = QStringLiteral("MetricSystem");

inline const QString defaultWorkspaceFolderName = QStringLiteral("Tarvello");

inline const QString projectSuffix = QStringLiteral("pro");
inline const QString textFileSuffix = QStringLiteral("txt");
inline const QString globalVariableSuffix = QStringLiteral("egv");
inline const QString packageDataSuffix = QStringLiteral("data");
inline const QStringList fontSuffixes = { QStringLiteral("pcf"), QStringLiteral("bdf"), QStringLiteral("ttf") };
inline const QStringList scriptSuffixes = { QStringLiteral("php") };
// Empty until the file system manager appends what the platform's image reader supports.
inline QStringList imageSuffixes;

inline const QString fontsFolder = QStringLiteral("Fonts");
inline const QString imagesFolder = QStringLiteral("Images");
inline const QString scriptsFolder = QStringLiteral("Scripts");
inline const QString textFilesFolder = QStringLiteral("TextFiles");
inline const QString globalVariablesFolder = QStringLiteral("GlobalVariables");
inline const QStringList librarySubfolders = { fontsFolder, imagesFolder, scriptsFolder, textFilesFolder,
                                               globalVariablesFolder };

inline const QString packageProjectsFolder = QStringLiteral("projects");
inline const QString packageCustomDataFolder = QStringLiteral("CustomData");
inline const QString packageProjectsArchive = QStringLiteral("Projects.data");
inline const QString packageGlobalVariablesArchive = QStringLiteral("GlobalVariables.data");

// The largest project, global-variable or packed file the program reads or writes.
inline constexpr qint64 maxLibraryFileSize = Q_INT64_C(64) << 20;

inline const QString builtInScriptsFolder = QStringLiteral(":/scripts/scripts");
inline const QString phpInterpreterRelativePath =
    QStringLiteral("%1/%2/%3").arg(QStringLiteral("interpreters"), QStringLiteral("php7.4.9"), QStringLiteral("php.exe"));

} // namespace CoreConstants
