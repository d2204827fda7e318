/*
 * Checks that a barcode's wrapper shows what the library object holds and carries edits back to
 * it. A test makes a one-object project, sets up the library side where needed, and then builds
 * the wrapper, which reads the library as it is made. From there an edit through a wrapper
 * property reaches the library at once, while limits, patterns and enabled flags that depend on it
 * wait for reloadProperties, and validity flags for applyValidation. The wrapper is declared after
 * the project, so it is destroyed first.
 */
#include "barcodeobjectinterfacewrapper.h"
#include "counterinterfacewrapper.h"
#include "textfileinterfacewrapper.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/counterinterface.h"
#include "interfaces/variablecontentinterface.h"
#include "support/objectwrappers.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Parameter = ObjectInterface::ObjectParameters;
using Symbology = BarcodeObjectInterface::BarcodeType;
using Border = BarcodeObjectInterface::BorderType;

namespace {

struct BarcodeProject : OneObjectProject<BarcodeObjectInterface>
{
    // The base is constructed before the member, so its typed pointer can be copied into barcode
    // here.
    explicit BarcodeProject(Variable variable = Variable::None)
        : OneObjectProject(Kind::Barcode, variable)
        , barcode(typed)
    {
    }
    // Another name for the base's object, not a second owner: it is valid as long as the project
    // lives.
    BarcodeObjectInterface* barcode;
};

// Asks for the validator at each call, so the pattern is that of the symbology the barcode has at
// that moment. Tests compare with it instead of spelling out a pattern.
QString libraryPattern(BarcodeObjectInterface* barcode)
{
    return barcode->contentValidator()->regularExpression().pattern();
}

} // namespace

// Lets QVariant hold these enums, which the test data columns need. The macro specialises a
// template of the global namespace, so it has to stand outside the anonymous one.
Q_DECLARE_METATYPE(Variable)
Q_DECLARE_METATYPE(Symbology)
Q_DECLARE_METATYPE(Border)

class TestBarcodeObjectWrapper : public QObject
{
    Q_OBJECT

private slots:
    void barHeightIsForLinearSymbols_data()
    {
        QTest::addColumn<Symbology>("symbology");
        QTest::addColumn<bool>("heightEnabled");
        QTest::newRow("GS1 DataBar 14") << Symbology::GS1DataBar14 << true;
        QTest::newRow("GS1 DataBar limited") << Symbology::GS1DataBarLimited << true;
        QTest::newRow("GS1 DataBar expanded") << Symbology::GS1DataBarExpanded << true;
        QTest::newRow("QR code") << Symbology::QRCode << false;
        QTest::newRow("Data Matrix") << Symbology::DataMatrixECC200 << false;
    }

    void barHeightIsForLinearSymbols()
    {
        QFETCH(Symbology, symbology);
        QFETCH(bool, heightEnabled);
        BarcodeProject project;
        // Set before the wrapper is made, so the flag and the pattern checked below come from its
        // first read, without a reload.
        project.barcode->setBarcodeID(symbology);
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        QCOMPARE(wrapper.barcodeID()->value(), int(symbology));
        QCOMPARE(wrapper.barcodeHeight()->isEnabled(), heightEnabled);
        QCOMPARE(wrapper.content()->regex().pattern(), libraryPattern(project.barcode));
    }

    void borderSizeNeedsABorder_data()
    {
        QTest::addColumn<Border>("border");
        QTest::addColumn<bool>("sizeEnabled");
        QTest::newRow("none") << Border::None << false;
        QTest::newRow("left and right") << Border::LeftAndRight << true;
        QTest::newRow("top and bottom") << Border::TopAndBottom << true;
        QTest::newRow("box") << Border::Box << true;
    }

    void borderSizeNeedsABorder()
    {
        QFETCH(Border, border);
        QFETCH(bool, sizeEnabled);
        BarcodeProject project;
        // As with the symbology, the border must be in place before the wrapper takes its first
        // reading.
        project.barcode->setBorderType(border);
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        QCOMPARE(wrapper.borderType()->value(), int(border));
        QCOMPARE(wrapper.borderSize()->isEnabled(), sizeEnabled);
    }

