/*
 * Checks the wrapper that shows a text object as properties, along with the inner wrapper for the
 * object's variable. Each test wraps the object of a TextProject, then either edits a property and
 * looks in the library, or changes the library and looks at the properties. Edits go into the
 * library at once and are reported by the outer wrapper, even when they are made on the inner one.
 * Enabled flags and values changed in the library show after reloadProperties, and file validity
 * after applyValidation.
 */
#include "counterinterfacewrapper.h"
#include "textfileinterfacewrapper.h"
#include "textobjectinterfacewrapper.h"

#include "interfaces/textfileinterface.h"
#include "interfaces/textobjectinterface.h"
#include "interfaces/variablecontentinterface.h"
#include "support/objectwrappers.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;
using Parameter = ObjectInterface::ObjectParameters;

namespace {

struct TextProject : OneObjectProject<TextObjectInterface>
{
    // Without an argument the object has no variable; tests of the inner wrapper pass the kind
    // they need.
    explicit TextProject(Variable variable = Variable::None)
        : OneObjectProject(Kind::Text, variable)
        , text(typed)
    {
    }
    // Copied from the base's typed pointer, which is ready because a base is built before the
    // members.
    TextObjectInterface* text;
};

// True only if the whole content was taken. A failed write returns -1, which does not match the
// size either.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

Q_DECLARE_METATYPE(Variable)

class TestTextObjectWrapper : public QObject
{
    Q_OBJECT

private slots:
    void fontSizeIsForScalableFonts_data()
    {
        QTest::addColumn<QString>("fontFile");
        QTest::addColumn<bool>("sizeEnabled");
        // The end of the name decides, in upper or lower case. The last two rows have "pcf"
        // elsewhere in the name or followed by another letter, so a plain search for it would fail
        // them.
        QTest::newRow("pcf bitmap") << "Font_32x24.pcf" << false;
        QTest::newRow("bdf bitmap") << "Font_7x5.bdf" << false;
        QTest::newRow("upper case PCF") << "FONT_16X10.PCF" << false;
        QTest::newRow("mixed case Bdf") << "Small.Bdf" << false;
        QTest::newRow("outline ttf") << "NotoSans-Regular.ttf" << true;
        QTest::newRow("pcf not at the end") << "Font.pcf.ttf" << true;
        QTest::newRow("pcf with more letters") << "Font.pcfx" << true;
    }

    void fontSizeIsForScalableFonts()
    {
        QFETCH(QString, fontFile);
        QFETCH(bool, sizeEnabled);
        TextProject project;
        project.text->setFontFile(fontFile);
        // The font is set before wrapping, so the flag has to be right from construction, without
        // a reload.
        TextObjectInterfaceWrapper wrapper(project.object);
        QCOMPARE(wrapper.fontFile()->value(), fontFile);
        QCOMPARE(wrapper.fontSize()->isEnabled(), sizeEnabled);
        // A bitmap font switches off the size only; the stretch stays open in every row.
        QVERIFY(wrapper.fontStretch()->isEnabled());
    }

    void fontSizeFollowsANewFontAtTheNextReload()
    {
        TextProject project;
        project.text->setFontFile(QStringLiteral("NotoSans-Regular.ttf"));
        TextObjectInterfaceWrapper wrapper(project.object);
        QVERIFY(wrapper.fontSize()->isEnabled());

        wrapper.fontFile()->setValue(QStringLiteral("Font_32x24.pcf"), true);
        // The library has the new font already, while the size flag still belongs to the old one
        // until the reload.
        QCOMPARE(project.text->fontFile(), QStringLiteral("Font_32x24.pcf"));
        QVERIFY(wrapper.fontSize()->isEnabled());

        wrapper.reloadProperties();
        QVERIFY(!wrapper.fontSize()->isEnabled());
        QVERIFY(wrapper.fontStretch()->isEnabled());
    }

