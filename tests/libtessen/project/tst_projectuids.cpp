// Object ids stay unique within the open project through every edit, load and undo step, while
// other managers of the process, scratch projects among them, make, load and draw projects of
// their own in between; the scratch projects leave the library clock and the image buffers alone.
#include "interfaces/textobjectinterface.h"
#include "objects/fontdatabase.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"
#include "project/projectmanagertimeengine.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>
#include <set>
#include <vector>

using Type = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

namespace {

QJsonArray objectsOf(ProjectManager& manager)
{
    return manager.toJson().value(QStringLiteral("Objects")).toArray();
}

// A project of its own, with ids that overlap the open one's.
QJsonObject otherProject()
{
    ProjectManager other;
    other.createProject(PrinterTypes::Halvar, 200, 32);
    for (int i = 0; i < 3; ++i)
        other.addObject(Type::Shape, Variable::None)->setPosition(10 * i, 2);
    return other.toJson();
}

// Makes, fills, loads and draws a project beside the open one, as the program's rehearsals do.
void workOnAScratchProject(QRandomGenerator& random, const QJsonObject& someProject)
{
    std::unique_ptr<EditorInterface> scratch(ProjectManagerFactory::createScratchProjectManager());
    if (random.bounded(2))
        scratch->loadProject(someProject, {});
    else
        scratch->createProject(PrinterTypes::Halvar, 200, 32);
    for (const Type type : {Type::Text, Type::Shape, Type::Special, Type::Barcode})
        scratch->addObject(type, random.bounded(2) ? Variable::DateTime : Variable::None);
    scratch->refreshObjectsContent();
    scratch->render();
}

// What an edit left and what undo must bring back.
struct Step
{
    QJsonArray before;
    QJsonArray after;
};

class Series
{
public:
    explicit Series(quint32 seed) : m_random(seed)
    {
        m_open.createProject(PrinterTypes::Halvar, 200, 32);
        for (int i = 0; i < 6; ++i)
            m_open.addObject(i % 2 ? Type::Shape : Type::Special, Variable::None);
        m_open.loadProject(m_open.toJson(), {});
    }

    // Empty while every rule holds; else what broke, with the step that broke it.
    QString run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            const int choice = int(m_random.bounded(11));
            if (QString fault = take(choice); !fault.isEmpty())
                return QStringLiteral("step %1, kind %2: %3").arg(step).arg(choice).arg(fault);
            if (QString fault = uidsUnique(); !fault.isEmpty())
                return QStringLiteral("step %1, kind %2: %3").arg(step).arg(choice).arg(fault);
        }
        ProjectManager reopened;
        reopened.loadProject(m_open.toJson(), {});
        if (!reopened.parametersErrors().isEmpty() || reopened.objectsUID() != m_open.objectsUID())
            return QStringLiteral("the saved project reopens with other uids");
        return {};
    }

private:
    QString take(int choice)
    {
        switch (choice) {
        case 0: {
            using namespace std::chrono;
            const ProjectManagerTimeEngine::TimePoint clock(seconds(1'700'000'000 + m_random.bounded(1000)));
            ProjectManagerTimeEngine::instance().setTime(clock);
            const QDateTime before = ProjectManagerTimeEngine::instance().time();
            workOnAScratchProject(m_random, m_random.bounded(2) ? m_open.toJson() : m_other);
            if (ProjectManagerTimeEngine::instance().time() != before)
                return QStringLiteral("a scratch project moved the clock");
            return {};
        }
        case 1: {
            // Another editor of the process loads and adds to a project of its own.
            ProjectManager other;
            other.loadProject(m_other, {});
            other.addObject(Type::Shape, Variable::None);
            return {};
        }
        case 2:
            return edit([this] { m_open.addObject(m_random.bounded(2) ? Type::Shape : Type::Special, Variable::None); });
        case 3:
            return edit([this] {
                m_open.emptyStash();
                if (const std::list<int> uids = m_open.objectsUID(); !uids.empty())
                    m_open.stashObject(*std::next(uids.begin(), m_random.bounded(int(uids.size()))));
                m_open.pasteLastStashObject();
            });
        case 4:
            return edit([this] { m_open.pasteLastStashObject(); });
        case 5:
            return edit([this] {
                if (const std::list<int> uids = m_open.objectsUID(); !uids.empty())
                    m_open.deleteObject(*std::next(uids.begin(), m_random.bounded(int(uids.size()))));
            });
        case 6:
            return edit([this] { m_open.restoreLastObjectFromTrash(); });
        case 7:
            return stepThroughHistory(true);
        case 8:
            return stepThroughHistory(false);
        case 9:
            // Reopening the saved project; the trash and the stash stay.
            load(m_open.toJson());
            return {};
        default:
            // Another project is opened, something pasted into it, and it becomes the open one.
            load(m_other);
            return edit([this] { m_open.pasteLastStashObject(); });
        }
    }

    template <typename Edit>
    QString edit(Edit change)
    {
        Step step{objectsOf(m_open), {}};
        m_open.snapshot();
        change();
        step.after = objectsOf(m_open);
        m_undone.clear();
        m_done.push_back(step);
        if (m_done.size() > SnapshotHistory::depth)
            m_done.erase(m_done.begin());
        return {};
    }

    // Undo (back) or redo: the project then holds what it held before or after the step.
    QString stepThroughHistory(bool back)
    {
        std::vector<Step>& from = back ? m_done : m_undone;
        std::vector<Step>& to = back ? m_undone : m_done;
        const QString name = back ? QStringLiteral("undo") : QStringLiteral("redo");
        const bool enabled = back ? m_open.isUndoEnabled() : m_open.isRedoEnabled();
        if (enabled != !from.empty())
            return QStringLiteral("%1 enabled %2 with %3 steps").arg(name).arg(enabled).arg(from.size());
        if (from.empty())
            return {};
        back ? m_open.undo() : m_open.redo();
        const Step step = from.back();
        from.pop_back();
        to.push_back(step);
        if (objectsOf(m_open) != (back ? step.before : step.after))
            return QStringLiteral("%1 left another project").arg(name);
        return {};
    }

    void load(const QJsonObject& project)
    {
        m_open.loadProject(project, {});
        m_done.clear();
        m_undone.clear();
    }

    QString uidsUnique()
    {
        std::set<int> uids;
        for (ObjectInterface* object : m_open.objects()) {
            if (!uids.insert(object->uid()).second)
                return QStringLiteral("uid %1 held twice").arg(object->uid());
            if (m_open.object(object->uid()) != object)
                return QStringLiteral("uid %1 reaches another object").arg(object->uid());
        }
        for (ObjectInterface* trashed : m_open.objectsInTrash()) {
            if (!uids.insert(trashed->uid()).second)
                return QStringLiteral("uid %1 of the trash held twice").arg(trashed->uid());
        }
        return {};
    }

    QRandomGenerator m_random;
    ProjectManager m_open;
    const QJsonObject m_other = otherProject();
    std::vector<Step> m_done;
    std::vector<Step> m_undone;
};

}

