/*
 * Answers an object's questions about its project from plain fields that a test fills through the
 * setters. A setter changes what the next query returns and notifies nobody. Requests flow the
 * other way only for layers, which are recorded for the test to read. Surfaces and buffer state
 * live inside the project itself.
 */
#pragma once
// A project stand-in for object tests: a print area, object names, drawing surfaces, image buffers and
// a record of layer requests.

#include "interfaces/objecttoprojectinterface.h"
#include "objects/drawingsurfaces.h"
#include "objects/imagebuffersmanager.h"
#include "objects/projectdrawingstore.h"

#include <QList>
#include <QString>

#include <utility>

class FakeProject : public ObjectToProjectInterface, public ProjectDrawingStore
{
public:
    FakeProject(int width, int height)
        : m_width(width)
        , m_height(height)
    {
    }
    virtual ~FakeProject() = default;

    int width() override { return m_width; }
    int height() override { return m_height; }
    // The match is exact and case-sensitive: with "Text 1" in the list, "Text 1" is refused but
    // "text 1" passes. An empty list accepts every name.
    bool checkIfObjectNameIsUnique(QString name) override { return !m_names.contains(name); }
    // Returns the name unchanged even when checkIfObjectNameIsUnique would refuse it.
    QString generateUniqueName(QString name) override { return name; }
    ProjectMode mode() override { return m_mode; }
    // Only records the request, in call order with repeats kept: changeObjectLayer(3, 1) appends
    // {3, 1} and moves nothing.
    void changeObjectLayer(int uid, int layer) override { layerRequests.append({uid, layer}); }
    PrinterTypes printerType() override { return m_printerType; }
    QList<QString> objectNames() const override { return m_names; }
    QString fontsDirectoryPath() override { return m_fontsDirectoryPath; }
    QString imagesDirectoryPath() override { return m_imagesDirectoryPath; }
    QString textFilesDirectoryPath() override { return m_textFilesDirectoryPath; }
    QString scriptsFilesDirectoryPath() override { return {}; }
    QString tmpPath() override { return m_tmpPath; }
    QString phpInterpreterPath() override { return m_phpInterpreterPath; }
    QString filenameForProcessingReceivedData() override { return QStringLiteral("received"); }
    QString filenameForProcessingDataBeforePrinting() override { return QStringLiteral("before-printing"); }
    // Callers share one member owned by this project, so the pointer must not be deleted or used
    // after the project is gone.
    DrawingSurfaces* drawingSurfaces() override { return m_keepsSurfaces ? &m_surfaces : nullptr; }
    int numberOfBuffers() override { return m_buffers.numberOfBuffers(); }
    int currentBuffer() override { return m_buffers.currentBuffer(); }

    void setNames(QList<QString> names) { m_names = std::move(names); }
    void setMode(ProjectMode mode) { m_mode = mode; }
    void setPrinterType(PrinterTypes type) { m_printerType = type; }
    void setFontsDirectoryPath(QString path) { m_fontsDirectoryPath = std::move(path); }
    void setImagesDirectoryPath(QString path) { m_imagesDirectoryPath = std::move(path); }
    void setTextFilesDirectoryPath(QString path) { m_textFilesDirectoryPath = std::move(path); }
    void setTmpPath(QString path) { m_tmpPath = std::move(path); }
    void setPhpInterpreterPath(QString path) { m_phpInterpreterPath = std::move(path); }
    // Without kept surfaces each drawing makes its own, as for an object without a project's.
    void setKeepsSurfaces(bool keeps) { m_keepsSurfaces = keeps; }
    // Objects made afterwards keep a record per buffer.
    void setNumberOfBuffers(int count) { m_buffers = ImageBuffersManager(count); }
    // Call this after setNumberOfBuffers, which replaces the whole manager and with it an index
    // chosen earlier.
    void setCurrentBuffer(int index) { m_buffers.setCurrentBuffer(index); }

    QList<std::pair<int, int>> layerRequests;

private:
    int m_width;
    int m_height;
    ProjectMode m_mode = ProjectMode::Editor;
    PrinterTypes m_printerType = PrinterTypes::Halvar;
    // Replaced as a whole by setNames; checking or generating a name adds nothing here.
    QList<QString> m_names;
    QString m_fontsDirectoryPath;
    QString m_imagesDirectoryPath;
    QString m_textFilesDirectoryPath;
    QString m_tmpPath;
    QString m_phpInterpreterPath;
    bool m_keepsSurfaces = true;
    DrawingSurfaces m_surfaces;
    ImageBuffersManager m_buffers;
};
