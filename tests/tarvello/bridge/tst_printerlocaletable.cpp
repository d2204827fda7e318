/*
 * Checks the table of printer languages, territories and locale codes, from the raw records of its
 * source to the sorted lists a reader sees. Records are read in file order and split into five
 * fields, consecutive ones are grouped into languages, and both levels are then sorted for a
 * locale. Most tests go through the process-wide table, which keeps its state from one test to the
 * next, so the first slot must run before anything builds it. Others hand made-up records and a
 * fixed locale to listsFromRecords and leave that shared table alone. Positions are pairs of
 * language index and territory index, and they hold only for the sort order they were looked up
 * in.
 */
#include "printerlocaletable.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using Position = QPair<int, int>;

namespace {

// Selects type 1 on the shared table before returning, so a test using this helper does not depend
// on the type an earlier test left behind. The result is a reference, not a copy: a later change
// of type or locale can alter what it shows.
const LocaleLists& builtInLists()
{
    PrinterLocaleTable::instance().buildLocaleTable(1);
    return PrinterLocaleTable::instance().currentLists();
}

// Language indexes in the built-in list, found by their shown texts: the list is in reading order.
int languageNamed(const QString& text)
{
    return builtInLists().languages.indexOf(text);
}

int oromo()
{
    return languageNamed(QStringLiteral("Oromo [Oromoo]"));
}

int afar()
{
    return languageNamed(QStringLiteral("Afar"));
}

int azerbaijani()
{
    return languageNamed(QStringLiteral("Azerbaijani [azərbaycan]"));
}

int chinese()
{
    return languageNamed(QStringLiteral("Chinese [简体中文]"));
}

int hausa()
{
    return languageNamed(QStringLiteral("Hausa [Hausa]"));
}

int inuktitut()
{
    return languageNamed(QStringLiteral("Inuktitut"));
}

int malay()
{
    return languageNamed(QStringLiteral("Malay [Melayu]"));
}

// The bracketed name comes from the first Serbian record of the source, not from the first
// territory after sorting, so this text still finds the language once the table is sorted for
// another locale.
int serbian()
{
    return languageNamed(QStringLiteral("Serbian [српски]"));
}

int spanish()
{
    return languageNamed(QStringLiteral("Spanish [español de España]"));
}

int uzbek()
{
    return languageNamed(QStringLiteral("Uzbek [o‘zbek]"));
}

int bosnian()
{
    return languageNamed(QStringLiteral("Bosnian [bosanski]"));
}

// Empty parts are kept, so "aa_ET|Afar||Ethiopia|" gives five fields with the third and fifth
// empty, while an empty line gives one empty field.
QStringList record(const QString& line)
{
    return line.split(QLatin1Char('|'));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to fill the rows of its namesake. Moving a slot can therefore change the state of the
// shared table that it meets.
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

    void listsAreInReadingOrder();
    void territoriesAreNamedAsQtWritesThem_data();
    void territoriesAreNamedAsQtWritesThem();
    void everyRecordKeepsItsCode();

    void recognisesBlocksByConsecutiveRecords();
    void skipsLinesWithFewerThanFiveFields();
    void sortsForTheReadersLocale_data();
    void sortsForTheReadersLocale();
    void tableSortsAgainForAnotherInterfaceLanguage();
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
    // 148 languages come out of 251 records. The first code is aa_ET because Afar sorts first,
    // although the first record of the source is om_ET.
    QTest::newRow("Halvar 1 -> built-in list") << 1 << 148 << "aa_ET";
    QTest::newRow("other type 3 -> empty") << 3 << 0 << QString();
    QTest::newRow("negative type -1 -> empty") << -1 << 0 << QString();
    // Follows a type that emptied the lists, so the row also shows that the built-in list comes
    // back in full after having been cleared.
    QTest::newRow("Merrin 2 -> built-in list") << 2 << 148 << "aa_ET";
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
    // The territories are keyed by language index with one entry per language, hence the same
    // expected count for both.
    QCOMPARE(lists.territories.size(), languageCount);
    QCOMPARE(lists.codeAt(0, 0), firstCode);
}

void TestPrinterLocaleTable::readsEachSourceOncePerRun()
{
    PrinterLocaleTable& table = PrinterLocaleTable::instance();
    table.buildLocaleTable(1);
    // A copy is needed here: with a reference, the checks below would compare the current lists
    // with themselves. The copy shares its data with the table until one of the two is modified or
    // replaced.
    const LocaleLists halvar = table.currentLists();

    // Passing through the empty type 0 makes the table let go of its current lists, so type 2 has
    // to fetch them again from what was kept for type 1.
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
    // Index 2 is the place in the source. The raw records are not sorted, whereas Afar stands at
    // index 0 in the finished lists.
    QTest::newRow("Afar without native names") << 2 << record("aa_ET|Afar||Ethiopia|");
    // The last line has no line end and is still a record.
    QTest::newRow("last record nr_ZA") << 250 << record("nr_ZA|South Ndebele||SouthAfrica|");
}

void TestPrinterLocaleTable::readsTheResourceFields()
{
    QFETCH(int, recordIndex);
    QFETCH(QStringList, fields);

    const QList<QStringList> records = PrinterLocaleTable::readLocaleFile(1);
    // Comes before the access below because a failed comparison leaves the function: with fewer
    // records, index 250 would be out of range.
    QCOMPARE(records.size(), 251);
    QCOMPARE(records.at(recordIndex), fields);
}

void TestPrinterLocaleTable::resourceRecordsAreWellFormed()
{
    QVERIFY(PrinterLocaleTable::readLocaleFile(0).isEmpty());

    // Two or three small letters, an underscore and two capitals, as in "om_ET". The code has no
    // room for a writing system, which is why two records of one language and territory can carry
    // the same code.
    static const QRegularExpression codePattern(QStringLiteral("^[a-z]{2,3}_[A-Z]{2}$"));
    const QList<QStringList> records = PrinterLocaleTable::readLocaleFile(1);
    for (const QStringList& fields : records) {
        // The field count is checked first, since the lines below read fields by index.
        QCOMPARE(fields.size(), 5);
        QVERIFY2(codePattern.match(fields.at(0)).hasMatch(), qPrintable(fields.at(0)));
        // The English language and territory names are required. The native names in fields 2 and
        // 4 may be empty.
        QVERIFY2(!fields.at(1).isEmpty() && !fields.at(3).isEmpty(), qPrintable(fields.at(0)));
        // Territories are stored as identifiers without spaces, such as "SouthAfrica"; the
        // readable "South Africa" is made when the lists are built.
        QVERIFY2(!fields.at(3).contains(QLatin1Char(' ')), qPrintable(fields.at(3)));
    }
}

void TestPrinterLocaleTable::resourceHasThirtyOneRecordsWithoutNativeNames()
{
    const QList<QStringList> records = PrinterLocaleTable::readLocaleFile(1);
    const auto withoutNatives = std::count_if(records.cbegin(), records.cend(), [](const QStringList& fields) {
        // A record counts when both native names are missing; one with a single native name does
        // not.
        return fields.at(2).isEmpty() && fields.at(4).isEmpty();
    });
    QCOMPARE(withoutNatives, 31);
}

void TestPrinterLocaleTable::languageTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");

