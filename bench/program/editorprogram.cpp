#include "editorprogram.h"

#include "mainwindowloader.h"
#include "rendererwrapper.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>

EditorProgram::EditorProgram(MadeAhead madeAhead)
{
    loadMainWindow(m_engine, m_fileSystemManager, m_versionInfo, m_legalInfo);
    if (m_engine.rootObjects().isEmpty())
        return;
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    // Before the event loop first runs, so that nothing was made ahead yet.
    if (madeAhead == MadeAhead::Nothing) {
        QObject* page = m_window ? m_window->findChild<QObject*>(QStringLiteral("editorPage")) : nullptr;
        if (!page || !page->setProperty("makesAhead", false)) {
            std::fprintf(stderr, "The editor page makes ahead whatever the benchmark asks.\n");
            m_window = nullptr;
            return;
        }
    }
    m_renderer = m_window ? m_window->findChild<RendererWrapper*>() : nullptr;
    // Found once: searching the window's items is the benchmark's work, not the program's.
    m_issuesButton = m_window ? m_window->findChild<QObject*>(QStringLiteral("errorsButton")) : nullptr;
    // Shown as a started program's window is, before anything is asked of it.
    if (m_window && !QTest::qWaitForWindowExposed(m_window))
        std::fprintf(stderr, "The program's window was not shown.\n");
    settle();
}

void EditorProgram::openProject(const QString& path)
{
    m_fileSystemManager.onOpenProjectClicked(m_renderer, QUrl::fromLocalFile(path));
    if (m_issuesButton)
        m_issuesButton->setProperty("checked", true);
}

void EditorProgram::closeProject()
{
    m_renderer->setIsProjectOpened(false);
}

QRectF EditorProgram::shownPartOfPrintArea() const
{
    // The print area's picture holds the changed part's picture; the nearest clipping item around
    // it is the canvas's view.
    const auto* part = m_window ? m_window->findChild<QQuickItem*>(QStringLiteral("changedPart")) : nullptr;
    const QQuickItem* picture = part ? part->parentItem() : nullptr;
    if (!picture || !picture->isVisible())
        return {};
    const QQuickItem* view = picture->parentItem();
    while (view && !view->clip())
        view = view->parentItem();
    if (!view)
        return {};
    const QRectF shownInWindow = view->mapRectToScene(view->boundingRect());
    return picture->mapRectFromScene(shownInWindow).intersected(picture->boundingRect());
}

namespace {

// Where the user's hand aims at an item: its middle, in the window.
QPointF middleOf(const QQuickItem& item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
}

} // namespace

QPointF EditorProgram::showObjectRow(int row)
{
    QQuickItem* list = shownItem(QStringLiteral("objectRows"));
    if (!list)
        return {};
    // ListView.Center: clear of whatever lies over the list's ends.
    constexpr int center = 1;
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, center));
    settle();
    QQuickItem* shown = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, row));
    if (!shown)
        return {};
    return middleOf(*shown);
}

namespace {

// Searched among the items the window shows, whatever object owns them: a page that a tab makes as it
// shows belongs to no object of the window.
QQuickItem* shownItemBelow(QQuickItem* item, const QString& objectName)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = shownItemBelow(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

// The shown one: the panel's own, not a hidden copy that a rehearsal made.
QQuickItem* EditorProgram::shownItem(const QString& objectName) const
{
    for (auto* candidate : m_window->findChildren<QQuickItem*>(objectName)) {
        if (candidate->isVisible())
            return candidate;
    }
    return shownItemBelow(m_window->contentItem(), objectName);
}

bool EditorProgram::showLastObjectTab()
{
    QQuickItem* tabs = shownItem(QStringLiteral("objectTabs"));
    const int count = tabs ? tabs->property("count").toInt() : 0;
    QQuickItem* last = nullptr;
    if (count > 0)
        QMetaObject::invokeMethod(tabs, "itemAt", Q_RETURN_ARG(QQuickItem*, last), Q_ARG(int, count - 1));
    if (!last)
        return false;
    const QPointF middle = middleOf(*last);
    press(middle);
    release(middle);
    settle();
    return true;
}

bool EditorProgram::typeInto(const QString& fieldName, const QString& text)
{
    const QQuickItem* field = shownItem(fieldName);
    const auto* area = field ? field->property("customTextArea").value<QQuickItem*>() : nullptr;
    QQuickItem* typedInto = nullptr;
    for (auto* child : area ? area->findChildren<QQuickItem*>() : QList<QQuickItem*>()) {
        if (child->inherits("QQuickTextArea"))
            typedInto = child;
    }
    if (!typedInto)
        return false;
    typedInto->forceActiveFocus(Qt::MouseFocusReason);
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar character : text)
        QTest::keyClick(m_window, character.toLatin1());
    settle();
    return true;
}

void EditorProgram::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
}

void EditorProgram::press(QPointF point)
{
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

void EditorProgram::release(QPointF point)
{
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

QPointF EditorProgram::dragSelectionBy(QPointF dots)
{
    QQuickItem* frame = shownItem(QStringLiteral("objectPreview"));
    if (!frame)
        return {};
    // The frame lies in the scaled picture of the print area: its own dots map to the window's pixels.
    const QPointF middle(frame->width() / 2, frame->height() / 2);
    const QPointF start = frame->mapToScene(middle);
    const QPointF end = frame->mapToScene(middle + dots);
    press(start);
    settle();
    for (const QPointF& step : {(start + end) / 2, end}) {
        QTest::mouseMove(m_window, step.toPoint());
        settle();
    }
    return end;
}

void EditorProgram::idle()
{
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    settle();
}

void EditorProgram::idleUntilMadeAhead()
{
    idle();
    const auto allMade = [this] {
        for (const char* name : {"selectionRehearsal", "rowsRehearsal"}) {
            const QObject* rehearsal = m_window->findChild<QObject*>(QLatin1String(name));
            if (rehearsal && !rehearsal->property("done").toBool())
                return false;
        }
        return true;
    };
    QDeadlineTimer deadline(10000);
    while (!allMade() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }
    settle();
}
