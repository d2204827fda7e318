/*
 * Feeds legacy XML to the converters and compares the JSON they produce, from whole projects and
 * global variables down to single font, counter and shift attributes. The text goes through
 * parseXmlWithoutDtd, the root element goes to a converter, and an empty object is the sign of a
 * refused conversion. Whole cases come from folders on disk; the narrow tests build an element
 * around the attribute under test. Two tests go a step further and load converted results into the
 * variable registry and a project manager, where shared state has to be cleaned up before a check
 * can end the test early.
 */
#include "interfaces/printertype.h"
#include "legacy/counterxmlreader.h"
#include "legacy/shiftcodexmlreader.h"
#include "legacy/textobjectxmlreader.h"
#include "legacy/xmlprojectconverter.h"
#include "project/globalvariablemanager.h"
#include "project/projectmanager.h"
#include "support/safexml.h"
#include "variables/variablecontent.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

const QString dataDir = QStringLiteral(TESSEN_TEST_DATA_DIR);

// Holds one shape and no variable, for tests where only the printer type or the UID of the project
// matters.
const QByteArray minimalProject = R"(<ORVIK_PrinterProject>
  <ProjectSettings PrintHeadName="ORVIK-Electromagnetic" w="1000" h="32"/>
  <PrintingParams PrintDistance="10" TxtRepetitions="1" RepetitionDistance="0" RowMultiply="1" DotSize="3"/>
  <Object ObjectType="ShapeObject" ObjectName="Frame" x="0" y="0" h="32" w="100" ObjectRotate="0" ShapeType="0"
          LineWidth="1" Filled="0" Invert="0"/>
</ORVIK_PrinterProject>)";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A file that is missing or holds no JSON object gives an empty object, the same value that stands
// for a refused conversion.
QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

QString show(const QJsonObject& json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

// A text object element with the attributes the test names over a complete set of defaults.
QByteArray textObject(const QByteArray& attributes)
{
    // The caller's attributes are appended and replace nothing: naming one of those listed here,
    // such as Text or h, would give the element the same attribute twice, which is not well-formed
    // XML. FontSizeY, FontSize and FontName are left out because the tests supply them.
    return "<Object ObjectType=\"TextObject\" ObjectName=\"T\" x=\"0\" y=\"0\" h=\"16\" w=\"50\" AutoSize=\"1\" "
           "ObjectRotate=\"0\" Text=\"A\" LineSpacing=\"1\" LetterSpacing=\"0\" RowMultiply=\"1\" "
        + attributes + "/>";
}

// A failed open marks the running test as failed, but the return inside QVERIFY leaves only this
// function. The file is closed on return, so the interpreter script written with it can be run
// afterwards.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

}

// A macro, not a function, so that the return inside QVERIFY2 leaves the test slot itself. Each
// argument appears twice in the expansion, so a call passed here may run twice. An argument with a
// comma inside braces needs its own parentheses, because the preprocessor would split it there.
#define COMPARE_JSON(actual, expected) QVERIFY2((actual) == (expected), qPrintable(QStringLiteral("got\n%1\nexpected\n%2").arg(show(actual), show(expected))))

class TestLegacyConversion : public QObject
{
    Q_OBJECT

private slots:
    // One folder per case: input.xml holds the legacy element (and any "VF_Stored" element inside
    // it); variable.json is the expected global variable, or project.json and state.json the
    // expected project (without its random "UID") and objects state.
    void goldenCases_data()
    {
        QTest::addColumn<QString>("folder");
        const QDir data(dataDir);
        const QStringList cases = data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // Without this, a wrong data path would leave the test with no rows and nothing compared.
        QVERIFY(!cases.isEmpty());
        for (const QString& name : cases)
            QTest::newRow(qPrintable(QString(name).replace(QLatin1Char('-'), QLatin1Char(' '))))
                << data.filePath(name);
    }

