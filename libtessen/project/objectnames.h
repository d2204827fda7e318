#pragma once
// The names the editor's objects hold, counted and kept while the objects stand: told of each object
// that may have changed since, a look costs what changed, not the size of the project.

#include "changenotes.h"

#include <QHash>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

class Object;
class ObjectInterface;

class ObjectNames
{
public:
    // Objects came, went or changed their order: the names are counted anew at the next look.
    void noteListChange();
    // The object may hold another name now.
    void noteChange(ObjectInterface* object);
    // Whether an object of the list holds the name.
    bool holds(const QString& name, const std::vector<std::unique_ptr<Object>>& objects);

private:
    void update(const std::vector<std::unique_ptr<Object>>& objects);
    void count(const QString& name, int step);

    ChangeNotes<ObjectInterface*> m_notes;
    // Where a noted object is looked up, never read unless found: one noted from the trash or the
    // stash may be gone since.
    std::unordered_map<const ObjectInterface*, QString> m_nameOf;
    QHash<QString, int> m_count;
};
