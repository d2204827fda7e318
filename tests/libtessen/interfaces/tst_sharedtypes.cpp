/*
 * Pins the small value types that the library shares with its callers: text to enum and back for
 * objects, variables and printers, the whole-number test for JSON values, and the inheritance and
 * deletion rules of the interfaces. The interface rules are static_asserts, so breaking one stops
 * the build; the rest runs as Qt Test slots, mostly fed by rows. The conversions share one
 * pattern: reading an unknown text falls back to a fixed type, and a separate isStringValid tells
 * a real text from a fallback.
 */
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/electromagneticprinterprojectparametersinterface.h"
#include "interfaces/isint.h"
#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/objecttype.h"
#include "interfaces/printerinterface.h"
#include "interfaces/printertype.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variabletype.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <type_traits>

// Only the two faces that callers own may be deleted through the interface.
static_assert(std::has_virtual_destructor_v<EditorInterface>);
static_assert(std::has_virtual_destructor_v<PrinterInterface>);
static_assert(!std::is_destructible_v<ObjectInterface>);
static_assert(!std::is_destructible_v<ObjectToProjectInterface>);
static_assert(!std::is_destructible_v<ProjectParametersInterface>);
// The typed faces share one ObjectInterface, so a cast between them works on any object.
static_assert(std::is_base_of_v<ObjectInterface, TextObjectInterface>);
static_assert(std::is_base_of_v<ObjectInterface, BarcodeObjectInterface>);
static_assert(std::is_base_of_v<ProjectParametersInterface, ElectromagneticPrinterProjectParametersInterface>);
static_assert(sizeof(ShapeObjectInterface::ShapeType) == 1);

using Type = ObjectInterface::PrintoutsObject;
using VarType = ObjectInterface::PrintoutsObjectVariableType;

class TestSharedTypes : public QObject
{
    Q_OBJECT

private slots:
    void objectTypeFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Type>("type");
        QTest::addColumn<bool>("valid");

