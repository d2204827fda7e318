#include "objects/variableobject.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

using Status = ObjectInterface::ObjectStatus;
using Kind = ObjectInterface::PrintoutsObject;
using VariableKind = ObjectInterface::PrintoutsObjectVariableType;
using Mode = PrinterInterface::RenderMode;
using Statuses = std::list<std::pair<int, Status>>;

Q_DECLARE_METATYPE(std::list<PrinterInterface::RenderMode>)

namespace {

constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;
constexpr QRgb marker = 0xffff0000;

QJsonObject placed(QJsonObject json, int uid, const QRect& frame, const QString& autoSize = QStringLiteral("FitContentToFrame"))
{
    json[QStringLiteral("UID")] = uid;
    json[QStringLiteral("X")] = frame.x();
    json[QStringLiteral("Y")] = frame.y();
    json[QStringLiteral("Width")] = frame.width();
    json[QStringLiteral("Height")] = frame.height();
    json[QStringLiteral("Name")] = QStringLiteral("Object %1").arg(uid);
    json[QStringLiteral("AutoSize")] = autoSize;
    return json;
}

// A valid object JSON with the editor's defaults for the type and engine.
QJsonObject defaults(Kind type, VariableKind variableType = VariableKind::None)
{
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, 100, 16);
    editor.addObject(type, variableType);
    return editor.toJson().value(QStringLiteral("Objects")).toArray().first().toObject();
}

QJsonObject filledRectangle(int uid, const QRect& frame, bool filled = true)
{
    QJsonObject json = placed(defaults(Kind::Shape), uid, frame);
    json[QStringLiteral("Transparency")] = true;
    json[QStringLiteral("Shape")] = QJsonObject{
        {"Type", "Rectangle"}, {"LineWidth", 1}, {"IsFilled", filled}, {"IsInvert", false}};
    return json;
}

// A counter text with one section 0..99 that starts at `start` on every print start.
QJsonObject counterText(int uid, const QRect& frame, int start, const QString& autoSize = QStringLiteral("FitContentToFrame"))
{
    QJsonObject json = placed(defaults(Kind::Text, VariableKind::Counter), uid, frame, autoSize);
    QJsonObject text = json.value(QStringLiteral("Text")).toObject();
    const QJsonObject section{{"Min", 0},           {"Max", 99},         {"StartValue", start},
                              {"Step", 1},          {"Direction", "Up"}, {"StartMode", "StartValue"},
                              {"FillIn", "Without"}, {"Visible", true},  {"Suffix", ""}};
    text[QStringLiteral("Counter")] = QJsonObject{
        {"GlobalObjectName", ""}, {"Sections", QJsonArray{section}}, {"ReversedSectionSequence", false}};
    json[QStringLiteral("Text")] = text;
    return json;
}

// A project as the editor saves it, with valid parameters, holding the objects.
QJsonObject project(const QJsonArray& objects, int width = 100, int height = 16,
                    const QString& printer = QStringLiteral("Halvar"))
{
    ProjectManager editor;
    editor.createProject(PrinterTypes::Halvar, width, height);
    QJsonObject json = editor.toJson();
    json[QStringLiteral("PrinterType")] = printer;
    json[QStringLiteral("Objects")] = objects;
    return json;
}

std::unique_ptr<PrinterInterface> printer(int buffers, const QJsonObject& json)
{
    std::unique_ptr<PrinterInterface> manager(ProjectManagerFactory().createProjectManager<PrinterInterface*>(buffers));
    manager->loadProject(json, {});
    return manager;
}

int countColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

ObjectInterface* objectWithUid(PrinterInterface& manager, int uid)
{
    for (ObjectInterface* object : manager.objects())
        if (object->uid() == uid)
            return object;
    return nullptr;
}

QString refreshedContent(PrinterInterface& manager, int uid)
{
    return dynamic_cast<VariableObject*>(objectWithUid(manager, uid))->refreshedContent();
}

}

