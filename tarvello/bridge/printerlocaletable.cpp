#include "printerlocaletable.h"

#include "interfaces/printertype.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace {

enum SourceKey : int { NoSource = 0, HalvarMerrinSource = 1 };

enum Field : int { Code, Language, NativeLanguage, Territory, NativeTerritory, FieldCount };

const QMap<int, QString>& resourcePaths()
{
    static const QMap<int, QString> paths{
        {NoSource, QString()},
        {HalvarMerrinSource, QStringLiteral(":/locales/locales/Halvar_Merrin.txt")},
    };
    return paths;
}

QString displayText(const QString& english, const QString& native)
{
    if (native.isEmpty())
        return english;
    return english + QStringLiteral(" [%1]").arg(native);
}

// The file names territories by Qt's enumerator identifiers ("SouthAfrica"); readers get Qt's own
// name of the territory the code gives, and the file's text only where Qt knows no territory.
QString territoryName(const QString& code, const QString& fileName)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(code.section(QLatin1Char('_'), -1));
    return territory == QLocale::AnyTerritory ? fileName : QLocale::territoryToString(territory);
}

struct TerritoryEntry
{
    QString text;
    QString code;
};

struct LanguageBlock
{
    QString text;
    QList<TerritoryEntry> territories;
};

} // namespace

QStringList LocaleLists::territoriesOf(int language) const
{
    return territories.value(language);
}

QString LocaleLists::codeAt(int language, int territory) const
{
    return codes.value({language, territory});
}

QPair<int, int> LocaleLists::positionOf(const QString& code) const
{
    // QMap iterates its keys in ascending order, so the first match is the lowest position.
    for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
        if (it.value() == code)
            return it.key();
    }
    return {0, 0};
}

PrinterLocaleTable& PrinterLocaleTable::instance()
{
    static PrinterLocaleTable table;
    return table;
}

void PrinterLocaleTable::buildLocaleTable(int printerType)
{
    const bool offersLocales = printerType == static_cast<int>(PrinterTypes::Halvar)
                               || printerType == static_cast<int>(PrinterTypes::Merrin);
    m_sourceKey = offersLocales ? HalvarMerrinSource : NoSource;
    // Each source is read once per run; later projects only switch the key.
    if (m_lists.contains(m_sourceKey))
        return;
    const QList<QStringList> records = readLocaleFile(m_sourceKey);
    m_records.insert(m_sourceKey, records);
    m_lists.insert(m_sourceKey, listsFromRecords(records, m_readersLocale));
}

void PrinterLocaleTable::setReadersLocale(const QLocale& locale)
{
    if (locale == m_readersLocale)
        return;
    m_readersLocale = locale;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        m_lists.insert(it.key(), listsFromRecords(it.value(), m_readersLocale));
    emit listsReordered();
}

QList<QStringList> PrinterLocaleTable::readLocaleFile(int sourceKey)
{
    QList<QStringList> records;
    const QString path = resourcePaths().value(sourceKey);
    // No source has no path; QFile would warn about opening an empty name.
    if (path.isEmpty())
        return records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return records;

    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd())
        records.append(stream.readLine().split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive));
    file.close();
    return records;
}

LocaleLists PrinterLocaleTable::listsFromRecords(const QList<QStringList>& records, const QLocale& readersLocale)
{
    QList<LanguageBlock> blocks;
    QString previousPart;
    for (const QStringList& record : records) {
        // A short line (an empty one included) names no locale, so it adds no entry.
        if (record.size() < FieldCount)
            continue;
        const QString& code = record.at(Code);
        const QString part = code.section(QLatin1Char('_'), 0, 0);
        if (blocks.isEmpty() || part != previousPart) {
            previousPart = part;
            blocks.append({displayText(record.at(Language), record.at(NativeLanguage)), {}});
        }
        blocks.last().territories.append(
            {displayText(territoryName(code, record.at(Territory)), record.at(NativeTerritory)), code});
    }

    // Shown in the reader's order; the codes stay with their entries, so stored locales are unchanged.
    QCollator collator{readersLocale};
    collator.setNumericMode(true);
    const auto byText = [&collator](const auto& left, const auto& right) {
        return collator.compare(left.text, right.text) < 0;
    };
    std::stable_sort(blocks.begin(), blocks.end(), byText);

    LocaleLists lists;
    for (LanguageBlock& block : blocks) {
        std::stable_sort(block.territories.begin(), block.territories.end(), byText);
        const int language = lists.languages.size();
        lists.languages.append(block.text);
        QStringList& territories = lists.territories[language];
        for (const TerritoryEntry& entry : std::as_const(block.territories)) {
            lists.codes.insert({language, territories.size()}, entry.code);
            territories.append(entry.text);
        }
    }
    return lists;
}

const LocaleLists& PrinterLocaleTable::currentLists() const
{
    static const LocaleLists empty;
    const auto it = m_lists.constFind(m_sourceKey);
    return it == m_lists.cend() ? empty : it.value();
}