    void goldenCases()
    {
        QFETCH(QString, folder);
        const QDir dir(folder);
        const QDomDocument document = parseXmlWithoutDtd(readFile(dir.filePath(QStringLiteral("input.xml"))));
        QVERIFY(!document.isNull());
        const QDomElement root = document.documentElement();
        // A case without stored values yields a null element here, which both conversions accept.
        const QDomElement stored = root.firstChildElement(QStringLiteral("VF_Stored"));

        // The presence of variable.json decides which conversion the folder tests; project.json
        // and state.json are not looked at then.
        if (dir.exists(QStringLiteral("variable.json"))) {
            COMPARE_JSON(XmlProjectConverter::convertGlobalVariable(root, stored),
                         readJson(dir.filePath(QStringLiteral("variable.json"))));
            return;
        }

        auto [project, state] = XmlProjectConverter::convertProject(root, stored, PrinterTypes::Halvar);
        if (!project.isEmpty()) {
            // The UID is random and cannot be part of project.json. It is checked against
            // getProjectUid while still present and then removed, so that the comparison below
            // covers the remaining keys. A refused project is empty and has no UID to check.
            QVERIFY(project.value(QStringLiteral("UID")).isDouble());
            QCOMPARE(qint64(XmlProjectConverter::getProjectUid(project)),
                     qint64(project.value(QStringLiteral("UID")).toDouble()));
            project.remove(QStringLiteral("UID"));
        }
        COMPARE_JSON(project, readJson(dir.filePath(QStringLiteral("project.json"))));
        COMPARE_JSON(state, readJson(dir.filePath(QStringLiteral("state.json"))));
    }

    // Single precision, as the legacy system had it; a stretch with no int value fails.
    void fontStretch_data()
    {
        QTest::addColumn<QByteArray>("sizes");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("stretch");

        // The stretch is FontSize divided by FontSizeY, times 100, with the fraction cut off: 8 /
        // 16 = 0.5 gives 50.
        QTest::newRow("8 over 16 -> 50") << QByteArray("FontSizeY=\"16\" FontSize=\"8\"") << true << 16 << 50;
        // In single precision 21 / 20 is stored as about 1.04999995; times 100 this stays just
        // below 105 and is cut to 104. 7 / 10 is also stored slightly too low, but its product
        // rounds to exactly 70. Multiplying first, or computing in double, would give 105 here.
        QTest::newRow("21 over 20 -> 104, not 105") << QByteArray("FontSizeY=\"20\" FontSize=\"21\"") << true << 20 << 104;
        QTest::newRow("7 over 10 -> 70") << QByteArray("FontSizeY=\"10\" FontSize=\"7\"") << true << 10 << 70;
        // A missing FontSizeY counts as -1, and 10 / -1 * 100 gives -1000.
        QTest::newRow("no vertical size -> -1000") << QByteArray("FontSize=\"10\"") << true << -1 << -1000;
        QTest::newRow("2e9 still fits") << QByteArray("FontSizeY=\"1\" FontSize=\"20000000\"") << true << 1 << 2000000000;
        // Dividing 10 by 0 gives infinity and 0 / 0 gives no number at all; neither has an int
        // value, so the whole object is refused rather than given a default stretch.
        QTest::newRow("vertical size 0 fails") << QByteArray("FontSizeY=\"0\" FontSize=\"10\"") << false << 0 << 0;
        QTest::newRow("0 over 0 fails") << QByteArray("FontSizeY=\"0\" FontSize=\"0\"") << false << 0 << 0;
        // 2147483647 * 100 is about 2.1e11, a hundred times too large for int, and the -1 in the
        // next row gives the same on the negative side.
        QTest::newRow("above the int range fails") << QByteArray("FontSizeY=\"1\" FontSize=\"2147483647\"") << false << 0 << 0;
        QTest::newRow("below the int range fails") << QByteArray("FontSizeY=\"-1\" FontSize=\"2147483647\"") << false << 0 << 0;
        QTest::newRow("size no number fails") << QByteArray("FontSizeY=\"16\" FontSize=\"8pt\"") << false << 0 << 0;
    }

    void fontStretch()
    {
        QFETCH(QByteArray, sizes);
        QFETCH(bool, converts);
        QFETCH(int, fontSize);
        QFETCH(int, stretch);

        const QDomDocument document = parseXmlWithoutDtd(textObject(sizes));
        const QJsonObject json = TextObjectXmlReader::convertXml(document.documentElement(), 1, {}, {});
        QCOMPARE(!json.isEmpty(), converts);
        if (!converts)
            return;
        const QJsonObject text = json.value(QStringLiteral("Text")).toObject();
        QCOMPARE(text.value(QStringLiteral("FontSize")).toInt(), fontSize);
        QCOMPARE(text.value(QStringLiteral("FontStretch")).toInt(), stretch);
    }

