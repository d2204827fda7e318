// Text-file contents read by the text-file engine. The input's last bytes choose the engine's window
// (start line, last line, lines per printout, step, start mode, whole file, a stored line); the rest is the file.
#include "fuzzsupport.h"

#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/variablecontent.h"
#include "variables/variableenginefactory.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Set once at start and shared by all runs; each run overwrites the same input.txt in it.
QString textFolder;

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    textFolder = fuzz::makeFolder(QStringLiteral("textfile"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The settings come off the input's end in the order of these calls, so adding or moving one
    // changes what saved inputs mean. When the bytes run out each takes its lowest value: an empty
    // input gives start -2, last INT_MIN, one printout and an empty file.
    FuzzedDataProvider provider(data, size);
    const int start = provider.ConsumeIntegralInRange(-2, 12);
    // Now and then a last line far beyond any file, as a user may type it.
    const int last = provider.ConsumeBool() ? provider.ConsumeIntegralInRange(-2, 40)
                                            : provider.ConsumeIntegral<int>();
    const int perPrintout = provider.ConsumeIntegralInRange(-1, 8);
    const int step = provider.ConsumeBool() ? provider.ConsumeIntegralInRange(-1, 12) : provider.ConsumeIntegral<int>();
    const bool startLineMode = provider.ConsumeBool();
    const bool entireFile = provider.ConsumeBool();
    const int savedLine = provider.ConsumeIntegralInRange(-1, 20);
    const int printouts = provider.ConsumeIntegralInRange(1, 6);
    const std::vector<uint8_t> contents = provider.ConsumeRemainingBytes<uint8_t>();

    const QString path = QDir(textFolder).filePath(QStringLiteral("input.txt"));
    {
        // The block closes the file, which flushes its buffered bytes before the engine reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(contents.data()), qint64(contents.size()));
    }

    FakeProject project(100, 100);
    project.setTextFilesDirectoryPath(textFolder);
    project.setMode(ProjectMode::Printer);
    // Project and owner are declared before the engine, so they outlive it.
    FakeOwner owner(&project);
    const std::unique_ptr<VariableContent> engine
        = makeVariableEngine(ObjectInterface::PrintoutsObjectVariableType::TextFile, &owner);
    engine->setProperties(QJsonObject{
        {QStringLiteral("Filename"), QStringLiteral("input.txt")},
        {QStringLiteral("StartLine"), start},
        {QStringLiteral("LastLine"), last},
        {QStringLiteral("NumberOfLinesPerPrintout"), perPrintout},
        {QStringLiteral("LineStep"), step},
        {QStringLiteral("StartMode"), startLineMode ? QStringLiteral("StartLine") : QStringLiteral("LastPrintedLine")},
        {QStringLiteral("PrintFromStartToLast"), entireFile},
    });
    // A drawn -1 leaves the state unset, so the engine also runs without a stored line; 0 is
    // passed on as a stored line.
    if (savedLine >= 0)
        engine->setState(QJsonObject{{QStringLiteral("LastReadLine"), savedLine}});
    engine->validate();
    engine->onPrintStart();
    // The refresh comes before the advance, so the first printout's content is read before any
    // step. With 3 printouts the engine advances three times, and the content after the third
    // advance is read only once printing has stopped.
    for (int i = 0; i < printouts; ++i) {
        engine->refreshContent();
        engine->onNextPrintout();
    }
    // Taken after the last advance but before the stop, so it captures the state of a run still in
    // progress.
    engine->getState();
    engine->onPrintStop();
    engine->refreshContent();
    return 0;
}
