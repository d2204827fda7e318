/*
 * Drives a live ProjectManager through random edits that a seed determines, over a temporary
 * library folder whose files can change meanwhile. Workspace builds that folder and must outlive
 * the EditSeries, which refers to it and hands its paths to the manager in createProject. A caller
 * draws an object with randomObject and gives editObject a change built on kindEdit or commonEdit;
 * editObject takes the snapshot, edits and validates. The edit functions draw from the series' one
 * generator, so adding or moving a draw changes what follows for a seed. They return a text of
 * what was done, which variableEdit and scriptEdit leave empty when nothing fitted.
 */
#pragma once
// The program's editing as seeded series: a library's folders that change behind the program's
// back, and random edits of every kind of object and variable, each made as the program makes it.

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/calendarinterface.h"
#include "interfaces/communicationportinterface.h"
#include "interfaces/counterinterface.h"
#include "interfaces/countersectioninterface.h"
#include "interfaces/datetimeinterface.h"
#include "interfaces/imageobjectinterface.h"
#include "interfaces/printerinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/shiftcodeentryinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "interfaces/textfileinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/limitations.h"
#include "interfaces/variablecontentinterface.h"
#include "objects/fontdatabase.h"
#include "objects/textobject.h"
#include "project/projectmanager.h"
#include "support/fontfiles.h"
#include "support/freshload.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTime>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <deque>
#include <functional>
#include <iterator>
#include <list>
#include <random>
#include <type_traits>
#include <vector>

namespace editseries {

using freshload::describe;

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using RenderMode = PrinterInterface::RenderMode;

// Finds the variable engine behind a text or a barcode and casts it to the wanted interface. The
// result is null for other kinds of object, for an object without an engine and for an engine of
// another type, so callers can try one type after another.
template<typename Typed>
Typed* engineOf(ObjectInterface* object)
{
    VariableContentInterface* engine = nullptr;
    if (auto* text = dynamic_cast<TextObjectInterface*>(object))
        engine = text->variableEngine();
    else if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
        engine = barcode->variableEngine();
    // A dynamic_cast of a null pointer gives null, so an object without an engine needs no check
    // of its own.
    return dynamic_cast<Typed*>(engine);
}

// Turns a setter's value into text for the failure message. The order of the branches matters:
// char16_t is an arithmetic type too, so it has to be caught first, or the separator u'.' would
// read 46. Enumerations are shown by their number and a bool as 0 or 1.
template<typename Value>
inline QString textOf(const Value& value)
{
    if constexpr (std::is_same_v<Value, char16_t>)
        return QString(QChar(value));
    else if constexpr (std::is_enum_v<Value>)
        return QString::number(int(value));
    else if constexpr (std::is_arithmetic_v<Value>)
        return QString::number(value);
    else
        return QString(value);
}

// Calls the setter with the value; returns what was done, for the failure message.
template<typename Target, typename Result, typename Argument, typename Value>
inline QString applySetter(Target* target, Result (Target::*setter)(Argument), const QString& name, const Value& value)
{
    (target->*setter)(value);
    // Both places are filled in one call, so a percent sign followed by a digit in the value is
    // not taken for another place. With "setX" and 12 the text is "setX(12)". Whatever the setter
    // returns is dropped, which lets setters with different result types share this template.
    return QStringLiteral("%1(%2)").arg(name, textOf(value));
}

// The folders a project reads from: a text file, an image, and the fonts folder (built-in fonts
// come from the program's resources).
class Workspace
{
public:
    // Builds the starting state that the change functions below switch away from and back to. The
    // contents written here are repeated there, so a change to one of these files has to be made
    // in both places.
    Workspace()
    {
        const QDir root(m_root.path());
        for (const char* folder : {"fonts", "images", "texts", "scripts", "tmp"})
            root.mkpath(QString::fromLatin1(folder));
        // Five lines, one of them with a single character. changeTextFiles writes the same bytes
        // when it brings the file back.
        QFile lines(root.filePath(QStringLiteral("texts/lines.txt")));
        if (lines.open(QIODevice::WriteOnly))
            lines.write("first\nsecond line\nthird\n4\nfifth and last\n");
        QImage logo(9, 7, QImage::Format_ARGB32_Premultiplied);
        logo.fill(Qt::white);
        // Draws the diagonal from (0,0) to (6,6). Seven is the picture's height, the smaller side,
        // so the pixels stay inside.
        for (int i = 0; i < 7; ++i)
            logo.setPixel(i, i, 0xff000000);
        logo.save(root.filePath(QStringLiteral("images/logo.png")));
        QImage bar(20, 3, QImage::Format_ARGB32_Premultiplied);
        bar.fill(Qt::black);
        bar.save(root.filePath(QStringLiteral("images/bar.png")));
        // Found deeper down until one of its name comes nearer.
        root.mkpath(QStringLiteral("images/deep"));
        // 5 by 11 pixels, while the nearer stamp.png of changeImages is 14 by 4, so the size alone
        // tells which of the two was found.
        stripes(5, 11).save(root.filePath(QStringLiteral("images/deep/stamp.png")));
        // The script gets its input as the first argument and the path of the file to write its
        // result to as the second. It puts the input there in capitals.
        QFile upper(root.filePath(QStringLiteral("scripts/upper.php")));
        if (upper.open(QIODevice::WriteOnly))
            upper.write("<?php file_put_contents($argv[2], strtoupper($argv[1]));");
        QFile twice(root.filePath(QStringLiteral("scripts/twice.php")));
        if (twice.open(QIODevice::WriteOnly))
            twice.write("<?php file_put_contents($argv[2], $argv[1] . ' ' . $argv[1]);");
        QFile codes(root.filePath(QStringLiteral("texts/codes.txt")));
        if (codes.open(QIODevice::WriteOnly))
            codes.write("A1\nB22\nC333\n");
        // Stores a built-in font under a name of the library's own, so that there is a font whose
        // removal leaves no built-in one of that name to fall back on.
        copyBuiltInFont(QStringLiteral("Font_9x7.pcf"), QStringLiteral("Library_9x7.pcf"));
    }

    // Puts bytes no font engine reads under the name in the library's fonts folder, as a damaged
    // copy leaves them; over the library's own font or a built-in one, changeFonts repairs either.
    // Returns what was done.
    QString damageFont(const QString& name)
    {
        const QString path = QDir(m_root.path()).filePath(QStringLiteral("fonts/") + name);
        // The old file is removed first, so the damaged font is a new file and not the old one
        // rewritten. Nothing happens here if the library has no font of that name yet.
        QFile::remove(path);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("STARTFONT no more than these words, which no font engine reads\n");
        return QStringLiteral("%1 damaged").arg(name);
    }

    // Takes the font out of the library's folder and leaves a built-in font of the same name as it
    // is. A name the folder does not hold is passed over without a sign.
    void removeFont(const QString& name)
    {
        QFile::remove(QDir(m_root.path()).filePath(QStringLiteral("fonts/") + name));
    }