    void fontNames_data()
    {
        QTest::addColumn<QString>("legacyFont");
        QTest::addColumn<QString>("fontName");

        QTest::newRow("folder and one dot before xml -> pcf")
            << QStringLiteral("C:\\Fonts\\Arial.xml") << QStringLiteral("Arial.pcf");
        // The suffix changes to .pcf only when the name has no other dot, so this one stays as it
        // is.
        QTest::newRow("two dots before xml unchanged") << QStringLiteral("a.b.xml") << QStringLiteral("a.b.xml");
        QTest::newRow("upper-case XML unchanged") << QStringLiteral("Arial.XML") << QStringLiteral("Arial.XML");
        // Three legacy .bdf names end at the one Font_16-uni.pcf, whereas the size 7 fonts further
        // down keep their own name and only change the suffix. Backslash paths have to be split on
        // every platform, not just on Windows.
        QTest::newRow("Windows path to a replaced font")
            << QStringLiteral("D:\\ORVIK\\Fonts\\Font_16-latin_cor.bdf") << QStringLiteral("Font_16-uni.pcf");
        QTest::newRow("lat-cyr-farsi-arabic 16") << QStringLiteral("Font_16-lat-cyr-farsi-arabic.bdf")
                                                 << QStringLiteral("Font_16-uni.pcf");
        QTest::newRow("uni 16") << QStringLiteral("Font_16-uni.bdf") << QStringLiteral("Font_16-uni.pcf");
        QTest::newRow("upper-case BDF unchanged") << QStringLiteral("Font_16-uni.BDF") << QStringLiteral("Font_16-uni.BDF");
        QTest::newRow("complat 7") << QStringLiteral("/fonts/Font_7-complat-cyr-kana-farsi-arabic_Cor.bdf")
                                   << QStringLiteral("Font_7-complat-cyr-kana-farsi-arabic_Cor.pcf");
        QTest::newRow("lat 7") << QStringLiteral("Font_7-lat-cyr-kana-farsi-arabic.bdf")
                               << QStringLiteral("Font_7-lat-cyr-kana-farsi-arabic.pcf");
        QTest::newRow("outline font path -> file name") << QStringLiteral("C:/Windows/Fonts/arial.ttf")
                                                        << QStringLiteral("arial.ttf");
    }

    void fontNames()
    {
        QFETCH(QString, legacyFont);
        QFETCH(QString, fontName);

        QDomDocument document = parseXmlWithoutDtd(textObject("FontSizeY=\"16\" FontSize=\"16\""));
        QDomElement element = document.documentElement();
        // Set through the DOM, so that the font name needs no XML escaping. The equal sizes of 16
        // give a valid stretch of 100, which leaves the font name as the only thing that varies.
        element.setAttribute(QStringLiteral("FontName"), legacyFont);
        const QJsonObject json = TextObjectXmlReader::convertXml(element, 1, {}, {});
        QCOMPARE(json.value(QStringLiteral("Text")).toObject().value(QStringLiteral("FontName")).toString(), fontName);
    }

    // The lowest int has no absolute value, so its section fails.
    void counterStep_data()
    {
        QTest::addColumn<QByteArray>("step");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("magnitude");

        // The sign becomes the direction and the rest the magnitude: -5 is 5 down, while 0 counts
        // as up.
        QTest::newRow("-5 -> down 5") << QByteArray("Step_1=\"-5\"") << true << QStringLiteral("Down") << 5;
        QTest::newRow("0 -> up 0") << QByteArray("Step_1=\"0\"") << true << QStringLiteral("Up") << 0;
        // An absent step is treated like -1.
        QTest::newRow("absent -> down 1") << QByteArray() << true << QStringLiteral("Down") << 1;
        QTest::newRow("highest int -> up") << QByteArray("Step_1=\"2147483647\"") << true << QStringLiteral("Up")
                                           << std::numeric_limits<int>::max();
        QTest::newRow("-2147483647 -> down") << QByteArray("Step_1=\"-2147483647\"") << true << QStringLiteral("Down")
                                             << std::numeric_limits<int>::max();
        QTest::newRow("lowest int fails") << QByteArray("Step_1=\"-2147483648\"") << false << QString() << 0;
        QTest::newRow("no number fails") << QByteArray("Step_1=\"1.5\"") << false << QString() << 0;
    }

