/*
 * Compares ObjectNameRule::allows with the regular expression objectNameRegex. A fixed table ties
 * both to verdicts written out by hand; the two sweeps after it only ask that both agree, one over
 * single characters and one over seeded random names. The limit of 100 counts characters and not
 * UTF-16 units, which is why surrogate pairs and their halves appear throughout.
 */
#include "interfaces/libraryconstants.h"
#include "objects/objectnamerule.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

// The quick verdict against the name pattern itself, which defines it.
class TestObjectNameRule : public QObject
{
    Q_OBJECT

    static bool patternAllows(const QString& name)
    {
        // Anchoring makes the pattern cover the whole name, so that a matching part is not enough.
        // The expression is static because the sweeps call this more than 100,000 times.
        static const QRegularExpression rule(QRegularExpression::anchoredPattern(objectNameRegex));
        return rule.match(name).hasMatch();
    }

    static QString pairs(int count)
    {
        // U+1F600 lies beyond U+FFFF, so each repetition is one character but two units:
        // pairs(100) is 200 units long.
        return QString::fromUcs4(U"\U0001F600").repeated(count);
    }

private slots:
    void agreesWithThePattern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        // The two halves of U+1F600. They form a character only with the high one directly before
        // the low one.
        const QString high(QChar(0xD83D));
        const QString low(QChar(0xDE00));
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("one character") << QStringLiteral("T") << true;
        QTest::newRow("100 characters") << QString(100, u'n') << true;
        QTest::newRow("101 characters") << QString(101, u'n') << false;
        QTest::newRow("30,000 characters") << QString(30000, u'n') << false;
        QTest::newRow("one surrogate pair") << pairs(1) << true;
        QTest::newRow("99 characters and a pair") << QString(99, u'n') + pairs(1) << true;
        QTest::newRow("100 characters and a pair") << QString(100, u'n') + pairs(1) << false;
        // 200 units are allowed here while 101 plain letters are not, so the number of units alone
        // cannot settle names of 101 to 200 units.
        QTest::newRow("100 pairs") << pairs(100) << true;
        QTest::newRow("101 pairs") << pairs(101) << false;
        QTest::newRow("99 pairs and a high surrogate") << pairs(99) + high << false;
        QTest::newRow("a lone high surrogate") << high << false;
        QTest::newRow("a lone low surrogate") << low << false;
        QTest::newRow("low before high") << low + high << false;
        QTest::newRow("high surrogate then a letter") << high + QStringLiteral("a") << false;
        QTest::newRow("line feed") << QStringLiteral("a\nb") << false;
        // The last position needs a row of its own, because a plain $ in a pattern also matches
        // just before a final line feed.
        QTest::newRow("line feed at the end") << QStringLiteral("a\n") << false;
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << true;
        QTest::newRow("carriage return and line feed") << QStringLiteral("a\r\nb") << false;
        QTest::newRow("next line U+0085") << QStringLiteral("a\u0085b") << true;
        QTest::newRow("line separator U+2028") << QStringLiteral("a\u2028b") << true;
        QTest::newRow("paragraph separator U+2029") << QStringLiteral("a\u2029b") << true;
        QTest::newRow("vertical tab and form feed") << QStringLiteral("a\v\fb") << true;
        QTest::newRow("NUL") << QString(QChar(0)) << true;
        QTest::newRow("byte order mark") << QStringLiteral("\ufeff") << true;
    }

    void agreesWithThePattern()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        QCOMPARE(patternAllows(name), allowed);
        QCOMPARE(ObjectNameRule::allows(name), allowed);
    }

    // Each UTF-16 unit alone and at the end of a name of 99 characters, and characters beyond
    // U+FFFF, so that no character the pattern treats apart is missed.
    void everyCharacter()
    {
        // Up to U+FFFF each code is tried. Beyond it only one in 251 is, about 4200 characters
        // instead of more than a million.
        for (char32_t code = 0; code <= 0x10FFFF; code += code < 0x10000 ? 1 : 251) {
            // Codes from U+D800 to U+DFFF become lone surrogates here, which both sides must
            // refuse.
            const QString character = code < 0x10000
                ? QString(QChar(char16_t(code)))
                : QString(QChar(QChar::highSurrogate(code))) + QChar(QChar::lowSurrogate(code));
            // The second name is 99 + 1 = 100 characters long, exactly the limit, so a character
            // counted as two would be noticed.
            for (const QString& name : {character, QString(99, u'n') + character}) {
                QVERIFY2(ObjectNameRule::allows(name) == patternAllows(name),
                         qPrintable(QStringLiteral("U+%1").arg(quint32(code), 4, 16, QLatin1Char('0'))));
            }
        }
    }

    // Names about as long as the limit, mixing pairs, lone surrogates and line ends.
    void seededNames()
    {
        static const QStringList pieces{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("\n"),
                                        QStringLiteral("\r"), QStringLiteral("\u2028"), QStringLiteral("\u0085"),
                                        QString(QChar(0)), QStringLiteral("\ufffd"), pairs(1),
                                        QString(QChar(0xD83D)), QString(QChar(0xDE00))};
        // The fixed seed makes a failing round come back on the next run.
        QRandomGenerator random(48);
        for (int round = 0; round < 4000; ++round) {
            // The upper bound of bounded is exclusive: even rounds start with 96 to 101 units,
            // close to the limit, odd ones with 0 to 101. Three pairs at most are added, so a name
            // ends at 107 units or fewer.
            QString name(round % 2 == 0 ? random.bounded(96, 102) : random.bounded(0, 102), u'x');
            const int changes = random.bounded(0, 4);
            // A piece may land at either end or inside a pair put in earlier, which splits that
            // pair into lone halves.
            for (int i = 0; i < changes; ++i)
                name.insert(random.bounded(int(name.size()) + 1), pieces.at(random.bounded(int(pieces.size()))));
            QVERIFY2(ObjectNameRule::allows(name) == patternAllows(name),
                     qPrintable(QStringLiteral("round %1, %2 units").arg(round).arg(name.size())));
        }
    }
};

QTEST_APPLESS_MAIN(TestObjectNameRule)
#include "tst_objectnamerule.moc"
