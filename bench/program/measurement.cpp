#include "measurement.h"

#include "benchprojects.h"
#include "editorprogram.h"

#include "objectslistmodel.h"
#include "rendererwrapper.h"

#include "interfaces/editorinterface.h"
#include "interfaces/textobjectinterface.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTest>
#include <QVariant>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The process's CPU time for the action, less what the settles in it spent waiting for the window
// to stay quiet after its last frame: that wait is the benchmark's, not the program's.
double cpuSecondsOf(const std::function<void()>& action)
{
    const double start = processCpuSeconds();
    const double waitedBefore = quietWaitCpuSeconds();
    action();
    return processCpuSeconds() - start - (quietWaitCpuSeconds() - waitedBefore);
}

// An action of the program: the CPU time of the call itself, in which the program handles the action
// (the library's part included), and of all of it, until the window has drawn what the action shows.
struct ActionTimes
{
    double program = 0;
    double handling = 0;
};

ActionTimes timeAction(QQuickWindow* window, const std::function<void()>& call)
{
    ActionTimes times;
    times.program = cpuSecondsOf([&] {
        times.handling = cpuSecondsOf(call);
        settleWindow(window);
    });
    return times;
}

ActionTimes timeAction(EditorProgram& program, const std::function<void()>& call)
{
    return timeAction(program.window(), call);
}

// A click of the left button as the user's hand makes it: the press and its frames, then the
// release and its frames.
ActionTimes timeClick(QQuickWindow* window, QPoint point)
{
    const ActionTimes pressed = timeAction(window, [&] { QTest::mousePress(window, Qt::LeftButton, {}, point); });
    const ActionTimes released = timeAction(window, [&] { QTest::mouseRelease(window, Qt::LeftButton, {}, point); });
    return {pressed.program + released.program, pressed.handling + released.handling};
}

// Resident memory of the process as the system counts it.
double residentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The shown window's size and whether the software scene graph draws it: what the driver compares
// between a row and the minimal window measured beside it.
std::vector<std::pair<const char*, double>> windowConditions()
{
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        auto* window = qobject_cast<QQuickWindow*>(shown);
        if (!window || !window->isVisible())
            continue;
        const bool software = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        return {{"width", double(window->width())}, {"height", double(window->height())}, {"software", software ? 1.0 : 0.0}};
    }
    return {};
}

// Waits, its event loop running as between a user's actions, until the driver asks for the next
// iteration (a line on standard input) or will ask for none (its end).
void awaitDriver()
{
    static bool inputEnded = false;
    if (inputEnded)
        return;
    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char read = 0;
        if (::read(STDIN_FILENO, &read, 1) <= 0)
            inputEnded = true;
        if (inputEnded || read == '\n')
            loop.quit();
    });
    loop.exec();
}

// Prints one iteration's line, then waits for the driver.
void report(const std::vector<std::pair<const char*, double>>& values)
{
    for (const auto& [name, value] : values)
        std::printf("%s=%.9g ", name, value);
    for (const auto& [name, value] : windowConditions())
        std::printf("%s=%.9g ", name, value);
    std::printf("\n");
    std::fflush(stdout);
    awaitDriver();
}

struct Setting
{
    QString project;
    int iterations = 1;
};

