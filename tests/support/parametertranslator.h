#pragma once
// Shows a message's parameters in its text, so tests can read them: each named translation id becomes its
// placeholders joined by "|" ("%1|%2" for two); every other id is left to the next translator.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>

class ParameterTranslator : public QTranslator
{
public:
    explicit ParameterTranslator(QHash<QByteArray, int> placeholders)
        : m_placeholders(std::move(placeholders))
    {
    }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        QStringList parts;
        for (int i = 1; i <= m_placeholders.value(QByteArray(sourceText)); ++i)
            parts.append(QStringLiteral("%%1").arg(i));
        return parts.join(u'|');
    }

private:
    QHash<QByteArray, int> m_placeholders;
};
