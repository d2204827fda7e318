/*
 * Checks the settings side of the text object: choice of font and size, validators, statuses,
 * JSON, tags, the records kept for each buffer and refreshing through a script. Each test makes a
 * FakeProject whose height, printer type or mode steers the result, then drives one or more text
 * objects on it. Pictures are not compared here. The font database is shared by the whole process,
 * so a font id stays comparable between calls, and the temporary folder member is shared by the
 * slots.
 */
#include "objects/fontdatabase.h"
#include "objects/textobject.h"
#include "project/projectmanager.h"
#include "support/fakeproject.h"
#include "support/jsonedit.h"
#include "support/scripttimelimit.h"

#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Status = ObjectInterface::ObjectStatus;
using Parameter = ObjectInterface::ObjectParameters;

namespace {
// Takes the built-in font through the same database steps a text needs, findFontFile(),
// setupFont() and getFont(), and measures it. The expected size then comes from the font file
// itself.
int heightOf(const QString& builtInFont)
{
    FontDataBase* fonts = FontDataBase::instance();
    return QFontMetrics(fonts->getFont(fonts->setupFont(FontDataBase::findFontFile({}, builtInFont)))).height();
}
}

class TestTextObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() keeps Qt Test from running the other slots, so none of them
        // runs without the folder.
        QVERIFY(m_folder.isValid());
    }

    void defaultFontByProjectHeight()
    {
        FakeProject project(200, 10);
        TextObject object(&project);
        QCOMPARE(object.fontFile(), QStringLiteral("Font_7x5.pcf"));
        QCOMPARE(object.fontSize(), heightOf(QStringLiteral("Font_7x5.pcf")));
        QCOMPARE(object.status(), Status::Ok);
        // A bitmap font has one size. A request for another is answered with false, and the size
        // of 7 stays.
        QVERIFY(!object.setFontSize(20));
        QCOMPARE(object.fontSize(), 7);
    }

    // As a load of the text gives: the project's default font, at the size the text has.
    void missingFontDrawsTheDefaultFont()
    {
        FakeProject project(200, 10);
        TextObject object(&project);
        object.setContent(QStringLiteral("AB"));
        // Kept so that the fallback below can be recognised: a missing font must bring back
        // exactly this id.
        const int defaultId = object.fontId();
        object.setFontFile(QStringLiteral("Font_16x10.pcf"));
        QCOMPARE(object.fontSize(), 16);
        QVERIFY(object.fontId() != defaultId);

        object.setFontFile(QStringLiteral("Nowhere.pcf"));
        QCOMPARE(object.status(), Status::NoFont);
        QCOMPARE(object.fontId(), defaultId);
        // Only the font drawn falls back to the default. The size stays at the 16 of the font
        // before it, and the missing file's name is kept so that it is not lost on saving.
        QCOMPARE(object.fontSize(), 16);
        QCOMPARE(object.fontFile(), QStringLiteral("Nowhere.pcf"));

        // Naming a font that exists must clear NoFont without any other call.
        object.setFontFile(QStringLiteral("Font_16x10.pcf"));
        QCOMPARE(object.status(), Status::Ok);
        QCOMPARE(object.fontSize(), 16);
    }

    void damagedFontInTheLibraryFolder()
    {
        QFile damaged(m_folder.filePath(QStringLiteral("Broken.ttf")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The file can be found but not loaded as a font. That gives DamagedFont and the id -1,
        // unlike a missing file, which gives NoFont and the default font's id.
        damaged.write("not a font");
        // Closing writes out the buffered bytes, so the object meets the damaged content and not
        // an empty file.
        damaged.close();

        FakeProject project(200, 10);
        project.setFontsDirectoryPath(m_folder.path());
        TextObject object(&project);
        object.setFontFile(QStringLiteral("Broken.ttf"));
        QCOMPARE(object.status(), Status::DamagedFont);
        QCOMPARE(object.fontId(), -1);
        QVERIFY(!object.fontFileValidation(QStringLiteral("Broken.ttf")));
        // Without a usable font the line spacing is bounded by the print area.
        const auto validator = object.lineSpacingValidator();
        // The project is 10 high, hence the range from -10 to 10.
        QCOMPARE(validator->bottom(), -10);
        QCOMPARE(validator->top(), 10);
    }

    void lineSpacingLimitFollowsFontAndSize()
    {
        FakeProject project(200, 32);
        TextObject object(&project);
        // Returns the limit when the validator runs from minus to plus the line spacing measured
        // here, and -1 when it does not. One number thus carries both the check and the value, and
        // each caller only tests that it is above 0.
        const auto limitNow = [&object] {
            const auto validator = object.lineSpacingValidator();
            QFont font = FontDataBase::instance()->getFont(object.fontId());
            // The measured font needs the same strategy and point size as the text, or the
            // expected line spacing would belong to another font.
            font.setStyleStrategy(QFont::NoAntialias);
            font.setPointSize(object.fontSize());
            const int expected = QFontMetrics(font).lineSpacing();
            return validator->top() == expected && validator->bottom() == -expected ? expected : -1;
        };
        const int bitmap = limitNow();
        QVERIFY(bitmap > 0);
        object.setFontFile(QStringLiteral("NotoSans-Regular.ttf"));
        QVERIFY(object.setFontSize(10));
        const int small = limitNow();
        QVERIFY(small > 0);
        QVERIFY(small != bitmap);
        QVERIFY(object.setFontSize(40));
        QVERIFY(limitNow() > small);
        QVERIFY(object.setFontSize(10));
        // Back at size 10 the limit must be the first one again, which fails if a limit worked out
        // for size 40 is still in use.
        QCOMPARE(limitNow(), small);
    }

    void outlineFontSizes()
    {
        FakeProject project(200, 32);
        TextObject fromBitmap(&project);
        fromBitmap.setFontFile(QStringLiteral("NotoSans-Regular.ttf"));
        // Changing from a bitmap to an outline font takes the project's height as the size, 32
        // here, and not the size of the bitmap font.
        QCOMPARE(fromBitmap.fontSize(), 32);
        QVERIFY(fromBitmap.setFontSize(20));
        QCOMPARE(fromBitmap.fontSize(), 20);

        FakeProject small(200, 10);
        TextObject fresh(&small);
        // A stored size of -1 leaves the choice to the object. With an outline font the load then
        // settles on the project's height, 10.
        QJsonObject json = withSubKey(fresh.toJson(), QStringLiteral("Text"), QStringLiteral("FontSize"), -1);
        json = withSubKey(json, QStringLiteral("Text"), QStringLiteral("FontName"), QStringLiteral("NotoSans-Regular.ttf"));
        QVERIFY(fresh.setProperties(json));
        QCOMPARE(fresh.fontSize(), 10);
    }

    void builtInFontValidates()
    {
        FakeProject project(200, 10);
        TextObject object(&project);
        QVERIFY(object.fontFileValidation(QStringLiteral("Font_32x24.pcf")));
        QVERIFY(!object.fontFileValidation(QStringLiteral("Nowhere.ttf")));
        // A name that leads out of the fonts folder is refused, although the same name without the
        // path is accepted above.
        QVERIFY(!object.fontFileValidation(QStringLiteral("../Font_32x24.pcf")));
    }

    void fontSizeValidatorByPrinter_data()
    {
        QTest::addColumn<PrinterTypes>("printer");
        QTest::addColumn<int>("top");

        // The lower limit is 4 for each of these printers; only the upper one depends on the type.
        // Unknown gets the smaller limit of 48.
        QTest::newRow("Merrin") << PrinterTypes::Merrin << 192;
        QTest::newRow("Halvar") << PrinterTypes::Halvar << 48;
        QTest::newRow("Unknown") << PrinterTypes::Unknown << 48;
    }

    void fontSizeValidatorByPrinter()
    {
        QFETCH(PrinterTypes, printer);
        QFETCH(int, top);

        FakeProject project(200, 10);
        project.setPrinterType(printer);
        TextObject object(&project);
        QCOMPARE(object.fontSizeValidator()->bottom(), 4);
        QCOMPARE(object.fontSizeValidator()->top(), top);
    }

    void stretch()
    {
        FakeProject project(200, 10);
        TextObject object(&project);
        // A percentage like 105 has no exact binary fraction, so this also shows that the value
        // comes back whole and not as 104.
        object.setFontStretch(105);
        QCOMPARE(object.fontStretch(), 105);
        QCOMPARE(object.toJson()[QStringLiteral("Text")][QStringLiteral("FontStretch")].toInt(), 105);
    }

    void jsonRoundTrip()
    {
        FakeProject project(200, 16);
        TextObject source(&project);
        source.setUID(3);
        // Each setting gets a value of its own, and the content holds a line break, so a key that
        // is not saved or not read shows up when the two JSON objects are compared.
        source.setContent(QStringLiteral("LOT 42\nA"));
        source.setFontFile(QStringLiteral("NotoSans-Regular.ttf"));
        source.setFontSize(14);
        source.setFontStretch(90);
        source.setFontBold(true);
        source.setLineSpacing(-2);
        source.setLetterSpacing(3);
        source.setRowMultiply(2);
        source.setLinkedTo(9);
        source.addTag(QStringLiteral("batch"));

        TextObject copy(&project);
        QVERIFY(copy.setProperties(source.toJson()));
        QCOMPARE(copy.status(), Status::Ok);
        QCOMPARE(copy.toJson(), source.toJson());
        // A text without a variable engine writes no VariableType key at all.
        // variableTypeNoneWithoutEngine() shows what happens when the key is there with "None".
        QVERIFY(!source.toJson()[QStringLiteral("Text")].toObject().contains(QStringLiteral("VariableType")));
    }

    // One key spoiled at a time: false, DataCorruption, the others applied.
    void refusedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");

        QTest::newRow("FontStretch missing gives 100") << "FontStretch" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("FontSize not whole") << "FontSize" << QJsonValue(12.5);
        QTest::newRow("Content as number") << "Content" << QJsonValue(5);
        QTest::newRow("IsFontBold as text") << "IsFontBold" << QJsonValue(QStringLiteral("true"));
        QTest::newRow("Script missing") << "Script" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("Tags missing") << "Tags" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("Tags with an empty text") << "Tags" << QJsonValue(QJsonArray{"a", "", 4, "a"});
        QTest::newRow("VariableType unknown") << "VariableType" << QJsonValue(QStringLiteral("Clock"));
    }

    void refusedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);

        FakeProject project(200, 10);
        TextObject source(&project);
        source.setContent(QStringLiteral("kept"));
        source.setLetterSpacing(4);
        source.setFontStretch(110);
        QJsonObject json = withSubKey(source.toJson(), QStringLiteral("Text"), key, value);

        // The values are loaded into a new object, so a letter spacing of 4 can only have come
        // from the JSON with the spoiled key.
        TextObject object(&project);
        QVERIFY(!object.setProperties(json));
        QCOMPARE(object.status(), Status::DataCorruption);
        QCOMPARE(object.letterSpacing(), 4);
        if (key != QLatin1String("Content"))
            QCOMPARE(object.content(), QStringLiteral("kept"));
        // A stretch that cannot be read falls back to 100. In the other rows the stored 110 must
        // have been applied.
        QCOMPARE(object.fontStretch(), key == QLatin1String("FontStretch") ? 100 : 110);
        // From "a", an empty text, the number 4 and a second "a" only one "a" is left. When the
        // key is missing the list is empty.
        if (key == QLatin1String("Tags"))
            QCOMPARE(object.tags(), value.isArray() ? QList<QString>{"a"} : QList<QString>{});
    }

    void variableTypeNoneWithoutEngine()
    {
        FakeProject project(200, 10);
        TextObject object(&project);
        // The key with "None" is refused as an InternalError, not as DataCorruption, and leaves
        // the object without an engine.
        QVERIFY(!object.setProperties(withSubKey(object.toJson(), QStringLiteral("Text"), QStringLiteral("VariableType"), QStringLiteral("None"))));
        QCOMPARE(object.status(), Status::InternalError);
        QCOMPARE(object.variableType(), ObjectInterface::PrintoutsObjectVariableType::None);
        QVERIFY(object.variableEngine() == nullptr);
    }

    void contentStatuses_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("after");

        QTest::newRow("too long is cleared") << Status::TextDataTooLong << Status::Ok;
        QTest::newRow("no content is cleared") << Status::NoContent << Status::Ok;
        QTest::newRow("missing glyphs is cleared") << Status::MissingGlyphs << Status::Ok;
        QTest::newRow("no font stays") << Status::NoFont << Status::NoFont;
    }

    // What drawing found goes with a new content; what the font file gives stays.
    void contentStatuses()
    {
        QFETCH(Status, before);
        QFETCH(Status, after);

        FakeProject project(200, 10);
        TextObject object(&project);
        // NoFont has to come from a font file that is really missing, since this row checks that
        // setContent() leaves the font's own finding alone.
        if (before == Status::NoFont)
            object.setFontFile(QStringLiteral("Nowhere.pcf"));
        else
            object.setStatus(before);
        QCOMPARE(object.status(), before);
        object.setContent(QStringLiteral("new"));
        QCOMPARE(object.status(), after);
    }

    void validate_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("letterSpacing");
        QTest::addColumn<int>("stretch");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QList<Parameter>>("invalid");

        QTest::newRow("valid") << "LOT" << 0 << 100 << "Font_7x5.pcf" << QList<Parameter>{};
        // A text may have 1000 characters; this is the first length that is refused.
        QTest::newRow("1001 characters") << QString(1001, QLatin1Char('x')) << 0 << 100 << "Font_7x5.pcf"
                                         << QList<Parameter>{Parameter::Content};
        QTest::newRow("empty content") << "" << 0 << 100 << "Font_7x5.pcf" << QList<Parameter>{Parameter::Content};
        QTest::newRow("letter spacing and stretch") << "LOT" << 1001 << 121 << "Font_7x5.pcf"
                                                    << QList<Parameter>{Parameter::LetterSpacing, Parameter::FontStretch};
        QTest::newRow("missing font") << "LOT" << 0 << 100 << "Nowhere.pcf" << QList<Parameter>{Parameter::FontFile};
    }

    void validate()
    {
        QFETCH(QString, content);
        QFETCH(int, letterSpacing);
        QFETCH(int, stretch);
        QFETCH(QString, font);
        QFETCH(QList<Parameter>, invalid);

        FakeProject project(200, 10);
        TextObject object(&project);
        object.setContent(content);
        object.setLetterSpacing(letterSpacing);
        object.setFontStretch(stretch);
        object.setFontFile(font);

        // The lists are compared in order, so LetterSpacing has to be reported before FontStretch.
        QCOMPARE(object.validate(), invalid);
        // A missing font file has its own status; other unacceptable values give ValidationError.
        if (invalid.contains(Parameter::FontFile))
            QCOMPARE(object.status(), Status::NoFont);
        else
            QCOMPARE(object.status(), invalid.isEmpty() ? Status::Ok : Status::ValidationError);
    }

    void tags()
    {
        FakeProject project(200, 10);
        TextObject object(&project);
        QVERIFY(object.addTag(QStringLiteral("a")));
        QVERIFY(!object.addTag(QStringLiteral("a")));
        // Tags differ by case: "A" is added beside "a", and removing "a" leaves it there.
        QVERIFY(object.addTag(QStringLiteral("A")));
        QVERIFY(object.removeTag(QStringLiteral("a")));
        QVERIFY(!object.removeTag(QStringLiteral("a")));
        QCOMPARE(object.tags(), QList<QString>{QStringLiteral("A")});
    }

    void bufferRecords()
    {
        FakeProject project(200, 10);
        project.setNumberOfBuffers(4);
        TextObject object(&project);
        // Each buffer has its own record, which starts at size 1 x 1 and marked as changed.
        for (int buffer = 0; buffer < 4; ++buffer) {
            project.setCurrentBuffer(buffer);
            QCOMPARE(object.objectSize(), (std::pair{1, 1}));
            QVERIFY(object.isContentChanged());
        }
        project.setCurrentBuffer(2);
        object.setObjectSize({30, 7});
        // Clears the mark of the current buffer, number 2. The size set just before belongs to
        // that buffer too, so buffer 1 below still has 1 x 1.
        object.renderedContent();
        QCOMPARE(object.objectSize(), (std::pair{30, 7}));
        QVERIFY(!object.isContentChanged());
        project.setCurrentBuffer(1);
        QCOMPARE(object.objectSize(), (std::pair{1, 1}));

        // Unlike setObjectSize(), this reaches beyond the current buffer: it is called with buffer
        // 1 and seen with buffer 3, where the mark is gone as well.
        object.initializeObjectSize({5, 6});
        project.setCurrentBuffer(3);
        QCOMPARE(object.objectSize(), (std::pair{5, 6}));
        QVERIFY(!object.isContentChanged());
    }

    void refreshWithoutEngineOrScript()
    {
        FakeProject project(200, 10);
        TextObject object(&project);
        object.setContent(QStringLiteral("own"));
        // With neither an engine nor a script there is nothing to refresh from. The call returns
        // false, and the text's own content stays the one to draw.
        QVERIFY(!object.refreshContent());
        QVERIFY(object.refreshedContent().isEmpty());
        QVERIFY(!object.drawsRefreshedContent());
    }

    void refreshThroughAScript_data()
    {
        QTest::addColumn<ProjectMode>("mode");
        QTest::addColumn<Status>("after");
        QTest::addColumn<bool>("marked");

        // In the editor new content clears the content status and marks no buffer. In the printer
        // the status is left alone and the buffer is marked for drawing.
        QTest::newRow("editor clears the content status") << ProjectMode::Editor << Status::Ok << false;
        QTest::newRow("printer marks the buffers") << ProjectMode::Printer << Status::NoContent << true;
    }

    void refreshThroughAScript()
    {
        QFETCH(ProjectMode, mode);
        QFETCH(Status, after);
        QFETCH(bool, marked);

        const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
        // Without PHP the test fails with this message; it is not skipped.
        QVERIFY2(!php.isEmpty(), "the PHP command-line interpreter (Debian package php-cli) is not installed");
        const ScriptTimeLimit scriptTime;
        QTemporaryDir scripts;
        QFile script(scripts.filePath(QStringLiteral("upper.php")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script gets the text as its first argument and the path of the file to write its
        // result to as its second.
        script.write("<?php file_put_contents($argv[2], strtoupper($argv[1]));");
        script.close();
        // The folder is set through a temporary manager, so the setting has to outlive that object
        // for the text created below to find the script.
        ProjectManager().setScriptsFilesDirectoryPath(scripts.path());

        FakeProject project(200, 10);
        project.setMode(mode);
        project.setPhpInterpreterPath(php);
        project.setTmpPath(scripts.path());
        TextObject object(&project);
        object.setContent(QStringLiteral("lot 7"));
        object.setScript(QStringLiteral("upper.php"));
        // A new text starts marked as changed. The mark is cleared first, so that the one checked
        // below can only come from refreshContent().
        object.renderedContent();
        object.setStatus(Status::NoContent);

        QVERIFY(object.refreshContent());
        QCOMPARE(object.refreshedContent(), QStringLiteral("LOT 7"));
        QVERIFY(object.drawsRefreshedContent());
        QCOMPARE(object.status(), after);
        QCOMPARE(object.isContentChanged(), marked);

        object.renderedContent();
        // The script gives "LOT 7" again. An unchanged result makes refreshContent() return false
        // and sets no mark, so the same text is not drawn twice.
        QVERIFY(!object.refreshContent());
        QVERIFY(!object.isContentChanged());
    }

private:
    // Holds the damaged font file. The folder is deleted together with the test object, after the
    // last slot has run.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestTextObject)
#include "tst_textobject.moc"
