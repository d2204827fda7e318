/*
 * Builds benchmark projects as JSON in two ways. The plain way computes frames arithmetically and
 * writes each shape's fields by hand, with no editor involved. The mixed way lets an editor create
 * and render ten sample objects, then repeats their JSON with new identities and positions, and
 * passes the result through a second editor that loads, renders and saves it. Nothing is random,
 * so equal arguments give the same frames and positions on each run.
 */
#include "benchmarkproject.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/editorinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>
#include <QStringList>

#include <memory>

// The moduli keep frames inside the area: x is at most areaWidth - 41 and the width at most 39,
// while y and height are at most 31 each, so the bottom stays within 64. At width 2000, index 51
// gives x = 1989 % 1960 = 29 and width 31. areaWidth must exceed 40, since 40 itself would make
// the divisor zero.
std::vector<BenchmarkShape> mixedShapes(int count, int areaWidth)
{
    const QStringList types{QStringLiteral("Rectangle"), QStringLiteral("Ellipse"), QStringLiteral("Line")};
    std::vector<BenchmarkShape> shapes;
    for (int index = 0; index < count; ++index)
        shapes.push_back({QRect((index * 39) % (areaWidth - 40), (index * 7) % 32, 30 + index % 10,
                                20 + index % 12),
                          types[index % 3], index % 2 == 0});
    return shapes;
}

QJsonObject projectJson(const std::vector<BenchmarkShape>& shapes, int areaWidth)
{
    QJsonArray objects;
    int uid = 0;
    for (const BenchmarkShape& shape : shapes) {
        // Counted up before use, so UIDs start at 1; the same number serves as Z, which stacks
        // later shapes on higher layers.
        ++uid;
        objects.append(QJsonObject{
            {"UID", uid}, {"X", shape.frame.x()}, {"Y", shape.frame.y()}, {"Z", uid},
            {"Width", shape.frame.width()}, {"Height", shape.frame.height()}, {"Transparency", true},
            {"AutoSize", "FitContentToFrame"}, {"Name", QStringLiteral("Shape %1").arg(uid)}, {"Type", "Shape"},
            {"RotationAngle", 0}, {"IsLocked", false}, {"IsEditableByAll", false}, {"EditBeforeStartPrinting", false},
            {"Shape", QJsonObject{{"Type", shape.type}, {"LineWidth", 2}, {"IsFilled", shape.filled}, {"IsInvert", false}}},
        });
    }
    return QJsonObject{{"Version", "1.0"}, {"UID", 1}, {"Width", areaWidth}, {"Height", benchmarkAreaHeight},
                       {"PrinterType", "Halvar"}, {"DropsCount", 0}, {"Objects", objects}};
}

namespace {

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Shape = ShapeObjectInterface::ShapeType;

// The factory hands out a raw pointer; wrapping it at once ties the editor's lifetime to the
// caller's scope.
std::unique_ptr<EditorInterface> newMixedEditor()
{
    return std::unique_ptr<EditorInterface>(ProjectManagerFactory::createProjectManager<EditorInterface*>(1));
}

// Ten objects in a row: six shapes, three texts (one a counter), one Data Matrix code.
std::vector<QJsonObject> mixedCycleJson()
{
    std::unique_ptr<EditorInterface> editor = newMixedEditor();
    editor->createProject(PrinterTypes::Halvar, mixedAreaWidth, mixedAreaHeight);
    const auto shape = [&editor](Shape type, bool filled) {
        auto* added = dynamic_cast<ShapeObjectInterface*>(editor->addObject(Kind::Shape, Variable::None));
        added->setShapeType(type);
        added->setFilled(filled);
    };
    const auto text = [&editor](Variable variable) {
        auto* added = dynamic_cast<TextObjectInterface*>(editor->addObject(Kind::Text, variable));
        // A counter keeps the content the editor gives it; only plain texts get a fixed one.
        if (variable == Variable::None)
            added->setContent(QStringLiteral("LOT 4711"));
    };
    shape(Shape::Rectangle, false);
    text(Variable::None);
    shape(Shape::Ellipse, true);
    shape(Shape::Line, false);
    text(Variable::Counter);
    shape(Shape::Rectangle, true);
    auto* code = dynamic_cast<BarcodeObjectInterface*>(editor->addObject(Kind::Barcode, Variable::None));
    code->setBarcodeID(BarcodeObjectInterface::BarcodeType::DataMatrixECC200);
    code->setContent(QStringLiteral("0123456789"));
    shape(Shape::Ellipse, false);
    text(Variable::None);
    shape(Shape::Line, false);
    // Drawn once, as a saved project's frames were.
    editor->render();
    // The JSON objects are values, so they outlive the editor, which is destroyed on return.
    std::vector<QJsonObject> objects;
    for (const QJsonValue& object : editor->toJson().value(QStringLiteral("Objects")).toArray())
        objects.push_back(object.toObject());
    return objects;
}

}

// A project of the mix: 60 % shapes, 30 % texts, 10 % Data Matrix codes, on their own layers.
QJsonObject mixedProjectJson(int count)
{
    // Built on the first call and reused by later ones, so further projects skip the sample
    // editor.
    static const std::vector<QJsonObject> cycle = mixedCycleJson();
    std::unique_ptr<EditorInterface> editor = newMixedEditor();
    editor->createProject(PrinterTypes::Halvar, mixedAreaWidth, mixedAreaHeight);
    // The empty project supplies all fields outside the object list, which alone is replaced
    // below.
    QJsonObject project = editor->toJson();
    QJsonArray objects;
    for (int index = 0; index < count; ++index) {
        QJsonObject object = cycle[std::size_t(index) % cycle.size()];
        // Copies from the cycle repeat every ten objects, so UID, name and Z are overwritten to
        // stay distinct.
        object[QStringLiteral("UID")] = index + 1;
        object[QStringLiteral("Name")] = QStringLiteral("Object %1").arg(index + 1);
        // Index 39 lands at 1443 % 520 = 403, in the shown part; index 40 at 1000 + 1480 % 2920 =
        // 2480. The 80 held back leaves room for an object's width before the right end.
        object[QStringLiteral("X")] = index < mixedShownObjects
            ? (index * 37) % (mixedShownWidth - 80)
            : mixedLaterFrom + (index * 37) % (mixedAreaWidth - mixedLaterFrom - 80);
        object[QStringLiteral("Y")] = (index * 5) % (mixedAreaHeight / 2);
        object[QStringLiteral("Z")] = index + 1;
        objects.append(object);
    }
    project[QStringLiteral("Objects")] = objects;
    // As a saved file holds it: with the frames a picture gave the objects.
    std::unique_ptr<EditorInterface> saving = newMixedEditor();
    saving->loadProject(project, {});
    saving->render();
    return saving->toJson();
}
