/*
 * Trades whole-project snapshots between an undo and a redo list, so a step taken back can be
 * taken again until the next save.
 */
#include "snapshothistory.h"

namespace {
std::optional<ProjectSnapshot> takeBack(std::list<ProjectSnapshot>& list)
{
    if (list.empty())
        return std::nullopt;
    // Moved out first, because pop_back destroys the element.
    ProjectSnapshot state = std::move(list.back());
    list.pop_back();
    return state;
}
}

void SnapshotHistory::save(ProjectSnapshot state)
{
    m_redo.clear();
    m_undo.push_back(std::move(state));
    // With a depth of 10, the eleventh save drops the oldest step.
    while (m_undo.size() > depth)
        m_undo.pop_front();
}

std::optional<ProjectSnapshot> SnapshotHistory::undo(ProjectSnapshot current)
{
    // Checked before the push, so an undo without a step leaves no redo entry.
    if (m_undo.empty())
        return std::nullopt;
    m_redo.push_back(std::move(current));
    return takeBack(m_undo);
}

std::optional<ProjectSnapshot> SnapshotHistory::redo(ProjectSnapshot current)
{
    if (m_redo.empty())
        return std::nullopt;
    // Redo steps never outnumber the undo steps taken, so the bound holds without trimming.
    m_undo.push_back(std::move(current));
    return takeBack(m_redo);
}

std::optional<ProjectSnapshot> SnapshotHistory::cancel()
{
    return takeBack(m_undo);
}

void SnapshotHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}
