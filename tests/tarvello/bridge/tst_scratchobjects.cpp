#include "objectinterfacewrapper.h"
#include "objectslistmodel.h"
#include "scratchobjects.h"

#include "interfaces/textobjectinterface.h"
#include "project/projectmanager.h"

#include <QTest>

#include <map>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Status = ObjectInterface::ObjectStatus;

namespace {

// The statuses of the texts among the wrappers, by variable.
std::map<Variable, Status> textsOf(const QList<ObjectInterfaceWrapper*>& wrappers)
{
    std::map<Variable, Status> texts;
    for (ObjectInterfaceWrapper* wrapper : wrappers) {
        if (auto* text = dynamic_cast<TextObjectInterface*>(wrapper->object()))
            texts[text->variableType()] = text->status();
    }
    return texts;
}

// The same kinds of text made in an open project of the scratch objects' height, as the user's own are.
std::map<Variable, Status> openProjectTexts(const std::map<Variable, Status>& kinds)
{
    ProjectManager open;
    open.createProject(PrinterTypes::Halvar, 200, 32);
    std::map<Variable, Status> texts;
    for (const auto& [variable, status] : kinds)
        texts[variable] = open.addObject(Kind::Text, variable)->status();
    return texts;
}

} // namespace

class TestScratchObjects : public QObject
{
    Q_OBJECT

private slots:
    // The texts shown ahead stand as an open project's texts do, so that showing them runs what a
    // selection of the project's own runs: on the first page, before any project registered a font,
    // and beside an open project whose texts draw with another font.
    void textsStandAsAnOpenProjectsTexts()
    {
        ScratchObjects scratch;
        const std::map<Variable, Status> beforeAnyProject = textsOf(scratch.ofEveryKind());
        QVERIFY(!beforeAnyProject.empty());

        ProjectManager lower;
        lower.createProject(PrinterTypes::Halvar, 200, 16);
        lower.addObject(Kind::Text, Variable::None);
        ObjectsListModel rows;
        rows.resetObjects(lower.objects());
        const std::map<Variable, Status> besideALowerProject = textsOf(scratch.likeThoseOf(&rows));
        QCOMPARE(besideALowerProject.size(), std::size_t(1));

        const std::map<Variable, Status> expected = openProjectTexts(beforeAnyProject);
        for (const auto& [variable, status] : beforeAnyProject) {
            QVERIFY2(status == expected.at(variable),
                     qPrintable(QStringLiteral("Before any project, a text of variable %1 stands at %2, not %3.")
                                    .arg(int(variable))
                                    .arg(int(status))
                                    .arg(int(expected.at(variable)))));
        }
        QCOMPARE(besideALowerProject.at(Variable::None), expected.at(Variable::None));
    }
};

QTEST_MAIN(TestScratchObjects)
#include "tst_scratchobjects.moc"
