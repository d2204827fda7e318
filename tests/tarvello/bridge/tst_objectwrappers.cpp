/*
 * Runs the object wrappers against a real ProjectManager, with no mock in between. A test adds an
 * object to a fresh project, puts a wrapper on it, and compares what the wrapper's properties show
 * with what the object itself reports. Edits go in through a property's setValue, reach the
 * library object and come back as notices that NoticeLog collects in order. Properties keep what
 * they read last, so several tests change something first and then call reloadProperties or
 * preview before they look again.
 */
#include "barcodeobjectinterfacewrapper.h"
#include "imageobjectinterfacewrapper.h"
#include "objectinterfacewrapper.h"
#include "shapeobjectinterfacewrapper.h"
#include "textobjectinterfacewrapper.h"
#include "variablecontentinterfacewrapper.h"

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/imageobjectinterface.h"
#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "support/objectwrappers.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Parameter = ObjectInterface::ObjectParameters;
using ShapeType = ShapeObjectInterface::ShapeType;

namespace {

// Gives each test a project of its own. The wrappers work on raw pointers that come from this
// manager, so a test declares its Project before its wrapper; locals are destroyed in reverse
// order, and the wrapper is gone before the manager.
struct Project
{
    Project() { manager.createProject(PrinterTypes::Halvar, 200, 32); }
    // The tests never delete the returned object. Leaving out the variable asks for
    // Variable::None, which is what fixed texts and fixed barcodes use.
    ObjectInterface* add(Kind kind, Variable variable = Variable::None) { return manager.addObject(kind, variable); }
    ProjectManager manager;
};

} // namespace

// Test table columns travel through QVariant, so their types must be known to the metatype system.
// The macro has to stand outside any namespace and before the first addColumn or QFETCH of the
// type.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Variable)

class TestObjectWrappers : public QObject
{
    Q_OBJECT

private slots:
    // The expected rules, one column per property. Autosize is off for shapes only, rotation for
    // special objects only, and transparency for special objects and barcodes. Editing before the
    // start needs a text or barcode whose variable is None or Counter, so a text with Counter
    // expects true and a text with DateTime false.
    void enabledRulesFollowTheKindOfObject_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Variable>("variable");
        QTest::addColumn<bool>("autosize");
        QTest::addColumn<bool>("rotation");
        QTest::addColumn<bool>("transparency");
        QTest::addColumn<bool>("editBeforeStart");

