/*
 * Checks how ProjectManager starts out, what its setters store, and which data belong to the whole
 * process instead of one manager. Folder paths and the two result file names are read back through
 * several managers, and a helper program run twice shows that the file names differ between
 * processes. The static helpers for unique names and layer order are tested on plain containers.
 * Folder paths set by one test stay set for the tests that run after it.
 */
#include "objects/specialobject.h"
#include "project/projectmanager.h"
#include "support/fakeproject.h"
#include "project/rendererlibraryversion.h"

#include <QProcess>
#include <QTest>
#include <QUuid>

namespace {
// Runs the program named by the PRINT_RESULT_FILE_NAMES macro and splits its standard output into
// lines. A failed start, a timeout or a nonzero exit code gives an empty list, which the caller
// notices by checking the size.
QStringList resultFileNamesOfNewProcess()
{
    QProcess process;
    process.start(QStringLiteral(PRINT_RESULT_FILE_NAMES), {});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    // Skipping empty parts drops the piece after a final newline, so two lines that both end in a
    // newline give two entries, not three.
    return QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}

class TestProjectManager : public QObject
{
    Q_OBJECT

private slots:
    void bornEmpty()
    {
        ProjectManager manager;
        QCOMPARE(manager.mode(), ProjectMode::Editor);
        QCOMPARE(manager.uid(), 0u);
        QCOMPARE(manager.width(), 0);
        QCOMPARE(manager.height(), 0);
        QCOMPARE(manager.printerType(), PrinterTypes::Unknown);
        QVERIFY(manager.parameters() == nullptr);
        QVERIFY(manager.objects().empty());
    }

    void setPrinterType_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<PrinterTypes>("stored");

        QTest::newRow("Halvar") << 1 << PrinterTypes::Halvar;
        QTest::newRow("Merrin") << 2 << PrinterTypes::Merrin;
        QTest::newRow("3 stores Unknown") << 3 << PrinterTypes::Unknown;
        QTest::newRow("-1 stores Unknown") << -1 << PrinterTypes::Unknown;
    }

    void setPrinterType()
    {
        QFETCH(int, value);
        QFETCH(PrinterTypes, stored);

        ProjectManager manager;
        // Starting from Merrin gives the Unknown rows their meaning: a setter that ignored 3 would
        // leave Merrin here, while on a new manager the initial Unknown would hide that.
        manager.setPrinterType(PrinterTypes::Merrin);
        manager.setPrinterType(static_cast<PrinterTypes>(value));
        QCOMPARE(manager.printerType(), stored);
        QCOMPARE(manager.getPrinterType(), stored);
        QCOMPARE(static_cast<ObjectToProjectInterface&>(manager).printerType(), stored);
    }

    void setHeightStoresAnyValue()
    {
        ProjectManager manager;
        // A negative height is kept as it is, neither refused nor raised to 0.
        manager.setHeight(-5);
        QCOMPARE(manager.height(), -5);
        QCOMPARE(manager.width(), 0);
    }

    void foldersAreSharedByEveryManager()
    {
        ProjectManager first;
        ProjectManager second;
        // The paths are set partly through one manager's editor face and partly through the
        // other's printer face, so reading all six from both managers shows that the storage is
        // common.
        EditorInterface& editor = first;
        PrinterInterface& printer = second;

        editor.setFontsDirectoryPath(QStringLiteral("/lib/Fonts"));
        printer.setImagesDirectoryPath(QStringLiteral("/lib/Images"));
        editor.setTextFilesDirectoryPath(QStringLiteral("/lib/TextFiles"));
        printer.setScriptsFilesDirectoryPath(QStringLiteral("/lib/Scripts"));
        editor.setTmpPath(QStringLiteral("/tmp/"));
        printer.setPhpInterpreterPath(QStringLiteral("/usr/bin/php"));

        for (ProjectManager* manager : {&first, &second}) {
            QCOMPARE(manager->fontsDirectoryPath(), QStringLiteral("/lib/Fonts"));
            QCOMPARE(manager->imagesDirectoryPath(), QStringLiteral("/lib/Images"));
            QCOMPARE(manager->textFilesDirectoryPath(), QStringLiteral("/lib/TextFiles"));
            QCOMPARE(manager->scriptsFilesDirectoryPath(), QStringLiteral("/lib/Scripts"));
            QCOMPARE(manager->tmpPath(), QStringLiteral("/tmp/"));
            QCOMPARE(manager->phpInterpreterPath(), QStringLiteral("/usr/bin/php"));
        }
        QCOMPARE(ProjectManager::scriptsFilesDirectoryPathStatic(), QStringLiteral("/lib/Scripts"));

        // Constructing another manager must not reset the shared paths.
        ProjectManager later;
        QCOMPARE(later.fontsDirectoryPath(), QStringLiteral("/lib/Fonts"));
    }

