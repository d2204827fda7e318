// Loading a project of many text objects against one of as many shapes: what a text adds is its font.
#include "benchmarkproject.h"
#include "interfaces/editorinterface.h"
#include "project/projectmanagerfactory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include <memory>

namespace {

std::unique_ptr<EditorInterface> newEditor()
{
    return std::unique_ptr<EditorInterface>(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
}

// A library's fonts folder as users keep it: a few subfolders with files that are not the font asked for.
class FontsFolder
{
public:
    FontsFolder()
    {
        for (const QString& sub : {QStringLiteral("bitmap")}) {
            QDir(m_root.path()).mkpath(sub);
            for (int index = 0; index < 20; ++index) {
                QFile file(m_root.filePath(QStringLiteral("%1/unused_%2.ttf").arg(sub).arg(index)));
                file.open(QIODevice::WriteOnly);
            }
            makeOld(m_root.filePath(sub));
        }
        makeOld(m_root.path());
    }
    QString path() const { return m_root.path(); }

private:
    // A folder untouched for a while, as a library's usually is, not one that is changing right now.
    static void makeOld(const QString& folder)
    {
        const timespec hourAgo{std::time(nullptr) - 3600, 0};
        const timespec times[2]{hourAgo, hourAgo};
        ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0);
    }

    QTemporaryDir m_root;
};

QJsonObject textProjectJson(int count, const QString& fontsFolder)
{
    std::unique_ptr<EditorInterface> editor = newEditor();
    editor->setFontsDirectoryPath(fontsFolder);
    editor->createProject(PrinterTypes::Halvar, benchmarkAreaWidth, benchmarkAreaHeight);
    for (int index = 0; index < count; ++index) {
        ObjectInterface* text = editor->addObject(ObjectInterface::PrintoutsObject::Text,
                                                  ObjectInterface::PrintoutsObjectVariableType::None);
        text->setX((index * 39) % (benchmarkAreaWidth - 40));
    }
    return editor->toJson();
}

// One editor loads the project again and again, as the program's editor opens one project after
// another: each load closes the objects of the one before.
void loadProject(benchmark::State& state, const QJsonObject& json, const QString& fontsFolder)
{
    std::unique_ptr<EditorInterface> editor = newEditor();
    editor->setFontsDirectoryPath(fontsFolder);
    for (auto _ : state)
        benchmark::DoNotOptimize(editor->loadProject(json, {}));
}

void loadTextProject(benchmark::State& state)
{
    const FontsFolder fonts;
    loadProject(state, textProjectJson(int(state.range(0)), fonts.path()), fonts.path());
}
BENCHMARK(loadTextProject)->Arg(1000)->Unit(benchmark::kMillisecond);

void loadShapeProject(benchmark::State& state)
{
    const FontsFolder fonts;
    loadProject(state, projectJson(mixedShapes(int(state.range(0)))), fonts.path());
}
BENCHMARK(loadShapeProject)->Arg(1000)->Unit(benchmark::kMillisecond);

}
