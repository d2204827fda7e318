// The open project follows the fonts, pictures, text files and global variables of its library as they
// change behind the program's back: without any edit its objects' statuses and the issues rows name
// what went wrong.
#include "filesystemmanager.h"
#include "libraryfileswatcher.h"
#include "objectslistmodel.h"
#include "rendererwrapper.h"

#include "interfaces/calendarinterface.h"
#include "interfaces/counterinterface.h"
#include "interfaces/imageobjectinterface.h"
#include "interfaces/limitations.h"
#include "interfaces/shiftcodeinterface.h"
#include "interfaces/textfileinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variablecontentinterface.h"
#include "project/globalvariablesmanager.h"
#include "project/projectmanager.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Status = ObjectInterface::ObjectStatus;

namespace {

// Encodes a black picture as PNG in memory. The fill is needed because a new QImage holds
// uninitialised pixels.
QByteArray picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Rewrites the file in place, so an existing file keeps its identity and only its content changes.
// False means that it could not be opened or took fewer bytes than given; the file is closed when
// the function returns.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A library holding a font, a picture and a text file, and a project of it with a text in the font,
// the picture and a text of the file's lines.
class Library
{
public:
    // Lays out the folders and files first, then builds the project with a temporary
    // ProjectManager and keeps only its JSON. The cases therefore open the project from disk, as a
    // user would, and share no objects with this builder.
    Library()
    {
        const QDir root(m_root.path());
        for (const char* folder : {"Fonts", "Images", "TextFiles", "Scripts", "GlobalVariables"})
            root.mkpath(QString::fromLatin1(folder));
        QFile::copy(QStringLiteral(":/fonts/pcf/fonts/Font_9x7.pcf"), path(QStringLiteral("Fonts/Library_9x7.pcf")));
        // A file copied out of a Qt resource is read-only, and the cases have to overwrite this
        // one.
        QFile::setPermissions(path(QStringLiteral("Fonts/Library_9x7.pcf")), QFile::ReadOwner | QFile::WriteOwner);
        write(path(QStringLiteral("Images/logo.png")), picture(9, 7));
        write(path(QStringLiteral("TextFiles/lines.txt")), "first\nsecond\n");

        ProjectManager project;
        // The folders are set before any object is added, as the objects below name their files
        // without a path.
        project.setFontsDirectoryPath(path(QStringLiteral("Fonts")));
        project.setImagesDirectoryPath(path(QStringLiteral("Images")));
        project.setTextFilesDirectoryPath(path(QStringLiteral("TextFiles")));
        project.createProject(PrinterTypes::Halvar, 200, 32);
        auto* text = dynamic_cast<TextObjectInterface*>(project.addObject(Kind::Text, Variable::None));
        text->setName(QStringLiteral("Label"));
        text->setContent(QStringLiteral("AB 12"));
        text->setFontFile(QStringLiteral("Library_9x7.pcf"));
        text->setPosition(2, 2);
        auto* image = dynamic_cast<ImageObjectInterface*>(project.addObject(Kind::Image, Variable::None));
        image->setName(QStringLiteral("Logo"));
        image->setImageFile(QStringLiteral("logo.png"));
        image->setPosition(60, 2);
        auto* lines = dynamic_cast<TextObjectInterface*>(project.addObject(Kind::Text, Variable::TextFile));
        lines->setName(QStringLiteral("Lines"));
        // This font is not in the library's Fonts folder, so removing or damaging Library_9x7.pcf
        // concerns Label alone.
        lines->setFontFile(QStringLiteral("Font_7x5.pcf"));
        dynamic_cast<TextFileInterface*>(lines->variableEngine())->setFilename(QStringLiteral("lines.txt"));
        lines->setPosition(100, 2);
        write(projectPath(), QJsonDocument(project.toJson()).toJson());
        writeGlobalsProject();
    }

