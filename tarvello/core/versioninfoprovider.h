// The program's version texts for the welcome page and the about dialog.
#pragma once

#include <QObject>
#include <QString>

class VersionInfoProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString buildDateTime READ buildDateTime CONSTANT)
    Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)

public:
    explicit VersionInfoProvider(QObject *parent = nullptr);

    QString version() const;
    // yyyyMMdd.hhmmss, UTC.
    QString buildDateTime() const;
    QString qtVersion() const;
};