    // Writes the bytes over the library's text file of that name, or a new one beside it that then
    // takes its name, as an editor saving it would.
    void writeTextFile(const QString& name, const QByteArray& bytes, bool inPlace = true)
    {
        const QDir texts(QDir(m_root.path()).filePath(QStringLiteral("texts")));
        const QString path = texts.filePath(name);
        // The two ways differ in what a watcher of the file sees: written in place it stays the
        // same file with new bytes, while a rename puts a different file under the old name.
        if (inPlace) {
            writeOver(path, bytes);
            return;
        }
        const QString beside = texts.filePath(QStringLiteral("saving.part"));
        writeOver(beside, bytes);
        // std::rename replaces an existing target on POSIX systems, which QFile::rename refuses to
        // do. The new file is written in the same folder, so the rename does not cross file
        // systems.
        std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData());
    }

    void removeTextFile(const QString& name)
    {
        QFile::remove(QDir(m_root.path()).filePath(QStringLiteral("texts/") + name));
    }

    // Lines past the size the library reads.
    static QByteArray oversizedLines()
    {
        // Doubles the text until it is larger than the limit. The line is 22 bytes long, so the
        // sizes run 22, 44, 88 and so on, and the result stays at or below twice the limit as long
        // as the limit is at least 22. Doubling also keeps the line breaks whole.
        QByteArray lines("a line past the limit\n");
        while (lines.size() <= Limitations::maximumTextFileSize())
            lines += lines;
        return lines;
    }

    // Writes the script at the path below the scripts folder.
    void writeScript(const QString& path, const QByteArray& code)
    {
        const QDir scripts(QDir(m_root.path()).filePath(QStringLiteral("scripts")));
        // Creates the folder the path names: "more/twice.php" needs "more", while a bare
        // "upper.php" gives ".", which is there already.
        scripts.mkpath(QFileInfo(path).path());
        writeOver(scripts.filePath(path), code);
    }

    // Removes the script file and leaves its folder in place, so an emptied "more" stays in the
    // tree.
    void removeScript(const QString& path)
    {
        QFile::remove(QDir(m_root.path()).filePath(QStringLiteral("scripts/") + path));
    }

    // Changes the library's text files behind the program's back: one goes away or comes back, one
    // is rewritten with other lines (in place or saved beside and renamed), one grows past the size
    // the library reads or shrinks again. Returns what was done.
    QString changeTextFiles(int choice)
    {
        const QDir texts(QDir(m_root.path()).filePath(QStringLiteral("texts")));
        switch (choice) {
        case 0:
            // The removal doubles as the test of which turn it is: it succeeds when the file is
            // there and fails when an earlier call took it away, in which case the file is written
            // again.
            if (QFile::remove(texts.filePath(QStringLiteral("lines.txt"))))
                return QStringLiteral("lines.txt removed");
            writeTextFile(QStringLiteral("lines.txt"), "first\nsecond line\nthird\n4\nfifth and last\n");
            return QStringLiteral("lines.txt back");
        case 1:
            // The flag picks both the content and the way of saving. The first call writes two
            // lines in place, the second saves the five original lines beside the file and renames
            // them over it, and so on in turn.
            m_linesRewritten = !m_linesRewritten;
            writeTextFile(QStringLiteral("lines.txt"),
                          m_linesRewritten ? QByteArray("a much longer first line\nand a second\n")
                                           : QByteArray("first\nsecond line\nthird\n4\nfifth and last\n"),
                          m_linesRewritten);
            return QStringLiteral("lines.txt rewritten");
        default:
            // Flipped before use, so the first call grows the file and the second makes it small
            // again. Both are saved beside the file and renamed over it.
            m_codesOversized = !m_codesOversized;
            writeTextFile(QStringLiteral("codes.txt"),
                          m_codesOversized ? oversizedLines() : QByteArray("A1\nB22\nC333\n"), false);
            return m_codesOversized ? QStringLiteral("codes.txt grown past the limit")
                                    : QStringLiteral("codes.txt small again");
        }
    }

    // Changes the library's scripts behind the program's back: one goes away or comes back, one
    // is found in a folder further down once the nearer one goes. Returns what was done.
    QString changeScripts(int choice)
    {
        if (choice == 0) {
            const QString path = QDir(m_root.path()).filePath(QStringLiteral("scripts/upper.php"));
            // As with lines.txt, a failed removal means that the script is gone and has to come
            // back.
            if (QFile::remove(path))
                return QStringLiteral("upper.php removed");
            writeScript(QStringLiteral("upper.php"), "<?php file_put_contents($argv[2], strtoupper($argv[1]));");
            return QStringLiteral("upper.php back");
        }
        const QString nearer = QDir(m_root.path()).filePath(QStringLiteral("scripts/twice.php"));
        // The deeper script joins the two copies with a plus sign and the nearer one with a blank.
        // For the input AB the results are "AB+AB" and "AB AB", so the output shows which file
        // ran.
        if (QFile::remove(nearer)) {
            writeScript(QStringLiteral("more/twice.php"), "<?php file_put_contents($argv[2], $argv[1] . '+' . $argv[1]);");
            return QStringLiteral("twice.php found further down only");
        }
        // The deeper script goes before the nearer one returns, so both states of this switch have
        // exactly one twice.php.
        removeScript(QStringLiteral("more/twice.php"));
        writeScript(QStringLiteral("twice.php"), "<?php file_put_contents($argv[2], $argv[1] . ' ' . $argv[1]);");
        return QStringLiteral("twice.php nearer again");
    }

    // Writes a picture of the size over the library's picture of that name.
    void writePicture(const QString& name, QSize size)
    {
        // The format is named because QImage would otherwise choose it from the ending of the
        // name.
        stripes(size.width(), size.height()).save(QDir(m_root.path()).filePath(QStringLiteral("images/") + name), "PNG");
    }

