// Mends the libraries the program is about to read after imports a crash interrupted, and tells the user
// once per run of each library holding an import that can be neither finished nor rolled back.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class ImportMender
{
public:
    // As StagedImport::mend and recoverLibraryOf.
    void mend(const QString& library);
    void mendLibraryOf(const QString& file);
    // Tells of the libraries whose imports a mend elsewhere (the workspace's, in the background) refused.
    void report(const QStringList& libraries);

private:

    // Every open of a project would tell it again; the folder stays until the user clears it.
    QSet<QString> m_reported;
};