// Input that missed what it was aimed at would time nothing: the measurement fails instead, and the
// driver fails the row with the reason.
void require(bool reached, const QString& what)
{
    if (reached)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

// Rows of the objects list whose objects the canvas shows whole, as a user selects and edits what
// they see: the canvas then draws what changes. From the hundredth row on, where the shown objects
// are of several kinds, so that their kinds of property panel are built. Read from a library editor
// that loaded the project (the list shows the objects top layer first), so that the program selects
// nothing on the way.
std::vector<int> shownRows(const EditorProgram& program, EditorInterface& library, std::size_t wanted)
{
    constexpr int firstRow = 100;
    const QRectF shown = program.shownPartOfPrintArea();
    const std::list<ObjectInterface*> objects = library.objects();
    std::vector<int> rows;
    int row = 0;
    for (auto object = objects.rbegin(); object != objects.rend() && rows.size() < wanted; ++object, ++row) {
        const QRectF area((*object)->x(), (*object)->y(), (*object)->width(), (*object)->height());
        if (row >= firstRow && shown.contains(area))
            rows.push_back(row);
    }
    if (rows.empty())
        std::fprintf(stderr, "The canvas shows none of the project's objects whole.\n");
    return rows;
}

constexpr std::size_t selectionKinds = 10;
constexpr std::size_t everyRow = std::numeric_limits<std::size_t>::max();

// The rows of the objects list from the given one to its end.
std::vector<int> rowsFrom(EditorProgram& program, int first)
{
    std::vector<int> rows(std::size_t(std::max(0, program.renderer()->objectsListModel()->rowCount() - first)));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

int shownRow(const std::vector<int>& rows, int iteration)
{
    return rows.empty() ? 0 : rows[std::size_t(iteration) % rows.size()];
}

// The library's part of a selection: the calls the bridge makes, the content refresh, the object
// taken out of the project picture, one render and the object's own picture.
double librarySelection(EditorInterface& library, int uid)
{
    ObjectInterface* selected = library.object(uid);
    const double seconds = cpuSecondsOf([&] {
        library.refreshObjectsContent();
        if (selected)
            selected->setVisibility(false);
        library.render();
        if (selected)
            selected->preview();
    });
    if (selected)
        selected->setVisibility(true);
    return seconds;
}

// Selects the first plain text of the rows, as a click on its row does; its uid.
int selectPlainText(EditorProgram& program, const std::vector<int>& rows)
{
    ObjectsListModel* list = program.renderer()->objectsListModel();
    for (int row : rows) {
        list->updateSelection(row, false);
        program.settle();
        const QList<ObjectInterfaceWrapper*> selected = program.renderer()->selectedObjects();
        if (!selected.isEmpty() && selected.first()->property("type").toInt() == 0
            && selected.first()->property("variableType").toInt() == 0)
            return selected.first()->property("uid").toInt();
    }
    return -1;
}

// The text typed into the content field of the selected plain text's property panel, as the user
// types it there (its tab shown first where `showTab`), ready to be handed on with Return.
void typeText(EditorProgram& program, const QString& text, bool showTab)
{
    // The content page is the last of a plain text's tabs.
    require(!showTab || program.showLastObjectTab(), QStringLiteral("The property panel shows no tabs."));
    require(program.typeInto(QStringLiteral("contentProperty"), text),
            QStringLiteral("The property panel shows no content field."));
}

// A value of the selected object as the program holds it (its wrapper's property of that name).
QVariant selectedValue(const EditorProgram& program, const char* name)
{
    const QList<ObjectInterfaceWrapper*> selected = program.renderer()->selectedObjects();
    const auto* property = selected.isEmpty() ? nullptr : selected.first()->property(name).value<QObject*>();
    return property ? property->property("value") : QVariant();
}

QString selectedContent(const EditorProgram& program)
{
    return selectedValue(program, "content").toString();
}

// The library's part of an edit of one object: snapshot, the setter, the content refresh and one
// render (as every redraw of the program has them), the object's picture.
double libraryEdit(EditorInterface& library, int uid, const std::function<void(ObjectInterface&)>& edit)
{
    ObjectInterface* object = library.object(uid);
    return cpuSecondsOf([&] {
        library.snapshot();
        if (object)
            edit(*object);
        library.refreshObjectsContent();
        library.render();
        if (object)
            object->preview();
    });
}

QString editedText(int iteration)
{
    return iteration % 2 == 0 ? QStringLiteral("Edited text") : QStringLiteral("Text edited");
}

void setText(ObjectInterface& object, const QString& text)
{
    if (auto* textObject = dynamic_cast<TextObjectInterface*>(&object))
        textObject->setContent(text);
}

// The program with the project open, beside a library editor that loaded and drew the same project
// as the program opened it, as for a first selection. The program is left idle for a second before
// the open and after it, as a user's program is before anyone opens a project and while the user
// looks at it: what it makes ahead then is not a steady action's (the first rows time a first open
// and selection without them).
struct OpenedProject
{
    explicit OpenedProject(const QString& path)
    {
        program.idle();
        program.openProject(path);
        program.settle();
        library = libraryEditorFor(path);
        program.idle();
    }

    EditorProgram program;
    std::unique_ptr<EditorInterface> library;
};

// Opening over a closed project, of the same file or of one changed since; baseline: loading and one render.
// The program hands the memory of a project it closes back to the system, so that its next open
// touches fresh pages: the library's load is measured after the same.
void open(const Setting& setting, bool changed)
{
    EditorProgram program;
    program.openProject(setting.project);
    program.settle();
    std::unique_ptr<EditorInterface> library = newLibraryEditor();
    setLibraryFolders(*library, setting.project);
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        program.closeProject();
        program.settle();
        library->closeProject();
        malloc_trim(0);
        if (changed)
            changeProjectFile(setting.project);
        const ActionTimes times = timeAction(program, [&] { program.openProject(setting.project); });
        const QJsonObject json = readProjectFile(setting.project);
        const double libraryTime = cpuSecondsOf([&] {
            library->loadProject(json, {});
            library->render();
        });
        report({{"program", times.program}, {"handling", times.handling}, {"library", libraryTime}});
    }
}

// The objects list scrolled until the row shows, as the user scrolls to it before clicking; where to click.
QPointF objectRowInView(EditorProgram& program, int row)
{
    const QPointF point = program.showObjectRow(row);
    require(!point.isNull(), QStringLiteral("The objects list shows no row %1.").arg(row));
    return point;
}

// A click on an object's row of the list, which selects its object.
ActionTimes clickAt(EditorProgram& program, QPointF point)
{
    const ActionTimes times = timeClick(program.window(), point.toPoint());
    require(!program.renderer()->selectedUids().isEmpty(), QStringLiteral("The click on the row selected nothing."));
    return times;
}

void select(const Setting& setting)
{
    OpenedProject opened(setting.project);
    EditorProgram& program = opened.program;
    EditorInterface& library = *opened.library;
    const std::vector<int> rows = shownRows(program, library, selectionKinds);
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        program.renderer()->onOutsideSceneClicked();
        program.settle();
        // The library draws as the program's deselection drew: the last selected object back in the
        // picture and the texts that follow the clock drawn at about the same moment in both, so that
        // its selection draws what the program's draws, no more.
        library.refreshObjectsContent();
        library.render();
        const QPointF row = objectRowInView(program, shownRow(rows, iteration));
        const ActionTimes times = clickAt(program, row);
        const double libraryTime = librarySelection(library, program.renderer()->selectedUids().value(0, -1));
        report({{"program", times.program}, {"handling", times.handling}, {"library", libraryTime}});
    }
}

