// The pictures of the scene, at printout resolution: one pixel of the picture is one dot.
#include "rendererwrapper.h"

#include "textobjectinterfacewrapper.h"

#include "interfaces/editorinterface.h"
#include "interfaces/textobjectinterface.h"

#include <QRegularExpression>

RendererWrapper::ImageProvider::ImageProvider(RendererWrapper* renderer)
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_renderer(renderer)
{
    // Every request must reach the library; the ids differ only to defeat caching anyway.
    setProperty("cache", false);
}

QPixmap RendererWrapper::ImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& /*requestedSize*/)
{
    m_renderer->m_projectManager->refreshObjectsContent();
    QPixmap answer;
    // "projectPreview" contains "project", so the order of the tests matters.
    if (id.contains(QLatin1String("fontPreview")))
        answer = fontPreview(id);
    else if (id.contains(QLatin1String("projectPreview")))
        answer = m_renderer->projectPreview();
    else if (id.contains(QLatin1String("project")))
        answer = QPixmap::fromImage(m_renderer->m_projectManager->render());
    else if (id.contains(QLatin1String("objects")))
        answer = objectPicture(id);
    if (size)
        *size = answer.size();
    return answer;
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

QPixmap RendererWrapper::ImageProvider::objectPicture(const QString& id)
{
    static const QRegularExpression objectExpression(QStringLiteral("objects\\?id=(\\d+)\\?(false|true)"));
    const QRegularExpressionMatch match = objectExpression.match(id);
    if (!match.hasMatch())
        return {};
    bool ok = false;
    int uid = match.captured(1).toInt(&ok, 10);
    if (!ok)
        uid = 0;
    ObjectInterfaceWrapper* wrapper = m_renderer->objectWrapper(uid);
    return wrapper ? QPixmap::fromImage(wrapper->preview()) : QPixmap();
}

QPixmap RendererWrapper::projectPreview()
{
    setSelectionVisible(true);
    const QPixmap picture = QPixmap::fromImage(m_projectManager->render());
    setSelectionVisible(false);
    return picture;
}
