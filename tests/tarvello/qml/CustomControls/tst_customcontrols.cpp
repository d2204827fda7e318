// Runs the QML tests of the validated input controls with the program's style.
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(CustomControlsPlugin)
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
        QCoreApplication::setApplicationName(QStringLiteral("customcontrols"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
        // The tool tip texts are checked in English, as the program shows them by default.
        if (m_english.load(QStringLiteral(":/languages/languages/qm/en_US.qm")))
            QCoreApplication::installTranslator(&m_english);
    }

    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }

private:
    QTemporaryDir m_settingsDir;
    QTranslator m_english;
};

QUICK_TEST_MAIN_WITH_SETUP(customcontrols, Setup)

#include "tst_customcontrols.moc"
