// Whatever the library keeps between calls must never change a result: after every edit of a
// seeded series the live project's JSON, its editor picture and its texts' fonts must equal what a
// project freshly loaded from that JSON gives, and undo and redo must bring back exactly the JSON
// that stood before.
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/communicationportinterface.h"
#include "interfaces/counterinterface.h"
#include "interfaces/countersectioninterface.h"
#include "interfaces/datetimeinterface.h"
#include "interfaces/imageobjectinterface.h"
#include "interfaces/printerinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/shiftcodeentryinterface.h"
#include "interfaces/shiftcodeinterface.h"
#include "interfaces/textfileinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variablecontentinterface.h"
#include "objects/fontdatabase.h"
#include "objects/objectfactory.h"
#include "objects/textobject.h"
#include "project/filelookup.h"
#include "project/projectmanager.h"
#include "project/projectmanagertimeengine.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <deque>
#include <functional>
#include <random>
#include <vector>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using RenderMode = PrinterInterface::RenderMode;

namespace {

const QString keyModificationDate = QStringLiteral("ModificationDate");

// One fixed clock for every refresh, so that date-time texts never depend on when a step ran.
// It lies ahead of the real clock, which a load sets, so the clock never runs back for the
// variables that follow it (a shift code keeps its shift when the clock is set back).
void refreshAtFixedTime(ProjectManager& manager)
{
    using namespace std::chrono;
    ProjectManagerTimeEngine::instance().setTime(
        ProjectManagerTimeEngine::TimePoint(sys_days(year(2100) / 3 / 14) + hours(10) + minutes(20)));
    manager.refreshObjectsContent({RenderMode::Full});
}

// What the editor shows: the content refresh of the image provider, then the picture.
QImage editorPicture(ProjectManager& manager)
{
    refreshAtFixedTime(manager);
    return manager.render();
}

// The JSON without the clock reading that every writing takes anew.
QJsonObject comparable(QJsonObject project)
{
    project.remove(keyModificationDate);
    return project;
}

// The places where two JSON values differ, as paths, for the failure message; empty when equal.
void collectDifferences(const QJsonValue& first, const QJsonValue& second, const QString& path, QStringList& found)
{
    if (first == second || found.size() >= 4)
        return;
    if (first.isObject() && second.isObject()) {
        const QJsonObject a = first.toObject();
        const QJsonObject b = second.toObject();
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        for (const QString& key : keys)
            collectDifferences(a.value(key), b.value(key), path + u'/' + key, found);
        return;
    }
    if (first.isArray() && second.isArray() && first.toArray().size() == second.toArray().size()) {
        const QJsonArray a = first.toArray();
        const QJsonArray b = second.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            collectDifferences(a.at(i), b.at(i), QStringLiteral("%1[%2]").arg(path).arg(i), found);
        return;
    }
    const auto text = [](const QJsonValue& value) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    };
    found.append(QStringLiteral("%1: %2 against %3").arg(path, text(first), text(second)));
}

QString firstDifference(const QJsonValue& first, const QJsonValue& second)
{
    QStringList found;
    collectDifferences(first, second, QString(), found);
    return found.join(QStringLiteral("; "));
}

