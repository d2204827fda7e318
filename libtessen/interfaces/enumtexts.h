/*
 * Searches fixed tables of enumerator and text pairs in either direction. Both lookups walk the
 * table from the front and return an empty optional when nothing matches, which leaves the choice
 * of a fallback to the caller.
 */
#pragma once
// Lookup between enumerators and the texts JSON stores for them; each value class adds its own fallbacks.

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

template <typename Enum>
struct EnumText
{
    Enum value;
    // QLatin1String does not own its characters, so a table must point at text that outlives it,
    // such as literals.
    QLatin1String text;
};

template <typename Enum, std::size_t N>
using EnumTextTable = std::array<EnumText<Enum>, N>;

template <typename Enum, std::size_t N>
std::optional<Enum> enumFromText(const EnumTextTable<Enum, N>& table, QStringView text)
{
    // The comparison is case-sensitive, and if a text stands twice the first entry wins.
    for (const auto& entry : table) {
        if (text == entry.text)
            return entry.value;
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N>
std::optional<QString> textFromEnum(const EnumTextTable<Enum, N>& table, Enum value)
{
    for (const auto& entry : table) {
        if (entry.value == value)
            return QString(entry.text);
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N>
bool isEnumText(const EnumTextTable<Enum, N>& table, QStringView text)
{
    return enumFromText(table, text).has_value();
}
