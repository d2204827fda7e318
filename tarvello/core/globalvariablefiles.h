// Global-variable files as the registry names them: a file's variable is named by its file name up to the first dot.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace GlobalVariableFiles {

QString registryName(const QString& fileName);

// The variable files of a folder (plain, not hidden, suffix exactly "egv") by registry name. Where several
// files give one name, the one the registry takes comes first: the file named after the variable, then the
// others by code point, so the choice never rests on the order the file system lists them in.
QMap<QString, QStringList> byRegistryName(const QString& folder);

}