    // Changes the library's fonts as a user copying files would: a font added over a built-in one
    // of the same name, that one removed again, a font replaced by another under its name, a
    // font of the library alone removed or brought back, a font added in a folder further down.
    // Returns what was done.
    QString changeFonts(int choice)
    {
        // Cases 2 and 3 act on the same library font and may follow each other in either order. If
        // case 3 has removed it, case 2 brings the name back with whichever font is next in its
        // turn.
        const QDir fonts(QDir(m_root.path()).filePath(QStringLiteral("fonts")));
        switch (choice) {
        case 0:
            // Nothing but the name stays: the file called Font_12x7.pcf holds the font of 16 by
            // 10, so a text drawn with it looks different once the library's font is taken.
            QFile::remove(fonts.filePath(QStringLiteral("Font_12x7.pcf")));
            copyBuiltInFont(QStringLiteral("Font_16x10.pcf"), QStringLiteral("Font_12x7.pcf"));
            return QStringLiteral("Font_12x7.pcf added to the library over the built-in one");
        case 1:
            // Does no more than report when case 0 has not run before, since removing a missing
            // file merely fails.
            QFile::remove(fonts.filePath(QStringLiteral("Font_12x7.pcf")));
            return QStringLiteral("Font_12x7.pcf removed from the library");
        case 2: {
            const QString target = fonts.filePath(QStringLiteral("Library_9x7.pcf"));
            // The first call brings in Font_11x8.pcf and the next one the original Font_9x7.pcf.
            // The copy has another ending until the rename, so a half-written font does not appear
            // under the final name.
            const QString beside = copyBuiltInFont(m_replacedOnce ? QStringLiteral("Font_9x7.pcf")
                                                                   : QStringLiteral("Font_11x8.pcf"),
                                                    QStringLiteral("Library_9x7.part"));
            m_replacedOnce = !m_replacedOnce;
            std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(target).constData());
            return QStringLiteral("Library_9x7.pcf replaced by another font");
        }
        case 3:
            // No built-in font has the name: its texts draw the project's default font.
            if (QFile::remove(fonts.filePath(QStringLiteral("Library_9x7.pcf"))))
                return QStringLiteral("Library_9x7.pcf removed");
            copyBuiltInFont(QStringLiteral("Font_9x7.pcf"), QStringLiteral("Library_9x7.pcf"));
            return QStringLiteral("Library_9x7.pcf back");
        default:
            fonts.mkpath(QStringLiteral("more"));
            // QFile::copy does not overwrite, so a copy from an earlier call has to go first.
            // Repeating this case leaves the same bytes in a new file.
            QFile::remove(fonts.filePath(QStringLiteral("more/Font_7x5.pcf")));
            QFile::copy(QStringLiteral(":/fonts/pcf/fonts/Font_5x5.pcf"),
                        fonts.filePath(QStringLiteral("more/Font_7x5.pcf")));
            return QStringLiteral("Font_7x5.pcf added in a folder of the library");
        }
    }

    // Changes that leave a name or a time as it was, in turn, so that every series changing fonts
    // meets them: a built-in font's edited copy (its family and size) added to the library and
    // removed again, a font rewritten in place with its size and time, a font added in a folder
    // whose time is then set back. Returns what was done.
    QString changeFontsQuietly()
    {
        const QDir fonts(QDir(m_root.path()).filePath(QStringLiteral("fonts")));
        const QString edited = fonts.filePath(QStringLiteral("Font_16x10.pcf"));
        // The counter, not the random generator, chooses the change, so four calls in a row go
        // through the four cases in order. That order is needed: case 1 removes the font that case
        // 0 added.
        switch (m_quietChanges++ % 4) {
        case 0:
            writeOver(edited, invertedBitmaps(builtInFont(QStringLiteral("Font_16x10.pcf"))));
            return QStringLiteral("an edited Font_16x10.pcf added to the library");
        case 1:
            QFile::remove(edited);
            return QStringLiteral("the edited Font_16x10.pcf removed from the library");
        case 2: {
            const QString path = fonts.filePath(QStringLiteral("Library_9x7.pcf"));
            // The time has to be read before the rewrite, because writing sets a new one. Put back
            // afterwards, it leaves the content as the thing that changed.
            const timespec time = modified(path);
            writeOver(path, invertedBitmaps(content(path)));
            setModified(path, time);
            return QStringLiteral("Library_9x7.pcf rewritten with its size and time");
        }
        default: {
            fonts.mkpath(QStringLiteral("back"));
            const QString added = fonts.filePath(QStringLiteral("back/Font_32x24.pcf"));
            // Removing a file changes the time of its folder, so this has to happen before the
            // times are set back below.
            QFile::remove(added);
            // Long unchanged, and looked at by the program, before the copy.
            const timespec hourAgo{std::time(nullptr) - 3600, 0};
            // Sets the time of the folders below the fonts folder; the iterator does not return
            // the starting folder itself, which gets its time after the loop.
            QDirIterator folders(fonts.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (folders.hasNext())
                setModified(folders.next(), hourAgo);
            setModified(fonts.path(), hourAgo);
            // The result is not used. The lookup is made for its effect: the program has looked
            // for the name while the added file was still absent.
            FontDataBase::findFontFile(fonts.path(), QStringLiteral("Font_32x24.pcf"));
            writeOver(added, builtInFont(QStringLiteral("Font_5x5.pcf")));
            // Writing the new file moved the folder's time to now. Set back to the same hour-old
            // value, the folder shows no sign of the new entry in its time.
            setModified(QFileInfo(added).absolutePath(), hourAgo);
            return QStringLiteral("Font_32x24.pcf added in a folder whose time is set back");
        }
        }
    }

    // Changes the library's pictures behind the program's back: a picture of a name that was
    // found deeper comes nearer or goes again, one goes away or comes back, one is rewritten
    // with another size. Returns what was done.
    QString changeImages(int choice)
    {
        const QDir images(QDir(m_root.path()).filePath(QStringLiteral("images")));
        switch (choice) {
        case 0:
            // Goes one folder above images/deep/stamp.png. Calling this again writes the same
            // picture over the first.
            stripes(14, 4).save(images.filePath(QStringLiteral("stamp.png")));
            return QStringLiteral("stamp.png added nearer than the deeper one");
        case 1:
            // The deeper stamp.png is left alone, so the name can still be found after this.
            // Without a nearer picture the call changes nothing.
            QFile::remove(images.filePath(QStringLiteral("stamp.png")));
            return QStringLiteral("the nearer stamp.png removed");
        case 2:
            // Works as a switch: the picture goes if it is there and otherwise comes back. It
            // returns with the old size of 20 by 3 but with stripes where it was plain black.
            if (QFile::remove(images.filePath(QStringLiteral("bar.png"))))
                return QStringLiteral("bar.png removed");
            stripes(20, 3).save(images.filePath(QStringLiteral("bar.png")));
            return QStringLiteral("bar.png back");
        default: {
            m_logoRewritten = !m_logoRewritten;
            const QString beside = images.filePath(QStringLiteral("logo.part"));
            // Alternates between 6 by 12 and the first size of 9 by 7. The name ends in "part"
            // while the picture is being written, which tells QImage nothing, so the format is
            // named.
            stripes(m_logoRewritten ? 6 : 9, m_logoRewritten ? 12 : 7).save(beside, "PNG");
            std::rename(QFile::encodeName(beside).constData(),
                        QFile::encodeName(images.filePath(QStringLiteral("logo.png"))).constData());
            return QStringLiteral("logo.png rewritten with another size");
        }
        }
    }

    // Points a manager at the five folders of this workspace. It changes nothing in the workspace,
    // so several managers can share one library and see the same changes on disk.
    void apply(ProjectManager& manager) const
    {
        const QDir root(m_root.path());
        manager.setFontsDirectoryPath(root.filePath(QStringLiteral("fonts")));
        manager.setImagesDirectoryPath(root.filePath(QStringLiteral("images")));
        manager.setTextFilesDirectoryPath(root.filePath(QStringLiteral("texts")));
        manager.setScriptsFilesDirectoryPath(root.filePath(QStringLiteral("scripts")));
        manager.setTmpPath(root.filePath(QStringLiteral("tmp")));
    }

private:
    // A picture of black and white columns.
    static QImage stripes(int width, int height)
    {
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        // Sets each pixel, which matters because a new QImage starts with undefined content. White
        // falls where x plus half of y divides by three: in row 0 at columns 0, 3 and 6, in row 2
        // at columns 2, 5 and 8. The pattern thus moves one column to the left every two rows.
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y)
                picture.setPixel(x, y, (x + y / 2) % 3 == 0 ? 0xffffffff : 0xff000000);
        }
        return picture;
    }

    // Copies a font from the program's resources into the library's fonts folder under the given
    // name and returns the path of the copy, which changeFonts needs for its rename.
    QString copyBuiltInFont(const QString& builtIn, const QString& name) const
    {
        const QString path = QDir(m_root.path()).filePath(QStringLiteral("fonts/") + name);
        // QFile::copy fails if the target exists, so without this the old font would stay in place
        // unnoticed.
        QFile::remove(path);
        QFile::copy(QStringLiteral(":/fonts/pcf/fonts/") + builtIn, path);
        // Resource files are read-only, and so are their copies.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    static QByteArray builtInFont(const QString& name) { return content(QStringLiteral(":/fonts/pcf/fonts/") + name); }

    // Reads a whole file, from the disk or from the resources. A file that cannot be opened gives
    // an empty array, the same as an empty file.
    static QByteArray content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Rewrites the file in place: an existing one keeps its identity and permissions and gets new
    // bytes and a new time. A missing file is created, but its folder has to exist. A failure to
    // open is passed over.
    static void writeOver(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite | QIODevice::Truncate))
            file.write(bytes);
    }

    static timespec modified(const QString& path)
    {
        // Zeroed first, so that a path stat cannot read gives the time zero and not whatever was
        // in memory.
        struct stat status = {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_mtim;
    }

    static void setModified(const QString& path, const timespec& time)
    {
        // utimensat takes the access time first and the modification time second; both get the
        // same value. It works on folders as well as files and keeps the nanoseconds that stat
        // reported.
        const timespec times[2]{time, time};
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }

    // Deletes the folder with its contents when the workspace is destroyed, so managers that still
    // read from it have to be gone by then.
    QTemporaryDir m_root;
    // True when the next replacement of Library_9x7.pcf puts the original font back.
    bool m_replacedOnce = false;
    // Counts the calls of changeFontsQuietly; the remainder by four is the next case.
    int m_quietChanges = 0;
    // This flag and the two below hold which of two contents the last rewrite left. They are
    // flipped just before the file is written.
    bool m_logoRewritten = false;
    bool m_linesRewritten = false;
    bool m_codesOversized = false;
};

