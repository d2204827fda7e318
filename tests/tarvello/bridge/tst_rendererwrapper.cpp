#include "electromagneticprinterprojectparametersinterfacewrapper.h"
#include "listobjectproperty.h"
#include "objectwrapperfactory.h"
#include "rendererwrapper.h"
#include "shapeobjectinterfacewrapper.h"
#include "textobjectinterfacewrapper.h"
#include "timeobjectproperty.h"

#include "interfaces/shapeobjectinterface.h"
#include "interfaces/textobjectinterface.h"
#include "support/modelfollower.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QMap>
#include <QMetaProperty>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSequentialIterable>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <list>
#include <memory>

using ObjectType = ObjectInterfaceWrapper::ObjectType;
using VariableType = ObjectInterfaceWrapper::VariableType;
using ShapeType = ShapeObjectInterfaceWrapper::Type;
using Model = ObjectsListModel;

namespace {

QJsonObject shapeJson(int uid, const QString& name, const QRect& frame, int layer)
{
    return QJsonObject{
        {"UID", uid}, {"X", frame.x()}, {"Y", frame.y()}, {"Z", layer}, {"Width", frame.width()},
        {"Height", frame.height()}, {"Transparency", true}, {"AutoSize", "FitContentToFrame"}, {"Name", name},
        {"Type", "Shape"}, {"RotationAngle", 0}, {"IsLocked", false}, {"IsEditableByAll", false},
        {"EditBeforeStartPrinting", false},
        {"Shape", QJsonObject{{"Type", "Rectangle"}, {"LineWidth", 1}, {"IsFilled", true}, {"IsInvert", false}}},
    };
}

// Two shapes: "Low" (uid 11, layer 1) overlaps "High" (uid 12, layer 2) around (15, 10); "Apart" (uid 13) is alone.
QJsonObject projectJson()
{
    const QJsonArray objects{shapeJson(11, "Low", QRect(0, 0, 20, 20), 1), shapeJson(12, "High", QRect(10, 5, 20, 20), 2),
                             shapeJson(13, "Apart", QRect(100, 0, 10, 10), 3)};
    const QJsonObject parameters{{"ParametersFilePath", ""}, {"PrintDistance", 0},    {"TextRepetitions", 1},
                                 {"RepetitionDistance", 0},  {"RowMultiply", 1},      {"UpsideDownPrint", false},
                                 {"ReversePrint", false},    {"DotSize", 2}};
    return QJsonObject{{"Version", "1.0"},  {"UID", 1},           {"Width", 200},   {"Height", 32},
                       {"PrinterType", "Halvar"}, {"DropsCount", 0}, {"ProjectParameters", parameters},
                       {"Objects", objects}};
}

// The three shapes and a fourth, "Outside" (uid 14, top layer), reaching past the right edge: an
// alert that only a render finds.
QJsonObject alertedProjectJson()
{
    QJsonObject project = projectJson();
    QJsonArray objects = project.value(QStringLiteral("Objects")).toArray();
    objects.append(shapeJson(14, "Outside", QRect(195, 0, 20, 20), 4));
    project.insert(QStringLiteral("Objects"), objects);
    return project;
}

// Every number below the element (but its uid and layer) set to `value`.
QJsonObject withNumbers(QJsonObject element, int value)
{
    for (auto member = element.begin(); member != element.end(); ++member) {
        if (member.key() == u"UID" || member.key() == u"Z")
            continue;
        if (member.value().isDouble())
            member.value() = value;
        else if (member.value().isObject())
            member.value() = withNumbers(member.value().toObject(), value);
    }
    return element;
}

// Four shapes side by side, uids 21 to 24 on layers 1 to 4.
QJsonObject fourShapesJson()
{
    QJsonArray objects;
    for (int i = 0; i < 4; ++i)
        objects.append(shapeJson(21 + i, QStringLiteral("Shape %1").arg(i + 1), QRect(10 + 30 * i, 0, 20, 20), i + 1));
    QJsonObject project = projectJson();
    project.insert(QStringLiteral("Objects"), objects);
    return project;
}

// Each object's layer as the saved project holds it.
QMap<int, int> layersByUid(RendererWrapper& renderer)
{
    QMap<int, int> layers;
    const QJsonArray objects = renderer.toJson().value(QStringLiteral("Objects")).toArray();
    for (const QJsonValue& object : objects)
        layers.insert(object[QStringLiteral("UID")].toInt(), object[QStringLiteral("Z")].toInt());
    return layers;
}

// The uids from the object drawn on top down to the lowest, by the layers the project saves.
QList<int> drawingOrder(RendererWrapper& renderer)
{
    const QMap<int, int> layers = layersByUid(renderer);
    QList<int> uids = layers.keys();
    std::stable_sort(uids.begin(), uids.end(), [&layers](int a, int b) { return layers[a] > layers[b]; });
    // One object per layer: the order is the drawing order, whatever the ties would do.
    QSet<int> distinct(layers.cbegin(), layers.cend());
    if (distinct.size() != layers.size())
        return {};
    return uids;
}

QList<int> uidsOf(const QList<ObjectInterfaceWrapper*>& wrappers)
{
    QList<int> uids;
    for (ObjectInterfaceWrapper* wrapper : wrappers)
        uids.append(wrapper->uid());
    return uids;
}

QList<int> rowUids(const Model& model)
{
    QList<int> uids;
    for (int row = 0; row < model.rowCount(); ++row)
        uids.append(model.data(model.index(row), Model::idRole).toInt());
    return uids;
}

QMap<int, Model::AllertType> alertsByUid(const Model& model)
{
    QMap<int, Model::AllertType> alerts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        alerts.insert(index.data(Model::idRole).toInt(), index.data(Model::alertTypeRole).value<Model::AllertType>());
    }
    return alerts;
}

// What each row shows of its object and the selection, as views hold it; the alerts aside.
ModelFollower::Rows shownRoles(ModelFollower::Rows rows)
{
    for (QMap<int, QVariant>& row : rows) {
        row.remove(Model::alertTypeRole);
        row.remove(Model::alertMessagesRole);
        row.remove(Model::alertDetailsRole);
    }
    return rows;
}

// A list made afresh over the renderer's objects and selection.
std::unique_ptr<Model> freshRows(RendererWrapper& renderer)
{
    const Model& kept = *renderer.objectsListModel();
    std::list<ObjectInterface*> objects;
    for (int uid : rowUids(kept))
        objects.push_front(renderer.objectWrapper(uid)->object());
    auto fresh = std::make_unique<Model>();
    fresh->resetObjects(objects);
    fresh->setSelectedUids(renderer.selectedUids());
    return fresh;
}

// Every printing parameter as the wrapper shows it: value, bounds and enabled state.
QStringList shownParameters(ProjectParametersInterfaceWrapper* parameters)
{
    auto* electromagnetic = qobject_cast<ElectromagneticPrinterProjectParametersInterfaceWrapper*>(parameters);
    if (!electromagnetic)
        return {};
    QStringList shown;
    for (IntObjectProperty* property : {parameters->printDistance(), parameters->textRepetitions(),
                                        parameters->repetitionDistance(), parameters->rowMultiply(),
                                        electromagnetic->dotSize()}) {
        shown.append(QStringLiteral("%1 %2..%3 %4")
                         .arg(property->value())
                         .arg(property->min())
                         .arg(property->max())
                         .arg(property->isEnabled()));
    }
    for (BoolObjectProperty* property : {parameters->upsideDownPrint(), parameters->reversePrint()})
        shown.append(QStringLiteral("%1 %2").arg(property->value()).arg(property->isEnabled()));
    return shown;
}

// What a field learns of a validator: its verdict on texts such as the fixtures' names, a free name, an
// empty text, one too long and one broken over two lines.
QStringList verdicts(const QValidator* validator, const QString& path)
{
    QStringList shown;
    for (QString text : {QString(), QStringLiteral("Low"), QStringLiteral("High"), QStringLiteral("Apart"),
                         QStringLiteral("Renamed"), QStringLiteral("Shape 1"), QStringLiteral("Free name"),
                         QString(101, QLatin1Char('x')), QStringLiteral("Two\nlines"), QStringLiteral("12")}) {
        int position = 0;
        shown.append(QStringLiteral("%1 %2: %3").arg(path, text).arg(validator->validate(text, position)));
    }
    return shown;
}

// Everything QML can read of a wrapper, its property objects, its variable wrapper and the lists it
// holds, one line per value; the objects' own addresses are left out.
QStringList shownState(const QObject* object, const QString& path = QStringLiteral("wrapper"))
{
    if (!object)
        return {path + QStringLiteral(" none")};
    if (const auto* validator = qobject_cast<const QValidator*>(object))
        return verdicts(validator, path);
    QStringList shown;
    const QMetaObject* meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        const QString at = path + QLatin1Char('/') + QLatin1String(property.name());
        if (value.metaType().flags() & QMetaType::PointerToQObject) {
            shown += shownState(value.value<QObject*>(), at);
        } else if (value.metaType() == QMetaType::fromType<QRegularExpression>()) {
            shown.append(at + QLatin1Char(' ') + value.toRegularExpression().pattern());
        } else if (value.metaType() == QMetaType::fromType<QStringList>()) {
            shown.append(at + QLatin1Char(' ') + value.toStringList().join(QLatin1Char('|')));
        } else if (value.canConvert<QSequentialIterable>() && !value.canConvert<QString>()) {
            int index = 0;
            for (const QVariant& element : value.value<QSequentialIterable>())
                shown += shownState(element.value<QObject*>(), at + QLatin1Char('#') + QString::number(index++));
        } else {
            shown.append(at + QLatin1Char(' ') + value.toString());
        }
    }
    return shown;
}

// The entry a page chose in the kept wrapper's shift code, chosen in the same place in the made one.
void chooseTheEntryChosenIn(ObjectInterfaceWrapper* kept, ObjectInterfaceWrapper* made)
{
    const auto variableOf = [](ObjectInterfaceWrapper* wrapper) {
        return wrapper->property("variableContentInterfaceWrapper").value<QObject*>();
    };
    QObject* chosenIn = variableOf(kept);
    if (!chosenIn || !chosenIn->property("selectedEntry").value<QObject*>())
        return;
    const QVariantList entries = chosenIn->property("entries").toList();
    const qsizetype at = entries.indexOf(chosenIn->property("selectedEntry"));
    QObject* choosing = variableOf(made);
    choosing->setProperty("selectedEntry", choosing->property("entries").toList().value(at));
}

