// Keeps the global-variable registry in step with the current library's variable files and carries the edit of one variable.
#pragma once

#include "coreconstants.h"
#include "editedvariableinterface.h"
#include "filechangewatcher.h"
#include "knownfilecontent.h"

#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

class GlobalVariableEditorsInterface;
class ImportMender;

class GlobalsManager : public QFileSystemWatcher
{
    Q_OBJECT
    Q_PROPERTY(QStringList globalCalendars READ globalCalendars NOTIFY globalCalendarsChanged FINAL)
    Q_PROPERTY(QStringList globalCounters READ globalCounters NOTIFY globalCountersChanged FINAL)
    Q_PROPERTY(QStringList globalShiftCodes READ globalShiftCodes NOTIFY globalShiftCodesChanged FINAL)
    // Whether another program changed the edited variable's file since the edit began or was
    // reloaded, as the file system last told.
    Q_PROPERTY(bool editedFileChangedElsewhere READ isEditedFileChangedElsewhere NOTIFY
                   editedFileChangedElsewhereChanged FINAL)

public:
    // The library's variable type numbers.
    enum class GlobalVariableTypes { Counter = 1, ShiftCode = 5, Calendar = 6 };
    Q_ENUM(GlobalVariableTypes)

    GlobalsManager();
    ~GlobalsManager() override;

    QStringList globalCalendars() const { return m_globalCalendars; }
    QStringList globalCounters() const { return m_globalCounters; }
    QStringList globalShiftCodes() const { return m_globalShiftCodes; }
    bool isEditedFileChangedElsewhere() const { return m_editedWatch.isChanged(); }

    void setGlobalVariablesFolder(const QString& folder);
    // What makes the editors QML edits a variable through, given once before any edit; without it no
    // edit begins.
    void setVariableEditors(std::unique_ptr<GlobalVariableEditorsInterface> editors);
    // Mends a variable's library through the mender of the run, so each library is reported once.
    void setImportMender(ImportMender* mender) { m_importMender = mender; }
    bool isEditing() const { return m_editedWrapper != nullptr; }
    // Whether the variable being edited differs from what it was when the edit began.
    Q_INVOKABLE bool isEditedVariableModified();
    // Whether the edited variable's file changed on disk since the edit began or was saved here.
    Q_INVOKABLE bool editedFileChangedOnDisk() const;
    // The wrapper of the variable being edited; null while none is.
    Q_INVOKABLE QObject* editedVariable() const;
    Q_INVOKABLE QString editedFilePath() const { return m_editedFilePath; }

    // Seam for tests: the largest variable file read or written.
    void setFileSizeLimit(qint64 bytes) { m_fileSizeLimit = bytes; }

    // Copies a variable file into a library's variable folder once it passes the checks opening applies,
    // whose message tells the user why not; an existing file there is never replaced.
    bool importVariableFile(const QString& source, const QString& folder) const;

public slots:
    QObject* getGlobalVariableInterfaceWrapper(const QUrl& filePath);
    QObject* getGlobalVariableInterfaceWrapper(const QUrl& filePath, const QString& loadedName);
    QObject* onCreateGlobalVariableClicked(const QUrl& folderPath, const QString& variableName,
                                           GlobalsManager::GlobalVariableTypes variableType);
    // Writes the edited variable and ends the edit; a file changed on disk meanwhile is replaced
    // only when asked to. Unless the file was written, the edit goes on and false is returned.
    bool onSaveGlobalVariableClicked(bool replaceChangedFile = false);
    // Takes the edited variable's file as it is now, in place of the edited values; the edit goes on.
    bool onReloadGlobalVariableClicked();
    void onRejectGlobalVariableClicked();

signals:
    // The variable being edited is about to be compared, written or changed by a command: text
    // typed into its fields and not yet handed on belongs to it first.
    void aboutToChangeEditedVariable();
    void globalCalendarsChanged();
    void globalCountersChanged();
    void globalShiftCodesChanged();
    void globalVariableChanged(QString name);
    // The registry holds the variables of the watched folder anew: objects linked to them follow.
    void globalVariablesReloaded();
    void editedFileChangedElsewhereChanged();

private:
    // The file's JSON object and bytes as opening takes them; empty when refused, the user told why.
    QJsonObject readVariableFile(const QString& path, QByteArray* bytes = nullptr) const;
    void reloadGlobalVariables();
    // Watches the variable files of the folder, as listed by their registry names.
    void watchVariableFiles(const QMap<QString, QStringList>& filesByName);
    void handOnTypedText();
    void endEdit();
    void onEditedFileChanged(bool changed);
    // Hands the current wrapper to the event loop for deletion, after the QML caller has let go of it.
    void retireWrapper();
    bool isWatchedFolder(const QString& folder) const;
    void setGlobalCalendars(const QStringList& calendars);
    void setGlobalCounters(const QStringList& counters);
    void setGlobalShiftCodes(const QStringList& shiftCodes);

    ImportMender* m_importMender = nullptr;
    // Goes after the edited wrapper, taking the retired ones with it.
    std::unique_ptr<GlobalVariableEditorsInterface> m_editors;
    QString m_watchedFolder;
    QJsonObject m_loadedProperties;
    QString m_editedFilePath;
    KnownFileContent m_editedOnDisk;
    FileChangeWatcher m_editedWatch{m_editedOnDisk};
    QString m_editedName;
    bool m_isTemporary = false;
    bool m_handingOnTypedText = false;
    std::unique_ptr<EditedVariableInterface> m_editedWrapper;
    QStringList m_globalCalendars;
    QStringList m_globalCounters;
    QStringList m_globalShiftCodes;
    // A folder change that arrived during an edit, applied when the edit ends.
    bool m_reloadPending = false;
    // One change of the folder comes as several notices (a file made, then written); one reload takes them all.
    QTimer m_reloadDelay;
    // Files of the watched folder the user was told could not be read, by name, so each is told of once.
    QSet<QString> m_toldUnreadable;
    qint64 m_fileSizeLimit = CoreConstants::maxLibraryFileSize;
};