    void limitsAndPatternComeFromTheLibrary()
    {
        TextProject project;
        project.text->setFontFile(QStringLiteral("NotoSans-Regular.ttf"));
        TextObjectInterfaceWrapper wrapper(project.object);
        TextObjectInterface* text = project.text;

        // Takes over the validator the library hands out and frees it on return. Comparing with
        // the library instead of fixed numbers keeps the test right when a range changes there.
        const auto sameLimits = [](IntObjectProperty* property, std::unique_ptr<QIntValidator> validator) {
            return property->min() == validator->bottom() && property->max() == validator->top();
        };
        QVERIFY(sameLimits(wrapper.fontSize(), text->fontSizeValidator()));
        QVERIFY(sameLimits(wrapper.fontStretch(), text->fontStretchValidator()));
        QVERIFY(sameLimits(wrapper.lineSpacing(), text->lineSpacingValidator()));
        QVERIFY(sameLimits(wrapper.letterSpacing(), text->letterSpacingValidator()));
        QVERIFY(sameLimits(wrapper.rowMultiply(), text->rowMultiplyValidator()));
        // A link target has no range of its own, so negative numbers such as the -12345 written in
        // the next test must fit.
        QCOMPARE(wrapper.linkedTo()->min(), std::numeric_limits<int>::min());
        QCOMPARE(wrapper.linkedTo()->max(), std::numeric_limits<int>::max());
        // Compares the pattern text only; options set on the expressions are not covered.
        QCOMPARE(wrapper.content()->regex().pattern(), text->contentValidator()->regularExpression().pattern());
    }

    void ownEditsReachTheLibraryAsTheWrappersNotices()
    {
        TextProject project;
        // An outline font keeps the size enabled for the edit below.
        project.text->setFontFile(QStringLiteral("NotoSans-Regular.ttf"));
        TextObjectInterfaceWrapper wrapper(project.object);
        NoticeLog notices(wrapper);

        wrapper.content()->setValue(QStringLiteral("Hello"), true);
        // Written relative to the value held, so that the write is a real change: an equal value
        // would give no notices.
        wrapper.fontSize()->setValue(wrapper.fontSize()->value() + 2, true);
        wrapper.isFontBold()->setValue(!wrapper.isFontBold()->value(), true);
        wrapper.linkedTo()->setValue(-12345, true);

        QCOMPARE(project.text->content(), QStringLiteral("Hello"));
        QCOMPARE(project.text->fontSize(), wrapper.fontSize()->value());
        QCOMPARE(project.text->isFontBold(), wrapper.isFontBold()->value());
        QCOMPARE(project.text->linkedTo(), -12345);
        // Four edits give four pairs. The order within the log also shows that each announcement
        // comes before its change, and that one edit is finished before the next begins.
        QCOMPARE(notices.log, QStringList({"about", "changed", "about", "changed", "about", "changed", "about", "changed"}));
    }

    void variableEditsAreTheWrappersNotices()
    {
        TextProject project(Variable::Counter);
        TextObjectInterfaceWrapper wrapper(project.object);
        auto* counter = qobject_cast<CounterInterfaceWrapper*>(wrapper.variableContentInterfaceWrapper());
        QVERIFY(counter);
        // The log listens to the outer wrapper, while the edit below is made on the inner one, so
        // its entries show that notices are passed on.
        NoticeLog notices(wrapper);

        counter->reversedSectionSequence()->setValue(!counter->reversedSectionSequence()->value(), true);
        QCOMPARE(notices.log, QStringList({"about", "changed"}));

        // A write that is not the user's changes the object without an announcement.
        NoticeLog quiet(wrapper);
        counter->reversedSectionSequence()->setValue(!counter->reversedSectionSequence()->value(), false);
        // This second log was made after the first edit, so it holds nothing but the quiet write.
        QCOMPARE(quiet.log, QStringList({"changed"}));
    }

    void reloadReachesTheVariableWrapper()
    {
        TextProject project(Variable::TextFile);
        TextObjectInterfaceWrapper wrapper(project.object);
        auto* textFile = qobject_cast<TextFileInterfaceWrapper*>(wrapper.variableContentInterfaceWrapper());
        QVERIFY(textFile);
        auto* engine = dynamic_cast<TextFileInterface*>(project.text->variableEngine());
        QVERIFY(engine);

        // Set directly in the engine, past the wrapper, which goes on showing what it read at
        // construction.
        engine->setFilename(QStringLiteral("names.txt"));
        // The spies come after the direct change, so they record the reload alone.
        QSignalSpy changed(&wrapper, &ObjectInterfaceWrapper::propertyChanged);
        QSignalSpy shown(textFile->filename(), &ObjectProperty::valueChanged);
        QCOMPARE(textFile->filename()->value(), QString()); // last read

        // Showing what the library holds is no edit.
        wrapper.reloadProperties();
        // Reloading the outer wrapper is enough: it refreshes the inner one too.
        QCOMPARE(textFile->filename()->value(), QStringLiteral("names.txt"));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(changed.count(), 0);
    }