// What a kept wrapper shows beside what a wrapper made now for its object shows, line by line; the
// entry a page chose in it is chosen in the made one too where the page keeps it.
QStringList differencesFromANewWrapper(ObjectInterfaceWrapper* kept, bool pageKeepsItsChoice = false)
{
    const std::unique_ptr<ObjectInterfaceWrapper> made = makeObjectWrapper(kept->object());
    made->applyValidation();
    if (pageKeepsItsChoice)
        chooseTheEntryChosenIn(kept, made.get());
    const QStringList shown = shownState(kept);
    const QStringList fresh = shownState(made.get());
    QStringList differences;
    for (qsizetype line = 0; line < std::max(shown.size(), fresh.size()); ++line) {
        if (shown.value(line) != fresh.value(line))
            differences.append(shown.value(line) + QStringLiteral(" | new: ") + fresh.value(line));
    }
    return differences;
}

// The names of the project's objects, as the saved project holds them.
QStringList objectNames(RendererWrapper& renderer)
{
    QStringList names;
    for (const QJsonValue& object : renderer.toJson().value(QStringLiteral("Objects")).toArray())
        names.append(object[QStringLiteral("Name")].toString());
    return names;
}

// The uids of the project's objects, as the saved project holds them.
QList<int> objectUids(RendererWrapper& renderer)
{
    QList<int> uids;
    for (const QJsonValue& object : renderer.toJson().value(QStringLiteral("Objects")).toArray())
        uids.append(object[QStringLiteral("UID")].toInt());
    return uids;
}

// The property objects of a wrapper and of its variable, for edits of any of them.
QList<ObjectProperty*> editableProperties(QObject* object)
{
    QList<ObjectProperty*> properties;
    const QMetaObject* meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        QObject* value = meta->property(i).read(object).value<QObject*>();
        if (auto* property = qobject_cast<ObjectProperty*>(value))
            properties.append(property);
        else if (qobject_cast<VariableContentInterfaceWrapper*>(value))
            properties += editableProperties(value);
    }
    return properties;
}

// A user's write of a value of the property's kind, most often one the library takes.
void writeSomething(ObjectProperty* property, QRandomGenerator& random)
{
    if (auto* number = qobject_cast<IntObjectProperty*>(property)) {
        // Without limits the number is a choice of a list, as the pages offer it.
        if (number->min() == std::numeric_limits<int>::min()) {
            number->setValue(int(random.bounded(3)), true);
            return;
        }
        const qint64 low = std::max(number->min(), -50);
        const qint64 high = std::max<qint64>(low, std::min(number->max(), 400));
        number->setValue(int(random.bounded(low, high + 1)), true);
    } else if (auto* flag = qobject_cast<BoolObjectProperty*>(property)) {
        flag->setValue(!flag->value(), true);
    } else if (auto* list = qobject_cast<ListObjectProperty*>(property)) {
        list->setIndex(int(random.bounded(std::max<qsizetype>(list->data().size(), 1))), true);
    } else if (auto* time = qobject_cast<TimeObjectProperty*>(property)) {
        time->setValue(QStringLiteral("%1:%2").arg(random.bounded(24), 2, 10, QLatin1Char('0')).arg(random.bounded(60), 2, 10, QLatin1Char('0')), true);
    } else {
        static const QStringList texts{QStringLiteral("Font_12x7.pcf"), QStringLiteral("DejaVuSans.ttf"),
                                       QStringLiteral("Edited %1"), QStringLiteral("ab %1 cd"), QString()};
        QString text = texts.at(int(random.bounded(texts.size())));
        if (text.contains(QLatin1Char('%')))
            text = text.arg(random.bounded(1000));
        if (auto* file = qobject_cast<FileObjectProperty*>(property))
            file->setValue(text, true);
        else if (auto* string = qobject_cast<StringObjectProperty*>(property))
            string->setValue(text, true);
    }
}

int undoSteps(RendererWrapper& renderer)
{
    int steps = 0;
    while (renderer.isUndoEnabled()) {
        renderer.onUndoClicked();
        ++steps;
    }
    return steps;
}

} // namespace

