// Whatever the library keeps between calls must never change a result: after every edit of a
// seeded series the live project's JSON, its objects' statuses, its editor picture and its texts'
// fonts must equal what a project freshly loaded from that JSON gives, and undo and redo must bring
// back exactly the JSON that stood before.
#include "objects/fontdatabase.h"
#include "objects/textobject.h"
#include "project/filelookup.h"
#include "project/projectmanager.h"
#include "support/editseries.h"
#include "support/fontfiles.h"
#include "support/freshload.h"
#include "support/scripttimelimit.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

#include <deque>

using namespace editseries;
using namespace freshload;

namespace {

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
