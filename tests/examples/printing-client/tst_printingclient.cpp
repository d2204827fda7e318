/*
 * Runs the example client as a process of its own and compares the images it writes, pixel by
 * pixel, with those the library renders here. For each data row the editor makes a project, which
 * is saved for the client and loaded from the same JSON into a printer in this process. Both sides
 * get the same pieces of data in the same order. The printouts are then drawn and compared one
 * after another, since the data waiting in the port carries over from one to the next.
 */
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/communicationportinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/printerinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variablecontentinterface.h"
#include "project/projectmanagerfactory.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Kind = ObjectInterface::PrintoutsObject;
using VariableKind = ObjectInterface::PrintoutsObjectVariableType;
using Port = CommunicationPortInterface;

namespace {

// Holds for every row, however many pieces it sends. The client is not told the number, so it has
// to write at least this many images by itself.
constexpr int printouts = 3;
const QString fontFile = QStringLiteral("Font_7x5.bdf");

// What a project of the fixture holds besides its received-data object.
enum class Company { None, Counter };

// Text and barcode objects are each asked through their own interface, so the two types are tried
// in turn; an object of another kind gives null.
VariableContentInterface* variableEngine(ObjectInterface* object)
{
    if (auto* text = dynamic_cast<TextObjectInterface*>(object))
        return text->variableEngine();
    if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
        return barcode->variableEngine();
    return nullptr;
}

// Null for an object without a variable engine as well as for one whose engine is of another kind,
// as a dynamic_cast of null is null. Callers use the result at once, so they pass objects made
// with VariableKind::CommunicationPort.
Port* port(ObjectInterface* object)
{
    return dynamic_cast<Port*>(variableEngine(object));
}

void place(ObjectInterface* object, const QRect& frame)
{
    object->setPosition(frame.x(), frame.y());
    object->setWidth(frame.width());
    object->setHeight(frame.height());
}

// Keeps every datum in arrival order, one per piece, and prints a blank field once none waits.
void receiveEveryPiece(Port* engine)
{
    engine->setEventOfDataReceivingEnd(Port::EventsOfDataReceivingEnd::WaitForPacket);
    engine->setIsDataBufferingOn(true);
    engine->setBufferSize(10);
    engine->setNoDataAction(Port::NoDataActions::PrintBlankField);
}

// The project as the editor makes and saves it.
QJsonObject makeProject(Kind received, Company company)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    // An empty object stands for failure, which the test checks for before it writes the file.
    if (!editor->createProject(PrinterTypes::Halvar, 160, received == Kind::Barcode ? 40 : 16))
        return {};
    ObjectInterface* object = editor->addObject(received, VariableKind::CommunicationPort);
    place(object, received == Kind::Barcode ? QRect(0, 0, 150, 40) : QRect(0, 0, 70, 11));
    if (auto* text = dynamic_cast<TextObjectInterface*>(object))
        text->setFontFile(fontFile);
    receiveEveryPiece(port(object));
    if (company == Company::Counter) {
        auto* counter = dynamic_cast<TextObjectInterface*>(editor->addObject(Kind::Text, VariableKind::Counter));
        // The received text covers columns 0 to 69 and the counter 90 to 149, so neither draws
        // over the other.
        place(counter, QRect(90, 0, 60, 11));
        counter->setFontFile(fontFile);
    }
    return editor->toJson();
}

bool write(const QString& path, const QJsonObject& json)
{
    // The file is closed as the function returns, so the whole text is written out before the
    // client is started on it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(json).toJson()) > 0;
}

// The printout as the printer puts it on white: only the opaque dots print.
QImage onWhite(const QImage& printout)
{
    // Without an alpha channel, two images that differ only in the hidden colour of their
    // transparent dots, or in their pixel format, come out equal. Both sides of the comparison
    // therefore pass through here.
    QImage sheet(printout.size(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, printout);
    return sheet;
}

// Empty where the images are equal. Otherwise it names the first differing pixel, row by row from
// the top, with colours as eight hex digits, so that white reads ffffffff.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    // Sizes come first: the loops below run over the actual image and read the expected one at the
    // same places, which must exist there.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(actual.pixel(x, y), 8, 16).arg(expected.pixel(x, y), 8, 16);
        }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Company)

class TestPrintingClient : public QObject
{
    Q_OBJECT

private slots:
    void printoutsMatchTheLibrarysFullRender_data();
    void printoutsMatchTheLibrarysFullRender();
};