class TestRendererWrapper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { RendererWrapper::setSnapshotsSuppressed(0); }

    void createdProjectIsShownCompletely()
    {
        RendererWrapper renderer;
        QSignalSpy parameters(&renderer, &RendererWrapper::projectParametersInterfaceWrapperChanged);
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);

        QVERIFY(renderer.createNewProject(RendererInterface::PrinterType::Merrin, 300, 32));

        QCOMPARE(renderer.printerType(), RendererInterface::PrinterType::Merrin);
        QVERIFY(qobject_cast<ElectromagneticPrinterProjectParametersInterfaceWrapper*>(
            renderer.projectParametersInterfaceWrapper()));
        QCOMPARE(parameters.count(), 1);
        // One render for the new project: its length, new as well, asks for none of its own.
        QCOMPARE(preview.count(), 1);
        QCOMPARE(renderer.width()->value(), 300);
        QCOMPARE(renderer.height()->value(), 32);
        QVERIFY(renderer.width()->max() > renderer.width()->min());
        QCOMPARE(renderer.height()->min(), std::numeric_limits<int>::min());
        QCOMPARE(renderer.height()->max(), std::numeric_limits<int>::max());
        QVERIFY(!renderer.isProjectModified());
        QVERIFY(!renderer.isUndoEnabled());
        QCOMPARE(renderer.toJson().value(QStringLiteral("Width")).toInt(), 300);
    }

    void loadedProjectReplacesSelectionAndRows()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        QCOMPARE(rowUids(*renderer.objectsListModel()), QList<int>({13, 12, 11}));
        renderer.selectObjectsByUid({12});
        QSignalSpy selection(&renderer, &RendererWrapper::selectedObjectsChanged);

        renderer.loadProjectData(projectJson(), {});

        QCOMPARE(selection.count(), 1);
        QVERIFY(selection.at(0).at(0).value<QList<ObjectInterfaceWrapper*>>().isEmpty());
        QCOMPARE(renderer.printerType(), RendererInterface::PrinterType::Halvar);
        QVERIFY(!renderer.isProjectModified());
    }

    // Whatever was shown before, the rows of an opened project and those of the issues panel are what
    // lists made afresh over it show, alerts included; the panel takes its rows in one go, none
    // coming and going as the first render finds the alerts.
    void openedProjectRowsAreFreshOnes_data()
    {
        QTest::addColumn<QString>("before");

        QTest::newRow("nothing opened yet") << "";
        QTest::newRow("a closed project") << "open close";
        QTest::newRow("another open project") << "open select";
        QTest::newRow("the same project open") << "same select";
    }

    void openedProjectRowsAreFreshOnes()
    {
        QFETCH(QString, before);
        RendererWrapper renderer;
        Model& model = *renderer.objectsListModel();
        QAbstractItemModel* alerted = model.alertedObjects();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester alertedTester(alerted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const QString& step : before.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u"open") {
                renderer.loadProjectData(projectJson(), {});
                renderer.objectWrapper(13)->x()->setValue(195, true);
                renderer.setIsProjectOpened(true);
            } else if (step == u"same") {
                renderer.loadProjectData(alertedProjectJson(), {});
                renderer.setIsProjectOpened(true);
            } else if (step == u"close") {
                renderer.setIsProjectOpened(false);
            } else if (step == u"select") {
                renderer.selectObjectsByUid({13});
            }
        }
        const ModelFollower rows(&model);
        const ModelFollower alertRows(alerted);
        QSignalSpy alertsInserted(alerted, &QAbstractItemModel::rowsInserted);
        QSignalSpy alertsRemoved(alerted, &QAbstractItemModel::rowsRemoved);
        const int alertsBefore = alerted->rowCount();

        renderer.loadProjectData(alertedProjectJson(), {});

        const std::unique_ptr<Model> fresh = freshRows(renderer);
        QCOMPARE(rowUids(model), QList<int>({14, 13, 12, 11}));
        QCOMPARE(rows.rows(), ModelFollower::read(model));
        QCOMPARE(rows.rows(), ModelFollower::read(*fresh));
        QCOMPARE(alertsByUid(model).value(14), Model::AllertType::Warning);
        QCOMPARE(alertRows.rows(), ModelFollower::read(*fresh->alertedObjects()));
        QCOMPARE(model.alertedCount(), 1);
        // In one go: a reset, or the last project's rows all removed at once and the new ones all
        // inserted at once into the emptied panel.
        QVERIFY(alertsInserted.count() <= 1);
        if (!alertsInserted.isEmpty()) {
            QCOMPARE(alertsInserted.first().at(1).toInt(), 0);
            QCOMPARE(alertsInserted.first().at(2).toInt(), alerted->rowCount() - 1);
        }
        QVERIFY(alertsRemoved.count() <= 1);
        if (!alertsRemoved.isEmpty()) {
            QCOMPARE(alertsRemoved.first().at(1).toInt(), 0);
            QCOMPARE(alertsRemoved.first().at(2).toInt(), alertsBefore - 1);
        }
    }

    void refusedCreationKeepsTheListShown()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.objectWrapper(11)->name()->setValue(QStringLiteral("Edited"), true);
        QVERIFY(renderer.isProjectModified());

        QVERIFY(!renderer.createNewProject(RendererInterface::PrinterType::Halvar, 0, 32));

        QCOMPARE(renderer.objectsListModel()->rowCount(), 3);
        QVERIFY(!renderer.isProjectModified());
        QCOMPARE(renderer.printerType(), RendererInterface::PrinterType::Halvar);
    }

    void closingUnloadsOnce()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        QSignalSpy opened(&renderer, &RendererWrapper::isProjectOpenedChanged);
        renderer.setIsProjectOpened(true);
        QCOMPARE(renderer.objectsListModel()->rowCount(), 3);
        renderer.setIsProjectOpened(false);
        renderer.setIsProjectOpened(false);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(renderer.objectsListModel()->rowCount(), 0);
        QVERIFY(!renderer.objectWrapper(11)); // nothing of a closed project stays in the library

        QSignalSpy path(&renderer, &RendererWrapper::openedProjectChanged);
        renderer.setOpenedProject(QStringLiteral("/p/a.json"));
        renderer.setOpenedProject(QStringLiteral("/p/a.json"));
        QCOMPARE(path.count(), 1);
        QSignalSpy modified(&renderer, &RendererWrapper::isProjectModifiedChanged);
        renderer.markSaved();
        QCOMPARE(modified.count(), 0);
    }

    // Closing keeps nothing of the project for the scene: no picture is drawn for it on the way out,
    // the pictures handed out are the scene's own, and the provider has none left to give.
    void closingLeavesTheSceneNoPicture()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.setIsProjectOpened(true);
        RendererWrapper::ImageProvider provider(&renderer);
        renderer.selectObjectsByUid({12});
        QImage shown = provider.requestPixmap(QStringLiteral("project?true"), nullptr, {}).toImage();
        QVERIFY(!shown.isNull());
        QSignalSpy refreshed(&renderer, &RendererWrapper::refreshProjectPreview);

        renderer.setIsProjectOpened(false);

        QCOMPARE(refreshed.count(), 0);
        QVERIFY(shown.isDetached());
        QVERIFY(provider.requestPixmap(QStringLiteral("project?false"), nullptr, {}).isNull());
        QVERIFY(provider.requestPixmap(QStringLiteral("objects?id=12?false"), nullptr, {}).isNull());
        QVERIFY(renderer.selectedObjects().isEmpty());
    }

    void anObjectEditSnapshotsRefreshesAndMarksModified()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        ObjectInterfaceWrapper* wrapper = renderer.objectWrapper(12);
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);
        QSignalSpy rows(renderer.objectsListModel(), &Model::dataChanged);

        wrapper->name()->setValue(QStringLiteral("Renamed"), true);

        QVERIFY(renderer.isUndoEnabled());
        QVERIFY(renderer.isProjectModified());
        QCOMPARE(preview.count(), 1);
        const QModelIndex row = renderer.objectsListModel()->index(1);
        QCOMPARE(row.data(Model::nameRole).toString(), QStringLiteral("Renamed"));
        bool nameRowRefreshed = false;
        for (const QList<QVariant>& change : rows)
            nameRowRefreshed |= change.at(2).value<QList<int>>() == QList<int>({Model::nameRole});
        QVERIFY(nameRowRefreshed);

        renderer.onUndoClicked();
        QCOMPARE(renderer.objectWrapper(12)->name()->value(), QStringLiteral("High"));
        QVERIFY(renderer.isRedoEnabled());
    }

    void aRefusedEditSnapshotsButDoesNotRefresh()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);

        renderer.objectWrapper(12)->name()->setValue(QStringLiteral("Low"), true);

        QVERIFY(renderer.isUndoEnabled());
        QCOMPARE(preview.count(), 0);
        QVERIFY(!renderer.isProjectModified());
    }

    void suppressedSnapshotsSpareOnlyObjectEdits()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        RendererWrapper::setSnapshotsSuppressed(1);
        renderer.objectWrapper(13)->x()->setValue(120, true);
        QVERIFY(!renderer.isUndoEnabled());

        renderer.width()->setValue(250, true);
        QVERIFY(renderer.isUndoEnabled());
        QCOMPARE(renderer.toJson().value(QStringLiteral("Width")).toInt(), 250);
    }

    void everyContentChangeIsUnsaved_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("width") << 0;
        QTest::newRow("project parameter") << 1;
        QTest::newRow("reorder in the list") << 2;
        QTest::newRow("delete") << 3;
        QTest::newRow("paste") << 4;
        QTest::newRow("undo past the save") << 5;
    }

    void everyContentChangeIsUnsaved()
    {
        QFETCH(int, change);
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.selectObjectsByUid({13});
        renderer.onCopyClicked();
        renderer.createSnapshot();
        QVERIFY(!renderer.isProjectModified());

        switch (change) {
        case 0:
            renderer.width()->setValue(260, true);
            break;
        case 1:
            renderer.projectParametersInterfaceWrapper()->printDistance()->setValue(40, true);
            break;
        case 2:
            renderer.objectsListModel()->onItemMoved(0, 2);
            break;
        case 3:
            renderer.onDeleteClicked();
            break;
        case 4:
            renderer.onPasteClicked();
            break;
        case 5:
            // Undo away from the state last saved; back at it the project counts as saved.
            renderer.width()->setValue(260, true);
            renderer.markSaved();
            renderer.onUndoClicked();
            break;
        }
        QVERIFY(renderer.isProjectModified());
    }

    void tenEditsCanBeUndone()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        ObjectInterfaceWrapper* wrapper = renderer.objectWrapper(13);
        for (int edit = 1; edit <= 11; ++edit)
            wrapper->x()->setValue(100 + edit, true);
        QCOMPARE(undoSteps(renderer), 10);
        QCOMPARE(renderer.objectWrapper(13)->x()->value(), 101);

        int redone = 0;
        for (; renderer.isRedoEnabled(); ++redone)
            renderer.onRedoClicked();
        QCOMPARE(redone, 10);
        QCOMPARE(renderer.objectWrapper(13)->x()->value(), 111);
        renderer.onUndoClicked();
        renderer.objectWrapper(13)->y()->setValue(3, true);
        QVERIFY(!renderer.isRedoEnabled());
    }

    void undoKeepsTheSelectionThatStillExists()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.newObjectType()->setSelectedObjectType(ObjectType::Shape);
        renderer.newObjectType()->setSelectedShapeType(ShapeType::Ellipse);
        renderer.onSceneClicked(150, 5, false);
        const int added = renderer.selectedUids().first();
        renderer.selectObjectsByUid({13, added});
        QSignalSpy listSelection(renderer.objectsListModel(), &Model::selectedObjectsChanged);

        renderer.onUndoClicked();

        QCOMPARE(renderer.selectedUids(), QList<int>({13}));
        QVERIFY(renderer.objectsListModel()->index(0).data(Model::isSelectedRole).toBool());
        QCOMPARE(listSelection.count(), 0);
        QCOMPARE(rowUids(*renderer.objectsListModel()), QList<int>({13, 12, 11}));
    }

    void clicksStepUpThroughStackedObjects()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        QList<int> picked;
        for (int click = 0; click < 3; ++click) {
            renderer.onSceneClicked(15, 10, false);
            picked.append(uidsOf(renderer.selectedObjects()));
        }
        QCOMPARE(picked, QList<int>({11, 12, 11}));

        renderer.onSceneClicked(105, 5, true);
        QCOMPARE(renderer.selectedUids(), QList<int>({11, 13}));
        renderer.onSceneClicked(105, 5, true);
        QCOMPARE(renderer.selectedUids(), QList<int>({11}));
        // A click on empty area empties the selection even with Ctrl held.
        renderer.onSceneClicked(150, 30, true);
        QVERIFY(renderer.selectedObjects().isEmpty());
    }

    void selectedObjectsLeaveTheProjectPicture()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.onSceneClicked(105, 5, false);
        QCOMPARE(renderer.selectedUids(), QList<int>({13}));
        QCOMPARE(renderer.objectsListModel()->index(0).data(Model::isSelectedRole).toBool(), true);

        const QImage withoutSelection = renderer.projectPreview().toImage();
        QVERIFY(withoutSelection.pixelColor(105, 5) != Qt::white && withoutSelection.pixelColor(105, 5).alpha() != 0);

        renderer.onOutsideSceneClicked();
        QVERIFY(renderer.selectedObjects().isEmpty());
    }

    void paletteChoiceAddsOneObjectAtTheClick()
    {
        RendererWrapper renderer;
        QVERIFY(renderer.createNewProject(RendererInterface::PrinterType::Halvar, 200, 32));
        renderer.newObjectType()->setSelectedObjectType(ObjectType::Text);
        renderer.newObjectType()->setSelectedVariableType(VariableType::None);
        QSignalSpy selection(&renderer, &RendererWrapper::selectedObjectsChanged);

        renderer.onSceneClicked(40, 7, false);

        QCOMPARE(renderer.selectedObjects().size(), 1);
        ObjectInterfaceWrapper* added = renderer.selectedObjects().first();
        QCOMPARE(added->x()->value(), 40);
        QCOMPARE(added->y()->value(), 7);
        auto* text = qobject_cast<TextObjectInterfaceWrapper*>(added);
        QVERIFY(text);
        QCOMPARE(text->content()->value(), added->name()->value());
        QCOMPARE(renderer.newObjectType()->selectedObjectType(), ObjectType::None);
        QVERIFY(renderer.isProjectModified());
        QVERIFY(renderer.isUndoEnabled());
        QCOMPARE(rowUids(*renderer.objectsListModel()).first(), added->uid());

        // A counter text keeps the counter's content.
        renderer.newObjectType()->setSelectedObjectType(ObjectType::Text);
        renderer.newObjectType()->setSelectedVariableType(VariableType::Counter);
        QVERIFY(renderer.selectedObjects().isEmpty());
        renderer.onSceneClicked(80, 7, false);
        auto* counter = qobject_cast<TextObjectInterfaceWrapper*>(renderer.selectedObjects().first());
        QVERIFY(counter);
        QVERIFY(counter->content()->value() != counter->name()->value());
    }

    void movingTheSelectionIsOneStep()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.selectObjectsByUid({11, 12, 13});
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);

        renderer.onObjectsMoved(2, 3);

        QCOMPARE(preview.count(), 1);
        QVERIFY(renderer.isProjectModified());
        QCOMPARE(renderer.objectWrapper(13)->x()->value(), 102);
        QCOMPARE(renderer.objectWrapper(11)->y()->value(), 3);
        QCOMPARE(undoSteps(renderer), 1);
        QCOMPARE(renderer.objectWrapper(13)->x()->value(), 100);
    }

    void copyAndPasteTwice()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        QSignalSpy paste(&renderer, &RendererWrapper::isPasteEnabledChanged);
        renderer.onCopyClicked(); // nothing selected: the stash stays empty
        QVERIFY(!renderer.isPasteEnabled());

        renderer.selectObjectsByUid({11, 13});
        renderer.onCopyClicked();
        QVERIFY(renderer.isPasteEnabled());
        QCOMPARE(paste.count(), 1);

        renderer.onPasteClicked();
        const QList<int> first = renderer.selectedUids();
        renderer.onPasteClicked();
        const QList<int> second = renderer.selectedUids();
        QCOMPARE(first.size(), 2);
        QCOMPARE(second.size(), 2);
        QVERIFY(first != second);
        QCOMPARE(renderer.objectsListModel()->rowCount(), 7);
        QVERIFY(renderer.isPasteEnabled());

        // The stash outlives a load.
        renderer.loadProjectData(projectJson(), {});
        QVERIFY(renderer.isPasteEnabled());
    }

    // What the fields hold and have not handed on yet is asked for before the copy is taken: a
    // name handed on then is the copy's name.
    void copyTakesWhatIsHandedOnFirst()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.selectObjectsByUid({13});
        ObjectInterfaceWrapper* apart = renderer.objectWrapper(13);
        // The stand-in for a name field holding "Typed".
        connect(&renderer, &RendererWrapper::aboutToChange, apart, [apart] { apart->name()->setValue("Typed", true); });

        renderer.onCopyClicked();
        QCOMPARE(apart->name()->value(), QStringLiteral("Typed"));
        renderer.onPasteClicked();

        QCOMPARE(renderer.selectedObjects().size(), 1);
        QVERIFY(renderer.selectedObjects().first()->name()->value().startsWith(QStringLiteral("Typed")));
    }

    // A reorder in the list is an undo step of its own, however many rows one drag passes; moves
    // outside a drag are a step each.
    void layerMovesAreUndoSteps_data()
    {
        QTest::addColumn<bool>("dragged");
        QTest::addColumn<int>("steps");

        QTest::newRow("one drag over two rows") << true << 1;
        QTest::newRow("two moves by keys") << false << 2;
    }

    void layerMovesAreUndoSteps()
    {
        QFETCH(bool, dragged);
        QFETCH(int, steps);
        RendererWrapper renderer;
        renderer.loadProjectData(fourShapesJson(), {});
        ObjectsListModel& model = *renderer.objectsListModel();
        renderer.objectWrapper(21)->x()->setValue(7, true);
        const QList<int> before = rowUids(model);
        QVERIFY(renderer.isUndoEnabled());
        renderer.markSaved();

        if (dragged)
            model.onItemDragStarted();
        model.onItemMoved(3, 2);
        model.onItemMoved(2, 1);
        if (dragged)
            model.onItemDragFinished();
        QVERIFY(renderer.isProjectModified());
        QVERIFY(rowUids(model) != before);

        for (int step = 0; step < steps; ++step)
            renderer.onUndoClicked();
        QCOMPARE(rowUids(model), before);
        QCOMPARE(rowUids(model), drawingOrder(renderer));
        QVERIFY(!renderer.isProjectModified());
        // The edit before the reorder is still there, a step of its own.
        QCOMPARE(renderer.objectWrapper(21)->x()->value(), 7);
        QVERIFY(renderer.isUndoEnabled());
        renderer.onUndoClicked();
        QVERIFY(renderer.objectWrapper(21)->x()->value() != 7);
    }

    void pasteWithAnEmptyStashOnlySnapshots()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.onPasteClicked();
        QVERIFY(renderer.isUndoEnabled());
        QCOMPARE(renderer.objectsListModel()->rowCount(), 3);
        QVERIFY(!renderer.isProjectModified());
    }

    void deleteIsOneUndoStep()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.selectObjectsByUid({11, 12});
        renderer.onDeleteClicked();
        QCOMPARE(rowUids(*renderer.objectsListModel()), QList<int>({13}));
        QVERIFY(renderer.selectedObjects().isEmpty());
        QVERIFY(!renderer.objectWrapper(11));

        QCOMPARE(undoSteps(renderer), 1);
        // Restored objects stand at their layers at once, though the library keeps them at the end of its list.
        QCOMPARE(rowUids(*renderer.objectsListModel()), QList<int>({13, 12, 11}));
        QVERIFY(renderer.selectedObjects().isEmpty());
    }

    // What the history brings back keeps the rows of the same objects (views keep their delegates)
    // and takes away or adds the rows of the objects it took away or made, never resetting them;
    // either way the rows read the project's objects as they are now.
    void historyKeepsTheRowsOfTheSameObjects_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("alerted");

        QTest::newRow("undo of a move") << "move undo" << 0 << 0 << 0;
        QTest::newRow("redo of a move") << "move undo redo" << 0 << 0 << 1;
        QTest::newRow("undo of a rename") << "rename undo" << 0 << 0 << 0;
        QTest::newRow("undo of a delete") << "delete undo" << 1 << 0 << 0;
        QTest::newRow("redo of a delete") << "delete undo redo" << 0 << 1 << 0;
        QTest::newRow("undo of a paste") << "paste undo" << 0 << 1 << 0;
    }

    void historyKeepsTheRowsOfTheSameObjects()
    {
        QFETCH(QString, road);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, alerted);
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        Model& model = *renderer.objectsListModel();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester alertedTester(model.alertedObjects(),
                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList steps = road.split(u' ');
        std::unique_ptr<QSignalSpy> resets;
        std::unique_ptr<QSignalSpy> insertions;
        std::unique_ptr<QSignalSpy> removals;
        std::unique_ptr<ModelFollower> follower;
        for (qsizetype at = 0; at < steps.size(); ++at) {
            if (at + 1 == steps.size()) {
                resets = std::make_unique<QSignalSpy>(&model, &Model::modelReset);
                insertions = std::make_unique<QSignalSpy>(&model, &Model::rowsInserted);
                removals = std::make_unique<QSignalSpy>(&model, &Model::rowsRemoved);
                follower = std::make_unique<ModelFollower>(&model);
            }
            const QString& step = steps[at];
            if (step == u"move") {
                // Out of the print area, so the move shows in the alerts.
                renderer.selectObjectsByUid({13});
                renderer.onObjectsMoved(95, 0);
            } else if (step == u"rename") {
                renderer.objectWrapper(12)->name()->setValue(QStringLiteral("Renamed"), true);
            } else if (step == u"delete") {
                renderer.selectObjectsByUid({12});
                renderer.onDeleteClicked();
            } else if (step == u"paste") {
                renderer.selectObjectsByUid({11});
                renderer.onCopyClicked();
                renderer.onPasteClicked();
            } else if (step == u"undo") {
                renderer.onUndoClicked();
            } else if (step == u"redo") {
                renderer.onRedoClicked();
            }
        }

        QCOMPARE(resets->count(), 0);
        QCOMPARE(insertions->count(), inserted);
        QCOMPARE(removals->count(), removed);
        // The views heard of what changed: what they keep is what they would read afresh.
        QCOMPARE(follower->rows(), ModelFollower::read(model));
        QCOMPARE(rowUids(model), drawingOrder(renderer));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            ObjectInterfaceWrapper* wrapper = renderer.objectWrapper(index.data(Model::idRole).toInt());
            QCOMPARE(index.data(Model::nameRole).toString(), wrapper->name()->value());
            QCOMPARE(index.data(Model::alertTypeRole).value<Model::AllertType>() != Model::AllertType::None,
                     wrapper->object()->status() != ObjectInterface::ObjectStatus::Ok);
        }
        QCOMPARE(model.alertedCount(), alerted);
        QCOMPARE(model.alertedObjects()->rowCount(), alerted);
    }

    // The count of objects with an alert follows each edit, a paste and a closed project.
    void alertedCountFollowsTheEdits()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        Model& model = *renderer.objectsListModel();
        QAbstractItemModelTester alertedTester(model.alertedObjects(),
                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&model, &Model::alertedCountChanged);
        QCOMPARE(model.alertedCount(), 0);

        renderer.objectWrapper(13)->x()->setValue(195, true);
        QCOMPARE(model.alertedCount(), 1);
        QCOMPARE(model.alertedObjects()->sourceRow(0), 0);
        renderer.objectWrapper(13)->x()->setValue(100, true);
        QCOMPARE(model.alertedCount(), 0);
        renderer.objectWrapper(11)->x()->setValue(190, true);
        QCOMPARE(model.alertedCount(), 1);
        QCOMPARE(model.alertedObjects()->sourceRow(0), 2);

        // The copy of an object with an alert brings its own; the selected copy still counts.
        renderer.selectObjectsByUid({11});
        renderer.onCopyClicked();
        renderer.onPasteClicked();
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.alertedCount(), 2);
        QCOMPARE(model.alertedObjects()->rowCount(), 2);
        // The canvas's picture leaves the selected copy out; the count stays.
        renderer.projectPreview();
        QCOMPARE(model.alertedCount(), 2);

        renderer.setIsProjectOpened(true);
        renderer.setIsProjectOpened(false);
        QCOMPARE(model.alertedCount(), 0);
        QCOMPARE(count.count(), 5);
    }

    // Four shapes on layers 1 to 4 (uids 21 to 24); every road ends with the rows in the order the
    // library draws, and a reorder then moves exactly the object of the row it names.
    void rowsFollowTheDrawingOrder_data()
    {
        QTest::addColumn<QString>("road");

        QTest::newRow("delete the second row, undo") << "delete undo";
        QTest::newRow("delete the second row, undo, redo") << "delete undo redo";
        QTest::newRow("delete two rows, undo") << "delete2 undo";
        QTest::newRow("paste a copy of the third row") << "paste";
        QTest::newRow("paste, undo, redo") << "paste undo redo";
        QTest::newRow("reorder, undo") << "reorder undo";
        QTest::newRow("reorder, undo, redo") << "reorder undo redo";
    }

    void rowsFollowTheDrawingOrder()
    {
        QFETCH(QString, road);
        RendererWrapper renderer;
        renderer.loadProjectData(fourShapesJson(), {});
        ObjectsListModel& model = *renderer.objectsListModel();
        QCOMPARE(rowUids(model), QList<int>({24, 23, 22, 21}));

        for (const QString& step : road.split(u' ')) {
            if (step == u"delete") {
                renderer.selectObjectsByUid({23});
                renderer.onDeleteClicked();
            } else if (step == u"delete2") {
                renderer.selectObjectsByUid({23, 21});
                renderer.onDeleteClicked();
            } else if (step == u"paste") {
                renderer.selectObjectsByUid({22});
                renderer.onCopyClicked();
                renderer.onPasteClicked();
            } else if (step == u"reorder") {
                model.onItemMoved(3, 0);
            } else if (step == u"undo") {
                renderer.onUndoClicked();
            } else if (step == u"redo") {
                renderer.onRedoClicked();
            }
        }
        QCOMPARE(rowUids(model), drawingOrder(renderer));

        // The object of the last row takes the place and the layer of the object of row 1.
        const QList<int> before = rowUids(model);
        const int last = int(before.size()) - 1;
        QVERIFY(last > 1);
        const QMap<int, int> layersBefore = layersByUid(renderer);
        model.onItemMoved(last, 1);
        QList<int> expected = before;
        expected.move(last, 1);
        QCOMPARE(rowUids(model), expected);
        QCOMPARE(layersByUid(renderer).value(before[last]), layersBefore.value(before[1]));
        QCOMPARE(rowUids(model), drawingOrder(renderer));
    }

    // A project stored with values the editor would not let through; selecting the object and
    // fetching its pictures as the scene does is no edit.
    void showingAnObjectIsNoEdit_data()
    {
        QTest::addColumn<ObjectType>("type");
        QTest::addColumn<VariableType>("variable");
        QTest::addColumn<ShapeType>("shape");
        QTest::addColumn<int>("stored");

        for (const int stored : {-100000, 0, 100000}) {
            const QByteArray numbers = " numbers " + QByteArray::number(stored);
            QTest::newRow("text" + numbers) << ObjectType::Text << VariableType::None << ShapeType::None << stored;
            QTest::newRow("counter" + numbers) << ObjectType::Text << VariableType::Counter << ShapeType::None << stored;
            QTest::newRow("calendar" + numbers) << ObjectType::Text << VariableType::Calendar << ShapeType::None << stored;
            QTest::newRow("code" + numbers) << ObjectType::Barcode << VariableType::None << ShapeType::None << stored;
            QTest::newRow("line" + numbers) << ObjectType::Shape << VariableType::None << ShapeType::Line << stored;
        }
    }

    void showingAnObjectIsNoEdit()
    {
        QFETCH(ObjectType, type);
        QFETCH(VariableType, variable);
        QFETCH(ShapeType, shape);
        QFETCH(int, stored);
        QJsonObject project;
        {
            RendererWrapper maker;
            QVERIFY(maker.createNewProject(RendererInterface::PrinterType::Halvar, 300, 32));
            maker.newObjectType()->setSelectedObjectType(type);
            maker.newObjectType()->setSelectedVariableType(variable);
            maker.newObjectType()->setSelectedShapeType(shape);
            maker.onSceneClicked(5, 5, false);
            project = maker.toJson();
        }
        QJsonArray objects = project.value(QStringLiteral("Objects")).toArray();
        QCOMPARE(objects.size(), 1);
        const int uid = objects[0].toObject().value(QStringLiteral("UID")).toInt();
        objects[0] = withNumbers(objects[0].toObject(), stored);
        project.insert(QStringLiteral("Objects"), objects);

        RendererWrapper renderer;
        renderer.loadProjectData(project, {});
        QVERIFY(!renderer.isProjectModified());
        RendererWrapper::ImageProvider provider(&renderer);
        renderer.selectObjectsByUid({uid});
        QCOMPARE(renderer.selectedObjects().size(), 1);
        for (const QString& flip : {QStringLiteral("true"), QStringLiteral("false")}) {
            QSize size;
            provider.requestPixmap(QStringLiteral("objects?id=%1?%2").arg(uid).arg(flip), &size, {});
            provider.requestPixmap(QStringLiteral("project?%1").arg(flip), &size, {});
        }

        QVERIFY(!renderer.isProjectModified());
        QVERIFY(!renderer.isUndoEnabled());
        // The pages still see what drawing made of the object.
        ObjectInterfaceWrapper* wrapper = renderer.selectedObjects().first();
        QCOMPARE(wrapper->width()->value(), wrapper->object()->width());
        QCOMPARE(wrapper->x()->value(), wrapper->object()->x());
    }

    void savedGlobalVariableRefreshesOnlyAProjectWithObjects()
    {
        RendererWrapper renderer;
        QVERIFY(renderer.createNewProject(RendererInterface::PrinterType::Halvar, 200, 32));
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);
        renderer.globalVariableChanged(QStringLiteral("Nobody"));
        QCOMPARE(preview.count(), 0);

        renderer.loadProjectData(projectJson(), {});
        preview.clear();
        renderer.globalVariableChanged(QStringLiteral("Nobody"));
        QCOMPARE(preview.count(), 1);
        QVERIFY(!renderer.isProjectModified());
    }

    void imageProviderAnswers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("size");
        QTest::newRow("project") << "project?true" << QSize(200, 32);
        QTest::newRow("project again") << "project?false" << QSize(200, 32);
        QTest::newRow("whole preview") << "projectPreview" << QSize(200, 32);
        QTest::newRow("object") << "objects?id=13?false" << QSize(10, 10);
        QTest::newRow("object without a number") << "objects?id=abc?false" << QSize();
        QTest::newRow("object that does not exist") << "objects?id=99?false" << QSize();
        QTest::newRow("font preview without a text selected") << "fontPreview?filename=a.ttf" << QSize();
        QTest::newRow("nothing known") << "something" << QSize();
    }

    void imageProviderAnswers()
    {
        QFETCH(QString, id);
        QFETCH(QSize, size);
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        RendererWrapper::ImageProvider provider(&renderer);
        QSize filled(-5, -5);

        const QPixmap answer = provider.requestPixmap(id, &filled, QSize(10, 10));

        QCOMPARE(answer.isNull(), size.isEmpty());
        QCOMPARE(answer.size(), size.isValid() ? size : QSize(0, 0));
        QCOMPARE(filled, answer.size());
    }

    // The engine owns the provider and outlives the bridge it served: it then answers with no picture.
    void providerOutlivesItsBridge()
    {
        QQmlEngine engine;
        RendererWrapper::setQmlEngine(&engine);
        auto renderer = std::make_unique<RendererWrapper>();
        renderer->loadProjectData(projectJson(), {});
        auto* provider = dynamic_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("RendererWrapper")));
        QVERIFY(provider);
        QSize filled;
        QCOMPARE(provider->requestPixmap(QStringLiteral("project?true"), &filled, {}).size(), QSize(200, 32));

        renderer.reset();
        filled = QSize(-5, -5);
        QVERIFY(provider->requestPixmap(QStringLiteral("project?false"), &filled, {}).isNull());
        QCOMPARE(filled, QSize(0, 0));
        QVERIFY(provider->requestPixmap(QStringLiteral("objects?id=13?false"), nullptr, {}).isNull());
        RendererWrapper::setQmlEngine(nullptr);
    }

    // A page may still hold the wrapper of an object the bridge let go of, and hand a value to it as
    // it closes: the wrapper shows what it showed and writes nowhere until the event loop deletes it.
    void removedWrapperGoesOnceTheEventLoopIsBack_data()
    {
        QTest::addColumn<QString>("removal");
        QTest::newRow("deleted") << "delete";
        QTest::newRow("added, then undone") << "undo";
        QTest::newRow("another project loaded") << "load";
    }

    void removedWrapperGoesOnceTheEventLoopIsBack()
    {
        QFETCH(QString, removal);
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        if (removal == u"undo") {
            renderer.newObjectType()->setSelectedObjectType(ObjectType::Text);
            renderer.newObjectType()->setSelectedVariableType(VariableType::None);
            renderer.onSceneClicked(150, 5, false);
        } else {
            renderer.selectObjectsByUid({13});
        }
        QCOMPARE(renderer.selectedObjects().size(), 1);
        QPointer<ObjectInterfaceWrapper> wrapper = renderer.selectedObjects().first();
        const int x = wrapper->x()->value();
        // The name field's check asks the library at every key.
        const QPointer<QValidator> nameCheck = wrapper->name()->validator();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "QtObject {\n"
                          "    property QtObject held\n"
                          "    function move() { held.x.value = held.x.value + 7 }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setProperty("held", QVariant::fromValue<QObject*>(wrapper.data()));

        if (removal == u"delete")
            renderer.onDeleteClicked();
        else if (removal == u"undo")
            renderer.onUndoClicked();
        else
            renderer.loadProjectData(fourShapesJson(), {});
        QVERIFY(renderer.selectedObjects().isEmpty());
        const QJsonObject project = renderer.toJson();
        const bool undoEnabled = renderer.isUndoEnabled();
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);

        QVERIFY(wrapper);
        QVERIFY(!nameCheck);
        QVERIFY(QMetaObject::invokeMethod(page.get(), "move"));
        QCOMPARE(wrapper->x()->value(), x);
        QCOMPARE(preview.count(), 0);
        QCOMPARE(renderer.isUndoEnabled(), undoEnabled);
        QCOMPARE(renderer.toJson(), project);

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!wrapper);
        QCOMPARE(page->property("held").value<QObject*>(), nullptr);
    }

    // A refresh is an edit only when it names the edited wrapper, whoever asks for it and whenever.
    void refreshTellsAnEditFromAReRead_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("re-read asked for as a wrapper speaks") << false;
        QTest::newRow("edit naming its wrapper") << true;
    }

    void refreshTellsAnEditFromAReRead()
    {
        QFETCH(bool, edit);
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        ObjectInterfaceWrapper* wrapper = renderer.objectWrapper(12);
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);
        connect(wrapper, &ObjectInterfaceWrapper::propertyAboutToBeModified, &renderer, [&] {
            renderer.refresh(edit ? wrapper : nullptr);
        });

        // A name another object has: refused, after the wrapper announced the write.
        wrapper->name()->setValue(QStringLiteral("Low"), true);

        QCOMPARE(preview.count(), 1);
        QCOMPARE(renderer.isProjectModified(), edit);
    }

    void projectPictureLeavesTheSelectionOut()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        RendererWrapper::ImageProvider provider(&renderer);
        const QImage before = provider.requestPixmap(QStringLiteral("project?true"), nullptr, {}).toImage();
        renderer.selectObjectsByUid({13});

        const QImage without = provider.requestPixmap(QStringLiteral("project?false"), nullptr, {}).toImage();
        const QImage whole = provider.requestPixmap(QStringLiteral("projectPreview"), nullptr, {}).toImage();
        const QImage again = provider.requestPixmap(QStringLiteral("project?true"), nullptr, {}).toImage();

        QVERIFY(without != before);
        QCOMPARE(whole, before);
        QCOMPARE(again, without);
    }

    void picturesPreparedAheadShowWhatASelectionShows_data()
    {
        // The selections are, in turn: one object, none, another one, both.
        QTest::addColumn<int>("preparedBefore");
        QTest::newRow("before the first selection") << 0;
        QTest::newRow("while an object is selected") << 1;
        QTest::newRow("after a deselection") << 2;
    }

    // What the program makes ahead for the first selection never shows: the scene gets, selection
    // after selection, the pictures a renderer that made nothing ahead gives.
    void picturesPreparedAheadShowWhatASelectionShows()
    {
        QFETCH(int, preparedBefore);
        const auto scenePictures = [](RendererWrapper& renderer) {
            auto provider = std::make_shared<RendererWrapper::ImageProvider>(&renderer);
            auto shown = std::make_shared<QList<QImage>>();
            connect(&renderer, &RendererWrapper::refreshProjectPreview, &renderer,
                    [&renderer, provider, shown](bool whole, QRect part) {
                const QString picture = whole ? QStringLiteral("project?true") : QStringLiteral("projectPart?true");
                shown->append(provider->requestPixmap(picture, nullptr, {}).toImage());
                // Where the part lies, as a picture of its own.
                QImage place(whole ? QSize() : QSize(part.right() + 1, part.bottom() + 1), QImage::Format_Mono);
                place.fill(0);
                shown->append(place);
                for (int uid : renderer.selectedUids())
                    shown->append(provider->requestPixmap(QStringLiteral("objects?id=%1?true").arg(uid), nullptr, {}).toImage());
            });
            return shown;
        };
        RendererWrapper plain;
        plain.loadProjectData(projectJson(), {});
        RendererWrapper prepared;
        prepared.loadProjectData(projectJson(), {});
        const auto plainShown = scenePictures(plain);
        const auto preparedShown = scenePictures(prepared);
        const QList<QList<int>> selections{{13}, {}, {12}, {13, 12}};
        for (int step = 0; step < selections.size(); ++step) {
            if (step == preparedBefore)
                prepared.prepareSelectionPictures();
            plain.selectObjectsByUid(selections.at(step));
            prepared.selectObjectsByUid(selections.at(step));
        }
        QVERIFY(plainShown->size() > 4);
        QCOMPARE(preparedShown->size(), plainShown->size());
        for (qsizetype i = 0; i < plainShown->size(); ++i)
            QVERIFY2(preparedShown->at(i) == plainShown->at(i), qPrintable(QStringLiteral("picture %1").arg(i)));
    }

    void historyStepRefreshesOnce_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<int>>("selected");

        QTest::newRow("undo with two objects selected") << "undo" << QList<int>({13, 12});
        QTest::newRow("redo with one object selected") << "redo" << QList<int>({13});
        QTest::newRow("undo with nothing selected") << "undo" << QList<int>();
    }

    // The selected objects stay selected through their own wrappers, and the scene hears of one refresh.
    void historyStepRefreshesOnce()
    {
        QFETCH(QString, step);
        QFETCH(QList<int>, selected);
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.selectObjectsByUid({13, 12});
        renderer.onObjectsMoved(3, 1);
        if (step == u"redo")
            renderer.onUndoClicked();
        renderer.selectObjectsByUid(selected);
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);
        const QList<ObjectInterfaceWrapper*> before = renderer.selectedObjects();
        QSignalSpy selection(&renderer, &RendererWrapper::selectedObjectsChanged);
        QSignalSpy restored(&renderer, &RendererWrapper::selectionRestored);

        if (step == u"undo")
            renderer.onUndoClicked();
        else
            renderer.onRedoClicked();

        QCOMPARE(preview.count(), 1);
        QCOMPARE(renderer.selectedUids(), selected);
        QCOMPARE(renderer.objectWrapper(13)->x()->value(), step == u"undo" ? 100 : 103);
        QCOMPARE(renderer.selectedObjects(), before);
        QCOMPARE(selection.count(), 0);
        QCOMPARE(restored.count(), selected.isEmpty() ? 0 : 1);
        // Only the saved state counts as unmodified, whatever the wrappers re-read.
        QCOMPARE(renderer.isProjectModified(), step == u"redo");
    }

    void historyKeepsTheWrappersOfObjectsRestoredInPlace_data()
    {
        QTest::addColumn<ObjectType>("type");
        QTest::addColumn<VariableType>("variable");

        QTest::newRow("plain text") << ObjectType::Text << VariableType::None;
        QTest::newRow("text with a date") << ObjectType::Text << VariableType::DateTime;
        QTest::newRow("text with a counter") << ObjectType::Text << VariableType::Counter;
        QTest::newRow("code with a text file") << ObjectType::Barcode << VariableType::TextFile;
        QTest::newRow("text with a calendar") << ObjectType::Text << VariableType::Calendar;
        QTest::newRow("shape") << ObjectType::Shape << VariableType::None;
        QTest::newRow("image") << ObjectType::Image << VariableType::None;
    }

    // Undo and redo of a move keep the selected wrapper, and its variable's, each showing the object
    // as it is now; the panel hears that the selection was restored, not that it changed. Undo of the
    // object's creation takes the selection away; the redo brings the object back, unselected.
    void historyKeepsTheWrappersOfObjectsRestoredInPlace()
    {
        QFETCH(ObjectType, type);
        QFETCH(VariableType, variable);
        RendererWrapper renderer;
        QVERIFY(renderer.createNewProject(RendererInterface::PrinterType::Halvar, 300, 32));
        renderer.newObjectType()->setSelectedObjectType(type);
        renderer.newObjectType()->setSelectedVariableType(variable);
        renderer.onSceneClicked(20, 5, false);
        QCOMPARE(renderer.selectedObjects().size(), 1);
        ObjectInterfaceWrapper* wrapper = renderer.selectedObjects().first();
        const int uid = wrapper->uid();
        const QObject* variableWrapper = wrapper->property("variableContentInterfaceWrapper").value<QObject*>();
        QCOMPARE(variableWrapper != nullptr, variable != VariableType::None);
        renderer.onObjectsMoved(5, 0);
        QSignalSpy selection(&renderer, &RendererWrapper::selectedObjectsChanged);
        QSignalSpy restored(&renderer, &RendererWrapper::selectionRestored);
        QSignalSpy moved(wrapper->x(), &ObjectProperty::valueChanged);

        for (const bool undo : {true, false}) {
            if (undo)
                renderer.onUndoClicked();
            else
                renderer.onRedoClicked();
            QCOMPARE(renderer.selectedObjects(), QList<ObjectInterfaceWrapper*>({wrapper}));
            QCOMPARE(wrapper->property("variableContentInterfaceWrapper").value<QObject*>(), variableWrapper);
            QCOMPARE(wrapper->x()->value(), wrapper->object()->x());
        }
        QCOMPARE(selection.count(), 0);
        QCOMPARE(restored.count(), 2);
        QCOMPARE(moved.count(), 2);
        QCOMPARE(differencesFromANewWrapper(wrapper), QStringList());

        renderer.onUndoClicked();
        QCOMPARE(restored.count(), 3);
        renderer.onUndoClicked();
        QCOMPARE(selection.count(), 1);
        QVERIFY(renderer.selectedObjects().isEmpty());
        QVERIFY(!renderer.objectWrapper(uid));
        renderer.onRedoClicked();
        QCOMPARE(selection.count(), 1);
        QVERIFY(renderer.objectWrapper(uid));
        QCOMPARE(restored.count(), 3);
    }

    // Undo and redo restore the library's parameters in place: the wrapper stays and re-reads them,
    // showing what a wrapper made for a fresh load of the same project shows.
    void historyKeepsTheParametersWrapper()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        ProjectParametersInterfaceWrapper* parameters = renderer.projectParametersInterfaceWrapper();
        QSignalSpy replaced(&renderer, &RendererWrapper::projectParametersInterfaceWrapperChanged);
        QRandomGenerator random(48);
        for (int round = 0; round < 60; ++round) {
            auto* electromagnetic = qobject_cast<ElectromagneticPrinterProjectParametersInterfaceWrapper*>(parameters);
            const int action = random.bounded(8);
            switch (action) {
            case 0:
                parameters->printDistance()->setValue(random.bounded(0, 6000), true);
                break;
            case 1:
                parameters->textRepetitions()->setValue(random.bounded(1, 4), true);
                break;
            case 2:
                parameters->rowMultiply()->setValue(random.bounded(1, 12), true);
                break;
            case 3:
                parameters->upsideDownPrint()->setValue(random.bounded(2) == 1, true);
                break;
            case 4:
                electromagnetic->dotSize()->setValue(random.bounded(1, 5), true);
                break;
            case 5:
                // The top of the row multiplicity follows the width.
                renderer.width()->setValue(random.bounded(100, 8000), true);
                break;
            case 6:
                renderer.onUndoClicked();
                break;
            default:
                renderer.onRedoClicked();
                break;
            }
            const QString at = QStringLiteral("round %1").arg(round);
            QVERIFY2(renderer.projectParametersInterfaceWrapper() == parameters, qPrintable(at));
            // An edit of the width alone moves no bound of the parameters until their next re-read.
            if (action < 6)
                continue;
            RendererWrapper fresh;
            fresh.loadProjectData(renderer.toJson(), {});
            QVERIFY2(shownParameters(parameters) == shownParameters(fresh.projectParametersInterfaceWrapper()),
                     qPrintable(at));
        }
        QCOMPARE(replaced.count(), 0);
    }

    // Kept wrappers, selected or not, show after every undo and redo what wrappers made anew for their
    // objects show, across a seeded series of edits of every kind of object and of their variables, moves,
    // shape changes, additions, deletions, undo and redo; a wrapper goes only with its object.
    void keptWrappersShowWhatFreshOnesShow_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {481u, 482u, 483u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void keptWrappersShowWhatFreshOnesShow()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        RendererWrapper renderer;
        QVERIFY(renderer.createNewProject(RendererInterface::PrinterType::Halvar, 400, 32));
        const QList<QPair<ObjectType, VariableType>> kinds{
            {ObjectType::Text, VariableType::None},      {ObjectType::Text, VariableType::DateTime},
            {ObjectType::Text, VariableType::Counter},   {ObjectType::Barcode, VariableType::None},
            {ObjectType::Shape, VariableType::None},     {ObjectType::Text, VariableType::ShiftCode},
            {ObjectType::Barcode, VariableType::Counter}, {ObjectType::Text, VariableType::Calendar},
            {ObjectType::Image, VariableType::None},     {ObjectType::Text, VariableType::TextFile},
            {ObjectType::Text, VariableType::CommunicationPort}};
        const auto add = [&](int kind) {
            renderer.newObjectType()->setSelectedObjectType(kinds.at(kind).first);
            renderer.newObjectType()->setSelectedVariableType(kinds.at(kind).second);
            renderer.newObjectType()->setSelectedShapeType(ShapeType(random.bounded(4)));
            renderer.onSceneClicked(int(random.bounded(380)), int(random.bounded(28)), false);
        };
        for (int kind = 0; kind < kinds.size(); ++kind)
            add(kind);
        // Every wrapper handed out, to see which stay and what they show.
        QMap<int, QPointer<ObjectInterfaceWrapper>> handedOut;
        int kept = 0;
        for (int round = 0; round < 90; ++round) {
            const QString at = QStringLiteral("round %1").arg(round);
            const QList<int> uids = objectUids(renderer);
            const int uid = uids.isEmpty() ? -1 : uids.at(int(random.bounded(uids.size())));
            ObjectInterfaceWrapper* wrapper = renderer.objectWrapper(uid);
            if (wrapper)
                handedOut.insert(uid, wrapper);
            const int action = int(random.bounded(10));
            if (action <= 2 && wrapper) {
                const QList<ObjectProperty*> properties = editableProperties(wrapper);
                writeSomething(properties.at(int(random.bounded(properties.size()))), random);
            } else if (action == 3 && wrapper) {
                renderer.selectObjectsByUid({uid});
                renderer.onObjectsMoved(int(random.bounded(-6, 7)), int(random.bounded(-3, 4)));
            } else if (action == 4 && wrapper && wrapper->type() == ObjectType::Shape) {
                // The library can change what the pages cannot: an undo then brings another shape back.
                renderer.createSnapshot();
                dynamic_cast<ShapeObjectInterface*>(wrapper->object())
                    ->setShapeType(ShapeObjectInterface::ShapeType(random.bounded(4)));
                renderer.refresh();
            } else if (action == 4 && wrapper) {
                // What a page chooses in a wrapper, which a new one does not hold: a shift entry,
                // added first where there is none.
                QObject* variable = wrapper->property("variableContentInterfaceWrapper").value<QObject*>();
                if (variable && variable->property("entries").isValid()) {
                    if (variable->property("entries").value<QSequentialIterable>().size() == 0)
                        QMetaObject::invokeMethod(variable, "addEntry");
                    const QVariant entries = variable->property("entries");
                    if (entries.value<QSequentialIterable>().size() > 0)
                        variable->setProperty("selectedEntry", entries.value<QSequentialIterable>().at(0));
                    QVERIFY(variable->property("selectedEntry").value<QObject*>());
                }
            } else if (action == 5) {
                if (random.bounded(2) == 0 && wrapper) {
                    renderer.selectObjectsByUid({uid});
                    renderer.onDeleteClicked();
                } else {
                    add(int(random.bounded(kinds.size())));
                }
            } else if (action >= 6) {
                if (random.bounded(3) == 0)
                    renderer.selectObjectsByUid({uid});
                if (action <= 7)
                    renderer.onUndoClicked();
                else
                    renderer.onRedoClicked();
            }
            // The wrappers let go of are deleted once the event loop is back.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Every kept wrapper, selected or not, shows what a new one shows after every step. A date
            // drawn at another second during the step may have drawn a frame of another size: the
            // kept wrapper then shows the moved frame, as a new one does.
            const QList<int> present = objectUids(renderer);
            for (auto entry = handedOut.cbegin(); entry != handedOut.cend(); ++entry) {
                const QPointer<ObjectInterfaceWrapper>& after = entry.value();
                if (!present.contains(entry.key())) {
                    QVERIFY2(!after, qPrintable(at));
                    continue;
                }
                if (!after)
                    continue;
                QCOMPARE(renderer.objectWrapper(entry.key()), after.data());
                ++kept;
                // Only undo and redo start the pages over: until then a page keeps the entry it chose.
                const QStringList differences = differencesFromANewWrapper(after, action < 6);
                QVERIFY2(differences.isEmpty(), qPrintable(at + QLatin1Char('\n') + differences.join(QLatin1Char('\n'))));
            }
            for (ObjectInterfaceWrapper* selectedWrapper : renderer.selectedObjects())
                QVERIFY2(present.contains(selectedWrapper->uid()), qPrintable(at));
        }
        // The series reaches the kept wrappers it is about.
        QVERIFY(kept > 40);
    }

    // The name field of "Apart" takes what the library's pattern for its name takes, whatever the other
    // objects were renamed, added, deleted, undone or redone to: every other object's name is not
    // acceptable (it may still be typed on to a free one), its own name and free names are.
    void nameFieldTakesWhatTheNamePatternTakes_data()
    {
        QTest::addColumn<QStringList>("steps");

        QTest::newRow("as loaded") << QStringList();
        QTest::newRow("another renamed") << QStringList{"rename"};
        QTest::newRow("renaming undone") << QStringList{"rename", "undo"};
        QTest::newRow("renaming redone") << QStringList{"rename", "undo", "redo"};
        QTest::newRow("renamed to a freed name") << QStringList{"delete", "rename to High"};
        QTest::newRow("object added") << QStringList{"add"};
        QTest::newRow("adding undone") << QStringList{"add", "undo"};
        QTest::newRow("another deleted") << QStringList{"delete"};
        QTest::newRow("deleting undone") << QStringList{"delete", "undo"};
    }

    void nameFieldTakesWhatTheNamePatternTakes()
    {
        QFETCH(QStringList, steps);

        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.selectObjectsByUid({13});
        QStringList tried{QString(), QStringLiteral("Apart"), QStringLiteral("Free name"), QString(101, QLatin1Char('x'))};
        for (const QString& step : steps) {
            tried += objectNames(renderer);
            if (step.startsWith(QLatin1String("rename"))) {
                renderer.selectObjectsByUid({11});
                const QString name = step == u"rename" ? QStringLiteral("Renamed") : step.section(u' ', 2);
                renderer.selectedObjects().first()->name()->setValue(name, true);
                QCOMPARE(renderer.selectedObjects().first()->name()->value(), name);
            } else if (step == u"add") {
                renderer.newObjectType()->setSelectedObjectType(ObjectType::Text);
                renderer.newObjectType()->setSelectedVariableType(VariableType::None);
                renderer.onSceneClicked(150, 5, false);
            } else if (step == u"delete") {
                renderer.selectObjectsByUid({12});
                renderer.onDeleteClicked();
            } else if (step == u"undo") {
                renderer.onUndoClicked();
            } else {
                renderer.onRedoClicked();
            }
        }
        const QStringList inUse = objectNames(renderer);
        tried += inUse;

        renderer.selectObjectsByUid({13});
        QCOMPARE(renderer.selectedObjects().size(), 1);
        ObjectInterfaceWrapper* apart = renderer.selectedObjects().first();
        QValidator* field = apart->name()->validator();
        const std::unique_ptr<QRegularExpressionValidator> pattern = apart->object()->extendedNameValidator();
        for (QString text : std::as_const(tried)) {
            QString copy = text;
            int position = 0;
            const QValidator::State verdict = field->validate(text, position);
            QCOMPARE(verdict, pattern->validate(copy, position));
            if (inUse.contains(text))
                QCOMPARE(verdict, text == u"Apart" ? QValidator::Acceptable : QValidator::Intermediate);
        }
    }

    // A render re-reads the selected wrappers, and the others once they are handed out again; a
    // re-read announces only what it changed, never as an edit: renaming one object changes the names
    // another may take, clearing a shape's transparency disables its inverting, a text fitted to
    // content that changed behind its wrapper takes another frame, and none of them draws again or
    // edits anything else. A wrapper shown nowhere announces nothing until it is handed out.
    void keptWrappersReReadWhatAChangeMadeOfThem()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.newObjectType()->setSelectedObjectType(ObjectType::Text);
        renderer.newObjectType()->setSelectedVariableType(VariableType::None);
        renderer.onSceneClicked(150, 5, false);
        QCOMPARE(renderer.selectedObjects().size(), 1);
        ObjectInterfaceWrapper* fitted = renderer.selectedObjects().first();
        fitted->object()->setAutosizeOption(ObjectInterface::AutosizeOption::FitFrameToContent);
        auto* kept = qobject_cast<ShapeObjectInterfaceWrapper*>(renderer.objectWrapper(11));
        auto* edited = qobject_cast<ShapeObjectInterfaceWrapper*>(renderer.objectWrapper(12));
        QVERIFY(kept && edited);
        renderer.selectObjectsByUid({12});
        const int fittedWidth = fitted->width()->value();
        QSignalSpy fittedEdits(fitted, &ObjectInterfaceWrapper::propertyChanged);
        QSignalSpy keptEdits(kept, &ObjectInterfaceWrapper::propertyChanged);
        // The kept wrapper's pattern, once read, tells of the names it excludes.
        QVERIFY(kept->name()->regex().match(QStringLiteral("Renamed")).hasMatch());
        QSignalSpy keptPattern(kept->name(), &StringObjectProperty::regexChanged);
        QSignalSpy keptVerdicts(kept->name()->validator(), &QValidator::changed);
        QSignalSpy keptPlace(kept->x(), &ObjectProperty::valueChanged);
        QSignalSpy edits(edited, &ObjectInterfaceWrapper::propertyChanged);
        QSignalSpy inverting(edited->isInverted(), &ObjectProperty::isEnabledChanged);
        QSignalSpy redraws(&renderer, &RendererWrapper::refreshProjectPreview);

        edited->name()->setValue(QStringLiteral("Renamed"), true);
        QCOMPARE(keptPattern.count(), 0);
        QCOMPARE(renderer.objectWrapper(11), kept);
        QCOMPARE(differencesFromANewWrapper(kept), QStringList());
        QCOMPARE(keptPattern.count(), 1);
        QVERIFY(!kept->name()->regex().match(QStringLiteral("Renamed")).hasMatch());
        QVERIFY(keptVerdicts.count() >= 1);

        QVERIFY(edited->transparency()->value());
        edited->transparency()->setValue(false, true);
        QVERIFY(!edited->isInverted()->isEnabled());
        QCOMPARE(inverting.count(), 1);
        QCOMPARE(differencesFromANewWrapper(edited), QStringList());

        dynamic_cast<TextObjectInterface*>(fitted->object())->setContent(QStringLiteral("A longer text"));
        renderer.refresh();
        QCOMPARE(fitted->width()->value(), fittedWidth);
        QCOMPARE(renderer.objectWrapper(fitted->uid()), fitted);
        QVERIFY(fitted->width()->value() > fittedWidth);
        QCOMPARE(differencesFromANewWrapper(fitted), QStringList());

        QCOMPARE(edits.count(), 2);
        QCOMPARE(redraws.count(), 3);
        QCOMPARE(keptEdits.count(), 0);
        QCOMPARE(keptPlace.count(), 0);
        QCOMPARE(fittedEdits.count(), 0);

        // Undo brings the old name back: the kept wrapper is not shown, so it hears of it once handed out.
        renderer.onUndoClicked();
        renderer.onUndoClicked();
        QCOMPARE(renderer.selectedObjects(), QList<ObjectInterfaceWrapper*>{edited});
        QCOMPARE(keptPattern.count(), 1);
        QCOMPARE(renderer.objectWrapper(11), kept);
        QCOMPARE(keptPattern.count(), 2);
        QCOMPARE(differencesFromANewWrapper(kept), QStringList());
        QCOMPARE(differencesFromANewWrapper(edited), QStringList());
        QCOMPARE(keptEdits.count(), 0);
    }

    void redrawnObjectsAreThoseWhosePicturesChanged_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<int>>("redrawn");
        QTest::newRow("move") << "move" << QList<int>{};
        QTest::newRow("undo of a move") << "undo move" << QList<int>{};
        QTest::newRow("redo of a move") << "redo move" << QList<int>{};
        QTest::newRow("rename") << "rename" << QList<int>{};
        QTest::newRow("resize") << "resize" << QList<int>{13};
        QTest::newRow("undo of a resize") << "undo resize" << QList<int>{13};
        QTest::newRow("one more selected") << "select more" << QList<int>{11};
        QTest::newRow("move beyond the left edge") << "move before the edge" << QList<int>{12, 13};
    }

    // A refresh names the selected objects whose own pictures the scene is to fetch again: those that
    // differ from what it was handed before, all of them when the picture is drawn whole.
    void redrawnObjectsAreThoseWhosePicturesChanged()
    {
        QFETCH(QString, step);
        QFETCH(QList<int>, redrawn);
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        renderer.selectObjectsByUid({12, 13});
        if (step == u"undo move" || step == u"redo move")
            renderer.onObjectsMoved(4, 2);
        if (step == u"redo move")
            renderer.onUndoClicked();
        if (step == u"undo resize")
            renderer.objectWrapper(13)->width()->setValue(16, true);
        QSignalSpy preview(&renderer, &RendererWrapper::refreshProjectPreview);

        if (step == u"move")
            renderer.onObjectsMoved(3, 1);
        else if (step == u"undo move" || step == u"undo resize")
            renderer.onUndoClicked();
        else if (step == u"redo move")
            renderer.onRedoClicked();
        else if (step == u"rename")
            renderer.objectWrapper(13)->name()->setValue(QStringLiteral("Renamed"), true);
        else if (step == u"resize")
            renderer.objectWrapper(13)->width()->setValue(16, true);
        else if (step == u"select more")
            renderer.selectObjectsByUid({12, 13, 11});
        else if (step == u"move before the edge")
            renderer.onObjectsMoved(-40, 0);

        QCOMPARE(preview.count(), 1);
        QList<int> named = preview.first().at(2).value<QList<int>>();
        std::sort(named.begin(), named.end());
        QCOMPARE(named, redrawn);
    }

    // The pictures the scene fetches while it hears of a refresh are drawn by the refresh itself: the
    // whole picture it last took with the changed parts it took since drawn over it must be what the
    // provider draws afresh, the objects' pictures too, and the alerts those of the project drawn whole,
    // across a seeded series of selections, moves (some beyond the edges), edits, renames, undo and
    // redo. The pictures the scene still shows keep what they showed, the objects' pictures it keeps
    // (not named redrawn) are what the provider draws afresh, and the rows, which a change of the
    // selection reads only in part, show what a list made afresh shows.
    void scenePicturesOfARefreshAreFreshOnes()
    {
        RendererWrapper renderer;
        renderer.loadProjectData(projectJson(), {});
        RendererWrapper::ImageProvider provider(&renderer);
        const ModelFollower rows(renderer.objectsListModel());
        // What the scene shows: the whole picture it last took, with the changed part of the newest one
        // drawn over it.
        QImage whole;
        QImage screen;
        bool refreshed = false;
        int parts = 0;
        QMap<int, QImage> servedObjects;
        int keptObjects = 0;
        // The whole project pictures on screen: the last two served, as the scene may still hold them.
        QList<std::pair<QPixmap, QImage>> shown;
        // Gone before the locals the fetch uses: the renderer refreshes as it goes.
        const QObject fetching;
        connect(&renderer, &RendererWrapper::refreshProjectPreview, &fetching,
                [&](bool wholePicture, QRect part, const QList<int>& redrawnObjects) {
            refreshed = true;
            // A scene without a picture takes the whole one.
            const bool takesWhole = wholePicture || whole.isNull();
            if (takesWhole) {
                const QPixmap project = provider.requestPixmap(QStringLiteral("project?true"), nullptr, {});
                whole = project.toImage().copy();
                shown.append({project, whole.copy()});
                if (shown.size() > 2)
                    shown.removeFirst();
            }
            screen = whole.copy();
            if (!takesWhole && !part.isEmpty()) {
                ++parts;
                // On whole blocks of eight dots, or up to the picture's edge.
                QCOMPARE(part.x() % 8, 0);
                QCOMPARE(part.y() % 8, 0);
                QVERIFY((part.right() + 1) % 8 == 0 || part.right() + 1 == screen.width());
                QVERIFY((part.bottom() + 1) % 8 == 0 || part.bottom() + 1 == screen.height());
                QSize size;
                const QPixmap changed = provider.requestPixmap(QStringLiteral("projectPart?true"), &size, {});
                QCOMPARE(size, part.size());
                QPainter painter(&screen);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawPixmap(part.topLeft(), changed);
            }
            // The scene fetches again only the objects' pictures named redrawn and keeps the others.
            const QList<int> selected = renderer.selectedUids();
            servedObjects.removeIf([&selected](const auto& served) { return !selected.contains(served.key()); });
            for (int uid : selected) {
                // A picture the scene does not hold is always named.
                QVERIFY(redrawnObjects.contains(uid) || servedObjects.contains(uid));
                if (!redrawnObjects.contains(uid)) {
                    ++keptObjects;
                    continue;
                }
                servedObjects.insert(uid, provider.requestPixmap(QStringLiteral("objects?id=%1?false").arg(uid),
                                                                 nullptr, {}).toImage());
            }
        });
        QRandomGenerator random(36);
        const QList<int> uids{11, 12, 13};
        for (int round = 0; round < 40; ++round) {
            refreshed = false;
            switch (random.bounded(7)) {
            case 0: {
                QList<int> chosen;
                for (int uid : uids) {
                    if (random.bounded(2) == 1)
                        chosen.append(uid);
                }
                renderer.selectObjectsByUid(chosen);
                break;
            }
            case 1:
                renderer.onObjectsMoved(random.bounded(-40, 60), random.bounded(-30, 30));
                break;
            case 2:
                renderer.objectWrapper(uids[random.bounded(3)])->width()->setValue(random.bounded(5, 40), true);
                break;
            case 3:
                renderer.onUndoClicked();
                break;
            case 4:
                renderer.onRedoClicked();
                break;
            case 5:
                renderer.objectWrapper(uids[random.bounded(3)])->name()->setValue(QStringLiteral("Name %1").arg(round), true);
                break;
            default:
                renderer.onOutsideSceneClicked();
                break;
            }
            const QString at = QStringLiteral("round %1").arg(round);
            for (const auto& [pixmap, picture] : std::as_const(shown))
                QVERIFY2(pixmap.toImage() == picture, qPrintable(at));
            QVERIFY2(shownRoles(rows.rows()) == shownRoles(ModelFollower::read(*freshRows(renderer))), qPrintable(at));
            if (!refreshed)
                continue;
            QVERIFY2(screen == provider.requestPixmap(QStringLiteral("project?false"), nullptr, {}).toImage(),
                     qPrintable(at));
            for (auto served = servedObjects.cbegin(); served != servedObjects.cend(); ++served) {
                const QImage fresh =
                    provider.requestPixmap(QStringLiteral("objects?id=%1?false").arg(served.key()), nullptr, {}).toImage();
                QVERIFY2(served.value() == fresh, qPrintable(at));
            }
            // Rendered with every object in the picture, the statuses come out the same. Not checked
            // while an object lies before the top or left edge: the library stretches it back into
            // the area as it draws, and its status settles only at the render after that.
            const bool beforeAnEdge = std::any_of(uids.cbegin(), uids.cend(), [&renderer](int uid) {
                ObjectInterface* object = renderer.objectWrapper(uid)->object();
                return object->x() < 0 || object->y() < 0;
            });
            if (beforeAnEdge)
                continue;
            const QMap<int, Model::AllertType> alerts = alertsByUid(*renderer.objectsListModel());
            const QList<int> selection = renderer.selectedUids();
            renderer.onOutsideSceneClicked();
            QVERIFY2(alertsByUid(*renderer.objectsListModel()) == alerts, qPrintable(at));
            renderer.selectObjectsByUid(selection);
        }
        // The series reaches the parts and the kept pictures it is about.
        QVERIFY(parts > 10);
        QVERIFY(keptObjects > 10);
    }

    // Every refresh looks at the fonts folder anew: the font a text names, added to the folder or
    // taken away between two refreshes, is drawn or missed at the next one, as a fresh load sees it.
    void eachRefreshFollowsTheFontsFolder()
    {
        QTemporaryDir fonts;
        QVERIFY(fonts.isValid());
        const QString own = fonts.filePath(QStringLiteral("Own.pcf"));
        RendererWrapper renderer;
        renderer.setFontsDirectoryPath(fonts.path());
        QVERIFY(renderer.createNewProject(RendererInterface::PrinterType::Halvar, 200, 32));
        renderer.newObjectType()->setSelectedObjectType(ObjectType::Text);
        renderer.newObjectType()->setSelectedVariableType(VariableType::None);
        renderer.onSceneClicked(10, 5, false);
        const int uid = renderer.selectedUids().value(0, -1);
        QJsonObject project = renderer.toJson();
        QJsonArray objects = project.value(QStringLiteral("Objects")).toArray();
        QCOMPARE(objects.size(), 1);
        QJsonObject text = objects.first().toObject();
        QJsonObject content = text.value(QStringLiteral("Text")).toObject();
        content.insert(QStringLiteral("FontName"), QStringLiteral("Own.pcf"));
        text.insert(QStringLiteral("Text"), content);
        objects.replace(0, text);
        project.insert(QStringLiteral("Objects"), objects);
        renderer.loadProjectData(project, {});
        renderer.selectObjectsByUid({uid});

        // The picture and the alerts after a refresh, beside those of a fresh load.
        const auto refreshed = [&] {
            renderer.refresh();
            RendererWrapper fresh;
            fresh.setFontsDirectoryPath(fonts.path());
            fresh.loadProjectData(project, {});
            fresh.selectObjectsByUid({uid});
            const QImage picture = renderer.projectPreview().toImage();
            return std::pair{picture == fresh.projectPreview().toImage()
                                 && alertsByUid(*renderer.objectsListModel()) == alertsByUid(*fresh.objectsListModel()),
                             picture};
        };
        const auto [missingAgrees, missing] = refreshed();
        QVERIFY(missingAgrees);
        QVERIFY(QFile::copy(QStringLiteral(":/fonts/pcf/fonts/Font_7x5.pcf"), own));
        const auto [addedAgrees, added] = refreshed();
        QVERIFY(addedAgrees);
        QVERIFY(added != missing);
        QVERIFY(QFile::remove(own));
        const auto [removedAgrees, removed] = refreshed();
        QVERIFY(removedAgrees);
        QCOMPARE(removed, missing);
    }

    void fontPreviewOfTheSelectedText()
    {
        RendererWrapper renderer;
        QVERIFY(renderer.createNewProject(RendererInterface::PrinterType::Halvar, 200, 32));
        renderer.newObjectType()->setSelectedObjectType(ObjectType::Text);
        renderer.onSceneClicked(0, 0, false);
        auto* text = qobject_cast<TextObjectInterfaceWrapper*>(renderer.selectedObjects().first());
        QVERIFY(text);
        RendererWrapper::ImageProvider provider(&renderer);
        const QString font = text->fontFile()->value();

        const QPixmap sample = provider.requestPixmap(QStringLiteral("fontPreview?filename=") + font, nullptr, {});

        QVERIFY(!sample.isNull());
        QCOMPARE(text->fontFile()->value(), font);
    }
};

QTEST_MAIN(TestRendererWrapper)
#include "tst_rendererwrapper.moc"
