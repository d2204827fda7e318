// Opening a text file and reading its next lines: a sparse 2 GiB file against a file of three lines.
#include "interfaces/objecttoprojectinterface.h"
#include "interfaces/variablecontenttoobjectinterface.h"
#include "variables/textfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class TextFilesProject : public ObjectToProjectInterface
{
public:
    explicit TextFilesProject(QString folder)
        : m_folder(std::move(folder))
    {
    }
    virtual ~TextFilesProject() = default;

    int width() override { return 100; }
    int height() override { return 32; }
    bool checkIfObjectNameIsUnique(QString) override { return true; }
    QString generateUniqueName(QString name) override { return name; }
    int mode() override { return 1; }
    void changeObjectLayer(int, int) override {}
    PrinterTypes printerType() override { return PrinterTypes::Halvar; }
    QList<QString> objectNames() const override { return {}; }
    QString fontsDirectoryPath() override { return {}; }
    QString imagesDirectoryPath() override { return {}; }
    QString textFilesDirectoryPath() override { return m_folder; }
    QString scriptsFilesDirectoryPath() override { return {}; }
    QString tmpPath() override { return {}; }
    QString phpInterpreterPath() override { return {}; }
    QString filenameForProcessingReceivedData() override { return {}; }
    QString filenameForProcessingDataBeforePrinting() override { return {}; }

private:
    QString m_folder;
};

class Owner : public VariableContentToObjectInterface
{
public:
    explicit Owner(ObjectToProjectInterface* project)
        : m_project(project)
    {
    }
    virtual ~Owner() = default;

    void setStatus(ObjectInterface::ObjectStatus status) override { m_status = status; }
    ObjectInterface::ObjectStatus status() override { return m_status; }
    ObjectToProjectInterface* project() override { return m_project; }
    QString name() override { return QStringLiteral("Text 1"); }

private:
    ObjectToProjectInterface* m_project;
    ObjectInterface::ObjectStatus m_status = ObjectInterface::ObjectStatus::Ok;
};

// Argument 0: three short lines; 1: the same lines at the start of a sparse 2 GiB file.
void textFileOpenAndPrint(benchmark::State& state)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("lines.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return state.SkipWithError("no temporary file");
    file.write("a\nb\nc\n");
    if (state.range(0) == 1 && !file.resize(qint64(2) << 30))
        return state.SkipWithError("no sparse file");
    file.close();

    TextFilesProject project(folder.path());
    Owner owner(&project);
    for (auto _ : state) {
        TextFile engine(&owner);
        engine.setFilename(QStringLiteral("lines.txt"));
        for (int printout = 0; printout < 3; ++printout) {
            engine.onNextPrintout();
            benchmark::DoNotOptimize(engine.refreshContent());
        }
    }
}
BENCHMARK(textFileOpenAndPrint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}
