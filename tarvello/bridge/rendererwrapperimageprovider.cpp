// The pictures of the scene, at printout resolution: one pixel of the picture is one dot.
#include "rendererwrapper.h"
#include "printerlocaletable.h"

#include "textobjectinterfacewrapper.h"

#include "interfaces/editorinterface.h"
#include "interfaces/textobjectinterface.h"

#include <QQmlEngine>
#include <QRegularExpression>

namespace {

const QString providerId = QStringLiteral("RendererWrapper");

} // namespace

RendererWrapper::ImageProvider::ImageProvider(RendererWrapper* renderer)
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_renderer(renderer)
{
    // Every request must reach the library; the ids differ only to defeat caching anyway.
    setProperty("cache", false);
}

RendererWrapper::ImageProvider* RendererWrapper::ImageProvider::of(QQmlEngine* engine)
{
    return engine ? dynamic_cast<ImageProvider*>(engine->imageProvider(providerId)) : nullptr;
}

QPixmap RendererWrapper::ImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& /*requestedSize*/)
{
    if (!m_renderer) {
        if (size)
            *size = QSize(0, 0);
        return {};
    }
    QPixmap answer = scenePicture(id);
    if (!answer.isNull()) {
        if (size)
            *size = answer.size();
        return answer;
    }
    m_renderer->m_projectManager->refreshObjectsContent();
    // "projectPreview" and "projectPart" contain "project", so the order of the tests matters. A part
    // belongs to the refresh that named it; there is none of it afterwards.
    if (id.contains(QLatin1String("fontPreview")))
        answer = fontPreview(id);
    else if (id.contains(QLatin1String("projectPreview")))
        answer = m_renderer->projectPreview();
    else if (id.contains(QLatin1String("projectPart")))
        answer = {};
    else if (id.contains(QLatin1String("project")))
        answer = QPixmap::fromImage(m_renderer->renderProject());
    else if (id.contains(QLatin1String("objects")))
        answer = objectPicture(id);
    if (size)
        *size = answer.size();
    return answer;
}

QPixmap RendererWrapper::ImageProvider::scenePicture(const QString& id)
{
    const std::optional<ScenePictures>& pictures = m_renderer->m_scenePictures;
    if (!pictures)
        return {};
    if (id.contains(QLatin1String("fontPreview")) || id.contains(QLatin1String("projectPreview")))
        return {};
    if (id.contains(QLatin1String("projectPart")))
        return ShownPicture::part(pictures->project, pictures->changedPart);
    if (id.contains(QLatin1String("project")))
        return m_renderer->m_shown.project.show(pictures->project);
    // Drawn by the refresh, which re-read the wrappers after drawing it.
    const auto found = pictures->objects.find(objectUid(id));
    if (found == pictures->objects.end())
        return {};
    return QPixmap::fromImage(found->second);
}

QPixmap RendererWrapper::ImageProvider::fontPreview(const QString& id)
{
    static const QRegularExpression fontExpression(QStringLiteral("fontPreview\\?filename=([^&]+)"));
    const QRegularExpressionMatch match = fontExpression.match(id);
    if (!match.hasMatch() || m_renderer->m_selectedObjects.isEmpty())
        return {};
    auto* text = qobject_cast<TextObjectInterfaceWrapper*>(m_renderer->m_selectedObjects.first());
    auto* object = text ? dynamic_cast<TextObjectInterface*>(text->object()) : nullptr;
    if (!object)
        return {};
    return QPixmap::fromImage(object->fontPreview(match.captured(1)));
}

int RendererWrapper::ImageProvider::objectUid(const QString& id)
{
    static const QRegularExpression objectExpression(QStringLiteral("objects\\?id=(\\d+)\\?(false|true)"));
    const QRegularExpressionMatch match = objectExpression.match(id);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const int uid = match.captured(1).toInt(&ok, 10);
    return ok ? uid : 0;
}

QPixmap RendererWrapper::ImageProvider::objectPicture(const QString& id)
{
    const int uid = objectUid(id);
    if (uid == -1)
        return {};
    ObjectInterfaceWrapper* wrapper = m_renderer->objectWrapper(uid);
    return wrapper ? QPixmap::fromImage(wrapper->preview()) : QPixmap();
}

void RendererWrapper::setQmlEngine(QQmlEngine* engine)
{
    s_qmlEngine = engine;
    // Once per engine, which owns it; each bridge made later is served by it.
    if (engine && !ImageProvider::of(engine)) {
        engine->addImageProvider(providerId, new ImageProvider());
        // Lists of names are shown in the order readers of the interface language expect.
        QObject::connect(engine, &QQmlEngine::uiLanguageChanged, engine, [engine] {
            PrinterLocaleTable::instance().setReadersLocale(QLocale(engine->uiLanguage()));
        });
    }
}

QPixmap RendererWrapper::projectPreview()
{
    setSelectionVisible(true);
    const QPixmap picture = QPixmap::fromImage(renderProject());
    setSelectionVisible(false);
    return picture;
}
