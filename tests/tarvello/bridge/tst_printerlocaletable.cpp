#include "printerlocaletable.h"

#include <QRegularExpression>
#include <QTest>

using Position = QPair<int, int>;

namespace {

// Language indexes in the built-in list.
constexpr int Oromo = 0;
constexpr int Afar = 1;
constexpr int Azerbaijani = 8;
constexpr int Chinese = 19;
constexpr int Hausa = 39;
constexpr int Inuktitut = 45;
constexpr int Malay = 65;
constexpr int Serbian = 86;
constexpr int Spanish = 97;
constexpr int Uzbek = 116;
constexpr int Bosnian = 124;
constexpr int LastLanguage = 147;

const LocaleLists& builtInLists()
{
    PrinterLocaleTable::instance().buildLocaleTable(1);
    return PrinterLocaleTable::instance().currentLists();
}

QStringList record(const QString& line)
{
    return line.split(QLatin1Char('|'));
}

} // namespace

class TestPrinterLocaleTable : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the process-wide table has not been built yet.
    void isEmptyBeforeTheFirstBuild();
    void switchesListsWithThePrinterType_data();
    void switchesListsWithThePrinterType();
    void readsEachSourceOncePerRun();

    void readsTheResourceFields_data();
    void readsTheResourceFields();
    void resourceRecordsAreWellFormed();
    void resourceHasThirtyOneRecordsWithoutNativeNames();

    void languageTexts_data();
    void languageTexts();
    void territoryTexts_data();
    void territoryTexts();
    void spanishIsTheLargestBlock();
    void codesAt_data();
    void codesAt();
    void positionsOf_data();
    void positionsOf();
    void duplicatedCodes_data();
    void duplicatedCodes();
    void codesCoverEveryTerritoryAndNothingElse();

    void recognisesBlocksByConsecutiveRecords();
    void skipsLinesWithFewerThanFiveFields();
};

void TestPrinterLocaleTable::isEmptyBeforeTheFirstBuild()
{
    const LocaleLists& lists = PrinterLocaleTable::instance().currentLists();
    QVERIFY(lists.languages.isEmpty());
    QVERIFY(lists.territories.isEmpty());
    QVERIFY(lists.codes.isEmpty());
}

void TestPrinterLocaleTable::switchesListsWithThePrinterType_data()
{
    QTest::addColumn<int>("printerType");
    QTest::addColumn<int>("languageCount");
    QTest::addColumn<QString>("firstCode");

    // The rows run in order against the one process-wide table.
    QTest::newRow("Unknown 0 -> empty") << 0 << 0 << QString();
    QTest::newRow("Halvar 1 -> built-in list") << 1 << 148 << "om_ET";
    QTest::newRow("other type 3 -> empty") << 3 << 0 << QString();
    QTest::newRow("negative type -1 -> empty") << -1 << 0 << QString();
    QTest::newRow("Merrin 2 -> built-in list") << 2 << 148 << "om_ET";
    QTest::newRow("Unknown 0 again -> empty") << 0 << 0 << QString();
}

void TestPrinterLocaleTable::switchesListsWithThePrinterType()
{
    QFETCH(int, printerType);
    QFETCH(int, languageCount);
    QFETCH(QString, firstCode);

    PrinterLocaleTable::instance().buildLocaleTable(printerType);
    const LocaleLists& lists = PrinterLocaleTable::instance().currentLists();
    QCOMPARE(lists.languages.size(), languageCount);
    QCOMPARE(lists.territories.size(), languageCount);
    QCOMPARE(lists.codeAt(0, 0), firstCode);
}

void TestPrinterLocaleTable::readsEachSourceOncePerRun()
{
    PrinterLocaleTable& table = PrinterLocaleTable::instance();
    table.buildLocaleTable(1);
    const LocaleLists halvar = table.currentLists();

    table.buildLocaleTable(0);
    table.buildLocaleTable(2);
    // A rebuilt list would hold new data; the kept one still shares the copy's data.
    QVERIFY(table.currentLists().languages.isSharedWith(halvar.languages));
    QVERIFY(table.currentLists().territories.isSharedWith(halvar.territories));
    QVERIFY(table.currentLists().codes.isSharedWith(halvar.codes));
}