// Fonts a text edit may choose: matrix fonts in pcf files and scalable ones in ttf files. The
// names that changeFonts and changeFontsQuietly add, replace or remove are among them, so texts
// get to use fonts that change on disk.
inline const QStringList fontNames{
    QStringLiteral("Font_7x5.pcf"),       QStringLiteral("Font_12x7.pcf"), QStringLiteral("Font_16x10.pcf"),
    QStringLiteral("Font_32x24.pcf"),     QStringLiteral("Font_9x8_Bold.pcf"),
    QStringLiteral("DejaVuSans.ttf"),     QStringLiteral("NotoSans-Regular.ttf"),
    QStringLiteral("DejaVuSans-Bold.ttf"), QStringLiteral("Library_9x7.pcf"),
};

// The series of edits of one seed, each made as the program makes it: a snapshot, the change,
// the object's validation and a new picture.
class EditSeries
{
public:
    // A wide series reaches further: wider lines, pictures changed behind the program's back,
    // and with scripts, texts and codes without a variable given scripts.
    EditSeries(unsigned seed, const Workspace& workspace, bool wide = false, bool scripts = false)
        : m_random(seed)
        , m_workspace(workspace)
        , m_wide(wide)
        , m_scripts(scripts)
    {
    }

    bool wide() const { return m_wide; }
    bool scripts() const { return m_scripts; }

    // The one project under edit. Callers get a reference to work on, and edits made through it
    // directly, without editObject, leave no entry in m_undo.
    ProjectManager& live() { return m_live; }

    bool createProject(int width, int height)
    {
        // The folders are set before the project is created, so that it has its library from the
        // start.
        m_workspace.apply(m_live);
        return m_live.createProject(PrinterTypes::Halvar, width, height);
    }

    // Both ends are included, and low must not be above high, since the distribution is undefined
    // then. Callers whose bounds come from a size or a count have to see to that: number(0, count
    // - 1) needs a count of at least one.
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool coin() { return number(0, 1) == 1; }
    template<typename T>
    const T& pick(const std::vector<T>& choices)
    {
        // The list must not be empty. The result refers into the list, so with a list written in
        // the call itself it is valid until that whole expression ends; callers pass it on within
        // the same one.
        return choices.at(std::size_t(number(0, int(choices.size()) - 1)));
    }
    QString pickText(const QStringList& choices) { return choices.at(number(0, int(choices.size()) - 1)); }

    ObjectInterface* randomObject()
    {
        // A list of pointers belonging to this call, so filtering and swapping it below does not
        // touch the project.
        std::list<ObjectInterface*> objects = m_live.objects();
        // A series with scripts edits, deletes and copies its scripted objects half of the time.
        if (m_scripts && coin()) {
            // Filtered in a second copy, so that the full list is still there when no object has a
            // script. The coin is tossed in a series with scripts alone; other series use no draw
            // for it.
            std::list<ObjectInterface*> scripted = objects;
            scripted.remove_if([](ObjectInterface* object) { return scriptOf(object).isEmpty(); });
            if (!scripted.empty())
                objects.swap(scripted);
        }
        // Null for a project without objects, which callers have to check before they use the
        // result.
        if (objects.empty())
            return nullptr;
        auto it = objects.begin();
        std::advance(it, number(0, int(objects.size()) - 1));
        return *it;
    }

    // The script of a text or a barcode. Empty means either that none is set or that the object is
    // of a kind without scripts.
    static QString scriptOf(ObjectInterface* object)
    {
        if (auto* text = dynamic_cast<TextObjectInterface*>(object))
            return text->script();
        if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
            return barcode->script();
        return {};
    }

    // One edit of the object as the program wraps it; the text says what was done.
    QString editObject(ObjectInterface* object, const std::function<QString(ObjectInterface*)>& change)
    {
        // The snapshot has to come before the change, because an undo must bring back the state
        // without it. The expected history is extended at the same point, so the two stay in step.
        m_live.snapshot();
        rememberSnapshot();
        const QString done = change(object);
        // Validation follows the change and precedes the description, so the message is made from
        // the object as the edit left it.
        object->validate();
        return QStringLiteral("%1 on %2").arg(done, describe(object));
    }

    void rememberSnapshot()
    {
        // Stores the state from before the edit, which is what m_current holds if it was brought
        // up to date after the previous step. This class does not assign m_current; the code that
        // compares the project does.
        m_undo.push_back(m_current);
        // Keeps the last ten states: the eleventh push drops the oldest one. The number has to
        // agree with the depth of the manager's own history, or the two would run out at different
        // steps.
        if (m_undo.size() > 10)
            m_undo.pop_front();
        // A new edit ends the line of undone steps, so there is nothing left to redo.
        m_redo.clear();
    }

    // The JSON the history must bring back at the next undo or redo; empty when there is none.
    std::deque<QJsonObject> m_undo;
    std::deque<QJsonObject> m_redo;
    // The live JSON as the last check found it.
    QJsonObject m_current;

private:
    std::mt19937 m_random;
    // A reference, not a copy: the workspace must live longer than the series.
    const Workspace& m_workspace;
    bool m_wide = false;
    bool m_scripts = false;
    ProjectManager m_live;
};

