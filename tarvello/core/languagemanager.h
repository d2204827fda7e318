// Lists the built-in translation catalogues, installs the chosen one and has the QML engine retranslate.
#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QQmlEngine;

class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int indexLanguage READ indexLanguage WRITE setIndexLanguage NOTIFY indexLanguageChanged FINAL)
    Q_PROPERTY(QStringList languages READ languages CONSTANT FINAL)

public:
    explicit LanguageManager(QObject* parent = nullptr);

    int indexLanguage() const { return m_indexLanguage; }
    void setIndexLanguage(int index);
    // Native language names, in the catalogue map's order.
    QStringList languages() const { return m_catalogues.keys(); }

    // Stores the engine (not owned) and installs the stored language.
    void setEngine(QQmlEngine* engine);
    void loadLanguage();
    void saveLanguage();
    void loadTranslation(const QString& fileName);
    void scanLanguages();

    QLocale::Language installedLanguage() const { return m_installedLanguage; }

signals:
    void indexLanguageChanged(int newIndex);

private:
    QString storedOrDefaultFileName() const;

    int m_indexLanguage = 0;
    int m_pendingIndex = 0;
    QLocale::Language m_installedLanguage = QLocale::AnyLanguage;
    QPointer<QQmlEngine> m_engine;
    QMap<QString, QString> m_catalogues;
    QTranslator m_translator;
};
