/*
 * Checks the wrapper that shows a text-file variable engine as properties: engine values and
 * limits come out as value, min and max, and property writes go into the engine. Each test wraps
 * the engine of a fresh Fixture, and the files those engines read are written once, by
 * initTestCase, into a shared temporary folder. A write reaches the engine at once, but limits,
 * enabled flags and derived values wait for reloadProperties, and validity flags wait for
 * applyValidation. The tests therefore write first, then reload or validate, and compare last.
 */
#include "textfileinterfacewrapper.h"

#include "interfaces/textfileinterface.h"
#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/variablecontent.h"
#include "variables/variableenginefactory.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>
#include <memory>

using Parameter = ObjectInterface::ObjectParameters;
using Parameters = QList<ObjectInterface::ObjectParameters>;
using EngineValue = std::function<int(TextFileInterface&)>;
Q_DECLARE_METATYPE(EngineValue)

namespace {

// Finds a property object by name through the meta-object. An unknown name, or an object of
// another type, gives null, so the caller has to check the result before using it.
template <typename T>
T* propertyObject(QObject& wrapper, const char* name)
{
    return qobject_cast<T*>(wrapper.property(name).value<QObject*>());
}

// A text-file engine of an object whose project keeps its text files in the given folder.
struct Fixture
{
    // The engine already exists when this body runs, so the folder reaches it through the project
    // and not at construction.
    explicit Fixture(const QString& textFiles) { project.setTextFilesDirectoryPath(textFiles); }

    // The cast is dereferenced unchecked, which holds because makeVariableEngine is asked for the
    // TextFile kind below.
    TextFileInterface& textFile() { return *dynamic_cast<TextFileInterface*>(engine.get()); }

    // The order of these members matters: the owner takes the project's address and the engine
    // takes the owner's. Destruction runs the other way, so the engine goes while both still
    // exist.
    FakeProject project{1000, 32};
    FakeOwner owner{&project};
    std::unique_ptr<VariableContent> engine =
        makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType::TextFile, &owner);
};

// The wrapper's notices, counted.
struct Notices
{
    // Counting starts here, so whatever a test sets up before making its Notices stays out of the
    // counts.
    explicit Notices(TextFileInterfaceWrapper& wrapper)
        : aboutToBeModified(&wrapper, &VariableContentInterfaceWrapper::propertyAboutToBeModified)
        , changed(&wrapper, &VariableContentInterfaceWrapper::propertyChanged)
    {
    }
    QSignalSpy aboutToBeModified;
    QSignalSpy changed;
};

} // namespace

class TestTextFileWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // There is no line break after the "e", so the file has exactly five lines.
        write("five.txt", "a\nb\nc\nd\ne");
        write("three.txt", "a\nb\nc");
        write("notes.csv", "a\nb");
        // 0x100000 is 1 MiB, or 1048576 bytes; the extra byte puts the file just over the limit
        // that fileValidity checks.
        write("big.txt", QByteArray(0x100000 + 1, 'x'));
    }

    void showsTheEngineWithItsLimits()
    {
        Fixture fixture(m_folder.path());
        TextFileInterface& engine = fixture.textFile();
        engine.setFilename(QStringLiteral("five.txt"));
        engine.setStartLine(2);
        engine.setLastLine(4);
        engine.setNumberOfLinesPerPrintout(2);
        engine.setLineStep(3);
        engine.setStartOption(TextFileInterface::StartMode::StartLine);

        // The engine is fully set before it is wrapped and no reload follows, so the constructor
        // itself has to read values and limits.
        TextFileInterfaceWrapper wrapper(fixture.engine.get());

        QCOMPARE(wrapper.filename()->value(), QStringLiteral("five.txt"));
        // The file exists, yet the flag is false: validity is not worked out on construction but
        // set by applyValidation.
        QCOMPARE(wrapper.filename()->isValid(), false);
        QCOMPARE(wrapper.printEntireFile()->value(), false);
        QCOMPARE(wrapper.startOption()->value(), int(TextFileInterfaceWrapper::StartMode::StartLine));

        // value, min, max: five lines give line numbers up to 5, the window 2..4 three lines.
        const auto shows = [](IntObjectProperty* p, int value, int min, int max) {
            // All four conditions fold into one bool, so a failure names the property but not the
            // number that was off.
            return p->value() == value && p->min() == min && p->max() == max && p->isEnabled();
        };
        QVERIFY(shows(wrapper.startLine(), 2, 1, 5));
        // The last line may not come before the start line, hence the lower limit of 2.
        QVERIFY(shows(wrapper.lastLine(), 4, 2, 5));
        QVERIFY(shows(wrapper.numberOfLinesPerPrintout(), 2, 1, 3));
        QVERIFY(shows(wrapper.lineStep(), 3, 2, 3));
        QCOMPARE(wrapper.variableType(), ObjectInterfaceWrapper::VariableType::TextFile);
    }

    void writesReachTheEngine_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        // Each row brings its own getter, so one test body can check properties that have nothing
        // but the int type in common.
        QTest::addColumn<EngineValue>("read");

        // A value in this table must differ from the one the engine starts with. Writing an equal
        // value gives no notice, and the counts of 1 in the test would fail.
        QTest::newRow("start line 3") << QByteArray("startLine") << 3
                                      << EngineValue([](TextFileInterface& e) { return e.startLine(); });
        QTest::newRow("last line 4") << QByteArray("lastLine") << 4
                                     << EngineValue([](TextFileInterface& e) { return e.lastLine(); });
        QTest::newRow("2 lines per printout")
            << QByteArray("numberOfLinesPerPrintout") << 2
            << EngineValue([](TextFileInterface& e) { return e.numberOfLinesPerPrintout(); });
        QTest::newRow("line step 2") << QByteArray("lineStep") << 2
                                     << EngineValue([](TextFileInterface& e) { return e.lineStep(); });
        // The wrapper's number is compared with the engine's enum cast to int, so StartLine must
        // have the same number in both enums.
        QTest::newRow("start option StartLine")
            << QByteArray("startOption") << int(TextFileInterfaceWrapper::StartMode::StartLine)
            << EngineValue([](TextFileInterface& e) { return int(e.startOption()); });
    }

    void writesReachTheEngine()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        QFETCH(EngineValue, read);

        Fixture fixture(m_folder.path());
        fixture.textFile().setFilename(QStringLiteral("five.txt"));
        TextFileInterfaceWrapper wrapper(fixture.engine.get());
        Notices notices(wrapper);
        auto* shown = propertyObject<IntObjectProperty>(wrapper, property.constData());
        QVERIFY(shown);

        // The second argument marks the write as the user's edit, which is what brings the
        // announcement before the change.
        shown->setValue(value, true);
        QCOMPARE(read(fixture.textFile()), value);
        QCOMPARE(shown->value(), value);
        QCOMPARE(notices.aboutToBeModified.size(), 1);
        QCOMPARE(notices.changed.size(), 1);

        // The same value again is no edit, so both counts stay at 1.
        shown->setValue(value, true);
        QCOMPARE(notices.aboutToBeModified.size(), 1);
        QCOMPARE(notices.changed.size(), 1);
    }

    void startOptionTakesAnyInteger()
    {
        Fixture fixture(m_folder.path());
        TextFileInterfaceWrapper wrapper(fixture.engine.get());
        // Limits are read after a reload, so a reload that narrowed them would show up as well.
        wrapper.reloadProperties();

        QCOMPARE(wrapper.startOption()->min(), std::numeric_limits<int>::min());
        QCOMPARE(wrapper.startOption()->max(), std::numeric_limits<int>::max());
    }

    void printingTheWholeFileDisablesStepAndCount()
    {
        Fixture fixture(m_folder.path());
        TextFileInterface& engine = fixture.textFile();
        engine.setFilename(QStringLiteral("five.txt"));
        engine.setStartLine(2);
        engine.setLastLine(4);
        TextFileInterfaceWrapper wrapper(fixture.engine.get());
        QSignalSpy stepEnabled(wrapper.lineStep(), &ObjectProperty::isEnabledChanged);
        QSignalSpy countEnabled(wrapper.numberOfLinesPerPrintout(), &ObjectProperty::isEnabledChanged);

        wrapper.printEntireFile()->setValue(true, true);
        QVERIFY(engine.printEntireFile());
        // Flags and derived values wait for the reload.
        QVERIFY(wrapper.lineStep()->isEnabled());
        QCOMPARE(wrapper.numberOfLinesPerPrintout()->value(), 1);

        // The reload brings the flags and the derived count in line with the engine; each flag
        // changes once.
        wrapper.reloadProperties();
        QCOMPARE(stepEnabled.size(), 1);
        QCOMPARE(countEnabled.size(), 1);
        QVERIFY(!wrapper.lineStep()->isEnabled());
        QVERIFY(!wrapper.numberOfLinesPerPrintout()->isEnabled());
        // The count becomes the window's size, 4 - 2 + 1 = 3, and not the five lines of the file.
        QCOMPARE(wrapper.numberOfLinesPerPrintout()->value(), 3);
        QCOMPARE(wrapper.lineStep()->value(), engine.lineStep());
        // Start and last line still bound what is printed, so they stay open to edits.
        QVERIFY(wrapper.startLine()->isEnabled());
        QVERIFY(wrapper.lastLine()->isEnabled());

        wrapper.printEntireFile()->setValue(false, true);
        wrapper.reloadProperties();
        QVERIFY(wrapper.lineStep()->isEnabled());
        QVERIFY(wrapper.numberOfLinesPerPrintout()->isEnabled());
        // Without the whole-file option the count is 1 again, as it was before the option was set.
        QCOMPARE(wrapper.numberOfLinesPerPrintout()->value(), 1);
        QCOMPARE(wrapper.lineStep()->value(), 1);
    }

    void writingAFileName()
    {
        Fixture fixture(m_folder.path());
        fixture.textFile().setFilename(QStringLiteral("five.txt"));
        TextFileInterfaceWrapper wrapper(fixture.engine.get());
        Notices notices(wrapper);

        // The engine holds this name already, so even a user's write makes no notice.
        wrapper.filename()->setValue(QStringLiteral("five.txt"), true);
        QCOMPARE(notices.aboutToBeModified.size(), 0);
        QCOMPARE(notices.changed.size(), 0);

        wrapper.filename()->setValue(QStringLiteral("three.txt"), true);
        QCOMPARE(fixture.textFile().filename(), QStringLiteral("three.txt"));
        QCOMPARE(notices.aboutToBeModified.size(), 1);
        QCOMPARE(notices.changed.size(), 1);

        // The new file's line count shows at the next reload.
        wrapper.reloadProperties();
        // The limit was 5 with the first file; three.txt has three lines.
        QCOMPARE(wrapper.startLine()->max(), 3);
    }

    void fileValidity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");

        QTest::newRow("text file of the folder") << "five.txt" << true;
        QTest::newRow("no name") << "" << false;
        QTest::newRow("missing file") << "missing.txt" << false;
        // This file is in the folder and holds ordinary text, so the suffix alone makes it
        // invalid.
        QTest::newRow("other suffix") << "notes.csv" << false;
        QTest::newRow("over 1 MiB") << "big.txt" << false;
    }

    void fileValidity()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);

        Fixture fixture(m_folder.path());
        fixture.textFile().setFilename(name);
        TextFileInterfaceWrapper wrapper(fixture.engine.get());

        // The wrapper does not validate by itself here: the engine lists its invalid parameters
        // and the wrapper turns that list into flags.
        wrapper.applyValidation(fixture.textFile().validate());
        QCOMPARE(wrapper.filename()->isValid(), valid);
        QVERIFY(wrapper.globalObjectName()->isValid());
    }

    void validationFlagsFollowTheList_data()
    {
        QTest::addColumn<Parameters>("invalid");
        QTest::addColumn<bool>("filenameValid");
        QTest::addColumn<bool>("globalValid");

        QTest::newRow("empty list") << Parameters{} << true << true;
        QTest::newRow("Filename") << Parameters{Parameter::Filename} << false << true;
        QTest::newRow("GlobalObject") << Parameters{Parameter::GlobalObject} << true << false;
        QTest::newRow("both") << Parameters{Parameter::GlobalObject, Parameter::Filename} << false << false;
        // A parameter without a flag in this wrapper must leave both flags valid.
        QTest::newRow("another parameter") << Parameters{Parameter::Locale} << true << true;
    }

    void validationFlagsFollowTheList()
    {
        QFETCH(Parameters, invalid);
        QFETCH(bool, filenameValid);
        QFETCH(bool, globalValid);

        Fixture fixture(m_folder.path());
        TextFileInterfaceWrapper wrapper(fixture.engine.get());
        // Start from the opposite, so every row shows a change.
        wrapper.applyValidation(filenameValid ? Parameters{Parameter::Filename} : Parameters{});
        // Made after the opposite state is set, so it counts a single change: for "Filename" the
        // flag goes from true to false.
        QSignalSpy validChanged(wrapper.filename(), &FileObjectProperty::isValidChanged);

        wrapper.applyValidation(invalid);
        QCOMPARE(wrapper.filename()->isValid(), filenameValid);
        QCOMPARE(wrapper.globalObjectName()->isValid(), globalValid);
        QCOMPARE(validChanged.size(), 1);

        // Applying an equal list again changes no flag and must not signal.
        wrapper.applyValidation(invalid);
        QCOMPARE(validChanged.size(), 1);
    }

    void globalLinkIsNotTaken()
    {
        Fixture fixture(m_folder.path());
        TextFileInterfaceWrapper wrapper(fixture.engine.get());
        Notices notices(wrapper);

        wrapper.globalObjectName()->setValue(QStringLiteral("Shared"), true);
        // The announcement goes out before the write is tried, so a refused write shows as an
        // announcement with no change after it. Listeners cannot count on propertyChanged to
        // follow.
        QCOMPARE(notices.aboutToBeModified.size(), 1);
        QCOMPARE(notices.changed.size(), 0);
        QCOMPARE(wrapper.globalObjectName()->value(), QString());
        QCOMPARE(fixture.engine->globalObjectName(), QString());
    }

private:
    // The file is closed, and so fully written, when this returns.
    void write(const char* name, const QByteArray& content)
    {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Lives as long as the test object, so the files outlast every Fixture; the folder is deleted
    // with it.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestTextFileWrapper)
#include "tst_textfilewrapper.moc"