// Whether the program's property pages let the user change the common property of the object.
inline bool isOffered(int property, ObjectInterface* object)
{
    const Kind kind = object->type();
    // Such an object takes its size from its content, so width and height are not for the user to
    // set.
    const bool fitsItsContent = object->autosizeOption() == ObjectInterface::AutosizeOption::FitFrameToContent;
    // The numbers are those of the cases in commonEdit. Renumbering there without doing so here
    // would check the wrong property.
    switch (property) {
    case 3:
    case 4:
        return !fitsItsContent;
    case 5:
        return kind != Kind::Shape;
    case 6:
        return kind != Kind::Barcode && kind != Kind::Special;
    case 9: {
        auto* text = dynamic_cast<TextObjectInterface*>(object);
        auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object);
        // A text and a barcode are asked in the same way; other kinds end up with None and are
        // then ruled out by the test for text or barcode below. A text with a Counter is offered
        // the property, one with a DateTime is not.
        const Variable variable = text ? text->variableType() : barcode ? barcode->variableType() : Variable::None;
        return (text || barcode) && (variable == Variable::None || variable == Variable::Counter);
    }
    default:
        return true;
    }
}

// Changes one of the properties that objects of different kinds share. The ranges follow the
// project's size and reach beyond its edges on purpose of the values: with a width of 1000, x runs
// from -250 to 1000. The project has to be at least two wide, or the range for the width would be
// empty.
inline QString commonEdit(EditSeries& series, ObjectInterface* object)
{
    const int width = series.live().width();
    const int height = series.live().height();
    int property = series.number(0, 12);
    // A property the user could not change is replaced by a move, cases 0 to 2, which isOffered
    // allows for each object. One extra draw settles it, without trying again.
    if (!isOffered(property, object))
        property = series.number(0, 2);
    switch (property) {
    case 0:
        return applySetter(object, &ObjectInterface::setX, QStringLiteral("setX"), series.number(-width / 4, width));
    case 1:
        return applySetter(object, &ObjectInterface::setY, QStringLiteral("setY"), series.number(-height / 2, height));
    case 2: {
        // Drawn in two statements, so x comes from the generator before y.
        const int x = series.number(-10, width - 5);
        const int y = series.number(-8, height - 2);
        object->setPosition(x, y);
        return QStringLiteral("setPosition(%1, %2)").arg(x).arg(y);
    }
    case 3:
        return applySetter(object, &ObjectInterface::setWidth, QStringLiteral("setWidth"), series.number(1, width / 2));
    case 4:
        // Up to four rows more than the project has: with a height of 32 the object can become 36
        // high.
        return applySetter(object, &ObjectInterface::setHeight, QStringLiteral("setHeight"),
                           series.number(1, height + 4));
    case 5:
        return applySetter(object, &ObjectInterface::setAutosizeOption, QStringLiteral("setAutosizeOption"),
                           ObjectInterface::AutosizeOption(series.number(0, 2)));
    case 6:
        return applySetter(object, &ObjectInterface::setTransparency, QStringLiteral("setTransparency"), series.coin());
    case 7:
        // One of the four right angles: 0, 90, 180 or 270.
        return applySetter(object, &ObjectInterface::setRotationAngle, QStringLiteral("setRotationAngle"),
                           series.number(0, 3) * 90);
    case 8:
        return applySetter(object, &ObjectInterface::setEditableByAll, QStringLiteral("setEditableByAll"),
                           series.coin());
    case 9:
        return applySetter(object, &ObjectInterface::setEditBeforeStartPrinting,
                           QStringLiteral("setEditBeforeStartPrinting"),
                           series.coin());
    case 10:
        return applySetter(object, &ObjectInterface::setName, QStringLiteral("setName"),
                           QStringLiteral("Renamed %1").arg(series.number(1, 50)));
    case 11:
        // Layers are drawn from one up to the number of objects, so the project has to hold at
        // least one, as it does when the object comes from randomObject.
        return applySetter(object, &ObjectInterface::setLayer, QStringLiteral("setLayer"),
                           series.number(1, int(series.live().objects().size())));
    default: {
        // The program hides the selected objects from the project's picture.
        const bool visible = series.number(0, 3) != 0;
        object->setVisibility(visible);
        return QStringLiteral("setVisibility(%1)").arg(visible);
    }
    }
}

// Changes one property of a text, with equal chances for the nine choices. A choice that does not
// fit the text's font is drawn again by calling the function once more.
inline QString textEdit(EditSeries& series, TextObjectInterface* text)
{
    switch (series.number(0, 8)) {
    case 8: {
        ObjectInterface* other = series.randomObject();
        // Links to a drawn object about half of the time and otherwise passes -1. The drawn object
        // may be the text itself. The coin is not tossed when the project has no objects.
        const int uid = other && series.coin() ? other->uid() : -1;
        text->setLinkedTo(uid);
        return QStringLiteral("setLinkedTo(%1)").arg(uid);
    }
    case 0:
        // Covers a plain content, one with a blank, a single letter, two lines and an empty text.
        return applySetter(text, &TextObjectInterface::setContent,
                           QStringLiteral("setContent"),
                           series.pickText({QStringLiteral("AB12"), QStringLiteral("Lot 7"), QStringLiteral("x"),
                                            QStringLiteral("Two\nlines"), QStringLiteral("")}));
    case 1:
        return applySetter(text, &TextObjectInterface::setFontFile, QStringLiteral("setFontFile"),
                           series.pickText(fontNames));
    case 2: {
        // A matrix font has no free size, so another edit is drawn. The font is asked of
        // TextObject and not of the interface, so the text has to be of that class. The other
        // eight choices do not depend on the font, so the repetition comes to an end.
        if (FontDataBase::instance()->isMatrix(dynamic_cast<TextObject*>(text)->fontId()))
            return textEdit(series, text);
        const int size = series.number(6, 40);
        text->setFontSize(size);
        return QStringLiteral("setFontSize(%1)").arg(size);
    }
    case 3:
        return applySetter(text, &TextObjectInterface::setFontStretch, QStringLiteral("setFontStretch"),
                           series.number(50, 200));
    case 4:
        return applySetter(text, &TextObjectInterface::setFontBold, QStringLiteral("setFontBold"), series.coin());
    case 5:
        // The spacing may be negative, which lets lines move closer together than the font sets
        // them.
        return applySetter(text, &TextObjectInterface::setLineSpacing, QStringLiteral("setLineSpacing"),
                           series.number(-3, 6));
    case 6:
        return applySetter(text, &TextObjectInterface::setLetterSpacing, QStringLiteral("setLetterSpacing"),
                           series.number(-1, 5));
    default:
        return applySetter(text, &TextObjectInterface::setRowMultiply, QStringLiteral("setRowMultiply"),
                           series.number(1, 4));
    }
}

