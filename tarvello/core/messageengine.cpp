/*
 * Turns message ids into translated, typed texts and hands them to whoever listens to the display
 * signal. While the engine is disabled, posts are queued as id and parameters; enabling it emits
 * enabledChanged, which replays the queue in order. Texts are made only on display, so a queued
 * message appears in the language installed by then. Connect to display before enabling, because
 * replayed messages leave the queue whether or not anyone receives them. Flag and queue have no
 * lock, so posting belongs on the GUI thread.
 */
#include "messageengine.h"

#include <QMap>
#include <QRegularExpression>

#include <map>

using MessageEngineInterface::MessageId;
using Type = Message::MessageType;

namespace {

struct MessageDefinition
{
    // Passed to qtTrId, which returns the id itself when no installed catalogue has it; the user
    // then sees the bare id, without the parameters.
    const char* translationId;
    Type type;
};

// Looked up by id, so the order of rows is free. A new MessageId needs a row here, or postMessage
// drops it silently. The type comes from the row and not from the name:
// GlobalVariablesInitializationError is shown as a warning.
const std::map<MessageId, MessageDefinition> messageTable{
    {MessageId::ProjectPathInformation, {"DEFAULT_PROJECT_PATH", Type::Information}},
    {MessageId::FileOpeningError, {"FILE_OPEN_ERROR", Type::Error}},
    {MessageId::FileParsingError, {"FILE_PARSING_ERROR", Type::Error}},
    {MessageId::FileSavingError, {"FILE_SAVE_ERROR", Type::Error}},
    {MessageId::GlobalVariablesInitializationError, {"GLOBAL_VAR_INIT_ERROR", Type::Warning}},
    {MessageId::FileOrFolderInaccessible, {"FILE_ACCESS_ERROR", Type::Error}},
    {MessageId::ImportOperationSuccess, {"IMPORT_SUCCESS", Type::Information}},
    {MessageId::ExportOperationSuccess, {"EXPORT_SUCCESS", Type::Information}},
    {MessageId::ImportExportPassphraseError, {"INTERNAL_ERROR_PASSPHRASE", Type::Error}},
    {MessageId::ImportExportOpenArchiveError, {"ARCHIVE_ACCESS_ERROR", Type::Error}},
    {MessageId::ImportExportOpenFileError, {"FILE_ACCESS_GENERAL_ERROR", Type::Error}},
    {MessageId::ImportExportReadFromArchiveError, {"ARCHIVE_READ_ERROR", Type::Error}},
    {MessageId::ImportExportWriteToArchiveError, {"ARCHIVE_WRITE_ERROR", Type::Error}},
    {MessageId::ImportExportFileWriteError, {"EXTRACTION_ERROR", Type::Error}},
    {MessageId::ImportExportFileReadError, {"READ_ERROR", Type::Error}},
    {MessageId::ImportFilesConflict, {"DESTINATION_FILE_CONFLICT", Type::Question}},
    {MessageId::DirectoryDeletionConfirmation, {"DELETE_LIBRARY_CONFIRM", Type::Question}},
    {MessageId::ProjectSaveChangesConfirmation, {"SAVE_CHANGES_CONFIRM", Type::Question}},
    {MessageId::InvalidWorkspacePathError, {"WORKSPACE_PATH_ERROR", Type::Error}},
    {MessageId::LibraryHoldsOpenProject, {"LIBRARY_IN_USE_ERROR", Type::Error}},
    {MessageId::ImportNothingWritten, {"IMPORT_NOTHING_WRITTEN", Type::Information}},
    {MessageId::NameIsFolder, {"NAME_IS_FOLDER_ERROR", Type::Error}},
    {MessageId::PackageFileTooLarge, {"PACKAGE_FILE_TOO_LARGE", Type::Error}},
    {MessageId::ImportKeptFiles, {"IMPORT_SUCCESS_KEPT_FILES", Type::Information}},
    {MessageId::FileTooLargeToSave, {"FILE_TOO_LARGE_TO_SAVE", Type::Error}},
    {MessageId::ProjectHasTooManyObjects, {"PROJECT_TOO_MANY_OBJECTS", Type::Error}},
    {MessageId::ImportTooManyEntries, {"IMPORT_TOO_MANY_ENTRIES", Type::Error}},
    {MessageId::ImportPackageTooLarge, {"IMPORT_PACKAGE_TOO_LARGE", Type::Error}},
    {MessageId::GlobalVariableFilesShareName, {"GLOBAL_VAR_NAME_SHARED", Type::Warning}},
    {MessageId::ImportAddedScripts, {"IMPORT_SUCCESS_ADDED_SCRIPTS", Type::Information}},
    {MessageId::ImportKeptFilesAddedScripts, {"IMPORT_SUCCESS_KEPT_FILES_ADDED_SCRIPTS", Type::Information}},
    {MessageId::ImportCannotBeMended, {"IMPORT_CANNOT_BE_MENDED", Type::Warning}},
    {MessageId::ImportFilesConflictFolders, {"DESTINATION_FOLDER_CONFLICT", Type::Question}},
    {MessageId::ImportFolderLinkOutside, {"IMPORT_FOLDER_LINK_OUTSIDE", Type::Error}},
    {MessageId::GlobalVariableFilesNotLoaded, {"GLOBAL_VAR_FILES_NOT_LOADED", Type::Warning}},
    {MessageId::ProjectFileChangedOnDisk, {"PROJECT_CHANGED_ON_DISK", Type::Question}},
    {MessageId::GlobalVariableFileChangedOnDisk, {"GLOBAL_VAR_CHANGED_ON_DISK", Type::Question}},
    {MessageId::ProjectObjectIdsMended, {"PROJECT_OBJECT_IDS_MENDED", Type::Warning}},
    {MessageId::ProjectIdMended, {"PROJECT_ID_MENDED", Type::Warning}},
};

} // namespace

