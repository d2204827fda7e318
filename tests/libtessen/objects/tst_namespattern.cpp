/*
 * Checks the pattern that NamesPattern::matchingAny builds from a list of names in two ways: its
 * exact text against a simple reference builder, and its matches against a plain alternation and
 * direct list lookups. The reference builder merges the names into a tree of characters, then
 * writes the pattern from the leaves back to the root, and falls back to the plain alternation for
 * broken surrogate pairs. Names come from seeded generators, so a failing row can be repeated.
 * Further tests cover the pattern's length, very long names on a small stack, and lone surrogates.
 */
#include "objects/namespattern.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <map>
#include <vector>

// The shared-beginnings pattern against the plain alternation it replaces, on seeded names.
class TestNamesPattern : public QObject
{
    Q_OBJECT

    // A name matching itself only: Qt escapes NUL as "\\0", which a digit after it turns into
    // another character.
    static QString literal(const QString& name)
    {
        // Only the runs between NULs go through Qt's escaping. The name a, NUL, 1 splits into "a"
        // and "1" and becomes a\x{0}1, where the braces keep the 1 out of the escape.
        QStringList runs = name.split(QChar(0));
        for (QString& run : runs)
            run = QRegularExpression::escape(run);
        return runs.join(QStringLiteral("\\x{0}"));
    }

    // Each name carries its own "$", or "a" would also match the start of "ab". The names a.b and
    // c give (?:a\.b$|c$). An empty list would give a group that matches everywhere, so callers
    // pass at least one name.
    static QString plainPattern(const QStringList& names)
    {
        QStringList escaped;
        for (const QString& name : names)
            escaped.append(literal(name) + QLatin1Char('$'));
        return QStringLiteral("(?:") + escaped.join(QLatin1Char('|')) + QLatin1Char(')');
    }

    // Short names over few characters, so that many share beginnings and some are each other's
    // beginnings; with regular-expression characters (also those of character classes), a newline,
    // NUL before digits, spaces and a surrogate pair.
    static QString randomName(QRandomGenerator& random)
    {
        static const QStringList alphabet{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("1"),
                                          QStringLiteral(" "), QStringLiteral("."), QStringLiteral("("),
                                          QStringLiteral("$"), QStringLiteral("\\"), QStringLiteral("\n"),
                                          QStringLiteral("ä"), QString::fromUcs4(U"\U0001F600"),
                                          QStringLiteral("]"), QStringLiteral("-"), QStringLiteral("^"),
                                          QStringLiteral("["), QString(QChar(0))};
        QString name;
        // The upper bound is exclusive, so a name has 0 to 5 entries of the alphabet, and the
        // empty name does occur.
        const int length = random.bounded(0, 6);
        for (int i = 0; i < length; ++i)
            name += alphabet.at(random.bounded(int(alphabet.size())));
        return name;
    }