// A first selection in a program just started: right after the open, or after the user looked a while.
// The library's part is measured in a library editor that loaded the project as the program's open
// drew it, so that both drew their texts that follow the clock at about the same moment and a
// selection draws them again in both or in neither: loaded a second earlier, the library's drew
// them all again at a selection right after the open, where the program's did not, and its part
// came out larger than the program's whole handling.
// Made ahead as the user's program makes it, the program waits before the open until all is made.
void firstSelect(const Setting& setting, bool afterIdle, EditorProgram::MadeAhead madeAhead = EditorProgram::MadeAhead::AsTheProgramDoes)
{
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        EditorProgram program(madeAhead);
        require(program.isReady(), QStringLiteral("The program's window was not made."));
        if (madeAhead == EditorProgram::MadeAhead::AsTheProgramDoes)
            program.idleUntilMadeAhead();
        else
            program.idle();
        program.openProject(setting.project);
        program.settle();
        std::unique_ptr<EditorInterface> library = libraryEditorFor(setting.project);
        const QPointF row = objectRowInView(program, shownRow(shownRows(program, *library, selectionKinds), iteration));
        if (afterIdle && madeAhead == EditorProgram::MadeAhead::AsTheProgramDoes)
            program.idleUntilMadeAhead();
        else if (afterIdle)
            program.idle();
        const ActionTimes times = clickAt(program, row);
        const double libraryTime = librarySelection(*library, program.renderer()->selectedUids().value(0, -1));
        report({{"program", times.program}, {"handling", times.handling}, {"library", libraryTime}});
    }
}