    QString root() const { return m_root.path(); }
    QString path(const QString& relative) const { return QDir(m_root.path()).filePath(relative); }
    QString projectPath() const { return path(QStringLiteral("files.pro")); }
    // A project of texts linked to the library's global counter Batch, calendar Lot and shift code Shift.
    QString globalsProjectPath() const { return path(QStringLiteral("globals.pro")); }

    // The file of a variable made through the registry, as the program writes it.
    static QByteArray variableFile(Variable type)
    {
        // The variable exists in the shared registry only for the length of this call. The name
        // must not be one a case uses, because it is removed again at the end.
        const QString name = QStringLiteral("made here");
        VariableContentInterface* variable = GlobalVariablesManager::createVariable(name, type);
        // The cast gives null for every other type, so a calendar passes through both steps with
        // its initial settings.
        if (auto* counter = dynamic_cast<CounterInterface*>(variable))
            counter->setNumberOfSections(1);
        if (auto* shiftCode = dynamic_cast<ShiftCodeInterface*>(variable))
            shiftCode->addEntry(QTime(6, 0), QStringLiteral("A"));
        // Taken before the removal, since the properties are looked up in the registry by name.
        const QByteArray bytes = QJsonDocument(GlobalVariablesManager::variableProperties(name)).toJson();
        GlobalVariablesManager::removeVariable(name);
        return bytes;
    }

private:
    void writeGlobalsProject()
    {
        const QList<std::pair<QString, Variable>> globals{
            {QStringLiteral("Batch"), Variable::Counter},
            {QStringLiteral("Lot"), Variable::Calendar},
            {QStringLiteral("Shift"), Variable::ShiftCode}};
        for (const auto& [name, type] : globals) {
            const QByteArray bytes = variableFile(type);
            write(path(QStringLiteral("GlobalVariables/%1.egv").arg(name)), bytes);
            // Registers the variable in this process too, so that the objects made below have
            // something to link to.
            GlobalVariablesManager::setVariable(name, QJsonDocument::fromJson(bytes).object());
        }
        ProjectManager project;
        project.createProject(PrinterTypes::Halvar, 200, 32);
        // Goes by position with the list of globals: Count links to Batch, Date to Lot, and Shift
        // to the shift code of the same name.
        const QStringList names{QStringLiteral("Count"), QStringLiteral("Date"), QStringLiteral("Shift")};
        for (qsizetype i = 0; i < globals.size(); ++i) {
            auto* text = dynamic_cast<TextObjectInterface*>(project.addObject(Kind::Text, globals[i].second));
            text->setName(names[i]);
            text->setFontFile(QStringLiteral("Font_7x5.pcf"));
            // Puts the three texts at x = 2, 62 and 122, side by side on the width of 200.
            text->setPosition(2 + int(i) * 60, 2);
            // Each kind of variable has its own interface with its own setter, so the engine is
            // tried against one after another.
            VariableContentInterface* engine = text->variableEngine();
            if (auto* counter = dynamic_cast<CounterInterface*>(engine))
                counter->setGlobalObjectName(globals[i].first);
            else if (auto* calendar = dynamic_cast<CalendarInterface*>(engine))
                calendar->setGlobalObjectName(globals[i].first);
            else if (auto* shiftCode = dynamic_cast<ShiftCodeInterface*>(engine))
                shiftCode->setGlobalObjectName(globals[i].first);
        }
        write(globalsProjectPath(), QJsonDocument(project.toJson()).toJson());
        // Empties the process-wide registry, so a project opened afterwards cannot find its
        // variables left over from this builder and has to get them from the library's files.
        GlobalVariablesManager::removeAll();
    }


