/*
 * Checks how project parameters are stored, validated and carried through JSON, for the
 * electromagnetic printer's class and for the base class without a dot size. Loading and
 * validation are separate steps: set() judges whether a key is present and of the right type, and
 * validateParameters() then reports stored values outside their range. A small fake project
 * supplies the width and printer type that limit the row multiply. Helper functions turn a
 * parameter object into JSON and back through its getters and setters, so whole states can be
 * compared at once.
 */
#include "interfaces/projectparameterstoprojectinterface.h"
#include "project/electromagneticprinterprojectparameters.h"

#include <QJsonDocument>
#include <QTest>

#include <limits>

namespace {
// Stands in for the project that the parameters ask for width and printer type. The fields are
// public so that a test can change them after the parameters were constructed. At the default
// width of 1000 the full row multiply range up to 10 is accepted.
class FakeProject : public ProjectParametersToProjectInterface
{
public:
    virtual ~FakeProject() = default;

    int width() override { return m_width; }
    PrinterTypes printerType() override { return m_printerType; }

    int m_width = 1000;
    PrinterTypes m_printerType = PrinterTypes::Halvar;
};

using Id = ProjectParametersInterface::projectParameters;

// Turns the ids into plain ints in the same order, so a result can be compared with the lists in
// the data tables.
QList<int> ids(const QList<Id>& parameters)
{
    QList<int> result;
    for (const Id parameter : parameters)
        result.append(int(parameter));
    return result;
}

// Read through the getters, so a fault in toJson() cannot hide one in set().
QJsonObject state(ElectromagneticPrinterProjectParameters& parameters)
{
    // The keys match those of the JSON given to set(), so the result can be compared directly with
    // former, incoming or a variation of them.
    return QJsonObject{
        {QStringLiteral("ParametersFilePath"), parameters.parametersFilePath()},
        {QStringLiteral("PrintDistance"), parameters.printDistance()},
        {QStringLiteral("TextRepetitions"), parameters.textRepetitions()},
        {QStringLiteral("RepetitionDistance"), parameters.repetitionDistance()},
        {QStringLiteral("RowMultiply"), parameters.rowMultiply()},
        {QStringLiteral("UpsideDownPrint"), parameters.upsideDownPrint()},
        {QStringLiteral("ReversePrint"), parameters.reversePrint()},
        {QStringLiteral("DotSize"), parameters.dotSize()},
    };
}

// Writes through the setters and not through set(), so a test's starting state does not depend on
// the method under test. A missing key would store an empty string, 0 or false, so values has to
// hold all eight keys.
void setState(ElectromagneticPrinterProjectParameters& parameters, const QJsonObject& values)
{
    parameters.setParametersFilePath(values.value(QStringLiteral("ParametersFilePath")).toString());
    parameters.setPrintDistance(values.value(QStringLiteral("PrintDistance")).toInt());
    parameters.setTextRepetitions(values.value(QStringLiteral("TextRepetitions")).toInt());
    parameters.setRepetitionDistance(values.value(QStringLiteral("RepetitionDistance")).toInt());
    parameters.setRowMultiply(values.value(QStringLiteral("RowMultiply")).toInt());
    parameters.setUpsideDownPrint(values.value(QStringLiteral("UpsideDownPrint")).toBool());
    parameters.setReversePrint(values.value(QStringLiteral("ReversePrint")).toBool());
    parameters.setDotSize(values.value(QStringLiteral("DotSize")).toInt());
}

// QJsonObject keeps its keys sorted, so equal objects give equal text whatever the order of
// insertion, and a failed comparison prints readable values.
QByteArray text(const QJsonObject& json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

// Takes the object by value, so the shared constants stay unchanged while a row gets its own
// variation. An existing key is replaced.
QJsonObject with(QJsonObject json, const char* key, const QJsonValue& value)
{
    json.insert(QLatin1String(key), value);
    return json;
}

QJsonObject without(QJsonObject json, const char* key)
{
    json.remove(QLatin1String(key));
    return json;
}

// Valid values that differ from the defaults and from each other, so a kept value is told
// apart from an applied one.
const QJsonObject former{
    {QStringLiteral("ParametersFilePath"), QStringLiteral("old.par")},
    {QStringLiteral("PrintDistance"), 100},
    {QStringLiteral("TextRepetitions"), 2},
    {QStringLiteral("RepetitionDistance"), 300},
    {QStringLiteral("RowMultiply"), 2},
    {QStringLiteral("UpsideDownPrint"), true},
    {QStringLiteral("ReversePrint"), false},
    {QStringLiteral("DotSize"), 4},
};
// Differs from former in all eight values, with both booleans flipped, so the state after a load
// shows for each key whether it was applied or kept.
const QJsonObject incoming{
    {QStringLiteral("ParametersFilePath"), QStringLiteral("new.par")},
    {QStringLiteral("PrintDistance"), 200},
    {QStringLiteral("TextRepetitions"), 5},
    {QStringLiteral("RepetitionDistance"), 400},
    {QStringLiteral("RowMultiply"), 3},
    {QStringLiteral("UpsideDownPrint"), false},
    {QStringLiteral("ReversePrint"), true},
    {QStringLiteral("DotSize"), 5},
};
}

class TestProjectParameters : public QObject
{
    Q_OBJECT

private slots:
    void freshObjectHasTheDefaultsAndIsValid()
    {
        FakeProject project;
        ElectromagneticPrinterProjectParameters parameters(&project);

        QCOMPARE(parameters.printDistance(), 0);
        QCOMPARE(parameters.textRepetitions(), 1);
        QCOMPARE(parameters.repetitionDistance(), 0);
        QCOMPARE(parameters.rowMultiply(), 1);
        QCOMPARE(parameters.upsideDownPrint(), false);
        QCOMPARE(parameters.reversePrint(), false);
        QCOMPARE(parameters.parametersFilePath(), QString());
        QCOMPARE(parameters.dotSize(), 2);
        // The defaults have to lie inside the ranges; print distance 0 and one repetition sit
        // exactly on the lower limits.
        QVERIFY(parameters.validateParameters().isEmpty());
    }

