// Runs the QML tests of the editor workspace with the program's style, modules and English
// texts, over one real core and one real renderer bridge, as the program has one of each.
#include "coreqmltypes.h"
#include "filesystemmanager.h"
#include "messageengine.h"
#include "rendererwrapper.h"
#include "support/quicktestenvironment.h"
#include "support/testfiles.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(EditorPlugin)
Q_IMPORT_QML_PLUGIN(CustomComponentsPlugin)
Q_IMPORT_QML_PLUGIN(CustomControlsPlugin)
Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)
Q_IMPORT_QML_PLUGIN(RendererWrapperPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The core's default workspace and any other per-user place stay inside the test's folders.
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", m_homeDir.path().toLocal8Bit());
        m_environment.prepareApplication(QStringLiteral("editor"), QuickTestEnvironment::Style::Program,
                                         QuickTestEnvironment::Language::English);
        registerCoreQmlTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QuickTestEnvironment::prepareEngine(engine);
        if (!m_fileSystemManager) {
            m_fileSystemManager = std::make_unique<FileSystemManager>();
            m_renderer = std::make_unique<RendererWrapper>();
        }
        // Every test file gets an engine of its own; each needs the one bridge's pictures, as the program's has.
        engine->addImageProvider(QStringLiteral("RendererWrapper"), new RendererWrapper::ImageProvider(m_renderer.get()));
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("fileSystemManager"), m_fileSystemManager.get());
        context->setContextProperty(QStringLiteral("rendererWrapper"), m_renderer.get());
        context->setContextProperty(QStringLiteral("messageEngine"), &MessageEngine::instance());
        context->setContextProperty(QStringLiteral("testFiles"), &m_testFiles);
    }

    // While the application still exists: the library draws with pixmaps.
    void cleanupTestCase()
    {
        m_renderer.reset();
        m_fileSystemManager.reset();
    }

private:
    QTemporaryDir m_homeDir;
    QuickTestEnvironment m_environment;
    TestFiles m_testFiles;
    std::unique_ptr<FileSystemManager> m_fileSystemManager;
    std::unique_ptr<RendererWrapper> m_renderer;
};

QUICK_TEST_MAIN_WITH_SETUP(editor, Setup)

#include "tst_editor.moc"