        QTest::newRow("shape") << Kind::Shape << Variable::None << false << true << true << false;
        QTest::newRow("special") << Kind::Special << Variable::None << true << false << false << false;
        QTest::newRow("image") << Kind::Image << Variable::None << true << true << true << false;
        QTest::newRow("fixed text") << Kind::Text << Variable::None << true << true << true << true;
        QTest::newRow("text counter") << Kind::Text << Variable::Counter << true << true << true << true;
        QTest::newRow("text date") << Kind::Text << Variable::DateTime << true << true << true << false;
        QTest::newRow("text shift code") << Kind::Text << Variable::ShiftCode << true << true << true << false;
        QTest::newRow("fixed barcode") << Kind::Barcode << Variable::None << true << true << false << true;
        QTest::newRow("barcode counter") << Kind::Barcode << Variable::Counter << true << true << false << true;
        QTest::newRow("barcode text file") << Kind::Barcode << Variable::TextFile << true << true << false << false;
        QTest::newRow("barcode calendar") << Kind::Barcode << Variable::Calendar << true << true << false << false;
        QTest::newRow("barcode port") << Kind::Barcode << Variable::CommunicationPort << true << true << false << false;
    }

    void enabledRulesFollowTheKindOfObject()
    {
        QFETCH(Kind, kind);
        QFETCH(Variable, variable);
        QFETCH(bool, autosize);
        QFETCH(bool, rotation);
        QFETCH(bool, transparency);
        QFETCH(bool, editBeforeStart);

        Project project;
        ObjectInterface* object = project.add(kind, variable);
        // On failure QVERIFY leaves the test function, so a null object never gets as far as the
        // wrapper.
        QVERIFY(object);
        ObjectInterfaceWrapper wrapper(object);

        // The library's kind is cast to the wrapper's enum, so this holds only while both give a
        // kind the same number.
        QCOMPARE(wrapper.type(), ObjectInterfaceWrapper::ObjectType(kind));
        QCOMPARE(wrapper.uid(), object->uid());
        QCOMPARE(wrapper.autosizeOption()->isEnabled(), autosize);
        QCOMPARE(wrapper.rotationAngle()->isEnabled(), rotation);
        QCOMPARE(wrapper.transparency()->isEnabled(), transparency);
        QCOMPARE(wrapper.editBeforeStartPrinting()->isEnabled(), editBeforeStart);
        // These three are expected to be enabled in every row and therefore have no column in the
        // table.
        QVERIFY(wrapper.name()->isEnabled());
        QVERIFY(wrapper.layer()->isEnabled());
        QVERIFY(wrapper.isEditableByAll()->isEnabled());
    }

    // Crosses two kinds with seven variables, which makes 14 rows. An empty class name means that
    // no variable wrapper is expected.
    void variableWrapperMatchesTheVariable_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Variable>("variable");
        QTest::addColumn<QString>("wrapperClass");
        const QList<std::pair<Variable, QString>> variables{
            {Variable::None, QString()},
            {Variable::Counter, "CounterInterfaceWrapper"},
            {Variable::DateTime, "DateTimeInterfaceWrapper"},
            {Variable::CommunicationPort, "CommunicationPortInterfaceWrapper"},
            {Variable::TextFile, "TextFileInterfaceWrapper"},
            {Variable::ShiftCode, "ShiftCodeInterfaceWrapper"},
            {Variable::Calendar, "CalendarInterfaceWrapper"},
        };
        for (Kind kind : {Kind::Text, Kind::Barcode}) {
            for (const auto& [variable, wrapperClass] : variables) {
                // Builds readable row names such as "text with no variable" or "barcode with
                // CounterInterfaceWrapper". The kind is part of the name because each variable
                // occurs once for texts and once for barcodes.
                const QString row = QStringLiteral("%1 with %2")
                                        .arg(kind == Kind::Text ? "text" : "barcode",
                                             wrapperClass.isEmpty() ? QStringLiteral("no variable") : wrapperClass);
                QTest::newRow(qPrintable(row)) << kind << variable << wrapperClass;
            }
        }
    }

    void variableWrapperMatchesTheVariable()
    {
        QFETCH(Kind, kind);
        QFETCH(Variable, variable);
        QFETCH(QString, wrapperClass);
        Project project;
        ObjectInterface* object = project.add(kind, variable);
        QVERIFY(object);
        // The concrete wrapper type is known only inside the branches below. Each branch asks its
        // own wrapper for the variable parts and then moves ownership here, so the checks after
        // them are shared by both kinds.
        std::unique_ptr<ObjectInterfaceWrapper> wrapper;
        VariableContentInterfaceWrapper* variableWrapper = nullptr;
        VariableContentInterface* engine = nullptr;
        if (kind == Kind::Text) {
            auto text = std::make_unique<TextObjectInterfaceWrapper>(object);
            QCOMPARE(text->variableType(), ObjectInterfaceWrapper::VariableType(variable));
            variableWrapper = text->variableContentInterfaceWrapper();
            // Taken straight from the library object, not through the wrapper, to have something
            // independent to compare variable() with.
            engine = dynamic_cast<TextObjectInterface*>(object)->variableEngine();
            wrapper = std::move(text);
        } else {
            auto barcode = std::make_unique<BarcodeObjectInterfaceWrapper>(object);
            QCOMPARE(barcode->variableType(), ObjectInterfaceWrapper::VariableType(variable));
            variableWrapper = barcode->variableContentInterfaceWrapper();
            engine = dynamic_cast<BarcodeObjectInterface*>(object)->variableEngine();
            wrapper = std::move(barcode);
        }

        if (wrapperClass.isEmpty()) {
            QVERIFY(!variableWrapper);
        } else {
            QVERIFY(variableWrapper);
            // The pointer has the base type, but metaObject() is virtual and names the class that
            // was really created.
            QCOMPARE(QString::fromLatin1(variableWrapper->metaObject()->className()), wrapperClass);
            QCOMPARE(variableWrapper->variable(), engine);
            QCOMPARE(variableWrapper->variableType(), ObjectInterfaceWrapper::VariableType(variable));
        }

        // With or without a variable, both run through.
        wrapper->reloadProperties();
        // The wrapper has to hand on the library's list of failed parameters unchanged.
        QCOMPARE(wrapper->applyValidation(), object->validate());

        // The variable wrapper belongs to the object wrapper.
        QPointer<VariableContentInterfaceWrapper> watched(variableWrapper);
        wrapper.reset();
        QVERIFY(watched.isNull());
    }

    // Writing the autosize option reaches the property at once, while the enabled state of width
    // and height is worked out only during a reload. Code that switches the option must reload
    // before it relies on that state.
    void frameFollowsTheAutosizeOptionAtTheNextReload()
    {
        Project project;
        ObjectInterface* object = project.add(Kind::Text);
        // Sets a known start in which the frame can be edited, so the later change to disabled
        // comes from the option written below.
        object->setAutosizeOption(ObjectInterface::AutosizeOption::WithoutScaling);
        ObjectInterfaceWrapper wrapper(object);
        QVERIFY(wrapper.width()->isEnabled());
        wrapper.autosizeOption()->setValue(int(ObjectInterface::AutosizeOption::FitFrameToContent), true);
        // The literal 1 also pins the number of FitFrameToContent, since the property carries the
        // option as a plain int.
        QCOMPARE(wrapper.autosizeOption()->value(), 1);
        QVERIFY(wrapper.width()->isEnabled());

        wrapper.reloadProperties();
        QVERIFY(!wrapper.width()->isEnabled());
        QVERIFY(!wrapper.height()->isEnabled());

        // The first pass starts from the disabled frame and shows that it is enabled again; the
        // second shows that FitContentToFrame keeps it so.
        for (auto option : {ObjectInterface::AutosizeOption::WithoutScaling, ObjectInterface::AutosizeOption::FitContentToFrame}) {
            wrapper.autosizeOption()->setValue(int(option), true);
            wrapper.reloadProperties();
            QVERIFY(wrapper.width()->isEnabled());
            QVERIFY(wrapper.height()->isEnabled());
        }
    }

    // Pins the order of an edit: announcement, change in the library, then the changed notice. A
    // listener that wants the old state can still read it from the object during the announcement.
    void aUserEditIsAnnouncedBeforeTheLibraryChanges()
    {
        Project project;
        ObjectInterface* object = project.add(Kind::Shape);
        ObjectInterfaceWrapper wrapper(object);
        const int before = object->x();
        // Stands for "not announced". If the signal never came, the comparison with the old
        // position below would fail.
        int xWhenAnnounced = -1;
        // Sender and receiver live in the same thread, so the lambda runs inside setValue and sees
        // the object exactly as it is at the moment of the signal.
        connect(&wrapper, &ObjectInterfaceWrapper::propertyAboutToBeModified, this,
                [&] { xWhenAnnounced = object->x(); });
        NoticeLog notices(wrapper);

        wrapper.x()->setValue(before + 7, true);

        QCOMPARE(xWhenAnnounced, before);
        QCOMPARE(object->x(), before + 7);
        QCOMPARE(wrapper.x()->value(), before + 7);
        QCOMPARE(notices.log, QStringList({"about", "changed"}));
    }

    // Follows one refused and one accepted rename. The announcement goes out before the library
    // decides, so a refused name still logs "about" but neither "changed" nor "name".
    void renamingChecksUniquenessAndSignalsNameLast()
    {
        Project project;
        ObjectInterface* first = project.add(Kind::Shape);
        ObjectInterface* second = project.add(Kind::Shape);
        ObjectInterfaceWrapper wrapper(second);
        const QString ownName = second->name();

        // The pattern that QML checks refuses the other object's name ...
        QVERIFY(!wrapper.name()->regex().match(first->name()).hasMatch());
        QVERIFY(wrapper.name()->regex().match(QStringLiteral("Fresh")).hasMatch());

        // ... and written anyway the library keeps the old one.
        NoticeLog refused(wrapper);
        wrapper.name()->setValue(first->name(), true);
        QCOMPARE(second->name(), ownName);
        QCOMPARE(wrapper.name()->value(), ownName);
        QCOMPARE(refused.log, QStringList({"about"}));

        // A second log starts empty and so holds the notices of the accepted rename alone.
        NoticeLog accepted(wrapper);
        wrapper.name()->setValue(QStringLiteral("Fresh"), true);
        QCOMPARE(second->name(), QStringLiteral("Fresh"));
        // Unlike the edit of x, a rename adds a third notice, and it comes after "changed".
        QCOMPARE(accepted.log, QStringList({"about", "changed", "name"}));
    }

    void limitsComeFromTheLibraryWhereItHasAValidator()
    {
        Project project;
        ObjectInterface* object = project.add(Kind::Shape);
        ObjectInterfaceWrapper wrapper(object);

        // Takes the validator by value, so the one the library hands over is freed when the
        // comparison returns.
        const auto sameLimits = [](IntObjectProperty* property, std::unique_ptr<QIntValidator> validator) {
            return property->min() == validator->bottom() && property->max() == validator->top();
        };
        QVERIFY(sameLimits(wrapper.x(), object->xValidator()));
        QVERIFY(sameLimits(wrapper.y(), object->yValidator()));
        QVERIFY(sameLimits(wrapper.width(), object->widthValidator()));
        QVERIFY(sameLimits(wrapper.height(), object->heightValidator()));
        // Properties for which no library validator is used span the whole int range, so their
        // limits hold nothing back.
        for (IntObjectProperty* unlimited : {wrapper.autosizeOption(), wrapper.layer(), wrapper.rotationAngle()}) {
            QCOMPARE(unlimited->min(), std::numeric_limits<int>::min());
            QCOMPARE(unlimited->max(), std::numeric_limits<int>::max());
        }
    }

    // Unlike an edit through a property, moveBy sends no "about". A listener that saves the old
    // state at the announcement gets no chance to do so here.
    void moveByWritesWithoutAnnouncing()
    {
        Project project;
        ObjectInterface* object = project.add(Kind::Shape);
        ObjectInterfaceWrapper wrapper(object);
        const QPoint start(object->x(), object->y());

        // A move by nothing must stay silent, without even a "changed".
        NoticeLog still(wrapper);
        wrapper.moveBy(0, 0);
        QVERIFY(still.log.isEmpty());

        NoticeLog moved(wrapper);
        wrapper.moveBy(3, 2);
        QCOMPARE(QPoint(object->x(), object->y()), start + QPoint(3, 2));
        QCOMPARE(QPoint(wrapper.x()->value(), wrapper.y()->value()), start + QPoint(3, 2));
        // Both coordinates move, and two "changed" notices are logged for the one call.
        QCOMPARE(moved.log, QStringList({"changed", "changed"}));
    }

    // The pages see what the library changed by itself, but showing it is no edit of the object.
    void previewBringsLibraryChangesAlong()
    {
        Project project;
        ObjectInterface* object = project.add(Kind::Shape);
        ObjectInterfaceWrapper wrapper(object);
        // Goes past the wrapper, whose x property still shows the old position until something
        // reloads it.
        object->setX(object->x() + 5);
        QSignalSpy shown(wrapper.x(), &ObjectProperty::valueChanged);
        QSignalSpy changed(&wrapper, &ObjectInterfaceWrapper::propertyChanged);

        // Asking for the preview also refreshes the properties, so this call has to come before
        // the comparisons below.
        QVERIFY(!wrapper.preview().isNull());

        QCOMPARE(wrapper.x()->value(), object->x());
        // The x property itself reports its new value once, while the wrapper's propertyChanged
        // stays quiet.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(changed.count(), 0);
    }

    // Of the four shapes only the line cannot be filled.
    void fillingIsForShapesWithAnInside_data()
    {
        QTest::addColumn<ShapeType>("shape");
        QTest::addColumn<bool>("fillable");
        QTest::newRow("rectangle") << ShapeType::Rectangle << true;
        QTest::newRow("ellipse") << ShapeType::Ellipse << true;
        QTest::newRow("line") << ShapeType::Line << false;
        QTest::newRow("polygon") << ShapeType::Polygon << true;
    }

    void fillingIsForShapesWithAnInside()
    {
        QFETCH(ShapeType, shape);
        QFETCH(bool, fillable);
        Project project;
        ObjectInterface* object = project.add(Kind::Shape);
        // The shape is set before the wrapper is built, so the enabled state is right from the
        // start and no reload is needed.
        dynamic_cast<ShapeObjectInterface*>(object)->setShapeType(shape);
        ShapeObjectInterfaceWrapper wrapper(object);
        QCOMPARE(wrapper.isFilled()->isEnabled(), fillable);
    }

    // Inversion is available only while the object is transparent. Switching transparency off
    // leaves the inverted property at true until the reload, which then brings both its value and
    // its enabled state to false.
    void inversionNeedsTransparency()
    {
        Project project;
        ObjectInterface* object = project.add(Kind::Shape);
        // Without this the inverted property would be disabled from the beginning and could not be
        // switched on below.
        object->setTransparency(true);
        ShapeObjectInterfaceWrapper wrapper(object);
        QVERIFY(wrapper.isInverted()->isEnabled());
        wrapper.isInverted()->setValue(true, true);
        QVERIFY(wrapper.isInverted()->value());

        wrapper.transparency()->setValue(false, true);
        QVERIFY(wrapper.isInverted()->value()); // still what was read last
        wrapper.reloadProperties();
        QVERIFY(!wrapper.isInverted()->value());
        QVERIFY(!wrapper.isInverted()->isEnabled());
    }

    // Properties that belong to shapes alone report through the same wrapper signals as the common
    // ones. Two edits give two complete pairs, with no extra notice from either.
    void shapeEditsAreTheWrappersNotices()
    {
        Project project;
        ShapeObjectInterfaceWrapper wrapper(project.add(Kind::Shape));
        NoticeLog notices(wrapper);
        // Adding one and negating the flag make sure that both writes are real changes, whatever
        // the defaults are.
        wrapper.lineWidth()->setValue(wrapper.lineWidth()->value() + 1, true);
        wrapper.isFilled()->setValue(!wrapper.isFilled()->value(), true);
        QCOMPARE(notices.log, QStringList({"about", "changed", "about", "changed"}));
        QCOMPARE(wrapper.lineWidth()->min(), 1);
    }

    void shapeValidationIsTheLibrarysList()
    {
        Project project;
        ObjectInterface* object = project.add(Kind::Shape);
        ShapeObjectInterfaceWrapper wrapper(object);
        // One above the maximum has to get through to the library, or validation would have
        // nothing to report. The limits serve as information for the editor here and do not clamp
        // the value. The maximum must lie below the largest int for the addition to be defined.
        wrapper.lineWidth()->setValue(wrapper.lineWidth()->max() + 1, true);
        QVERIFY(wrapper.applyValidation().contains(Parameter::LineWidth));
        QCOMPARE(wrapper.applyValidation(), object->validate());
    }

    // The file property's validity is read after each applyValidation call. It starts invalid, so
    // the missing file causes no signal, and the first signal comes when logo.png is accepted.
    void imageFileValidityFollowsValidation()
    {
        // Removes the directory with its contents when the test ends. It is declared before the
        // project, so the files outlast everything that may read them.
        QTemporaryDir images;
        QImage picture(4, 4, QImage::Format_Mono);
        // A new QImage has undefined pixels until it is filled.
        picture.fill(1);
        QVERIFY(picture.save(images.filePath(QStringLiteral("logo.png"))));
        Project project;
        // The file names written below carry no path, so the manager must know the directory
        // before they are validated.
        project.manager.setImagesDirectoryPath(images.path());
        ObjectInterface* object = project.add(Kind::Image);
        ImageObjectInterfaceWrapper wrapper(object);
        QSignalSpy validity(wrapper.imageFile(), &FileObjectProperty::isValidChanged);

        wrapper.imageFile()->setValue(QStringLiteral("missing.png"), true);
        QVERIFY(wrapper.applyValidation().contains(Parameter::ImageFile));
        QVERIFY(!wrapper.imageFile()->isValid());
        QCOMPARE(validity.count(), 0); // it starts invalid

        wrapper.imageFile()->setValue(QStringLiteral("logo.png"), true);
        QVERIFY(!wrapper.applyValidation().contains(Parameter::ImageFile));
        QVERIFY(wrapper.imageFile()->isValid());
        QCOMPARE(validity.count(), 1);
    }
};

// Creates an application object with GUI support for the run. The moc file has to be included here
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestObjectWrappers)
#include "tst_objectwrappers.moc"
