/*
 * Groups a folder's variable files by the name the registry gives them and sorts each group so
 * that its first entry is the one to take.
 */
#include "globalvariablefiles.h"

#include "coreconstants.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace GlobalVariableFiles {

QString registryName(const QString& fileName)
{
    return QFileInfo(fileName).baseName();
}

QMap<QString, QStringList> byRegistryName(const QString& folder)
{
    QMap<QString, QStringList> files;
    // An empty folder text would list the working directory.
    if (folder.isEmpty())
        return files;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::NoSort)) {
        // suffix() starts after the last dot but the registry name stops at the first, so
        // "a.b.egv" and "a.egv" both land under "a".
        if (QFileInfo(name).suffix() == CoreConstants::globalVariableSuffix)
            files[registryName(name)].append(name);
    }
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString own = QStringLiteral("%1.%2").arg(it.key(), CoreConstants::globalVariableSuffix);
        std::sort(it->begin(), it->end(), [&own](const QString& first, const QString& second) {
            // Plain order would put "a.b.egv" before "a.egv"; this test lifts the variable's own
            // file to the front.
            if ((first == own) != (second == own))
                return first == own;
            return first < second;
        });
    }
    return files;
}

}
