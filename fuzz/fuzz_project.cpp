// Project JSON, and an objects-state JSON after a NUL byte, loaded by the editor face and rendered.
#include "fuzzsupport.h"

#include "project/projectmanagerfactory.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>

#include <memory>

namespace {

QString library;

// A library with one image and one text file, so that objects naming them get as far as drawing them.
void makeLibrary()
{
    library = fuzz::makeFolder(QStringLiteral("project"));
    const QDir root(library);
    for (const char* folder : {"Fonts", "Images", "TextFiles", "Scripts", "Temporary"})
        root.mkpath(QString::fromLatin1(folder));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.save(root.filePath(QStringLiteral("Images/a.png")));
    QFile text(root.filePath(QStringLiteral("TextFiles/a.txt")));
    if (text.open(QIODevice::WriteOnly))
        text.write("first\nsecond\nthird\n");
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    makeLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype split = input.indexOf('\0');
    const QJsonObject project = QJsonDocument::fromJson(split < 0 ? input : input.left(split)).object();
    const QJsonObject state = split < 0 ? QJsonObject() : QJsonDocument::fromJson(input.mid(split + 1)).object();

    const std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(0));
    const QDir root(library);
    editor->setFontsDirectoryPath(root.filePath(QStringLiteral("Fonts")));
    editor->setImagesDirectoryPath(root.filePath(QStringLiteral("Images")));
    editor->setTextFilesDirectoryPath(root.filePath(QStringLiteral("TextFiles")));
    editor->setScriptsFilesDirectoryPath(root.filePath(QStringLiteral("Scripts")));
    editor->setTmpPath(root.filePath(QStringLiteral("Temporary")) + QLatin1Char('/'));

    editor->loadProject(project, state);
    editor->render();
    // Variable contents come from the loaded settings and state: refreshed, the objects draw again.
    editor->refreshObjectsContent();
    editor->render();
    editor->objectsStatus();
    editor->objectsErrors();
    editor->parametersErrors();
    editor->toJson();
    return 0;
}
