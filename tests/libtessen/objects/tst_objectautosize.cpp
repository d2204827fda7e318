/*
 * Checks the conversion between autosize texts and option values in both directions. Each table
 * row gives a text, the option it must produce and whether the text counts as valid.
 */
#include "objects/objectautosize.h"

#include <QTest>

using Option = ObjectInterface::AutosizeOption;

class TestObjectAutosize : public QObject
{
    Q_OBJECT

private slots:
    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Option>("option");
        QTest::addColumn<bool>("valid");

        QTest::newRow("WithoutScaling") << "WithoutScaling" << Option::WithoutScaling << true;
        QTest::newRow("FitFrameToContent") << "FitFrameToContent" << Option::FitFrameToContent << true;
        QTest::newRow("FitContentToFrame") << "FitContentToFrame" << Option::FitContentToFrame << true;
        QTest::newRow("empty falls back") << "" << Option::FitFrameToContent << false;
        QTest::newRow("case matters") << "withoutscaling" << Option::FitFrameToContent << false;
    }

    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(Option, option);
        QFETCH(bool, valid);

        const ObjectAutosize autosize(text);
        QCOMPARE(autosize.option(), option);
        QCOMPARE(ObjectAutosize::isStringValid(text), valid);
        // Refused texts are left out, since the object then holds the fallback: "withoutscaling"
        // would come back as "FitFrameToContent".
        if (valid)
            QCOMPARE(autosize.toString(), text);
    }

    void outOfRangeHasNoText()
    {
        // The casts make values on either side of the named options. These give an empty text and
        // not the text of the fallback.
        QCOMPARE(ObjectAutosize(Option(3)).toString(), QString());
        QCOMPARE(ObjectAutosize(Option(-1)).toString(), QString());
    }
};

QTEST_GUILESS_MAIN(TestObjectAutosize)
#include "tst_objectautosize.moc"