class TestPrinterFace : public QObject
{
    Q_OBJECT

private slots:
    void badBufferIndexes_data()
    {
        QTest::addColumn<int>("buffer");
        QTest::newRow("negative") << -1;
        QTest::newRow("one past the last") << 2;
        QTest::newRow("far beyond") << 5;
    }

    void badBufferIndexes()
    {
        QFETCH(int, buffer);
        auto manager = printer(2, project({filledRectangle(1, QRect(2, 2, 10, 10))}));
        QCOMPARE(manager->getImage(buffer), nullptr);
        QCOMPARE(manager->getPrintoutWidth(buffer), -1);
        QVERIFY(manager->printoutPreviewData(buffer).isNull());
        QVERIFY(manager->render(buffer).empty());
        QVERIFY(manager->render({Mode::Full}, buffer).empty());
        // Nothing was drawn into any buffer.
        QCOMPARE(countColour(*manager->getImage(0), 0), 100 * 16);
        QCOMPARE(countColour(*manager->getImage(1), 0), 100 * 16);
    }

    void fullRenderCopiesIntoEveryBuffer()
    {
        auto manager = printer(3, project({filledRectangle(1, QRect(2, 2, 10, 10))}));
        QVERIFY(manager->render(1).empty());
        const QImage drawn = *manager->getImage(1);
        QCOMPARE(countColour(drawn, black), 100);
        QCOMPARE(*manager->getImage(0), drawn);
        QCOMPARE(*manager->getImage(2), drawn);
        QCOMPARE(manager->getPrintoutWidth(2), 100);
    }

    void emptyProjectIsWhite()
    {
        auto full = printer(2, project({}));
        QVERIFY(full->render(1).empty());
        QCOMPARE(countColour(*full->getImage(0), white), 100 * 16);
        QCOMPARE(countColour(*full->getImage(1), white), 100 * 16);

        auto incremental = printer(2, project({}));
        QVERIFY(incremental->render({Mode::AllVariables}, 1).empty());
        QCOMPARE(countColour(*incremental->getImage(1), white), 100 * 16);
        QCOMPARE(countColour(*incremental->getImage(0), 0), 100 * 16);
    }

    void incrementalRedraw_data()
    {
        QTest::addColumn<std::list<Mode>>("modes");
        QTest::addColumn<QList<int>>("redrawn");

        // Counter 1 meets outline 3, which meets outline 5; date-time 2 and rectangle 4 stand alone.
        // A marker inside an outline survives unless the outline was erased before being redrawn.
        const QList<int> touched{1, 3, 5};
        QTest::newRow("all variables: the counter and what it touches") << std::list{Mode::AllVariables} << touched;
        QTest::newRow("full is the same") << std::list{Mode::Full} << touched;
        QTest::newRow("clock dependent leaves the counter") << std::list{Mode::ClockDependent} << QList<int>{};
        QTest::newRow("received data leaves the counter") << std::list{Mode::ReceivedData} << QList<int>{};
        QTest::newRow("no modes refresh nothing") << std::list<Mode>{} << QList<int>{};
    }

    void incrementalRedraw()
    {
        QFETCH(std::list<Mode>, modes);
        QFETCH(QList<int>, redrawn);

        QJsonObject dateTime = placed(defaults(Kind::Text, VariableKind::DateTime), 2, QRect(50, 0, 40, 16));
        auto manager = printer(2, project({counterText(1, QRect(0, 0, 30, 16), 5), dateTime,
                                           filledRectangle(3, QRect(25, 0, 10, 8), false),
                                           filledRectangle(4, QRect(92, 0, 6, 16)),
                                           filledRectangle(5, QRect(33, 4, 10, 8), false)}));
        manager->render(0);
        const QList<std::pair<int, QPoint>> markers{
            {1, QPoint(1, 15)}, {2, QPoint(70, 15)}, {3, QPoint(31, 1)}, {4, QPoint(95, 8)}, {5, QPoint(40, 10)}};
        for (const auto& [uid, point] : markers) {
            manager->getImage(0)->setPixel(point, marker);
            manager->getImage(1)->setPixel(point, marker);
        }

        manager->onNextPrintout();
        manager->render(modes, 0);
        for (const auto& [uid, point] : markers) {
            QVERIFY2((manager->getImage(0)->pixel(point) != marker) == redrawn.contains(uid),
                     qPrintable(QStringLiteral("object %1").arg(uid)));
            QCOMPARE(manager->getImage(1)->pixel(point), marker);
        }
        QCOMPARE(refreshedContent(*manager, 1), redrawn.isEmpty() ? QStringLiteral("5") : QStringLiteral("6"));
    }

