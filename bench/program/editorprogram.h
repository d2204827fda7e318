#pragma once
// The program's main window with its core objects, made as the program's main function makes them,
// offscreen; the benchmarks act on it through the bridge and the core as its QML does.

#include "filesystemmanager.h"
#include "legalinfo.h"
#include "settling.h"
#include "versioninfoprovider.h"

#include <QPointF>
#include <QQmlApplicationEngine>
#include <QRectF>

class QQuickItem;
class QQuickWindow;
class RendererWrapper;

class EditorProgram
{
public:
    // Whether the editor makes ahead, while the program waits, what a first selection and the first
    // rows need (as the user's program does), or makes nothing ahead: what that saves a first selection.
    enum class MadeAhead { AsTheProgramDoes, Nothing };

    explicit EditorProgram(MadeAhead madeAhead = MadeAhead::AsTheProgramDoes);

    bool isReady() const { return m_window && m_renderer; }
    QQuickWindow* window() const { return m_window; }
    RendererWrapper* renderer() const { return m_renderer; }
    FileSystemManager& fileSystemManager() { return m_fileSystemManager; }

    // Opens the project as the library explorer does and shows the issues panel, as users keep it.
    void openProject(const QString& path);
    void closeProject();
    // The part of the print area, in its own dots, that the canvas shows; empty without an open project.
    QRectF shownPartOfPrintArea() const;
    // Scrolls the objects list until the row shows whole, as a user does before clicking it, and
    // settles; the middle of the row in the window, or a null point where the list shows no such row.
    QPointF showObjectRow(int row);
    // The left button pressed, or let go, at a point of the window, as the user's hand does it.
    void press(QPointF point);
    void release(QPointF point);
    // Presses on the frame of the selected object on the canvas and moves the pointer, in steps as a
    // hand does, until the frame stands that many of the print area's dots aside, and settles; where
    // the button is to be let go, or a null point where the canvas shows no such frame.
    QPointF dragSelectionBy(QPointF dots);
    // Clicks the last tab of the selected object's property panel and settles; false where none shows.
    bool showLastObjectTab();
    // Types the text over what the multi-line field of that name holds, as the user does before
    // handing it on, and settles; false where no such field shows.
    bool typeInto(const QString& fieldName, const QString& text);
    // A key pressed and let go, where the keyboard focus is.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Runs the event loop until the window has drawn the action's frames and what it posted is done.
    void settle() { settleWindow(m_window); }
    // Runs the event loop for a while with nothing to do, as a user who only looks: the program's
    // work for idle moments is done.
    void idle();
    // Idles as long as the editor still makes things ahead (at most ten seconds), as a user's program
    // that waited long enough for all of it.
    void idleUntilMadeAhead();

private:
    QQuickItem* shownItem(const QString& objectName) const;

    VersionInfoProvider m_versionInfo;
    LegalInfo m_legalInfo;
    FileSystemManager m_fileSystemManager;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    RendererWrapper* m_renderer = nullptr;
    QObject* m_issuesButton = nullptr;
};
