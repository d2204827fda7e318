#pragma once
// The locales a printer model offers: languages, their territories and the locale codes.

#include <QList>
#include <QMap>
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

class PrinterLocaleTable
{
public:
    static PrinterLocaleTable& instance();

    void buildLocaleTable(int printerType);
    static QList<QStringList> readLocaleFile(int sourceKey);
    // The lists of one source's records, blocks recognised by consecutive language parts.
    static LocaleLists listsFromRecords(const QList<QStringList>& records);

    const LocaleLists& currentLists() const;

    PrinterLocaleTable(const PrinterLocaleTable&) = delete;
    PrinterLocaleTable& operator=(const PrinterLocaleTable&) = delete;

private:
    PrinterLocaleTable() = default;

    int m_sourceKey = 0;
    QMap<int, LocaleLists> m_lists;
};