void firstOpen(const Setting& setting)
{
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        EditorProgram program;
        program.idle();
        const ActionTimes times = timeAction(program, [&] { program.openProject(setting.project); });
        report({{"program", times.program}, {"handling", times.handling}});
    }
}

// The frames of a first open in a program just started: from the open's call handing back until the
// window is quiet, and how many it drew. The texts of the windows laid out again, as the fonts the open
// registers tell every window, fall here.
void firstOpenFrames(const Setting& setting)
{
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        EditorProgram program;
        program.idle();
        std::atomic<int> frames = 0;
        const QMetaObject::Connection counting = QObject::connect(
            program.window(), &QQuickWindow::frameSwapped, program.window(), [&] { ++frames; }, Qt::DirectConnection);
        const ActionTimes times = timeAction(program, [&] { program.openProject(setting.project); });
        QObject::disconnect(counting);
        require(frames > 0, QStringLiteral("The open drew no frame."));
        report({{"program", times.program}, {"handling", times.handling}, {"library", 0.0}, {"frameCount", double(frames)}});
    }
}

// The library's first load and render in a program just started and left idle, as `firstOpen` finds
// it: what the program's start-up paid first (fonts, the scene, the library's own first objects) is
// not the open's, in either process.
void libraryFirstOpen(const Setting& setting)
{
    EditorProgram program;
    program.idle();
    const QJsonObject json = readProjectFile(setting.project);
    std::unique_ptr<EditorInterface> library = newLibraryEditor();
    setLibraryFolders(*library, setting.project);
    report({{"library", cpuSecondsOf([&] {
                 library->loadProject(json, {});
                 library->render();
             })}});
}

// A plain text dragged on the canvas by five dots and dropped, or given a new text, back and forth:
// the press and the moves of the drag, or the typing, beforehand and untimed; the drop, or Return, timed.
void edit(const Setting& setting, bool drag)
{
    OpenedProject opened(setting.project);
    EditorProgram& program = opened.program;
    EditorInterface& library = *opened.library;
    const int uid = selectPlainText(program, shownRows(program, library, everyRow));
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        const QString text = editedText(iteration);
        const int xBefore = selectedValue(program, "x").toInt();
        QPointF dropAt;
        if (drag) {
            dropAt = program.dragSelectionBy(QPointF(iteration % 2 == 0 ? 5 : -5, 0));
            require(!dropAt.isNull(), QStringLiteral("The canvas shows no frame of the selected object."));
        } else {
            typeText(program, text, iteration == 0);
        }
        const ActionTimes times = timeAction(program, [&] {
            if (drag)
                program.release(dropAt);
            else
                program.pressKey(Qt::Key_Return);
        });
        // The pointer's pixels need not fall on whole dots: the library moves its object as far as the
        // drop moved the program's.
        const int dx = selectedValue(program, "x").toInt() - xBefore;
        require(!drag || dx != 0, QStringLiteral("The drop moved nothing."));
        require(drag || selectedContent(program) == text, QStringLiteral("Return handed on no text."));
        const double libraryTime = libraryEdit(library, uid, [&](ObjectInterface& object) {
            if (drag)
                object.setX(object.x() + dx);
            else
                setText(object, text);
        });
        report({{"program", times.program}, {"handling", times.handling}, {"library", libraryTime}});
    }
}

