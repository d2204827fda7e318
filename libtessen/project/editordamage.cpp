/*
 * Works out which objects must be drawn again to bring the editor's last picture up to date.
 * Changes arrive as identities through noteChange; collect turns them into indexes in drawing
 * order, and refile first matches the old order with the new one if that changed. keep must have
 * run before collect, as it sets up the identities and rectangles both compare against. Too many
 * notes, or noteWhole, give up the detail in favour of a whole picture.
 */
#include "editordamage.h"

#include <QRect>

#include <algorithm>
#include <atomic>

namespace {

// Notes beyond this many per object cost more to sort than a whole picture.
constexpr std::size_t notesPerObject = 4;
constexpr std::size_t notesAtLeast = 1024;

std::atomic<quint64> renders{0};

// Marks the entries that form a longest increasing run of the values (not necessarily adjacent);
// negative values take no part.
std::vector<bool> longestIncreasing(const std::vector<int>& values)
{
    // tails[n] is the smallest value that ends a run of n + 1 entries, and tailIndexes[n] is where
    // it stands. For 2, 0, 1 the tails go from 2 to 0 to 0, 1, so the last two entries are marked.
    std::vector<int> tails;
    std::vector<int> tailIndexes;
    std::vector<int> previous(values.size(), -1);
    for (std::size_t index = 0; index < values.size(); ++index) {
        const int value = values[index];
        if (value < 0)
            continue;
        const auto place = std::lower_bound(tails.begin(), tails.end(), value);
        const auto length = std::size_t(place - tails.begin());
        if (length > 0)
            previous[index] = tailIndexes[length - 1];
        if (place == tails.end()) {
            tails.push_back(value);
            tailIndexes.push_back(int(index));
        } else {
            *place = value;
            tailIndexes[length] = int(index);
        }
    }
    std::vector<bool> marked(values.size(), false);
    // Follows the links back from the end of the longest run; -1 ends the walk, also when no entry
    // took part.
    for (int index = tailIndexes.empty() ? -1 : tailIndexes.back(); index >= 0; index = previous[std::size_t(index)])
        marked[std::size_t(index)] = true;
    return marked;
}

}

EditorDamage::Rendering::Rendering(EditorDamage& damage)
    : m_damage(damage)
{
    m_damage.m_rendering = true;
}

EditorDamage::Rendering::~Rendering()
{
    // The flag is no count: the first Rendering to end clears it, so two must not overlap on one
    // damage.
    m_damage.m_rendering = false;
}

void EditorDamage::noteChange(quint64 identity)
{
    if (m_rendering || m_whole)
        return;
    m_notes.push_back(identity);
    // With 100 objects the limit is 1024 notes, with 1000 it is 4000.
    if (m_notes.size() > std::max(notesAtLeast, notesPerObject * m_identities.size()))
        noteWhole();
}

void EditorDamage::noteWhole()
{
    m_whole = true;
    m_notes.clear();
}

void EditorDamage::keep(std::vector<quint64> identities, std::vector<QRect> rectangles, int width)
{
    m_identities = std::move(identities);
    m_indexOf.clear();
    for (std::size_t index = 0; index < m_identities.size(); ++index)
        m_indexOf.emplace(m_identities[index], int(index));
    m_width = width;
    m_columns.emplace(std::move(rectangles), width);
    m_notes.clear();
    m_whole = false;
    m_orderChanged = false;
}

void EditorDamage::collect(const std::function<std::vector<quint64>()>& identities, std::vector<int>& changed,
                           std::vector<QRect>& vacated)
{
    changed.clear();
    vacated.clear();
    // Must come before the notes are looked up, because refile rebuilds m_indexOf for the new
    // order.
    if (m_orderChanged)
        refile(identities(), changed, vacated);
    for (const quint64 identity : m_notes) {
        // A noted object that is gone has no index and is skipped; refile reports the place it
        // left.
        if (const auto found = m_indexOf.find(identity); found != m_indexOf.end())
            changed.push_back(found->second);
    }
    // An object may be noted repeatedly or also come from refile; sorting brings its indexes
    // together for unique and gives drawing order.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    m_notes.clear();
    m_orderChanged = false;
}

void EditorDamage::refile(const std::vector<quint64>& now, std::vector<int>& changed, std::vector<QRect>& vacated)
{
    // From A, B, C to C, A, D this becomes 2, 0, -1. B's rectangle is vacated, A alone is in
    // order, and C and D are drawn again.
    std::vector<int> before(now.size(), -1);
    std::vector<bool> stays(m_identities.size(), false);
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (const auto found = m_indexOf.find(now[index]); found != m_indexOf.end()) {
            before[index] = found->second;
            stays[std::size_t(found->second)] = true;
        }
    }
    for (std::size_t index = 0; index < stays.size(); ++index) {
        if (!stays[index])
            vacated.push_back(m_columns->rectangle(int(index)));
    }
    // Of two objects that changed places with each other, one lies outside the longest run that kept
    // its order; drawing that one again redraws where the two meet, the only pixels they change.
    const std::vector<bool> inOrder = longestIncreasing(before);
    // Filled from the old columns before they are replaced below. New objects keep an empty
    // rectangle.
    std::vector<QRect> rectangles(now.size());
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (before[index] >= 0)
            rectangles[index] = m_columns->rectangle(before[index]);
        if (!inOrder[index])
            changed.push_back(int(index));
    }
    m_identities = now;
    m_indexOf.clear();
    for (std::size_t index = 0; index < m_identities.size(); ++index)
        m_indexOf.emplace(m_identities[index], int(index));
    m_columns.emplace(std::move(rectangles), m_width);
}

void EditorDamage::setLast(bool whole, const std::vector<QRect>& rectangles, std::vector<int> drawnUids)
{
    m_last.drawnUids = std::move(drawnUids);
    // Takes the previous number before the next is drawn. The counter is shared by all instances,
    // so numbers may skip.
    m_last.follows = m_last.render;
    m_last.render = ++renders;
    m_last.whole = whole;
    m_last.followed = m_followed;
    m_followed = 0;
    m_last.rectangles.assign(rectangles.begin(), rectangles.end());
}
