#include "fontdatabase.h"

#include "fontfilerenamer.h"
#include "project/filelookup.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QThread>

#include <optional>
#include <set>

namespace {

// The style of the face the file itself holds. The platform lists every style of the family,
// from every file registered under that family and from the system's own fonts, so the family's
// last style may be another file's face. The last style stays the answer when the file's own
// style is not among them (or the family has only one).
QString ownStyle(const QByteArray& content, const QStringList& familyStyles)
{
    if (familyStyles.size() > 1) {
        const QRawFont face(content, 12);
        if (face.isValid() && familyStyles.contains(face.styleName()))
            return face.styleName();
    }
    return familyStyles.isEmpty() ? QString() : familyStyles.last();
}

// A bitmap font draws only its own glyphs: a character it lacks prints as its default glyph in
// its own cell, never as a glyph of another font at another size.
QFont fontOf(const QString& family, const QString& styleName, bool matrix)
{
    QFont font(family, -1, -1, false);
    font.setStyleName(styleName);
    font.setStyleStrategy(matrix ? QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging) : QFont::NoAntialias);
    return font;
}

void removeApplicationFont(int applicationFontId)
{
    // Once the application has ended nothing draws any more; Qt's font database is the main thread's.
    QCoreApplication* application = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication*>(application))
        return;
    if (QThread::currentThread() == application->thread())
        QFontDatabase::removeApplicationFont(applicationFontId);
    else
        QMetaObject::invokeMethod(
            application, [applicationFontId] { QFontDatabase::removeApplicationFont(applicationFontId); },
            Qt::QueuedConnection);
}

struct Registration
{
    int applicationFontId = -1;
    QString family;
};

// The font handed to Qt under the private family name. A file the rewriter cannot give that name keeps
// its own family only while no other font has it: another file's glyphs would stand in for its own.
std::optional<Registration> registerFont(const QByteArray& content, const QByteArray& privateFamily)
{
    const QByteArray renamed = FontFileRenamer::renamed(content, privateFamily);
    const QStringList taken = renamed.isEmpty() ? QFontDatabase::families() : QStringList();
    const int applicationFontId = QFontDatabase::addApplicationFontFromData(renamed.isEmpty() ? content : renamed);
    if (applicationFontId < 0)
        return std::nullopt;
    const QString family = QFontDatabase::applicationFontFamilies(applicationFontId).value(0);
    if (family.isEmpty() || taken.contains(family, Qt::CaseInsensitive)) {
        removeApplicationFont(applicationFontId);
        return std::nullopt;
    }
    return Registration{applicationFontId, family};
}

} // namespace

FontDataBase* FontDataBase::instance()
{
    static FontDataBase database;
    return &database;
}

int FontDataBase::setupFont(QString path)
{
    const std::lock_guard lock(m_mutex);
    return setupFontLocked(std::move(path));
}

int FontDataBase::useFont(QString path, int released)
{
    const std::lock_guard lock(m_mutex);
    const int fontId = setupFontLocked(std::move(path));
    if (const auto found = m_fonts.find(fontId); found != m_fonts.end())
        ++m_holders[found->second.applicationFontId];
    if (const auto found = m_fonts.find(released); found != m_fonts.end())
        --m_holders[found->second.applicationFontId];
    return fontId;
}

int FontDataBase::registeredFont(QString path) const
{
    if (path.isEmpty())
        return -1;
    path = resolvedPath(std::move(path));
    const QByteArray stamp = FileLookup::fileStamp(path);
    const std::lock_guard lock(m_mutex);
    return recordOfLocked(path, stamp);
}

void FontDataBase::release(int fontId)
{
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_fonts.find(fontId); found != m_fonts.end())
        --m_holders[found->second.applicationFontId];
}

QByteArray FontDataBase::fileSource(const QString& path)
{
    return FileLookup::fileSource(path);
}

void FontDataBase::releaseUnheldLocked()
{
    // Only what texts held and let go: a registration only asked about (a validation) stays.
    std::set<int> unheld;
    for (const auto& [applicationFontId, holders] : m_holders) {
        if (holders <= 0)
            unheld.insert(applicationFontId);
    }
    if (unheld.empty())
        return;
    std::erase_if(m_fonts, [&unheld](const auto& record) { return unheld.contains(record.second.applicationFontId); });
    for (const int applicationFontId : unheld) {
        m_holders.erase(applicationFontId);
        removeApplicationFont(applicationFontId);
    }
}