    void aNewSymbologyShowsAtTheNextReload()
    {
        BarcodeProject project;
        project.barcode->setBarcodeID(Symbology::GS1DataBar14);
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        // A copy kept from the linear symbology, to show below first that the pattern stays and
        // then that it changes.
        const QString linearPattern = wrapper.content()->regex().pattern();
        QVERIFY(wrapper.barcodeHeight()->isEnabled());

        // The edit arrives in the library at once, yet the wrapper goes on showing the pattern and
        // the bar height of the old symbology until the reload.
        wrapper.barcodeID()->setValue(int(Symbology::QRCode), true);
        QCOMPARE(project.barcode->barcodeID(), Symbology::QRCode);
        QCOMPARE(wrapper.content()->regex().pattern(), linearPattern);
        QVERIFY(wrapper.barcodeHeight()->isEnabled());

        wrapper.reloadProperties();
        QVERIFY(!wrapper.barcodeHeight()->isEnabled());
        QCOMPARE(wrapper.content()->regex().pattern(), libraryPattern(project.barcode));
        // Without a difference between the two patterns, the check before the reload would prove
        // nothing.
        QVERIFY(wrapper.content()->regex().pattern() != linearPattern);
    }

    void aNewBorderShowsAtTheNextReload()
    {
        BarcodeProject project;
        project.barcode->setBorderType(Border::None);
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        wrapper.borderType()->setValue(int(Border::Box), true);
        // The library already has the box here; the flag still tells of the border read when the
        // wrapper was made.
        QVERIFY(!wrapper.borderSize()->isEnabled());
        wrapper.reloadProperties();
        QVERIFY(wrapper.borderSize()->isEnabled());
    }

    void limitsComeFromTheLibraryWhereItHasAValidator()
    {
        BarcodeProject project;
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        BarcodeObjectInterface* barcode = project.barcode;

        // The validator is handed over by value, so the lambda owns it and it is gone once the two
        // limits are compared.
        const auto sameLimits = [](IntObjectProperty* property, std::unique_ptr<QIntValidator> validator) {
            return property->min() == validator->bottom() && property->max() == validator->top();
        };
        QVERIFY(sameLimits(wrapper.scale(), barcode->scaleValidator()));
        QVERIFY(sameLimits(wrapper.barcodeHeight(), barcode->barcodeHeightValidator()));
        QVERIFY(sameLimits(wrapper.borderSize(), barcode->borderSizeValidator()));
        // The two choices take no limits from a validator and keep the whole range of int.
        for (IntObjectProperty* unlimited : {wrapper.barcodeID(), wrapper.borderType()}) {
            QCOMPARE(unlimited->min(), std::numeric_limits<int>::min());
            QCOMPARE(unlimited->max(), std::numeric_limits<int>::max());
        }
    }

    void ownEditsReachTheLibraryAsTheWrappersNotices()
    {
        BarcodeProject project;
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        // Attached after the wrapper is made, so the log holds nothing from its construction.
        NoticeLog notices(wrapper);

        // Writing values derived from the present ones makes these real changes whatever the
        // defaults are.
        wrapper.scale()->setValue(wrapper.scale()->value() + 1, true);
        wrapper.isInverted()->setValue(!wrapper.isInverted()->value(), true);
        wrapper.content()->setValue(QStringLiteral("ABC123"), true);

        QCOMPARE(project.barcode->scale(), wrapper.scale()->value());
        QCOMPARE(project.barcode->isInverted(), wrapper.isInverted()->value());
        QCOMPARE(project.barcode->content(), QStringLiteral("ABC123"));
        // Three edits give three pairs, each announced before it is reported as done; an edit that
        // reported twice or out of order would fail here.
        QCOMPARE(notices.log, QStringList({"about", "changed", "about", "changed", "about", "changed"}));
    }

