#pragma once
// What every fuzz target shares: a headless Qt application, a quiet message handler and a private folder.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Qt's own warnings (fonts, image formats) would drown the fuzzer's report; fatal messages still abort.
inline void dropMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// Ends the application at exit as a program's main does, before Qt's per-thread data goes: the
// application's end detaches the font engines that process-wide font records still hold.
class ApplicationOwner
{
public:
    explicit ApplicationOwner(QGuiApplication* application)
        : m_application(application)
    {
    }
    ~ApplicationOwner() { delete m_application; }

private:
    QGuiApplication* m_application;
};

// Fonts and pixmaps need a QGuiApplication; one for the whole run.
inline void startApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    static int argc = 1;
    static char name[] = "tessen-fuzz";
    static char* argv[] = {name, nullptr};
    auto* application = new QGuiApplication(argc, argv);
    // Made after the application, so destroyed before the thread data Qt set up for it.
    static thread_local ApplicationOwner owner(application);
    // Settings are read (the package passphrase); never the user's own.
    QCoreApplication::setOrganizationName(QStringLiteral("TessenFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("TessenFuzz"));
}

// A fresh folder below the temporary location, which the fuzz script points at a private one.
inline QString makeFolder(const QString& name)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("tessen-fuzz-%1-%2").arg(name).arg(QCoreApplication::applicationPid()));
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

}