    QTest::newRow("first -> Afar without brackets") << 0 << "Afar";
    QTest::newRow("second -> Afrikaans [Afrikaans]") << 1 << "Afrikaans [Afrikaans]";
    // The language has records in two writing systems, but its text shows one native name: that of
    // the first record of its block.
    QTest::newRow("Azerbaijani from its first record") << azerbaijani() << "Azerbaijani [azərbaycan]";
    QTest::newRow("Inuktitut without native names") << inuktitut() << "Inuktitut";
    QTest::newRow("Spanish from its first record") << spanish() << "Spanish [español de España]";
    // 147 is the last valid index of 148 languages.
    QTest::newRow("last language") << 147 << "Zulu [isiZulu]";
}

void TestPrinterLocaleTable::languageTexts()
{
    QFETCH(int, language);
    QFETCH(QString, text);

    const LocaleLists& lists = builtInLists();
    // Checked before the access below, which needs an index inside the list.
    QCOMPARE(lists.languages.size(), 148);
    QCOMPARE(lists.languages.at(language), text);
}

void TestPrinterLocaleTable::territoryTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("Oromo -> Ethiopia, Kenya")
        << oromo() << QStringList{"Ethiopia [Itoophiyaa]", "Kenya [Keeniyaa]"};
    QTest::newRow("Afar -> Ethiopia without brackets") << afar() << QStringList{"Ethiopia"};
    // Two entries share the name Azerbaijan and differ in the brackets alone. Iran has no native
    // name and so gets no brackets.
    QTest::newRow("Azerbaijani -> two writing systems, then Iran")
        << azerbaijani() << QStringList{"Azerbaijan [Azərbaycan]", "Azerbaijan [Азәрбајҹан]", "Iran"};
    // The territory name is asked of Qt rather than written out, so the expected text follows the
    // spelling of the Qt in use.
    QTest::newRow("Bosnian -> Latin and Cyrillic")
        << bosnian()
        << QStringList{QLocale::territoryToString(QLocale::BosniaAndHerzegovina) + " [Bosna i Hercegovina]",
                       QLocale::territoryToString(QLocale::BosniaAndHerzegovina) + " [Босна и Херцеговина]"};
    // 148 is one past the last language. Indexes outside the list must give an empty result, not a
    // failed access.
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
    const QStringList spanishTerritories = lists.territoriesOf(spanish());
    QCOMPARE(spanishTerritories.size(), 21);
    QCOMPARE(spanishTerritories.first(), "Argentina [Argentina]");
    for (auto it = lists.territories.cbegin(); it != lists.territories.cend(); ++it) {
        // Spanish itself is skipped, and the strict comparison means that no other language may
        // reach 21 territories.
        if (it.key() != spanish())
            QVERIFY2(it.value().size() < 21, qPrintable(lists.languages.at(it.key())));
    }
}

