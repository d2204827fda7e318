// The components the program is built with, their versions and licences, for the about dialog.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <array>
#include <memory>

class QProcess;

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
    ~LegalInfo() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Asks the PHP interpreter the program runs scripts with for its version, once and without
    // waiting; its row changes when the answer comes. Called when the about dialog is shown, so
    // that starting the program runs no interpreter.
    Q_INVOKABLE void queryInterpreterVersion();

    // Seam for tests: the interpreter asked instead of the program's own.
    void setPhpInterpreter(const QString &path);

private:
    void takeInterpreterAnswer();

    std::array<LegalInfoEntry, 16> m_entries;
    std::unique_ptr<QProcess> m_interpreterQuery;
    QString m_phpInterpreter;
    bool m_phpInterpreterSet = false;
};
