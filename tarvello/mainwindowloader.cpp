#include "mainwindowloader.h"

#include "coreqmltypes.h"
#include "filesystemmanager.h"
#include "globalvariableeditors.h"
#include "legalinfo.h"
#include "messageengine.h"
#include "rendererwrapper.h"
#include "versioninfoprovider.h"
#include "windowqmltypes.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(ZemkPlugin)
Q_IMPORT_QML_PLUGIN(ContentPlugin)
Q_IMPORT_QML_PLUGIN(EditorPlugin)
Q_IMPORT_QML_PLUGIN(CustomComponentsPlugin)
Q_IMPORT_QML_PLUGIN(CustomControlsPlugin)
Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)
Q_IMPORT_QML_PLUGIN(RendererWrapperPlugin)

void loadMainWindow(QQmlApplicationEngine& engine, FileSystemManager& fileSystemManager,
                    VersionInfoProvider& versionInfo, LegalInfo& legalInfo)
{
    // The program's modules are compiled in, below the resource root.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    RendererWrapper::setSnapshotsSuppressed(0);
    RendererWrapper::setQmlEngine(&engine);
    fileSystemManager.applicationSettings()->languageManager()->setEngine(&engine);
    // The core edits global variables through the bridge's editors, which it knows only by their interface.
    fileSystemManager.globalsManager()->setVariableEditors(std::make_unique<GlobalVariableEditors>());

    engine.setInitialProperties({
        { QStringLiteral("fileSystemManager"), QVariant::fromValue(&fileSystemManager) },
        { QStringLiteral("versionInfo"), QVariant::fromValue(&versionInfo) },
        { QStringLiteral("legalInfo"), QVariant::fromValue(&legalInfo) },
        { QStringLiteral("messageEngine"), QVariant::fromValue(&MessageEngine::instance()) },
    });
    registerCoreQmlTypes();
    registerWindowQmlTypes();
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zemk/Main.qml")));
    // The engine adds a file selector as it loads. The program has no variants of its files, and a
    // user's file is shown as named, not a "+linux" file beside it; without the selector's lookups
    // every page and picture made later is also made faster.
    for (QQmlAbstractUrlInterceptor* interceptor : engine.urlInterceptors())
        engine.removeUrlInterceptor(interceptor);
}