void TestPrinterLocaleTable::codesAt_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("territory");
    QTest::addColumn<QString>("code");

    QTest::newRow("Oromo first -> om_ET") << oromo() << 0 << "om_ET";
    QTest::newRow("Oromo second -> om_KE") << oromo() << 1 << "om_KE";
    QTest::newRow("Afar first -> aa_ET") << afar() << 0 << "aa_ET";
    // az_AZ stands at territories 0 and 1, one for each writing system, so az_IR follows at 2.
    QTest::newRow("Azerbaijani second writing system -> az_AZ") << azerbaijani() << 1 << "az_AZ";
    QTest::newRow("Azerbaijani last -> az_IR") << azerbaijani() << 2 << "az_IR";
    QTest::newRow("Spanish first -> es_AR") << spanish() << 0 << "es_AR";
    // Oromo has two territories, 0 and 1, which makes 2 the first index past its end.
    QTest::newRow("territory past the end -> empty") << oromo() << 2 << QString();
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

    QTest::newRow("om_ET -> Oromo first") << "om_ET" << Position(oromo(), 0);
    QTest::newRow("om_KE -> Oromo second") << "om_KE" << Position(oromo(), 1);
    QTest::newRow("aa_ET -> Afar first") << "aa_ET" << Position(afar(), 0);
    QTest::newRow("az_AZ -> first of its two positions") << "az_AZ" << Position(azerbaijani(), 0);
    // Two other Serbian entries sort before the first Montenegro one, so the expected territory
    // index is 2.
    QTest::newRow("sr_ME -> first of its two positions") << "sr_ME" << Position(serbian(), 2);
    // Spanish has 21 territories, so the last index is 20.
    QTest::newRow("es_ES -> Spain, last of Spanish") << "es_ES" << Position(spanish(), 20);
    // (0, 0) is also the true position of aa_ET. A caller that must tell a missing code from the
    // first entry has to read the code back with codeAt.
    QTest::newRow("code not listed -> (0, 0)") << "xx_XX" << Position(0, 0);
    QTest::newRow("empty code -> (0, 0)") << "" << Position(0, 0);
    // Codes are compared exactly, with no folding of letter case.
    QTest::newRow("other letter case -> (0, 0)") << "AZ_az" << Position(0, 0);
    QTest::newRow("lower-case territory -> (0, 0)") << "om_ke" << Position(0, 0);
    QTest::newRow("code with encoding -> (0, 0)") << "om_KE.utf8" << Position(0, 0);
}

