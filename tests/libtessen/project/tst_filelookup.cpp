#include "project/filelookup.h"
#include "project/projectmanager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        QTest::newRow("sorted: first subfolder wins")
            << QStringList{"library/b/logo.png", "library/a/logo.png"} << none << "library" << "logo.png"
            << "library/a/logo.png";
        QTest::newRow("shallower file wins")
            << QStringList{"library/a/deep/logo.png", "library/z/logo.png"} << none << "library" << "logo.png"
            << "library/z/logo.png";
        QTest::newRow("a folder of that name is no match")
            << QStringList{"library/logo.png/inner.txt"} << none << "library" << "logo.png" << "";

        QTest::newRow("path separator") << QStringList{"library/a/logo.png"} << none << "library" << "a/logo.png"
                                        << "";
        QTest::newRow("backslash") << QStringList{"library/a/logo.png"} << none << "library" << "a\\logo.png" << "";
        QTest::newRow("parent folder") << QStringList{"outside/secret.png"} << none << "library/.."
                                       << "../outside/secret.png" << "";
        QTest::newRow("dot dot") << QStringList{"library/x"} << none << "library" << ".." << "";
        QTest::newRow("star") << QStringList{"library/logo.png"} << none << "library" << "*.png" << "";
        QTest::newRow("question mark") << QStringList{"library/logo.png"} << none << "library" << "logo.pn?" << "";
        QTest::newRow("bracket") << QStringList{"library/logo.png"} << none << "library" << "[l]ogo.png" << "";
        QTest::newRow("empty name") << QStringList{"library/logo.png"} << none << "library" << "" << "";

        QTest::newRow("link to a file outside")
            << QStringList{"outside/secret.png", "library/keep.txt"} << QStringList{"library/secret.png -> outside/secret.png"}
            << "library" << "secret.png" << "";
        QTest::newRow("link to a folder outside")
            << QStringList{"outside/secret.png", "library/keep.txt"} << QStringList{"library/escape -> outside"}
            << "library" << "secret.png" << "";
        QTest::newRow("link to a file inside")
            << QStringList{"library/real/logo.png"} << QStringList{"library/alias.png -> library/real/logo.png"}
            << "library" << "alias.png" << "library/alias.png";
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
            const QStringList parts = link.split(QStringLiteral(" -> "));
            QVERIFY(QFile::link(root.filePath(parts[1]), root.filePath(parts[0])));
        }

        const QString found = ProjectManager::absolutePath(root.filePath(folder), name);
        QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
    }

    void findsInBuiltInResources()
    {
        QCOMPARE(FileLookup::find(QStringLiteral(":/lookup"), QStringLiteral("builtin.bdf")),
                 QStringLiteral(":/lookup/nested/Builtin.bdf"));
        QCOMPARE(FileLookup::find(QStringLiteral(":/lookup"), QStringLiteral("other.bdf")), QString());
    }
};

QTEST_GUILESS_MAIN(TestFileLookup)
#include "tst_filelookup.moc"