// Changes one property of a barcode. Two choices depend on its present state, the bar height and
// the border size; where they do not apply, the function calls itself for another draw.
inline QString barcodeEdit(EditSeries& series, BarcodeObjectInterface* barcode)
{
    using Type = BarcodeObjectInterface::BarcodeType;
    switch (series.number(0, 6)) {
    case 0:
        return applySetter(barcode, &BarcodeObjectInterface::setScale, QStringLiteral("setScale"), series.number(1, 4));
    case 1:
        // Mixes matrix codes with linear ones, so the height in case 2 applies at some times and
        // not at others.
        return applySetter(barcode, &BarcodeObjectInterface::setBarcodeID,
                           QStringLiteral("setBarcodeID"),
                           series.pick(std::vector<Type>{Type::QRCode, Type::DataMatrixECC200, Type::GS1DataBar14,
                                                         Type::GS1DataBarLimited, Type::GS1DataBarExpanded}));
    case 2: {
        // The code type is read anew at each call, because an earlier edit may have turned a
        // linear code into a matrix one.
        if (barcode->codeType() != BarcodeObjectInterface::CodeType::Linear)
            return barcodeEdit(series, barcode);
        const int height = series.number(4, 30);
        barcode->setBarcodeHeight(height);
        return QStringLiteral("setBarcodeHeight(%1)").arg(height);
    }
    case 3:
        // The contents do not suit each code type alike: letters, for example, are no content for
        // GS1 DataBar. The validation in editObject therefore meets codes that cannot be made as
        // well as good ones.
        return applySetter(barcode, &BarcodeObjectInterface::setContent,
                           QStringLiteral("setContent"),
                           series.pickText({QStringLiteral("1234567"), QStringLiteral("HELLO"),
                                            QStringLiteral("(01)12345678901231"), QStringLiteral("0")}));
    case 4:
        return applySetter(barcode, &BarcodeObjectInterface::setInverted, QStringLiteral("setInverted"), series.coin());
    case 5:
        return applySetter(barcode, &BarcodeObjectInterface::setBorderType, QStringLiteral("setBorderType"),
                           BarcodeObjectInterface::BorderType(series.number(0, 3)));
    default: {
        // Without a border there is no size to set, so another edit is drawn.
        if (barcode->borderType() == BarcodeObjectInterface::BorderType::None)
            return barcodeEdit(series, barcode);
        const int size = series.number(0, 4);
        barcode->setBorderSize(size);
        return QStringLiteral("setBorderSize(%1)").arg(size);
    }
    }
}

// Changes one property of a shape. Type and line width fit each shape, so a draw that lands on a
// filling or an inversion that does not apply can be repeated until one fits.
inline QString shapeEdit(EditSeries& series, ShapeObjectInterface* shape)
{
    using Type = ShapeObjectInterface::ShapeType;
    switch (series.number(0, 3)) {
    case 0:
        return applySetter(shape, &ShapeObjectInterface::setShapeType, QStringLiteral("setShapeType"),
                           series.pick(std::vector<Type>{Type::Rectangle, Type::Ellipse, Type::Line}));
    case 1:
        // Up to 6, or up to 14 in a wide series, where the line can be thicker than half of a
        // small shape.
        return applySetter(shape, &ShapeObjectInterface::setLineWidth, QStringLiteral("setLineWidth"),
                           series.number(1, series.wide() ? 14 : 6));
    case 2: {
        // A line has no inside to fill.
        if (shape->shapeType() == Type::Line)
            return shapeEdit(series, shape);
        const bool filled = series.coin();
        shape->setFilled(filled);
        return QStringLiteral("setFilled(%1)").arg(filled);
    }
    default: {
        // The inversion is edited while the shape is transparent and otherwise passed over for
        // another draw.
        if (!shape->transparency())
            return shapeEdit(series, shape);
        const bool inverted = series.coin();
        shape->setInverted(inverted);
        return QStringLiteral("setInverted(%1)").arg(inverted);
    }
    }
}

inline QString imageEdit(EditSeries& series, ImageObjectInterface* image)
{
    QStringList files{QStringLiteral("logo.png"), QStringLiteral("bar.png")};
    // stamp.png is the picture that changeImages puts nearer and takes away again, so it is kept
    // for the wide series, which change pictures on disk.
    if (series.wide())
        files.append(QStringLiteral("stamp.png"));
    const QString file = series.pickText(files);
    image->setImageFile(file);
    return QStringLiteral("setImageFile(%1)").arg(file);
}

// Changes the counter as a whole in cases 0 and 1 and one of its sections in the others. The
// counter needs at least one section, because the index is drawn from those it has now.
inline QString counterEdit(EditSeries& series, CounterInterface* counter)
{
    using Direction = CounterSectionInterface::CountingDirection;
    using Start = CounterSectionInterface::CounterStartOption;
    using Fill = CounterSectionInterface::CounterFillIn;
    const int index = series.number(0, counter->numberOfSections() - 1);
    // Fetched anew for each edit. Case 0 may drop the section, and the pointer is not used after
    // that.
    CounterSectionInterface* section = counter->section(index);
    const QString where = QStringLiteral("counter section %1 ").arg(index);
    switch (series.number(0, 10)) {
    case 0:
        return applySetter(counter, &CounterInterface::setNumberOfSections,
                           QStringLiteral("counter setNumberOfSections"),
                           series.number(1, 3));
    case 1:
        return applySetter(counter, &CounterInterface::setReversedSectionSequence,
                           QStringLiteral("counter setReversedSectionSequence"),
                           series.coin());
    case 2:
        return applySetter(section, &CounterSectionInterface::setStartValue, where + QStringLiteral("setStartValue"),
                           series.number(0, 99));
    case 3:
        // The ranges of the maximum, from 9, and of the minimum, up to 20, overlap. A series can
        // thus ask for a minimum of 20 over a maximum of 9, and the start value is drawn without
        // regard to either.
        return applySetter(section, &CounterSectionInterface::setMax, where + QStringLiteral("setMax"),
                           series.number(9, 9999));
    case 4:
        return applySetter(section, &CounterSectionInterface::setMin, where + QStringLiteral("setMin"),
                           series.number(0, 20));
    case 5:
        return applySetter(section, &CounterSectionInterface::setStep, where + QStringLiteral("setStep"),
                           series.number(1, 5));
    case 6:
        return applySetter(section, &CounterSectionInterface::setCounterFillIn,
                           where + QStringLiteral("setCounterFillIn"),
                           Fill(series.number(0, 2)));
    case 7:
        return applySetter(section, &CounterSectionInterface::setCounterStartOption,
                           where + QStringLiteral("setCounterStartOption"),
                           Start(series.number(0, 3)));
    case 8:
        // Visible three times out of four, so that a counter with several sections mostly keeps
        // something to show.
        return applySetter(section, &CounterSectionInterface::setVisible, where + QStringLiteral("setVisible"),
                           series.number(0, 3) != 0);
    case 9:
        return applySetter(section, &CounterSectionInterface::setSuffix, where + QStringLiteral("setSuffix"),
                           series.pickText({QString(), QStringLiteral("-"), QStringLiteral("/B")}));
    default:
        return applySetter(section, &CounterSectionInterface::setCountingDirection,
                           where + QStringLiteral("setCountingDirection"),
                           Direction(series.number(0, 1)));
    }
}

