#include "componentversions.h"

#include <QStringList>
#include <QtGlobal>

#include <archive.h>
#include <zint.h>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

// Set by the build from the headers it found; empty where it found none.
#ifndef TARVELLO_BUILD_LIBPNG_VERSION
#define TARVELLO_BUILD_LIBPNG_VERSION ""
#endif
#ifndef TARVELLO_BUILD_ZLIB_VERSION
#define TARVELLO_BUILD_ZLIB_VERSION ""
#endif
#ifndef TARVELLO_BUILD_OPENSSL_VERSION
#define TARVELLO_BUILD_OPENSSL_VERSION ""
#endif

namespace {

// A function of a library already loaded into the process, never one loaded for the asking.
template<typename Function>
Function loadedFunction(const char* name)
{
#ifdef Q_OS_UNIX
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
#else
    Q_UNUSED(name);
    return nullptr;
#endif
}

QString orBuild(const QString& running, const char* built)
{
    return running.isEmpty() ? QString::fromLatin1(built) : running;
}

} // namespace

namespace ComponentVersions {

QString qt()
{
    return QString::fromLatin1(qVersion());
}

QString libarchive()
{
    return packedText(static_cast<unsigned long>(archive_version_number()), 1000, 3);
}

QString zint()
{
    // zint's headers carry no version macro on every distribution; the library knows its own.
    return zintText(ZBarcode_Version());
}

QString libpng()
{
    using Version = unsigned int (*)();
    const auto version = loadedFunction<Version>("png_access_version_number");
    return orBuild(version ? packedText(version(), 100, 3) : QString(), TARVELLO_BUILD_LIBPNG_VERSION);
}

QString zlib()
{
    using Version = const char* (*)();
    const auto version = loadedFunction<Version>("zlibVersion");
    return orBuild(version ? QString::fromLatin1(version()) : QString(), TARVELLO_BUILD_ZLIB_VERSION);
}

QString openssl()
{
    // 0xMNN00PP0: major, minor and patch of OpenSSL 3.
    using Version = unsigned long (*)();
    const auto version = loadedFunction<Version>("OpenSSL_version_num");
    QString running;
    const unsigned long number = version ? version() : 0;
    // Older releases pack their numbers otherwise.
    if ((number >> 28) >= 3) {
        running = QStringLiteral("%1.%2.%3").arg(number >> 28).arg((number >> 20) & 0xff).arg((number >> 4) & 0xff);
    }
    return orBuild(running, TARVELLO_BUILD_OPENSSL_VERSION);
}

QString zintText(int versionNumber)
{
    const int major = versionNumber / 10000;
    const int minor = versionNumber / 100 % 100;
    const int rest = versionNumber % 100;
    // A development build packs release * 10 + build, and its build number is 9.
    if (rest >= 9)
        return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(rest / 10).arg(rest % 10);
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(rest);
}

QString packedText(unsigned long versionNumber, unsigned long factor, int parts)
{
    QStringList texts;
    for (int i = 0; i < parts; ++i) {
        texts.prepend(QString::number(versionNumber % factor));
        versionNumber /= factor;
    }
    return texts.join(u'.');
}

} // namespace ComponentVersions