// Undo (or redo) of a move, with its keys; baseline: the library's undo (or redo), the content refresh and one render.
void historyStep(const Setting& setting, bool undo)
{
    OpenedProject opened(setting.project);
    EditorProgram& program = opened.program;
    EditorInterface& library = *opened.library;
    const int uid = selectPlainText(program, shownRows(program, library, everyRow));
    program.renderer()->onObjectsMoved(5, 0);
    program.settle();
    library.snapshot();
    if (ObjectInterface* object = library.object(uid))
        object->setX(object->x() + 5);
    library.render();
    // As the user steps: with the keys. The history holds the one move: each step turns both round.
    const auto programStep = [&](bool back) {
        const ActionTimes times = timeAction(program, [&] {
            program.pressKey(back ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        });
        require(program.renderer()->isRedoEnabled() == back && program.renderer()->isUndoEnabled() != back,
                QStringLiteral("The key took no step."));
        return times;
    };
    const auto libraryStep = [&](bool back) {
        if (back)
            library.undo();
        else
            library.redo();
        library.refreshObjectsContent();
        library.render();
    };
    if (!undo) {
        programStep(true);
        libraryStep(true);
    }
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        const ActionTimes times = programStep(undo);
        const double libraryTime = cpuSecondsOf([&] { libraryStep(undo); });
        report({{"program", times.program}, {"handling", times.handling}, {"library", libraryTime}});
        programStep(!undo);
        libraryStep(!undo);
    }
}

// A minimal Qt Quick window as large as the program's, drawn again whole: its one rectangle changes
// colour. Its first line is of a redraw after the first frame, which builds what later ones reuse.
void minimalWindowRedraw(const Setting& setting)
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            visible: true
            visibility: Window.Maximized
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "white" }
        })");
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return;
    QObject* fill = window->findChild<QObject*>(QStringLiteral("fill"));
    std::atomic<int> frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; }, Qt::DirectConnection);
    const bool shown = QTest::qWaitForWindowExposed(window);
    settleWindow(window);
    if (!shown || frames == 0) {
        std::fprintf(stderr, "The minimal window was not drawn.\n");
        return;
    }
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        const int framesBefore = frames;
        const double seconds = cpuSecondsOf([&] {
            fill->setProperty("color", iteration % 2 == 0 ? QColor(Qt::lightGray) : QColor(Qt::white));
            settleWindow(window);
        });
        report({{"redraw", seconds}, {"frames", double(frames - framesBefore)}});
    }
}

// What any Qt Quick window of this size pays to show a selection as the editor shows one, without the
// editor: a list of 200 rows whose clicked row is highlighted, and a panel of 21 controls that shows
// the row's values (twelve spin boxes, four combo boxes, four check boxes and a text field, fewer than
// the editor's property panel holds), of Qt Quick Controls' Basic style or of the program's. Timed: a
// click on a row, pressed and let go, or the values of another row shown, as an undo shows another
// state; each changes every control, up to the frames that show it.
enum class PanelStyle { Basic, Program };