    void counterStep()
    {
        QFETCH(QByteArray, step);
        QFETCH(bool, converts);
        QFETCH(QString, direction);
        QFETCH(int, magnitude);

        // The _1 in the attribute names goes with the 1 passed to convertXml below; both must
        // change together to test another section.
        const QDomDocument document = parseXmlWithoutDtd(
            "<VariableFManager VarFManType=\"Counter\" Min_1=\"0\" Max_1=\"9\" StartVal_1=\"0\" StartMode_1=\"3\" "
            "FillIn_1=\"0\" "
            + step + "/>");
        const QJsonObject section = CounterXmlReader::Section::convertXml(document.documentElement(), 1);
        QCOMPARE(!section.isEmpty(), converts);
        if (!converts)
            return;
        QCOMPARE(section.value(QStringLiteral("Direction")).toString(), direction);
        QCOMPARE(section.value(QStringLiteral("Step")).toInt(), magnitude);
    }

    void shiftStartTimes_data()
    {
        QTest::addColumn<QByteArray>("startTime");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<QString>("time");

        // The digits are read as hours and minutes, not as a count of minutes: 630 is 6 * 100 +
        // 30, so 06:30.
        QTest::newRow("630 -> 06:30") << QByteArray("StartTime=\"630\"") << true << QStringLiteral("06:30");
        QTest::newRow("0 -> 00:00") << QByteArray("StartTime=\"0\"") << true << QStringLiteral("00:00");
        QTest::newRow("2359 -> 23:59") << QByteArray("StartTime=\"2359\"") << true << QStringLiteral("23:59");
        // A number that is no time of day keeps the shift but leaves its start empty: 2400 has
        // hour 24, 1260 has minute 60. Text that is no number refuses the whole conversion
        // instead.
        QTest::newRow("2400 -> empty") << QByteArray("StartTime=\"2400\"") << true << QString();
        QTest::newRow("1260 -> empty") << QByteArray("StartTime=\"1260\"") << true << QString();
        QTest::newRow("-30 -> empty") << QByteArray("StartTime=\"-30\"") << true << QString();
        QTest::newRow("absent -> empty") << QByteArray() << true << QString();
        QTest::newRow("6:30 fails") << QByteArray("StartTime=\"6:30\"") << false << QString();
    }

    void shiftStartTimes()
    {
        QFETCH(QByteArray, startTime);
        QFETCH(bool, converts);
        QFETCH(QString, time);

        const QDomDocument document = parseXmlWithoutDtd(
            "<VariableFManager VarFManType=\"ShiftCode\"><ShiftCode Content=\"A\" " + startTime + "/></VariableFManager>");
        const QJsonObject json = ShiftCodeXmlReader::convertXml(document.documentElement());
        QCOMPARE(!json.isEmpty(), converts);
        if (!converts)
            return;
        const QJsonObject shift = json.value(QStringLiteral("ShiftCodeData")).toArray().first().toObject();
        QCOMPARE(shift.value(QStringLiteral("StartTime")).toString(), time);
    }

    // The XML does not name the model; a project for no known model does not load.
    void printerTypeArgument_data()
    {
        QTest::addColumn<PrinterTypes>("printerType");
        QTest::addColumn<QString>("written");

        QTest::newRow("Halvar") << PrinterTypes::Halvar << QStringLiteral("Halvar");
        QTest::newRow("Merrin") << PrinterTypes::Merrin << QStringLiteral("Merrin");
        QTest::newRow("Unknown fails") << PrinterTypes::Unknown << QString();
        QTest::newRow("value 3 fails") << PrinterTypes(3) << QString();
    }

    void printerTypeArgument()
    {
        QFETCH(PrinterTypes, printerType);
        QFETCH(QString, written);

        const QDomDocument document = parseXmlWithoutDtd(minimalProject);
        const auto [project, state] = XmlProjectConverter::convertProject(document.documentElement(), {}, printerType);
        QCOMPARE(project.value(QStringLiteral("PrinterType")).toString(), written);
        QCOMPARE(state.isEmpty(), written.isEmpty());
    }

    void eachConversionDrawsItsOwnUid()
    {
        const QDomDocument document = parseXmlWithoutDtd(minimalProject);
        auto first = XmlProjectConverter::convertProject(document.documentElement(), {}, PrinterTypes::Halvar);
        auto second = XmlProjectConverter::convertProject(document.documentElement(), {}, PrinterTypes::Halvar);
        QVERIFY(!first.first.isEmpty());
        QVERIFY(XmlProjectConverter::getProjectUid(first.first) != XmlProjectConverter::getProjectUid(second.first));

        // With the UIDs gone, two conversions of one element must agree in everything else.
        first.first.remove(QStringLiteral("UID"));
        second.first.remove(QStringLiteral("UID"));
        COMPARE_JSON(first.first, second.first);
        COMPARE_JSON(first.second, second.second);
    }