    // The folder is deleted with the Library. The cases declare the Library first, so it goes
    // last, after the objects that use its files.
    QTemporaryDir m_root;
};

// The alerted rows as "name: statuses [files]".
QStringList alerts(ObjectsListModel& rows)
{
    QStringList found;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row);
        const QVariantList messages = rows.data(index, ObjectsListModel::alertMessagesRole).toList();
        if (messages.isEmpty())
            continue;
        QStringList statuses;
        for (const QVariant& message : messages)
            statuses.append(QString::number(int(message.value<Status>())));
        QStringList files;
        for (const QVariant& details : rows.data(index, ObjectsListModel::alertDetailsRole).toList())
            files.append(details.toStringList());
        found.append(QStringLiteral("%1: %2 [%3]")
                         .arg(rows.data(index, ObjectsListModel::nameRole).toString(), statuses.join(u','),
                              files.join(u',')));
    }
    return found;
}

}

// The first two cases go through the whole program path: they open a project, change one library
// file and wait until the objects' alerts tell of it. The last drives LibraryFilesWatcher on its
// own and counts its signals.
class TestLibraryFilesWatcher : public QObject
{
    Q_OBJECT

private slots:
    void openProjectFollowsItsFiles_data()
    {
        QTest::addColumn<QString>("file");
        // Null to remove the file.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("alert");

        QTest::newRow("font removed") << "Fonts/Library_9x7.pcf" << QByteArray()
                                      << QStringLiteral("Label: %1 [Library_9x7.pcf]").arg(int(Status::NoFont));
        QTest::newRow("font rewritten damaged") << "Fonts/Library_9x7.pcf" << QByteArray("no font at all\n")
                                                << QStringLiteral("Label: %1 [Library_9x7.pcf]").arg(int(Status::DamagedFont));
        QTest::newRow("image removed") << "Images/logo.png" << QByteArray()
                                       << QStringLiteral("Logo: %1 [logo.png]").arg(int(Status::NoImage));
        // A valid picture, so the alert has to come from its size and not from a failure to read
        // it.
        QTest::newRow("image rewritten too big") << "Images/logo.png" << picture(1001, 1000)
                                                 << QStringLiteral("Logo: %1 [logo.png]").arg(int(Status::TooBigImage));
        QTest::newRow("text file removed") << "TextFiles/lines.txt" << QByteArray()
                                           << QStringLiteral("Lines: %1 [lines.txt]").arg(int(Status::NoTextFile));
        // One byte more than the limit, the smallest file that must be turned down.
        QTest::newRow("text file rewritten past the limit")
            << "TextFiles/lines.txt" << QByteArray(Limitations::maximumTextFileSize() + 1, 'x')
            << QStringLiteral("Lines: %1 [lines.txt]").arg(int(Status::TooBigTextFile));
    }