void panelFloor(const Setting& setting, bool click, PanelStyle style)
{
    // The Basic style's own types, whatever style the process set; or the style the process set, the program's.
    const QByteArray controls = style == PanelStyle::Basic ? "import QtQuick.Controls.Basic\n" : "import QtQuick.Controls\n";
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n" + controls + R"(
        Window {
            property int selected: -1

            visible: true
            visibility: Window.Maximized

            ListView {
                x: 20; y: 100; width: 250; height: 900
                spacing: 5
                model: 200
                delegate: MouseArea {
                    required property int index
                    width: 250; height: 30
                    onClicked: selected = index
                    Rectangle {
                        anchors.fill: parent
                        color: index === selected ? "steelblue" : "gainsboro"
                        Text {
                            x: 30; anchors.verticalCenter: parent.verticalCenter
                            text: "Object " + index
                            color: index === selected ? "white" : "black"
                        }
                    }
                }
            }
            Column {
                x: parent.width - 420; y: 100; width: 400
                spacing: 4
                Repeater {
                    model: 12
                    Row {
                        spacing: 8
                        Label { width: 150; text: "Value " + index }
                        SpinBox { from: -100000; to: 100000; editable: true; value: selected * 10 + index }
                    }
                }
                Repeater {
                    model: 4
                    Row {
                        spacing: 8
                        Label { width: 150; text: "Choice " + index }
                        ComboBox { model: ["One", "Two", "Three", "Four"]; currentIndex: (selected + index) % 4 }
                    }
                }
                Repeater {
                    model: 4
                    CheckBox { text: "Flag " + index; checked: (selected + index) % 2 === 0 }
                }
                TextField { width: 300; text: "Object " + selected }
            }
        })");
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    require(window && QTest::qWaitForWindowExposed(window), QStringLiteral("The floor's window was not shown."));
    settleWindow(window);
    constexpr int rowPitch = 35;
    // Three rounds untimed first: the script engine compiles what it runs at the third call, as the
    // editor's rehearsals have it compile the editor's before its steady rows.
    constexpr int untimed = 3;
    for (int iteration = -untimed; iteration < setting.iterations; ++iteration) {
        const int row = (iteration + untimed) % 20;
        const ActionTimes times = click ? timeClick(window, QPoint(100, 100 + row * rowPitch + 15))
                                        : timeAction(window, [&] { window->setProperty("selected", row); });
        require(window->property("selected").toInt() == row, QStringLiteral("The row was not selected."));
        if (iteration >= 0)
            report({{"program", times.program}, {"handling", times.handling}, {"library", 0.0}});
    }
}

// A large project opened and edited in a program just started, then closed and opened again
// (changed on disk each time) and edited again: the first cycle against the later ones.
void largeFirstUse(const Setting& setting)
{
    EditorProgram program;
    program.idle();
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        if (iteration > 0) {
            program.closeProject();
            program.settle();
            changeProjectFile(setting.project);
        }
        const double openTime = cpuSecondsOf([&] {
            program.openProject(setting.project);
            program.settle();
        });
        // Whether the canvas shows it does not matter here: the first edit is set against later ones.
        selectPlainText(program, rowsFrom(program, 100));
        typeText(program, editedText(iteration), true);
        const double editTime = cpuSecondsOf([&] {
            program.pressKey(Qt::Key_Return);
            program.settle();
        });
        require(selectedContent(program) == editedText(iteration), QStringLiteral("Return handed on no text."));
        report({{"open", openTime}, {"edit", editTime}});
    }
}

// The library alone: loading and one render, then a text edit (snapshot, setter, render), first and later.
void libraryLargeFirstUse(const Setting& setting)
{
    std::unique_ptr<EditorInterface> library = newLibraryEditor();
    setLibraryFolders(*library, setting.project);
    for (int iteration = 0; iteration < setting.iterations; ++iteration) {
        if (iteration > 0)
            changeProjectFile(setting.project);
        const QJsonObject json = readProjectFile(setting.project);
        const double openTime = cpuSecondsOf([&] {
            library->loadProject(json, {});
            library->render();
        });
        ObjectInterface* text = nullptr;
        for (ObjectInterface* object : library->objects()) {
            auto* candidate = dynamic_cast<TextObjectInterface*>(object);
            if (candidate && candidate->variableType() == ObjectInterface::PrintoutsObjectVariableType::None) {
                text = object;
                break;
            }
        }
        const double editTime = text ? libraryEdit(*library, text->uid(), [&](ObjectInterface& object) {
            setText(object, editedText(iteration));
        })
                                      : 0.0;
        report({{"open", openTime}, {"edit", editTime}});
    }
}

// Bytes the allocator has handed out and not had back, large blocks it maps apart included: unlike
// resident memory, blind to freed memory the allocator keeps in pages that a few live allocations
// still hold.
double heapBytesInUse()
{
    const struct mallinfo2 figures = mallinfo2();
    return double(figures.uordblks + figures.hblkhd);
}