// Changes one setting of a date and time. The two choices from a list of supported formats apply
// when that list has entries; otherwise the function draws again.
inline QString dateTimeEdit(EditSeries& series, DateTimeInterface* dateTime)
{
    using Output = DateTimeInterface::DataFormatting;
    using Formatting = DateTimeInterface::DateTimeFormatting;
    switch (series.number(0, 11)) {
    case 0:
        return applySetter(dateTime, &DateTimeInterface::setDataFormatting,
                           QStringLiteral("date-time setDataFormatting"),
                           Output(series.number(0, 4)));
    case 1:
        // From 40 days back to 400 ahead, enough to cross a month and a year in either direction
        // at some dates.
        return applySetter(dateTime, &DateTimeInterface::setDateOffset, QStringLiteral("date-time setDateOffset"),
                           series.number(-40, 400));
    case 2:
        return applySetter(dateTime, &DateTimeInterface::setTimeOffset, QStringLiteral("date-time setTimeOffset"),
                           series.number(-30, 30));
    case 3:
        // Both values are char16_t, so the message shows the character and not its code.
        return applySetter(dateTime, &DateTimeInterface::setDateSeparator, QStringLiteral("date-time setDateSeparator"),
                           series.coin() ? u'.' : u'/');
    case 4:
        return applySetter(dateTime, &DateTimeInterface::setTimeSeparator, QStringLiteral("date-time setTimeSeparator"),
                           series.coin() ? u':' : u'-');
    case 5:
        return applySetter(dateTime, &DateTimeInterface::setDateFormatting,
                           QStringLiteral("date-time setDateFormatting"),
                           Formatting(series.number(0, 3)));
    case 6:
        return applySetter(dateTime, &DateTimeInterface::setTimeFormatting,
                           QStringLiteral("date-time setTimeFormatting"),
                           Formatting(series.number(0, 3)));
    case 7:
        return applySetter(dateTime, &DateTimeInterface::setFormattingString,
                           QStringLiteral("date-time setFormattingString"),
                           series.pickText({QStringLiteral("yy MM dd"), QStringLiteral("dd MMM yyyy")}));
    case 8: {
        // Asked for at the moment of the edit and not kept, so the pattern is one that the
        // variable offers in its present state.
        const QList<QString> formats = dateTime->supportedDateFormats();
        if (formats.isEmpty())
            return dateTimeEdit(series, dateTime);
        const QString pattern = formats.at(series.number(0, int(formats.size()) - 1));
        dateTime->setDateFormattingString(pattern);
        return QStringLiteral("date-time setDateFormattingString(%1)").arg(pattern);
    }
    case 9: {
        const QList<QString> formats = dateTime->supportedTimeFormats();
        if (formats.isEmpty())
            return dateTimeEdit(series, dateTime);
        const QString pattern = formats.at(series.number(0, int(formats.size()) - 1));
        dateTime->setTimeFormattingString(pattern);
        return QStringLiteral("date-time setTimeFormattingString(%1)").arg(pattern);
    }
    case 10:
        return applySetter(dateTime, &DateTimeInterface::setLocale,
                           QStringLiteral("date-time setLocale"),
                           series.pickText(
                               {QStringLiteral("en_GB"), QStringLiteral("de_DE"), QStringLiteral("pl_PL")}));
    default:
        return applySetter(dateTime, &DateTimeInterface::setCalendarType, QStringLiteral("date-time setCalendarType"),
                           DateTimeInterface::CalendarTypes(series.number(0, 2)));
    }
}

// Changes one setting of a calendar. None of the choices depends on another, so no draw is
// repeated, unlike in dateTimeEdit.
inline QString calendarEdit(EditSeries& series, CalendarInterface* calendar)
{
    switch (series.number(0, 6)) {
    case 0:
        return applySetter(calendar, &CalendarInterface::setDaysOffset, QStringLiteral("calendar setDaysOffset"),
                           series.number(-10, 40));
    case 1:
        // Reaches below zero and past twelve, so the months have to carry into the year before and
        // the year after: 14 months are one year and two months.
        return applySetter(calendar, &CalendarInterface::setMonthsOffset, QStringLiteral("calendar setMonthsOffset"),
                           series.number(-2, 14));
    case 2:
        return applySetter(calendar, &CalendarInterface::setYearsOffset, QStringLiteral("calendar setYearsOffset"),
                           series.number(0, 3));
    case 3:
        return applySetter(calendar, &CalendarInterface::setDateChangeFrequency,
                           QStringLiteral("calendar setDateChangeFrequency"),
                           CalendarInterface::DateChangeFrequency(series.number(0, 3)));
    case 4:
        return applySetter(calendar, &CalendarInterface::setDateRound, QStringLiteral("calendar setDateRound"),
                           CalendarInterface::DateRound(series.number(0, 3)));
    case 5:
        return applySetter(calendar, &CalendarInterface::setRoundDateWeekDay,
                           QStringLiteral("calendar setRoundDateWeekDay"),
                           CalendarInterface::DayOfWeek(series.number(1, 7)));
    default:
        return applySetter(calendar, &CalendarInterface::setDateSeparator, QStringLiteral("calendar setDateSeparator"),
                           series.coin() ? u'.' : u'-');
    }
}

// Changes which lines of a text file are printed and how. The first and the last line are drawn
// apart from each other, so the last may come before the first.
inline QString textFileEdit(EditSeries& series, TextFileInterface* textFile)
{
    switch (series.number(0, 6)) {
    case 0:
        // codes.txt has three lines and lines.txt five, or two after a rewrite by changeTextFiles.
        // A start line of 5 can therefore lie past the end, and so can a last line of 6.
        return applySetter(textFile, &TextFileInterface::setStartLine, QStringLiteral("text file setStartLine"),
                           series.number(1, 5));
    case 1:
        return applySetter(textFile, &TextFileInterface::setNumberOfLinesPerPrintout,
                           QStringLiteral("text file setNumberOfLinesPerPrintout"),
                           series.number(1, 3));
    case 2:
        return applySetter(textFile, &TextFileInterface::setStartOption, QStringLiteral("text file setStartOption"),
                           TextFileInterface::StartMode(series.number(0, 1)));
    case 3:
        return applySetter(textFile, &TextFileInterface::setLastLine, QStringLiteral("text file setLastLine"),
                           series.number(1, 6));
    case 4:
        return applySetter(textFile, &TextFileInterface::setPrintEntireFile,
                           QStringLiteral("text file setPrintEntireFile"),
                           series.coin());
    case 5:
        // The two files that changeTextFiles changes on disk, so a variable can lose its file or
        // find it too large between two edits.
        return applySetter(textFile, &TextFileInterface::setFilename, QStringLiteral("text file setFilename"),
                           series.pickText({QStringLiteral("lines.txt"), QStringLiteral("codes.txt")}));
    default:
        return applySetter(textFile, &TextFileInterface::setLineStep, QStringLiteral("text file setLineStep"),
                           series.number(1, 3));
    }
}