void TestPrinterLocaleTable::readsTheResourceFields_data()
{
    QTest::addColumn<int>("recordIndex");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("first record om_ET") << 0 << record("om_ET|Oromo|Oromoo|Ethiopia|Itoophiyaa");
    QTest::newRow("Afar without native names") << 2 << record("aa_ET|Afar||Ethiopia|");
    // The last line has no line end and is still a record.
    QTest::newRow("last record nr_ZA") << 250 << record("nr_ZA|South Ndebele||SouthAfrica|");
}

void TestPrinterLocaleTable::readsTheResourceFields()
{
    QFETCH(int, recordIndex);
    QFETCH(QStringList, fields);

    const QList<QStringList> records = PrinterLocaleTable::readLocaleFile(1);
    QCOMPARE(records.size(), 251);
    QCOMPARE(records.at(recordIndex), fields);
}

void TestPrinterLocaleTable::resourceRecordsAreWellFormed()
{
    QVERIFY(PrinterLocaleTable::readLocaleFile(0).isEmpty());

    static const QRegularExpression codePattern(QStringLiteral("^[a-z]{2,3}_[A-Z]{2}$"));
    const QList<QStringList> records = PrinterLocaleTable::readLocaleFile(1);
    for (const QStringList& fields : records) {
        QCOMPARE(fields.size(), 5);
        QVERIFY2(codePattern.match(fields.at(0)).hasMatch(), qPrintable(fields.at(0)));
        QVERIFY2(!fields.at(1).isEmpty() && !fields.at(3).isEmpty(), qPrintable(fields.at(0)));
        QVERIFY2(!fields.at(3).contains(QLatin1Char(' ')), qPrintable(fields.at(3)));
    }
}

void TestPrinterLocaleTable::resourceHasThirtyOneRecordsWithoutNativeNames()
{
    const QList<QStringList> records = PrinterLocaleTable::readLocaleFile(1);
    const auto withoutNatives = std::count_if(records.cbegin(), records.cend(), [](const QStringList& fields) {
        return fields.at(2).isEmpty() && fields.at(4).isEmpty();
    });
    QCOMPARE(withoutNatives, 31);
}

void TestPrinterLocaleTable::languageTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 -> Oromo [Oromoo]") << Oromo << "Oromo [Oromoo]";
    QTest::newRow("1 -> Afar without brackets") << Afar << "Afar";
    QTest::newRow("Azerbaijani from its first record") << Azerbaijani << "Azerbaijani [azərbaycan]";
    QTest::newRow("Inuktitut without native names") << Inuktitut << "Inuktitut";
    QTest::newRow("Spanish from its first record") << Spanish << "Spanish [español de España]";
    QTest::newRow("last language") << LastLanguage << "South Ndebele";
}

void TestPrinterLocaleTable::languageTexts()
{
    QFETCH(int, language);
    QFETCH(QString, text);

    const LocaleLists& lists = builtInLists();
    QCOMPARE(lists.languages.size(), 148);
    QCOMPARE(lists.languages.at(language), text);
}

void TestPrinterLocaleTable::territoryTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("Oromo -> Ethiopia, Kenya")
        << Oromo << QStringList{"Ethiopia [Itoophiyaa]", "Kenya [Keeniyaa]"};
    QTest::newRow("Afar -> Ethiopia without brackets") << Afar << QStringList{"Ethiopia"};
    QTest::newRow("Azerbaijani -> two writing systems around Iran")
        << Azerbaijani << QStringList{"Azerbaijan [Azərbaycan]", "Iran", "Azerbaijan [Азәрбајҹан]"};
    QTest::newRow("Bosnian -> Latin and Cyrillic")
        << Bosnian
        << QStringList{"BosniaAndHerzegovina [Bosna i Hercegovina]", "BosniaAndHerzegovina [Босна и Херцеговина]"};
    QTest::newRow("index past the end -> empty") << 148 << QStringList();
    QTest::newRow("negative index -> empty") << -1 << QStringList();
}