    // The pattern as first built, with a map of one-character strings per node (and NUL written so
    // that a digit after it keeps its meaning): the definition of the pattern that the faster builder
    // must still return, character for character.
    static QString firstBuiltPattern(const QStringList& names)
    {
        struct Node
        {
            bool endsName = false;
            // The key is one character, with a surrogate pair kept whole as two units. The value
            // is an index into the node list, because a pointer would dangle when that vector
            // grows.
            std::map<QString, std::size_t> next;
        };
        for (const QString& name : names) {
            // A high unit followed by a low one is stepped over as a pair. Any other surrogate, in
            // any name, makes the whole list use the plain alternation, so the tree below sees
            // complete characters only.
            for (qsizetype i = 0; i < name.size(); ++i) {
                if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
                    ++i;
                else if (name.at(i).isSurrogate())
                    return plainPattern(names);
            }
        }
        std::vector<Node> nodes(1);
        for (const QString& name : names) {
            std::size_t node = 0;
            for (qsizetype i = 0; i < name.size(); ++i) {
                const qsizetype length = name.at(i).isHighSurrogate() ? 2 : 1;
                // An existing child keeps its index; a new one gets the current node count, which
                // is the index of the node appended next. For "ab" then "ac", a becomes 1 and b
                // becomes 2, then a is found again as 1 and c becomes 3.
                const std::size_t next = nodes[node].next.try_emplace(name.mid(i, length), nodes.size()).first->second;
                if (next == nodes.size())
                    nodes.emplace_back();
                node = next;
                i += length - 1;
            }
            // A repeated name only sets the same flag again, and the empty name sets it on the
            // root.
            nodes[node].endsName = true;
        }
        // Without any name the root is bare, and (?!) is a pattern that never matches. The empty
        // name alone passes this check and yields "$".
        if (nodes.front().next.empty() && !nodes.front().endsName)
            return QStringLiteral("(?!)");
        // Inside brackets, characters such as ], - and ^ need a backslash. ASCII letters and
        // digits must not get one, since a backslash gives many of them a special meaning, as in
        // \d.
        const auto classMember = [](const QString& character) {
            const QChar first = character.at(0);
            if (first.isNull())
                return QStringLiteral("\\x{0}");
            const bool plain = (first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')
                || (first >= u'0' && first <= u'9') || first == u'_';
            return plain ? character : QLatin1Char('\\') + character;
        };
        std::vector<QString> patterns(nodes.size());
        // A child is always appended after its parent, so going backwards finds every child's
        // pattern finished. This also avoids recursion, whose depth would grow with the longest
        // name.
        for (std::size_t index = nodes.size(); index-- > 0;) {
            QStringList alternatives;
            if (nodes[index].endsName)
                alternatives.append(QStringLiteral("$"));
            // Characters followed by the same remaining pattern share one class: "ab" and "cb"
            // both leave b$ and become [ac]b$. The map sorts the alternatives by that remainder,
            // so its order is part of the expected text.
            std::map<QString, QStringList> charactersByRest;
            for (const auto& [character, child] : nodes[index].next)
                charactersByRest[patterns[child]].append(character);
            for (const auto& [rest, characters] : charactersByRest) {
                QString choice = literal(characters.first());
                if (characters.size() > 1) {
                    choice = QStringLiteral("[");
                    for (const QString& character : characters)
                        choice += classMember(character);
                    choice += QLatin1Char(']');
                }
                alternatives.append(choice + rest);
            }
            // Several alternatives need the group so that "|" does not reach past the preceding
            // character: "a" and "ab" give a(?:$|b$). The list is never empty here, as every node
            // ends a name or has a child.
            patterns[index] = alternatives.size() == 1
                ? alternatives.first()
                : QStringLiteral("(?:") + alternatives.join(QLatin1Char('|')) + QLatin1Char(')');
        }
        return patterns.front();
    }

    // Characters that test the order of the alternatives and of class members: UTF-16 order puts
    // surrogate pairs (also two with one high unit) before U+E000..U+FFFF, code point order after.
    static QString variedName(QRandomGenerator& random, int longest)
    {
        static const QStringList alphabet{
            QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("1"), QStringLiteral("_"),
            QStringLiteral(" "), QStringLiteral("."), QStringLiteral("("), QStringLiteral("$"),
            QStringLiteral("\\"), QStringLiteral("\n"), QStringLiteral("]"), QStringLiteral("-"),
            QStringLiteral("^"), QStringLiteral("|"), QString(QChar(0)), QStringLiteral("\u00e4"),
            QStringLiteral("\ud7ff"), QStringLiteral("\ue000"), QStringLiteral("\ufffd"), QStringLiteral("\uffff"),
            QString::fromUcs4(U"\U00010000"), QString::fromUcs4(U"\U0001F600"), QString::fromUcs4(U"\U0001F601"),
            QString::fromUcs4(U"\U0010FFFF")};
        QString name;
        const int length = random.bounded(0, longest + 1);
        for (int i = 0; i < length; ++i)
            name += alphabet.at(random.bounded(int(alphabet.size())));
        return name;
    }

private slots:
    void returnsTheFirstBuiltPattern_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("no names") << QStringList{};
        QTest::newRow("only the empty name") << QStringList{QString()};
        QTest::newRow("one name twice") << QStringList{QStringLiteral("a.b"), QStringLiteral("a.b")};
        QStringList numbered;
        for (int i = 1; i <= 500; ++i)
            numbered.append(QStringLiteral("Text %1").arg(i));
        QTest::newRow("numbered") << numbered;
        // The two long names part only at their last character, so the tree is a chain thousands
        // of nodes deep that ends in a class of x and y.
        QTest::newRow("a long name and its neighbours")
            << QStringList{QString(3000, QLatin1Char('x')), QString(2999, QLatin1Char('x')) + QLatin1Char('y'),
                           QStringLiteral("x")};
        const struct
        {
            const char* row;
            quint32 seed;
            int names;
            int longest;
        } series[] = {{"a few short", 1, 6, 3},  {"many short", 2, 300, 3},  {"many alike", 3, 400, 5},
                      {"fewer, longer", 4, 60, 12}, {"many, other seed", 5, 500, 4}};
        for (const auto& each : series) {
            QRandomGenerator random(each.seed);
            QStringList names;
            for (int i = 0; i < each.names; ++i)
                names.append(variedName(random, each.longest));
            QTest::newRow(each.row) << names;
            // A low surrogate with nothing before it switches the expected text to the plain
            // alternation. The row added above keeps its own list, since appending detaches this
            // one.
            names.append(QString(QChar(0xDE00)) + QStringLiteral("a"));
            QTest::newRow(qPrintable(QStringLiteral("%1, with a lone surrogate").arg(each.row))) << names;
        }
    }

