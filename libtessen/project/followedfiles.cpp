/*
 * Groups objects by the name of the files they read, so that one stamp per group tells whether its
 * members must be followed. Notes gather identities between calls; `follow` first brings the
 * entries in line with the given list, then refiles, follows and settles the noted objects, and
 * last compares the stamp of each group with the kept one. The `files` of an entry is the key of
 * the group that holds it, so the two must change together.
 */
#include "followedfiles.h"

#include "objects/object.h"
#include "objects/variableobject.h"

// Remembers the earlier state, so that the end of an inner Quiet does not let notes in again while
// an outer one still lives.
FollowedFiles::Quiet::Quiet(FollowedFiles& files)
    : m_files(files)
    , m_before(files.m_quiet)
{
    m_files.m_quiet = true;
}

FollowedFiles::Quiet::~Quiet()
{
    m_files.m_quiet = m_before;
}

void FollowedFiles::noteChange(quint64 identity)
{
    // Before the first follow every object is followed anyway.
    if (m_built && !m_quiet)
        m_noted.insert(identity);
}

void FollowedFiles::noteAdded(Object* object)
{
    // The first `follow` takes the whole list and notes each object in it, so nothing is lost
    // here.
    if (!m_built)
        return;
    m_entries.try_emplace(object->identity(), Entry{object, {}});
    m_noted.insert(object->identity());
}

void FollowedFiles::forget(Object* object)
{
    const auto found = m_entries.find(object->identity());
    if (found == m_entries.end())
        return;
    unfile(found->first, found->second);
    m_noted.erase(found->first);
    m_entries.erase(found);
}

std::size_t FollowedFiles::follow(const std::vector<std::unique_ptr<Object>>& objects)
{
    // A `noteChange` call made while objects are followed or settled would otherwise insert into
    // m_noted during the loop over it.
    const Quiet quiet(*this);
    if (!m_built || m_listChanged || m_entries.size() != objects.size())
        refile(objects);

    std::size_t followed = 0;
    for (const quint64 identity : m_noted) {
        const auto found = m_entries.find(identity);
        // An identity may still be noted although its object dropped out when the list was taken
        // anew.
        if (found == m_entries.end())
            continue;
        file(identity, found->second);
        Object* object = found->second.object;
        followOne(object);
        object->settleIfPending();
        ++followed;
    }
    m_noted.clear();

    // Objects that read the same files share their stamp: one of them tells it for all.
    for (Group& group : m_groups) {
        // A group has at least one member, since `unfile` erases it together with its last one;
        // begin() relies on that.
        Object* told = m_entries.at(*group.members.begin()).object;
        QByteArray stamp = told->followedStamp();
        if (stamp == group.stamp)
            continue;
        group.stamp = std::move(stamp);
        for (const quint64 identity : group.members) {
            followOne(m_entries.at(identity).object);
            ++followed;
        }
    }
    return followed;
}

void FollowedFiles::refile(const std::vector<std::unique_ptr<Object>>& objects)
{
    std::unordered_map<quint64, Entry> now;
    now.reserve(objects.size());
    for (const auto& object : objects) {
        const quint64 identity = object->identity();
        const auto known = m_entries.find(identity);
        if (known != m_entries.end()) {
            now.emplace(identity, known->second);
        } else {
            now.emplace(identity, Entry{object.get(), {}});
            m_noted.insert(identity);
        }
    }
    // Entries not taken over must leave their groups before the swap, or `follow` would look up a
    // member that m_entries no longer holds, and `at` would throw.
    for (auto& [identity, entry] : m_entries) {
        if (!now.count(identity))
            unfile(identity, entry);
    }
    m_entries.swap(now);
    m_built = true;
    m_listChanged = false;
}

void FollowedFiles::file(quint64 identity, Entry& entry)
{
    QString files = entry.object->followedFiles();
    if (files == entry.files)
        return;
    // Has to run before the name is replaced, because `unfile` finds the old group by it.
    unfile(identity, entry);
    entry.files = std::move(files);
    if (entry.files.isEmpty())
        return;
    const auto known = m_groups.find(entry.files);
    if (known != m_groups.end()) {
        known->members.insert(identity);
        return;
    }
    Group& group = m_groups[entry.files];
    // A new group starts with the present stamp, so its noted member is not followed a second time
    // in the same `follow` unless the files change meanwhile.
    group.stamp = entry.object->followedStamp();
    group.members.insert(identity);
}

void FollowedFiles::unfile(quint64 identity, Entry& entry)
{
    if (entry.files.isEmpty())
        return;
    const auto group = m_groups.find(entry.files);
    if (group != m_groups.end()) {
        group->members.erase(identity);
        if (group->members.empty())
            m_groups.erase(group);
    }
    entry.files.clear();
}

void FollowedFiles::followOne(Object* object)
{
    if (auto* variableObject = VariableObject::of(object))
        variableObject->followFiles();
    else if (object->drawsOutsideState())
        object->followOutsideState();
}
