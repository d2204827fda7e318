#include "versioninfoprovider.h"

#include <QtGlobal>

// Both come from the build (tarvello/core/CMakeLists.txt), so a release never carries stale texts.
#ifndef TARVELLO_VERSION_TEXT
#error "TARVELLO_VERSION_TEXT is set by the build"
#endif
#ifndef TARVELLO_BUILD_DATE_TIME
#error "TARVELLO_BUILD_DATE_TIME is set by the build"
#endif

VersionInfoProvider::VersionInfoProvider(QObject *parent)
    : QObject(parent)
{
}

QString VersionInfoProvider::version() const
{
    return QStringLiteral(TARVELLO_VERSION_TEXT);
}

QString VersionInfoProvider::buildDateTime() const
{
    return QStringLiteral(TARVELLO_BUILD_DATE_TIME);
}

QString VersionInfoProvider::qtVersion() const
{
    return QStringLiteral(QT_VERSION_STR);
}