    void returnsTheFirstBuiltPattern()
    {
        QFETCH(QStringList, names);
        QCOMPARE(NamesPattern::matchingAny(names), firstBuiltPattern(names));
    }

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

        // The lookahead turns the meaning round: a match says that the subject is not one of the
        // names. The dot has to match newlines too, or free names containing one would be refused.
        const QRegularExpression plain(QStringLiteral("^(?!%1).*$").arg(plainPattern(taken)),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression shared(QStringLiteral("^(?!%1).*$").arg(NamesPattern::matchingAny(taken)),
                                        QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(plain.isValid(), qPrintable(plain.errorString()));
        QVERIFY2(shared.isValid(), qPrintable(shared.errorString()));

        QStringList subjects = taken;
        for (int i = 0; i < 2000; ++i)
            subjects.append(randomName(random));
        // Near misses of every taken name: "ab" adds "ab" with a newline, "aba" and "a". Removing
        // one unit can also split a surrogate pair.
        for (const QString& name : taken)
            subjects << name + QLatin1Char('\n') << name + QLatin1Char('a') << name.chopped(name.isEmpty() ? 0 : 1);
        for (const QString& subject : subjects) {
            // Agreement alone would miss an error common to both patterns, so the result is also
            // compared with a lookup in the list.
            QCOMPARE(shared.match(subject).hasMatch(), plain.match(subject).hasMatch());
            // Refused: the taken names, and as "$" reads, each with one newline after it.
            const bool isTaken = taken.contains(subject)
                || (subject.endsWith(QLatin1Char('\n')) && taken.contains(subject.chopped(1)));
            // A subject cut inside a surrogate pair is no text: nothing matches it.
            QCOMPARE(shared.match(subject).hasMatch(), !isTaken && subject.isValidUtf16());
        }
    }

    // Project-like names share their beginnings and their numbers' digits, and the pattern is much
    // shorter for it.
    void sharesBeginnings()
    {
        QStringList names;
        for (int i = 1; i <= 500; ++i)
            names.append(QStringLiteral("Text %1").arg(i));
        const QString shared = NamesPattern::matchingAny(names);
        // The plain alternation takes about 5400 characters for these names, so the shared one
        // must stay below 270.
        QVERIFY2(shared.size() * 20 < plainPattern(names).size(), qPrintable(shared));
        const QRegularExpression taken(QStringLiteral("^(?:%1)").arg(shared));
        QVERIFY(taken.match(QStringLiteral("Text 1")).hasMatch());
        QVERIFY(taken.match(QStringLiteral("Text 500")).hasMatch());
        // 501 lies just past the last number, and "Text " is a beginning of every name without
        // being one.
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
        // The size has to be set before the start. With 256 KiB for 30000 characters, a builder
        // recursing once per character would have under nine bytes per level.
        builder->setStackSize(256 * 1024);
        builder->start();
        // The thread writes to a local variable by reference, so the pattern may be read only
        // after the wait has succeeded.
        QVERIFY(builder->wait(QDeadlineTimer(60000)));
        delete builder;
        const QRegularExpression taken(QStringLiteral("^(?:%1)").arg(pattern));
        QVERIFY2(taken.isValid(), qPrintable(taken.errorString()));
        QVERIFY(taken.match(longName).hasMatch());
        QVERIFY(taken.match(QStringLiteral("x")).hasMatch());
        // These 20000 characters follow the long names' path but stop at a node where no name
        // ends.
        QVERIFY(!taken.match(longName.left(20000)).hasMatch());
    }

    void lonePartOfASurrogatePairKeepsThePlainMeaning()
    {
        const QStringList names{QString(QChar(0xD83D)) + QStringLiteral("a"), QStringLiteral("ab")};
        const QString shared = NamesPattern::matchingAny(names);
        const QRegularExpression plain(QStringLiteral("^(?:%1)").arg(plainPattern(names)));
        const QRegularExpression sharedExpression(QStringLiteral("^(?:%1)").arg(shared));
        // Whether a pattern with a lone surrogate compiles is left to the regular expression
        // engine; both patterns only have to give the same answer, here and for the match below.
        QCOMPARE(sharedExpression.isValid(), plain.isValid());
        QCOMPARE(sharedExpression.match(QStringLiteral("ab")).hasMatch(),
                 plain.match(QStringLiteral("ab")).hasMatch());
    }
};

// No test needs an application object or an event loop, as the builder thread is simply waited
// for.
QTEST_APPLESS_MAIN(TestNamesPattern)
#include "tst_namespattern.moc"