    void projectUid_data()
    {
        QTest::addColumn<QJsonObject>("project");
        QTest::addColumn<quint32>("uid");

        // 0 is the answer for a UID that is missing, negative, too large or fractional, so a
        // caller cannot tell these cases apart.
        QTest::newRow("no UID -> 0") << QJsonObject() << 0U;
        // 4294967295 is 2^32 - 1, the largest quint32; one more no longer fits and gives 0.
        QTest::newRow("highest") << QJsonObject{{"UID", 4294967295.0}} << 4294967295U;
        QTest::newRow("negative -> 0") << QJsonObject{{"UID", -1}} << 0U;
        QTest::newRow("beyond 32 bits -> 0") << QJsonObject{{"UID", 4294967296.0}} << 0U;
        QTest::newRow("fraction -> 0") << QJsonObject{{"UID", 2.5}} << 0U;
        QTest::newRow("number as text") << QJsonObject{{"UID", "77"}} << 77U;
    }

    void projectUid()
    {
        QFETCH(QJsonObject, project);
        QFETCH(quint32, uid);
        QCOMPARE(XmlProjectConverter::getProjectUid(project), uid);
    }

    // Only a "VF_Stored" element carries states; any other element converts the project without them.
    void projectStateElementOfAnotherTag()
    {
        const QDomDocument document = parseXmlWithoutDtd(
            readFile(dataDir + QStringLiteral("/counters-and-stored-state-of-the-second-object/input.xml")));
        const QDomElement root = document.documentElement();
        const QDomElement stored = root.firstChildElement(QStringLiteral("VF_Stored"));
        // Guards the fixture: it must hold a state element, or leaving the states out below would
        // show nothing.
        QVERIFY(!stored.isNull());

        // One element with the wrong tag and one null element. Both must give a state whose
        // "Objects" key holds an empty array, not an empty state object.
        for (const QDomElement& other : {root.firstChildElement(QStringLiteral("ProjectSettings")), QDomElement()}) {
            const auto [project, state] = XmlProjectConverter::convertProject(root, other, PrinterTypes::Halvar);
            QVERIFY(!project.isEmpty());
            COMPARE_JSON(state, (QJsonObject{{"Objects", QJsonArray()}}));
        }
    }

    // A null element and a "VF_Stored" with nothing in it both give the variable without
    // "CounterValues". An element with another tag refuses the whole variable, unlike a project,
    // which then converts without states.
    void globalVariableStateElement()
    {
        const QDomDocument document = parseXmlWithoutDtd(
            readFile(dataDir + QStringLiteral("/global-counter-with-stored-state/input.xml")));
        const QDomElement root = document.documentElement();
        const QDomDocument other = parseXmlWithoutDtd("<Stored><GlobalVariable S1=\"1\" S2=\"1\" S3=\"1\"/></Stored>");
        const QDomDocument empty = parseXmlWithoutDtd("<VF_Stored/>");

        const QJsonObject withoutState = XmlProjectConverter::convertGlobalVariable(root, {});
        QCOMPARE(withoutState.value(QStringLiteral("VariableType")).toString(), QStringLiteral("Counter"));
        QVERIFY(!withoutState.contains(QStringLiteral("CounterValues")));
        COMPARE_JSON(XmlProjectConverter::convertGlobalVariable(root, empty.documentElement()), withoutState);
        COMPARE_JSON(XmlProjectConverter::convertGlobalVariable(root, other.documentElement()), QJsonObject());
    }

    // The registry takes a global variable's state from its engine JSON; the stored values must
    // arrive there.
    void convertedGlobalCounterKeepsItsValuesInTheRegistry()
    {
        const QDomDocument document = parseXmlWithoutDtd(
            readFile(dataDir + QStringLiteral("/global-counter-with-stored-state/input.xml")));
        const QDomElement root = document.documentElement();
        const QJsonObject json =
            XmlProjectConverter::convertGlobalVariable(root, root.firstChildElement(QStringLiteral("VF_Stored")));

        GlobalVariableManager& registry = GlobalVariableManager::instance();
        const QString name = QStringLiteral("LegacyCounter");
        QCOMPARE(registry.setVariable(name, json), 0);
        VariableContent* counter = registry.variable(name);
        QVERIFY(counter);
        // The state is taken out before removeVariable, after which counter is not used again. The
        // removal stands before the comparison because a failing COMPARE_JSON returns at once, and
        // the registry is one instance for the whole program, so the variable would remain for
        // later tests.
        const QJsonObject state = counter->getState();
        registry.removeVariable(name);
        COMPARE_JSON(state, (QJsonObject{{"CounterValues", QJsonArray{5, 0, 7}}}));
    }

