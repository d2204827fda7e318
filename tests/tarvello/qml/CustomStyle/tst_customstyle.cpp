// Runs the QML tests of the program's control style, selected as the program selects it.
#include "support/quicktestenvironment.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // The stored theme switch goes to a settings store of the test's own.
    void applicationAvailable()
    {
        m_environment.prepareApplication(QStringLiteral("customstyle"), QuickTestEnvironment::Style::Program,
                                         QuickTestEnvironment::Language::Ids);
    }

    void qmlEngineAvailable(QQmlEngine* engine) { QuickTestEnvironment::prepareEngine(engine); }

private:
    QuickTestEnvironment m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(customstyle, Setup)

#include "tst_customstyle.moc"
