// Whatever the library keeps between calls must never change a result: after every edit of a
// seeded series the live project's JSON, its editor picture and its texts' fonts must equal what a
// project freshly loaded from that JSON gives, and undo and redo must bring back exactly the JSON
// that stood before.
#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/calendarinterface.h"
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
#include "objects/textobject.h"
#include "project/filelookup.h"
#include "project/projectmanager.h"
#include "project/projectmanagertimeengine.h"
#include "support/fontfiles.h"
#include "support/freshload.h"
#include "support/scripttimelimit.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFontMetrics>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <deque>
#include <functional>
#include <random>
#include <type_traits>
#include <vector>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using RenderMode = PrinterInterface::RenderMode;

namespace {

using namespace freshload;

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

template<typename Value>
QString textOf(const Value& value)
{
    if constexpr (std::is_same_v<Value, char16_t>)
        return QString(QChar(value));
    else if constexpr (std::is_enum_v<Value>)
        return QString::number(int(value));
    else if constexpr (std::is_arithmetic_v<Value>)
        return QString::number(value);
    else
        return QString(value);
}

// Calls the setter with the value; returns what was done, for the failure message.
template<typename Target, typename Result, typename Argument, typename Value>
QString applySetter(Target* target, Result (Target::*setter)(Argument), const QString& name, const Value& value)
{
    (target->*setter)(value);
    return QStringLiteral("%1(%2)").arg(name, textOf(value));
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
        // Found deeper down until one of its name comes nearer.
        root.mkpath(QStringLiteral("images/deep"));
        stripes(5, 11).save(root.filePath(QStringLiteral("images/deep/stamp.png")));
        QFile upper(root.filePath(QStringLiteral("scripts/upper.php")));
        if (upper.open(QIODevice::WriteOnly))
            upper.write("<?php file_put_contents($argv[2], strtoupper($argv[1]));");
        QFile twice(root.filePath(QStringLiteral("scripts/twice.php")));
        if (twice.open(QIODevice::WriteOnly))
            twice.write("<?php file_put_contents($argv[2], $argv[1] . ' ' . $argv[1]);");
        QFile codes(root.filePath(QStringLiteral("texts/codes.txt")));
        if (codes.open(QIODevice::WriteOnly))
            codes.write("A1\nB22\nC333\n");
        copyBuiltInFont(QStringLiteral("Font_9x7.pcf"), QStringLiteral("Library_9x7.pcf"));
    }

