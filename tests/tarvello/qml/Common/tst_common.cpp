// Runs the QML tests of the Common module as the program imports it.
#include <QCoreApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(CommonPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // The stored theme switch must not reach the user's real settings.
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("TarvelloTests"));
        QCoreApplication::setApplicationName(QStringLiteral("common"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        // The texts are checked in English, as the program shows them by default.
        if (m_english.load(QStringLiteral(":/languages/languages/qm/en_US.qm")))
            QCoreApplication::installTranslator(&m_english);
    }

    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }

private:
    QTemporaryDir m_settingsDir;
    QTranslator m_english;
};

QUICK_TEST_MAIN_WITH_SETUP(common, Setup)

#include "tst_common.moc"
