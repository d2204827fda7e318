/*
 * Passes the project's JSON to ProjectManager, which finds the files.
 */
#include "projectexport.h"

#include "projectmanager.h"

ProjectExport::filesStruct ProjectExport::relatedFiles(QJsonObject project)
{
    return ProjectManager::relatedFiles(std::move(project));
}
