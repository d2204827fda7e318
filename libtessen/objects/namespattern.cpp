#include "namespattern.h"

#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// A character of a name (a surrogate pair is one) as its UTF-16 units, the first in the upper half:
// keys then order as the one-character strings do.
using Character = char32_t;

Character characterAt(QStringView name, qsizetype& i)
{
    const char16_t first = name[i++].unicode();
    if (!QChar::isHighSurrogate(first))
        return Character(first) << 16;
    return (Character(first) << 16) | name[i++].unicode();
}

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

// The names that begin alike up to here; children always come after their parent in the list, and
// siblings are linked in the order of their characters.
struct Node
{
    Character character = 0; // the one that leads here
    std::uint32_t parent = none;
    bool endsName = false;
    std::uint32_t firstChild = none;
    std::uint32_t nextSibling = none;
};

// Leads on by one character and nothing else: its pattern is that character and its child's.
bool isLink(const std::vector<Node>& nodes, std::uint32_t index)
{
    const Node& node = nodes[index];
    return !node.endsName && node.firstChild != none && nodes[node.firstChild].nextSibling == none;
}

// Escaped as QRegularExpression::escape() does (NUL apart), or as a member of a character class.
void appendCharacter(QString& pattern, Character character, bool inClass)
{
    const char16_t first = char16_t(character >> 16);
    const char16_t second = char16_t(character & 0xFFFF);
    // Not "\\0" as QRegularExpression::escape() writes it: a digit after it would make it another character.
    if (first == 0) {
        pattern += QStringView(u"\\x{0}");
        return;
    }
    const bool plain = (first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')
        || (first >= u'0' && first <= u'9') || first == u'_';
    if (!plain)
        pattern += u'\\';
    pattern += QChar(first);
    if (second != 0)
        pattern += QChar(second);
}

// A parent and one of its characters: ordered as the parents, then as the characters.
std::uint64_t edgeOf(std::uint32_t parent, Character character)
{
    return (std::uint64_t(parent) << 32) | character;
}

std::vector<Node> trieOf(const QStringList& names)
{
    // The edges found so far, by parent and character, in a flat table: no allocation per edge, and
    // never more than half full, as a name has no more characters than UTF-16 units.
    qsizetype units = 0;
    for (const QString& name : names)
        units += name.size();
    const std::size_t tableSize = std::bit_ceil(std::size_t(units) * 2 + 2);
    const int shift = 64 - std::countr_zero(tableSize);
    constexpr std::uint64_t vacant = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> edges(tableSize, vacant);
    std::vector<std::uint32_t> targets(tableSize);

    std::vector<Node> nodes(1);
    for (const QString& name : names) {
        std::uint32_t node = 0;
        for (qsizetype i = 0; i < name.size();) {
            const Character character = characterAt(name, i);
            const std::uint64_t edge = edgeOf(node, character);
            std::size_t slot = (edge * 0x9E3779B97F4A7C15u) >> shift;
            while (edges[slot] != vacant && edges[slot] != edge)
                slot = (slot + 1) & (tableSize - 1);
            if (edges[slot] == vacant) {
                edges[slot] = edge;
                targets[slot] = std::uint32_t(nodes.size());
                nodes.push_back({character, node});
            }
            node = targets[slot];
        }
        nodes[node].endsName = true;
    }

    // Siblings linked from the last character back, so each list runs in the order of the
    // characters: the order of one-character strings.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order; // (edge, child)
    order.reserve(nodes.size() - 1);
    for (std::uint32_t child = 1; child < nodes.size(); ++child)
        order.emplace_back(edgeOf(nodes[child].parent, nodes[child].character), child);
    std::sort(order.begin(), order.end());
    for (auto edge = order.crbegin(); edge != order.crend(); ++edge) {
        Node& parent = nodes[nodes[edge->second].parent];
        nodes[edge->second].nextSibling = parent.firstChild;
        parent.firstChild = edge->second;
    }
    return nodes;
}

// The pattern from a node on, a run of links written out in one go rather than grown at its front
// one character at a time.
QString patternFrom(std::uint32_t index, const std::vector<Node>& nodes, std::vector<QString>& patterns)
{
    std::uint32_t end = index;
    qsizetype length = 0;
    for (; isLink(nodes, end); end = nodes[end].firstChild)
        length += 3;
    if (end == index)
        return std::move(patterns[index]);
    QString pattern;
    pattern.reserve(length + patterns[end].size());
    for (std::uint32_t at = index; at != end; at = nodes[at].firstChild)
        appendCharacter(pattern, nodes[nodes[at].firstChild].character, false);
    pattern += patterns[end];
    patterns[end] = QString();
    return pattern;
}

// A name's end, then per rest (in string order) the characters followed by it; links are left to
// their parent. Built from the last node back to the first, so each node's children are done before
// it: no recursion, whatever the names' length.
QString patternOf(const std::vector<Node>& nodes)
{
    std::vector<QString> patterns(nodes.size());
    std::vector<std::pair<QString, Character>> children;
    for (std::size_t index = nodes.size(); index-- > 0;) {
        const Node& node = nodes[index];
        if (isLink(nodes, std::uint32_t(index)))
            continue;
        if (node.firstChild == none) {
            patterns[index] = QStringLiteral("$"); // most nodes: shared, not allocated
            continue;
        }
        children.clear();
        for (std::uint32_t child = node.firstChild; child != none; child = nodes[child].nextSibling)
            children.emplace_back(patternFrom(child, nodes, patterns), nodes[child].character);
        // Characters followed by the same rest share it, as numbered names do in every digit:
        // "[0-9]$" rather than ten alternatives.
        const auto byRest = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(children.begin(), children.end(), byRest))
            std::stable_sort(children.begin(), children.end(), byRest);
        qsizetype alternatives = node.endsName ? 1 : 0;
        qsizetype length = 4;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i == 0 || children[i].first != children[i - 1].first) {
                ++alternatives;
                length += children[i].first.size() + 3;
            }
            length += 5;
        }
        QString pattern;
        pattern.reserve(length);
        if (alternatives > 1)
            pattern += QStringView(u"(?:");
        if (node.endsName)
            pattern += u'$';
        for (std::size_t first = 0; first < children.size();) {
            std::size_t last = first + 1;
            while (last < children.size() && children[last].first == children[first].first)
                ++last;
            if (first > 0 || node.endsName)
                pattern += u'|';
            const bool several = last - first > 1;
            if (several)
                pattern += u'[';
            for (std::size_t i = first; i < last; ++i)
                appendCharacter(pattern, children[i].second, several);
            if (several)
                pattern += u']';
            pattern += children[first].first;
            first = last;
        }
        if (alternatives > 1)
            pattern += u')';
        patterns[index] = std::move(pattern);
    }
    return patternFrom(0, nodes, patterns);
}

// As QRegularExpression::escape(), but with NUL as "\\x{0}", which no digit after it can change.
QString escapedLiterally(const QString& name)
{
    QStringList runs = name.split(QChar(0));
    for (QString& run : runs)
        run = QRegularExpression::escape(run);
    return runs.join(QStringView(u"\\x{0}"));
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
    // Not split where splitting could change what the pattern means.
    if (std::any_of(names.cbegin(), names.cend(), hasLoneSurrogate)) {
        QStringList escaped;
        for (const QString& each : names)
            escaped.append(escapedLiterally(each) + QLatin1Char('$'));
        return QStringLiteral("(?:") + escaped.join(QLatin1Char('|')) + QLatin1Char(')');
    }
    if (names.isEmpty())
        return QStringLiteral("(?!)");
    return patternOf(trieOf(names));
}
