#pragma once
// The locales a printer model offers: languages, their territories and the locale codes.

#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

struct LocaleLists
{
    QStringList languages;
    QMap<int, QStringList> territories;
    QMap<QPair<int, int>, QString> codes;

    QStringList territoriesOf(int language) const;
    QString codeAt(int language, int territory) const;
    QPair<int, int> positionOf(const QString& code) const;
};

class PrinterLocaleTable : public QObject
{
    Q_OBJECT

public:
    static PrinterLocaleTable& instance();

    void buildLocaleTable(int printerType);
    static QList<QStringList> readLocaleFile(int sourceKey);
    // The lists of one source's records, blocks recognised by consecutive language parts, in the
    // order a reader of the given locale looks them up.
    static LocaleLists listsFromRecords(const QList<QStringList>& records, const QLocale& readersLocale);

    const LocaleLists& currentLists() const;

    // The interface language, whose readers' order the lists follow; the lists read so far are sorted again.
    void setReadersLocale(const QLocale& locale);
    QLocale readersLocale() const { return m_readersLocale; }

    PrinterLocaleTable(const PrinterLocaleTable&) = delete;
    PrinterLocaleTable& operator=(const PrinterLocaleTable&) = delete;

signals:
    // The lists hold the same entries at new positions.
    void listsReordered();

private:
    PrinterLocaleTable() = default;

    int m_sourceKey = 0;
    QLocale m_readersLocale;
    QMap<int, QList<QStringList>> m_records;
    QMap<int, LocaleLists> m_lists;
};