    void fileFlagsFollowValidation()
    {
        // Declared before the project, so the folder is deleted only after the project is gone.
        QTemporaryDir scripts;
        QVERIFY(writeFile(scripts.filePath(QStringLiteral("upper.php")), "<?php\n"));
        TextProject project;
        project.manager.setScriptsFilesDirectoryPath(scripts.path());
        TextObjectInterfaceWrapper wrapper(project.object);
        QSignalSpy fontValidity(wrapper.fontFile(), &FileObjectProperty::isValidChanged);
        QSignalSpy scriptValidity(wrapper.script(), &FileObjectProperty::isValidChanged);

        wrapper.fontFile()->setValue(QStringLiteral("Missing.ttf"), true);
        wrapper.script()->setValue(QStringLiteral("missing.php"), true);
        // This wrapper runs the validation itself and returns the invalid parameters, so the test
        // can hold the flags against the list they come from.
        QList<Parameter> invalid = wrapper.applyValidation();
        QVERIFY(invalid.contains(Parameter::FontFile));
        QVERIFY(invalid.contains(Parameter::Script));
        QVERIFY(!wrapper.fontFile()->isValid());
        QVERIFY(!wrapper.script()->isValid());
        QCOMPARE(fontValidity.count(), 0); // they start invalid
        QCOMPARE(scriptValidity.count(), 0);

        wrapper.fontFile()->setValue(QStringLiteral("NotoSans-Regular.ttf"), true);
        wrapper.script()->setValue(QStringLiteral("upper.php"), true);
        invalid = wrapper.applyValidation();
        QVERIFY(!invalid.contains(Parameter::FontFile));
        QVERIFY(!invalid.contains(Parameter::Script));
        QVERIFY(wrapper.fontFile()->isValid());
        QVERIFY(wrapper.script()->isValid());
        // Each flag went from false to true once.
        QCOMPARE(fontValidity.count(), 1);
        QCOMPARE(scriptValidity.count(), 1);

        // Only the script goes bad: the font's flag stays and says nothing.
        wrapper.script()->setValue(QStringLiteral("upper.txt"), true);
        // The folder holds upper.php but no upper.txt, so the script cannot be valid.
        invalid = wrapper.applyValidation();
        QVERIFY(invalid.contains(Parameter::Script));
        QVERIFY(wrapper.fontFile()->isValid());
        QVERIFY(!wrapper.script()->isValid());
        QCOMPARE(fontValidity.count(), 1);
        // The second change is the way back from true to false.
        QCOMPARE(scriptValidity.count(), 2);
    }

    void validationReachesTheVariableWrapper()
    {
        QTemporaryDir textFiles;
        QVERIFY(writeFile(textFiles.filePath(QStringLiteral("names.txt")), "Ada\nBob\n"));
        TextProject project(Variable::TextFile);
        project.manager.setTextFilesDirectoryPath(textFiles.path());
        project.text->setFontFile(QStringLiteral("NotoSans-Regular.ttf"));
        TextObjectInterfaceWrapper wrapper(project.object);
        auto* textFile = qobject_cast<TextFileInterfaceWrapper*>(wrapper.variableContentInterfaceWrapper());
        QVERIFY(textFile);

        // No file name has been set yet, so the engine's own parameter turns up in the outer
        // wrapper's list.
        QVERIFY(wrapper.applyValidation().contains(Parameter::Filename));
        QVERIFY(!textFile->filename()->isValid());
        QVERIFY(textFile->globalObjectName()->isValid());
        // One call sets the flags of both wrappers: the font is fine while the text file is not.
        QVERIFY(wrapper.fontFile()->isValid());

        textFile->filename()->setValue(QStringLiteral("names.txt"), true);
        // Validation looks at the engine, which has had the name since the write, so no reload is
        // needed in between.
        QVERIFY(!wrapper.applyValidation().contains(Parameter::Filename));
        QVERIFY(textFile->filename()->isValid());
    }
};

QTEST_MAIN(TestTextObjectWrapper)
#include "tst_textobjectwrapper.moc"
