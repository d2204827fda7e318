// Runs the QML tests of the editor workspace with the program's style, modules and English
// texts, over one real core and one real renderer bridge, as the program has one of each.
#include "coreqmltypes.h"
#include "support/quicktestenvironment.h"
#include "support/scratchhome.h"
#include "support/sharedcoreandbridge.h"
#include "windowqmltypes.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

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
        useScratchHome(m_homeDir.path());
        m_environment.prepareApplication(QStringLiteral("editor"), QuickTestEnvironment::Style::Program,
                                         QuickTestEnvironment::Language::English);
        registerCoreQmlTypes();
        registerWindowQmlTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QuickTestEnvironment::prepareEngine(engine);
        m_shared.publishTo(engine);
    }

    void cleanupTestCase() { m_shared.release(); }

private:
    QTemporaryDir m_homeDir;
    QuickTestEnvironment m_environment;
    SharedCoreAndBridge m_shared;
};

QUICK_TEST_MAIN_WITH_SETUP(editor, Setup)

#include "tst_editor.moc"