void TestPrinterLocaleTable::positionsOf()
{
    QFETCH(QString, code);
    // The alias is needed here: the comma in QPair<int, int> would split the arguments of the
    // macro.
    QFETCH(Position, position);

    QCOMPARE(builtInLists().positionOf(code), position);
    // Lists that were never filled must give the same fallback for any code, including those found
    // in the built-in list.
    QCOMPARE(LocaleLists().positionOf(code), Position(0, 0));
}

void TestPrinterLocaleTable::duplicatedCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");

    QTest::newRow("az_AZ") << "az_AZ" << azerbaijani();
    QTest::newRow("zh_HK") << "zh_HK" << chinese();
    QTest::newRow("ha_NG") << "ha_NG" << hausa();
    QTest::newRow("iu_CA") << "iu_CA" << inuktitut();
    QTest::newRow("ms_MY") << "ms_MY" << malay();
    QTest::newRow("sr_RS") << "sr_RS" << serbian();
    QTest::newRow("sr_ME") << "sr_ME" << serbian();
    QTest::newRow("uz_UZ") << "uz_UZ" << uzbek();
    QTest::newRow("bs_BA") << "bs_BA" << bosnian();
}

// A code listed twice (two writing systems) stands at two places of its language, both naming the
// same territory; the first of them is where a stored code is shown.
void TestPrinterLocaleTable::duplicatedCodes()
{
    QFETCH(QString, code);
    QFETCH(int, language);

    const LocaleLists& lists = builtInLists();
    QList<Position> positions;
    // Goes through the codes by ascending position, so the first match collected is the one with
    // the lowest territory index, and that is the one positionOf must return.
    for (auto it = lists.codes.cbegin(); it != lists.codes.cend(); ++it) {
        if (it.value() == code)
            positions.append(it.key());
    }
    QCOMPARE(positions.size(), 2);
    QCOMPARE(positions.first().first, language);
    QCOMPARE(positions.last().first, language);
    const QStringList territories = lists.territoriesOf(language);
    // Cuts each text before its bracket: "Azerbaijan [Azərbaycan]" and "Azerbaijan [Азәрбајҹан]"
    // both become "Azerbaijan".
    QCOMPARE(territories.at(positions.first().second).section(QStringLiteral(" ["), 0, 0),
             territories.at(positions.last().second).section(QStringLiteral(" ["), 0, 0));
    QCOMPARE(lists.positionOf(code), positions.first());
}

void TestPrinterLocaleTable::codesCoverEveryTerritoryAndNothingElse()
{
    const LocaleLists& lists = builtInLists();
    QCOMPARE(lists.territories.size(), lists.languages.size());

    // The values stay empty because the keys are what counts. A map hands them out sorted by
    // language and then territory, the order in which the keys of the codes are expected.
    QMap<Position, QString> expectedKeys;
    for (int language = 0; language < lists.languages.size(); ++language) {
        const int count = lists.territoriesOf(language).size();
        QVERIFY2(count > 0, qPrintable(lists.languages.at(language)));
        for (int territory = 0; territory < count; ++territory)
            expectedKeys.insert({language, territory}, QString());
    }
    // Equal key lists rule out both a territory without a code and a code that points at no
    // territory.
    QCOMPARE(lists.codes.keys(), expectedKeys.keys());
    QCOMPARE(lists.codes.size(), 251);

    // Nine codes stand twice, every other code once.
    QSet<QString> distinct;
    for (const QString& code : lists.codes)
        distinct.insert(code);
    // Nine codes fill two positions each, so 251 positions hold 242 different codes.
    QCOMPARE(distinct.size(), 251 - 9);
}