    void openProjectFollowsItsFiles()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, alert);

        Library library;
        FileSystemManager files;
        RendererWrapper renderer;
        files.onOpenProjectClicked(&renderer, QUrl::fromLocalFile(library.projectPath()));
        QVERIFY(renderer.isProjectOpened());
        ObjectsListModel& rows = *renderer.objectsListModel();
        QCOMPARE(rows.rowCount(), 3);
        // No alerts at the start, so the one awaited below can only come from the changed file.
        QCOMPARE(alerts(rows), QStringList());

        // Tests for null and not for empty, so a row could also ask for a file of no bytes.
        if (content.isNull())
            QVERIFY(QFile::remove(library.path(file)));
        else
            QVERIFY(write(library.path(file), content));
        // Retries while the event loop runs, as the change is noticed and told only some time
        // after the write. Comparing the whole list also shows that the other two objects stay
        // without an alert.
        QTRY_COMPARE(alerts(rows), QStringList{alert});
        QCOMPARE(rows.alertedCount(), 1);
    }

    void openProjectFollowsItsGlobalVariables_data()
    {
        QTest::addColumn<QString>("file");
        // Null to remove the file.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("alert");

        // Shared by three rows: a counter that is gone, replaced by another type or unreadable has
        // to look the same to the object linked to it.
        const QString counterGone = QStringLiteral("Count: %1 [Batch]").arg(int(Status::NoExternalCounter));
        QTest::newRow("global counter removed") << "GlobalVariables/Batch.egv" << QByteArray() << counterGone;
        QTest::newRow("global counter rewritten as a calendar")
            << "GlobalVariables/Batch.egv" << Library::variableFile(Variable::Calendar) << counterGone;
        QTest::newRow("global counter rewritten unreadable")
            << "GlobalVariables/Batch.egv" << QByteArray("{ no JSON") << counterGone;
        QTest::newRow("global calendar removed")
            << "GlobalVariables/Lot.egv" << QByteArray()
            << QStringLiteral("Date: %1 [Lot]").arg(int(Status::NoExternalCalendar));
        QTest::newRow("global shift code removed")
            << "GlobalVariables/Shift.egv" << QByteArray()
            << QStringLiteral("Shift: %1 [Shift]").arg(int(Status::NoExternalShiftCode));
    }

    // The objects linked to a global variable follow its file, and follow it back.
    void openProjectFollowsItsGlobalVariables()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, alert);

        Library library;
        FileSystemManager files;
        RendererWrapper renderer;
        // The registry outlives the case. The guard empties it even when a failing check leaves
        // the function early.
        const auto noGlobals = qScopeGuard([] { GlobalVariablesManager::removeAll(); });
        files.onOpenProjectClicked(&renderer, QUrl::fromLocalFile(library.globalsProjectPath()));
        QVERIFY(renderer.isProjectOpened());
        ObjectsListModel& rows = *renderer.objectsListModel();
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(alerts(rows), QStringList());

        QFile original(library.path(file));
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Keeps the exact bytes, so that the way back restores the very variable the project was
        // linked to.
        const QByteArray before = original.readAll();
        original.close();
        if (content.isNull())
            QVERIFY(QFile::remove(library.path(file)));
        else
            QVERIFY(write(library.path(file), content));
        QTRY_COMPARE(alerts(rows), QStringList{alert});
        QCOMPARE(rows.alertedCount(), 1);

        // Creates the file anew where the row removed it, so the watcher has to notice a file
        // appearing as well as one changing.
        QVERIFY(write(library.path(file), before));
        QTRY_COMPARE(alerts(rows), QStringList());
        // Losing a variable and finding it again changes what the objects show but must not count
        // as an edit of the project.
        QVERIFY(!renderer.isProjectModified());
    }

    // A burst of changes is told once, after the files stayed still; a file replaced under its name
    // is watched anew.
    void burstIsToldOnce()
    {
        Library library;
        LibraryFilesWatcher watcher;
        QSignalSpy told(&watcher, &LibraryFilesWatcher::filesChanged);
        watcher.watchLibrary(library.root());
        // No event loop runs between these writes, so the five of them and the new font file below
        // are due to be told together.
        for (int i = 0; i < 5; ++i)
            QVERIFY(write(library.path(QStringLiteral("TextFiles/lines.txt")), QByteArray::number(i)));
        QVERIFY(write(library.path(QStringLiteral("Fonts/new.bdf")), "STARTFONT"));
        QTRY_COMPARE(told.count(), 1);

        const QString replaced = library.path(QStringLiteral("Images/logo.png"));
        const QString beside = library.path(QStringLiteral("Images/logo.part"));
        // Replaces the picture as many programs save: the new content goes to a file beside it,
        // which then takes over the name. The path stays the same but the file behind it is
        // another one, and a watch tied to the old file would end with its removal.
        QVERIFY(write(beside, picture(3, 3)));
        QVERIFY(QFile::remove(replaced));
        QVERIFY(QFile::rename(beside, replaced));
        // Writing, removing and renaming make one more signal, not three.
        QTRY_COMPARE(told.count(), 2);
        // The new file is watched: rewriting it is told too.
        QVERIFY(write(replaced, picture(4, 4)));
        QTRY_COMPARE(told.count(), 3);
    }
};

QTEST_MAIN(TestLibraryFilesWatcher)
#include "tst_libraryfileswatcher.moc"
