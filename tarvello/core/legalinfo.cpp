/*
 * Serves a fixed table of bundled components to views as a flat, read-only list model, one row per
 * component and one role per field. The table is filled at construction, except for the PHP
 * version, which needs a running interpreter. queryInterpreterVersion starts that process at most
 * once, and its finished signal leads to takeInterpreterAnswer, which checks the output, writes it
 * into the PHP row and tells the views. Until then, or if the interpreter is absent, slow or
 * answers oddly, the version in that row stays empty.
 */
#include "legalinfo.h"

#include "componentversions.h"
#include "corefilehelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Position of the PHP entry in the constructor's table, counted from 0. Adding, removing or moving
// an entry above it means changing this number too, or the interpreter's version lands on another
// component.
constexpr int phpRow = 6;
// An interpreter that has not answered by then is not waited for any longer.
constexpr int interpreterTimeoutMs = 5000;

// Uses the same text as link target and as visible label. Both values go into one arg() call, so a
// percent sign inside the target is not taken for a placeholder.
QString link(const QString &target)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target, target);
}

QString ofl()
{
    return QStringLiteral("SIL Open Font License 1.1");
}

} // namespace

// The number of entries has to fit the array size declared in the header: too many do not compile,
// while too few leave blank rows at the end of the list.
LegalInfo::LegalInfo(QObject *parent)
    : QAbstractListModel(parent)
    , m_entries{{
          {QStringLiteral("Qt"), ComponentVersions::qt(), QStringLiteral("LGPL 3"),
           QStringLiteral("https://www.qt.io/"), QStringLiteral("LGPL_V3.html")},
          {QStringLiteral("libarchive"), ComponentVersions::libarchive(),
           QStringLiteral("libarchive License"), QStringLiteral("https://www.libarchive.org/"),
           QStringLiteral("libarchive.html")},
          {QStringLiteral("zint"), ComponentVersions::zint(), QStringLiteral("zint License"),
           QStringLiteral("https://www.zint.org.uk/"), QStringLiteral("zint.html")},
          {QStringLiteral("libpng"), ComponentVersions::libpng(), QStringLiteral("libpng License"),
           QStringLiteral("http://www.libpng.org/pub/png/libpng.html"), QStringLiteral("libpng.html")},
          {QStringLiteral("zlib"), ComponentVersions::zlib(), QStringLiteral("zlib License"),
           QStringLiteral("https://zlib.net/"), QStringLiteral("zlib.html")},
          {QStringLiteral("openssl"), ComponentVersions::openssl(), QStringLiteral("Apache License v2"),
           QStringLiteral("https://www.openssl.org/"), QStringLiteral("APACHE_2.0.html")},
          // Known once the interpreter has been asked.
          {QStringLiteral("php"), QString(), QStringLiteral("PHP License V3.01"),
           QStringLiteral("https://www.php.net/"), QStringLiteral("php.html")},
          // Debian's Noto files are published under the Open Font License, not the Apache licence.
          {QStringLiteral("Noto Fonts"), QString(), ofl(), QString(), QStringLiteral("Noto.html")},
          // The built-in outline fonts; Arimo, Cousine and Tinos come with Noto and share its page.
          {QStringLiteral("Croscore Fonts"), QString(), ofl(), QString(), QStringLiteral("Noto.html")},
          {QStringLiteral("DejaVu Fonts"), QStringLiteral(TARVELLO_FONT_RELEASE_DEJAVU), QStringLiteral("Bitstream Vera License"),
           QStringLiteral("https://dejavu-fonts.github.io/"), QStringLiteral("DejaVu.html")},
          {QStringLiteral("Liberation Fonts"), QStringLiteral(TARVELLO_FONT_RELEASE_LIBERATION), ofl(),
           QStringLiteral("https://github.com/liberationfonts/liberation-fonts"), QStringLiteral("Liberation.html")},
          {QStringLiteral("GNU FreeFont"), QStringLiteral(TARVELLO_FONT_RELEASE_FREEFONT), QStringLiteral("GPL 3 with font exception"),
           QStringLiteral("https://www.gnu.org/software/freefont/"), QStringLiteral("FreeFont.html")},
          {QStringLiteral("Go Fonts"), QStringLiteral(TARVELLO_FONT_RELEASE_GO), QStringLiteral("BSD 3-Clause License"),
           QStringLiteral("https://go.dev/blog/go-fonts"), QStringLiteral("GoFonts.html")},
          {QStringLiteral("Hack"), QStringLiteral(TARVELLO_FONT_RELEASE_HACK), QStringLiteral("MIT License and Bitstream Vera License"),
           QStringLiteral("https://sourcefoundry.org/hack/"), QStringLiteral("Hack.html")},
          {QStringLiteral("Carlito"), QStringLiteral(TARVELLO_FONT_RELEASE_CARLITO), ofl(),
           QStringLiteral("https://github.com/googlefonts/carlito"), QStringLiteral("Crosextra.html")},
          {QStringLiteral("Caladea"), QStringLiteral(TARVELLO_FONT_RELEASE_CALADEA), ofl(),
           QStringLiteral("https://github.com/huertatipografica/Caladea"), QStringLiteral("Crosextra.html")},
      }}
{
}

