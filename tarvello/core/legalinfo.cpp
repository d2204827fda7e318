#include "legalinfo.h"

#include <QFile>

#include <archive.h>
#include <zint.h>

namespace {

QString link(const QString &target)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target, target);
}

QString ofl()
{
    return QStringLiteral("SIL Open Font License 1.1");
}

} // namespace

LegalInfo::LegalInfo(QObject *parent)
    : QAbstractListModel(parent)
    , m_entries{{
          {QStringLiteral("Qt"), QStringLiteral(QT_VERSION_STR), QStringLiteral("LGPL 3"),
           QStringLiteral("https://www.qt.io/"), QStringLiteral("LGPL_V3.html")},
          {QStringLiteral("libarchive"), QStringLiteral(ARCHIVE_VERSION_ONLY_STRING),
           QStringLiteral("libarchive License"), QStringLiteral("https://www.libarchive.org/"),
           QStringLiteral("libarchive.html")},
          // zint's headers carry no version macro on every distribution; the library knows its own.
          {QStringLiteral("zint"), zintVersionText(ZBarcode_Version()), QStringLiteral("zint License"),
           QStringLiteral("https://www.zint.org.uk/"), QStringLiteral("zint.html")},
          {QStringLiteral("libpng"), QStringLiteral("1.6.41"), QStringLiteral("libpng License"),
           QStringLiteral("http://www.libpng.org/pub/png/libpng.html"), QStringLiteral("libpng.html")},
          {QStringLiteral("zlib"), QStringLiteral("1.3"), QStringLiteral("zlib License"),
           QStringLiteral("https://zlib.net/"), QStringLiteral("zlib.html")},
          {QStringLiteral("openssl"), QStringLiteral("3.0.12"), QStringLiteral("Apache License v2"),
           QStringLiteral("https://www.openssl.org/"), QStringLiteral("APACHE_2.0.html")},
          {QStringLiteral("php"), QStringLiteral("7.4.9"), QStringLiteral("PHP License V3.01"),
           QStringLiteral("https://www.php.net/"), QStringLiteral("php.html")},
          // Debian's Noto files are published under the Open Font License, not the Apache licence.
          {QStringLiteral("Noto Fonts"), QString(), ofl(), QString(), QStringLiteral("Noto.html")},
          // The built-in outline fonts; Arimo, Cousine and Tinos come with Noto and share its page.
          {QStringLiteral("Croscore Fonts"), QString(), ofl(), QString(), QStringLiteral("Noto.html")},
          {QStringLiteral("DejaVu Fonts"), QStringLiteral("2.37"), QStringLiteral("Bitstream Vera License"),
           QStringLiteral("https://dejavu-fonts.github.io/"), QStringLiteral("DejaVu.html")},
          {QStringLiteral("Liberation Fonts"), QStringLiteral("2.1.5"), ofl(),
           QStringLiteral("https://github.com/liberationfonts/liberation-fonts"), QStringLiteral("Liberation.html")},
          {QStringLiteral("GNU FreeFont"), QStringLiteral("20120503"), QStringLiteral("GPL 3 with font exception"),
           QStringLiteral("https://www.gnu.org/software/freefont/"), QStringLiteral("FreeFont.html")},
          {QStringLiteral("Go Fonts"), QStringLiteral("20170330"), QStringLiteral("BSD 3-Clause License"),
           QStringLiteral("https://go.dev/blog/go-fonts"), QStringLiteral("GoFonts.html")},
          {QStringLiteral("Hack"), QStringLiteral("3.003"), QStringLiteral("MIT License and Bitstream Vera License"),
           QStringLiteral("https://sourcefoundry.org/hack/"), QStringLiteral("Hack.html")},
          {QStringLiteral("Carlito"), QStringLiteral("20220224"), ofl(),
           QStringLiteral("https://github.com/googlefonts/carlito"), QStringLiteral("Crosextra.html")},
          {QStringLiteral("Caladea"), QStringLiteral("20200211"), ofl(),
           QStringLiteral("https://github.com/huertatipografica/Caladea"), QStringLiteral("Crosextra.html")},
      }}
{
}

int LegalInfo::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, or views would nest the list in itself.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant LegalInfo::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();

    const LegalInfoEntry &entry = m_entries[size_t(index.row())];
    switch (role) {
    case NameRole:
        return entry.name;
    case VersionRole:
        return entry.version;
    case LicenceRole:
        return link(entry.licenceName);
    case UrlRole:
        return entry.url.isEmpty() ? QString() : link(entry.url);
    case LicenceDetailsRole: {
        QFile file(QStringLiteral(":/licences/licences/%1").arg(entry.licenceFile));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LegalInfo::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {NameRole, QByteArrayLiteral("name")},
        {VersionRole, QByteArrayLiteral("version")},
        {LicenceRole, QByteArrayLiteral("licence")},
        {LicenceDetailsRole, QByteArrayLiteral("licenceDetails")},
        {UrlRole, QByteArrayLiteral("url")},
    };
    return names;
}

QString LegalInfo::zintVersionText(int versionNumber)
{
    const int major = versionNumber / 10000;
    const int minor = versionNumber / 100 % 100;
    const int rest = versionNumber % 100;
    // A development build packs release * 10 + build, and its build number is 9.
    if (rest >= 9)
        return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(rest / 10).arg(rest % 10);
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(rest);
}
