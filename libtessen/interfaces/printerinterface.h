/*
 * Lets a client load a project, render its objects into numbered image buffers, report the course
 * of printing and fetch the result. Apart from the destructor every method is pure virtual, so the
 * face holds no state and the implementing class decides how the calls work together. The objects
 * and parameters are handed out as raw pointers, while JSON, file lists and previews come back as
 * values.
 */
#pragma once
// The library's printer face, served to a printing client outside the program.

#include "objectinterface.h"
#include "printertype.h"
#include "projectmode.h"
#include "projectparametersinterface.h"
#include "tessenexport.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <utility>

class TESSEN_EXPORT PrinterInterface
{
public:
    // Which objects a print render refreshes.
    enum class RenderMode : int { Full = 0, AllVariables = 1, ClockDependent = 2, ReceivedData = 3 };

    // The files a loaded project refers to, as UTF-8 names.
    struct Files
    {
        // QString::fromStdString decodes UTF-8, so it turns these names back into QString without
        // loss.
        std::list<std::string> globalVariables;
        std::list<std::string> images;
        std::list<std::string> textFiles;
        std::list<std::string> scripts;
        std::list<std::string> fonts;
    };

    // Public and virtual, so a client may delete the printer through this face; the parameters
    // face has a protected destructor and forbids that.
    virtual ~PrinterInterface() = default;

    virtual void setFontsDirectoryPath(QString path) = 0;
    virtual void setImagesDirectoryPath(QString path) = 0;
    virtual void setTextFilesDirectoryPath(QString path) = 0;
    virtual void setScriptsFilesDirectoryPath(QString path) = 0;
    virtual void setTmpPath(QString path) = 0;
    virtual void setPhpInterpreterPath(QString path) = 0;
    // There are three outcomes: true, false and no value. Testing the optional itself only tells
    // whether a value is there, so a held false would pass as success; look at the value as well.
    virtual std::optional<bool> loadProject(const QJsonObject& project, const QJsonObject& objectsState) = 0;
    virtual QJsonObject toJson() = 0;
    virtual bool changeProjectParameters(QJsonObject parameters) = 0;
    virtual Files relatedFiles() = 0;
    virtual int previewDataSize() = 0;
    virtual unsigned int uid(const QJsonObject& project) = 0;
    virtual unsigned int uid() = 0;
    virtual PrinterTypes printerType() = 0;
    virtual ProjectParametersInterface* parameters() = 0;
    virtual std::list<ObjectInterface*> objects() = 0;
    // An empty std::function throws std::bad_function_call when it is called, so pass a real
    // predicate.
    virtual std::list<ObjectInterface*> objects(std::function<bool(ObjectInterface*)> filter) = 0;
    // This is a pointer where printoutPreviewData returns a QImage by value, so do not delete it
    // or take it for a copy of one's own.
    virtual QImage* getImage(int buffer) = 0;
    virtual int getPrintoutWidth(int buffer) = 0;
    virtual void onPrintStart() = 0;
    virtual void onPrintStop() = 0;
    virtual void onNextPrintout() = 0;
    virtual void onPrintoutFinish() = 0;
    virtual QJsonObject getObjectsState() = 0;
    virtual std::list<std::pair<int, ObjectInterface::ObjectStatus>> render(int buffer) = 0;
    // Takes several modes in one call, for example ClockDependent together with ReceivedData.
    virtual std::list<std::pair<int, ObjectInterface::ObjectStatus>> render(std::list<RenderMode> modes, int buffer)
        = 0;
    virtual QImage printoutPreviewData(int buffer) = 0;
    virtual ProjectMode mode() = 0;
};
