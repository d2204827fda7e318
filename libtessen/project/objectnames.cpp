#include "objectnames.h"

#include "objects/object.h"

void ObjectNames::noteListChange()
{
    m_stale = true;
    m_noted.clear();
}

void ObjectNames::noteChange(ObjectInterface* object)
{
    if (m_stale)
        return;
    m_noted.push_back(object);
    // Unlooked at for long, the names are counted anew rather than noted further.
    if (m_noted.size() > 4 * m_nameOf.size() + 4096)
        noteListChange();
}

bool ObjectNames::holds(const QString& name, const std::vector<std::unique_ptr<Object>>& objects)
{
    update(objects);
    return m_count.contains(name);
}

void ObjectNames::update(const std::vector<std::unique_ptr<Object>>& objects)
{
    if (m_stale || m_nameOf.size() != objects.size()) {
        m_nameOf.clear();
        m_count.clear();
        m_nameOf.reserve(objects.size());
        for (const auto& object : objects) {
            const QString name = object->name();
            m_nameOf.emplace(object.get(), name);
            count(name, 1);
        }
        m_noted.clear();
        m_stale = false;
        return;
    }
    for (ObjectInterface* object : m_noted) {
        const auto found = m_nameOf.find(object);
        if (found == m_nameOf.end())
            continue;
        QString now = object->name();
        if (now == found->second)
            continue;
        count(found->second, -1);
        count(now, 1);
        found->second = std::move(now);
    }
    m_noted.clear();
}

void ObjectNames::count(const QString& name, int step)
{
    const auto found = m_count.find(name);
    if (found == m_count.end()) {
        if (step > 0)
            m_count.insert(name, step);
        return;
    }
    *found += step;
    if (*found <= 0)
        m_count.erase(found);
}
