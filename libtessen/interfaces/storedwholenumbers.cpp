/*
 * Reads whole numbers from JSON, clamps those beyond int and remembers the stored originals, so
 * that a later writeInto can restore them. A number changed in between is left as changed.
 */
#include "storedwholenumbers.h"

#include "isint.h"

#include <limits>

int StoredWholeNumbers::read(const QJsonObject& json, const QString& key, int current)
{
    const QJsonValue value = json.value(key);
    if (!isInt(value))
        return current;
    // A double holds both int limits exactly, so this comparison is exact at the edges.
    const double number = value.toDouble();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        return value.toInt(current);
    const int nearest = number < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    // For example, 3000000000 is kept and read as 2147483647.
    entry(key) = {key, value, nearest};
    return nearest;
}

void StoredWholeNumbers::setReadAs(const QString& key, int value)
{
    entry(key).readAs = value;
}

StoredWholeNumbers::Beyond& StoredWholeNumbers::entry(const QString& key)
{
    // One record per key: reading a key again replaces its record.
    for (Beyond& beyond : m_beyond) {
        if (beyond.key == key)
            return beyond;
    }
    return m_beyond.emplace_back(Beyond{key, QJsonValue(), 0});
}

void StoredWholeNumbers::writeInto(QJsonObject& json) const
{
    for (const Beyond& beyond : m_beyond) {
        // If 2147483647 is still there, 3000000000 goes back; if it was edited to 5, the 5 stays.
        if (!beyond.stored.isUndefined() && json.value(beyond.key).toInt() == beyond.readAs)
            json.insert(beyond.key, beyond.stored);
    }
}
