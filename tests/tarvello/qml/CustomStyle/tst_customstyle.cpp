// Runs the QML tests of the program's control style, selected as the program selects it.
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Before any engine exists, as in the program's main function. The palette's stored
    // theme switch goes to a settings store of the test's own.
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("TarvelloTests"));
        QCoreApplication::setApplicationName(QStringLiteral("customstyle"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
    }

    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }

private:
    QTemporaryDir m_settingsDir;
};

QUICK_TEST_MAIN_WITH_SETUP(customstyle, Setup)

#include "tst_customstyle.moc"
