/*
 * Tests the search for a file by name in a folder tree, both as a direct walk and through
 * CachedFileLookup, which remembers earlier answers. Table rows describe a tree as text; the test
 * functions build it in a temporary folder and compare full paths. Where the tree changes under a
 * filled cache, the direct walk is the reference: the cache must give what FileLookup::find gives
 * at that moment. The helpers before the class set modification times by hand, because several
 * cases turn on whether a change shows in a time stamp.
 */
#include "project/filelookup.h"
#include "project/projectmanager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <thread>

namespace {

// Missing parent folders are made first, so "library/c/d/other.pcf" can be written before
// library/c exists. An existing file is truncated and refilled in place, not replaced by another
// file.
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
}

bool setTimes(const QString& path, const timespec& time)
{
    // One value serves as both access and modification time. The status change time cannot be set
    // this way: the system moves it to the present, so a file given back its old times still
    // differs there.
    const timespec times[2]{time, time};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// As if the folder had not changed for an hour.
bool makeOld(const QString& folder)
{
    // Call this once the folder's entries are complete, since adding or removing an entry moves
    // its modification time to the present again.
    return setTimes(folder, timespec{std::time(nullptr) - 3600, 0});
}

timespec changeTimeOf(const QString& path)
{
    // Zero-filled because the result of stat is not checked: for a path that does not exist yet,
    // such as the target of an "add" row, the returned time is 0.
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // The modification time with its nanoseconds, which setTimes can put back exactly.
    return status.st_mtim;
}

}

// Each case builds a small tree: "library/..." is searched, "outside/..." lies beside it.
// A link is written "path -> target", both relative to the tree's root.
class TestFileLookup : public QObject
{
    Q_OBJECT

private slots:
    void find_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        // Relative to the tree's root like the others; an empty text means that nothing may be
        // found.
        QTest::addColumn<QString>("expected");

        const QStringList none;
        QTest::newRow("missing folder") << QStringList{"library/logo.png"} << none << "nowhere" << "logo.png" << "";
        QTest::newRow("folder that is a file")
            << QStringList{"library/logo.png"} << none << "library/logo.png" << "logo.png" << "";
        QTest::newRow("top level") << QStringList{"library/logo.png"} << none << "library" << "logo.png"
                                   << "library/logo.png";
        QTest::newRow("in a subfolder") << QStringList{"library/a/b/logo.png"} << none << "library" << "logo.png"
                                        << "library/a/b/logo.png";
        QTest::newRow("letter case ignored")
            << QStringList{"library/a/Logo.PNG"} << none << "library" << "logo.png" << "library/a/Logo.PNG";
        QTest::newRow("not found") << QStringList{"library/logo.png"} << none << "library" << "other.png" << "";
        // b is created before a, so creation order cannot give the expected answer by chance.
        QTest::newRow("sorted: first subfolder wins")
            << QStringList{"library/b/logo.png", "library/a/logo.png"} << none << "library" << "logo.png"
            << "library/a/logo.png";
        // A depth-first walk in sorted order would meet a/deep/logo.png first. Expecting
        // z/logo.png requires one level to be searched completely before the next.
        QTest::newRow("shallower file wins")
            << QStringList{"library/a/deep/logo.png", "library/z/logo.png"} << none << "library" << "logo.png"
            << "library/z/logo.png";
        // Creating inner.txt makes library/logo.png a folder, so the name matches but the kind
        // does not.
        QTest::newRow("a folder of that name is no match")
            << QStringList{"library/logo.png/inner.txt"} << none << "library" << "logo.png" << "";

        // The file library/a/logo.png exists, so simply joining folder and name would hit it. The
        // name has to be a single file name, not a path.
        QTest::newRow("path separator") << QStringList{"library/a/logo.png"} << none << "library" << "a/logo.png"
                                        << "";
        QTest::newRow("backslash") << QStringList{"library/a/logo.png"} << none << "library" << "a\\logo.png" << "";
        QTest::newRow("parent folder") << QStringList{"outside/secret.png"} << none << "library/.."
                                       << "../outside/secret.png" << "";
        QTest::newRow("dot dot") << QStringList{"library/x"} << none << "library" << ".." << "";
        // Read as wildcards, the names in this row and the next two would match logo.png. They
        // must be compared literally.
        QTest::newRow("star") << QStringList{"library/logo.png"} << none << "library" << "*.png" << "";
        QTest::newRow("question mark") << QStringList{"library/logo.png"} << none << "library" << "logo.pn?" << "";
        QTest::newRow("bracket") << QStringList{"library/logo.png"} << none << "library" << "[l]ogo.png" << "";
        QTest::newRow("empty name") << QStringList{"library/logo.png"} << none << "library" << "" << "";

