/*
 * Drives RecentProjectsListModel through its public interface and checks three things: the paths
 * it lists, the change signals it sends and the list it leaves in QSettings. QSettings is the
 * state all tests share, so a temporary folder is handed to useScratchHome once before the first
 * test, and the store is cleared before each test and each data row. Most tests put a starting
 * list into the store, build the model over it through Fixture, make one change and compare the
 * paths read back. The last test uses a bare model and looks at the store after each step instead.
 */
#include "coreconstants.h"
#include "recentprojectslistmodel.h"
#include "support/scratchhome.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The tests write and read the store under this name, so it has to be the one the model uses; with
// another name the model would start empty whatever a test had stored.
const QString key = QStringLiteral("recentProjects");

// "/w/p0.pro" ... in the given order.
QStringList projects(std::initializer_list<int> numbers)
{
    QStringList paths;
    for (int number : numbers)
        paths.append(QStringLiteral("/w/p%1.pro").arg(number));
    return paths;
}

// Reads through rowCount, index and data, as a view would, so a comparison of the result also
// covers these three.
QStringList pathsOf(const RecentProjectsListModel& model)
{
    QStringList paths;
    for (int row = 0; row < model.rowCount(); ++row)
        paths.append(model.data(model.index(row), RecentProjectsListModel::PathRole).toString());
    return paths;
}

// A model over the given stored list, checked by Qt's model tester for as long as it lives.
struct Fixture
{
    explicit Fixture(const QVariant& stored)
    {
        // An invalid variant leaves the key absent, which is a different starting point from a
        // stored empty list.
        if (stored.isValid())
            QSettings().setValue(key, stored);
        // The value has to be in the store before the model is built, since the tests expect a
        // fresh model to list it without any further call.
        model = std::make_unique<RecentProjectsListModel>();
        tester = std::make_unique<QAbstractItemModelTester>(model.get());
        // The spy is connected after construction, so it counts just the resets that the test's
        // own call causes.
        resets = std::make_unique<QSignalSpy>(model.get(), &QAbstractItemModel::modelReset);
    }

    // Members are destroyed from the last to the first, so the spy and the tester go before the
    // model they watch. Keep the model declared first.
    std::unique_ptr<RecentProjectsListModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<QSignalSpy> resets;
};

} // namespace

class TestRecentProjectsListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void readsTheStoredList_data();
    void readsTheStoredList();
    void addPutsThePathFirst_data();
    void addPutsThePathFirst();
    void deleteRemovesEveryEqualEntry_data();
    void deleteRemovesEveryEqualEntry();
    void filterKeepsTheEntriesInsideTheFolder_data();
    void filterKeepsTheEntriesInsideTheFolder();
    void rolesGiveNameAndPath();
    void listIsWrittenAtEachChange();

private:
    // Belongs to the test object, so the folder stays on disk until the last test has finished and
    // is removed with the object.
    QTemporaryDir m_root;
};

void TestRecentProjectsListModel::initTestCase()
{
    // Checked first, because the path of a temporary folder that could not be created is of no use
    // as a home.
    QVERIFY(m_root.isValid());
    useScratchHome(m_root.path());
}

void TestRecentProjectsListModel::init()
{
    // Runs before each data row too, so a list left by one row can't become the starting list of
    // the next.
    QSettings().clear();
}

