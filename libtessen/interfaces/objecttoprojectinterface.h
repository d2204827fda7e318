#pragma once
// What a printable object, its variable engine and its script may ask of their project.

#include "printertype.h"
#include "projectmode.h"
#include "tessenexport.h"

#include <QList>
#include <QString>

class ObjectInterface;

class TESSEN_EXPORT ObjectToProjectInterface
{
public:
    virtual int width() = 0;
    virtual int height() = 0;
    virtual bool checkIfObjectNameIsUnique(QString name) = 0;
    virtual QString generateUniqueName(QString name) = 0;
    virtual ProjectMode mode() = 0;
    virtual void changeObjectLayer(int uid, int layer) = 0;
    virtual PrinterTypes printerType() = 0;
    virtual QList<QString> objectNames() const = 0;
    virtual QString fontsDirectoryPath() = 0;
    virtual QString imagesDirectoryPath() = 0;
    virtual QString textFilesDirectoryPath() = 0;
    virtual QString scriptsFilesDirectoryPath() = 0;
    virtual QString tmpPath() = 0;
    virtual QString phpInterpreterPath() = 0;
    virtual QString filenameForProcessingReceivedData() = 0;
    virtual QString filenameForProcessingDataBeforePrinting() = 0;
    // Whether the project's texts register the fonts they draw with in the process-wide registry and
    // hold them there; a project made beside the open one uses only fonts registered already.
    virtual bool registersFonts() { return true; }
    // How many image buffers the project prints through, and the one its rendering works on now:
    // a text or barcode object keeps a record per buffer of its own project.
    virtual int numberOfBuffers() { return 1; }
    virtual int currentBuffer() { return 0; }
    // What the object with the identity shows may have changed: the editor's next picture looks at
    // it again.
    virtual void objectDrawingChanged(quint64 identity) { Q_UNUSED(identity) }
    // The object's properties or the JSON it keeps changed: the project's next JSON writes it again,
    // and its name may be another.
    virtual void objectJsonChanged(ObjectInterface* object) { Q_UNUSED(object) }

protected:
    // An object never deletes its project.
    ~ObjectToProjectInterface() = default;
};
