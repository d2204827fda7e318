// What the application core may do with the open project: load, create, save and hand over folders.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPixmap>
#include <QString>

class RendererInterface : public QObject
{
    Q_OBJECT
    // QML names the printer types with their enumeration, as RendererWrapper.PrinterType.Halvar.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    // The library's printer type numbers.
    enum class PrinterType { Unknown = 0, Halvar = 1, Merrin = 2 };
    Q_ENUM(PrinterType)
    // What a load had to mend in the project it was given: the project then differs from its file,
    // and counts as modified until it is saved.
    enum class LoadMend { ObjectIds = 0x1, ProjectId = 0x2 };
    Q_DECLARE_FLAGS(LoadMends, LoadMend)

    ~RendererInterface() override = default;

    virtual QJsonObject toJson() = 0;
    virtual void loadProjectData(const QJsonObject& project, const QJsonObject& state) = 0;
    // Of the last load; none after a creation.
    virtual LoadMends loadMends() const = 0;
    virtual bool createNewProject(PrinterType printerType, int width, int height) = 0;
    virtual void markSaved() = 0;
    virtual QPixmap projectPreview() = 0;
    virtual QString openedProject() const = 0;
    virtual void setOpenedProject(const QString& path) = 0;
    virtual void setIsProjectOpened(bool isProjectOpened) = 0;
    virtual bool isProjectOpened() const = 0;
    virtual void setFontsDirectoryPath(const QString& path) = 0;
    virtual void setImagesDirectoryPath(const QString& path) = 0;
    virtual void setTextFilesDirectoryPath(const QString& path) = 0;
    virtual void setScriptsFilesDirectoryPath(const QString& path) = 0;
    virtual void setTmpPath(const QString& path) = 0;
    virtual void setPhpInterpreterPath(const QString& path) = 0;
    // The library's fonts, images, scripts, text files or global variables changed behind the program's
    // back: the open project is drawn again with them as they are now, its objects' statuses with it.
    virtual void followLibraryFiles() = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RendererInterface::LoadMends)