// The program's memory at start, with the project open and after closing it.
void memory(const Setting& setting)
{
    EditorProgram program;
    program.idle();
    const double startHeap = heapBytesInUse();
    const double start = residentBytes();
    program.openProject(setting.project);
    program.settle();
    program.idle();
    const double opened = residentBytes();
    program.closeProject();
    program.settle();
    program.idle();
    const double closed = residentBytes();
    const double closedHeap = heapBytesInUse();
    // What the allocator keeps of what was freed, told apart from what is still held.
    malloc_trim(0);
    report({{"start", start}, {"open", opened}, {"closed", closed}, {"closedTrimmed", residentBytes()},
            {"startHeap", startHeap}, {"closedHeap", closedHeap}});
}

// What the library holds for the project: memory after loading and one render, less memory before.
void libraryMemory(const Setting& setting)
{
    const double before = residentBytes();
    std::unique_ptr<EditorInterface> library = newLibraryEditor();
    setLibraryFolders(*library, setting.project);
    {
        const QJsonObject json = readProjectFile(setting.project);
        library->loadProject(json, {});
    }
    library->render();
    report({{"library", residentBytes() - before}});
}

} // namespace

int runMeasurement(const QStringList& arguments)
{
    if (arguments.size() < 3)
        return 2;
    const QString action = arguments.at(0);
    const Setting setting{arguments.at(1), arguments.at(2).toInt()};
    const std::map<QString, std::function<void()>> actions{
        {QStringLiteral("open"), [&] { open(setting, false); }},
        {QStringLiteral("openChanged"), [&] { open(setting, true); }},
        {QStringLiteral("select"), [&] { select(setting); }},
        {QStringLiteral("undo"), [&] { historyStep(setting, true); }},
        {QStringLiteral("redo"), [&] { historyStep(setting, false); }},
        {QStringLiteral("drag"), [&] { edit(setting, true); }},
        {QStringLiteral("textEdit"), [&] { edit(setting, false); }},
        {QStringLiteral("firstOpen"), [&] { firstOpen(setting); }},
        {QStringLiteral("libraryFirstOpen"), [&] { libraryFirstOpen(setting); }},
        {QStringLiteral("firstOpenFrames"), [&] { firstOpenFrames(setting); }},
        {QStringLiteral("firstSelectAfterOpen"), [&] { firstSelect(setting, false); }},
        {QStringLiteral("firstSelectAfterIdle"), [&] { firstSelect(setting, true); }},
        {QStringLiteral("firstSelectAfterOpenNothingAhead"), [&] { firstSelect(setting, false, EditorProgram::MadeAhead::Nothing); }},
        {QStringLiteral("firstSelectAfterIdleNothingAhead"), [&] { firstSelect(setting, true, EditorProgram::MadeAhead::Nothing); }},
        {QStringLiteral("minimalWindowRedraw"), [&] { minimalWindowRedraw(setting); }},
        {QStringLiteral("panelFloorSelect"), [&] { panelFloor(setting, true, PanelStyle::Program); }},
        {QStringLiteral("panelFloorValues"), [&] { panelFloor(setting, false, PanelStyle::Program); }},
        {QStringLiteral("panelFloorBasicSelect"), [&] { panelFloor(setting, true, PanelStyle::Basic); }},
        {QStringLiteral("panelFloorBasicValues"), [&] { panelFloor(setting, false, PanelStyle::Basic); }},
        {QStringLiteral("largeFirstUse"), [&] { largeFirstUse(setting); }},
        {QStringLiteral("libraryLargeFirstUse"), [&] { libraryLargeFirstUse(setting); }},
        {QStringLiteral("memory"), [&] { memory(setting); }},
        {QStringLiteral("libraryMemory"), [&] { libraryMemory(setting); }},
    };
    const auto found = actions.find(action);
    if (found == actions.end())
        return 2;
    found->second();
    return 0;
}
