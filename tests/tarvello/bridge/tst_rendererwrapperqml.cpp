// Runs the QML tests of the bridge against the RendererWrapper module as the program registers it.
#include "rendererwrapper.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(RendererWrapperPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        RendererWrapper::setQmlEngine(engine);
        // As in the program: one instance, whose projects the application core creates.
        m_renderer = std::make_unique<RendererWrapper>();
        m_renderer->createNewProject(RendererInterface::PrinterType::Halvar, 120, 16);
        engine->rootContext()->setContextProperty(QStringLiteral("rendererWrapper"), m_renderer.get());
    }

    // While the application still exists: the library draws with pixmaps.
    void cleanupTestCase() { m_renderer.reset(); }

private:
    std::unique_ptr<RendererWrapper> m_renderer;
};

QUICK_TEST_MAIN_WITH_SETUP(rendererwrapperqml, Setup)

#include "tst_rendererwrapperqml.moc"
