/*
 * Checks the input patterns and the callback table that the library publishes as constants. Qt
 * Test pairs a slot with the slot of the same name plus _data: the latter fills a table of
 * pattern, text and verdict, and the former runs once per row and asks a validator for its answer.
 * The compile check comes first and covers the barcode patterns as well, because a broken regular
 * expression could otherwise show up only as an odd refusal. The callback check needs no rows and
 * walks the table directly.
 */
#include "interfaces/libraryconstants.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTest>

namespace {
// Takes the text by value because validate() wants a modifiable string. The validator matches the
// whole text, not a part of it, and has a third answer, Intermediate, for text that could still
// become valid by typing on. Only Acceptable counts here, so twelve digits where thirteen are
// needed is a refusal.
bool accepts(const QString& pattern, QString text)
{
    QRegularExpressionValidator validator{QRegularExpression(pattern)};
    int position = 0;
    return validator.validate(text, position) == QValidator::Acceptable;
}
}

using Barcode = BarcodeObjectInterface::BarcodeType;

class TestLibraryConstants : public QObject
{
    Q_OBJECT

private slots:
    void everyPatternCompiles()
    {
        QStringList patterns{objectNameRegex, formattingStringRegex, shortDataRegex, longDataRegex, hexDataRegex};
        for (const auto& [type, pattern] : barcodeContentRegex)
            patterns << pattern;
        for (const QString& pattern : patterns)
            QVERIFY2(QRegularExpression(pattern).isValid(), qPrintable(pattern));
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");

        // The lengths 100 and 101 sit on either side of the limit, so moving the limit by one in
        // either direction fails a row.
        QTest::newRow("name of 100 characters") << objectNameRegex << QString(100, QLatin1Char('n')) << true;
        QTest::newRow("name of 101 characters") << objectNameRegex << QString(101, QLatin1Char('n')) << false;
        QTest::newRow("empty name") << objectNameRegex << "" << false;
        QTest::newRow("name with a line break") << objectNameRegex << "a\nb" << false;
        QTest::newRow("short data with a line break") << shortDataRegex << "a\nb" << true;
        QTest::newRow("short data of 101 characters") << shortDataRegex << QString(101, QLatin1Char('d')) << false;
        QTest::newRow("long data of 300 characters") << longDataRegex << QString(300, QLatin1Char('d')) << true;
        QTest::newRow("hex digits in both cases") << hexDataRegex << "0aFf" << true;
        QTest::newRow("hex pairs with blanks and a line end") << hexDataRegex << "48 69\r\n" << true;
        QTest::newRow("hex of 301 characters") << hexDataRegex << QString(301, QLatin1Char('0')) << false;
        QTest::newRow("hex holding text") << hexDataRegex << "Hi" << false;
        QTest::newRow("hex with a dash") << hexDataRegex << "0d-0a" << false;

        const QString dataBar = barcodeContentRegex.at(Barcode::GS1DataBar14);
        QTest::newRow("DataBar 13 digits") << dataBar << "1234567890123" << true;
        QTest::newRow("DataBar 12 digits") << dataBar << "123456789012" << false;
        const QString limited = barcodeContentRegex.at(Barcode::GS1DataBarLimited);
        QTest::newRow("Limited starting with 1") << limited << "1234567890123" << true;
        QTest::newRow("Limited starting with 2") << limited << "2234567890123" << false;
        const QString expanded = barcodeContentRegex.at(Barcode::GS1DataBarExpanded);
        QTest::newRow("Expanded punctuation") << expanded << "[01]\"%'()*+,-./:;<>?_^ " << true;
        QTest::newRow("Expanded refuses a hash") << expanded << "#1" << false;
        QTest::newRow("Expanded of 75 characters") << expanded << QString(75, QLatin1Char('A')) << false;
        const QString qr = barcodeContentRegex.at(Barcode::QRCode);
        QTest::newRow("QR printable ASCII") << qr << " ~Az09" << true;
        QTest::newRow("QR refuses a tab") << qr << "a\tb" << false;
        QTest::newRow("Data Matrix refuses non-ASCII")
            << barcodeContentRegex.at(Barcode::DataMatrixECC200) << QStringLiteral("\u00e9") << false;
    }

    void patterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        QCOMPARE(accepts(pattern, text), acceptable);
    }

    void callbacksMapToTheirParameterIds()
    {
        using Callback = CommunicationPortInterface::CommunicationPortCallbacks;
        QCOMPARE(callbackDataParameters.size(), std::size_t(8));
        // Callback ids and parameter ids belong to two enums that must keep the same order: the
        // callback with value 3 must map to the parameter three places after
        // CallbackDataOnPrintStart. Inserting or moving an entry in one enum alone breaks this
        // sum.
        for (const auto& [callback, parameter] : callbackDataParameters)
            QCOMPARE(int(parameter), int(ObjectInterface::ObjectParameters::CallbackDataOnPrintStart) + int(callback));
        QCOMPARE(int(Callback::Max), 7);
    }
};

QTEST_GUILESS_MAIN(TestLibraryConstants)
#include "tst_libraryconstants.moc"