    // Changes the library's fonts as a user copying files would: a font added over a built-in one
    // of the same name, that one removed again, a font replaced by another under its name, a
    // font of the library alone removed or brought back, a font added in a folder further down.
    // Returns what was done.
    QString changeFonts(int choice)
    {
        const QDir fonts(QDir(m_root.path()).filePath(QStringLiteral("fonts")));
        switch (choice) {
        case 0:
            QFile::remove(fonts.filePath(QStringLiteral("Font_12x7.pcf")));
            copyBuiltInFont(QStringLiteral("Font_16x10.pcf"), QStringLiteral("Font_12x7.pcf"));
            return QStringLiteral("Font_12x7.pcf added to the library over the built-in one");
        case 1:
            QFile::remove(fonts.filePath(QStringLiteral("Font_12x7.pcf")));
            return QStringLiteral("Font_12x7.pcf removed from the library");
        case 2: {
            const QString target = fonts.filePath(QStringLiteral("Library_9x7.pcf"));
            const QString beside = copyBuiltInFont(m_replacedOnce ? QStringLiteral("Font_9x7.pcf")
                                                                   : QStringLiteral("Font_11x8.pcf"),
                                                    QStringLiteral("Library_9x7.part"));
            m_replacedOnce = !m_replacedOnce;
            std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(target).constData());
            return QStringLiteral("Library_9x7.pcf replaced by another font");
        }
        case 3:
            // No built-in font has the name: its texts draw the project's default font.
            if (QFile::remove(fonts.filePath(QStringLiteral("Library_9x7.pcf"))))
                return QStringLiteral("Library_9x7.pcf removed");
            copyBuiltInFont(QStringLiteral("Font_9x7.pcf"), QStringLiteral("Library_9x7.pcf"));
            return QStringLiteral("Library_9x7.pcf back");
        default:
            fonts.mkpath(QStringLiteral("more"));
            QFile::remove(fonts.filePath(QStringLiteral("more/Font_7x5.pcf")));
            QFile::copy(QStringLiteral(":/fonts/pcf/fonts/Font_5x5.pcf"),
                        fonts.filePath(QStringLiteral("more/Font_7x5.pcf")));
            return QStringLiteral("Font_7x5.pcf added in a folder of the library");
        }
    }

    // Changes that leave a name or a time as it was, in turn, so that every series changing fonts
    // meets them: a built-in font's edited copy (its family and size) added to the library and
    // removed again, a font rewritten in place with its size and time, a font added in a folder
    // whose time is then set back. Returns what was done.
    QString changeFontsQuietly()
    {
        const QDir fonts(QDir(m_root.path()).filePath(QStringLiteral("fonts")));
        const QString edited = fonts.filePath(QStringLiteral("Font_16x10.pcf"));
        switch (m_quietChanges++ % 4) {
        case 0:
            writeOver(edited, invertedBitmaps(builtInFont(QStringLiteral("Font_16x10.pcf"))));
            return QStringLiteral("an edited Font_16x10.pcf added to the library");
        case 1:
            QFile::remove(edited);
            return QStringLiteral("the edited Font_16x10.pcf removed from the library");
        case 2: {
            const QString path = fonts.filePath(QStringLiteral("Library_9x7.pcf"));
            const timespec time = modified(path);
            writeOver(path, invertedBitmaps(content(path)));
            setModified(path, time);
            return QStringLiteral("Library_9x7.pcf rewritten with its size and time");
        }
        default: {
            fonts.mkpath(QStringLiteral("back"));
            const QString added = fonts.filePath(QStringLiteral("back/Font_32x24.pcf"));
            QFile::remove(added);
            // Long unchanged, and looked at by the program, before the copy.
            const timespec hourAgo{std::time(nullptr) - 3600, 0};
            QDirIterator folders(fonts.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (folders.hasNext())
                setModified(folders.next(), hourAgo);
            setModified(fonts.path(), hourAgo);
            FontDataBase::findFontFile(fonts.path(), QStringLiteral("Font_32x24.pcf"));
            writeOver(added, builtInFont(QStringLiteral("Font_5x5.pcf")));
            setModified(QFileInfo(added).absolutePath(), hourAgo);
            return QStringLiteral("Font_32x24.pcf added in a folder whose time is set back");
        }
        }
    }

    // Changes the library's pictures behind the program's back: a picture of a name that was
    // found deeper comes nearer or goes again, one goes away or comes back, one is rewritten
    // with another size. Returns what was done.
    QString changeImages(int choice)
    {
        const QDir images(QDir(m_root.path()).filePath(QStringLiteral("images")));
        switch (choice) {
        case 0:
            stripes(14, 4).save(images.filePath(QStringLiteral("stamp.png")));
            return QStringLiteral("stamp.png added nearer than the deeper one");
        case 1:
            QFile::remove(images.filePath(QStringLiteral("stamp.png")));
            return QStringLiteral("the nearer stamp.png removed");
        case 2:
            if (QFile::remove(images.filePath(QStringLiteral("bar.png"))))
                return QStringLiteral("bar.png removed");
            stripes(20, 3).save(images.filePath(QStringLiteral("bar.png")));
            return QStringLiteral("bar.png back");
        default: {
            m_logoRewritten = !m_logoRewritten;
            const QString beside = images.filePath(QStringLiteral("logo.part"));
            stripes(m_logoRewritten ? 6 : 9, m_logoRewritten ? 12 : 7).save(beside, "PNG");
            std::rename(QFile::encodeName(beside).constData(),
                        QFile::encodeName(images.filePath(QStringLiteral("logo.png"))).constData());
            return QStringLiteral("logo.png rewritten with another size");
        }
        }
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
    // A picture of black and white columns.
    static QImage stripes(int width, int height)
    {
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y)
                picture.setPixel(x, y, (x + y / 2) % 3 == 0 ? 0xffffffff : 0xff000000);
        }
        return picture;
    }

    QString copyBuiltInFont(const QString& builtIn, const QString& name) const
    {
        const QString path = QDir(m_root.path()).filePath(QStringLiteral("fonts/") + name);
        QFile::remove(path);
        QFile::copy(QStringLiteral(":/fonts/pcf/fonts/") + builtIn, path);
        // Resource files are read-only, and so are their copies.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    static QByteArray builtInFont(const QString& name) { return content(QStringLiteral(":/fonts/pcf/fonts/") + name); }

    static QByteArray content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeOver(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite | QIODevice::Truncate))
            file.write(bytes);
    }

    static timespec modified(const QString& path)
    {
        struct stat status = {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_mtim;
    }

    static void setModified(const QString& path, const timespec& time)
    {
        const timespec times[2]{time, time};
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }

    QTemporaryDir m_root;
    bool m_replacedOnce = false;
    int m_quietChanges = 0;
    bool m_logoRewritten = false;
};

const QStringList fontNames{
    QStringLiteral("Font_7x5.pcf"),       QStringLiteral("Font_12x7.pcf"), QStringLiteral("Font_16x10.pcf"),
    QStringLiteral("Font_32x24.pcf"),     QStringLiteral("Font_9x8_Bold.pcf"),
    QStringLiteral("DejaVuSans.ttf"),     QStringLiteral("NotoSans-Regular.ttf"),
    QStringLiteral("DejaVuSans-Bold.ttf"), QStringLiteral("Library_9x7.pcf"),
};

// The series of edits of one seed, each made as the program makes it: a snapshot, the change,
// the object's validation and a new picture.
class EditSeries
{
public:
    // A wide series reaches further: wider lines, pictures changed behind the program's back,
    // and with scripts, texts and codes without a variable given scripts.
    EditSeries(unsigned seed, const Workspace& workspace, bool wide = false, bool scripts = false)
        : m_random(seed)
        , m_workspace(workspace)
        , m_wide(wide)
        , m_scripts(scripts)
    {
    }

