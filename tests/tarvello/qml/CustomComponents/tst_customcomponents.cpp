// Runs the QML tests of the dialog windows with the program's style and core types.
#include "coreqmltypes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(CustomComponentsPlugin)
Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)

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
        QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
        registerCoreQmlTypes();
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("modalityProbe"), new ModalityProbe(engine));
    }

private:
    QTemporaryDir m_settingsDir;
};

QUICK_TEST_MAIN_WITH_SETUP(customcomponents, Setup)

#include "tst_customcomponents.moc"
