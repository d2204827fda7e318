#include "benchprojects.h"

#include "coreconstants.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/projectmanagerfactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <vector>

namespace {

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Shape = ShapeObjectInterface::ShapeType;
using Code = BarcodeObjectInterface::BarcodeType;

constexpr int areaWidth = 4000;
constexpr int areaHeight = 64;
// The first objects lie in the part of the print area that the canvas shows as the project opens
// (some 630 dots at its zoom in a maximized full-HD window), the others beyond it: projects of every
// size show the same objects. The others begin far enough beyond that no action on a shown object,
// a text grown by a longer content included, meets one of them: an action changes as much at every size.
constexpr int shownObjects = 40;
constexpr int shownWidth = 600;
constexpr int laterFrom = 1000;

struct Entry
{
    Kind kind;
    Variable variable = Variable::None;
    Shape shape = Shape::Rectangle;
    bool filled = false;
    Code code = Code::QRCode;
};

// Ten objects in a row of each mix; every 50th is an image whose file is missing and every 40th lies
// beyond the print area, so the issues panel has rows.
const std::vector<Entry>& cycle(ProjectMix mix)
{
    static const std::vector<Entry> texts{
        {Kind::Text},
        {Kind::Shape, Variable::None, Shape::Rectangle},
        {Kind::Text, Variable::Counter},
        {Kind::Text},
        {Kind::Shape, Variable::None, Shape::Line},
        {Kind::Barcode},
        {Kind::Text, Variable::DateTime},
        {Kind::Shape, Variable::None, Shape::Ellipse},
        {Kind::Text},
        {Kind::Text, Variable::ShiftCode},
    };
    static const std::vector<Entry> shapes{
        {Kind::Shape, Variable::None, Shape::Rectangle},
        {Kind::Text},
        {Kind::Shape, Variable::None, Shape::Ellipse, true},
        {Kind::Shape, Variable::None, Shape::Line},
        {Kind::Text, Variable::Counter},
        {Kind::Shape, Variable::None, Shape::Rectangle, true},
        {Kind::Barcode, Variable::None, Shape::Rectangle, false, Code::DataMatrixECC200},
        {Kind::Shape, Variable::None, Shape::Ellipse},
        {Kind::Text},
        {Kind::Shape, Variable::None, Shape::Line},
    };
    return mix == ProjectMix::Texts ? texts : shapes;
}

void addObject(EditorInterface& editor, ProjectMix mix, int index)
{
    const std::vector<Entry>& entries = cycle(mix);
    const Entry entry = index % 50 == 49 ? Entry{Kind::Image} : entries[std::size_t(index) % entries.size()];
    ObjectInterface* object = editor.addObject(entry.kind, entry.variable);
    if (!object)
        return;
    const bool outside = index % 40 == 39;
    const int x = index < shownObjects ? (index * 37) % (shownWidth - 80)
                                       : laterFrom + (index * 37) % (areaWidth - laterFrom - 80);
    object->setX(outside ? areaWidth - 8 : x);
    object->setY((index * 5) % (areaHeight / 2));
    // As the program makes them: a new plain text or code shows its name.
    if (auto* shape = dynamic_cast<ShapeObjectInterface*>(object)) {
        shape->setShapeType(entry.shape);
        shape->setFilled(entry.filled);
    } else if (auto* text = dynamic_cast<TextObjectInterface*>(object); text && entry.variable == Variable::None) {
        text->setContent(object->name());
    } else if (auto* code = dynamic_cast<BarcodeObjectInterface*>(object)) {
        code->setBarcodeID(entry.code);
        code->setContent(object->name());
    }
}

void writeJson(const QString& path, const QJsonObject& json)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
        file.commit();
    }
}

} // namespace

std::unique_ptr<EditorInterface> newLibraryEditor()
{
    return std::unique_ptr<EditorInterface>(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
}

void setLibraryFolders(EditorInterface& editor, const QString& projectPath)
{
    const QDir root = QFileInfo(projectPath).absoluteDir();
    editor.setFontsDirectoryPath(root.filePath(CoreConstants::fontsFolder));
    editor.setImagesDirectoryPath(root.filePath(CoreConstants::imagesFolder));
    editor.setScriptsFilesDirectoryPath(root.filePath(CoreConstants::scriptsFolder));
    editor.setTextFilesDirectoryPath(root.filePath(CoreConstants::textFilesFolder));
}

QString writeBenchmarkProject(const QString& root, ProjectMix mix, int objects)
{
    const QString name = QStringLiteral("%1-%2").arg(mix == ProjectMix::Texts ? "texts" : "shapes").arg(objects);
    const QDir library(QDir(root).filePath(name));
    for (const QString& folder : CoreConstants::librarySubfolders)
        library.mkpath(folder);
    const QString path = library.filePath(name + QStringLiteral(".pro"));
    std::unique_ptr<EditorInterface> editor = newLibraryEditor();
    setLibraryFolders(*editor, path);
    editor->createProject(PrinterTypes::Halvar, areaWidth, areaHeight);
    for (int index = 0; index < objects; ++index)
        addObject(*editor, mix, index);
    // As a saved file holds it: with the frames a picture of the refreshed content gave the texts
    // and codes, as the program draws before it saves.
    editor->refreshObjectsContent();
    editor->render();
    writeJson(path, editor->toJson());
    return path;
}

QJsonObject readProjectFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void changeProjectFile(const QString& path)
{
    QJsonObject project = readProjectFile(path);
    QJsonArray objects = project.value(QStringLiteral("Objects")).toArray();
    if (objects.isEmpty())
        return;
    QJsonObject first = objects.at(0).toObject();
    const int x = first.value(QStringLiteral("X")).toInt();
    first.insert(QStringLiteral("X"), x % 2 == 0 ? x + 1 : x - 1);
    objects.replace(0, first);
    project.insert(QStringLiteral("Objects"), objects);
    writeJson(path, project);
}

std::unique_ptr<EditorInterface> libraryEditorFor(const QString& path)
{
    std::unique_ptr<EditorInterface> editor = newLibraryEditor();
    setLibraryFolders(*editor, path);
    editor->loadProject(readProjectFile(path), {});
    editor->render();
    return editor;
}
