// A printing client: loads a project through the library's printer face, starts printing, hands
// received data to the project's communication ports, makes three printouts and writes each as a
// PNG file.
//
//   printing-client <project file> <output folder> [received data ...]
//
// The project file lies in its library folder, whose "Fonts", "Images", "TextFiles" and "Scripts"
// folders hold the files the project names. Each received-data argument is one piece, as it came
// from the connection. Without a display, run it with QT_QPA_PLATFORM=offscreen.
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/communicationportinterface.h"
#include "interfaces/printerinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variablecontentinterface.h"
#include "project/projectmanagerfactory.h"
#include "project/projectmanagertimeengine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <list>
#include <memory>
#include <optional>

namespace {

constexpr int printouts = 3;

QTextStream& errors()
{
    static QTextStream stream(stderr);
    return stream;
}

std::optional<QJsonObject> readProject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors() << "Cannot open " << path << ": " << file.errorString() << Qt::endl;
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        errors() << path << " holds no JSON object: " << error.errorString() << Qt::endl;
        return std::nullopt;
    }
    return document.object();
}

VariableContentInterface* variableEngine(ObjectInterface* object)
{
    if (auto* text = dynamic_cast<TextObjectInterface*>(object))
        return text->variableEngine();
    if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
        return barcode->variableEngine();
    return nullptr;
}

std::list<CommunicationPortInterface*> communicationPorts(PrinterInterface& printer)
{
    std::list<CommunicationPortInterface*> ports;
    for (ObjectInterface* object : printer.objects()) {
        if (auto* port = dynamic_cast<CommunicationPortInterface*>(variableEngine(object)))
            ports.push_back(port);
    }
    return ports;
}

void reportProblems(const std::list<std::pair<int, ObjectInterface::ObjectStatus>>& statuses, int printout)
{
    for (const auto& [uid, status] : statuses)
        errors() << "printout " << printout << ": object " << uid << " has status " << static_cast<int>(status) << Qt::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    // Text objects draw with fonts, which need a GUI application.
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        errors() << "Usage: printing-client <project file> <output folder> [received data ...]" << Qt::endl;
        return 2;
    }
    const QString projectPath = arguments.at(1);
    const QDir output(arguments.at(2));
    const QStringList received = arguments.mid(3);

    const std::optional<QJsonObject> project = readProject(projectPath);
    if (!project)
        return 1;
    if (!output.exists() && !QDir().mkpath(output.path())) {
        errors() << "Cannot make the folder " << output.path() << Qt::endl;
        return 1;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        errors() << "No temporary folder: " << scratch.errorString() << Qt::endl;
        return 1;
    }

    // One image buffer: each printout is drawn, written and printed before the next.
    std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory::createProjectManager<PrinterInterface*>(1));
    const QDir library = QFileInfo(projectPath).absoluteDir();
    printer->setFontsDirectoryPath(library.filePath(QStringLiteral("Fonts")));
    printer->setImagesDirectoryPath(library.filePath(QStringLiteral("Images")));
    printer->setTextFilesDirectoryPath(library.filePath(QStringLiteral("TextFiles")));
    printer->setScriptsFilesDirectoryPath(library.filePath(QStringLiteral("Scripts")));
    printer->setTmpPath(scratch.path());
    // The printer face never sets the library clock: dates and times print the moment of this start.
    ProjectManagerTimeEngine::instance().setTimeToNow();

    if (printer->loadProject(*project, QJsonObject()) != true) {
        errors() << "The library cannot load " << projectPath << Qt::endl;
        return 1;
    }

    printer->onPrintStart();
    const std::list<CommunicationPortInterface*> ports = communicationPorts(*printer);
    for (const QString& piece : received) {
        for (CommunicationPortInterface* port : ports)
            port->addToBuffer(piece);
    }

    for (int printout = 1; printout <= printouts; ++printout) {
        // The first printout is drawn whole; the next ones redraw only what their data changed.
        const auto statuses = printout == 1
            ? printer->render(0)
            : printer->render({PrinterInterface::RenderMode::ReceivedData, PrinterInterface::RenderMode::AllVariables}, 0);
        reportProblems(statuses, printout);
        const QString file = output.filePath(QStringLiteral("printout-%1.png").arg(printout));
        if (!printer->getImage(0)->save(file, "PNG")) {
            errors() << "Cannot write " << file << Qt::endl;
            return 1;
        }
        printer->onNextPrintout();
        printer->onPrintoutFinish();
    }
    printer->onPrintStop();
    return 0;
}
