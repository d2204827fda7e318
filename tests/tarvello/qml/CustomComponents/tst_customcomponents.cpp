// Runs the QML tests of the dialog windows with the program's style and core types.
#include "coreqmltypes.h"
#include "filesystemmanager.h"
#include "messageengine.h"
#include "rendererwrapper.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(CustomComponentsPlugin)
Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)
Q_IMPORT_QML_PLUGIN(CustomControlsPlugin)
Q_IMPORT_QML_PLUGIN(RendererWrapperPlugin)
Q_IMPORT_QML_PLUGIN(EditorPlugin)

// Tells the tests which window the application treats as modal; the test events of
// Qt Quick Test bypass the window system's input blocking, so it cannot be seen otherwise.
class ModalityProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    Q_INVOKABLE QWindow* modalWindow() const { return QGuiApplication::modalWindow(); }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Before any engine exists, as in the program's main function. The palette's stored
    // theme switch goes to a settings store of the test's own.
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("TarvelloTests"));
        QCoreApplication::setApplicationName(QStringLiteral("customcomponents"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        // The core's default workspace and any other per-user place stay inside the test's folders.
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", m_homeDir.path().toLocal8Bit());
        QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
        registerCoreQmlTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("modalityProbe"), new ModalityProbe(engine));
        // One core and one bridge for every test file, as the program has one of each.
        if (!m_fileSystemManager) {
            m_fileSystemManager = std::make_unique<FileSystemManager>();
            m_renderer = std::make_unique<RendererWrapper>();
        }
        engine->rootContext()->setContextProperty(QStringLiteral("fileSystemManager"), m_fileSystemManager.get());
        engine->rootContext()->setContextProperty(QStringLiteral("rendererWrapper"), m_renderer.get());
        engine->rootContext()->setContextProperty(QStringLiteral("messageEngine"), &MessageEngine::instance());
        engine->rootContext()->setContextProperty(QStringLiteral("testFiles"), &m_testFiles);
    }

    // While the application still exists: the library draws with pixmaps.
    void cleanupTestCase()
    {
        m_renderer.reset();
        m_fileSystemManager.reset();
    }

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_homeDir;
    TestFiles m_testFiles;
    std::unique_ptr<FileSystemManager> m_fileSystemManager;
    std::unique_ptr<RendererWrapper> m_renderer;
};

QUICK_TEST_MAIN_WITH_SETUP(customcomponents, Setup)

#include "tst_customcomponents.moc"