    // The rows follow one rule: a key that is missing or has the wrong type makes set() return
    // false and keeps its former value, while the other keys are still applied. A value of the
    // right type but out of range is stored, returns true and shows up in the invalid list.
    void setAppliesWhatItCan_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<QList<int>>("invalid");

        // Builds the expected state in which one key keeps its former value and the other seven
        // are taken from incoming.
        const auto kept = [](const char* key) { return with(incoming, key, former.value(QLatin1String(key))); };

        QTest::newRow("every key valid -> all applied") << incoming << true << incoming << QList<int>();
        QTest::newRow("unknown key -> ignored") << with(incoming, "Other", 1) << true << incoming << QList<int>();
        QTest::newRow("ParametersFilePath missing -> false, the rest applied")
            << without(incoming, "ParametersFilePath") << false << kept("ParametersFilePath") << QList<int>();
        QTest::newRow("ParametersFilePath a number -> false, kept")
            << with(incoming, "ParametersFilePath", 7) << false << kept("ParametersFilePath") << QList<int>();
        // A fraction is refused as a whole; it is not rounded to 12 or 13.
        QTest::newRow("PrintDistance 12.5 -> false, kept")
            << with(incoming, "PrintDistance", 12.5) << false << kept("PrintDistance") << QList<int>();
        QTest::newRow("PrintDistance text -> false, kept")
            << with(incoming, "PrintDistance", QStringLiteral("200")) << false << kept("PrintDistance") << QList<int>();
        // The limit is 5000, yet 6000 is stored unchanged, because set() leaves the range to
        // validateParameters().
        QTest::newRow("PrintDistance 6000 -> true, stored and reported")
            << with(incoming, "PrintDistance", 6000) << true << with(incoming, "PrintDistance", 6000)
            << QList<int>{int(Id::PrintDistance)};
        // 3,000,000,000 is above the largest int, 2,147,483,647. It is a whole number and so
        // accepted, and the getter returns the largest int, which is again outside the range.
        QTest::newRow("PrintDistance 3e9 -> whole so true, read as the largest int and reported")
            << with(incoming, "PrintDistance", 3e9) << true
            << with(incoming, "PrintDistance", std::numeric_limits<int>::max()) << QList<int>{int(Id::PrintDistance)};
        // 2^31 is the first whole number above the largest int, so this row tests the exact edge.
        QTest::newRow("RowMultiply 2^31 -> true, read as the largest int and reported")
            << with(incoming, "RowMultiply", 2147483648.0) << true
            << with(incoming, "RowMultiply", std::numeric_limits<int>::max()) << QList<int>{int(Id::RowMultiply)};
        // A null counts as a wrong type although the key is present. The keys read after it still
        // have to arrive.
        QTest::newRow("TextRepetitions null -> false, later keys still applied")
            << with(incoming, "TextRepetitions", QJsonValue()) << false << kept("TextRepetitions") << QList<int>();
        QTest::newRow("RepetitionDistance missing -> false, kept")
            << without(incoming, "RepetitionDistance") << false << kept("RepetitionDistance") << QList<int>();
        QTest::newRow("RowMultiply 2.5 -> false, kept")
            << with(incoming, "RowMultiply", 2.5) << false << kept("RowMultiply") << QList<int>();
        // A number does not pass for a boolean, so 1 is not read as true.
        QTest::newRow("UpsideDownPrint 1 -> false, kept")
            << with(incoming, "UpsideDownPrint", 1) << false << kept("UpsideDownPrint") << QList<int>();
        QTest::newRow("ReversePrint missing -> false, kept")
            << without(incoming, "ReversePrint") << false << kept("ReversePrint") << QList<int>();
        QTest::newRow("DotSize missing -> false, kept")
            << without(incoming, "DotSize") << false << kept("DotSize") << QList<int>();
        QTest::newRow("DotSize 2.5 -> false, kept") << with(incoming, "DotSize", 2.5) << false << kept("DotSize")
                                                    << QList<int>();
        QTest::newRow("DotSize 8 -> true, stored and reported")
            << with(incoming, "DotSize", 8) << true << with(incoming, "DotSize", 8) << QList<int>{int(Id::DotSize)};
        QTest::newRow("empty object -> false, everything kept") << QJsonObject() << false << former << QList<int>();
    }