// Adds, removes or changes an entry of a shift code. The content is drawn at the start even if the
// choice has no use for it, so the number of draws before the choice is the same.
inline QString shiftCodeEdit(EditSeries& series, ShiftCodeInterface* shiftCode)
{
    const std::list<ShiftCodeEntryInterface*> entries = shiftCode->entries();
    const QString content = series.pickText({QStringLiteral("A"), QStringLiteral("B2"), QStringLiteral("Night")});
    // Without entries, adding one is all that can be done, and no number is drawn for the choice.
    const int choice = entries.empty() ? 0 : series.number(0, 3);
    if (choice == 0) {
        const QTime start(series.number(0, 23), 0);
        shiftCode->addEntry(start, content);
        return QStringLiteral("shift code addEntry(%1, %2)").arg(start.toString(), content);
    }
    auto entry = entries.begin();
    std::advance(entry, series.number(0, int(entries.size()) - 1));
    // The last entry is kept: with a single one this choice goes on to the end of the function and
    // changes its content instead.
    if (choice == 1 && entries.size() > 1) {
        shiftCode->removeEntry(*entry);
        return QStringLiteral("shift code removeEntry");
    }
    if (choice == 2) {
        // On the full or the half hour, while a new entry starts on the full hour. The drawn time
        // may be one that another entry has already.
        const QTime start(series.number(0, 23), series.number(0, 1) * 30);
        (*entry)->setStartTime(start);
        return QStringLiteral("shift code entry setStartTime(%1)").arg(start.toString());
    }
    (*entry)->setContent(content);
    return QStringLiteral("shift code entry setContent(%1)").arg(content);
}

// Changes one setting of a communication port. The text is drawn before the choice and serves the
// first three cases; the others leave it unused, but the draw still counts in the series.
inline QString portEdit(EditSeries& series, CommunicationPortInterface* port)
{
    using Port = CommunicationPortInterface;
    const QString text = series.pickText({QStringLiteral("42"), QStringLiteral("PORT"), QStringLiteral("")});
    switch (series.number(0, 6)) {
    case 0:
        port->setSampleContent(text);
        return QStringLiteral("port setSampleContent(%1)").arg(text);
    case 1:
        port->setPrefix(text);
        return QStringLiteral("port setPrefix(%1)").arg(text);
    case 2:
        port->setSuffix(text);
        return QStringLiteral("port setSuffix(%1)").arg(text);
    case 3:
        return applySetter(port, &CommunicationPortInterface::setCommunicationType,
                           QStringLiteral("port setCommunicationType"),
                           Port::CommunicationTypes(series.number(0, 1)));
    case 4:
        return applySetter(port, &CommunicationPortInterface::setNoDataAction, QStringLiteral("port setNoDataAction"),
                           Port::NoDataActions(series.number(0, 2)));
    case 5:
        return applySetter(port, &CommunicationPortInterface::setEventOfDataReceivingEnd,
                           QStringLiteral("port setEventOfDataReceivingEnd"),
                           Port::EventsOfDataReceivingEnd(series.number(0, 4)));
    default:
        return applySetter(port, &CommunicationPortInterface::setDataFormat, QStringLiteral("port setDataFormat"),
                           Port::DataFormats(series.number(0, 1)));
    }
}

// An edit of the object's variable, where it has one; empty when it has none to edit.
inline QString variableEdit(EditSeries& series, ObjectInterface* object)
{
    // An object has one engine at most, so the order of these tests matters only for an engine
    // that implemented two of the interfaces.
    if (auto* counter = engineOf<CounterInterface>(object))
        return counterEdit(series, counter);
    if (auto* dateTime = engineOf<DateTimeInterface>(object))
        return dateTimeEdit(series, dateTime);
    if (auto* calendar = engineOf<CalendarInterface>(object))
        return calendarEdit(series, calendar);
    if (auto* textFile = engineOf<TextFileInterface>(object))
        return textFileEdit(series, textFile);
    if (auto* shiftCode = engineOf<ShiftCodeInterface>(object))
        return shiftCodeEdit(series, shiftCode);
    if (auto* port = engineOf<CommunicationPortInterface>(object))
        return portEdit(series, port);
    // The empty text tells kindEdit that nothing was changed, and it goes on to edit the object
    // itself.
    return {};
}

// A script, or none, for a text or code without a variable; empty for other objects.
inline QString scriptEdit(EditSeries& series, ObjectInterface* object)
{
    // Drawn before the object is looked at, so the generator advances by the same step whether or
    // not the script can be set.
    const QString script
        = series.pickText({QString(), QStringLiteral("upper.php"), QStringLiteral("twice.php")});
    auto* text = dynamic_cast<TextObjectInterface*>(object);
    if (text && text->variableType() == Variable::None) {
        text->setScript(script);
        // Taking the script away gives "text setScript()", which is not empty, so kindEdit still
        // sees that an edit was made.
        return QStringLiteral("text setScript(%1)").arg(script);
    }
    auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object);
    if (barcode && barcode->variableType() == Variable::None) {
        barcode->setScript(script);
        return QStringLiteral("barcode setScript(%1)").arg(script);
    }
    return {};
}

// Chooses an edit that suits the kind of object: first perhaps its script, then perhaps its
// variable, and else its own properties. An empty text from one step means that nothing was
// changed and the next may go ahead, so one call makes one edit.
inline QString kindEdit(EditSeries& series, ObjectInterface* object)
{
    // One time in four, and in a series with scripts alone; the others do not use a draw here.
    if (series.scripts() && series.number(0, 3) == 0) {
        const QString script = scriptEdit(series, object);
        if (!script.isEmpty())
            return script;
    }
    // One time in three. A text with a counter therefore has its counter edited in a third of
    // these calls and its own properties in the rest; a shape goes on to its own edit each time.
    if (series.number(0, 2) == 0) {
        const QString variable = variableEdit(series, object);
        if (!variable.isEmpty())
            return variable;
    }
    if (auto* text = dynamic_cast<TextObjectInterface*>(object))
        return textEdit(series, text);
    if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
        return barcodeEdit(series, barcode);
    if (auto* shape = dynamic_cast<ShapeObjectInterface*>(object))
        return shapeEdit(series, shape);
    if (auto* image = dynamic_cast<ImageObjectInterface*>(object))
        return imageEdit(series, image);
    // Reached by objects of none of the four kinds above, which still have the common properties.
    return commonEdit(series, object);
}

// A kind of object together with the variable it is to be bound to. None stands for an object
// without one, as with the shapes and the image in everyKind.
struct Fixture
{
    Kind kind;
    Variable variable;
};

// Every kind of object, the texts and codes bound to each variable the editor offers.
inline const std::vector<Fixture> everyKind{
    {Kind::Text, Variable::None},         {Kind::Text, Variable::None},
    {Kind::Text, Variable::Counter},      {Kind::Text, Variable::DateTime},
    {Kind::Text, Variable::ShiftCode},    {Kind::Text, Variable::TextFile},
    {Kind::Text, Variable::CommunicationPort}, {Kind::Text, Variable::Calendar},
    {Kind::Barcode, Variable::None},      {Kind::Barcode, Variable::Counter},
    {Kind::Barcode, Variable::DateTime},  {Kind::Barcode, Variable::TextFile},
    {Kind::Shape, Variable::None},        {Kind::Shape, Variable::None},
    {Kind::Shape, Variable::None},        {Kind::Image, Variable::None},
};

}
