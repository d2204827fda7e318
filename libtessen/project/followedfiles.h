#pragma once
// The files the editor's objects read, each with the objects that read it: a render looks at each
// file once and follows only the objects whose files changed, and the objects that changed.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Object;

class FollowedFiles
{
public:
    // While one lives, notes are ignored: the render's own changes choose no other file.
    class Quiet
    {
    public:
        explicit Quiet(FollowedFiles& files);
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        FollowedFiles& m_files;
        bool m_before;
    };

    // The object with the identity changed: it may read other files now, or wait to be settled.
    void noteChange(quint64 identity);
    void noteAdded(Object* object);
    // Before the object leaves the project.
    void forget(Object* object);
    // An object left without being named: the list is taken anew at the next follow.
    void noteListChange() { m_listChanged = true; }

    // Follows the files that changed since the last call for the objects that read them, and the
    // files of the objects noted since, settling what waits; returns how many objects it followed.
    std::size_t follow(const std::vector<std::unique_ptr<Object>>& objects);

private:
    struct Entry
    {
        Object* object = nullptr;
        // The name of the group it is filed in; empty for none.
        QString files;
    };
    struct Group
    {
        QByteArray stamp;
        std::unordered_set<quint64> members;
    };

    // Takes the objects' list anew, noting the objects it did not hold.
    void refile(const std::vector<std::unique_ptr<Object>>& objects);
    // Files the entry under the object's files as they are named now.
    void file(quint64 identity, Entry& entry);
    void unfile(quint64 identity, Entry& entry);
    static void followOne(Object* object);

    bool m_built = false;
    bool m_listChanged = false;
    bool m_quiet = false;
    std::unordered_map<quint64, Entry> m_entries;
    QHash<QString, Group> m_groups;
    std::unordered_set<quint64> m_noted;
};
