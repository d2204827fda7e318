#pragma once
// What changed since the last look over a list, noted item by item, so that the next look costs what
// changed. Before the first look, after the list itself changed, or once the notes have grown past
// what a look at every item costs, the next look takes every item instead.

#include <cstddef>
#include <utility>
#include <vector>

template<typename Item>
class ChangeNotes
{
public:
    // Whether the next look takes every item.
    bool whole() const { return m_whole; }
    const std::vector<Item>& noted() const { return m_noted; }

    // The item changed; a look at every item takes `listSize` of them.
    void note(Item item, std::size_t listSize)
    {
        if (m_whole)
            return;
        m_noted.push_back(std::move(item));
        // Unlooked at for long, the list is taken whole rather than noted further.
        if (m_noted.size() > 4 * listSize + 4096)
            noteWhole();
    }

    // Items came, went or changed their order: the next look takes every item.
    void noteWhole()
    {
        m_whole = true;
        m_noted.clear();
    }

    // The notes, handed over; the list stays noted from here on.
    std::vector<Item> take() { return std::exchange(m_noted, {}); }

    // A look is done: nothing changed since.
    void looked()
    {
        m_whole = false;
        m_noted.clear();
    }

private:
    bool m_whole = true;
    std::vector<Item> m_noted;
};
