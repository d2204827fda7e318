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

QString patternOf(const Node& node)
{
    QStringList alternatives;
    if (node.endsName)
        alternatives.append(QStringLiteral("$"));
    for (const auto& [character, child] : node.next)
        alternatives.append(QRegularExpression::escape(character) + patternOf(*child));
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