    void resultFileNamesAreFixedPerProcess()
    {
        ProjectManager first;
        ProjectManager second;
        const QString received = first.filenameForProcessingReceivedData();
        const QString beforePrinting = first.filenameForProcessingDataBeforePrinting();

        // A UUID written without braces has 32 hex digits and 4 hyphens, 36 characters in all;
        // braces would make it 38.
        QCOMPARE(received.size(), 36);
        QVERIFY(!QUuid::fromString(received).isNull());
        QVERIFY(!QUuid::fromString(beforePrinting).isNull());
        QVERIFY(received != beforePrinting);
        QCOMPARE(second.filenameForProcessingReceivedData(), received);
        QCOMPARE(second.filenameForProcessingDataBeforePrinting(), beforePrinting);
    }

    void resultFileNamesChangeWithEveryProcess()
    {
        const QStringList first = resultFileNamesOfNewProcess();
        const QStringList second = resultFileNamesOfNewProcess();
        // The sizes come first because a failed QCOMPARE leaves the test, so an empty list is not
        // indexed below.
        QCOMPARE(first.size(), 2);
        QCOMPARE(second.size(), 2);
        QVERIFY(first[0] != second[0]);
        QVERIFY(first[1] != second[1]);
    }

    void addToListIfDoesntExists()
    {
        std::list<std::string> list;
        for (const char* name : {"a.ttf", "b.ttf", "a.ttf", "A.ttf"})
            ProjectManager::addToListIfDoesntExists(list, name);
        // The first occurrence fixes the position, the second "a.ttf" is dropped, and "A.ttf"
        // stays because the comparison is case-sensitive.
        QCOMPARE(list, (std::list<std::string>{"a.ttf", "b.ttf", "A.ttf"}));
    }

    // Each object is named after its place in the project before the sort.
    void normaliseLayers_data()
    {
        QTest::addColumn<QList<int>>("layers");
        QTest::addColumn<QStringList>("order");

        // Layers 5, 2, 9 sort to 2, 5, 9, which stood at places 1, 0 and 2.
        QTest::newRow("5, 2, 9") << QList<int>{5, 2, 9} << QStringList{"1", "0", "2"};
        QTest::newRow("equal layers keep their order") << QList<int>{4, 4, 1} << QStringList{"2", "0", "1"};
        QTest::newRow("already in order") << QList<int>{1, 2, 3} << QStringList{"0", "1", "2"};
        QTest::newRow("negative layers") << QList<int>{0, -7, 0} << QStringList{"1", "0", "2"};
    }

    void normaliseLayers()
    {
        QFETCH(QList<int>, layers);
        QFETCH(QStringList, order);

        // Declared before the objects, which are given its address, so that it is destroyed after
        // them.
        FakeProject project(1000, 32);
        std::vector<std::unique_ptr<Object>> objects;
        for (int place = 0; place < layers.size(); ++place) {
            auto object = std::make_unique<SpecialObject>(&project);
            object->setName(QString::number(place));
            object->changeLayer(layers[place]);
            objects.push_back(std::move(object));
        }

        ProjectManager::normaliseLayers(objects);

        QStringList names;
        for (std::size_t index = 0; index < objects.size(); ++index) {
            names << objects[index]->name();
            // Sorting also renumbers the layers from 1 without gaps: 2, 5, 9 become 1, 2, 3, and
            // two equal layers end up with different numbers.
            QCOMPARE(objects[index]->layer(), int(index) + 1);
        }
        QCOMPARE(names, order);
    }

    void projectFileVersionStartsAtOneZero()
    {
        QCOMPARE(ProjectManager::projectFileVersion, QVersionNumber(1, 0));
    }

    void libraryVersion()
    {
        QCOMPARE(rendererLibraryVersion(), QStringLiteral("V:Renderer_1.10.01.0.A.U00.254997ee.20241212.104538"));
    }
};

QTEST_GUILESS_MAIN(TestProjectManager)
#include "tst_projectmanager.moc"
