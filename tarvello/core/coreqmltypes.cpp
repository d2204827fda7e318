#include "coreqmltypes.h"

#include "applicationsettings.h"
#include "filesystemmanager.h"
#include "globalsmanager.h"
#include "languagemanager.h"
#include "legalinfo.h"
#include "messageengine.h"
#include "packageimportjob.h"
#include "versioninfoprovider.h"

#include <QtQml/qqml.h>

void registerCoreQmlTypes()
{
    qmlRegisterType<FileSystemManager>("FileSystemManager", 1, 0, "FileSystemManager");
    // Reached only as the manager's packageImport.
    qmlRegisterAnonymousType<PackageImportJob>("FileSystemManager", 1);
    qmlRegisterType<GlobalsManager>("GlobalsManager", 1, 0, "GlobalsManager");
    qmlRegisterType<VersionInfoProvider>("VersionInfo", 1, 0, "VersionInfo");
    qmlRegisterType<ApplicationSettings>("ApplicationSettings", 1, 0, "ApplicationSettings");
    qmlRegisterType<LanguageManager>("LanguageManager", 1, 0, "LanguageManager");
    qmlRegisterType<LegalInfo>("LegalInfo", 1, 0, "LegalInfo");
    // The one process-wide engine is handed to QML; QML never makes another.
    qmlRegisterUncreatableType<MessageEngine>("MessageEngine", 1, 0, "MessageEngine",
                                              QStringLiteral("MessageEngine has one instance, owned by the core"));
    // A value type: QML needs only its enumeration (Message.Question and so on).
    qmlRegisterUncreatableMetaObject(Message::staticMetaObject, "Message", 1, 0, "Message",
                                     QStringLiteral("Message is a value type made by the core"));
    qmlRegisterUncreatableMetaObject(MessageEngineInterface::staticMetaObject, "MessageEngineInterface", 1, 0,
                                     "MessageEngineInterface", QStringLiteral("Error"));
}
