// Drawing a QR Code object into the print area, against zint encoding the same data into its own raster.
#include "benchmarkproject.h"
#include "interfaces/editorinterface.h"
#include "interfaces/objecttoprojectinterface.h"
#include "objects/barcodeobject.h"
#include "project/projectmanagerfactory.h"

#include <QImage>

#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstring>
#include <memory>

namespace {

// Both benchmarks read this one constant; it is plain ASCII, so the Latin-1 conversion for the
// object and the raw bytes for zint carry the same characters.
const QByteArray qrContent = QByteArrayLiteral("https://tarvello.example/lot/2024-000123");
constexpr int qrScale = 2;

void barcodeObjectRender(benchmark::State& state)
{
    std::unique_ptr<EditorInterface> editor(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
    editor->loadProject(projectJson({}), {});
    // Declared after the editor, so it is destroyed first and the project pointer it was given
    // outlives it.
    BarcodeObject object(dynamic_cast<ObjectToProjectInterface*>(editor.get()));
    object.setBarcodeID(BarcodeObjectInterface::BarcodeType::QRCode);
    object.setScale(qrScale);
    object.setContent(QString::fromLatin1(qrContent));
    QImage target(benchmarkAreaWidth, benchmarkAreaHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. Filling once, before the loop, keeps the clearing
    // out of the timing; later renders draw over earlier ones.
    target.fill(Qt::transparent);
    for (auto _ : state) {
        object.render(target);
        benchmark::DoNotOptimize(target.constBits());
    }
    // Without this check, a render that gave up early would be reported as a fast one.
    if (object.status() != ObjectInterface::ObjectStatus::Ok)
        state.SkipWithError("the QR Code was not drawn");
}
BENCHMARK(barcodeObjectRender)->Unit(benchmark::kMicrosecond);

// The floor: zint alone, reusing one symbol as the object does.
void zintBaseline(benchmark::State& state)
{
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = BARCODE_QRCODE;
    symbol->option_3 = DM_SQUARE;
    // zint draws a module two pixels wide at scale 1, so qrScale 2 becomes 2 * 0.5 = 1.0.
    symbol->scale = float(qrScale) * 0.5f;
    symbol->show_hrt = 0;
    std::strcpy(symbol->fgcolour, "000000ff");
    std::strcpy(symbol->bgcolour, "ffffffff");
    const auto* data = reinterpret_cast<const unsigned char*>(qrContent.constData());
    for (auto _ : state) {
        // Drops the previous round's encoding and bitmap but keeps the settings above; a reused
        // symbol needs this before it encodes again.
        ZBarcode_Clear(symbol.get());
        benchmark::DoNotOptimize(ZBarcode_Encode_and_Buffer(symbol.get(), data, int(qrContent.size()), 0));
        benchmark::DoNotOptimize(symbol->bitmap);
    }
}
BENCHMARK(zintBaseline)->Unit(benchmark::kMicrosecond);

}
