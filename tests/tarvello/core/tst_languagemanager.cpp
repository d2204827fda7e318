/*
 * Checks which catalogues LanguageManager offers, which one it installs once it has a QML engine,
 * and what choosing and saving an index changes. initTestCase moves the process into a scratch
 * home and requires a German system locale, and init empties the settings before each case, so
 * German is the starting language unless a case stores another. The usual order is settings first,
 * then engine and manager, then setEngine, which is the call that installs. The outcome is read
 * from the manager's getters, from the global qtTrId lookup, and from the engine's uiLanguage and
 * a live QML binding.
 */
#include "coreconstants.h"
#include "languagemanager.h"
#include "support/scratchhome.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The seven built-in catalogues under their native names, in ordinal order: upper case first, Cyrillic last.
const QStringList builtInLanguages = {
    QStringLiteral("American English"), QStringLiteral("Deutsch"), QStringLiteral("español de España"),
    QStringLiteral("français"),         QStringLiteral("italiano"), QStringLiteral("polski"),
    QStringLiteral("русский"),
};

// Compared whole with the translated text, so a rewording in the catalogue has to be repeated
// here.
const QString germanAccessError =
    QStringLiteral("Der Vorgang konnte nicht abgeschlossen werden, da der Prozess nicht auf die Datei oder "
                   "den Ordner zugreifen kann.");
const QString englishAccessError =
    QStringLiteral("The operation could not be completed because the file or folder is inaccessible by the process.");

} // namespace

class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listsTheBuiltInCatalogues();
    void nothingIsInstalledWithoutAnEngine();
    void defaultFollowsTheSystemLocale();
    void storedLanguageIsInstalled_data();
    void storedLanguageIsInstalled();
    void choosingAnIndexOnlyMovesTheIndex();
    void saveInstallsAndStoresTheChosenLanguage();
    void saveIgnoresAnIndexOutsideTheList_data();
    void saveIgnoresAnIndexOutsideTheList();

private:
    // A QML object whose text binds to a translation id, evaluated by the given engine.
    std::unique_ptr<QObject> translatedText(QQmlEngine& engine);

    // Lives as long as the test object, so the scratch home stays in place for all cases; the
    // folder is deleted with it.
    QTemporaryDir m_root;
};

void TestLanguageManager::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Comes before init first runs, because init clears the default settings store.
    useScratchHome(m_root.path());
    // The default-language case depends on it.
    QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
}

void TestLanguageManager::init()
{
    // Runs before every data row as well as every case, so a language stored by one row cannot
    // reach the next.
    QSettings().clear();
}

// Compiles the object from inline source, so no QML file is needed. The text is a binding and not
// a plain value, which lets a later retranslation by the engine change it. The caller owns the
// result and should declare the engine first, so that the engine is destroyed last. Null means
// that creation failed, and the reason is logged.
std::unique_ptr<QObject> TestLanguageManager::translatedText(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string text: qsTrId(\"FILE_ACCESS_ERROR\") }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errorString();
    return object;
}

void TestLanguageManager::listsTheBuiltInCatalogues()
{
    LanguageManager manager;
    // Order counts as much as content: other cases look up an index in builtInLanguages and hand
    // it to the manager.
    QCOMPARE(manager.languages(), builtInLanguages);
    // Neither setEngine nor loadLanguage has run, so the index is still 0, American English,
    // despite the German locale.
    QCOMPARE(manager.indexLanguage(), 0);
}

void TestLanguageManager::nothingIsInstalledWithoutAnEngine()
{
    LanguageManager manager;
    // Tries both ways in without an engine: a catalogue named directly, and the language the
    // manager picks itself.
    manager.loadTranslation(QStringLiteral("de_DE.qm"));
    manager.loadLanguage();

    QCOMPARE(manager.installedLanguage(), QLocale::AnyLanguage);
    // qtTrId returns the id itself when no installed translator knows it, so this shows that
    // nothing reached the application.
    QCOMPARE(qtTrId("FILE_ACCESS_ERROR"), QStringLiteral("FILE_ACCESS_ERROR"));
    // The index still follows the stored (here: the system's) language.
    QCOMPARE(manager.languages().value(manager.indexLanguage()), QStringLiteral("Deutsch"));
}

void TestLanguageManager::defaultFollowsTheSystemLocale()
{
    QQmlEngine engine;
    LanguageManager manager;
    // Set up before setEngine, so the one signal counted below is the move from index 0 to 1,
    // Deutsch.
    QSignalSpy indexChanged(&manager, &LanguageManager::indexLanguageChanged);

    manager.setEngine(&engine);

    QCOMPARE(manager.installedLanguage(), QLocale::German);
    QCOMPARE(manager.languages().value(manager.indexLanguage()), QStringLiteral("Deutsch"));
    QCOMPARE(indexChanged.count(), 1);
    QCOMPARE(qtTrId("FILE_ACCESS_ERROR"), germanAccessError);
    // The default must not be stored, since a stored name would take the place of the system
    // locale from then on.
    QVERIFY(!QSettings().contains(QStringLiteral("language")));
}

void TestLanguageManager::storedLanguageIsInstalled_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QLocale::Language>("installed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("uiLanguage");

    QTest::newRow("fr_FR.qm") << QStringLiteral("fr_FR.qm") << QLocale::French << QStringLiteral("français")
                              << QStringLiteral("fr_FR");
    QTest::newRow("ru_RU.qm") << QStringLiteral("ru_RU.qm") << QLocale::Russian << QStringLiteral("русский")
                              << QStringLiteral("ru_RU");
    // Never bare ids: an unknown name gives English, not the system's language.
    QTest::newRow("unknown catalogue -> English")
        << QStringLiteral("xx_XX.qm") << QLocale::English << QStringLiteral("American English") << QStringLiteral("en_US");
    QTest::newRow("empty text -> English") << QString() << QLocale::English << QStringLiteral("American English")
                                           << QStringLiteral("en_US");
    // German here would mean that the path was followed, or that the system's language was used;
    // English rules out both.
    QTest::newRow("name leading out of the folder -> English")
        << QStringLiteral("../qm/de_DE.qm") << QLocale::English << QStringLiteral("American English")
        << QStringLiteral("en_US");
}

void TestLanguageManager::storedLanguageIsInstalled()
{
    QFETCH(QString, stored);
    QFETCH(QLocale::Language, installed);
    QFETCH(QString, shown);
    QFETCH(QString, uiLanguage);

    QSettings().setValue(QStringLiteral("language"), stored);
    QQmlEngine engine;
    // Built before the manager, so the text starts as the bare id and can change only if the
    // running binding is evaluated again.
    const std::unique_ptr<QObject> text = translatedText(engine);
    QVERIFY(text);
    // Also fails if a translator from the previous row's manager were still installed.
    QCOMPARE(text->property("text").toString(), QStringLiteral("FILE_ACCESS_ERROR"));
    LanguageManager manager;

    manager.setEngine(&engine);

    QCOMPARE(manager.installedLanguage(), installed);
    QCOMPARE(manager.languages().value(manager.indexLanguage()), shown);
    // The engine re-evaluated the binding in the new language.
    QVERIFY(text->property("text").toString() != QStringLiteral("FILE_ACCESS_ERROR"));
    // Comparing with qtTrId spares a column of translations; the check above rules out that both
    // sides are bare ids.
    QCOMPARE(text->property("text").toString(), qtTrId("FILE_ACCESS_ERROR"));
    // Dates and numbers that the interface writes follow its language.
    QCOMPARE(engine.uiLanguage(), uiLanguage);
    // Falling back to English leaves the setting alone: xx_XX.qm is still stored afterwards.
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), stored);
}