// Languages, and each language's territories, as a reader of the interface's language looks them up.
void TestPrinterLocaleTable::listsAreInReadingOrder()
{
    const LocaleLists& lists = builtInLists();
    // The braces matter: with parentheses, this line would declare a function instead of a
    // collator.
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    // Takes the texts by value and sorts that copy. The sort is stable, so texts the collator
    // finds equal keep their present order and cannot fail the comparison.
    const auto sorted = [&collator](QStringList texts) {
        std::stable_sort(texts.begin(), texts.end(),
                         [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        return texts;
    };
    QCOMPARE(lists.languages, sorted(lists.languages));
    QCOMPARE(lists.languages.first(), "Afar");
    for (int language = 0; language < lists.languages.size(); ++language)
        QCOMPARE(lists.territoriesOf(language), sorted(lists.territoriesOf(language)));
}

void TestPrinterLocaleTable::territoriesAreNamedAsQtWritesThem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("af_ZA -> South Africa") << "af_ZA" << "South Africa [Suid-Afrika]";
    QTest::newRow("pt_CV -> Cape Verde") << "pt_CV" << QLocale::territoryToString(QLocale::CapeVerde) + " [Cabo Verde]";
    QTest::newRow("en_US -> United States") << "en_US" << "United States [United States]";
    QTest::newRow("one word stays -> Ethiopia") << "aa_ET" << "Ethiopia";
}

void TestPrinterLocaleTable::territoriesAreNamedAsQtWritesThem()
{
    QFETCH(QString, code);
    QFETCH(QString, text);

    const LocaleLists& lists = builtInLists();
    const Position position = lists.positionOf(code);
    // Reading the code back proves that it was found; otherwise the (0, 0) fallback would quietly
    // lead to Afar's entry.
    QCOMPARE(lists.codeAt(position.first, position.second), code);
    QCOMPARE(lists.territoriesOf(position.first).at(position.second), text);

    // No territory is shown by an identifier of the file ("SouthAfrica"): each reads as Qt writes it.
    for (auto it = lists.codes.cbegin(); it != lists.codes.cend(); ++it) {
        const QString shown = lists.territoriesOf(it.key().first).at(it.key().second).section(QStringLiteral(" ["), 0, 0);
        // The part after the last underscore is the territory code: "af_ZA" gives "ZA", which Qt
        // names "South Africa".
        const QLocale::Territory territory = QLocale::codeToTerritory(it.value().section(QLatin1Char('_'), -1));
        QCOMPARE(shown, QLocale::territoryToString(territory));
    }
}

// Sorting only moves entries: each record's code still stands beside its own language and territory.
void TestPrinterLocaleTable::everyRecordKeepsItsCode()
{
    const LocaleLists& lists = builtInLists();
    // The search goes over all positions instead of using positionOf, because a duplicated code
    // has two records and positionOf reports just the first place.
    for (const QStringList& fields : PrinterLocaleTable::readLocaleFile(1)) {
        bool found = false;
        for (auto it = lists.codes.cbegin(); it != lists.codes.cend() && !found; ++it) {
            const QString territory = lists.territoriesOf(it.key().first).at(it.key().second);
            // The language is matched by its beginning, since the brackets show the native name of
            // the block's first record, which may differ from this record's. The native territory
            // name must match the end, and that tells two records with the same code apart.
            found = it.value() == fields.at(0) && lists.languages.at(it.key().first).startsWith(fields.at(1))
                    && (fields.at(4).isEmpty() || territory.endsWith(QStringLiteral(" [%1]").arg(fields.at(4))));
        }
        QVERIFY2(found, qPrintable(fields.join(QLatin1Char('|'))));
    }
}

void TestPrinterLocaleTable::recognisesBlocksByConsecutiveRecords()
{
    // Builds lists from the given records and an explicit locale, so neither the shared table nor
    // the system's language affects the result.
    const LocaleLists lists = PrinterLocaleTable::listsFromRecords({
        record("de_DE|German|Deutsch|Germany|Deutschland"),
        record("de_AT|German|Österreichisches Deutsch|Austria|Österreich"),
        record("fr_FR|French|français|France|France"),
        record("de_CH|German|Schweizer Hochdeutsch|Switzerland|Schweiz"),
        record("xx|NoTerritory||Nowhere|"),
    }, QLocale(QLocale::English));

    // Two German blocks, apart in the file, stay two languages; the lists are then sorted.
    QCOMPARE(lists.languages,
             (QStringList{"French [français]", "German [Deutsch]", "German [Schweizer Hochdeutsch]", "NoTerritory"}));
    // Austria sorts first although de_DE comes first in the records. The language is still called
    // "German [Deutsch]", so its name is settled by record order before the territories are
    // sorted.
    QCOMPARE(lists.territoriesOf(1), (QStringList{"Austria [Österreich]", "Germany [Deutschland]"}));
    QCOMPARE(lists.territoriesOf(2), QStringList{"Switzerland [Schweiz]"});
    QCOMPARE(lists.codeAt(1, 0), "de_AT");
    QCOMPARE(lists.codeAt(2, 0), "de_CH");
    // A code without an underscore is kept as it is: five fields are enough for a record to be
    // taken.
    QCOMPARE(lists.codeAt(3, 0), "xx");
    QCOMPARE(lists.positionOf("de_CH"), Position(2, 0));
}

void TestPrinterLocaleTable::skipsLinesWithFewerThanFiveFields()
{
    // The om_ET line has four fields because the separator before the native territory name is
    // missing. With a trailing "|" it would have five and be accepted.
    const LocaleLists lists = PrinterLocaleTable::listsFromRecords({
        record(""),
        record("om_ET|Oromo|Oromoo|Ethiopia"),
        record("om_KE|Oromo|Oromoo|Kenya|Keeniyaa"),
    }, QLocale(QLocale::English));

    QCOMPARE(lists.languages, QStringList{"Oromo [Oromoo]"});
    QCOMPARE(lists.territoriesOf(0), QStringList{"Kenya [Keeniyaa]"});
    QCOMPARE(lists.codes.size(), 1);
    // The skipped lines leave no gap: the one accepted record takes position (0, 0).
    QCOMPARE(lists.codeAt(0, 0), "om_KE");
}

void TestPrinterLocaleTable::sortsForTheReadersLocale_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("territories");

    // Codes of no territory Qt knows: the file's names stand.
    const QList<QStringList> nordic{
        record("sv_SE|Swedish|svenska|Sweden|Sverige"),
        record("om_ET|Oromo|Oromoo|Ethiopia|Itoophiyaa"),
        record("xx_QM|Öland||Zenit|"),
        record("xx_QN|Öland||Ängby|"),
    };
    // A German reader files Ä and Ö with A and O, a Swedish one after Z.
    QTest::newRow("German reader: Ä and Ö with A and O")
        << "de_DE" << nordic << QStringList{"Öland", "Oromo [Oromoo]", "Swedish [svenska]"} << "Öland"
        << QStringList{"Ängby", "Zenit"};
    QTest::newRow("Swedish reader: Ä and Ö after Z")
        << "sv_SE" << nordic << QStringList{"Oromo [Oromoo]", "Swedish [svenska]", "Öland"} << "Öland"
        << QStringList{"Zenit", "Ängby"};

    // Two interface languages of the program: a Russian reader looks up Cyrillic before Latin.
    const QList<QStringList> serbian{
        record("sr_RS|Serbian|српски|Serbia|Србија"),
        record("sr_ME|Serbian|српски|Montenegro|Црна Гора"),
        record("sr_ME|Serbian|srpski|Montenegro|Crna Gora"),
        record("sr_RS|Serbian|srpski|Serbia|Srbija"),
    };
    // The four records form one language although their native names differ, so the English name
    // decides the block. Within a territory the names before the brackets are equal, and the
    // script inside them settles the order.
    QTest::newRow("English reader: Latin before Cyrillic")
        << "en_US" << serbian << QStringList{"Serbian [српски]"} << "Serbian [српски]"
        << QStringList{"Montenegro [Crna Gora]", "Montenegro [Црна Гора]", "Serbia [Srbija]", "Serbia [Србија]"};
    // Only the two entries within each territory change places. Montenegro still precedes Serbia,
    // because the names before the brackets are compared first.
    QTest::newRow("Russian reader: Cyrillic before Latin")
        << "ru_RU" << serbian << QStringList{"Serbian [српски]"} << "Serbian [српски]"
        << QStringList{"Montenegro [Црна Гора]", "Montenegro [Crna Gora]", "Serbia [Србија]", "Serbia [Srbija]"};
}

