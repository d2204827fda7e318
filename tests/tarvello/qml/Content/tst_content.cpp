// Runs the QML tests of the main window with the program's style and modules, and real core
// objects whose settings and workspace live in a scratch home.
#include "coreconstants.h"
#include "coreqmltypes.h"
#include "filesystemmanager.h"
#include "globalvariableeditors.h"
#include "languagemanager.h"
#include "legalinfo.h"
#include "messageengine.h"
#include "rendererwrapper.h"
#include "support/bareidwarnings.h"
#include "support/importgate.h"
#include "support/scratchhome.h"
#include "support/testfiles.h"
#include "support/windowmanagerprobe.h"
#include "versioninfoprovider.h"
#include "windowqmltypes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QWindow>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(ContentPlugin)
Q_IMPORT_QML_PLUGIN(EditorPlugin)
Q_IMPORT_QML_PLUGIN(CustomComponentsPlugin)
Q_IMPORT_QML_PLUGIN(CustomControlsPlugin)
Q_IMPORT_QML_PLUGIN(CustomStylePlugin)
Q_IMPORT_QML_PLUGIN(CommonPlugin)
Q_IMPORT_QML_PLUGIN(RendererWrapperPlugin)

// Counts the QML layer's requests to quit, which the program turns into the application's quit.
class QuitProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int requests READ requests NOTIFY requestsChanged)

public:
    using QObject::QObject;
    int requests() const { return m_requests; }

    void record()
    {
        ++m_requests;
        emit requestsChanged();
    }

signals:
    void requestsChanged();

private:
    int m_requests = 0;
};

// Posts core messages as the core does, and lists the program's top-level windows in creation order.
class MessageProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void post(int messageId, const QStringList& parameters)
    {
        MessageEngine::post(static_cast<MessageEngineInterface::MessageId>(messageId), parameters);
    }

    Q_INVOKABLE QList<QObject*> windows() const
    {
        QList<QObject*> result;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            result.append(window);
        return result;
    }
};

// Takes the links that QML opens, so that no test starts a browser or mail program; also those of
// schemes the program must never open, so that an attempt shows.
class UrlProbe : public QObject
{
    Q_OBJECT

public:
    static inline const QStringList schemes = { QStringLiteral("http"), QStringLiteral("https"),
                                                QStringLiteral("mailto"), QStringLiteral("file"),
                                                QStringLiteral("ftp"), QStringLiteral("javascript"),
                                                QStringLiteral("data"), QStringLiteral("qrc") };
    using QObject::QObject;

public slots:
    void handle(const QUrl& url) { emit opened(url); }

signals:
    void opened(const QUrl& url);
};

// Hands a test's engine to the language manager, as the program's main function does, and takes
// the catalogue out again so that later test files see the bare ids.
class LanguageProbe : public QObject
{
    Q_OBJECT

public:
    LanguageProbe(LanguageManager* manager, QQmlEngine* engine)
        : QObject(engine)
        , m_manager(manager)
        , m_engine(engine)
    {
    }

    Q_INVOKABLE void attach() { m_manager->setEngine(m_engine); }

    Q_INVOKABLE void detach()
    {
        // No catalogue of that name: the installed one is removed and none replaces it.
        m_manager->loadTranslation(QString());
        m_manager->setEngine(nullptr);
    }

private:
    LanguageManager* m_manager;
    QQmlEngine* m_engine;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Before any engine exists, as in the program's main function.
    void applicationAvailable()
    {
        useScratchHome(m_home.path());
        QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
        registerCoreQmlTypes();
        registerWindowQmlTypes();

        m_versionInfo = std::make_unique<VersionInfoProvider>();
        m_legalInfo = std::make_unique<LegalInfo>();
        m_fileSystemManager = std::make_unique<FileSystemManager>();
        m_fileSystemManager->globalsManager()->setVariableEditors(std::make_unique<GlobalVariableEditors>());
        for (const QString& scheme : UrlProbe::schemes)
            QDesktopServices::setUrlHandler(scheme, &m_urlProbe, "handle");
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        BareIdWarnings::quiet();
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("testFileSystemManager"), m_fileSystemManager.get());
        context->setContextProperty(QStringLiteral("testVersionInfo"), m_versionInfo.get());
        context->setContextProperty(QStringLiteral("testLegalInfo"), m_legalInfo.get());
        context->setContextProperty(QStringLiteral("testMessageEngine"), &MessageEngine::instance());
        auto* probe = new QuitProbe(engine);
        connect(engine, &QQmlEngine::quit, probe, &QuitProbe::record);
        context->setContextProperty(QStringLiteral("quitProbe"), probe);
        context->setContextProperty(QStringLiteral("messageProbe"), new MessageProbe(engine));
        context->setContextProperty(QStringLiteral("testFiles"), &m_testFiles);
        context->setContextProperty(QStringLiteral("importGate"), new ImportGate(engine));
        context->setContextProperty(QStringLiteral("windowManagerProbe"), new WindowManagerProbe(engine));
        // As the program does: every main window's bridge serves its pictures to this engine.
        RendererWrapper::setQmlEngine(engine);
        context->setContextProperty(QStringLiteral("urlProbe"), &m_urlProbe);
        context->setContextProperty(QStringLiteral("languageProbe"),
                                    new LanguageProbe(m_fileSystemManager->applicationSettings()->languageManager(),
                                                      engine));
    }

    void cleanupTestCase()
    {
        for (const QString& scheme : UrlProbe::schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        m_fileSystemManager.reset();
        m_legalInfo.reset();
        m_versionInfo.reset();
    }

private:
    QTemporaryDir m_home;
    std::unique_ptr<VersionInfoProvider> m_versionInfo;
    std::unique_ptr<LegalInfo> m_legalInfo;
    std::unique_ptr<FileSystemManager> m_fileSystemManager;
    UrlProbe m_urlProbe;
    TestFiles m_testFiles;
};

QUICK_TEST_MAIN_WITH_SETUP(content, Setup)

#include "tst_content.moc"
