// What a manager keeps of a project is the open project's alone: a project opened after another, or
// beside another, meets exactly what it would meet in a manager of its own.
#include "interfaces/printerinterface.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"
#include "support/variedprojects.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>
#include <memory>
#include <thread>

using namespace variedprojects;

using Type = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Mode = PrinterInterface::RenderMode;

namespace {

// How the next project comes after the first one.
enum class Next { LoadedAfterClosing, LoadedOver, CreatedAfterClosing, CreatedOver };

const QString keyObjects = QStringLiteral("Objects");
const QString keyUid = QStringLiteral("UID");

QString digest(const QImage& image)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    return QStringLiteral("%1x%2 format %3 %4")
        .arg(image.width())
        .arg(image.height())
        .arg(int(image.format()))
        .arg(QString::fromLatin1(hash.toHex().left(16)));
}

QString compact(const QJsonObject& json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

// What a user meets of the open project, entry by entry, so that a difference names what differs.
// A created project's uid is drawn at random, so it is left out where the project was created.
class Journal
{
public:
    Journal(ProjectManager& manager, bool randomUid) : m_manager(manager), m_randomUid(randomUid) {}

    void note(const QString& step)
    {
        QJsonObject json = m_manager.toJson();
        json.remove(QStringLiteral("ModificationDate"));
        if (m_randomUid)
            json.remove(keyUid);
        const QJsonArray objects = json.take(keyObjects).toArray();
        add(step, QStringLiteral("project %1").arg(compact(json)));
        for (const QJsonValue& object : objects)
            add(step, QStringLiteral("object %1").arg(compact(object.toObject())));
        add(step, QStringLiteral("picture %1").arg(digest(m_manager.render())));
        add(step, QStringLiteral("buffer %1").arg(digest(*m_manager.getImage(0))));
        for (ObjectInterface* object : m_manager.objects()) {
            const QImage preview = object->preview();
            add(step, QStringLiteral("object %1 preview %2 status %3")
                          .arg(object->uid())
                          .arg(digest(preview))
                          .arg(int(object->status())));
        }
        add(step, QStringLiteral("preview of all %1").arg(digest(m_manager.preview(m_manager.objectsUID()))));
        add(step, QStringLiteral("undo %1, redo %2").arg(m_manager.isUndoEnabled()).arg(m_manager.isRedoEnabled()));
        QStringList trash;
        for (ObjectInterface* object : m_manager.objectsInTrash())
            trash.append(QString::number(object->uid()));
        add(step, QStringLiteral("trash [%1]").arg(trash.join(u',')));
        add(step, QStringLiteral("state %1").arg(compact(m_manager.getObjectsState())));
        QStringList errors;
        for (const auto& [uid, problems] : m_manager.objectsErrors().asKeyValueRange()) {
            for (const auto problem : problems)
                errors.append(QStringLiteral("%1:%2").arg(uid).arg(int(problem)));
        }
        for (const auto problem : m_manager.parametersErrors())
            errors.append(QString::number(int(problem)));
        add(step, QStringLiteral("load errors [%1]").arg(errors.join(u',')));
    }

    const QStringList& entries() const { return m_entries; }

private:
    void add(const QString& step, const QString& entry) { m_entries.append(step + QStringLiteral(": ") + entry); }

    ProjectManager& m_manager;
    const bool m_randomUid;
    QStringList m_entries;
};

// The first entry where the journals part, so that a failure names it; then their lengths.
void compareJournals(const QStringList& actual, const QStringList& expected)
{
    for (qsizetype index = 0; index < std::min(actual.size(), expected.size()); ++index)
        QCOMPARE(actual.at(index), expected.at(index));
    QCOMPARE(actual.size(), expected.size());
}

ObjectInterface* firstObject(ProjectManager& manager)
{
    const std::list<ObjectInterface*> objects = manager.objects();
    return objects.empty() ? nullptr : objects.front();
}

// An objects state holding the entry of the project's first counter for every uid up to 60, so that
// any object a later project makes with a counter would find one.
QJsonObject counterStateForEveryUid(ProjectManager& manager)
{
    const QJsonArray entries = manager.getObjectsState().value(keyObjects).toArray();
    if (entries.isEmpty())
        return {};
    QJsonArray everyUid;
    for (int uid = 1; uid <= 60; ++uid) {
        QJsonObject entry = entries.first().toObject();
        entry[keyUid] = uid;
        everyUid.append(entry);
    }
    return {{keyObjects, everyUid}};
}

// The first project as a user works on it: loaded with an objects state, edited, drawn, stepped back
// and forth, with a copy made for editing and objects thrown away.
void workOn(ProjectManager& manager, const QJsonObject& project)
{
    manager.loadProject(project, {});
    manager.addObject(Type::Text, Variable::Counter);
    for (int printout = 0; printout < 3; ++printout)
        manager.onNextPrintout();
    const QJsonObject state = counterStateForEveryUid(manager);
    QVERIFY(!state.isEmpty());
    manager.loadProject(manager.toJson(), state);
    manager.render();
    manager.snapshot();
    manager.addObject(Type::Shape, Variable::None)->setPosition(3, 2);
    manager.addObject(Type::Barcode, Variable::DateTime);
    manager.snapshot();
    firstObject(manager)->setPosition(1, 1);
    manager.render();
    manager.undo();
    manager.redo();
    manager.snapshot();
    manager.deleteObject(firstObject(manager)->uid());
    manager.deleteObject(firstObject(manager)->uid());
    manager.render();
    manager.preview(manager.objectsUID());
    for (ObjectInterface* object : manager.objects())
        object->preview();
    manager.createObjectCopyForEditing(firstObject(manager)->uid())->setPosition(7, 5);
    manager.prepareObjectPictures();
}

// The project as the editor saves it, with the parameters a printer needs.
QJsonObject printable(const QJsonObject& project)
{
    ProjectManager editor;
    editor.loadProject(project, {});
    return editor.toJson();
}

std::unique_ptr<PrinterInterface> newPrinter()
{
    return std::unique_ptr<PrinterInterface>(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
}

void open(ProjectManager& manager, Next next, const QJsonObject& project, const QSize& area, PrinterTypes type)
{
    if (next == Next::LoadedAfterClosing || next == Next::CreatedAfterClosing)
        manager.closeProject();
    if (next == Next::LoadedAfterClosing || next == Next::LoadedOver)
        manager.loadProject(project, {});
    else
        QVERIFY(manager.createProject(type, area.width(), area.height()));
}

// The next project as a user works on it, noted step by step.
QStringList journalOf(ProjectManager& manager, bool created)
{
    Journal journal(manager, created);
    journal.note(QStringLiteral("opened"));
    // A copy made for editing in the last project has nothing to apply to here.
    manager.applyObjectCopy();
    journal.note(QStringLiteral("copy applied"));
    manager.snapshot();
    manager.addObject(Type::Text, Variable::Counter);
    manager.addObject(Type::Shape, Variable::None)->setPosition(4, 3);
    if (ObjectInterface* first = firstObject(manager))
        first->setPosition(first->x() + 5, first->y() + 1);
    journal.note(QStringLiteral("edited"));
    manager.snapshot();
    manager.deleteObject(firstObject(manager)->uid());
    journal.note(QStringLiteral("deleted"));
    manager.undo();
    journal.note(QStringLiteral("undone"));
    manager.redo();
    journal.note(QStringLiteral("redone"));
    manager.undo();
    manager.undo();
    journal.note(QStringLiteral("undone twice"));
    manager.restoreLastObjectFromTrash();
    journal.note(QStringLiteral("trash restored"));
    return journal.entries();
}

}

Q_DECLARE_METATYPE(Next)

class TestOpenProject : public QObject
{
    Q_OBJECT

private slots:
    void nextProjectAsInAFreshManager_data()
    {
        QTest::addColumn<Next>("next");
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<QSize>("firstArea");
        QTest::addColumn<quint32>("nextSeed");
        QTest::addColumn<QSize>("nextArea");
        QTest::addColumn<QString>("printer");

        const std::pair<Next, const char*> ways[]{{Next::LoadedAfterClosing, "loaded after closing"},
                                                  {Next::LoadedOver, "loaded over it"},
                                                  {Next::CreatedAfterClosing, "created after closing"},
                                                  {Next::CreatedOver, "created over it"}};
        for (const auto& [next, way] : ways) {
            QTest::addRow("%s, larger after smaller", way) << next << 11u << QSize(160, 32) << 12u << QSize(320, 96)
                                                           << "Halvar";
            QTest::addRow("%s, smaller after larger", way) << next << 13u << QSize(640, 200) << 14u << QSize(120, 40)
                                                           << "Merrin";
            QTest::addRow("%s, same area", way) << next << 15u << QSize(240, 64) << 16u << QSize(240, 64) << "Halvar";
        }
    }

    // A manager that worked on one project, then opened the next, gives for the next exactly what a
    // manager that only opened the next gives, step by step as a user works on it.
    void nextProjectAsInAFreshManager()
    {
        QFETCH(Next, next);
        QFETCH(quint32, firstSeed);
        QFETCH(QSize, firstArea);
        QFETCH(quint32, nextSeed);
        QFETCH(QSize, nextArea);
        QFETCH(QString, printer);
        const PrinterTypes type = printer == u"Halvar" ? PrinterTypes::Halvar : PrinterTypes::Merrin;
        const QJsonObject nextProject = variedProject(nextSeed, nextArea, printer);
        const bool created = next == Next::CreatedAfterClosing || next == Next::CreatedOver;

        ProjectManager used;
        workOn(used, variedProject(firstSeed, firstArea, printer));
        if (QTest::currentTestFailed())
            return;
        open(used, next, nextProject, nextArea, type);
        ProjectManager fresh;
        open(fresh, created ? Next::CreatedOver : Next::LoadedOver, nextProject, nextArea, type);
        if (QTest::currentTestFailed())
            return;

        compareJournals(journalOf(used, created), journalOf(fresh, created));
    }

    // Closing leaves the manager as a fresh one: no objects, pictures, errors, history or size.
    void closedProjectLeavesNothing()
    {
        ProjectManager used;
        workOn(used, variedProject(21, QSize(200, 48), QStringLiteral("Halvar")));
        used.loadProject(QJsonObject{{keyObjects, QJsonArray{QJsonObject{{"Type", "Nothing"}}}}}, {});
        QVERIFY(!used.objectsErrors().isEmpty());
        used.closeProject();

        ProjectManager fresh;
        QCOMPARE(used.width(), fresh.width());
        QCOMPARE(used.height(), fresh.height());
        QCOMPARE(used.uid(), fresh.uid());
        QVERIFY(used.objects().empty());
        QVERIFY(used.objectsInTrash().empty());
        QCOMPARE(used.objectsErrors(), fresh.objectsErrors());
        QCOMPARE(used.parametersErrors(), fresh.parametersErrors());
        QCOMPARE(used.isUndoEnabled(), false);
        QVERIFY(used.getImage(0) == nullptr);
        QVERIFY(used.render().isNull());
        QCOMPARE(used.getObjectsState(), QJsonObject());
        // A file without a usable size falls back to nothing of the closed project's.
        used.loadProject(QJsonObject{{keyObjects, QJsonArray{}}}, {});
        fresh.loadProject(QJsonObject{{keyObjects, QJsonArray{}}}, {});
        QCOMPARE(used.width(), fresh.width());
        QCOMPARE(used.height(), fresh.height());
        QCOMPARE(used.toJson().value(QStringLiteral("DropsCount")), fresh.toJson().value(QStringLiteral("DropsCount")));
    }

    void nextPrintoutAsInAFreshPrinter_data()
    {
        QTest::addColumn<quint32>("firstSeed");
        QTest::addColumn<QSize>("firstArea");
        QTest::addColumn<quint32>("nextSeed");
        QTest::addColumn<QSize>("nextArea");

        QTest::newRow("larger after smaller") << 31u << QSize(160, 32) << 32u << QSize(320, 96);
        QTest::newRow("smaller after larger") << 33u << QSize(640, 200) << 34u << QSize(120, 40);
    }

    // A printer that printed one project prints the next one, whole and where it changed, as a
    // printer that only loaded the next one.
    void nextPrintoutAsInAFreshPrinter()
    {
        QFETCH(quint32, firstSeed);
        QFETCH(QSize, firstArea);
        QFETCH(quint32, nextSeed);
        QFETCH(QSize, nextArea);
        const QJsonObject nextProject = printable(variedProject(nextSeed, nextArea, QStringLiteral("Halvar")));

        std::unique_ptr<PrinterInterface> used = newPrinter();
        QCOMPARE(used->loadProject(printable(variedProject(firstSeed, firstArea, QStringLiteral("Halvar"))), {}),
                 std::optional<bool>(true));
        used->onPrintStart();
        used->render(0);
        for (int printout = 0; printout < 3; ++printout) {
            used->onNextPrintout();
            used->render({Mode::AllVariables}, 0);
        }
        used->onPrintStop();
        QCOMPARE(used->loadProject(nextProject, {}), std::optional<bool>(true));
        std::unique_ptr<PrinterInterface> fresh = newPrinter();
        QCOMPARE(fresh->loadProject(nextProject, {}), std::optional<bool>(true));

        for (PrinterInterface* printer : {used.get(), fresh.get()})
            printer->onPrintStart();
        QCOMPARE(used->render(0), fresh->render(0));
        QCOMPARE(digest(*used->getImage(0)), digest(*fresh->getImage(0)));
        for (int printout = 0; printout < 3; ++printout) {
            for (PrinterInterface* printer : {used.get(), fresh.get()})
                printer->onNextPrintout();
            QCOMPARE(used->render({Mode::AllVariables}, 0), fresh->render({Mode::AllVariables}, 0));
            QCOMPARE(digest(*used->getImage(0)), digest(*fresh->getImage(0)));
        }
    }

    // A printing client may render from several threads, one at a time under the render lock: the
    // surfaces pass from one to the next, and the printouts are those a client on one thread gets.
    void printoutsFromChangingThreadsAsFromOne()
    {
        ProjectManager editor;
        editor.loadProject(variedProject(51, QSize(320, 64), QStringLiteral("Halvar")), {});
        for (int counter = 0; counter < 3; ++counter)
            editor.addObject(Type::Text, Variable::Counter)->setPosition(40 * counter, 30);
        const QJsonObject project = editor.toJson();
        std::unique_ptr<PrinterInterface> onOneThread = newPrinter();
        std::unique_ptr<PrinterInterface> onMany = newPrinter();
        for (PrinterInterface* printer : {onOneThread.get(), onMany.get()}) {
            QCOMPARE(printer->loadProject(project, {}), std::optional<bool>(true));
            printer->onPrintStart();
        }

        for (int printout = 0; printout < 6; ++printout) {
            const auto print = [printout](PrinterInterface& printer) {
                printer.onNextPrintout();
                return printout == 0 ? printer.render(0) : printer.render({Mode::AllVariables}, 0);
            };
            const auto expected = print(*onOneThread);
            std::list<std::pair<int, ObjectInterface::ObjectStatus>> statuses;
            std::thread client([&] { statuses = print(*onMany); });
            client.join();
            QCOMPARE(statuses, expected);
            QCOMPARE(digest(*onMany->getImage(0)), digest(*onOneThread->getImage(0)));
        }
    }

    void scratchProjectLeavesTheOpenOneAlone_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QSize>("area");

        QTest::newRow("larger than the scratch project") << 41u << QSize(480, 120);
        QTest::newRow("smaller than the scratch project") << 42u << QSize(120, 24);
    }

    // A project made beside the open one, as the program makes one to show every kind of object,
    // draws on surfaces of its own: drawing in it between two renders of the open project changes
    // nothing of what the open project shows.
    void scratchProjectLeavesTheOpenOneAlone()
    {
        QFETCH(quint32, seed);
        QFETCH(QSize, area);
        const QJsonObject project = variedProject(seed, area, QStringLiteral("Halvar"));

        // Shown once, as the editor shows a project it opens: the first picture settles frames.
        ProjectManager open;
        open.loadProject(project, {});
        open.render();
        Journal before(open, false);
        before.note(QStringLiteral("drawn"));

        std::unique_ptr<EditorInterface> scratch(ProjectManagerFactory::createScratchProjectManager());
        scratch->createProject(PrinterTypes::Halvar, 200, 32);
        for (const Type type : {Type::Text, Type::Barcode, Type::Shape, Type::Image, Type::Special}) {
            for (const Variable variable : {Variable::None, Variable::Counter, Variable::DateTime})
                scratch->addObject(type, variable);
        }
        scratch->refreshObjectsContent();
        scratch->render();
        for (ObjectInterface* object : scratch->objects())
            object->preview();
        QVERIFY(dynamic_cast<ProjectManager&>(*scratch).drawingSurfaces() != open.drawingSurfaces());

        Journal after(open, false);
        after.note(QStringLiteral("drawn"));
        compareJournals(after.entries(), before.entries());
        if (QTest::currentTestFailed())
            return;

        ProjectManager fresh;
        fresh.loadProject(project, {});
        fresh.render();
        Journal alone(fresh, false);
        alone.note(QStringLiteral("drawn"));
        compareJournals(after.entries(), alone.entries());
    }
};

QTEST_MAIN(TestOpenProject)
#include "tst_openproject.moc"
