// Runs the QML tests of the dialog windows with the program's style and core types.
#include "coreqmltypes.h"
#include "support/quicktestenvironment.h"
#include "support/scratchhome.h"
#include "support/sharedcoreandbridge.h"
#include "windowqmltypes.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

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
        // The core's default workspace and any other per-user place stay inside the test's folders.
        useScratchHome(m_homeDir.path());
        m_environment.prepareApplication(QStringLiteral("customcomponents"), QuickTestEnvironment::Style::Program,
                                         QuickTestEnvironment::Language::Ids);
        registerCoreQmlTypes();
        registerWindowQmlTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QuickTestEnvironment::prepareEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("modalityProbe"), new ModalityProbe(engine));
        m_shared.publishTo(engine);
    }

    void cleanupTestCase() { m_shared.release(); }

private:
    QTemporaryDir m_homeDir;
    QuickTestEnvironment m_environment;
    SharedCoreAndBridge m_shared;
};

QUICK_TEST_MAIN_WITH_SETUP(customcomponents, Setup)

#include "tst_customcomponents.moc"