void TestRecentProjectsListModel::readsTheStoredList_data()
{
    // A QVariant column, because the stored value takes three shapes: none, a single string and a
    // list.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("nothing stored") << QVariant() << QStringList();
    // A lone string has to count as a list of one entry, not as an empty or broken list.
    QTest::newRow("one text") << QVariant(QStringLiteral("/w/one.pro")) << QStringList{QStringLiteral("/w/one.pro")};
    QTest::newRow("three, order kept") << QVariant(projects({3, 1, 2})) << projects({3, 1, 2});
    // The limit is ten entries and the cut is made at the end: p10 and p11 go, p0 to p9 stay in
    // order.
    QTest::newRow("twelve keep the first ten")
        << QVariant(projects({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << projects({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

void TestRecentProjectsListModel::readsTheStoredList()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, listed);
    Fixture fixture(stored);
    QCOMPARE(pathsOf(*fixture.model), listed);
}

void TestRecentProjectsListModel::addPutsThePathFirst_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");

    // Exactly ten entries, the most the model keeps, so one more path has to push one out.
    const QStringList full = projects({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    QTest::newRow("into an empty list") << QStringList() << QStringLiteral("/w/new.pro")
                                        << QStringList{QStringLiteral("/w/new.pro")};
    QTest::newRow("new path on a full list drops the oldest")
        << full << QStringLiteral("/w/new.pro")
        << (QStringList{QStringLiteral("/w/new.pro")} + projects({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    QTest::newRow("the first path again changes nothing") << full << full.first() << full;
    // full.at(4) is p4. It leaves row 4 and comes in at row 0, p0 to p3 slide down by one and p5
    // to p9 stay where they are, so the count stays ten.
    QTest::newRow("fifth of a full list moves to the front, nothing dropped")
        << full << full.at(4) << projects({4, 0, 1, 2, 3, 5, 6, 7, 8, 9});
    // p1 already stands at row 0, and its second copy at row 2 has to go: 1, 2, 1, 3 becomes 1, 2,
    // 3.
    QTest::newRow("every copy of a listed path goes") << projects({1, 2, 1, 3}) << projects({1}).first()
                                                      << projects({1, 2, 3});
    QTest::newRow("comparison is case-sensitive")
        << QStringList{QStringLiteral("/w/A.pro")} << QStringLiteral("/w/a.pro")
        << QStringList{QStringLiteral("/w/a.pro"), QStringLiteral("/w/A.pro")};
}

void TestRecentProjectsListModel::addPutsThePathFirst()
{
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    // An empty starting list is passed as an invalid variant, so that row runs with no stored key
    // at all.
    Fixture fixture(before.isEmpty() ? QVariant() : QVariant(before));

    // A view that follows the announced rows, as the welcome page's list does.
    QStringList followed = before;
    // The lambdas below hold references to locals of this function. That works because the model,
    // and with it the connections, ends with the fixture when the function returns.
    RecentProjectsListModel& model = *fixture.model;
    const auto read = [&model](int row) { return model.data(model.index(row), RecentProjectsListModel::PathRole).toString(); };
    // Both ends of the announced range are included: rows 2 to 2 mean one entry, hence the plus
    // one.
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [&](const QModelIndex&, int first, int last) { followed.remove(first, last - first + 1); });
    // The new rows are read while the signal is being delivered, so the model must already hold
    // its new data when it announces them.
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row)
            followed.insert(row, read(row));
    });
    connect(&model, &QAbstractItemModel::rowsMoved, this,
            [&](const QModelIndex&, int first, int, const QModelIndex&, int destination) {
                // Qt gives the destination as the row in front of which the entry lands, counted
                // before the move. Going down, the entry's own removal shifts that by one: from 1
                // to destination 4 is move(1, 3). Going up needs no correction: from 4 to
                // destination 0 is move(4, 0). The last moved row is ignored, so the copy follows
                // moves of a single row.
                followed.move(first, destination > first ? destination - 1 : destination);
            });
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.addProject(added);

    QCOMPARE(pathsOf(model), after);
    // The copy changes through the signals alone, so it matches only if they describe the whole
    // change in the right order and with the right rows.
    QCOMPARE(followed, after);
    // A reset would make a view rebuild all its rows, and the copy above would miss the change.
    QCOMPARE(fixture.resets->count(), 0);
    // A listed path keeps its row's delegate: it moves rather than going and coming again.
    if (before.contains(added))
        QCOMPARE(inserted.count(), 0);
    // The count keeps out the row where p1 is first but listed twice: there the second copy has to
    // be removed, so a signal is due.
    if (!before.isEmpty() && before.first() == added && before.count(added) == 1)
        QCOMPARE(moved.count() + removed.count(), 0);
}

void TestRecentProjectsListModel::deleteRemovesEveryEqualEntry_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QStringList>("after");

    // The list is 1, 2, 1, 3, so rows 0 and 2 both go; stopping at the first match would leave p2,
    // p1, p3.
    QTest::newRow("listed twice") << projects({1}).first() << projects({2, 3});
    QTest::newRow("not listed") << QStringLiteral("/w/other.pro") << projects({1, 2, 1, 3});
    QTest::newRow("other case") << QStringLiteral("/W/P1.PRO") << projects({1, 2, 1, 3});
}

void TestRecentProjectsListModel::deleteRemovesEveryEqualEntry()
{
    QFETCH(QString, deleted);
    QFETCH(QStringList, after);
    Fixture fixture(projects({1, 2, 1, 3}));

    fixture.model->deleteProject(deleted);

    QCOMPARE(pathsOf(*fixture.model), after);
    // Exactly one reset is expected in each row, also where the path is not listed and the list
    // stays the same. This differs from addProject, which must not reset at all.
    QCOMPARE(fixture.resets->count(), 1);
}

void TestRecentProjectsListModel::filterKeepsTheEntriesInsideTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("after");

    const QString inside = QStringLiteral("/home/u/Work/lib/a.pro");
    const QString deeper = QStringLiteral("/home/u/Work/lib/old/b.pro");
    // "/home/u/Workshop/lib/c.pro" also begins with the text "/home/u/Work", so a plain comparison
    // of beginnings would wrongly keep it. The match has to end at a folder boundary.
    QTest::newRow("folder") << QStringLiteral("/home/u/Work") << QStringList{inside, deeper};
    QTest::newRow("folder with its separator") << QStringLiteral("/home/u/Work/") << QStringList{inside, deeper};
    QTest::newRow("subfolder") << QStringLiteral("/home/u/Work/lib/old") << QStringList{deeper};
    QTest::newRow("other case keeps nothing") << QStringLiteral("/home/u/work") << QStringList();
    // The root already ends in its separator. Adding another one would give "//", which none of
    // the listed paths begins with.
    QTest::newRow("root keeps every absolute path")
        << QStringLiteral("/")
        << QStringList{inside, QStringLiteral("/home/u/Workshop/lib/c.pro"), deeper,
                       QStringLiteral("/mnt/home/u/Work/lib/d.pro")};
}

void TestRecentProjectsListModel::filterKeepsTheEntriesInsideTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, after);
    // A sibling sharing the name's start, and the folder's path inside another one.
    Fixture fixture(QStringList{QStringLiteral("/home/u/Work/lib/a.pro"), QStringLiteral("/home/u/Workshop/lib/c.pro"),
                                QStringLiteral("/home/u/Work/lib/old/b.pro"),
                                QStringLiteral("/mnt/home/u/Work/lib/d.pro")});

    fixture.model->filterByLibraryPath(folder);

    QCOMPARE(pathsOf(*fixture.model), after);
    QCOMPARE(fixture.resets->count(), 1);
}

