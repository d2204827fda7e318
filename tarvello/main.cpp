// The program Tarvello: builds the core objects, hands them to the main window and runs until QML quits.
#include "coreconstants.h"
#include "coreqmltypes.h"
#include "filesystemmanager.h"
#include "legalinfo.h"
#include "messageengine.h"
#include "rendererwrapper.h"
#include "versioninfoprovider.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZemkPlugin)
Q_IMPORT_QML_PLUGIN(ContentPlugin)
Q_IMPORT_QML_PLUGIN(EditorPlugin)
Q_IMPORT_QML_PLUGIN(CustomComponentsPlugin)
Q_IMPORT_QML_PLUGIN(CustomControlsPlugin)
Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)
Q_IMPORT_QML_PLUGIN(RendererWrapperPlugin)

// The objects live in this frame and go in reverse order of construction: the engine first,
// so the window and the renderer bridge are gone before the core objects they use.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    VersionInfoProvider versionInfo;
    // They name the per-user settings store, so they come before anything reads settings.
    QCoreApplication::setApplicationName(CoreConstants::applicationName);
    QCoreApplication::setOrganizationName(CoreConstants::organisationName);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral("://images/Icons/App/program_icon.png")));
    QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
    QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));

    LegalInfo legalInfo;
    FileSystemManager fileSystemManager;

    QQmlApplicationEngine engine;
    // The program's modules are compiled in, below the resource root.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    RendererWrapper::setSnapshotsSuppressed(0);
    RendererWrapper::setQmlEngine(&engine);
    fileSystemManager.applicationSettings()->languageManager()->setEngine(&engine);

    engine.setInitialProperties({
        { QStringLiteral("fileSystemManager"), QVariant::fromValue(&fileSystemManager) },
        { QStringLiteral("versionInfo"), QVariant::fromValue(&versionInfo) },
        { QStringLiteral("legalInfo"), QVariant::fromValue(&legalInfo) },
        { QStringLiteral("messageEngine"), QVariant::fromValue(&MessageEngine::instance()) },
    });
    registerCoreQmlTypes();

    QObject::connect(&engine, &QQmlEngine::quit, &application, &QCoreApplication::quit);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zemk/Main.qml")));
    return application.exec();
}
