// Texts made, printed and dropped on the main thread and on a printing client's thread, the process
// ending afterwards: every font engine Qt made for either thread must be let go safely, at exit too.
#include "interfaces/textobjectinterface.h"
#include "project/projectmanager.h"
#include "project/projectmanagerfactory.h"

#include <QJsonObject>
#include <QTest>

#include <memory>
#include <thread>

namespace {

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

const QStringList fonts{
    QStringLiteral("Font_5x5.pcf"), QStringLiteral("Font_7x5.pcf"),          QStringLiteral("Font_16x10.pcf"),
    QStringLiteral("Font_32x24.pcf"), QStringLiteral("DejaVuSans.ttf"),     QStringLiteral("NotoSans-Regular.ttf"),
    QStringLiteral("LiberationSerif-Italic.ttf"),
};

// A project edited as the editor does: texts in bitmap and outline fonts at many sizes, drawn,
// written out. Returns its JSON.
QJsonObject editAndSave(int round)
{
    ProjectManager editor;
    if (!editor.createProject(PrinterTypes::Halvar, 400, 40))
        return {};
    for (int i = 0; i < fonts.size(); ++i) {
        auto* text = dynamic_cast<TextObjectInterface*>(editor.addObject(Kind::Text, Variable::None));
        if (!text)
            return {};
        text->setFontFile(fonts.at(i));
        text->setFontSize(6 + (round * 7 + i * 5) % 40);
        text->setContent(QStringLiteral("Łódź %1 Größe ЖЁ %2").arg(round).arg(i));
    }
    editor.render();
    return editor.toJson();
}

bool printed(const QJsonObject& json)
{
    std::unique_ptr<PrinterInterface> printer(ProjectManagerFactory().createProjectManager<PrinterInterface*>(2));
    if (!printer->loadProject(json, {}))
        return false;
    for (int buffer = 0; buffer < 2; ++buffer)
        printer->render(buffer);
    return !printer->getImage(0)->isNull();
}

}

class TestFontLifetime : public QObject
{
    Q_OBJECT

private slots:
    void textsOnTwoThreadsThenExit()
    {
        QJsonObject json;
        for (int round = 0; round < 3; ++round) {
            json = editAndSave(round);
            QVERIFY(!json.isEmpty());
            QVERIFY(printed(json));
        }
        bool printedOnWorker = false;
        std::thread client([&] {
            for (int round = 3; round < 6; ++round)
                printedOnWorker = printed(editAndSave(round)) && printed(json);
        });
        client.join();
        // The worker drew last; Qt tidies up at exit, on the main thread.
        QVERIFY(printedOnWorker);
    }
};

QTEST_MAIN(TestFontLifetime)
#include "tst_fontlifetime.moc"