void TestPrinterLocaleTable::territoryTexts()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);

    QCOMPARE(builtInLists().territoriesOf(language), texts);
}

void TestPrinterLocaleTable::spanishIsTheLargestBlock()
{
    const LocaleLists& lists = builtInLists();
    const QStringList spanish = lists.territoriesOf(Spanish);
    QCOMPARE(spanish.size(), 21);
    QCOMPARE(spanish.first(), "Spain [España]");
    for (auto it = lists.territories.cbegin(); it != lists.territories.cend(); ++it) {
        if (it.key() != Spanish)
            QVERIFY2(it.value().size() < 21, qPrintable(lists.languages.at(it.key())));
    }
}

void TestPrinterLocaleTable::codesAt_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("territory");
    QTest::addColumn<QString>("code");

    QTest::newRow("(0, 0) -> om_ET") << Oromo << 0 << "om_ET";
    QTest::newRow("(0, 1) -> om_KE") << Oromo << 1 << "om_KE";
    QTest::newRow("(1, 0) -> aa_ET") << Afar << 0 << "aa_ET";
    QTest::newRow("Azerbaijani second writing system -> az_AZ") << Azerbaijani << 2 << "az_AZ";
    QTest::newRow("Spanish first -> es_ES") << Spanish << 0 << "es_ES";
    QTest::newRow("territory past the end -> empty") << Oromo << 2 << QString();
    QTest::newRow("language past the end -> empty") << 148 << 0 << QString();
    QTest::newRow("negative positions -> empty") << -1 << -1 << QString();
}

void TestPrinterLocaleTable::codesAt()
{
    QFETCH(int, language);
    QFETCH(int, territory);
    QFETCH(QString, code);

    QCOMPARE(builtInLists().codeAt(language, territory), code);
}

void TestPrinterLocaleTable::positionsOf_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Position>("position");

    QTest::newRow("om_ET -> (0, 0)") << "om_ET" << Position(Oromo, 0);
    QTest::newRow("om_KE -> (0, 1)") << "om_KE" << Position(Oromo, 1);
    QTest::newRow("aa_ET -> (1, 0)") << "aa_ET" << Position(Afar, 0);
    QTest::newRow("az_AZ -> first of its two positions") << "az_AZ" << Position(Azerbaijani, 0);
    QTest::newRow("sr_ME -> first of its two positions") << "sr_ME" << Position(Serbian, 3);
    QTest::newRow("es_ES -> Spanish first") << "es_ES" << Position(Spanish, 0);
    QTest::newRow("code not listed -> (0, 0)") << "xx_XX" << Position(0, 0);
    QTest::newRow("empty code -> (0, 0)") << "" << Position(0, 0);
    QTest::newRow("other letter case -> (0, 0)") << "AZ_az" << Position(0, 0);
    QTest::newRow("lower-case territory -> (0, 0)") << "om_ke" << Position(0, 0);
    QTest::newRow("code with encoding -> (0, 0)") << "om_KE.utf8" << Position(0, 0);
}

void TestPrinterLocaleTable::positionsOf()
{
    QFETCH(QString, code);
    QFETCH(Position, position);

    QCOMPARE(builtInLists().positionOf(code), position);
    QCOMPARE(LocaleLists().positionOf(code), Position(0, 0));
}