class TestProjectUids : public QObject
{
    Q_OBJECT

private slots:
    void uniqueThroughEverything_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void uniqueThroughEverything()
    {
        QFETCH(quint32, seed);
        Series series(seed);
        const QString fault = series.run(150);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A load replaces the whole project, its trash with it: nothing thrown away before comes back
    // beside the loaded objects, and ids handed out later count on from the loaded ones alone.
    void trashGoesWithItsProject()
    {
        ProjectManager manager;
        manager.createProject(PrinterTypes::Halvar, 200, 32);
        for (int i = 0; i < 4; ++i)
            manager.addObject(Type::Shape, Variable::None);
        const QJsonObject saved = manager.toJson();
        manager.deleteObject(2);
        manager.loadProject(saved, {});
        QVERIFY(manager.objectsInTrash().empty());
        QVERIFY(manager.restoreLastObjectFromTrash() == nullptr);
        QCOMPARE(manager.addObject(Type::Shape, Variable::None)->uid(), 5);
        QCOMPARE(manager.objectsUID(), (std::list<int>{1, 2, 3, 4, 5}));
    }

    // The editor's own managers set the clock at a load; a scratch project never does.
    void onlyTheOpenProjectSetsTheClock_data()
    {
        QTest::addColumn<bool>("scratch");
        QTest::newRow("editor manager") << false;
        QTest::newRow("scratch manager") << true;
    }

    void onlyTheOpenProjectSetsTheClock()
    {
        QFETCH(bool, scratch);
        using namespace std::chrono;
        ProjectManagerTimeEngine::instance().setTime(ProjectManagerTimeEngine::TimePoint(seconds(1000)));
        std::unique_ptr<EditorInterface> manager(scratch ? ProjectManagerFactory::createScratchProjectManager()
                                                         : new ProjectManager());
        manager->createProject(PrinterTypes::Halvar, 200, 32);
        manager->refreshObjectsContent();
        QCOMPARE(ProjectManagerTimeEngine::instance().time() == QDateTime::fromSecsSinceEpoch(1000), scratch);
    }

    // A text of the open project registers its font in the process-wide registry; one of a scratch
    // project draws only with fonts registered already, so Qt's fonts, and every window's texts laid
    // out with them, stay as they were. Each row asks for a font nothing in this process registered.
    void onlyTheOpenProjectRegistersFonts_data()
    {
        QTest::addColumn<bool>("scratch");
        QTest::addColumn<QString>("font");
        QTest::newRow("scratch manager") << true << QStringLiteral("Font_9x7.pcf");
        QTest::newRow("editor manager") << false << QStringLiteral("Font_10x7.pcf");
    }

    void onlyTheOpenProjectRegistersFonts()
    {
        QFETCH(bool, scratch);
        QFETCH(QString, font);
        std::unique_ptr<EditorInterface> manager(scratch ? ProjectManagerFactory::createScratchProjectManager()
                                                         : new ProjectManager());
        manager->createProject(PrinterTypes::Halvar, 200, 32);
        const QString path = FontDataBase::findFontFile(manager->fontsDirectoryPath(), font);
        QVERIFY(!path.isEmpty());
        QCOMPARE(FontDataBase::instance()->registeredFont(path), -1);
        const QStringList families = QFontDatabase::families();
        QSignalSpy fontsChanged(qGuiApp, &QGuiApplication::fontDatabaseChanged);

        auto* text = dynamic_cast<TextObjectInterface*>(manager->addObject(Type::Text, Variable::None));
        QVERIFY(text);
        text->setFontFile(font);
        text->setContent(QStringLiteral("LOT 7"));
        manager->render();
        const bool valid = text->fontFileValidation(font);

        QCOMPARE(FontDataBase::instance()->registeredFont(path) >= 0, !scratch);
        QCOMPARE(valid, !scratch);
        if (scratch) {
            QCOMPARE(fontsChanged.count(), 0);
            QCOMPARE(QFontDatabase::families(), families);
        }
    }
};

QTEST_MAIN(TestProjectUids)
#include "tst_projectuids.moc"
