// Runs the QML tests of the Common module as the program imports it.
#include "support/quicktestenvironment.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(CommonPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // The texts are checked in English, as the program shows them by default.
    void applicationAvailable()
    {
        m_environment.prepareApplication(QStringLiteral("common"), QuickTestEnvironment::Style::Default,
                                         QuickTestEnvironment::Language::English);
    }

    void qmlEngineAvailable(QQmlEngine* engine) { QuickTestEnvironment::prepareEngine(engine); }

private:
    QuickTestEnvironment m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(common, Setup)

#include "tst_common.moc"
