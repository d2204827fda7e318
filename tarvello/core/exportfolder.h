// A private folder in the temporary location that holds one export's intermediate files while it runs.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class ExportFolder
{
public:
    // Made new, readable by the owner only, and locked for as long as the object lives.
    ExportFolder();
    ~ExportFolder();
    ExportFolder(const ExportFolder&) = delete;
    ExportFolder& operator=(const ExportFolder&) = delete;

    bool isValid() const { return m_lock && m_lock->isLocked(); }
    QString path() const { return m_path; }

    // Removes the folders that exports of ended runs left behind; folders of running exports stay.
    static void removeLeftovers();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
