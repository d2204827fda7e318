// Tells the user something: posts messages by id, translated when shown, queued until the display is ready.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace MessageEngineInterface {
Q_NAMESPACE

enum class MessageId {
    ProjectPathInformation,
    FileOpeningError,
    FileParsingError,
    FileSavingError,
    GlobalVariablesInitializationError,
    FileOrFolderInaccessible,
    ImportOperationSuccess,
    ExportOperationSuccess,
    ImportExportPassphraseError,
    ImportExportOpenArchiveError,
    ImportExportOpenFileError,
    ImportExportReadFromArchiveError,
    ImportExportWriteToArchiveError,
    ImportExportFileWriteError,
    ImportExportFileReadError,
    ImportFilesConflict,
    DirectoryDeletionConfirmation,
    ProjectSaveChangesConfirmation,
    InvalidWorkspacePathError,
    LibraryHoldsOpenProject,
    ImportNothingWritten,
    NameIsFolder,
    PackageFileTooLarge,
    ImportKeptFiles,
    FileTooLargeToSave,
    ProjectHasTooManyObjects,
    ImportTooManyEntries,
    ImportPackageTooLarge,
    GlobalVariableFilesShareName,
    ImportAddedScripts,
    ImportKeptFilesAddedScripts,
    ImportCannotBeMended,
    ImportFilesConflictFolders,
    ImportFolderLinkOutside,
    GlobalVariableFilesNotLoaded,
    ProjectFileChangedOnDisk,
    GlobalVariableFileChangedOnDisk,
    ProjectObjectIdsMended,
    ProjectIdMended
};
Q_ENUM_NS(MessageId)

} // namespace MessageEngineInterface

class Message
{
    Q_GADGET
    Q_PROPERTY(QString message READ message CONSTANT FINAL)
    Q_PROPERTY(MessageType messageType READ messageType CONSTANT FINAL)

public:
    enum class MessageType { Information = 0, Warning = 1, Error = 2, Question = 3 };
    Q_ENUM(MessageType)

    Message() = default;
    Message(QString message, MessageType messageType)
        : m_message(std::move(message))
        , m_messageType(messageType)
    {
    }

    QString message() const { return m_message; }
    MessageType messageType() const { return m_messageType; }

private:
    QString m_message;
    MessageType m_messageType = MessageType::Information;
};

class MessageEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    static MessageEngine& instance();
    // What every part of the core calls.
    static void post(const MessageEngineInterface::MessageId& messageId, const QStringList& parameters = {});

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    void postMessage(MessageEngineInterface::MessageId messageId, const QStringList& parameters);

    Q_INVOKABLE Message getMessage(MessageEngineInterface::MessageId messageId, QStringList parameters);
    Q_INVOKABLE Message getMessage(MessageEngineInterface::MessageId messageId);

signals:
    void enabledChanged();
    void display(MessageEngineInterface::MessageId messageId, Message message);

private:
    struct PendingMessage
    {
        MessageEngineInterface::MessageId messageId;
        QStringList parameters;
    };

    MessageEngine();
    void flushPendingMessages();

    bool m_enabled = false;
    QList<PendingMessage> m_pendingMessages;
};

// Fills the placeholders of a text in one pass: the lowest-numbered %N gets the first parameter, the next
// the second, and so on, so a "%2" inside a parameter is never filled in its turn.
QString fillPlaceholders(const QString& text, const QStringList& parameters);

// One line per name, as the messages list files: a dash, a blank and the name in double quotes.
QString listedNames(const QStringList& names);
