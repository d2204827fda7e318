#pragma once
// The undo and redo snapshots of one project: at most ten undo steps, and a new snapshot drops the redo steps.

#include "interfaces/tessenexport.h"
#include "project/objectsjson.h"

#include <QJsonObject>
#include <QList>

#include <list>
#include <optional>

// A whole project: its JSON but for the objects, its trash, and its objects' JSON.
struct ProjectSnapshot
{
    QJsonObject project;
    QJsonObject trash;
    ObjectsJson objects;
};

class TESSEN_EXPORT SnapshotHistory
{
public:
    static constexpr std::size_t depth = 10;

    // Records the state before an edit.
    void save(ProjectSnapshot state);
    // The state to bring back, with the current state kept for redo; nothing when there is no step.
    std::optional<ProjectSnapshot> undo(ProjectSnapshot current);
    std::optional<ProjectSnapshot> redo(ProjectSnapshot current);
    // Takes back the last save: the state to bring back, the redo steps untouched.
    std::optional<ProjectSnapshot> cancel();

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    std::size_t undoSteps() const { return m_undo.size(); }
    std::size_t redoSteps() const { return m_redo.size(); }
    void clear();

private:
    // Oldest first; the back is the most recent.
    std::list<ProjectSnapshot> m_undo;
    std::list<ProjectSnapshot> m_redo;
};
