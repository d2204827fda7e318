#include "objects/namespattern.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

// The shared-beginnings pattern against the plain alternation it replaces, on seeded names.
class TestNamesPattern : public QObject
{
    Q_OBJECT

    static QString plainPattern(const QStringList& names)
    {
        QStringList escaped;
        for (const QString& name : names)
            escaped.append(QRegularExpression::escape(name) + QLatin1Char('$'));
        return QStringLiteral("(?:") + escaped.join(QLatin1Char('|')) + QLatin1Char(')');
    }

    // Short names over few characters, so that many share beginnings and some are each other's
    // beginnings; with regular-expression characters (also those of character classes), a newline,
    // spaces and a surrogate pair.
    static QString randomName(QRandomGenerator& random)
    {
        static const QStringList alphabet{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"),
                                          QStringLiteral(" "), QStringLiteral("."), QStringLiteral("("),
                                          QStringLiteral("$"), QStringLiteral("\\"), QStringLiteral("\n"),
                                          QStringLiteral("ä"), QString::fromUcs4(U"\U0001F600"),
                                          QStringLiteral("]"), QStringLiteral("-"), QStringLiteral("^"),
                                          QStringLiteral("[")};
        QString name;
        const int length = random.bounded(0, 6);
        for (int i = 0; i < length; ++i)
            name += alphabet.at(random.bounded(int(alphabet.size())));
        return name;
    }

private slots:
    void agreesWithThePlainAlternation_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("names");
        QTest::newRow("one name") << 1u << 1;
        QTest::newRow("a few names") << 2u << 5;
        QTest::newRow("many alike") << 3u << 200;
        QTest::newRow("many alike, other seed") << 4u << 400;
    }

    void agreesWithThePlainAlternation()
    {
        QFETCH(quint32, seed);
        QFETCH(int, names);
        QRandomGenerator random(seed);
        QStringList taken;
        for (int i = 0; i < names; ++i)
            taken.append(randomName(random));

        const QRegularExpression plain(QStringLiteral("^(?!%1).*$").arg(plainPattern(taken)),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression shared(QStringLiteral("^(?!%1).*$").arg(NamesPattern::matchingAny(taken)),
                                        QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(plain.isValid(), qPrintable(plain.errorString()));
        QVERIFY2(shared.isValid(), qPrintable(shared.errorString()));

        QStringList subjects = taken;
        for (int i = 0; i < 2000; ++i)
            subjects.append(randomName(random));
        for (const QString& name : taken)
            subjects << name + QLatin1Char('\n') << name + QLatin1Char('a') << name.chopped(name.isEmpty() ? 0 : 1);
        for (const QString& subject : subjects)
            QCOMPARE(shared.match(subject).hasMatch(), plain.match(subject).hasMatch());
    }

    // Project-like names share their beginnings and their numbers' digits, and the pattern is much
    // shorter for it.
    void sharesBeginnings()
    {
        QStringList names;
        for (int i = 1; i <= 500; ++i)
            names.append(QStringLiteral("Text %1").arg(i));
        const QString shared = NamesPattern::matchingAny(names);
        QVERIFY2(shared.size() * 20 < plainPattern(names).size(), qPrintable(shared));
        const QRegularExpression taken(QStringLiteral("^(?:%1)").arg(shared));
        QVERIFY(taken.match(QStringLiteral("Text 1")).hasMatch());
        QVERIFY(taken.match(QStringLiteral("Text 500")).hasMatch());
        QVERIFY(!taken.match(QStringLiteral("Text 501")).hasMatch());
        QVERIFY(!taken.match(QStringLiteral("Text ")).hasMatch());
    }

    // Names as long as a file may hold: built on a small stack, and still exact.
    void longNamesAreSafe()
    {
        const QString longName(30000, QLatin1Char('x'));
        const QStringList names{longName, longName.left(29999) + QLatin1Char('y'), QStringLiteral("x")};
        QString pattern;
        QThread* builder = QThread::create([&] { pattern = NamesPattern::matchingAny(names); });
        builder->setStackSize(256 * 1024);
        builder->start();
        QVERIFY(builder->wait(QDeadlineTimer(60000)));
        delete builder;
        const QRegularExpression taken(QStringLiteral("^(?:%1)").arg(pattern));
        QVERIFY2(taken.isValid(), qPrintable(taken.errorString()));
        QVERIFY(taken.match(longName).hasMatch());
        QVERIFY(taken.match(QStringLiteral("x")).hasMatch());
        QVERIFY(!taken.match(longName.left(20000)).hasMatch());
    }

    void lonePartOfASurrogatePairKeepsThePlainMeaning()
    {
        const QStringList names{QString(QChar(0xD83D)) + QStringLiteral("a"), QStringLiteral("ab")};
        const QString shared = NamesPattern::matchingAny(names);
        const QRegularExpression plain(QStringLiteral("^(?:%1)").arg(plainPattern(names)));
        const QRegularExpression sharedExpression(QStringLiteral("^(?:%1)").arg(shared));
        QCOMPARE(sharedExpression.isValid(), plain.isValid());
        QCOMPARE(sharedExpression.match(QStringLiteral("ab")).hasMatch(),
                 plain.match(QStringLiteral("ab")).hasMatch());
    }
};

QTEST_APPLESS_MAIN(TestNamesPattern)
#include "tst_namespattern.moc"
