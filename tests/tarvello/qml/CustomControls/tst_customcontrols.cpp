// Runs the QML tests of the validated input controls with the program's style.
#include "support/quicktestenvironment.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(CustomControlsPlugin)
Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)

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
    }

private:
    QuickTestEnvironment m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(customcontrols, Setup)

#include "tst_customcontrols.moc"
