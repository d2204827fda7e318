#include "namespattern.h"

#include <QRegularExpression>

#include <map>
#include <memory>

namespace {

// One character (a surrogate pair stays whole) of the names that begin alike up to here.
struct Node
{
    bool endsName = false;
    std::map<QString, std::unique_ptr<Node>> next;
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

QString patternOf(const Node& node)
{
    QStringList alternatives;
    if (node.endsName)
        alternatives.append(QStringLiteral("$"));
    // Characters followed by the same rest share it, as numbered names do in every digit:
    // "[0-9]$" rather than ten alternatives.
    std::map<QString, QStringList> charactersByRest;
    for (const auto& [character, child] : node.next)
        charactersByRest[patternOf(*child)].append(character);
    for (const auto& [rest, characters] : charactersByRest)
        alternatives.append(choiceOf(characters) + rest);
    if (alternatives.size() == 1)
        return alternatives.first();
    return QStringLiteral("(?:") + alternatives.join(QLatin1Char('|')) + QLatin1Char(')');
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
    Node root;
    for (const QString& name : names) {
        // Not split where splitting could change what the pattern means.
        if (hasLoneSurrogate(name)) {
            QStringList escaped;
            for (const QString& each : names)
                escaped.append(QRegularExpression::escape(each) + QLatin1Char('$'));
            return QStringLiteral("(?:") + escaped.join(QLatin1Char('|')) + QLatin1Char(')');
        }
        Node* node = &root;
        for (qsizetype i = 0; i < name.size(); ++i) {
            const qsizetype length = name.at(i).isHighSurrogate() ? 2 : 1;
            std::unique_ptr<Node>& child = node->next[name.mid(i, length)];
            if (!child)
                child = std::make_unique<Node>();
            node = child.get();
            i += length - 1;
        }
        node->endsName = true;
    }
    if (root.next.empty() && !root.endsName)
        return QStringLiteral("(?!)");
    return patternOf(root);
}