QString FontDataBase::resolvedPath(QString path)
{
    // Built-in fonts are never links, and asking the resource tree costs a walk of it.
    if (!path.startsWith(QLatin1Char(':')) && QFileInfo(path).isSymLink())
        return QFile::symLinkTarget(path);
    return path;
}

int FontDataBase::recordOfLocked(const QString& path, const QByteArray& stamp) const
{
    // A file replaced since its registration is another font.
    for (auto record = m_fonts.rbegin(); record != m_fonts.rend(); ++record) {
        if (record->second.path != path)
            continue;
        return record->second.stamp == stamp ? record->first : -1;
    }
    return -1;
}

int FontDataBase::setupFontLocked(QString path)
{
    // A text whose font was not found asks with no path: there is no file to open.
    if (path.isEmpty())
        return -1;
    path = resolvedPath(std::move(path));

    // The newest record of the path answers while the file is the one it registered; a file
    // replaced since is registered anew.
    const QByteArray stamp = FileLookup::fileStamp(path);
    if (const int known = recordOfLocked(path, stamp); known >= 0)
        return known;

    // Qt reads a font added by its file name again whenever it draws with it afresh, so a file
    // replaced or removed later would change what the registered font draws: its bytes are
    // handed over instead, under a family name of their own.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray content = file.readAll();
    // Case-sensitive and after the first dot: "Font.5x5.pcf" and "Font_5x5.PCF" are not bitmap fonts.
    const QString suffix = QFileInfo(path).completeSuffix();
    const bool matrix = suffix == QLatin1String("bdf") || suffix == QLatin1String("pcf");
    const QByteArray contentKey = QCryptographicHash::hash(content, QCryptographicHash::Sha256) + char(matrix);

    // A file renamed, linked again or given other rights draws what it drew: one registration serves.
    for (const auto& [id, known] : m_fonts) {
        if (known.contentKey != contentKey)
            continue;
        FontDefinition definition = known;
        definition.path = path;
        definition.stamp = stamp;
        m_fonts.emplace(++m_lastFontId, std::move(definition));
        return m_lastFontId;
    }
    releaseUnheldLocked();

    const std::optional<Registration> registration
        = registerFont(content, "Tessen Font " + QByteArray::number(m_lastFontId + 1));
    if (!registration)
        return -1;
    FontDefinition definition;
    definition.path = path;
    definition.stamp = stamp;
    definition.contentKey = contentKey;
    definition.applicationFontId = registration->applicationFontId;
    definition.family = registration->family;
    definition.styleName = ownStyle(content, QFontDatabase::styles(definition.family));
    definition.matrix = matrix;
    definition.spaceWidth = QFontMetrics(fontOf(definition.family, definition.styleName, definition.matrix))
                                .horizontalAdvance(QLatin1Char(' '));

    m_fonts.emplace(++m_lastFontId, std::move(definition));
    return m_lastFontId;
}

QFont FontDataBase::getFont(int fontId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_fonts.find(fontId);
    return found == m_fonts.end() ? QFont() : fontOf(found->second.family, found->second.styleName, found->second.matrix);
}

int FontDataBase::spaceWidth(int fontId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_fonts.find(fontId);
    return found == m_fonts.end() ? -1 : found->second.spaceWidth;
}

bool FontDataBase::isMatrix(int fontId) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_fonts.find(fontId);
    return found != m_fonts.end() && found->second.matrix;
}

QString FontDataBase::findFontFile(const QString& fontsFolder, const QString& name)
{
    // Every text object asks at load and at each validation; the walks are remembered.
    CachedFileLookup& files = instance()->m_fontFiles;
    const QString inFolder = files.find(fontsFolder, name);
    if (!inFolder.isEmpty())
        return inFolder;
    return files.find(QStringLiteral(":/"), name);
}

QString FontDataBase::defaultFontFile(int projectHeight)
{
    if (projectHeight <= 6)
        return QStringLiteral("Font_5x5.pcf");
    if (projectHeight <= 11)
        return QStringLiteral("Font_7x5.pcf");
    if (projectHeight <= 15)
        return QStringLiteral("Font_12x7.pcf");
    if (projectHeight <= 31)
        return QStringLiteral("Font_16x10.pcf");
    return QStringLiteral("Font_32x24.pcf");
}
