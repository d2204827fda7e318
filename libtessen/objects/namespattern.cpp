#include "namespattern.h"

#include <QRegularExpression>

#include <map>
#include <vector>

namespace {

// The names that begin alike up to here; children always come after their parent in the list.
struct Node
{
    bool endsName = false;
    // The next character (a surrogate pair stays whole) and the node it leads to.
    std::map<QString, std::size_t> next;
};

// One character (a surrogate pair is one) as a member of a character class.
QString classMember(const QString& character)
{
    const QChar first = character.at(0);
    if (first.isNull())
        return QStringLiteral("\\x{0}");
    const bool plain = (first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')
        || (first >= u'0' && first <= u'9') || first == u'_';
    return plain ? character : QLatin1Char('\\') + character;
}

QString choiceOf(const QStringList& characters)
{
    if (characters.size() == 1)
        return QRegularExpression::escape(characters.first());
    QString set(QLatin1Char('['));
    for (const QString& character : characters)
        set += classMember(character);
    return set + QLatin1Char(']');
}

// Built from the last node back to the first, so each node's children are done before it: no
// recursion, whatever the names' length.
QString patternOf(const std::vector<Node>& nodes)
{
    std::vector<QString> patterns(nodes.size());
    for (std::size_t index = nodes.size(); index-- > 0;) {
        const Node& node = nodes[index];
        QStringList alternatives;
        if (node.endsName)
            alternatives.append(QStringLiteral("$"));
        // Characters followed by the same rest share it, as numbered names do in every digit:
        // "[0-9]$" rather than ten alternatives.
        std::map<QString, QStringList> charactersByRest;
        for (const auto& [character, child] : node.next)
            charactersByRest[std::move(patterns[child])].append(character);
        for (const auto& [rest, characters] : charactersByRest)
            alternatives.append(choiceOf(characters) + rest);
        if (alternatives.size() == 1)
            patterns[index] = alternatives.first();
        else
            patterns[index] = QStringLiteral("(?:") + alternatives.join(QLatin1Char('|')) + QLatin1Char(')');
    }
    return patterns.front();
}

bool hasLoneSurrogate(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            ++i;
        else if (name.at(i).isSurrogate())
            return true;
    }
    return false;
}

} // namespace

QString NamesPattern::matchingAny(const QStringList& names)
{
    std::vector<Node> nodes(1);
    for (const QString& name : names) {
        // Not split where splitting could change what the pattern means.
        if (hasLoneSurrogate(name)) {
            QStringList escaped;
            for (const QString& each : names)
                escaped.append(QRegularExpression::escape(each) + QLatin1Char('$'));
            return QStringLiteral("(?:") + escaped.join(QLatin1Char('|')) + QLatin1Char(')');
        }
        std::size_t node = 0;
        for (qsizetype i = 0; i < name.size(); ++i) {
            const qsizetype length = name.at(i).isHighSurrogate() ? 2 : 1;
            const std::size_t next = nodes[node].next.try_emplace(name.mid(i, length), nodes.size()).first->second;
            if (next == nodes.size())
                nodes.emplace_back();
            node = next;
            i += length - 1;
        }
        nodes[node].endsName = true;
    }
    if (nodes.front().next.empty() && !nodes.front().endsName)
        return QStringLiteral("(?!)");
    return patternOf(nodes);
}
