// The program Tarvello: builds the core objects, hands them to the main window and runs until QML quits.
#include "coreconstants.h"
#include "exportfolder.h"
#include "filesystemmanager.h"
#include "legalinfo.h"
#include "mainwindowloader.h"
#include "scenebackendchoice.h"
#include "settingsformat.h"
#include "versioninfoprovider.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

// The objects live in this frame and go in reverse order of construction: the engine first,
// so the window and the renderer bridge are gone before the core objects they use.
int main(int argc, char* argv[])
{
#ifdef Q_OS_UNIX
    // Past a file-size limit a write then fails with an error the writer reports, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QGuiApplication application(argc, argv);
    VersionInfoProvider versionInfo;
    // They name the per-user settings store, so they come before anything reads settings.
    QCoreApplication::setApplicationName(CoreConstants::applicationName);
    QCoreApplication::setOrganizationName(CoreConstants::organisationName);
    // Names the installed desktop entry, whose icon and name the desktop shows for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvello"));
    useDurableSettingsFormat();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral("://images/Icons/App/program_icon.png")));
    QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
    QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
    SceneBackendChoice::apply();

    // What exports of a run that crashed left in the temporary folder.
    ExportFolder::removeLeftovers();

    LegalInfo legalInfo;
    FileSystemManager fileSystemManager;

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlEngine::quit, &application, &QCoreApplication::quit);
    loadMainWindow(engine, fileSystemManager, versionInfo, legalInfo);
    return application.exec();
}