    void variableEditsAreTheWrappersNotices()
    {
        BarcodeProject project(Variable::Counter);
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        // The cast gives null unless the variable's wrapper is one for a counter, so the check
        // after it also proves that the right kind was made.
        auto* counter = qobject_cast<CounterInterfaceWrapper*>(wrapper.variableContentInterfaceWrapper());
        QVERIFY(counter);
        NoticeLog notices(wrapper);

        counter->reversedSectionSequence()->setValue(!counter->reversedSectionSequence()->value(), true);
        // The edit is made on the inner wrapper, yet it shows up at the outer one, and as a single
        // pair.
        QCOMPARE(notices.log, QStringList({"about", "changed"}));
    }

    void reloadReachesTheVariableWrapper()
    {
        BarcodeProject project(Variable::Counter);
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        auto* counter = qobject_cast<CounterInterfaceWrapper*>(wrapper.variableContentInterfaceWrapper());
        QVERIFY(counter);
        auto* engine = dynamic_cast<CounterInterface*>(project.barcode->variableEngine());
        QVERIFY(engine);
        const bool reversed = counter->reversedSectionSequence()->value();

        // Changes the engine behind the wrapper's back, so the wrapper has no way to show it
        // before a reload. The spies come after this line and count just what the reload does.
        engine->setReversedSectionSequence(!reversed);
        QSignalSpy changed(&wrapper, &ObjectInterfaceWrapper::propertyChanged);
        QSignalSpy shown(counter->reversedSectionSequence(), &ObjectProperty::valueChanged);
        QCOMPARE(counter->reversedSectionSequence()->value(), reversed); // last read

        // Showing what the library holds is no edit.
        wrapper.reloadProperties();
        QCOMPARE(counter->reversedSectionSequence()->value(), !reversed);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(changed.count(), 0);
    }

    void scriptFlagFollowsValidation()
    {
        BarcodeProject project;
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        QSignalSpy validity(wrapper.script(), &FileObjectProperty::isValidChanged);

        wrapper.script()->setValue(QStringLiteral("missing.php"), true);
        QVERIFY(wrapper.applyValidation().contains(Parameter::Script));
        QVERIFY(!wrapper.script()->isValid());
        QCOMPARE(validity.count(), 0); // it starts invalid

        // A bad content alone leaves the script valid.
        wrapper.script()->setValue(QString(), true);
        // The script was cleared just before, so the content is the one parameter left that fails.
        wrapper.content()->setValue(QString(), true);
        const QList<Parameter> invalid = wrapper.applyValidation();
        QCOMPARE(invalid, QList<Parameter>({Parameter::Content}));
        QVERIFY(wrapper.script()->isValid());
        // The single signal is the step from the invalid start to valid; the first validation
        // confirmed the starting state and sent none.
        QCOMPARE(validity.count(), 1);
    }

    void validationReachesTheVariableWrapper()
    {
        // Declared before the project and the wrapper, so the folder is removed after both are
        // gone.
        QTemporaryDir textFiles;
        QFile file(textFiles.filePath(QStringLiteral("codes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0001\n0002\n");
        // Closing flushes the lines to disk, where the library can read them.
        file.close();
        BarcodeProject project(Variable::TextFile);
        project.manager.setTextFilesDirectoryPath(textFiles.path());
        BarcodeObjectInterfaceWrapper wrapper(project.object);
        auto* textFile = qobject_cast<TextFileInterfaceWrapper*>(wrapper.variableContentInterfaceWrapper());
        QVERIFY(textFile);

        // No file is chosen yet. The complaint marks the filename of the inner wrapper and leaves
        // the script of the outer one valid: each flag follows its own parameter.
        QVERIFY(wrapper.applyValidation().contains(Parameter::Filename));
        QVERIFY(!textFile->filename()->isValid());
        QVERIFY(wrapper.script()->isValid());

        // A bare name is enough, as it is looked up in the folder given to the manager above.
        textFile->filename()->setValue(QStringLiteral("codes.txt"), true);
        QVERIFY(!wrapper.applyValidation().contains(Parameter::Filename));
        QVERIFY(textFile->filename()->isValid());
    }
};

// Supplies main with an application object and runs the private slots. The moc output is included
// after it because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestBarcodeObjectWrapper)
#include "tst_barcodeobjectwrapper.moc"
