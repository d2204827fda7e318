#pragma once
// What a Qt Quick Test binary prepares as the program does: a settings store of its own, the
// control style, the module import path and, where texts are checked, the English catalogue.

#include "bareidwarnings.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>

class QuickTestEnvironment
{
public:
    enum class Style { Default, Program };
    enum class Language { Ids, English };

    // Before any engine exists, as in the program's main function.
    void prepareApplication(const QString& testName, Style style, Language language)
    {
        QCoreApplication::setOrganizationName(QStringLiteral("TarvelloTests"));
        QCoreApplication::setApplicationName(testName);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        if (style == Style::Program) {
            QQuickStyle::setStyle(QStringLiteral("CustomStyle"));
            QQuickStyle::setFallbackStyle(QStringLiteral("Fusion"));
        }
        if (language == Language::English && m_english.load(QStringLiteral(":/languages/languages/qm/en_US.qm")))
            QCoreApplication::installTranslator(&m_english);
    }

    static void prepareEngine(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        BareIdWarnings::quiet();
    }

private:
    QTemporaryDir m_settingsDir;
    QTranslator m_english;
};