void TestPrinterLocaleTable::sortsForTheReadersLocale()
{
    QFETCH(QString, reader);
    QFETCH(QList<QStringList>, records);
    QFETCH(QStringList, languages);
    QFETCH(QString, language);
    QFETCH(QStringList, territories);

    const LocaleLists lists = PrinterLocaleTable::listsFromRecords(records, QLocale(reader));
    QCOMPARE(lists.languages, languages);
    // The index is looked up in the expected languages, which the comparison above has just shown
    // to equal the built ones.
    QCOMPARE(lists.territoriesOf(int(languages.indexOf(language))), territories);
}

// The table's lists follow the interface language: sorted again, each code with its own entry.
void TestPrinterLocaleTable::tableSortsAgainForAnotherInterfaceLanguage()
{
    PrinterLocaleTable& table = PrinterLocaleTable::instance();
    // Kept so that the last line can give the shared table back the locale it had.
    const QLocale before = table.readersLocale();
    table.setReadersLocale(QLocale(QStringLiteral("en_US")));
    // Fetches the lists and the Serbian index anew at each call, as a new sort may move both.
    // Calling serbian() also makes sure that the built-in list is the one selected.
    const auto positionOf = [](const QString& text) {
        return PrinterLocaleTable::instance().currentLists().territoriesOf(serbian()).indexOf(text);
    };
    // A missing text has index -1, which would pass the "less than" check below, so its presence
    // is confirmed first.
    QVERIFY(positionOf("Serbia [Srbija]") >= 0);
    QVERIFY(positionOf("Serbia [Srbija]") < positionOf("Serbia [Србија]"));

    // Attached after the switch to en_US, so that a signal from that switch is not counted.
    QSignalSpy reordered(&table, &PrinterLocaleTable::listsReordered);
    table.setReadersLocale(QLocale(QStringLiteral("ru_RU")));
    QCOMPARE(reordered.count(), 1);
    QVERIFY(positionOf("Serbia [Србија]") < positionOf("Serbia [Srbija]"));
    // The entry has moved, and its code must have moved with it.
    QCOMPARE(table.currentLists().codeAt(serbian(), positionOf("Serbia [Србија]")), "sr_RS");
    QCOMPARE(table.currentLists().languages.first(), "Afar");

    // The same language again changes nothing.
    table.setReadersLocale(QLocale(QStringLiteral("ru_RU")));
    QCOMPARE(reordered.count(), 1);
    table.setReadersLocale(before);
}

// The test class is defined in this source file, so the generated moc code has to be included
// after it for its signals and slots to link.
QTEST_MAIN(TestPrinterLocaleTable)
#include "tst_printerlocaletable.moc"