void TestLanguageManager::choosingAnIndexOnlyMovesTheIndex()
{
    QQmlEngine engine;
    LanguageManager manager;
    manager.setEngine(&engine);
    // Created after setEngine, so the move to Deutsch made there is not counted.
    QSignalSpy indexChanged(&manager, &LanguageManager::indexLanguageChanged);
    const int polish = int(builtInLanguages.indexOf(QStringLiteral("polski")));

    manager.setIndexLanguage(polish);
    // The repeated index must not signal again, hence the count of 1 below.
    manager.setIndexLanguage(polish);

    QCOMPARE(manager.indexLanguage(), polish);
    QCOMPARE(indexChanged.count(), 1);
    QCOMPARE(indexChanged.constFirst().constFirst().toInt(), polish);
    QCOMPARE(manager.installedLanguage(), QLocale::German);
    QVERIFY(!QSettings().contains(QStringLiteral("language")));
}

void TestLanguageManager::saveInstallsAndStoresTheChosenLanguage()
{
    QQmlEngine engine;
    const std::unique_ptr<QObject> text = translatedText(engine);
    QVERIFY(text);
    LanguageManager manager;
    manager.setEngine(&engine);
    QCOMPARE(text->property("text").toString(), germanAccessError);
    QCOMPARE(engine.uiLanguage(), QStringLiteral("de_DE"));

    // Moves the index from 1 to 0; nothing is installed or stored until saveLanguage.
    manager.setIndexLanguage(int(builtInLanguages.indexOf(QStringLiteral("American English"))));
    manager.saveLanguage();

    QCOMPARE(manager.installedLanguage(), QLocale::English);
    QCOMPARE(text->property("text").toString(), englishAccessError);
    QCOMPARE(engine.uiLanguage(), QStringLiteral("en_US"));
    // The catalogue's file name is stored, not the name shown in the list.
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en_US.qm"));

    // A manager of the next run reads it back.
    LanguageManager nextRun;
    nextRun.setEngine(&engine);
    QCOMPARE(nextRun.languages().value(nextRun.indexLanguage()), QStringLiteral("American English"));
}

void TestLanguageManager::saveIgnoresAnIndexOutsideTheList_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // The list has seven entries, so 0 to 6 are valid and these rows sit just outside either end.
    QTest::newRow("7, one past the end") << 7;
}

void TestLanguageManager::saveIgnoresAnIndexOutsideTheList()
{
    QFETCH(int, index);
    QQmlEngine engine;
    LanguageManager manager;
    manager.setEngine(&engine);

    // Whether the setter takes the index is left open; what counts is that the save after it
    // installs and stores nothing.
    manager.setIndexLanguage(index);
    manager.saveLanguage();

    QCOMPARE(manager.installedLanguage(), QLocale::German);
    QCOMPARE(qtTrId("FILE_ACCESS_ERROR"), germanAccessError);
    QVERIFY(!QSettings().contains(QStringLiteral("language")));
}

QTEST_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