    void setAppliesWhatItCan()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, accepted);
        QFETCH(QJsonObject, expected);
        QFETCH(QList<int>, invalid);

        FakeProject project;
        ElectromagneticPrinterProjectParameters parameters(&project);
        // Starting from former and not from the defaults tells a kept value from one that was
        // reset.
        setState(parameters, former);

        QCOMPARE(parameters.set(json), accepted);
        // Compares all eight fields, so a load that disturbs a neighbouring key fails as well.
        QCOMPARE(text(state(parameters)), text(expected));
        QCOMPARE(ids(parameters.validateParameters()), invalid);
    }

    void validationReportsValuesOutsideTheirRange_data()
    {
        QTest::addColumn<int>("printDistance");
        QTest::addColumn<int>("textRepetitions");
        QTest::addColumn<int>("repetitionDistance");
        QTest::addColumn<int>("rowMultiply");
        QTest::addColumn<int>("dotSize");
        QTest::addColumn<QList<int>>("invalid");

        constexpr int lowest = std::numeric_limits<int>::min();
        constexpr int highest = std::numeric_limits<int>::max();

        // This row and the next give both ends of the ranges: print distance 0 to 5000, text
        // repetitions 1 to 10000, repetition distance 0 to 20000, row multiply 1 to 10 and dot
        // size 1 to 7.
        QTest::newRow("lowest accepted values") << 0 << 1 << 0 << 1 << 1 << QList<int>();
        QTest::newRow("highest accepted values") << 5000 << 10000 << 20000 << 10 << 7 << QList<int>();
        // From here each single-fault row steps just past one limit and keeps the other four
        // values valid, so exactly one id is expected.
        QTest::newRow("print distance -1") << -1 << 1 << 0 << 1 << 2 << QList<int>{int(Id::PrintDistance)};
        QTest::newRow("print distance 5001") << 5001 << 1 << 0 << 1 << 2 << QList<int>{int(Id::PrintDistance)};
        QTest::newRow("text repetitions 0") << 0 << 0 << 0 << 1 << 2 << QList<int>{int(Id::TextRepetitions)};
        QTest::newRow("text repetitions 10001") << 0 << 10001 << 0 << 1 << 2 << QList<int>{int(Id::TextRepetitions)};
        QTest::newRow("repetition distance -1") << 0 << 1 << -1 << 1 << 2 << QList<int>{int(Id::RepetitionDistance)};
        QTest::newRow("repetition distance 20001")
            << 0 << 1 << 20001 << 1 << 2 << QList<int>{int(Id::RepetitionDistance)};
        QTest::newRow("row multiply 0") << 0 << 1 << 0 << 0 << 2 << QList<int>{int(Id::RowMultiply)};
        QTest::newRow("row multiply 11") << 0 << 1 << 0 << 11 << 2 << QList<int>{int(Id::RowMultiply)};
        QTest::newRow("dot size 0") << 0 << 1 << 0 << 1 << 0 << QList<int>{int(Id::DotSize)};
        QTest::newRow("dot size 8") << 0 << 1 << 0 << 1 << 8 << QList<int>{int(Id::DotSize)};
        // The ends of the int range must be reported like other bad values, without an overflow
        // turning them into accepted ones.
        QTest::newRow("int extremes") << lowest << highest << lowest << highest << lowest
                                      << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("every value out of range -> ids in order")
            << 5001 << 0 << 20001 << 11 << 8 << QList<int>{0, 1, 2, 3, 4};
    }

    void validationReportsValuesOutsideTheirRange()
    {
        QFETCH(int, printDistance);
        QFETCH(int, textRepetitions);
        QFETCH(int, repetitionDistance);
        QFETCH(int, rowMultiply);
        QFETCH(int, dotSize);
        QFETCH(QList<int>, invalid);

        FakeProject project;
        ElectromagneticPrinterProjectParameters object(&project);
        // The program holds the common interface and casts it for the dot size.
        ProjectParametersInterface& parameters = object;
        auto* electromagnetic = dynamic_cast<ElectromagneticPrinterProjectParametersInterface*>(&parameters);
        // Stops the test before the pointer is used if the object does not offer the dot size
        // interface.
        QVERIFY(electromagnetic);

        parameters.setPrintDistance(printDistance);
        parameters.setTextRepetitions(textRepetitions);
        parameters.setRepetitionDistance(repetitionDistance);
        parameters.setRowMultiply(rowMultiply);
        electromagnetic->setDotSize(dotSize);

        QCOMPARE(ids(parameters.validateParameters()), invalid);
    }

    // For a known printer type the expected tops equal 30000 divided by the width, cut toward zero
    // and limited to 10. Width 4000 gives 7.5 and so 7, width 5000 gives 6, and width 3000 gives
    // exactly 10.
    void rowMultiplyIsBoundByTheProjectWidth_data()
    {
        QTest::addColumn<PrinterTypes>("printerType");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("top");

        QTest::newRow("width 3000 -> 10") << PrinterTypes::Halvar << 3000 << 10;
        QTest::newRow("width 4000 -> 7") << PrinterTypes::Halvar << 4000 << 7;
        QTest::newRow("width 5000 -> 6") << PrinterTypes::Halvar << 5000 << 6;
        QTest::newRow("Merrin width 5000 -> 6") << PrinterTypes::Merrin << 5000 << 6;
        // 30000 / 15001 is just under 2, so the cut leaves 1.
        QTest::newRow("width 15001 -> 1") << PrinterTypes::Halvar << 15001 << 1;
        QTest::newRow("width 30000 -> 1") << PrinterTypes::Halvar << 30000 << 1;
        // One step past 30000 the quotient falls to 0, below the bottom of 1, so no value fits.
        QTest::newRow("width 30001 -> 0, nothing accepted") << PrinterTypes::Halvar << 30001 << 0;
        // There is no quotient for width 0, so the general limit of 10 applies.
        QTest::newRow("width 0 -> 10") << PrinterTypes::Halvar << 0 << 10;
        // The negative quotient is passed on as the top, which again lies below the bottom and
        // leaves nothing to accept.
        QTest::newRow("width -3000 -> -10") << PrinterTypes::Halvar << -3000 << -10;
        QTest::newRow("lowest int width -> 0") << PrinterTypes::Halvar << std::numeric_limits<int>::min() << 0;
        // With an Unknown printer type the width has no influence: 5000 would otherwise give 6.
        QTest::newRow("Unknown type, width 5000 -> 10") << PrinterTypes::Unknown << 5000 << 10;
    }

    void rowMultiplyIsBoundByTheProjectWidth()
    {
        QFETCH(PrinterTypes, printerType);
        QFETCH(int, width);
        QFETCH(int, top);

        FakeProject project;
        ElectromagneticPrinterProjectParameters parameters(&project);
        // Changed after construction: the bound follows the project as it is now.
        project.m_printerType = printerType;
        project.m_width = width;

        // The caller owns the returned validator, which is released at the end of the test.
        const std::unique_ptr<QIntValidator> validator = parameters.rowMultiplyValidator();
        QVERIFY(validator);
        QCOMPARE(validator->bottom(), 1);
        QCOMPARE(validator->top(), top);

        // 7 separates the rows: tops of 10 and 7 accept it, while 6, 1, 0 and -10 make
        // validateParameters() report the row multiply. Validator and validation thereby have to
        // agree on the same bound.
        parameters.setRowMultiply(7);
        const QList<int> invalid = ids(parameters.validateParameters());
        QCOMPARE(invalid.contains(int(Id::RowMultiply)), 7 > top);
    }

    void toJsonThenSetReproducesEveryValue_data()
    {
        QTest::addColumn<QJsonObject>("values");

        FakeProject project;
        ElectromagneticPrinterProjectParameters fresh(&project);
        // The defaults are read from a new object, so this row follows them if they change. The
        // JSON holds copies and does not need the local project afterwards.
        QTest::newRow("defaults") << state(fresh);
        QTest::newRow("changed values") << incoming;
        // Saving and loading must not clamp or drop values that validation would report, nor
        // damage a path with a space and non-ASCII letters.
        QTest::newRow("values outside the validators")
            << QJsonObject{
                   {QStringLiteral("ParametersFilePath"), QStringLiteral("C:/params/ünïcode path.par")},
                   {QStringLiteral("PrintDistance"), -1},
                   {QStringLiteral("TextRepetitions"), std::numeric_limits<int>::max()},
                   {QStringLiteral("RepetitionDistance"), std::numeric_limits<int>::min()},
                   {QStringLiteral("RowMultiply"), 0},
                   {QStringLiteral("UpsideDownPrint"), true},
                   {QStringLiteral("ReversePrint"), true},
                   {QStringLiteral("DotSize"), 8},
               };
    }

    void toJsonThenSetReproducesEveryValue()
    {
        QFETCH(QJsonObject, values);

        FakeProject project;
        ElectromagneticPrinterProjectParameters source(&project);
        setState(source, values);
        const QJsonObject json = source.toJson();

        // Exactly eight keys are written, so an extra or missing one fails here before the values
        // are compared.
        QCOMPARE(json.size(), 8);
        QVERIFY(json.value(QStringLiteral("ParametersFilePath")).isString());
        // JSON has a single number type, so isDouble() is true for whole numbers as well.
        for (const char* key : {"PrintDistance", "TextRepetitions", "RepetitionDistance", "RowMultiply", "DotSize"})
            QVERIFY2(json.value(QLatin1String(key)).isDouble(), key);
        for (const char* key : {"UpsideDownPrint", "ReversePrint"})
            QVERIFY2(json.value(QLatin1String(key)).isBool(), key);

        // A second object starts from the defaults, so the values it shows afterwards must have
        // come through the JSON.
        ElectromagneticPrinterProjectParameters target(&project);
        QVERIFY(target.set(json));
        QCOMPARE(text(state(target)), text(values));
    }

    // A whole number beyond 32 bits is saved as it was stored, through loads and saves, until
    // it is set anew.
    void valuesBeyond32BitsAreSavedAsStored_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        QTest::newRow("row multiply 2^31") << "RowMultiply" << 2147483648.0;
        // One below the lowest int, the counterpart to 2^31 at the upper end.
        QTest::newRow("print distance -2^31 - 1") << "PrintDistance" << -2147483649.0;
        // 10^15 and 2^40 lie below 2^53, so a double holds them exactly and the test can compare
        // without a tolerance.
        QTest::newRow("text repetitions 10^15") << "TextRepetitions" << 1e15;
        QTest::newRow("repetition distance 2^31") << "RepetitionDistance" << 2147483648.0;
        QTest::newRow("dot size 2^40") << "DotSize" << 1099511627776.0;
    }

    void valuesBeyond32BitsAreSavedAsStored()
    {
        QFETCH(QString, key);
        QFETCH(double, stored);

        FakeProject project;
        ElectromagneticPrinterProjectParameters loaded(&project);
        QVERIFY(loaded.set(with(incoming, qPrintable(key), stored)));
        // The other seven values are valid, so the one report belongs to the oversized number.
        QCOMPARE(loaded.validateParameters().size(), 1);
        // A second object loads what the first one saved, so the stored number has to survive a
        // load, a save and another load.
        ElectromagneticPrinterProjectParameters again(&project);
        QVERIFY(again.set(loaded.toJson()));
        QCOMPARE(again.toJson().value(key).toDouble(), stored);
        QCOMPARE(again.validateParameters().size(), 1);

        // All five numeric fields get new values from 2 to 6, so whichever key the row names, its
        // saved value is now below 7.
        again.setRowMultiply(2);
        again.setPrintDistance(3);
        again.setTextRepetitions(4);
        again.setRepetitionDistance(5);
        again.setDotSize(6);
        QVERIFY(again.toJson().value(key).toDouble() < 7);
    }

    void baseClassHasNoDotSize()
    {
        FakeProject project;
        ProjectParameters source(&project);
        // One above the limit, so the value must survive set() and still be reported afterwards.
        source.setPrintDistance(5001);
        source.setParametersFilePath(QStringLiteral("a.par"));

        const QJsonObject json = source.toJson();
        // The eight keys of the derived class without DotSize.
        QCOMPARE(json.size(), 7);
        QVERIFY(!json.contains(QStringLiteral("DotSize")));

        ProjectParameters target(&project);
        // The base class accepts JSON without DotSize, which the electromagnetic class answers
        // with false.
        QVERIFY(target.set(json));
        QCOMPARE(target.printDistance(), 5001);
        QCOMPARE(target.parametersFilePath(), QStringLiteral("a.par"));
        QCOMPARE(ids(target.validateParameters()), QList<int>{int(Id::PrintDistance)});
    }
};

// QIntValidator belongs to Qt Gui, but these tests use it without a GUI application, so no display
// is needed.
QTEST_GUILESS_MAIN(TestProjectParameters)
#include "tst_projectparameters.moc"