QString firstPixelDifference(const QImage& first, const QImage& second)
{
    if (first.size() != second.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(first.width())
            .arg(first.height())
            .arg(second.width())
            .arg(second.height());
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) != second.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(first.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(second.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

QString describe(ObjectInterface* object)
{
    return QStringLiteral("uid %1 (%2) at %3,%4 size %5x%6 layer %7")
        .arg(object->uid())
        .arg(object->name())
        .arg(object->x())
        .arg(object->y())
        .arg(object->width())
        .arg(object->height())
        .arg(object->layer());
}

template<typename Typed>
Typed* engineOf(ObjectInterface* object)
{
    VariableContentInterface* engine = nullptr;
    if (auto* text = dynamic_cast<TextObjectInterface*>(object))
        engine = text->variableEngine();
    else if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
        engine = barcode->variableEngine();
    return dynamic_cast<Typed*>(engine);
}

// The folders a project reads from: a text file, an image, and the fonts folder (built-in fonts
// come from the program's resources).
class Workspace
{
public:
    Workspace()
    {
        const QDir root(m_root.path());
        for (const char* folder : {"fonts", "images", "texts", "scripts", "tmp"})
            root.mkpath(QString::fromLatin1(folder));
        QFile lines(root.filePath(QStringLiteral("texts/lines.txt")));
        if (lines.open(QIODevice::WriteOnly))
            lines.write("first\nsecond line\nthird\n4\nfifth and last\n");
        QImage logo(9, 7, QImage::Format_ARGB32_Premultiplied);
        logo.fill(Qt::white);
        for (int i = 0; i < 7; ++i)
            logo.setPixel(i, i, 0xff000000);
        logo.save(root.filePath(QStringLiteral("images/logo.png")));
        QImage bar(20, 3, QImage::Format_ARGB32_Premultiplied);
        bar.fill(Qt::black);
        bar.save(root.filePath(QStringLiteral("images/bar.png")));
    }

    void apply(ProjectManager& manager) const
    {
        const QDir root(m_root.path());
        manager.setFontsDirectoryPath(root.filePath(QStringLiteral("fonts")));
        manager.setImagesDirectoryPath(root.filePath(QStringLiteral("images")));
        manager.setTextFilesDirectoryPath(root.filePath(QStringLiteral("texts")));
        manager.setScriptsFilesDirectoryPath(root.filePath(QStringLiteral("scripts")));
        manager.setTmpPath(root.filePath(QStringLiteral("tmp")));
    }

private:
    QTemporaryDir m_root;
};

const QStringList fontNames{
    QStringLiteral("Font_7x5.pcf"),       QStringLiteral("Font_12x7.pcf"), QStringLiteral("Font_16x10.pcf"),
    QStringLiteral("Font_32x24.pcf"),     QStringLiteral("Font_9x8_Bold.pcf"),
    QStringLiteral("DejaVuSans.ttf"),     QStringLiteral("NotoSans-Regular.ttf"),
    QStringLiteral("DejaVuSans-Bold.ttf"),
};

// The series of edits of one seed, each made as the program makes it: a snapshot, the change,
// the object's validation and a new picture.
class EditSeries
{
public:
    EditSeries(unsigned seed, const Workspace& workspace)
        : m_random(seed)
        , m_workspace(workspace)
    {
    }

    ProjectManager& live() { return m_live; }

    bool createProject(int width, int height)
    {
        m_workspace.apply(m_live);
        return m_live.createProject(PrinterTypes::Halvar, width, height);
    }

    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool coin() { return number(0, 1) == 1; }
    template<typename T>
    const T& pick(const std::vector<T>& choices)
    {
        return choices.at(std::size_t(number(0, int(choices.size()) - 1)));
    }
    QString pickText(const QStringList& choices) { return choices.at(number(0, int(choices.size()) - 1)); }

    ObjectInterface* randomObject()
    {
        const std::list<ObjectInterface*> objects = m_live.objects();
        if (objects.empty())
            return nullptr;
        auto it = objects.begin();
        std::advance(it, number(0, int(objects.size()) - 1));
        return *it;
    }

    // One edit of the object as the program wraps it; the text says what was done.
    QString editObject(ObjectInterface* object, const std::function<QString(ObjectInterface*)>& change)
    {
        m_live.snapshot();
        rememberSnapshot();
        const QString done = change(object);
        object->validate();
        return QStringLiteral("%1 on %2").arg(done, describe(object));
    }

    void rememberSnapshot()
    {
        m_undo.push_back(m_current);
        if (m_undo.size() > 10)
            m_undo.pop_front();
        m_redo.clear();
    }

    // The JSON the history must bring back at the next undo or redo; empty when there is none.
    std::deque<QJsonObject> m_undo;
    std::deque<QJsonObject> m_redo;
    // The live JSON as the last check found it.
    QJsonObject m_current;

private:
    std::mt19937 m_random;
    const Workspace& m_workspace;
    ProjectManager m_live;
};

// Whether the program's property pages let the user change the common property of the object.
bool isOffered(int property, ObjectInterface* object)
{
    const Kind kind = object->type();
    const bool fitsItsContent = object->autosizeOption() == ObjectInterface::AutosizeOption::FitFrameToContent;
    switch (property) {
    case 3:
    case 4:
        return !fitsItsContent;
    case 5:
        return kind != Kind::Shape;
    case 6:
        return kind != Kind::Barcode && kind != Kind::Special;
    case 9: {
        auto* text = dynamic_cast<TextObjectInterface*>(object);
        auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object);
        const Variable variable = text ? text->variableType() : barcode ? barcode->variableType() : Variable::None;
        return (text || barcode) && (variable == Variable::None || variable == Variable::Counter);
    }
    default:
        return true;
    }
}

QString commonEdit(EditSeries& series, ObjectInterface* object)
{
    const int width = series.live().width();
    const int height = series.live().height();
    int property = series.number(0, 12);
    if (!isOffered(property, object))
        property = series.number(0, 2);
    switch (property) {
    case 0: {
        const int x = series.number(-width / 4, width);
        object->setX(x);
        return QStringLiteral("setX(%1)").arg(x);
    }
    case 1: {
        const int y = series.number(-height / 2, height);
        object->setY(y);
        return QStringLiteral("setY(%1)").arg(y);
    }
    case 2: {
        const int x = series.number(-10, width - 5);
        const int y = series.number(-8, height - 2);
        object->setPosition(x, y);
        return QStringLiteral("setPosition(%1, %2)").arg(x).arg(y);
    }
    case 3: {
        const int w = series.number(1, width / 2);
        object->setWidth(w);
        return QStringLiteral("setWidth(%1)").arg(w);
    }
    case 4: {
        const int h = series.number(1, height + 4);
        object->setHeight(h);
        return QStringLiteral("setHeight(%1)").arg(h);
    }
    case 5: {
        const auto option = ObjectInterface::AutosizeOption(series.number(0, 2));
        object->setAutosizeOption(option);
        return QStringLiteral("setAutosizeOption(%1)").arg(int(option));
    }
    case 6: {
        const bool transparent = series.coin();
        object->setTransparency(transparent);
        return QStringLiteral("setTransparency(%1)").arg(transparent);
    }
    case 7: {
        const int angle = series.number(0, 3) * 90;
        object->setRotationAngle(angle);
        return QStringLiteral("setRotationAngle(%1)").arg(angle);
    }
    case 8: {
        const bool editable = series.coin();
        object->setEditableByAll(editable);
        return QStringLiteral("setEditableByAll(%1)").arg(editable);
    }
    case 9: {
        const bool edit = series.coin();
        object->setEditBeforeStartPrinting(edit);
        return QStringLiteral("setEditBeforeStartPrinting(%1)").arg(edit);
    }
    case 10: {
        const QString name = QStringLiteral("Renamed %1").arg(series.number(1, 50));
        object->setName(name);
        return QStringLiteral("setName(%1)").arg(name);
    }
    case 11: {
        const int layer = series.number(1, int(series.live().objects().size()));
        object->setLayer(layer);
        return QStringLiteral("setLayer(%1)").arg(layer);
    }
    default: {
        // The program hides the selected objects from the project's picture.
        const bool visible = series.number(0, 3) != 0;
        object->setVisibility(visible);
        return QStringLiteral("setVisibility(%1)").arg(visible);
    }
    }
}

QString textEdit(EditSeries& series, TextObjectInterface* text)
{
    switch (series.number(0, 7)) {
    case 0: {
        const QString content = series.pickText({QStringLiteral("AB12"), QStringLiteral("Lot 7"), QStringLiteral("x"),
                                                 QStringLiteral("Two\nlines"), QStringLiteral("")});
        text->setContent(content);
        return QStringLiteral("setContent(%1)").arg(content);
    }
    case 1: {
        const QString font = series.pickText(fontNames);
        text->setFontFile(font);
        return QStringLiteral("setFontFile(%1)").arg(font);
    }
    case 2: {
        if (FontDataBase::instance()->isMatrix(dynamic_cast<TextObject*>(text)->fontId()))
            return textEdit(series, text);
        const int size = series.number(6, 40);
        text->setFontSize(size);
        return QStringLiteral("setFontSize(%1)").arg(size);
    }
    case 3: {
        const int stretch = series.number(50, 200);
        text->setFontStretch(stretch);
        return QStringLiteral("setFontStretch(%1)").arg(stretch);
    }
    case 4: {
        const bool bold = series.coin();
        text->setFontBold(bold);
        return QStringLiteral("setFontBold(%1)").arg(bold);
    }
    case 5: {
        const int spacing = series.number(-3, 6);
        text->setLineSpacing(spacing);
        return QStringLiteral("setLineSpacing(%1)").arg(spacing);
    }
    case 6: {
        const int spacing = series.number(-1, 5);
        text->setLetterSpacing(spacing);
        return QStringLiteral("setLetterSpacing(%1)").arg(spacing);
    }
    default: {
        const int multiply = series.number(1, 4);
        text->setRowMultiply(multiply);
        return QStringLiteral("setRowMultiply(%1)").arg(multiply);
    }
    }
}

QString barcodeEdit(EditSeries& series, BarcodeObjectInterface* barcode)
{
    using Type = BarcodeObjectInterface::BarcodeType;
    switch (series.number(0, 6)) {
    case 0: {
        const int scale = series.number(1, 4);
        barcode->setScale(scale);
        return QStringLiteral("setScale(%1)").arg(scale);
    }
    case 1: {
        const Type type = series.pick(std::vector<Type>{Type::QRCode, Type::DataMatrixECC200, Type::GS1DataBar14,
                                                        Type::GS1DataBarLimited, Type::GS1DataBarExpanded});
        barcode->setBarcodeID(type);
        return QStringLiteral("setBarcodeID(%1)").arg(int(type));
    }
    case 2: {
        if (barcode->codeType() != 0)
            return barcodeEdit(series, barcode);
        const int height = series.number(4, 30);
        barcode->setBarcodeHeight(height);
        return QStringLiteral("setBarcodeHeight(%1)").arg(height);
    }
    case 3: {
        const QString content = series.pickText({QStringLiteral("1234567"), QStringLiteral("HELLO"),
                                                 QStringLiteral("(01)12345678901231"), QStringLiteral("0")});
        barcode->setContent(content);
        return QStringLiteral("setContent(%1)").arg(content);
    }
    case 4: {
        const bool inverted = series.coin();
        barcode->setInverted(inverted);
        return QStringLiteral("setInverted(%1)").arg(inverted);
    }
    case 5: {
        const auto border = BarcodeObjectInterface::BorderType(series.number(0, 3));
        barcode->setBorderType(border);
        return QStringLiteral("setBorderType(%1)").arg(int(border));
    }
    default: {
        if (barcode->borderType() == BarcodeObjectInterface::BorderType::None)
            return barcodeEdit(series, barcode);
        const int size = series.number(0, 4);
        barcode->setBorderSize(size);
        return QStringLiteral("setBorderSize(%1)").arg(size);
    }
    }
}

QString shapeEdit(EditSeries& series, ShapeObjectInterface* shape)
{
    using Type = ShapeObjectInterface::ShapeType;
    switch (series.number(0, 3)) {
    case 0: {
        const Type type = series.pick(std::vector<Type>{Type::Rectangle, Type::Ellipse, Type::Line});
        shape->setShapeType(type);
        return QStringLiteral("setShapeType(%1)").arg(int(type));
    }
    case 1: {
        const int width = series.number(1, 6);
        shape->setLineWidth(width);
        return QStringLiteral("setLineWidth(%1)").arg(width);
    }
    case 2: {
        if (shape->shapeType() == Type::Line)
            return shapeEdit(series, shape);
        const bool filled = series.coin();
        shape->setFilled(filled);
        return QStringLiteral("setFilled(%1)").arg(filled);
    }
    default: {
        if (!shape->transparency())
            return shapeEdit(series, shape);
        const bool inverted = series.coin();
        shape->setInverted(inverted);
        return QStringLiteral("setInverted(%1)").arg(inverted);
    }
    }
}

QString imageEdit(EditSeries& series, ImageObjectInterface* image)
{
    const QString file = series.pickText({QStringLiteral("logo.png"), QStringLiteral("bar.png")});
    image->setImageFile(file);
    return QStringLiteral("setImageFile(%1)").arg(file);
}

// An edit of the object's variable, where it has one; empty when it has none to edit.
QString variableEdit(EditSeries& series, ObjectInterface* object)
{
    if (auto* counter = engineOf<CounterInterface>(object)) {
        using Direction = CounterSectionInterface::CountingDirection;
        using Fill = CounterSectionInterface::CounterFillIn;
        switch (series.number(0, 5)) {
        case 0: {
            const int sections = series.number(1, 3);
            counter->setNumberOfSections(sections);
            return QStringLiteral("counter setNumberOfSections(%1)").arg(sections);
        }
        case 1: {
            const bool reversed = series.coin();
            counter->setReversedSectionSequence(reversed);
            return QStringLiteral("counter setReversedSectionSequence(%1)").arg(reversed);
        }
        case 2: {
            const int start = series.number(0, 99);
            counter->section(0)->setStartValue(start);
            return QStringLiteral("counter section 0 setStartValue(%1)").arg(start);
        }
        case 3: {
            const int max = series.number(9, 9999);
            counter->section(0)->setMax(max);
            return QStringLiteral("counter section 0 setMax(%1)").arg(max);
        }
        case 4: {
            const auto fill = Fill(series.number(0, 2));
            counter->section(0)->setCounterFillIn(fill);
            return QStringLiteral("counter section 0 setCounterFillIn(%1)").arg(int(fill));
        }
        default: {
            const auto direction = Direction(series.number(0, 1));
            counter->section(0)->setCountingDirection(direction);
            return QStringLiteral("counter section 0 setCountingDirection(%1)").arg(int(direction));
        }
        }
    }
    if (auto* dateTime = engineOf<DateTimeInterface>(object)) {
        using Formatting = DateTimeInterface::DataFormatting;
        switch (series.number(0, 3)) {
        case 0: {
            const auto formatting = Formatting(series.number(0, 3));
            dateTime->setDataFormatting(formatting);
            return QStringLiteral("date-time setDataFormatting(%1)").arg(int(formatting));
        }
        case 1: {
            const int days = series.number(-40, 400);
            dateTime->setDateOffset(days);
            return QStringLiteral("date-time setDateOffset(%1)").arg(days);
        }
        case 2: {
            const int hours = series.number(-30, 30);
            dateTime->setTimeOffset(hours);
            return QStringLiteral("date-time setTimeOffset(%1)").arg(hours);
        }
        default: {
            const QChar separator = series.coin() ? u'.' : u'/';
            dateTime->setDateSeparator(separator);
            return QStringLiteral("date-time setDateSeparator(%1)").arg(separator);
        }
        }
    }
    if (auto* textFile = engineOf<TextFileInterface>(object)) {
        switch (series.number(0, 3)) {
        case 0: {
            const int line = series.number(1, 5);
            textFile->setStartLine(line);
            return QStringLiteral("text file setStartLine(%1)").arg(line);
        }
        case 1: {
            const int lines = series.number(1, 3);
            textFile->setNumberOfLinesPerPrintout(lines);
            return QStringLiteral("text file setNumberOfLinesPerPrintout(%1)").arg(lines);
        }
        case 2: {
            const auto mode = TextFileInterface::StartMode(series.number(0, 1));
            textFile->setStartOption(mode);
            return QStringLiteral("text file setStartOption(%1)").arg(int(mode));
        }
        default: {
            const int step = series.number(1, 3);
            textFile->setLineStep(step);
            return QStringLiteral("text file setLineStep(%1)").arg(step);
        }
        }
    }
    if (auto* shiftCode = engineOf<ShiftCodeInterface>(object)) {
        const QTime start(series.number(0, 23), 0);
        const QString content = series.pickText({QStringLiteral("A"), QStringLiteral("B2"), QStringLiteral("Night")});
        shiftCode->addEntry(start, content);
        return QStringLiteral("shift code addEntry(%1, %2)").arg(start.toString(), content);
    }
    if (auto* port = engineOf<CommunicationPortInterface>(object)) {
        const QString text = series.pickText({QStringLiteral("42"), QStringLiteral("PORT"), QStringLiteral("")});
        switch (series.number(0, 2)) {
        case 0:
            port->setSampleContent(text);
            return QStringLiteral("port setSampleContent(%1)").arg(text);
        case 1:
            port->setPrefix(text);
            return QStringLiteral("port setPrefix(%1)").arg(text);
        default:
            port->setSuffix(text);
            return QStringLiteral("port setSuffix(%1)").arg(text);
        }
    }
    return {};
}

QString kindEdit(EditSeries& series, ObjectInterface* object)
{
    if (series.number(0, 2) == 0) {
        const QString variable = variableEdit(series, object);
        if (!variable.isEmpty())
            return variable;
    }
    if (auto* text = dynamic_cast<TextObjectInterface*>(object))
        return textEdit(series, text);
    if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
        return barcodeEdit(series, barcode);
    if (auto* shape = dynamic_cast<ShapeObjectInterface*>(object))
        return shapeEdit(series, shape);
    if (auto* image = dynamic_cast<ImageObjectInterface*>(object))
        return imageEdit(series, image);
    return commonEdit(series, object);
}

struct Fixture
{
    Kind kind;
    Variable variable;
};

// Every kind of object, the texts and codes bound to each variable the editor offers.
const std::vector<Fixture> everyKind{
    {Kind::Text, Variable::None},         {Kind::Text, Variable::None},
    {Kind::Text, Variable::Counter},      {Kind::Text, Variable::DateTime},
    {Kind::Text, Variable::ShiftCode},    {Kind::Text, Variable::TextFile},
    {Kind::Text, Variable::CommunicationPort}, {Kind::Text, Variable::Calendar},
    {Kind::Barcode, Variable::None},      {Kind::Barcode, Variable::Counter},
    {Kind::Barcode, Variable::DateTime},  {Kind::Barcode, Variable::TextFile},
    {Kind::Shape, Variable::None},        {Kind::Shape, Variable::None},
    {Kind::Shape, Variable::None},        {Kind::Image, Variable::None},
};

// The same freshly: the JSON written again by a project loaded from it, its picture and fonts.
class FreshComparison
{
public:
    explicit FreshComparison(const Workspace& workspace)
        : m_workspace(workspace)
    {
    }

    // Empty when the live project agrees with a fresh one in every respect; else what differs.
    QString compare(ProjectManager& live, const QImage& livePicture, QJsonObject& liveJson)
    {
        liveJson = comparable(live.toJson());
        // The uid counter is the process's; loading would set it back below the live trash's uids.
        const int highestUid = ObjectFactory::instance().highestObjectUID();
        ProjectManager fresh;
        m_workspace.apply(fresh);
        fresh.loadProject(liveJson, {});
        ObjectFactory::instance().setHighestObjectUID(highestUid);
        for (ObjectInterface* object : live.objects()) {
            if (ObjectInterface* reloaded = fresh.object(object->uid()); reloaded && !object->isVisible())
                reloaded->setVisibility(false);
        }
        // The ink counted into the JSON depends on the clock, as the live one's content does.
        refreshAtFixedTime(fresh);
        const QJsonObject freshJson = comparable(fresh.toJson());
        if (const QString difference = firstDifference(liveJson, freshJson); !difference.isEmpty())
            return QStringLiteral("JSON, live against reloaded, %1").arg(difference);

        const QImage freshPicture = editorPicture(fresh);
        if (const QString difference = firstPixelDifference(livePicture, freshPicture); !difference.isEmpty()) {
            livePicture.save(QStringLiteral("editfidelity-live.png"));
            freshPicture.save(QStringLiteral("editfidelity-reloaded.png"));
            return QStringLiteral("editor picture, live against reloaded, %1%2")
                .arg(difference, statusDifferences(live, fresh));
        }

        for (ObjectInterface* object : live.objects()) {
            auto* text = dynamic_cast<TextObject*>(object);
            if (!text)
                continue;
            auto* reloaded = dynamic_cast<TextObject*>(fresh.object(object->uid()));
            const int expected = freshFontId(live, text->fontFile());
            if (!reloaded || reloaded->fontId() != expected || text->fontId() != expected)
                return QStringLiteral("font of %1 (%2): live id %3, reloaded id %4, fresh lookup id %5")
                    .arg(describe(object), text->fontFile())
                    .arg(text->fontId())
                    .arg(reloaded ? reloaded->fontId() : -2)
                    .arg(expected);
        }
        return {};
    }

private:
    static QString statusDifferences(ProjectManager& live, ProjectManager& fresh)
    {
        QString differences;
        for (ObjectInterface* object : live.objects()) {
            ObjectInterface* reloaded = fresh.object(object->uid());
            if (reloaded && reloaded->status() != object->status())
                differences += QStringLiteral("; status of %1: %2 against %3")
                                   .arg(describe(object))
                                   .arg(int(object->status()))
                                   .arg(int(reloaded->status()));
        }
        return differences;
    }

    // The font a text would get by looking its file up without anything remembered.
    static int freshFontId(ProjectManager& project, const QString& name)
    {
        QString path = FileLookup::find(project.fontsDirectoryPath(), name);
        if (path.isEmpty())
            path = FileLookup::find(QStringLiteral(":/"), name);
        return path.isEmpty() ? -1 : FontDataBase::instance()->setupFont(path);
    }

    const Workspace& m_workspace;
};

}

class TestEditFidelity : public QObject
{
    Q_OBJECT

private slots:
    void seededEditsAgreeWithAFreshProject_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");
        
        QTest::newRow("seed 1") << 1u << 120;
        QTest::newRow("seed 7") << 7u << 120;
        QTest::newRow("seed 20261214") << 20261214u << 120;
        QTest::newRow("seed 90210") << 90210u << 120;
        QTest::newRow("seed 108, undo of a picture chosen") << 108u << 150;
        QTest::newRow("seed 115, undo of a picture chosen") << 115u << 40;
    }

    void seededEditsAgreeWithAFreshProject()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, steps);
        Workspace workspace;
        EditSeries series(seed, workspace);
        QVERIFY(series.createProject(160, 32));
        ProjectManager& live = series.live();
        m_expectedAfterStep = {};

        for (const Fixture& fixture : everyKind) {
            ObjectInterface* added = live.addObject(fixture.kind, fixture.variable);
            QVERIFY2(added, qPrintable(QStringLiteral("adding kind %1 variable %2")
                                           .arg(int(fixture.kind))
                                           .arg(int(fixture.variable))));
            added->setPosition(series.number(0, 140), series.number(0, 20));
            if (auto* text = dynamic_cast<TextObjectInterface*>(added)) {
                text->setFontFile(series.pickText(fontNames));
                if (fixture.variable == Variable::None)
                    text->setContent(QStringLiteral("Text %1").arg(added->uid()));
            }
            if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(added);
                barcode && fixture.variable == Variable::None)
                barcode->setContent(QStringLiteral("CODE%1").arg(added->uid()));
            if (auto* image = dynamic_cast<ImageObjectInterface*>(added))
                image->setImageFile(QStringLiteral("logo.png"));
            if (auto* textFile = engineOf<TextFileInterface>(added))
                textFile->setFilename(QStringLiteral("lines.txt"));
            if (auto* shiftCode = engineOf<ShiftCodeInterface>(added))
                shiftCode->addEntry(QTime(6, 0), QStringLiteral("Day"));
            added->validate();
        }
        live.clearUndoRedoHistory();

        QString edit = QStringLiteral("the objects added");
        for (int step = 0; step <= steps; ++step) {
            if (step > 0)
                edit = makeStep(series);
            const QImage picture = editorPicture(live);
            const QString context = QStringLiteral("seed %1, step %2, after %3").arg(seed).arg(step).arg(edit);
            FreshComparison fresh(workspace);
            QJsonObject liveJson;
            const QString difference = fresh.compare(live, picture, liveJson);
            QVERIFY2(difference.isEmpty(), qPrintable(context + QStringLiteral(": ") + difference));
            if (!m_expectedAfterStep.isEmpty()) {
                const QString history = firstDifference(m_expectedAfterStep, liveJson);
                QVERIFY2(history.isEmpty(),
                         qPrintable(context + QStringLiteral(": the history brought back other JSON, ") + history));
            }
            series.m_current = liveJson;
        }
    }

    void seededMovesAgreeWithAFreshProject_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 20261214") << 20261214u;
        QTest::newRow("seed 3") << 3u;
        QTest::newRow("seed 11") << 11u;
        QTest::newRow("seed 101") << 101u;
        QTest::newRow("seed 151") << 151u;
    }

    // Only moves, of shapes that often reach past the edges of a small area.
    void seededMovesAgreeWithAFreshProject()
    {
        QFETCH(unsigned, seed);
        Workspace workspace;
        EditSeries series(seed, workspace);
        QVERIFY(series.createProject(120, 32));
        ProjectManager& live = series.live();
        using Type = ShapeObjectInterface::ShapeType;
        for (int i = 0; i < 12; ++i) {
            auto* shape = dynamic_cast<ShapeObjectInterface*>(live.addObject(Kind::Shape, Variable::None));
            QVERIFY(shape);
            shape->setShapeType(series.pick(std::vector<Type>{Type::Rectangle, Type::Ellipse, Type::Line}));
            shape->setFilled(series.coin());
            shape->setTransparency(series.coin());
            shape->setWidth(series.number(1, 30));
            shape->setHeight(series.number(1, 20));
            shape->setPosition(series.number(-10, 115), series.number(-8, 30));
        }

        for (int step = 0; step <= 40; ++step) {
            QString edit = QStringLiteral("the shapes added");
            if (step > 0) {
                ObjectInterface* object = series.randomObject();
                const bool horizontal = series.coin();
                const int value = horizontal ? series.number(-20, 125) : series.number(-12, 34);
                m_expectedAfterStep = {};
                edit = series.editObject(object, [&](ObjectInterface* moved) {
                    if (horizontal)
                        moved->setX(value);
                    else
                        moved->setY(value);
                    return QStringLiteral("%1(%2)").arg(horizontal ? QStringLiteral("setX") : QStringLiteral("setY"))
                        .arg(value);
                });
            }
            const QImage picture = editorPicture(live);
            const QString context = QStringLiteral("seed %1, step %2, after %3").arg(seed).arg(step).arg(edit);
            FreshComparison fresh(workspace);
            QJsonObject liveJson;
            const QString difference = fresh.compare(live, picture, liveJson);
            QVERIFY2(difference.isEmpty(), qPrintable(context + QStringLiteral(": ") + difference));
            series.m_current = liveJson;
        }
    }

