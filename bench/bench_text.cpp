// Drawing one text object of a few words, in a bitmap font and large in an outline font, against
// drawing the same text with QPainter.
#include "benchmarkproject.h"
#include "interfaces/objecttoprojectinterface.h"
#include "objects/fontdatabase.h"
#include "objects/textobject.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QString words = QStringLiteral("LOT 4711 BEST BEFORE 2025-06");

// Just enough project for a text object drawn in the editor.
class TextBenchmarkProject : public ObjectToProjectInterface
{
public:
    TextBenchmarkProject() = default;
    TextBenchmarkProject(QSize area, PrinterTypes printer)
        : m_area(area)
        , m_printer(printer)
    {
    }
    virtual ~TextBenchmarkProject() = default;

    int width() override { return m_area.width(); }
    int height() override { return m_area.height(); }
    bool checkIfObjectNameIsUnique(QString) override { return true; }
    QString generateUniqueName(QString name) override { return name; }
    ProjectMode mode() override { return ProjectMode::Editor; }
    void changeObjectLayer(int, int) override {}
    PrinterTypes printerType() override { return m_printer; }
    QList<QString> objectNames() const override { return {}; }
    QString fontsDirectoryPath() override { return {}; }
    QString imagesDirectoryPath() override { return {}; }
    QString textFilesDirectoryPath() override { return {}; }
    QString scriptsFilesDirectoryPath() override { return {}; }
    QString tmpPath() override { return {}; }
    QString phpInterpreterPath() override { return {}; }
    QString filenameForProcessingReceivedData() override { return {}; }
    QString filenameForProcessingDataBeforePrinting() override { return {}; }

private:
    QSize m_area{benchmarkAreaWidth, benchmarkAreaHeight};
    PrinterTypes m_printer = PrinterTypes::Halvar;
};

// Draws the object again and again into a white picture of the project's size.
void renderRepeatedly(benchmark::State& state, TextObject& object, QSize area)
{
    QImage picture(area, QImage::Format_ARGB32_Premultiplied);
    object.render(picture);
    if (int(object.status()) < 0) {
        state.SkipWithError("the font is not drawn as it should be");
        return;
    }
    for (auto _ : state) {
        picture.fill(Qt::white);
        object.render(picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// The floor: the same words in the font of the file at the size painted straight into such a picture.
void paintRepeatedly(benchmark::State& state, TextBenchmarkProject& project, const QString& fontFile, int size,
                     const QString& text, QSize area)
{
    TextObject object(&project);
    object.setFontFile(fontFile);
    QFont font = FontDataBase::instance()->getFont(object.fontId());
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPointSize(size > 0 ? size : object.fontSize());
    QImage picture(area, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.drawText(QRect(10, 20, area.width(), area.height()), Qt::AlignLeft | Qt::AlignTop, text);
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
}

const QString bitmapFont = QStringLiteral("Font_16x10.pcf");
const QSize area{benchmarkAreaWidth, benchmarkAreaHeight};

void textObjectRender(benchmark::State& state)
{
    TextBenchmarkProject project;
    TextObject object(&project);
    object.setFontFile(bitmapFont);
    object.setContent(words);
    object.setPosition(10, 20);
    renderRepeatedly(state, object, area);
}
BENCHMARK(textObjectRender)->Unit(benchmark::kMicrosecond);

// A row multiplicity at its range's limit (10) and far beyond it, as a project file may hold it:
// the second must cost no more than the first.
void textObjectRenderRowMultiply(benchmark::State& state)
{
    TextBenchmarkProject project;
    TextObject object(&project);
    object.setFontFile(bitmapFont);
    object.setContent(words);
    object.setRowMultiply(int(state.range(0)));
    renderRepeatedly(state, object, area);
}
BENCHMARK(textObjectRenderRowMultiply)->Arg(10)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

void painterTextBaseline(benchmark::State& state)
{
    TextBenchmarkProject project;
    paintRepeatedly(state, project, bitmapFont, 0, words, area);
}
BENCHMARK(painterTextBaseline)->Unit(benchmark::kMicrosecond);

// Large text in an outline font, on a printer type whose sizes reach it.
const QString largeFont = QStringLiteral("DejaVuSans.ttf");
const QString largeWords = QStringLiteral("LOT 4711");
constexpr int largeSize = 144;
const QSize largeArea{1000, 260};

void textObjectRenderLarge(benchmark::State& state)
{
    TextBenchmarkProject project(largeArea, PrinterTypes::Merrin);
    TextObject object(&project);
    object.setFontFile(largeFont);
    object.setFontSize(largeSize);
    object.setContent(largeWords);
    object.setPosition(10, 20);
    renderRepeatedly(state, object, largeArea);
}
BENCHMARK(textObjectRenderLarge)->Unit(benchmark::kMicrosecond);

void painterTextLargeBaseline(benchmark::State& state)
{
    TextBenchmarkProject project(largeArea, PrinterTypes::Merrin);
    paintRepeatedly(state, project, largeFont, largeSize, largeWords, largeArea);
}
BENCHMARK(painterTextLargeBaseline)->Unit(benchmark::kMicrosecond);

}