void TestPrintingClient::printoutsMatchTheLibrarysFullRender_data()
{
    QTest::addColumn<Kind>("received");
    QTest::addColumn<Company>("company");
    QTest::addColumn<QStringList>("data");

    QTest::newRow("received text beside a counter")
        << Kind::Text << Company::Counter << QStringList{"AB12", "CD34", "EF56"};
    QTest::newRow("received barcode") << Kind::Barcode << Company::None << QStringList{"1001", "1002", "1003"};
    // Two pieces for three printouts: the third finds nothing waiting, so the action set in
    // receiveEveryPiece() comes into play.
    QTest::newRow("fewer data than printouts") << Kind::Text << Company::Counter << QStringList{"GH78", "IJ90"};
}

// The installed example does what a printing client does; the same steps on this build's library,
// drawing every printout whole, give the same printouts.
void TestPrintingClient::printoutsMatchTheLibrarysFullRender()
{
    QFETCH(Kind, received);
    QFETCH(Company, company);
    QFETCH(QStringList, data);

    QTemporaryDir workspace;
    QVERIFY(workspace.isValid());
    const QDir library(workspace.filePath(QStringLiteral("Library")));
    const QDir output(workspace.filePath(QStringLiteral("Printouts")));
    // Makes the Library folder too, which the project file needs later. The output folder is only
    // named to the client, not made here.
    QVERIFY(QDir().mkpath(library.filePath(QStringLiteral("Fonts"))));
    QVERIFY(QFile::copy(QStringLiteral(BITMAP_FONT), library.filePath(QStringLiteral("Fonts/") + fontFile)));

    // The folders are the process's; the editor checks the font against them.
    std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
    printer->setFontsDirectoryPath(library.filePath(QStringLiteral("Fonts")));
    printer->setImagesDirectoryPath(library.filePath(QStringLiteral("Images")));
    printer->setTextFilesDirectoryPath(library.filePath(QStringLiteral("TextFiles")));
    printer->setScriptsFilesDirectoryPath(library.filePath(QStringLiteral("Scripts")));
    printer->setTmpPath(workspace.path());
    const QJsonObject project = makeProject(received, company);
    QVERIFY(!project.isEmpty());
    const QString projectPath = library.filePath(QStringLiteral("Printing.pro"));
    QVERIFY(write(projectPath, project));

    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.start(QStringLiteral(PRINTING_CLIENT), QStringList{projectPath, output.path()} + data);
    // Waits without a time limit, so a slow machine does not fail the test; false comes back where
    // the client could not be started.
    QVERIFY2(client.waitForFinished(-1), qPrintable(client.errorString()));
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);

    // Both an empty optional and one holding false fail here.
    QCOMPARE(printer->loadProject(project, QJsonObject()), std::optional<bool>(true));
    printer->onPrintStart();
    // All pieces are queued before the first render. The first object is taken for the received
    // one, which makeProject() adds ahead of the counter.
    for (const QString& piece : data)
        port(printer->objects().front())->addToBuffer(piece);
    QImage previous;
    for (int printout = 1; printout <= printouts; ++printout) {
        // An entry passes only if it tells of data not received, as may happen once the pieces
        // have run out; another status fails the test.
        for (const auto& [uid, status] : printer->render(0)) {
            QVERIFY2(status == ObjectInterface::ObjectStatus::CommunicationPortDataNotReceived,
                     qPrintable(QStringLiteral("printout %1: object %2 has status %3").arg(printout).arg(uid).arg(int(status))));
        }
        const QImage expected = onWhite(*printer->getImage(0));
        // Each datum shows: every printout differs from the one before.
        QVERIFY(expected != previous);
        previous = expected;

        // Files are numbered from 1, as the loop is. A file that is missing or cannot be read
        // gives a null image.
        const QImage written(output.filePath(QStringLiteral("printout-%1.png").arg(printout)));
        QVERIFY2(!written.isNull(), qPrintable(QStringLiteral("printout %1 was not written").arg(printout)));
        const QString difference = firstDifference(onWhite(written), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("printout %1: %2").arg(printout).arg(difference)));

        // The printer steps on only after the comparison, so the render, the image and the file
        // above all belong to the same printout.
        printer->onNextPrintout();
        printer->onPrintoutFinish();
    }
    printer->onPrintStop();
}

QTEST_MAIN(TestPrintingClient)
#include "tst_printingclient.moc"