private:
    // One random step of the program's editing; returns what it did. Sets the JSON the history
    // must have brought back, or leaves it empty when the step was no undo or redo.
    QString makeStep(EditSeries& series)
    {
        m_expectedAfterStep = {};
        ProjectManager& live = series.live();
        const int choice = series.number(0, 99);
        if (choice < 10) {
            const bool possible = !series.m_undo.empty();
            if (live.undo() != possible)
                return QStringLiteral("undo, which disagreed about being possible");
            if (possible) {
                series.m_redo.push_back(series.m_current);
                m_expectedAfterStep = series.m_undo.back();
                series.m_undo.pop_back();
            }
            return QStringLiteral("undo");
        }
        if (choice < 16) {
            const bool possible = !series.m_redo.empty();
            if (live.redo() != possible)
                return QStringLiteral("redo, which disagreed about being possible");
            if (possible) {
                series.m_undo.push_back(series.m_current);
                m_expectedAfterStep = series.m_redo.back();
                series.m_redo.pop_back();
            }
            return QStringLiteral("redo");
        }
        ObjectInterface* object = series.randomObject();
        if (!object || choice < 19) {
            const Fixture& fixture = series.pick(everyKind);
            live.snapshot();
            series.rememberSnapshot();
            ObjectInterface* added = live.addObject(fixture.kind, fixture.variable);
            if (added)
                added->validate();
            return QStringLiteral("add kind %1 variable %2").arg(int(fixture.kind)).arg(int(fixture.variable));
        }
        if (choice < 22) {
            const QString what = describe(object);
            live.snapshot();
            series.rememberSnapshot();
            live.deleteObject(object->uid());
            return QStringLiteral("delete %1").arg(what);
        }
        if (choice < 25) {
            const QString what = describe(object);
            live.stashObject(object->uid());
            live.snapshot();
            series.rememberSnapshot();
            ObjectInterface* pasted = live.pasteLastStashObject();
            if (pasted)
                pasted->validate();
            return QStringLiteral("copy and paste %1").arg(what);
        }
        if (choice < 55)
            return series.editObject(object, [&](ObjectInterface* edited) { return commonEdit(series, edited); });
        return series.editObject(object, [&](ObjectInterface* edited) { return kindEdit(series, edited); });
    }

    QJsonObject m_expectedAfterStep;
};

QTEST_MAIN(TestEditFidelity)
#include "tst_editfidelity.moc"