    // A text object with a variable runs its script while it loads; checking a converted project
    // must not start the interpreter on a script that a legacy file names.
    void checkingAConvertedProjectRunsNoScript()
    {
#ifdef Q_OS_WIN
        QSKIP("The stand-in interpreter is a shell script.");
#endif
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString marker = folder.filePath(QStringLiteral("interpreter-ran"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Scripts")));
        writeFile(folder.filePath(QStringLiteral("Scripts/stamp.php")), "<?php\n");
        const QString interpreter = folder.filePath(QStringLiteral("php"));
        writeFile(interpreter, "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n");
        QVERIFY(QFile::setPermissions(interpreter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // The paths are set on this instance but take effect in the editor instance further down,
        // so they are shared between project managers.
        ProjectManager settings;
        settings.setScriptsFilesDirectoryPath(folder.filePath(QStringLiteral("Scripts")));
        settings.setPhpInterpreterPath(interpreter);
        settings.setTmpPath(folder.path());

        const QDomDocument document = parseXmlWithoutDtd(R"(<ORVIK_PrinterProject>
  <ProjectSettings PrintHeadName="ORVIK-Electromagnetic" w="1000" h="32"/>
  <PrintingParams PrintDistance="10" TxtRepetitions="1" RepetitionDistance="0" RowMultiply="1" DotSize="3"/>
  <Object ObjectType="TextObject" ObjectName="Stamped" x="0" y="0" h="16" w="50" AutoSize="1" ObjectRotate="0"
          Text="A" FontSizeY="16" FontSize="16" LineSpacing="1" LetterSpacing="0" RowMultiply="1"
          ExternalScript="stamp.php">
    <VariableFManager VarFManType="UnivDateTime" TypeOfCalendar="0" FormattingString="%x" Locale="en_US"
                      TimeOffset="0" DateOffset="0"/>
  </Object>
</ORVIK_PrinterProject>)");
        const auto [project, state] = XmlProjectConverter::convertProject(document.documentElement(), {},
                                                                          PrinterTypes::Halvar);
        // Has to be read before the project is opened, since opening creates the same marker.
        const bool ranWhileConverting = QFile::exists(marker);

        // Opening the converted project does run the script: the stand-in shows a run when there is one.
        ProjectManager editor;
        editor.loadProject(project, state);
        const bool ranWhileOpening = QFile::exists(marker);

        // Cleared before the checks, since a failing QVERIFY would return with the shared paths
        // still pointing into a folder that is deleted at the end of this slot.
        settings.setScriptsFilesDirectoryPath(QString());
        settings.setPhpInterpreterPath(QString());
        settings.setTmpPath(QString());

        // A refused project would run no script either, so the next check counts only if the
        // conversion succeeded.
        QVERIFY(!project.isEmpty());
        QVERIFY(!ranWhileConverting);
        QVERIFY(ranWhileOpening);
    }

    void fixturesWithADtdAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parsed");

        QTest::newRow("plain document") << QByteArray("<VF_Stored><C1 S1=\"1\"/></VF_Stored>") << true;
        // Refusal does not depend on what the DTD holds: a single small entity, nested ones, where
        // &f; would expand to three times "xx", and an external reference all give a null
        // document.
        QTest::newRow("internal entity") << QByteArray("<!DOCTYPE a [<!ENTITY e \"xx\">]><a v=\"&e;\"/>") << false;
        QTest::newRow("nested entities")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"xx\"><!ENTITY f \"&e;&e;&e;\">]><a>&f;</a>") << false;
        QTest::newRow("external DTD") << QByteArray("<!DOCTYPE a SYSTEM \"legacy.dtd\"><a/>") << false;
        QTest::newRow("not well-formed") << QByteArray("<a><b></a>") << false;
    }

    void fixturesWithADtdAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parsed);
        QCOMPARE(!parseXmlWithoutDtd(text).isNull(), parsed);
    }
};

// QTEST_MAIN creates a GUI application object where Qt Gui is linked, unlike the
// QTEST_GUILESS_MAIN of the interface tests.
QTEST_MAIN(TestLegacyConversion)
#include "tst_legacyconversion.moc"