    bool wide() const { return m_wide; }
    bool scripts() const { return m_scripts; }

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
        std::list<ObjectInterface*> objects = m_live.objects();
        // A series with scripts edits, deletes and copies its scripted objects half of the time.
        if (m_scripts && coin()) {
            std::list<ObjectInterface*> scripted = objects;
            scripted.remove_if([](ObjectInterface* object) { return scriptOf(object).isEmpty(); });
            if (!scripted.empty())
                objects.swap(scripted);
        }
        if (objects.empty())
            return nullptr;
        auto it = objects.begin();
        std::advance(it, number(0, int(objects.size()) - 1));
        return *it;
    }

    static QString scriptOf(ObjectInterface* object)
    {
        if (auto* text = dynamic_cast<TextObjectInterface*>(object))
            return text->script();
        if (auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object))
            return barcode->script();
        return {};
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
    bool m_wide = false;
    bool m_scripts = false;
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
    case 0:
        return applySetter(object, &ObjectInterface::setX, QStringLiteral("setX"), series.number(-width / 4, width));
    case 1:
        return applySetter(object, &ObjectInterface::setY, QStringLiteral("setY"), series.number(-height / 2, height));
    case 2: {
        const int x = series.number(-10, width - 5);
        const int y = series.number(-8, height - 2);
        object->setPosition(x, y);
        return QStringLiteral("setPosition(%1, %2)").arg(x).arg(y);
    }
    case 3:
        return applySetter(object, &ObjectInterface::setWidth, QStringLiteral("setWidth"), series.number(1, width / 2));
    case 4:
        return applySetter(object, &ObjectInterface::setHeight, QStringLiteral("setHeight"),
                           series.number(1, height + 4));
    case 5:
        return applySetter(object, &ObjectInterface::setAutosizeOption, QStringLiteral("setAutosizeOption"),
                           ObjectInterface::AutosizeOption(series.number(0, 2)));
    case 6:
        return applySetter(object, &ObjectInterface::setTransparency, QStringLiteral("setTransparency"), series.coin());
    case 7:
        return applySetter(object, &ObjectInterface::setRotationAngle, QStringLiteral("setRotationAngle"),
                           series.number(0, 3) * 90);
    case 8:
        return applySetter(object, &ObjectInterface::setEditableByAll, QStringLiteral("setEditableByAll"),
                           series.coin());
    case 9:
        return applySetter(object, &ObjectInterface::setEditBeforeStartPrinting,
                           QStringLiteral("setEditBeforeStartPrinting"),
                           series.coin());
    case 10:
        return applySetter(object, &ObjectInterface::setName, QStringLiteral("setName"),
                           QStringLiteral("Renamed %1").arg(series.number(1, 50)));
    case 11:
        return applySetter(object, &ObjectInterface::setLayer, QStringLiteral("setLayer"),
                           series.number(1, int(series.live().objects().size())));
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
    switch (series.number(0, 8)) {
    case 8: {
        ObjectInterface* other = series.randomObject();
        const int uid = other && series.coin() ? other->uid() : -1;
        text->setLinkedTo(uid);
        return QStringLiteral("setLinkedTo(%1)").arg(uid);
    }
    case 0:
        return applySetter(text, &TextObjectInterface::setContent,
                           QStringLiteral("setContent"),
                           series.pickText({QStringLiteral("AB12"), QStringLiteral("Lot 7"), QStringLiteral("x"),
                                            QStringLiteral("Two\nlines"), QStringLiteral("")}));
    case 1:
        return applySetter(text, &TextObjectInterface::setFontFile, QStringLiteral("setFontFile"),
                           series.pickText(fontNames));
    case 2: {
        if (FontDataBase::instance()->isMatrix(dynamic_cast<TextObject*>(text)->fontId()))
            return textEdit(series, text);
        const int size = series.number(6, 40);
        text->setFontSize(size);
        return QStringLiteral("setFontSize(%1)").arg(size);
    }
    case 3:
        return applySetter(text, &TextObjectInterface::setFontStretch, QStringLiteral("setFontStretch"),
                           series.number(50, 200));
    case 4:
        return applySetter(text, &TextObjectInterface::setFontBold, QStringLiteral("setFontBold"), series.coin());
    case 5:
        return applySetter(text, &TextObjectInterface::setLineSpacing, QStringLiteral("setLineSpacing"),
                           series.number(-3, 6));
    case 6:
        return applySetter(text, &TextObjectInterface::setLetterSpacing, QStringLiteral("setLetterSpacing"),
                           series.number(-1, 5));
    default:
        return applySetter(text, &TextObjectInterface::setRowMultiply, QStringLiteral("setRowMultiply"),
                           series.number(1, 4));
    }
}

