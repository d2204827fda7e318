// The components the program is built with, their versions and licences, for the about dialog.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <array>

struct LegalInfoEntry
{
    QString name;
    QString version;
    QString licenceName;
    QString url;
    QString licenceFile;
};

class LegalInfo : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole,
        VersionRole,
        LicenceRole,
        LicenceDetailsRole,
        UrlRole
    };

    explicit LegalInfo(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Dotted text of a ZBarcode_Version() number; development builds carry a fourth part.
    static QString zintVersionText(int versionNumber);

private:
    std::array<LegalInfoEntry, 16> m_entries;
};