void TestPrinterLocaleTable::duplicatedCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("az_AZ") << "az_AZ" << Azerbaijani << 0 << 2;
    QTest::newRow("zh_HK") << "zh_HK" << Chinese << 1 << 4;
    QTest::newRow("ha_NG") << "ha_NG" << Hausa << 0 << 1;
    QTest::newRow("iu_CA") << "iu_CA" << Inuktitut << 0 << 1;
    QTest::newRow("ms_MY") << "ms_MY" << Malay << 0 << 1;
    QTest::newRow("sr_RS") << "sr_RS" << Serbian << 0 << 5;
    QTest::newRow("sr_ME") << "sr_ME" << Serbian << 3 << 4;
    QTest::newRow("uz_UZ") << "uz_UZ" << Uzbek << 0 << 2;
    QTest::newRow("bs_BA") << "bs_BA" << Bosnian << 0 << 1;
}

void TestPrinterLocaleTable::duplicatedCodes()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(int, first);
    QFETCH(int, second);

    const LocaleLists& lists = builtInLists();
    QList<Position> positions;
    for (auto it = lists.codes.cbegin(); it != lists.codes.cend(); ++it) {
        if (it.value() == code)
            positions.append(it.key());
    }
    QCOMPARE(positions, (QList<Position>{{language, first}, {language, second}}));
    QCOMPARE(lists.positionOf(code), Position(language, first));
}

void TestPrinterLocaleTable::codesCoverEveryTerritoryAndNothingElse()
{
    const LocaleLists& lists = builtInLists();
    QCOMPARE(lists.territories.size(), lists.languages.size());

    QMap<Position, QString> expectedKeys;
    for (int language = 0; language < lists.languages.size(); ++language) {
        const int count = lists.territoriesOf(language).size();
        QVERIFY2(count > 0, qPrintable(lists.languages.at(language)));
        for (int territory = 0; territory < count; ++territory)
            expectedKeys.insert({language, territory}, QString());
    }
    QCOMPARE(lists.codes.keys(), expectedKeys.keys());
    QCOMPARE(lists.codes.size(), 251);

    // Nine codes stand twice, every other code once.
    QSet<QString> distinct;
    for (const QString& code : lists.codes)
        distinct.insert(code);
    QCOMPARE(distinct.size(), 251 - 9);
}

void TestPrinterLocaleTable::recognisesBlocksByConsecutiveRecords()
{
    const LocaleLists lists = PrinterLocaleTable::listsFromRecords({
        record("de_DE|German|Deutsch|Germany|Deutschland"),
        record("de_AT|German|Österreichisches Deutsch|Austria|Österreich"),
        record("fr_FR|French|français|France|France"),
        record("de_CH|German|Schweizer Hochdeutsch|Switzerland|Schweiz"),
        record("xx|NoTerritory||Nowhere|"),
    });

    QCOMPARE(lists.languages,
             (QStringList{"German [Deutsch]", "French [français]", "German [Schweizer Hochdeutsch]", "NoTerritory"}));
    QCOMPARE(lists.territoriesOf(0), (QStringList{"Germany [Deutschland]", "Austria [Österreich]"}));
    QCOMPARE(lists.territoriesOf(2), QStringList{"Switzerland [Schweiz]"});
    QCOMPARE(lists.codeAt(2, 0), "de_CH");
    QCOMPARE(lists.codeAt(3, 0), "xx");
    QCOMPARE(lists.positionOf("de_CH"), Position(2, 0));
}

void TestPrinterLocaleTable::skipsLinesWithFewerThanFiveFields()
{
    const LocaleLists lists = PrinterLocaleTable::listsFromRecords({
        record(""),
        record("om_ET|Oromo|Oromoo|Ethiopia"),
        record("om_KE|Oromo|Oromoo|Kenya|Keeniyaa"),
    });

    QCOMPARE(lists.languages, QStringList{"Oromo [Oromoo]"});
    QCOMPARE(lists.territoriesOf(0), QStringList{"Kenya [Keeniyaa]"});
    QCOMPARE(lists.codes.size(), 1);
    QCOMPARE(lists.codeAt(0, 0), "om_KE");
}

QTEST_MAIN(TestPrinterLocaleTable)
#include "tst_printerlocaletable.moc"