QString barcodeEdit(EditSeries& series, BarcodeObjectInterface* barcode)
{
    using Type = BarcodeObjectInterface::BarcodeType;
    switch (series.number(0, 6)) {
    case 0:
        return applySetter(barcode, &BarcodeObjectInterface::setScale, QStringLiteral("setScale"), series.number(1, 4));
    case 1:
        return applySetter(barcode, &BarcodeObjectInterface::setBarcodeID,
                           QStringLiteral("setBarcodeID"),
                           series.pick(std::vector<Type>{Type::QRCode, Type::DataMatrixECC200, Type::GS1DataBar14,
                                                         Type::GS1DataBarLimited, Type::GS1DataBarExpanded}));
    case 2: {
        if (barcode->codeType() != 0)
            return barcodeEdit(series, barcode);
        const int height = series.number(4, 30);
        barcode->setBarcodeHeight(height);
        return QStringLiteral("setBarcodeHeight(%1)").arg(height);
    }
    case 3:
        return applySetter(barcode, &BarcodeObjectInterface::setContent,
                           QStringLiteral("setContent"),
                           series.pickText({QStringLiteral("1234567"), QStringLiteral("HELLO"),
                                            QStringLiteral("(01)12345678901231"), QStringLiteral("0")}));
    case 4:
        return applySetter(barcode, &BarcodeObjectInterface::setInverted, QStringLiteral("setInverted"), series.coin());
    case 5:
        return applySetter(barcode, &BarcodeObjectInterface::setBorderType, QStringLiteral("setBorderType"),
                           BarcodeObjectInterface::BorderType(series.number(0, 3)));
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
    case 0:
        return applySetter(shape, &ShapeObjectInterface::setShapeType, QStringLiteral("setShapeType"),
                           series.pick(std::vector<Type>{Type::Rectangle, Type::Ellipse, Type::Line}));
    case 1:
        return applySetter(shape, &ShapeObjectInterface::setLineWidth, QStringLiteral("setLineWidth"),
                           series.number(1, series.wide() ? 14 : 6));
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
    QStringList files{QStringLiteral("logo.png"), QStringLiteral("bar.png")};
    if (series.wide())
        files.append(QStringLiteral("stamp.png"));
    const QString file = series.pickText(files);
    image->setImageFile(file);
    return QStringLiteral("setImageFile(%1)").arg(file);
}

QString counterEdit(EditSeries& series, CounterInterface* counter)
{
    using Direction = CounterSectionInterface::CountingDirection;
    using Start = CounterSectionInterface::CounterStartOption;
    using Fill = CounterSectionInterface::CounterFillIn;
    const int index = series.number(0, counter->numberOfSections() - 1);
    CounterSectionInterface* section = counter->section(index);
    const QString where = QStringLiteral("counter section %1 ").arg(index);
    switch (series.number(0, 10)) {
    case 0:
        return applySetter(counter, &CounterInterface::setNumberOfSections,
                           QStringLiteral("counter setNumberOfSections"),
                           series.number(1, 3));
    case 1:
        return applySetter(counter, &CounterInterface::setReversedSectionSequence,
                           QStringLiteral("counter setReversedSectionSequence"),
                           series.coin());
    case 2:
        return applySetter(section, &CounterSectionInterface::setStartValue, where + QStringLiteral("setStartValue"),
                           series.number(0, 99));
    case 3:
        return applySetter(section, &CounterSectionInterface::setMax, where + QStringLiteral("setMax"),
                           series.number(9, 9999));
    case 4:
        return applySetter(section, &CounterSectionInterface::setMin, where + QStringLiteral("setMin"),
                           series.number(0, 20));
    case 5:
        return applySetter(section, &CounterSectionInterface::setStep, where + QStringLiteral("setStep"),
                           series.number(1, 5));
    case 6:
        return applySetter(section, &CounterSectionInterface::setCounterFillIn,
                           where + QStringLiteral("setCounterFillIn"),
                           Fill(series.number(0, 2)));
    case 7:
        return applySetter(section, &CounterSectionInterface::setCounterStartOption,
                           where + QStringLiteral("setCounterStartOption"),
                           Start(series.number(0, 3)));
    case 8:
        return applySetter(section, &CounterSectionInterface::setVisible, where + QStringLiteral("setVisible"),
                           series.number(0, 3) != 0);
    case 9:
        return applySetter(section, &CounterSectionInterface::setSuffix, where + QStringLiteral("setSuffix"),
                           series.pickText({QString(), QStringLiteral("-"), QStringLiteral("/B")}));
    default:
        return applySetter(section, &CounterSectionInterface::setCountingDirection,
                           where + QStringLiteral("setCountingDirection"),
                           Direction(series.number(0, 1)));
    }
}

QString dateTimeEdit(EditSeries& series, DateTimeInterface* dateTime)
{
    using Output = DateTimeInterface::DataFormatting;
    using Formatting = DateTimeInterface::DateTimeFormatting;
    switch (series.number(0, 11)) {
    case 0:
        return applySetter(dateTime, &DateTimeInterface::setDataFormatting,
                           QStringLiteral("date-time setDataFormatting"),
                           Output(series.number(0, 4)));
    case 1:
        return applySetter(dateTime, &DateTimeInterface::setDateOffset, QStringLiteral("date-time setDateOffset"),
                           series.number(-40, 400));
    case 2:
        return applySetter(dateTime, &DateTimeInterface::setTimeOffset, QStringLiteral("date-time setTimeOffset"),
                           series.number(-30, 30));
    case 3:
        return applySetter(dateTime, &DateTimeInterface::setDateSeparator, QStringLiteral("date-time setDateSeparator"),
                           series.coin() ? u'.' : u'/');
    case 4:
        return applySetter(dateTime, &DateTimeInterface::setTimeSeparator, QStringLiteral("date-time setTimeSeparator"),
                           series.coin() ? u':' : u'-');
    case 5:
        return applySetter(dateTime, &DateTimeInterface::setDateFormatting,
                           QStringLiteral("date-time setDateFormatting"),
                           Formatting(series.number(0, 3)));
    case 6:
        return applySetter(dateTime, &DateTimeInterface::setTimeFormatting,
                           QStringLiteral("date-time setTimeFormatting"),
                           Formatting(series.number(0, 3)));
    case 7:
        return applySetter(dateTime, &DateTimeInterface::setFormattingString,
                           QStringLiteral("date-time setFormattingString"),
                           series.pickText({QStringLiteral("yy MM dd"), QStringLiteral("dd MMM yyyy")}));
    case 8: {
        const QList<QString> formats = dateTime->supportedDateFormats();
        if (formats.isEmpty())
            return dateTimeEdit(series, dateTime);
        const QString pattern = formats.at(series.number(0, int(formats.size()) - 1));
        dateTime->setDateFormattingString(pattern);
        return QStringLiteral("date-time setDateFormattingString(%1)").arg(pattern);
    }
    case 9: {
        const QList<QString> formats = dateTime->supportedTimeFormats();
        if (formats.isEmpty())
            return dateTimeEdit(series, dateTime);
        const QString pattern = formats.at(series.number(0, int(formats.size()) - 1));
        dateTime->setTimeFormattingString(pattern);
        return QStringLiteral("date-time setTimeFormattingString(%1)").arg(pattern);
    }
    case 10:
        return applySetter(dateTime, &DateTimeInterface::setLocale,
                           QStringLiteral("date-time setLocale"),
                           series.pickText(
                               {QStringLiteral("en_GB"), QStringLiteral("de_DE"), QStringLiteral("pl_PL")}));
    default:
        return applySetter(dateTime, &DateTimeInterface::setCalendarType, QStringLiteral("date-time setCalendarType"),
                           DateTimeInterface::CalendarTypes(series.number(0, 2)));
    }
}

QString calendarEdit(EditSeries& series, CalendarInterface* calendar)
{
    switch (series.number(0, 6)) {
    case 0:
        return applySetter(calendar, &CalendarInterface::setDaysOffset, QStringLiteral("calendar setDaysOffset"),
                           series.number(-10, 40));
    case 1:
        return applySetter(calendar, &CalendarInterface::setMonthsOffset, QStringLiteral("calendar setMonthsOffset"),
                           series.number(-2, 14));
    case 2:
        return applySetter(calendar, &CalendarInterface::setYearsOffset, QStringLiteral("calendar setYearsOffset"),
                           series.number(0, 3));
    case 3:
        return applySetter(calendar, &CalendarInterface::setDateChangeFrequency,
                           QStringLiteral("calendar setDateChangeFrequency"),
                           CalendarInterface::DateChangeFrequency(series.number(0, 3)));
    case 4:
        return applySetter(calendar, &CalendarInterface::setDateRound, QStringLiteral("calendar setDateRound"),
                           CalendarInterface::DateRound(series.number(0, 3)));
    case 5:
        return applySetter(calendar, &CalendarInterface::setRoundDateWeekDay,
                           QStringLiteral("calendar setRoundDateWeekDay"),
                           CalendarInterface::DayOfWeek(series.number(1, 7)));
    default:
        return applySetter(calendar, &CalendarInterface::setDateSeparator, QStringLiteral("calendar setDateSeparator"),
                           series.coin() ? u'.' : u'-');
    }
}

QString textFileEdit(EditSeries& series, TextFileInterface* textFile)
{
    switch (series.number(0, 6)) {
    case 0:
        return applySetter(textFile, &TextFileInterface::setStartLine, QStringLiteral("text file setStartLine"),
                           series.number(1, 5));
    case 1:
        return applySetter(textFile, &TextFileInterface::setNumberOfLinesPerPrintout,
                           QStringLiteral("text file setNumberOfLinesPerPrintout"),
                           series.number(1, 3));
    case 2:
        return applySetter(textFile, &TextFileInterface::setStartOption, QStringLiteral("text file setStartOption"),
                           TextFileInterface::StartMode(series.number(0, 1)));
    case 3:
        return applySetter(textFile, &TextFileInterface::setLastLine, QStringLiteral("text file setLastLine"),
                           series.number(1, 6));
    case 4:
        return applySetter(textFile, &TextFileInterface::setPrintEntireFile,
                           QStringLiteral("text file setPrintEntireFile"),
                           series.coin());
    case 5:
        return applySetter(textFile, &TextFileInterface::setFilename, QStringLiteral("text file setFilename"),
                           series.pickText({QStringLiteral("lines.txt"), QStringLiteral("codes.txt")}));
    default:
        return applySetter(textFile, &TextFileInterface::setLineStep, QStringLiteral("text file setLineStep"),
                           series.number(1, 3));
    }
}

QString shiftCodeEdit(EditSeries& series, ShiftCodeInterface* shiftCode)
{
    const std::list<ShiftCodeEntryInterface*> entries = shiftCode->entries();
    const QString content = series.pickText({QStringLiteral("A"), QStringLiteral("B2"), QStringLiteral("Night")});
    const int choice = entries.empty() ? 0 : series.number(0, 3);
    if (choice == 0) {
        const QTime start(series.number(0, 23), 0);
        shiftCode->addEntry(start, content);
        return QStringLiteral("shift code addEntry(%1, %2)").arg(start.toString(), content);
    }
    auto entry = entries.begin();
    std::advance(entry, series.number(0, int(entries.size()) - 1));
    if (choice == 1 && entries.size() > 1) {
        shiftCode->removeEntry(*entry);
        return QStringLiteral("shift code removeEntry");
    }
    if (choice == 2) {
        const QTime start(series.number(0, 23), series.number(0, 1) * 30);
        (*entry)->setStartTime(start);
        return QStringLiteral("shift code entry setStartTime(%1)").arg(start.toString());
    }
    (*entry)->setContent(content);
    return QStringLiteral("shift code entry setContent(%1)").arg(content);
}

QString portEdit(EditSeries& series, CommunicationPortInterface* port)
{
    using Port = CommunicationPortInterface;
    const QString text = series.pickText({QStringLiteral("42"), QStringLiteral("PORT"), QStringLiteral("")});
    switch (series.number(0, 6)) {
    case 0:
        port->setSampleContent(text);
        return QStringLiteral("port setSampleContent(%1)").arg(text);
    case 1:
        port->setPrefix(text);
        return QStringLiteral("port setPrefix(%1)").arg(text);
    case 2:
        port->setSuffix(text);
        return QStringLiteral("port setSuffix(%1)").arg(text);
    case 3:
        return applySetter(port, &CommunicationPortInterface::setCommunicationType,
                           QStringLiteral("port setCommunicationType"),
                           Port::CommunicationTypes(series.number(0, 1)));
    case 4:
        return applySetter(port, &CommunicationPortInterface::setNoDataAction, QStringLiteral("port setNoDataAction"),
                           Port::NoDataActions(series.number(0, 2)));
    case 5:
        return applySetter(port, &CommunicationPortInterface::setEventOfDataReceivingEnd,
                           QStringLiteral("port setEventOfDataReceivingEnd"),
                           Port::EventsOfDataReceivingEnd(series.number(0, 4)));
    default:
        return applySetter(port, &CommunicationPortInterface::setDataFormat, QStringLiteral("port setDataFormat"),
                           Port::DataFormats(series.number(0, 1)));
    }
}

// An edit of the object's variable, where it has one; empty when it has none to edit.
QString variableEdit(EditSeries& series, ObjectInterface* object)
{
    if (auto* counter = engineOf<CounterInterface>(object))
        return counterEdit(series, counter);
    if (auto* dateTime = engineOf<DateTimeInterface>(object))
        return dateTimeEdit(series, dateTime);
    if (auto* calendar = engineOf<CalendarInterface>(object))
        return calendarEdit(series, calendar);
    if (auto* textFile = engineOf<TextFileInterface>(object))
        return textFileEdit(series, textFile);
    if (auto* shiftCode = engineOf<ShiftCodeInterface>(object))
        return shiftCodeEdit(series, shiftCode);
    if (auto* port = engineOf<CommunicationPortInterface>(object))
        return portEdit(series, port);
    return {};
}

// A script, or none, for a text or code without a variable; empty for other objects.
QString scriptEdit(EditSeries& series, ObjectInterface* object)
{
    const QString script
        = series.pickText({QString(), QStringLiteral("upper.php"), QStringLiteral("twice.php")});
    auto* text = dynamic_cast<TextObjectInterface*>(object);
    if (text && text->variableType() == Variable::None) {
        text->setScript(script);
        return QStringLiteral("text setScript(%1)").arg(script);
    }
    auto* barcode = dynamic_cast<BarcodeObjectInterface*>(object);
    if (barcode && barcode->variableType() == Variable::None) {
        barcode->setScript(script);
        return QStringLiteral("barcode setScript(%1)").arg(script);
    }
    return {};
}

QString kindEdit(EditSeries& series, ObjectInterface* object)
{
    if (series.scripts() && series.number(0, 3) == 0) {
        const QString script = scriptEdit(series, object);
        if (!script.isEmpty())
            return script;
    }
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

// The same freshly: the JSON written again by a project loaded from it, each object's status, the
// picture, and the fonts its texts draw with.
class FreshComparison
{
public:
    explicit FreshComparison(const Workspace& workspace)
        : m_workspace(workspace)
        , m_load([&workspace](ProjectManager& manager) { workspace.apply(manager); })
    {
    }

    QJsonObject reloaded(const QJsonObject& json, bool shown) const { return m_load.reloaded(json, shown); }

    // Empty when the live project agrees with a fresh one in every respect; else what differs.
    QString compare(ProjectManager& live, const QImage& livePicture, QJsonObject& liveJson)
    {
        if (const QString difference = m_load.compare(live, livePicture, liveJson); !difference.isEmpty())
            return difference;
        ProjectManager& fresh = m_load.fresh();
        for (ObjectInterface* object : live.objects()) {
            auto* text = dynamic_cast<TextObject*>(object);
            if (!text)
                continue;
            auto* reloaded = dynamic_cast<TextObject*>(fresh.object(object->uid()));
            // A font not found draws as the project's default font.
            QString path = freshFontPath(live, text->fontFile());
            if (path.isEmpty())
                path = freshFontPath(live, FontDataBase::defaultFontFile(live.height()));
            const int expected = FontDataBase::instance()->setupFont(path);
            if (!reloaded || reloaded->fontId() != expected || text->fontId() != expected)
                return QStringLiteral("font of %1 (%2): live id %3, reloaded id %4, fresh lookup id %5")
                    .arg(describe(object), text->fontFile())
                    .arg(text->fontId())
                    .arg(reloaded ? reloaded->fontId() : -2)
                    .arg(expected);
            if (!drawsItsFile(expected, path))
                return QStringLiteral("font of %1 (%2): draws glyphs other than those of %3")
                    .arg(describe(object), text->fontFile(), path);
        }
        return {};
    }

private:
    // The font file a text would get by looking its name up without anything remembered.
    static QString freshFontPath(ProjectManager& project, const QString& name)
    {
        const QString path = FileLookup::find(project.fontsDirectoryPath(), name);
        return path.isEmpty() ? FileLookup::find(QStringLiteral(":/"), name) : path;
    }

    // Whether a bitmap font's id draws the glyphs its file holds now, as a fresh process would.
    static bool drawsItsFile(int fontId, const QString& path)
    {
        FontDataBase* fonts = FontDataBase::instance();
        if (!fonts->isMatrix(fontId))
            return true;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QFont font = fonts->getFont(fontId);
        const int height = QFontMetrics(font).height();
        font.setPointSize(height);
        const QString sample = QStringLiteral("Hg4&");
        const QSize size(8 * height, height);
        return sameInk(drawnWithFont(font, sample, size), drawnFromFile(file.readAll(), height, sample, size));
    }

    const Workspace& m_workspace;
    freshload::FreshLoad m_load;
};

}

class TestEditFidelity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
        QVERIFY2(!php.isEmpty(), "the PHP command-line interpreter (Debian package php-cli) is not installed");
        ProjectManager().setPhpInterpreterPath(php);
    }

    void seededEditsAgreeWithAFreshProject_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("wide");

        QTest::newRow("seed 1") << 1u << 120 << false;
        QTest::newRow("seed 7") << 7u << 120 << false;
        QTest::newRow("seed 20261214") << 20261214u << 120 << false;
        QTest::newRow("seed 90210") << 90210u << 120 << false;
        QTest::newRow("seed 108, undo of a picture chosen") << 108u << 150 << false;
        QTest::newRow("seed 115, undo of a picture chosen") << 115u << 40 << false;
        QTest::newRow("seed 207, a library font added deeper") << 207u << 110 << false;
        QTest::newRow("seed 224, a library font added over a built-in one") << 224u << 80 << false;
        QTest::newRow("seed 358, a line grown by its width") << 358u << 140 << false;
        // Lines up to 14 dots wide and pictures changed behind the program's back as well.
        QTest::newRow("wide seed 12, a picture file rewritten") << 12u << 120 << true;
        QTest::newRow("wide seed 14, a picture of the name nearer") << 14u << 120 << true;
        QTest::newRow("wide seed 55, a picture file removed") << 55u << 120 << true;
    }

    void seededEditsAgreeWithAFreshProject()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, steps);
        QFETCH(bool, wide);
        runSeries(seed, steps, wide);
    }

    // As above, wide, with texts and codes given scripts and no variable; each script runs as a
    // process, so the series are shorter.
    void seededScriptEditsAgreeWithAFreshProject_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");
        QTest::newRow("seed 4") << 4u << 30;
        QTest::newRow("seed 6, a deleted scripted text brought back by undo") << 6u << 30;
        QTest::newRow("seed 102, a pasted scripted text made again by redo") << 102u << 30;
        QTest::newRow("seed 105, a text's script taken away and given back by undo") << 105u << 30;
    }

    void seededScriptEditsAgreeWithAFreshProject()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, steps);
        runSeries(seed, steps, true, true);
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
    void runSeries(unsigned seed, int steps, bool wide, bool scripts = false)
    {
        Workspace workspace;
        m_workspace = &workspace;
        EditSeries series(seed, workspace, wide, scripts);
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
        if (scripts) {
            auto* scripted = dynamic_cast<TextObjectInterface*>(live.addObject(Kind::Text, Variable::None));
            QVERIFY(scripted);
            scripted->setContent(QStringLiteral("Lot 7"));
            scripted->setScript(QStringLiteral("twice.php"));
            scripted->validate();
        }
        live.clearUndoRedoHistory();

        QString edit = QStringLiteral("the objects added");
        for (int step = 0; step <= steps; ++step) {
            if (step > 0) {
                // The clock of the last picture, for what the step itself refreshes.
                setFixedTime();
                edit = makeStep(series);
            }
            const QString context = QStringLiteral("seed %1, step %2, after %3").arg(seed).arg(step).arg(edit);
            FreshComparison fresh(workspace);
            // What the history brings back is what a load of its snapshot gives with the files as
            // they are now: written at once, as a save right after undo or redo writes it, and
            // once the editor has shown it.
            if (!m_expectedAfterStep.isEmpty()) {
                const QString written
                    = firstDifference(fresh.reloaded(m_expectedAfterStep, false), comparable(live.toJson()));
                QVERIFY2(written.isEmpty(),
                         qPrintable(context + QStringLiteral(": written before a picture, ") + written));
            }
            const QImage picture = editorPicture(live);
            QJsonObject liveJson;
            const QString difference = fresh.compare(live, picture, liveJson);
            QVERIFY2(difference.isEmpty(), qPrintable(context + QStringLiteral(": ") + difference));
            if (!m_expectedAfterStep.isEmpty()) {
                const QString history = firstDifference(fresh.reloaded(m_expectedAfterStep, true), liveJson);
                QVERIFY2(history.isEmpty(),
                         qPrintable(context + QStringLiteral(": the history brought back other JSON, ") + history));
            }
            series.m_current = liveJson;
        }
    }

    // One random step of the program's editing; returns what it did. Sets the JSON the history
    // must have brought back, or leaves it empty when the step was no undo or redo.
    QString makeStep(EditSeries& series)
    {
        m_expectedAfterStep = {};
        ProjectManager& live = series.live();
        int choice = series.number(0, 99);
        // Objects made anew from JSON (deleted and brought back, pasted, added again by redo) run
        // their scripts on their own: a series with scripts makes such steps half of the time.
        if (series.scripts() && series.coin())
            choice = series.number(0, 24);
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
        ObjectInterface* another = series.randomObject();
        if (choice < 25) {
            // Copy the selection, then paste all that was copied.
            const QString what = describe(object) + QStringLiteral(" and ") + describe(another);
            live.emptyStash();
            live.stashObject(object->uid());
            if (another != object)
                live.stashObject(another->uid());
            live.snapshot();
            series.rememberSnapshot();
            for (int i = 0; i < live.stashSize(); ++i) {
                if (ObjectInterface* pasted = live.pasteStashObject(i))
                    pasted->validate();
            }
            return QStringLiteral("copy and paste %1").arg(what);
        }
        if (choice < 28) {
            // Dragging a selection of two.
            const int dx = series.number(-12, 12);
            const int dy = series.number(-6, 6);
            const QString what = describe(object) + QStringLiteral(" and ") + describe(another);
            live.snapshot();
            series.rememberSnapshot();
            for (ObjectInterface* moved : {object, another}) {
                moved->setX(moved->x() + dx);
                moved->setY(moved->y() + dy);
                moved->validate();
                if (another == object)
                    break;
            }
            return QStringLiteral("move by %1,%2 of %3").arg(dx).arg(dy).arg(what);
        }
        if (choice < 31) {
            // Selecting shows the objects' own pictures; showing is no edit.
            const QString what = describe(object) + QStringLiteral(" and ") + describe(another);
            live.preview({object->uid(), another->uid()});
            object->preview();
            another->preview();
            return QStringLiteral("pictures of %1").arg(what);
        }
        if (choice < 33 && series.wide() && series.coin()) {
            // The editor finds a changed picture by itself; the history starts anew, as for fonts.
            const QString change = m_workspace->changeImages(series.number(0, 3));
            live.clearUndoRedoHistory();
            series.m_undo.clear();
            series.m_redo.clear();
            return change;
        }
        if (choice < 33) {
            // The editor finds the changed fonts by itself.
            return m_workspace->changeFonts(series.number(0, 4)) + QStringLiteral(", ")
                + m_workspace->changeFontsQuietly();
        }
        if (choice < 55)
            return series.editObject(object, [&](ObjectInterface* edited) { return commonEdit(series, edited); });
        return series.editObject(object, [&](ObjectInterface* edited) { return kindEdit(series, edited); });
    }

    // A script that fails on a busy machine would differ from its run in the fresh project.
    const ScriptTimeLimit m_scriptTime;
    QJsonObject m_expectedAfterStep;
    Workspace* m_workspace = nullptr;
};

QTEST_MAIN(TestEditFidelity)
#include "tst_editfidelity.moc"
