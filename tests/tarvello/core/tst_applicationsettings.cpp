/*
 * Checks how the program's settings choose, store, restore and report the workspace folder, the
 * units and the language, using a real settings store in a scratch home. initTestCase sets up that
 * home, carries an older store over to the durable format and records the messages shown; init
 * then empties the store and the record before each test. Messages raised while the message engine
 * is disabled wait in its queue until shownIds enables it. ApplicationSettings reads the store
 * when it is built, so a test fills the store first and creates the object afterwards.
 */
#include "applicationsettings.h"
#include "coreconstants.h"
#include "messageengine.h"
#include "settingsformat.h"
#include "support/fulldisk.h"
#include "support/scratchhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using MessageEngineInterface::MessageId;

class TestApplicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest runs this before each test function and again before each row of its data, so rows do
    // not see one another's store.
    void init();

    void firstStartChoosesCreatesAndStoresTheDefaultFolder_data();
    void firstStartChoosesCreatesAndStoresTheDefaultFolder();
    void storedValuesAreReadBack_data();
    void storedValuesAreReadBack();
    void inaccessibleStoredFolderIsKeptButNotUsed();
    void storedNetworkPathIsUsedAndReported();
    void settingThePathItHoldsDoesNothing();
    void networkPathIsAcceptedAndReported();
    void saveWritesTheDialogsValues();
    void loadRestoresTheStoredValues();
    void saveOnAFullDiskKeepsTheStore_data();
    void saveOnAFullDiskKeepsTheStore();
    void isLocalPathTellsNetworkPaths_data();
    void isLocalPathTellsNetworkPaths();

private:
    // Enables the engine, so the queue is shown, and returns what was shown since init().
    QList<MessageId> shownIds();
    QString documentsWorkspace() const;

    QTemporaryDir m_root;
    QString m_home;
    // A member, because a translator has to stay alive for as long as it is installed.
    QTranslator m_english;
    // Grows together with m_shownTexts. Some tests clear this list alone, and from then on the
    // indexes of the two no longer match.
    QList<MessageId> m_shownIds;
    QStringList m_shownTexts;
};

