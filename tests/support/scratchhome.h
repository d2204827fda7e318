#pragma once
// Points the process's per-user places (home, configuration, data, cache) into folders below a
// scratch root and names the application as the program does, so that no test reads or writes a
// real user's files. Call it before the first settings store of the process: its location is
// fixed then. Returns the scratch home.

#include "coreconstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

inline QString useScratchHome(const QString& root)
{
    const QDir scratch(root);
    for (const auto& [variable, folder] : {std::pair{"HOME", "home"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                           std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CACHE_HOME", "cache"}}) {
        scratch.mkpath(QString::fromLatin1(folder));
        qputenv(variable, QFile::encodeName(scratch.filePath(QString::fromLatin1(folder))));
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(CoreConstants::organisationName);
    QCoreApplication::setApplicationName(CoreConstants::applicationName);
    return scratch.filePath(QStringLiteral("home"));
}
