/*
 * Finds the translation catalogues in the languages folder, picks one and installs it. The scan
 * runs at construction, but nothing is installed until setEngine supplies the QML engine. Choosing
 * an index only records it and signals the change; the texts switch, and the choice is stored, in
 * saveLanguage.
 */
#include "languagemanager.h"

#include "coreconstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QSettings>

namespace {
const QString fallbackCatalogue = QStringLiteral("en_US.qm");
}

LanguageManager::LanguageManager(QObject* parent)
    : QObject(parent)
{
    scanLanguages();
}

void LanguageManager::setIndexLanguage(int index)
{
    // Noted even when the index stays the same, since saveLanguage works from this value.
    m_pendingIndex = index;
    if (index == m_indexLanguage)
        return;
    m_indexLanguage = index;
    emit indexLanguageChanged(index);
}

void LanguageManager::setEngine(QQmlEngine* engine)
{
    m_engine = engine;
    loadLanguage();
}

void LanguageManager::scanLanguages()
{
    const QStringList files = QDir(CoreConstants::languagesFolder)
                                  .entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    m_catalogues.clear();
    // The locale's name parser stops at the ".qm" ending, so "de_DE.qm" reads as German.
    for (const QString& file : files)
        m_catalogues.insert(QLocale(file).nativeLanguageName(), file);
}

QString LanguageManager::storedOrDefaultFileName() const
{
    const QSettings settings;
    const QVariant stored = settings.value(CoreConstants::languageSettingsKey);
    if (stored.isValid()) {
        const QString fileName = stored.toString();
        // A name that is no built-in catalogue would leave the interface showing bare ids.
        return m_catalogues.values().contains(fileName) ? fileName : fallbackCatalogue;
    }
    // The match includes the territory: a system set to de_AT looks for "de_AT.qm" and does not
    // settle for "de_DE.qm".
    const QString systemCatalogue = QLocale::system().name() + QStringLiteral(".qm");
    if (QFile::exists(CoreConstants::languagesFolder + systemCatalogue))
        return systemCatalogue;
    return fallbackCatalogue;
}

void LanguageManager::loadLanguage()
{
    const QString fileName = storedOrDefaultFileName();
    loadTranslation(fileName);

    const QStringList names = languages();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Turns the file name back into its place in the list; when no entry matches, the index
        // stays as it was.
        if (m_catalogues.value(names.at(i)) == fileName) {
            setIndexLanguage(int(i));
            return;
        }
    }
}

void LanguageManager::saveLanguage()
{
    if (m_pendingIndex < 0 || m_pendingIndex >= m_catalogues.size())
        return;
    const QString fileName = m_catalogues.value(languages().at(m_pendingIndex));
    loadTranslation(fileName);
    QSettings settings;
    // The file name is stored because an index would shift once a catalogue is added or removed.
    settings.setValue(CoreConstants::languageSettingsKey, fileName);
}

void LanguageManager::loadTranslation(const QString& fileName)
{
    if (!m_engine)
        return;
    // The same translator object serves every language, so it is taken out before it loads another
    // file.
    QCoreApplication::removeTranslator(&m_translator);
    m_installedLanguage = QLocale(fileName).language();
    if (!m_translator.load(CoreConstants::languagesFolder + fileName, QString(), QString(), QString()))
        return;
    if (QCoreApplication::installTranslator(&m_translator)) {
        // What the interface writes in its language besides translated texts, dates for one, follows it.
        m_engine->setUiLanguage(QLocale(fileName).name());
        // Comes after setUiLanguage, so bindings evaluated again here already see the new
        // language.
        m_engine->retranslate();
    }
}
