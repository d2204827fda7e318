#pragma once
// One application core and one renderer bridge for every test file of a QML test binary, as the
// program has one of each, published to each test file's engine under the names its QML reads,
// with the bridge's pictures and a scratch workspace of test folders.

#include "filesystemmanager.h"
#include "globalvariableeditors.h"
#include "messageengine.h"
#include "rendererwrapper.h"
#include "support/testfiles.h"

#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

class SharedCoreAndBridge
{
public:
    void publishTo(QQmlEngine* engine)
    {
        if (!m_fileSystemManager) {
            m_fileSystemManager = std::make_unique<FileSystemManager>();
            m_fileSystemManager->globalsManager()->setVariableEditors(std::make_unique<GlobalVariableEditors>());
            m_renderer = std::make_unique<RendererWrapper>();
        }
        engine->addImageProvider(QStringLiteral("RendererWrapper"), new RendererWrapper::ImageProvider(m_renderer.get()));
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("fileSystemManager"), m_fileSystemManager.get());
        context->setContextProperty(QStringLiteral("rendererWrapper"), m_renderer.get());
        context->setContextProperty(QStringLiteral("messageEngine"), &MessageEngine::instance());
        context->setContextProperty(QStringLiteral("testFiles"), &m_testFiles);
        giveToPendingEdits(engine);
    }

    // While the application still exists: the library draws with pixmaps.
    void release()
    {
        m_renderer.reset();
        m_fileSystemManager.reset();
    }

private:
    // As the main window does: typed text is handed on before the bridge's commands and before the
    // core changes the global variable being edited. The singleton is the engine's once its module is
    // imported there.
    void giveToPendingEdits(QQmlEngine* engine)
    {
        QQmlComponent component(engine);
        component.setData("import QtQml\nimport CustomControls\nQtObject { readonly property QtObject edits: PendingEdits }",
                          QUrl());
        const std::unique_ptr<QObject> probe(component.create());
        QObject* edits = probe ? probe->property("edits").value<QObject*>() : nullptr;
        if (!edits)
            return;
        edits->setProperty("commands", QVariant::fromValue<QObject*>(m_renderer.get()));
        QObject::connect(m_fileSystemManager->globalsManager(), &GlobalsManager::aboutToChangeEditedVariable, edits,
                         [edits] { QMetaObject::invokeMethod(edits, "handOn"); });
    }

    TestFiles m_testFiles;
    std::unique_ptr<FileSystemManager> m_fileSystemManager;
    std::unique_ptr<RendererWrapper> m_renderer;
};