    void grownTextRedrawsWhatItNowMeets()
    {
        auto manager = printer(1, project({counterText(1, QRect(0, 0, 5, 16), 9, QStringLiteral("FitFrameToContent")),
                                           filledRectangle(2, QRect(90, 0, 3, 16)),
                                           filledRectangle(3, QRect(96, 0, 3, 16))}));
        manager->render(0);
        ObjectInterface* counter = objectWithUid(*manager, 1);
        const int narrow = counter->width();
        // Just right of the one-digit text, well inside the two-digit one.
        objectWithUid(*manager, 2)->setX(narrow + 1);
        manager->render(0);
        const QPoint inside(narrow + 2, 8);
        const QPoint apart(97, 8);
        manager->getImage(0)->setPixel(inside, marker);
        manager->getImage(0)->setPixel(apart, marker);

        manager->onNextPrintout();
        manager->render({Mode::AllVariables}, 0);
        QVERIFY(counter->width() > narrow + 2);
        QCOMPARE(manager->getImage(0)->pixel(inside), black);
        QCOMPARE(manager->getImage(0)->pixel(apart), marker);
    }

    void waitingStatusIsClearedOnlyByReceivedData()
    {
        auto manager = printer(1, project({counterText(1, QRect(0, 0, 30, 16), 5)}));
        ObjectInterface* counter = objectWithUid(*manager, 1);
        dynamic_cast<Object*>(counter)->setStatus(Status::CommunicationPortDataNotReceived);
        const Statuses waiting{{1, Status::CommunicationPortDataNotReceived}};

        QCOMPARE(manager->render(0), waiting);
        QCOMPARE(manager->render({Mode::Full, Mode::ClockDependent}, 0), waiting);
        QCOMPARE(manager->render({Mode::ReceivedData}, 0), Statuses{});
        QCOMPARE(counter->status(), Status::Ok);
    }

    void portWithoutDataWaitsAgain()
    {
        QJsonObject port = placed(defaults(Kind::Text, VariableKind::CommunicationPort), 1, QRect(0, 0, 30, 16));
        QJsonObject text = port.value(QStringLiteral("Text")).toObject();
        QJsonObject engine = text.value(QStringLiteral("CommunicationPort")).toObject();
        engine[QStringLiteral("NoDataAction")] = QStringLiteral("SkipPrintout");
        text[QStringLiteral("CommunicationPort")] = engine;
        port[QStringLiteral("Text")] = text;
        auto manager = printer(1, project({port}));
        const Statuses waiting{{1, Status::CommunicationPortDataNotReceived}};
        QCOMPARE(manager->render(0), waiting);
        QCOMPARE(manager->render({Mode::ReceivedData}, 0), waiting);
    }

    void printEventsReachTheEngines()
    {
        auto manager = printer(1, project({counterText(1, QRect(0, 0, 30, 16), 5)}));
        manager->onPrintStart();
        manager->render(0);
        QCOMPARE(refreshedContent(*manager, 1), QStringLiteral("5"));
        manager->onNextPrintout();
        manager->onPrintoutFinish();
        manager->onNextPrintout();
        manager->render(0);
        QCOMPARE(refreshedContent(*manager, 1), QStringLiteral("7"));
        // Stopping applies the start value again.
        manager->onPrintStop();
        manager->render(0);
        QCOMPARE(refreshedContent(*manager, 1), QStringLiteral("5"));
    }