// Works in two passes over the original text: the first ranks the placeholder numbers, the second
// substitutes. With "%2 of %5" and the parameters "a", "b", the ranks are 2→0 and 5→1, giving "a
// of b". A number that occurs twice gets the same parameter both times.
QString fillPlaceholders(const QString& text, const QStringList& parameters)
{
    // Takes at most two digits, so "%123" is placeholder 12 followed by a literal 3.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d\\d?)"));
    // The k-th lowest placeholder number present takes parameter k.
    QMap<int, int> parameterOf;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const int number = match.captured(1).toInt();
        // "%0" gets no rank and therefore stays in the text as written.
        if (number > 0)
            parameterOf.insert(number, 0);
    }
    // QMap iterates in ascending key order, which is what makes the lowest number take the first
    // parameter.
    int next = 0;
    for (auto it = parameterOf.begin(); it != parameterOf.end(); ++it)
        it.value() = next++;

    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const int index = parameterOf.value(match.captured(1).toInt(), -1);
        // A placeholder without a parameter stays visible. As copied is not advanced here, the
        // next copy or the final one carries it along.
        if (index < 0 || index >= parameters.size())
            continue;
        filled += QStringView(text).mid(copied, match.capturedStart() - copied);
        filled += parameters.at(index);
        copied = match.capturedEnd();
    }
    filled += QStringView(text).mid(copied);
    return filled;
}

QString listedNames(const QStringList& names)
{
    QStringList lines;
    for (const QString& name : names)
        lines.append(QStringLiteral("- \"%1\"").arg(name));
    // Joined without a trailing line break; an empty list gives an empty string.
    return lines.join(u'\n');
}

MessageEngine& MessageEngine::instance()
{
    // Created at the first use, so code that posts early during start-up finds a working, still
    // disabled engine.
    static MessageEngine engine;
    return engine;
}

MessageEngine::MessageEngine()
{
    // Connected in the constructor, so the queue is replayed before slots that others connect
    // directly to enabledChanged are run.
    connect(this, &MessageEngine::enabledChanged, this, &MessageEngine::flushPendingMessages);
}

void MessageEngine::post(const MessageId& messageId, const QStringList& parameters)
{
    instance().postMessage(messageId, parameters);
}

void MessageEngine::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Must be set before the signal: flushPendingMessages and postMessage both read it, and with
    // the old value nothing would be replayed.
    m_enabled = enabled;
    emit enabledChanged();
}

Message MessageEngine::getMessage(MessageId messageId, QStringList parameters)
{
    const auto row = messageTable.find(messageId);
    // An unknown id gives a default message: empty text, type Information.
    if (row == messageTable.end())
        return {};
    // Translated now, in whatever catalogue is installed at this moment.
    const QString text = qtTrId(row->second.translationId);
    return Message(fillPlaceholders(text, parameters), row->second.type);
}

Message MessageEngine::getMessage(MessageId messageId)
{
    return getMessage(messageId, {});
}

void MessageEngine::postMessage(MessageId messageId, const QStringList& parameters)
{
    if (!messageTable.contains(messageId))
        return;
    if (m_enabled)
        emit display(messageId, getMessage(messageId, parameters));
    else
        m_pendingMessages.append({messageId, parameters});
}

void MessageEngine::flushPendingMessages()
{
    // The signal also fires on disabling, when there is nothing to replay.
    if (!m_enabled)
        return;
    // The queue is emptied before replaying. If a display slot disables the engine midway,
    // postMessage queues the remaining messages again, in order, without touching the list being
    // iterated.
    const QList<PendingMessage> pending = std::exchange(m_pendingMessages, {});
    for (const PendingMessage& message : pending)
        postMessage(message.messageId, message.parameters);
}