// Defaulted here and not in the header, where QProcess is only forward-declared: destroying the
// unique_ptr needs the complete type.
LegalInfo::~LegalInfo() = default;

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
        // The link target is the licence's name, not an address: "LGPL 3" becomes an anchor whose
        // href is "LGPL 3". Whatever handles the click receives that name.
        return link(entry.licenceName);
    case UrlRole:
        return entry.url.isEmpty() ? QString() : link(entry.url);
    case LicenceDetailsRole: {
        // The page is read from the program's resources at each request and not cached. A page
        // that cannot be opened yields an empty text.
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
    // These names are what QML delegates bind to, so renaming one breaks the delegates that use
    // it.
    static const QHash<int, QByteArray> names{
        {NameRole, QByteArrayLiteral("name")},
        {VersionRole, QByteArrayLiteral("version")},
        {LicenceRole, QByteArrayLiteral("licence")},
        {LicenceDetailsRole, QByteArrayLiteral("licenceDetails")},
        {UrlRole, QByteArrayLiteral("url")},
    };
    return names;
}

void LegalInfo::queryInterpreterVersion()
{
    // The process object doubles as the "already asked" mark. It is kept after the answer, so
    // showing the dialog again starts nothing.
    if (m_interpreterQuery)
        return;
    const QString interpreter =
        m_phpInterpreterSet ? m_phpInterpreter : phpInterpreterPath(QCoreApplication::applicationDirPath());
    m_interpreterQuery = std::make_unique<QProcess>();
    // With no interpreter found the mark is already set, so later calls do not search again.
    if (interpreter.isEmpty())
        return;
    connect(m_interpreterQuery.get(), &QProcess::finished, this, &LegalInfo::takeInterpreterAnswer);
    // A killed process counts as crashed, which takeInterpreterAnswer discards. The process is the
    // timer's context object, so the timer cannot fire on one that has been destroyed.
    QTimer::singleShot(interpreterTimeoutMs, m_interpreterQuery.get(), [query = m_interpreterQuery.get()] {
        query->kill();
    });
    // Without its settings file, whose warnings would mix with the answer.
    m_interpreterQuery->start(interpreter, {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("echo PHP_VERSION;")});
}

void LegalInfo::setPhpInterpreter(const QString &path)
{
    m_phpInterpreter = path;
    // Kept apart from the path because an empty path is a valid choice: it stands for "no
    // interpreter" instead of falling back to the program's own. Has an effect only before the
    // first query.
    m_phpInterpreterSet = true;
}

void LegalInfo::takeInterpreterAnswer()
{
    if (m_interpreterQuery->exitStatus() != QProcess::NormalExit || m_interpreterQuery->exitCode() != 0)
        return;
    const QString answer = QString::fromLatin1(m_interpreterQuery->readAllStandardOutput()).trimmed();
    // Only a version is shown; anything else the program may have printed is not.
    static const QRegularExpression versionPattern(QStringLiteral("^\\d+(\\.\\d+){1,3}[0-9A-Za-z.+~-]{0,20}$"));
    // "8.2.10" and "7.4.3-4ubuntu2" pass; a lone "8" does not, since at least one dotted part is
    // required, nor does a warning text.
    if (!versionPattern.match(answer).hasMatch())
        return;
    m_entries[phpRow].version = answer;
    const QModelIndex row = index(phpRow, 0);
    // Naming the role lets views refresh the version alone, without reading the licence page
    // again.
    emit dataChanged(row, row, {VersionRole});
}