        // keep.txt makes the library folder exist before the link is placed in it. The link's own
        // name matches, but its target lies outside the searched folder, so it does not count.
        QTest::newRow("link to a file outside")
            << QStringList{"outside/secret.png", "library/keep.txt"} << QStringList{"library/secret.png -> outside/secret.png"}
            << "library" << "secret.png" << "";
        QTest::newRow("link to a folder outside")
            << QStringList{"outside/secret.png", "library/keep.txt"} << QStringList{"library/escape -> outside"}
            << "library" << "secret.png" << "";
        // The answer is the path of the link itself, not that of the file it points to.
        QTest::newRow("link to a file inside")
            << QStringList{"library/real/logo.png"} << QStringList{"library/alias.png -> library/real/logo.png"}
            << "library" << "alias.png" << "library/alias.png";
        // The name exists nowhere, so the walk cannot stop early at a match and has to cope with
        // the loop.
        QTest::newRow("link back to the folder ends")
            << QStringList{"library/sub/keep.txt"} << QStringList{"library/sub/loop -> library"} << "library"
            << "missing.png" << "";
    }

    void find()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, links);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, expected);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const QString& file : files) {
            const QString path = root.filePath(file);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        for (const QString& link : links) {
            // "library/escape -> outside" splits into the link's place, parts[0], and its target,
            // parts[1]. QFile::link takes the target first.
            const QStringList parts = link.split(QStringLiteral(" -> "));
            QVERIFY(QFile::link(root.filePath(parts[1]), root.filePath(parts[0])));
        }

        // filePath of an empty name gives the root folder itself, so a miss needs its own empty
        // value.
        const QString wanted = expected.isEmpty() ? QString() : root.filePath(expected);
        QCOMPARE(ProjectManager::absolutePath(root.filePath(folder), name), wanted);
        CachedFileLookup cached;
        QCOMPARE(cached.find(root.filePath(folder), name), wanted);
        // Asked again with the tree unchanged, so that an answer kept from the first call is
        // checked too.
        QCOMPARE(cached.find(root.filePath(folder), name), wanted);
    }

    // After each change the remembered walk answers as a fresh one, for a folder last changed long
    // ago (its time stamp moves) and for one changed a moment ago (a change may share its stamp).
    void cachedLookupFollowsChanges_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("name");

        // Both ages run through the same nine changes, giving 18 rows with names such as "old
        // folder: file added".
        for (const bool settled : {true, false}) {
            const char* age = settled ? "old folder" : "fresh folder";
            // Streams the settled column first and returns the row, so each line below only adds
            // the change and the name.
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s: %s", age, what) << settled; };
            row("file added") << "add library/new.pcf" << "new.pcf";
            row("shallower file added") << "add library/deep.pcf" << "deep.pcf";
            row("file removed") << "remove library/a/deep.pcf" << "deep.pcf";
            row("file in a new folder") << "add library/c/d/other.pcf" << "other.pcf";
            row("file replaced by another's copy") << "replace library/top.pcf" << "top.pcf";
            row("folder removed") << "remove library/a" << "deep.pcf";
            row("whole library removed") << "remove library" << "top.pcf";
            // A copy that keeps the times of what it copies, or a clock set back.
            row("file added, folder time set back") << "add library/a/new.pcf, set back" << "new.pcf";
            // "old" and "new" are both three bytes long, so with the time put back neither size
            // nor modification time shows the rewrite.
            row("file rewritten with its size and time") << "rewrite library/top.pcf, set back" << "top.pcf";
        }
    }

    void cachedLookupFollowsChanges()
    {
        QFETCH(bool, settled);
        QFETCH(QString, change);
        QFETCH(QString, name);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString library = root.filePath(QStringLiteral("library"));
        for (const char* file : {"library/top.pcf", "library/a/deep.pcf", "library/b/keep.txt"})
            QVERIFY(writeFile(root.filePath(QLatin1String(file)), "old"));
        if (settled) {
            for (const char* folder : {"library", "library/a", "library/b"})
                QVERIFY(makeOld(root.filePath(QLatin1String(folder))));
        }

        // Taken before the change, for comparison with the rewritten file's stamp at the end.
        const QByteArray stampBefore = FileLookup::fileStamp(root.filePath(QStringLiteral("library/top.pcf")));
        CachedFileLookup cached;
        // Each name also in another letter case: the answers kept for each spelling follow the change alike.
        const auto spellings = [](const QString& name) { return QStringList{name, name.toUpper()}; };
        // Fills the cache before the change. new.pcf and other.pcf do not exist yet, so remembered
        // misses are put to the test as well as remembered hits.
        for (const char* asked : {"top.pcf", "deep.pcf", "new.pcf", "other.pcf"}) {
            for (const QString& spelling : spellings(QLatin1String(asked)))
                QCOMPARE(cached.find(library, spelling), FileLookup::find(library, spelling));
        }

        // "add library/a/new.pcf, set back" gives the verb "add" and the target library/a/new.pcf;
        // the part after the comma is only looked at further down.
        const QString verb = change.section(QLatin1Char(' '), 0, 0);
        const QString target = root.filePath(change.section(QLatin1Char(' '), 1).section(QLatin1Char(','), 0, 0));
        const QString folder = QFileInfo(target).absolutePath();
        // Both times must be read before the change, which may move them. They are used only by
        // the "set back" rows, so a zero time for a missing path does no harm in the others.
        const timespec folderTime = changeTimeOf(folder);
        const timespec fileTime = changeTimeOf(target);
        if (verb == QLatin1String("add")) {
            QVERIFY(writeFile(target, "new"));
        } else if (verb == QLatin1String("remove")) {
            QVERIFY(QFileInfo(target).isDir() ? QDir(target).removeRecursively() : QFile::remove(target));
        } else if (verb == QLatin1String("rewrite")) {
            QVERIFY(writeFile(target, "new"));
        } else {
            // Saved the careful way: written beside and renamed over, as editors and copies do.
            QVERIFY(writeFile(target + QStringLiteral(".part"), "new"));
            // QFile::rename refuses to overwrite an existing file, while the system call replaces
            // the target in one step.
            QVERIFY(::rename(QFile::encodeName(target + QStringLiteral(".part")).constData(),
                             QFile::encodeName(target).constData())
                    == 0);
        }
        if (change.endsWith(QLatin1String("set back"))) {
            // Has to follow the write, which would otherwise move the folder's time again.
            QVERIFY(setTimes(folder, folderTime));
            if (verb == QLatin1String("rewrite"))
                QVERIFY(setTimes(target, fileTime));
        }

        for (const QString& spelling : spellings(name))
            QCOMPARE(cached.find(library, spelling), FileLookup::find(library, spelling));
        if (verb == QLatin1String("rewrite")) {
            // An empty stamp would also differ from the earlier one, so the next check means
            // something only if this one holds.
            QCOMPARE(FileLookup::fileStamp(target).isEmpty(), false);
            QVERIFY(FileLookup::fileStamp(target) != stampBefore);
        }
    }

    // A batch checks each folder once; the change made during it is seen once it ends, by
    // the next batch and by a look-up on another thread meanwhile.
    void batchChecksEachFolderOnce()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString library = root.filePath(QStringLiteral("library"));
        QVERIFY(writeFile(root.filePath(QStringLiteral("library/top.pcf")), "old"));
        // With the folder's time an hour back, adding new.pcf clearly moves it, so the misses
        // inside the batch cannot be blamed on an unchanged stamp.
        QVERIFY(makeOld(library));

        CachedFileLookup cached;
        const QString added = root.filePath(QStringLiteral("library/new.pcf"));
        {
            // The batch lasts as long as this object, so it needs a name: an unnamed temporary
            // would end on the same line.
            const FileLookupBatch batch;
            // This look-up makes the batch's one check of library, before new.pcf is written.
            QVERIFY(!cached.find(library, QStringLiteral("top.pcf")).isEmpty());
            QVERIFY(writeFile(added, "new"));
            {
                // A nested batch joins the running one: starting it does not cause a new check.
                const FileLookupBatch inner;
                QCOMPARE(cached.find(library, QStringLiteral("new.pcf")), QString());
            }
            // The end of the inner batch must not end the outer one, so the file is still unseen.
            QCOMPARE(cached.find(library, QStringLiteral("new.pcf")), QString());

            QString elsewhere;
            std::thread other([&] { elsewhere = cached.find(library, QStringLiteral("new.pcf")); });
            // Joining before the comparison makes elsewhere ready to read, and a failed QCOMPARE
            // cannot leave the function with the thread still running.
            other.join();
            QCOMPARE(elsewhere, added);
        }
        // No batch is open here, so the look-up has to notice the removal although the other
        // thread has already found the file.
        QVERIFY(QFile::remove(added));
        QCOMPARE(cached.find(library, QStringLiteral("new.pcf")), QString());
        QVERIFY(writeFile(added, "new"));
        // Begun after the file is back, so its first look-up checks the folder afresh instead of
        // reusing the miss just returned.
        const FileLookupBatch next;
        QCOMPARE(cached.find(library, QStringLiteral("new.pcf")), added);
    }

    void findsInBuiltInResources()
    {
        // The match lies in a subfolder and differs in letter case, so resource paths follow the
        // same search rules as folders on disk.
        QCOMPARE(FileLookup::find(QStringLiteral(":/lookup"), QStringLiteral("builtin.bdf")),
                 QStringLiteral(":/lookup/nested/Builtin.bdf"));
        QCOMPARE(FileLookup::find(QStringLiteral(":/lookup"), QStringLiteral("other.bdf")), QString());
    }
};

// The tests need no GUI application. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestFileLookup)
#include "tst_filelookup.moc"
