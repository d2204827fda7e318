// The versions of the components the program runs with, each asked of the component itself where
// it can be; texts of the form "1.6.39", empty when neither the running copy nor the build knows one.
#pragma once

#include <QString>

namespace ComponentVersions {

QString qt();
QString libarchive();
QString zint();
// libpng, zlib and OpenSSL are not linked by the program: the copies that Qt and the other
// libraries loaded into the process answer, else the build's headers tell.
QString libpng();
QString zlib();
QString openssl();

// Dotted text of a ZBarcode_Version() number; development builds carry a fourth part.
QString zintText(int versionNumber);
// Dotted text of numbers packed with `factor` per part, major part first ("xyyzz" for libpng, factor 100).
QString packedText(unsigned long versionNumber, unsigned long factor, int parts);

} // namespace ComponentVersions
