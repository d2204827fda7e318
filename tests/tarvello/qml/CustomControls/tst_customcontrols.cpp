// Runs the QML tests of the validated input controls with the program's style.
#include "support/quicktestenvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(CustomControlsPlugin)
Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)

// Stands in for the bridge: its signal before a command is what asks the fields to hand on what
// was typed.
class BridgeSignal : public QObject
{
    Q_OBJECT

signals:
    void aboutToChange();
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // The tool tip texts are checked in English, as the program shows them by default.
    void applicationAvailable()
    {
        m_environment.prepareApplication(QStringLiteral("customcontrols"), QuickTestEnvironment::Style::Program,
                                         QuickTestEnvironment::Language::English);
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        QuickTestEnvironment::prepareEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("rendererWrapper"), &m_bridge);
    }

private:
    QuickTestEnvironment m_environment;
    BridgeSignal m_bridge;
};

QUICK_TEST_MAIN_WITH_SETUP(customcontrols, Setup)

#include "tst_customcontrols.moc"
