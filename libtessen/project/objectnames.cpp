/*
 * Answers whether a name is taken from a count kept per name instead of comparing every object.
 * The note calls only record what may have changed. Each lookup first brings the counts up to
 * date: anew after a list change, else object by object against the name last counted for it.
 */
#include "objectnames.h"

#include "objects/object.h"

void ObjectNames::noteListChange()
{
    m_notes.noteWhole();
}

void ObjectNames::noteChange(ObjectInterface* object)
{
    m_notes.note(object, m_nameOf.size());
}

bool ObjectNames::holds(const QString& name, const std::vector<std::unique_ptr<Object>>& objects)
{
    update(objects);
    return m_count.contains(name);
}

void ObjectNames::update(const std::vector<std::unique_ptr<Object>>& objects)
{
    // The size test catches a list that grew or shrank unnoted.
    if (m_notes.whole() || m_nameOf.size() != objects.size()) {
        m_nameOf.clear();
        m_count.clear();
        m_nameOf.reserve(objects.size());
        for (const auto& object : objects) {
            const QString name = object->name();
            m_nameOf.emplace(object.get(), name);
            count(name, 1);
        }
        m_notes.looked();
        return;
    }
    for (ObjectInterface* object : m_notes.noted()) {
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
    m_notes.looked();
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
    // Lookups test only whether the key exists, so a count of zero must not stay.
    if (*found <= 0)
        m_count.erase(found);
}