    void stretchedPreview()
    {
        auto manager = printer(1, project({filledRectangle(1, QRect(10, 2, 1, 10))}));
        QVERIFY(manager->changeProjectParameters({{"ProjectParameters", QJsonObject{{"RowMultiply", 3}}}}));
        manager->render(0);
        const QImage& buffer = *manager->getImage(0);
        const QImage preview = manager->printoutPreviewData(0);
        QCOMPARE(preview.size(), QSize(300, 16));
        QCOMPARE(preview.format(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < preview.height(); ++y) {
            for (int x = 0; x < preview.width(); ++x) {
                const QRgb source = buffer.pixel(x / 3, y);
                QCOMPARE(preview.pixel(x, y), qAlpha(source) == 0 ? white : source);
            }
        }
        QCOMPARE(countColour(preview, black), 30);
    }

    void stretchedPreviewBeyondThePixelCap()
    {
        auto manager = printer(1, project({}, 10000, 1000));
        QVERIFY(manager->changeProjectParameters({{"ProjectParameters", QJsonObject{{"RowMultiply", 2}}}}));
        QVERIFY(manager->getImage(0));
        QVERIFY(manager->printoutPreviewData(0).isNull());
    }

    void previewDataSize()
    {
        QCOMPARE(printer(2, project({}))->previewDataSize(), 6400);
        std::unique_ptr<PrinterInterface> unloaded(ProjectManagerFactory().createProjectManager<PrinterInterface*>(1));
        QCOMPARE(unloaded->previewDataSize(), -1);
    }

    void changeProjectParameters_data()
    {
        QTest::addColumn<QString>("printerType");
        QTest::addColumn<QJsonObject>("argument");
        QTest::addColumn<bool>("applied");

        const QJsonObject rowMultiplyOnly{{"ProjectParameters", QJsonObject{{"RowMultiply", 2}}}};
        QTest::newRow("empty argument") << QStringLiteral("Halvar") << QJsonObject{} << false;
        QTest::newRow("parameters not an object") << QStringLiteral("Halvar") << QJsonObject{{"ProjectParameters", 2}} << false;
        QTest::newRow("row multiply only, Halvar") << QStringLiteral("Halvar") << rowMultiplyOnly << true;
        QTest::newRow("row multiply only, Merrin") << QStringLiteral("Merrin") << rowMultiplyOnly << true;
        QTest::newRow("unknown printer has no parameters") << QStringLiteral("Unknown") << rowMultiplyOnly << false;
    }

    void changeProjectParameters()
    {
        QFETCH(QString, printerType);
        QFETCH(QJsonObject, argument);
        QFETCH(bool, applied);

        auto manager = printer(1, project({}, 100, 16, printerType));
        auto* parameters = dynamic_cast<ProjectParameters*>(manager->parameters());
        QJsonObject expected = parameters ? parameters->toJson() : QJsonObject{};

        QCOMPARE(manager->changeProjectParameters(argument), applied);
        if (!parameters)
            return;
        if (applied)
            expected[QStringLiteral("RowMultiply")] = 2;
        QCOMPARE(parameters->toJson(), expected);
    }

    void objectsFilter()
    {
        const QJsonObject barcode = defaults(Kind::Barcode);
        auto manager = printer(1, project({placed(barcode, 4, QRect(60, 0, 30, 16)),
                                           filledRectangle(1, QRect(0, 0, 5, 5)),
                                           placed(barcode, 2, QRect(10, 0, 30, 16))}));
        std::list<int> uids;
        for (ObjectInterface* object : manager->objects([](ObjectInterface* o) { return o->type() == Kind::Barcode; }))
            uids.push_back(object->uid());
        QCOMPARE(uids, (std::list<int>{4, 2}));
        QVERIFY(manager->objects([](ObjectInterface*) { return false; }).empty());
        QVERIFY(manager->objects(nullptr).empty());
    }
};

QTEST_MAIN(TestPrinterFace)
#include "tst_printerface.moc"
