// A library holding a staging folder that a crashed import may have left, laid out from the input, then
// mended as the program does at start. Nothing outside the library (the working folder included) may
// change, and a library whose records recovery refuses may not change at all.
//
// Input: a flags byte, then sections separated by NUL bytes. The first section is the journal's bytes;
// every further one lays one entry: a byte choosing its folder (bit 0x80: a link), its name up to a line
// break, then a file's bytes or, for a link, the name of its target in the folder outside the library.
#include "fuzzsupport.h"

#include "corefilehelpers.h"
#include "stagedimport.h"
#include "support/treesnapshot.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QScopeGuard>

namespace {

constexpr char JournalFile = 0x01;   // the first section is written as the journal
constexpr char DoneMarker = 0x02;    // a marker of a finished import beside it
constexpr char JournalIsLink = 0x04; // the journal is a link to a file outside holding the section
constexpr char NoControl = 0x08;     // the staging folder has no control folder
constexpr char LinkEntry = char(0x80);

const QString Staging = QStringLiteral("library/.import-fuzz");
// Where an entry may be laid, relative to the scratch root.
const QStringList Places = {QStringLiteral("library"),
                            QStringLiteral("library/Fonts"),
                            QStringLiteral("library/Images"),
                            Staging,
                            Staging + QStringLiteral("/Fonts"),
                            Staging + QStringLiteral("/.replaced"),
                            Staging + QStringLiteral("/.replaced/Fonts"),
                            Staging + QStringLiteral("/.control"),
                            QStringLiteral("outside")};

QString scratchRoot;

void fail(const char* what)
{
    fprintf(stderr, "%s\n", what);
    std::abort();
}

// One plain entry of its folder; the harness itself never lays anything elsewhere.
bool isPlainEntry(const QString& name)
{
    return name.size() <= 64 && isSafeEntryName(name) && !name.contains(u'/') && !name.contains(u'\\')
           && name != u".";
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void layEntry(const QDir& root, const QByteArray& section)
{
    if (section.isEmpty())
        return;
    const QString folder = root.filePath(Places.at(qsizetype(uchar(section.at(0)) & 0x7f) % Places.size()));
    const QByteArray rest = section.mid(1);
    const qsizetype lineEnd = rest.indexOf('\n');
    const QString name = QString::fromUtf8(rest.left(lineEnd < 0 ? rest.size() : lineEnd));
    const QByteArray content = lineEnd < 0 ? QByteArray() : rest.mid(lineEnd + 1);
    if (!isPlainEntry(name))
        return;
    QDir().mkpath(folder);
    // Joined as text: QDir::filePath would take a name beginning with ":" for a resource path.
    const QString path = folder + u'/' + name;
    if (isTakenPath(path))
        return;
    if (section.at(0) & LinkEntry) {
        const QString target = QString::fromUtf8(content);
        QFile::link(root.filePath(isPlainEntry(target) ? QStringLiteral("outside/") + target : QStringLiteral("outside")), path);
    } else {
        write(path, content);
    }
}

QMap<QString, QByteArray> outsideTheLibrary(const QString& root)
{
    QMap<QString, QByteArray> snapshot = snapshotOf(root);
    snapshot.removeIf([](const auto& entry) { return entry.key().startsWith(QStringLiteral("library/")); });
    return snapshot;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    scratchRoot = fuzz::makeFolder(QStringLiteral("importjournal"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char flags = char(data[0]);
    const QList<QByteArray> sections = fuzz::bytes(data + 1, size - 1).split('\0');

    // Links are removed, never followed, so a link laid by the last input reaches nothing here.
    QDir(scratchRoot).removeRecursively();
    const QDir root(scratchRoot);
    root.mkpath(QStringLiteral("library/Fonts"));
    root.mkpath(QStringLiteral("outside"));
    // A path that escapes to the working folder lands outside the library too; the runner's own relative
    // paths get their working folder back at the end.
    const QString workingFolder = QDir::currentPath();
    const auto restore = qScopeGuard([&workingFolder] { QDir::setCurrent(workingFolder); });
    QDir::setCurrent(root.filePath(QStringLiteral("outside")));
    write(root.filePath(QStringLiteral("library/first.pro")), "the library's project");
    write(root.filePath(QStringLiteral("library/Fonts/f.ttf")), "the library's font");
    write(root.filePath(QStringLiteral("outside/secret.txt")), "a file outside the library");
    root.mkpath(Staging);
    if (!(flags & NoControl))
        root.mkpath(Staging + QStringLiteral("/.control"));
    const QString journal = root.filePath(Staging + QStringLiteral("/.control/journal"));
    if ((flags & JournalFile) && !(flags & NoControl)) {
        if (flags & JournalIsLink) {
            write(root.filePath(QStringLiteral("outside/journal")), sections.at(0));
            QFile::link(root.filePath(QStringLiteral("outside/journal")), journal);
        } else {
            write(journal, sections.at(0));
        }
    }
    if ((flags & DoneMarker) && !(flags & NoControl))
        write(root.filePath(Staging + QStringLiteral("/.control/done")), QByteArray());
    for (qsizetype i = 1; i < sections.size(); ++i)
        layEntry(root, sections.at(i));

    const QMap<QString, QByteArray> outside = outsideTheLibrary(scratchRoot);
    const QMap<QString, QByteArray> library = snapshotOf(root.filePath(QStringLiteral("library")));
    const bool mended = StagedImport::recover(root.filePath(QStringLiteral("library")));
    if (outsideTheLibrary(scratchRoot) != outside)
        fail("recovery changed something outside the library");
    if (!mended && snapshotOf(root.filePath(QStringLiteral("library"))) != library)
        fail("recovery refused the records yet changed the library");
    return 0;
}