void TestRecentProjectsListModel::rolesGiveNameAndPath()
{
    // Two dots show where the name is cut: the test expects "a", the text before the first dot,
    // while a cut at the last dot would give "a.b".
    const QString path = QStringLiteral("/w/lib/a.b.pro");
    Fixture fixture(QStringList{path});
    const RecentProjectsListModel& model = *fixture.model;

    // The plain numbers pin the role values themselves, so a renumbering of the model's roles
    // fails here even if its enum stays consistent.
    QCOMPARE(model.roleNames().value(256), QByteArray("name"));
    QCOMPARE(model.roleNames().value(257), QByteArray("path"));
    QCOMPARE(model.data(model.index(0), 256).toString(), QStringLiteral("a"));
    QCOMPARE(model.data(model.index(0), 257).toString(), path);
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    // The list has one entry, so row 1 is just past the end. It has to give an invalid variant, as
    // the default index does below.
    QVERIFY(!model.data(model.index(1), 257).isValid());
    QVERIFY(!model.data(QModelIndex(), 257).isValid());
}

void TestRecentProjectsListModel::listIsWrittenAtEachChange()
{
    // The model lives on through every check, as in a run that is killed later: the files do not
    // exist, the list never tests them.
    RecentProjectsListModel model;
    // Opens QSettings anew at each call, so a check sees what the model has handed to the store,
    // not what it holds in memory.
    const auto stored = [] { return QSettings().value(key).toStringList(); };
    model.addProject(QStringLiteral("/w/gone/first.pro"));
    QCOMPARE(stored(), QStringList{QStringLiteral("/w/gone/first.pro")});
    model.addProject(QStringLiteral("/w/gone/second.pro"));
    model.addProject(QStringLiteral("/w/other/third.pro"));
    QCOMPARE(stored(), (QStringList{QStringLiteral("/w/other/third.pro"), QStringLiteral("/w/gone/second.pro"),
                                    QStringLiteral("/w/gone/first.pro")}));
    // The path is last in third, second, first. Moving it to the front gives first, third, second,
    // and this new order has to be stored as well.
    model.addProject(QStringLiteral("/w/gone/first.pro"));
    QCOMPARE(stored(), (QStringList{QStringLiteral("/w/gone/first.pro"), QStringLiteral("/w/other/third.pro"),
                                    QStringLiteral("/w/gone/second.pro")}));
    // The first project opened again changes nothing, so nothing is written: a list another copy of
    // the program wrote meanwhile stays as it is.
    QSettings().setValue(key, QStringList{QStringLiteral("/w/elsewhere.pro")});
    model.addProject(QStringLiteral("/w/gone/first.pro"));
    QCOMPARE(stored(), QStringList{QStringLiteral("/w/elsewhere.pro")});
    // The model writes out its own list and does not merge with the store: first, third, second
    // without third replaces the "/w/elsewhere.pro" put there above.
    model.deleteProject(QStringLiteral("/w/other/third.pro"));
    QCOMPARE(stored(), (QStringList{QStringLiteral("/w/gone/first.pro"), QStringLiteral("/w/gone/second.pro")}));
    // None of the two entries left lies in this folder, so the filter empties the list, and the
    // empty list has to reach the store too.
    model.filterByLibraryPath(QStringLiteral("/w/other"));
    QCOMPARE(stored(), QStringList());
    // A second model built while the first still lives has to start empty, which shows that the
    // old entries were not just dropped from the first one's memory.
    QCOMPARE(RecentProjectsListModel().rowCount(), 0);
}

QTEST_MAIN(TestRecentProjectsListModel)
#include "tst_recentprojectslistmodel.moc"
