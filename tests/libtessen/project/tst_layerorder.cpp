// The editor's layer order has one keeper, the project: every edit that changes it leaves the
// objects in the expected order with the layers 1 to n, writing and drawing change nothing, undo and
// redo bring back exactly what was saved, and the kept project equals one loaded from its own JSON.
#include "interfaces/textobjectinterface.h"
#include "project/projectmanager.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <deque>
#include <optional>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

namespace {

const QString keyObjects = QStringLiteral("Objects");

QList<int> uidsOf(ProjectManager& manager)
{
    QList<int> uids;
    for (ObjectInterface* object : manager.objects())
        uids.append(object->uid());
    return uids;
}

QList<int> layersOf(ProjectManager& manager)
{
    QList<int> layers;
    for (ObjectInterface* object : manager.objects())
        layers.append(object->layer());
    return layers;
}

QList<int> oneTo(qsizetype count)
{
    QList<int> layers;
    for (int layer = 1; layer <= count; ++layer)
        layers.append(layer);
    return layers;
}

QJsonArray objectsJson(ProjectManager& manager)
{
    return manager.toJson().value(keyObjects).toArray();
}

// What the project holds: its objects' JSON in its order, and their layers.
struct Kept
{
    QList<int> uids;
    QList<int> layers;
    QJsonArray objects;

    static Kept of(ProjectManager& manager) { return {uidsOf(manager), layersOf(manager), objectsJson(manager)}; }
    bool operator==(const Kept& other) const = default;
};

// One seeded series of the edits that change layers, with the order each one must leave.
class LayerSeries
{
public:
    explicit LayerSeries(quint32 seed)
        : m_random(seed)
    {
    }

    int number(int low, int highest) { return int(m_random.bounded(low, highest + 1)); }

    ProjectManager& live() { return m_live; }

    bool create()
    {
        if (!m_live.createProject(PrinterTypes::Halvar, 200, 32))
            return false;
        for (int i = 0; i < 6; ++i)
            add();
        m_live.clearUndoRedoHistory();
        return true;
    }

    // One step; returns what it did.
    QString step()
    {
        const int choice = number(0, 99);
        if (choice < 12)
            return historyStep(true);
        if (choice < 20)
            return historyStep(false);
        if (choice < 24)
            return load();
        if (choice < 28) {
            const int uid = someUid();
            m_live.emptyStash();
            m_live.stashObject(uid);
            m_stashedLayer = m_live.object(uid)->layer();
            return QStringLiteral("copy %1 on layer %2").arg(uid).arg(m_stashedLayer);
        }
        edit();
        if (choice < 40 || m_expected.isEmpty())
            return add();
        if (choice < 48 && m_live.stashSize() > 0)
            return paste();
        if (choice < 56)
            return remove();
        if (choice < 60 && !m_live.objectsInTrash().empty())
            return restore();
        return moveLayer();
    }

    const QList<int>& expected() const { return m_expected; }
    // When the step was an undo or redo, what the project held when that state was saved.
    const std::optional<Kept>& broughtBack() const { return m_broughtBack; }

private:
    int someUid() { return m_expected.at(number(0, int(m_expected.size()) - 1)); }

    // Every edit is one undo step, as the program makes it.
    void edit()
    {
        m_broughtBack.reset();
        m_live.snapshot();
        m_undo.push_back({m_expected, Kept::of(m_live)});
        if (m_undo.size() > 10)
            m_undo.pop_front();
        m_redo.clear();
    }

    QString add()
    {
        static const QList<Kind> kinds{Kind::Shape, Kind::Text, Kind::Barcode, Kind::Special};
        const Kind kind = kinds.at(number(0, int(kinds.size()) - 1));
        ObjectInterface* added = m_live.addObject(kind, Variable::None);
        added->setPosition(number(0, 180), number(0, 20));
        if (auto* text = dynamic_cast<TextObjectInterface*>(added))
            text->setContent(QStringLiteral("T%1").arg(added->uid()));
        added->validate();
        m_expected.append(added->uid());
        return QStringLiteral("add %1").arg(added->uid());
    }

    // The pasted object goes just over the object that stands on the copied layer now.
    QString paste()
    {
        ObjectInterface* pasted = m_live.pasteLastStashObject();
        m_expected.insert(std::min(m_stashedLayer, int(m_expected.size())), pasted->uid());
        return QStringLiteral("paste %1 copied from layer %2").arg(pasted->uid()).arg(m_stashedLayer);
    }

    QString remove()
    {
        const int uid = someUid();
        m_live.deleteObject(uid);
        m_expected.removeOne(uid);
        return QStringLiteral("delete %1").arg(uid);
    }

    QString restore()
    {
        ObjectInterface* restored = m_live.restoreLastObjectFromTrash();
        m_expected.append(restored->uid());
        return QStringLiteral("restore %1").arg(restored->uid());
    }

