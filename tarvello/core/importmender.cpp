/*
 * Hands the mending of interrupted imports to StagedImport and sends each refusal through one
 * report, which posts a message for a library the first time only.
 */
#include "importmender.h"

#include "corefilehelpers.h"
#include "messageengine.h"
#include "stagedimport.h"

#include <QDir>
#include <QFileInfo>

using MessageEngineInterface::MessageId;

void ImportMender::mend(const QString& library)
{
    if (!library.isEmpty() && !StagedImport::mend(library))
        report({library});
}

void ImportMender::mendLibraryOf(const QString& file)
{
    report(StagedImport::recoverLibraryOf(file));
}

void ImportMender::report(const QStringList& libraries)
{
    for (const QString& library : libraries) {
        // Absolute and cleaned, so that "lib" and "lib/" count as one library.
        const QString path = QDir::cleanPath(QFileInfo(library).absoluteFilePath());
        if (m_reported.contains(path))
            continue;
        m_reported.insert(path);
        MessageEngine::post(MessageId::ImportCannotBeMended, {nativeLocalPathName(path)});
    }
}