        QTest::newRow("Text") << "Text" << Type::Text << true;
        QTest::newRow("Barcode") << "Barcode" << Type::Barcode << true;
        QTest::newRow("Shape") << "Shape" << Type::Shape << true;
        QTest::newRow("Image") << "Image" << Type::Image << true;
        QTest::newRow("Special") << "Special" << Type::Special << true;
        // The type alone cannot tell a bad text from the text "Text", since both give Type::Text;
        // a caller who needs to know must ask isStringValid.
        QTest::newRow("lower case falls back to Text") << "text" << Type::Text << false;
        QTest::newRow("unknown falls back to Text") << "Line" << Type::Text << false;
        QTest::newRow("empty falls back to Text") << "" << Type::Text << false;
    }

    void objectTypeFromText()
    {
        QFETCH(QString, text);
        QFETCH(Type, type);
        QFETCH(bool, valid);

        QCOMPARE(ObjectType(text).type(), type);
        QCOMPARE(ObjectType::isStringValid(text), valid);
        // Only a valid text survives the round trip: "Line" would become Type::Text and come back
        // as "Text".
        if (valid)
            QCOMPARE(ObjectType(text).toString(), text);
    }

    void objectTypeToText_data()
    {
        QTest::addColumn<Type>("type");
        QTest::addColumn<QString>("text");

        QTest::newRow("default is Text") << ObjectType().type() << "Text";
        // None has no text of its own, and the empty text reads back as Text, so writing and then
        // reading None does not return None.
        QTest::newRow("None") << Type::None << "";
        QTest::newRow("out of range") << Type(7) << "";
        QTest::newRow("Special") << Type::Special << "Special";
    }

    void objectTypeToText()
    {
        QFETCH(Type, type);
        QFETCH(QString, text);
        QCOMPARE(ObjectType(type).toString(), text);
    }

    void variableType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<VarType>("type");
        QTest::addColumn<bool>("valid");

        // Unlike an object type, None has a text here and is accepted. The type None therefore
        // results from "None" as well as from "counter", and only the valid column separates them.
        QTest::newRow("None is a valid text") << "None" << VarType::None << true;
        QTest::newRow("Counter") << "Counter" << VarType::Counter << true;
        QTest::newRow("DateTime") << "DateTime" << VarType::DateTime << true;
        QTest::newRow("CommunicationPort") << "CommunicationPort" << VarType::CommunicationPort << true;
        QTest::newRow("TextFile") << "TextFile" << VarType::TextFile << true;
        QTest::newRow("ShiftCode") << "ShiftCode" << VarType::ShiftCode << true;
        QTest::newRow("Calendar") << "Calendar" << VarType::Calendar << true;
        QTest::newRow("case matters") << "counter" << VarType::None << false;
        QTest::newRow("empty") << "" << VarType::None << false;
    }

    void variableType()
    {
        QFETCH(QString, text);
        QFETCH(VarType, type);
        QFETCH(bool, valid);

        QCOMPARE(VariableType(text).type(), type);
        QCOMPARE(VariableType::isStringValid(text), valid);
        // A refused text was read as None, so None is what gets written back.
        QCOMPARE(VariableType(type).toString(), valid ? text : QStringLiteral("None"));
    }

    void variableTypeOutOfRangeWritesNone()
    {
        QCOMPARE(VariableType(VarType(9)).toString(), QStringLiteral("None"));
        QCOMPARE(VariableType().type(), VarType::None);
    }

    void printerTypeFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PrinterTypes>("type");
        QTest::addColumn<bool>("valid");

        QTest::newRow("Halvar") << "Halvar" << PrinterTypes::Halvar << true;
        QTest::newRow("Merrin") << "Merrin" << PrinterTypes::Merrin << true;
        // PrinterType writes "Unknown" for a model it does not know, as the rows by value show,
        // but does not take that text back as valid.
        QTest::newRow("Unknown is not a valid text") << "Unknown" << PrinterTypes::Unknown << false;
        QTest::newRow("case matters") << "halvar" << PrinterTypes::Unknown << false;
        QTest::newRow("empty") << "" << PrinterTypes::Unknown << false;
    }

    void printerTypeFromText()
    {
        QFETCH(QString, text);
        QFETCH(PrinterTypes, type);
        QFETCH(bool, valid);

        QCOMPARE(PrinterType(text).type(), type);
        QCOMPARE(PrinterType::isStringValid(text), valid);
    }

    void printerTypeFromValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<PrinterTypes>("type");
        QTest::addColumn<QString>("text");

        QTest::newRow("0") << 0 << PrinterTypes::Unknown << "Unknown";
        QTest::newRow("1") << 1 << PrinterTypes::Halvar << "Halvar";
        QTest::newRow("2") << 2 << PrinterTypes::Merrin << "Merrin";
        QTest::newRow("3 is unknown") << 3 << PrinterTypes::Unknown << "Unknown";
        QTest::newRow("-1 is unknown") << -1 << PrinterTypes::Unknown << "Unknown";
    }

    void printerTypeFromValue()
    {
        QFETCH(int, value);
        QFETCH(PrinterTypes, type);
        QFETCH(QString, text);

        // The cast can make an enum value that has no name, such as 3 or -1. Replacing it only in
        // toString() would not be enough: type() itself must already answer Unknown.
        const PrinterType printerType(static_cast<PrinterTypes>(value));
        QCOMPARE(printerType.type(), type);
        QCOMPARE(printerType.toString(), text);
    }

    void isInt_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("expected");

        // JSON has one number type, so 7 and 7.0 must get the same answer.
        QTest::newRow("7") << QJsonValue(7) << true;
        QTest::newRow("7.0") << QJsonValue(7.0) << true;
        QTest::newRow("-3") << QJsonValue(-3) << true;
        // A fraction of 0.000000001 is within the tolerance, whereas the 0.5 further down is not.
        QTest::newRow("2.000000001 is close enough") << QJsonValue(2.000000001) << true;
        // Only wholeness is asked for: 1e12 has no fraction and passes, although an int ends at
        // 2147483647.
        QTest::newRow("1e12 beyond int") << QJsonValue(1e12) << true;
        QTest::newRow("2.5") << QJsonValue(2.5) << false;
        QTest::newRow("-2.5") << QJsonValue(-2.5) << false;
        QTest::newRow("text \"7\"") << QJsonValue(QStringLiteral("7")) << false;
        QTest::newRow("true") << QJsonValue(true) << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("array") << QJsonValue(QJsonArray{1}) << false;
    }

    void isInt()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, expected);

        // The leading :: is needed because the slot of the same name hides the free function
        // inside this class.
        QCOMPARE(::isInt(value), expected);

        // Indexing a non-const object yields a QJsonValueRef, so the check is repeated for a
        // second argument type. In the "missing" row the undefined value is not stored, and the
        // index then creates the key with null; the answer is false either way.
        QJsonObject object{{QStringLiteral("key"), value}};
        QCOMPARE(::isInt(object[QStringLiteral("key")]), expected);
    }

    // A whole-enough number that is not exactly whole, or does not fit, keeps the caller's value.
    void isIntAcceptsValuesThatToIntRefuses_data()
    {
        QTest::addColumn<double>("number");
        QTest::newRow("1e12") << 1e12;
        QTest::newRow("2.000000001") << 2.000000001;
    }

    void isIntAcceptsValuesThatToIntRefuses()
    {
        QFETCH(double, number);
        QJsonObject object{{QStringLiteral("key"), number}};
        QVERIFY(::isInt(object[QStringLiteral("key")]));
        // toInt returns its argument unless the number is exactly whole and within int. 42 differs
        // from both numbers, so getting it back shows that a yes from isInt does not promise that
        // toInt delivers the number.
        QCOMPARE(object[QStringLiteral("key")].toInt(42), 42);
    }
};

QTEST_GUILESS_MAIN(TestSharedTypes)
#include "tst_sharedtypes.moc"