    // Up, down, to the top, to the bottom or anywhere, past the ends too, as the object's own setter
    // asks the project; and its own layer again, as a kept wrapper re-reading it hands it back.
    QString moveLayer()
    {
        const int uid = someUid();
        ObjectInterface* object = m_live.object(uid);
        const int count = int(m_expected.size());
        const int current = object->layer();
        const QList<int> targets{current + 1, current - 1, count, 1, number(-1, count + 2), current};
        const int layer = targets.at(number(0, int(targets.size()) - 1));
        object->setLayer(layer);
        m_expected.removeOne(uid);
        m_expected.insert(std::clamp(layer, 1, count) - 1, uid);
        return QStringLiteral("layer of %1 from %2 to %3").arg(uid).arg(current).arg(layer);
    }

    QString historyStep(bool undo)
    {
        std::deque<std::pair<QList<int>, Kept>>& from = undo ? m_undo : m_redo;
        std::deque<std::pair<QList<int>, Kept>>& to = undo ? m_redo : m_undo;
        const bool stepped = undo ? m_live.undo() : m_live.redo();
        m_broughtBack.reset();
        if (stepped != !from.empty())
            return QStringLiteral("%1, which disagreed about being possible").arg(undo ? QStringLiteral("undo") : QStringLiteral("redo"));
        if (stepped) {
            to.push_back({m_expected, m_current});
            m_expected = from.back().first;
            m_broughtBack = from.back().second;
            from.pop_back();
        }
        return undo ? QStringLiteral("undo") : QStringLiteral("redo");
    }

    // A file may hold any layers, gaps and repeats among them: it loads in their order, objects of
    // one layer in the file's order.
    QString load()
    {
        m_broughtBack.reset();
        QJsonObject project = m_live.toJson();
        QJsonArray objects = project.value(keyObjects).toArray();
        QList<std::pair<int, int>> byLayer;
        for (qsizetype at = objects.size() - 1; at > 0; --at) {
            const qsizetype other = number(0, int(at));
            const QJsonValue kept = objects.at(at);
            objects.replace(at, objects.at(other));
            objects.replace(other, kept);
        }
        for (qsizetype at = 0; at < objects.size(); ++at) {
            QJsonObject object = objects.at(at).toObject();
            object[QStringLiteral("Z")] = number(-2, 9);
            byLayer.append({object.value(QStringLiteral("Z")).toInt(), object.value(QStringLiteral("UID")).toInt()});
            objects.replace(at, object);
        }
        project[keyObjects] = objects;
        std::stable_sort(byLayer.begin(), byLayer.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        m_expected.clear();
        for (const auto& [layer, uid] : byLayer)
            m_expected.append(uid);
        m_live.loadProject(project, {});
        m_undo.clear();
        m_redo.clear();
        return QStringLiteral("load with layers shuffled");
    }

public:
    // The project as the last check left it, saved with the expected order of the next edit's snapshot.
    Kept m_current;

private:
    QRandomGenerator m_random;
    ProjectManager m_live;
    QList<int> m_expected;
    int m_stashedLayer = 1;
    std::deque<std::pair<QList<int>, Kept>> m_undo;
    std::deque<std::pair<QList<int>, Kept>> m_redo;
    std::optional<Kept> m_broughtBack;
};

} // namespace

class TestLayerOrder : public QObject
{
    Q_OBJECT

private slots:
    void editsKeepTheLayerOrder_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 62u, 4711u, 20261216u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void editsKeepTheLayerOrder()
    {
        QFETCH(quint32, seed);
        LayerSeries series(seed);
        QVERIFY(series.create());
        ProjectManager& live = series.live();
        QString done = QStringLiteral("the objects added");
        for (int step = 0; step <= 150; ++step) {
            if (step > 0)
                done = series.step();
            const QString at = QStringLiteral("step %1, after %2").arg(step).arg(done);

            // As the editor shows every edit: the first picture fits frames to their content.
            live.render();
            const Kept kept = Kept::of(live);
            // Compared element by element: Qt 6.4 compares an empty list that never held memory with one
            // that did by handing a null pointer to memcmp.
            QVERIFY2(std::ranges::equal(kept.uids, series.expected()), qPrintable(at));
            QVERIFY2(kept.layers == oneTo(kept.uids.size()), qPrintable(at));
            if (series.broughtBack())
                QVERIFY2(kept == *series.broughtBack(), qPrintable(at + QStringLiteral(": not what was saved")));

            // Writing and drawing only read the order.
            live.render();
            live.toJson();
            QVERIFY2(Kept::of(live) == kept, qPrintable(at + QStringLiteral(": changed by writing or drawing")));

            ProjectManager fresh;
            fresh.loadProject(live.toJson(), {});
            QVERIFY2(Kept::of(fresh) == kept, qPrintable(at + QStringLiteral(": a fresh load differs")));
            series.m_current = kept;
        }
    }
};

QTEST_MAIN(TestLayerOrder)
#include "tst_layerorder.moc"