void TestApplicationSettings::initTestCase()
{
    QVERIFY(m_root.isValid());
    for (const char* folder : {"cwd", "work"})
        QVERIFY(QDir(m_root.path()).mkdir(QString::fromLatin1(folder)));
    // Comes before the first use of QSettings and QStandardPaths, so that neither works in the
    // real home of whoever runs the test.
    m_home = useScratchHome(m_root.path());
    // What the program keeps, the older store's values carried over.
    {
        // The block ends this object's life, and with it writes the values to disk, before
        // useDurableSettingsFormat carries them over.
        QSettings older(QSettings::NativeFormat, QSettings::UserScope, CoreConstants::organisationName,
                        CoreConstants::applicationName);
        // The second entry contains a comma, the character that separates list items in Qt's INI
        // files. It must still be one entry after the carry-over.
        older.setValue(QStringLiteral("recentProjects"), QStringList{QStringLiteral("/a.pro"), QStringLiteral("/b, c.pro")});
        older.setValue(QStringLiteral("MetricSystem"), true);
    }
    // From here on a plain QSettings() opens the new store, as the .json name below confirms.
    useDurableSettingsFormat();
    QCOMPARE(QSettings().value(QStringLiteral("recentProjects")).toStringList(),
             QStringList({QStringLiteral("/a.pro"), QStringLiteral("/b, c.pro")}));
    QCOMPARE(QSettings().value(QStringLiteral("MetricSystem")).toBool(), true);
    QVERIFY(QSettings().fileName().endsWith(QStringLiteral(".json")));
    // Relative paths now resolve inside the scratch folder, not where the test was started.
    QVERIFY(QDir::setCurrent(m_root.filePath(QStringLiteral("cwd"))));

    QCOMPARE(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0),
             m_home + QStringLiteral("/Documents"));
    // The defaults below depend on it: no "en_GB.qm" catalogue, and not a metric locale.
    QCOMPARE(QLocale::system().name(), QStringLiteral("en_GB"));

    QVERIFY(m_english.load(QStringLiteral(":/languages/languages/qm/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&m_english));
    // Connected while the engine is a shared instance, so a single connection serves all the
    // tests; init clears what it collected.
    connect(&MessageEngine::instance(), &MessageEngine::display, this, [this](MessageId id, const Message& message) {
        m_shownIds.append(id);
        m_shownTexts.append(message.message());
    });
}

void TestApplicationSettings::init()
{
    QSettings().clear();
    // Removes the default workspace together with its parent, so a test that finds the folder
    // knows that it was made during that test.
    QDir(m_home + QStringLiteral("/Documents")).removeRecursively();
    // Switched off again, because shownIds may have enabled it in the test before.
    MessageEngine::instance().setEnabled(false);
    m_shownIds.clear();
    m_shownTexts.clear();
}

QList<MessageId> TestApplicationSettings::shownIds()
{
    // Enabling is needed once per test; after that messages arrive as they are raised, and a
    // second call just returns the list.
    if (!MessageEngine::instance().enabled())
        MessageEngine::instance().setEnabled(true);
    return m_shownIds;
}

QString TestApplicationSettings::documentsWorkspace() const
{
    return m_home + QStringLiteral("/Documents/Tarvello");
}

void TestApplicationSettings::firstStartChoosesCreatesAndStoresTheDefaultFolder_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("no Documents folder yet") << false;
    QTest::newRow("Tarvello folder already there") << true;
}

void TestApplicationSettings::firstStartChoosesCreatesAndStoresTheDefaultFolder()
{
    QFETCH(bool, folderExists);
    if (folderExists) {
        QVERIFY(QDir().mkpath(documentsWorkspace()));
        // A marker file: finding it afterwards shows that an existing folder is taken over with
        // its contents.
        QFile kept(documentsWorkspace() + QStringLiteral("/kept.pro"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
    }

    ApplicationSettings settings;

    QVERIFY(QFileInfo(documentsWorkspace()).isDir());
    QCOMPARE(settings.libraryPath(), QUrl::fromLocalFile(documentsWorkspace()));
    QCOMPARE(QSettings().value(QStringLiteral("libraryPath")).toString(), documentsWorkspace());
    // In the row without a folder the marker was not made, so it must be absent.
    QCOMPARE(QFile::exists(documentsWorkspace() + QStringLiteral("/kept.pro")), folderExists);
    // Only the workspace is written; the language and the units wait for the dialog's OK.
    QCOMPARE(QSettings().allKeys(), QStringList{QStringLiteral("libraryPath")});
    // Nothing is stored for the units, so the locale decides, and en_GB does not count as metric
    // here.
    QCOMPARE(settings.metricSystem(), false);

    // The message was raised during construction but is still waiting in the queue, so a start
    // before the window is ready does not lose it.
    QVERIFY(m_shownIds.isEmpty());
    QCOMPARE(shownIds(), QList<MessageId>{MessageId::ProjectPathInformation});
    // constFirst is valid here because the line above has established that exactly one message was
    // shown.
    QVERIFY2(m_shownTexts.constFirst().contains(
                 QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(documentsWorkspace()))),
             qPrintable(m_shownTexts.constFirst()));
}

void TestApplicationSettings::storedValuesAreReadBack_data()
{
    QTest::addColumn<bool>("folderExists");
    // A QVariant gives three cases: true, false and, when invalid, no stored value at all.
    QTest::addColumn<QVariant>("storedMetric");
    QTest::addColumn<bool>("metricSystem");

    QTest::newRow("existing folder, metric stored") << true << QVariant(true) << true;
    QTest::newRow("existing folder, inches stored") << true << QVariant(false) << false;
    QTest::newRow("existing folder, units not stored: the locale's") << true << QVariant() << false;
    QTest::newRow("deleted folder is made again") << false << QVariant(true) << true;
}

void TestApplicationSettings::storedValuesAreReadBack()
{
    QFETCH(bool, folderExists);
    QFETCH(QVariant, storedMetric);
    QFETCH(bool, metricSystem);

    const QString folder = m_root.filePath(QStringLiteral("work/stored/workspace"));
    // Clears what an earlier row left behind; otherwise the "deleted folder" row would find the
    // folder in place.
    QDir(m_root.filePath(QStringLiteral("work/stored"))).removeRecursively();
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    {
        QSettings store;
        store.setValue(QStringLiteral("libraryPath"), folder);
        if (storedMetric.isValid())
            store.setValue(QStringLiteral("MetricSystem"), storedMetric);
    }
    // Taken before the object is built, to show that reading adds no key: units that come from the
    // locale are not stored.
    const QStringList keysBefore = QSettings().allKeys();

    ApplicationSettings settings;

    QCOMPARE(settings.libraryPath(), QUrl::fromLocalFile(folder));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(settings.metricSystem(), metricSystem);
    QCOMPARE(QSettings().allKeys(), keysBefore);
    QCOMPARE(QSettings().value(QStringLiteral("libraryPath")).toString(), folder);
    // With a usable stored folder the default one must not be created on the side.
    QVERIFY(!QFileInfo::exists(documentsWorkspace()));
    // Making a deleted folder again is silent too.
    QCOMPARE(shownIds(), QList<MessageId>{});
}

void TestApplicationSettings::inaccessibleStoredFolderIsKeptButNotUsed()
{
    // A file where a folder of the path should be: no one, not even root, can make the folder.
    const QString blocker = m_root.filePath(QStringLiteral("work/blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString stored = blocker + QStringLiteral("/workspace");
    QSettings().setValue(QStringLiteral("libraryPath"), stored);

    ApplicationSettings settings;

    // For this run the object works in the default folder while the store keeps the other path, so
    // the two differ on purpose.
    QCOMPARE(settings.libraryPath(), QUrl::fromLocalFile(documentsWorkspace()));
    QVERIFY(QFileInfo(documentsWorkspace()).isDir());
    QCOMPARE(QSettings().value(QStringLiteral("libraryPath")).toString(), stored);
    QCOMPARE(shownIds(), QList<MessageId>{MessageId::FileOrFolderInaccessible});

    // Cancel in the dialog goes back to the folder this run works in, not to the inaccessible one.
    settings.setLibraryPath(QUrl::fromLocalFile(m_root.filePath(QStringLiteral("work"))));
    settings.loadSettings();
    QCOMPARE(settings.libraryPath(), QUrl::fromLocalFile(documentsWorkspace()));
    QCOMPARE(QSettings().value(QStringLiteral("libraryPath")).toString(), stored);
}

void TestApplicationSettings::storedNetworkPathIsUsedAndReported()
{
    // On this platform "//x" names the local "/x", so the folder can exist.
    const QString folder = m_root.filePath(QStringLiteral("work/share"));
    QVERIFY(QDir().mkpath(folder));
    // An extra slash in front of an absolute path: "/tmp/r/work/share" would become
    // "//tmp/r/work/share", which has the form of a network path but still opens the local folder.
    const QString stored = QLatin1Char('/') + folder;
    QSettings().setValue(QStringLiteral("libraryPath"), stored);

    ApplicationSettings settings;

    QCOMPARE(settings.libraryPath().toLocalFile(), stored);
    QCOMPARE(QSettings().value(QStringLiteral("libraryPath")).toString(), stored);
    // The path is reported although it is used; the message does not mean that it was turned down.
    QCOMPARE(shownIds(), QList<MessageId>{MessageId::InvalidWorkspacePathError});
}

void TestApplicationSettings::settingThePathItHoldsDoesNothing()
{
    ApplicationSettings settings;
    // Also enables the engine, so a message raised by the next call would land in m_shownIds
    // straight away.
    const QList<MessageId> atStart = shownIds();
    QSignalSpy changed(&settings, &ApplicationSettings::libraryPathChanged);

    // The constructor has chosen this very folder, so there is no change to signal.
    settings.setLibraryPath(QUrl::fromLocalFile(documentsWorkspace()));

    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_shownIds, atStart);
}

void TestApplicationSettings::networkPathIsAcceptedAndReported()
{
    ApplicationSettings settings;
    // Called for its effect: it lets out the message of the first start, which is then cleared,
    // and leaves the engine enabled for what follows.
    shownIds();
    m_shownIds.clear();
    QSignalSpy changed(&settings, &ApplicationSettings::libraryPathChanged);
    const QUrl network = QUrl::fromLocalFile(QStringLiteral("//server/share/workspace"));

    settings.setLibraryPath(network);

    QCOMPARE(settings.libraryPath(), network);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_shownIds, QList<MessageId>{MessageId::InvalidWorkspacePathError});
}

void TestApplicationSettings::saveWritesTheDialogsValues()
{
    // Declared before the settings, so the engine outlives the language manager that is given a
    // pointer to it.
    QQmlEngine engine;
    ApplicationSettings settings;
    settings.languageManager()->setEngine(&engine);
    QSignalSpy saved(&settings, &ApplicationSettings::settingsHaveBeenSaved);
    const QString other = m_root.filePath(QStringLiteral("work"));

    settings.setLibraryPath(QUrl::fromLocalFile(other));
    settings.setMetricSystem(true);
    // The index is looked up by name, so the test does not depend on the order of the languages.
    settings.languageManager()->setIndexLanguage(
        int(settings.languageManager()->languages().indexOf(QStringLiteral("français"))));
    settings.saveSettings();

    QCOMPARE(saved.count(), 1);
    const QSettings store;
    QCOMPARE(store.value(QStringLiteral("libraryPath")).toString(), other);
    QCOMPARE(store.value(QStringLiteral("MetricSystem")).toBool(), true);
    QCOMPARE(store.value(QStringLiteral("language")).toString(), QStringLiteral("fr_FR.qm"));
    // Saving also puts the chosen language into use, without a restart.
    QCOMPARE(settings.languageManager()->installedLanguage(), QLocale::French);

    // What was saved is what the next run starts with.
    ApplicationSettings nextRun;
    QCOMPARE(nextRun.libraryPath(), QUrl::fromLocalFile(other));
    QCOMPARE(nextRun.metricSystem(), true);
}

void TestApplicationSettings::loadRestoresTheStoredValues()
{
    QQmlEngine engine;
    {
        QSettings store;
        store.setValue(QStringLiteral("libraryPath"), m_root.filePath(QStringLiteral("work")));
        store.setValue(QStringLiteral("MetricSystem"), true);
        store.setValue(QStringLiteral("language"), QStringLiteral("de_DE.qm"));
    }
    ApplicationSettings settings;
    LanguageManager& languages = *settings.languageManager();
    languages.setEngine(&engine);
    // The index that stands for the stored language, read before anything is changed, to compare
    // with after the load.
    const int german = languages.indexLanguage();
    QCOMPARE(languages.languages().at(german), QStringLiteral("Deutsch"));
    QSignalSpy pathChanged(&settings, &ApplicationSettings::libraryPathChanged);
    QSignalSpy metricChanged(&settings, &ApplicationSettings::metricSystemChanged);

    settings.setLibraryPath(QUrl::fromLocalFile(m_home));
    settings.setMetricSystem(false);
    // Chosen but not saved, so the store still says German and the load must bring it back.
    languages.setIndexLanguage(int(languages.languages().indexOf(QStringLiteral("polski"))));
    settings.loadSettings();

    QCOMPARE(settings.libraryPath(), QUrl::fromLocalFile(m_root.filePath(QStringLiteral("work"))));
    QCOMPARE(settings.metricSystem(), true);
    QCOMPARE(languages.indexLanguage(), german);
    QCOMPARE(languages.installedLanguage(), QLocale::German);
    // One signal for the change to the home folder and one for the way back.
    QCOMPARE(pathChanged.count(), 2);
    QCOMPARE(metricChanged.count(), 2);
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de_DE.qm"));

    // Without a stored unit the locale decides again.
    QSettings().remove(QStringLiteral("MetricSystem"));
    settings.loadSettings();
    // The value was true from the store a moment ago; with the key gone, en_GB makes it false.
    QCOMPARE(settings.metricSystem(), false);
}

void TestApplicationSettings::saveOnAFullDiskKeepsTheStore_data()
{
    // The helper must add a qint64 column named diskBytes, since QFETCH finds it by that name.
    FullDisk::addSizeRows();
}

void TestApplicationSettings::saveOnAFullDiskKeepsTheStore()
{
    QFETCH(qint64, diskBytes);
    const QString first = m_root.filePath(QStringLiteral("work/first"));
    const QString second = m_root.filePath(QStringLiteral("work/second"));
    QVERIFY(QDir().mkpath(first));
    QVERIFY(QDir().mkpath(second));
    // Another key makes the store's file a little larger than the room left.
    QSettings().setValue(QStringLiteral("padding"), QString(int(diskBytes), u'x'));
    ApplicationSettings settings;
    settings.setLibraryPath(QUrl::fromLocalFile(first));
    settings.saveSettings();
    // Forces pending values into the file, so that the bytes read next are the complete store.
    QSettings().sync();
    QFile store(QSettings().fileName());
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();
    // Guards the test's premise: if the store fitted into the room left, the save below could
    // succeed and the test would show nothing.
    QVERIFY(before.size() > diskBytes);
    // Lets out and then drops the messages so far, so that only the failed save is counted below.
    shownIds();
    m_shownIds.clear();

    settings.setLibraryPath(QUrl::fromLocalFile(second));
    {
        // The limit lasts for this block only; reading the store back afterwards happens with the
        // disk back to normal.
        const FullDisk fullDisk(diskBytes);
        settings.saveSettings();
    }
    QCOMPARE(shownIds(), QList<MessageId>{MessageId::FileSavingError});
    QVERIFY(store.open(QIODevice::ReadOnly));
    // The old content must be there byte for byte, still naming the first folder and not a
    // shortened new version.
    QCOMPARE(store.readAll(), before);
    const QString name = QFileInfo(store).fileName();
    // The pattern matches the store's name with anything after it, hidden files included, so a
    // temporary file left by the failed save would appear in the list.
    QCOMPARE(QDir(QFileInfo(store).path()).entryList({name + u'*'}, QDir::Files | QDir::Hidden), QStringList{name});
}

void TestApplicationSettings::isLocalPathTellsNetworkPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("local");

    QTest::newRow("two slashes") << QStringLiteral("//server/share") << false;
    // After C++ escaping this is a path that begins with two backslashes, the Windows form of a
    // network path.
    QTest::newRow("two backslashes") << QStringLiteral("\\\\server\\share") << false;
    QTest::newRow("existing local folder") << m_root.path() << true;
    // A path is judged without the folder having to exist, because the program creates a missing
    // workspace itself.
    QTest::newRow("folder yet to be made") << m_root.filePath(QStringLiteral("not/yet/there")) << true;
}

void TestApplicationSettings::isLocalPathTellsNetworkPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, local);
    QCOMPARE(isLocalPath(path), local);
}

QTEST_MAIN(TestApplicationSettings)
#include "tst_applicationsettings.moc"
