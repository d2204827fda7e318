#pragma once
// Makes new objects with ids unique within one project, and copies objects through their JSON.

#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"

#include <algorithm>
#include <limits>
#include <memory>

class Object;
class ObjectToProjectInterface;

// Each project manager owns one: the ids count within that project alone, so nothing another manager
// of the process does (a scratch project, a conversion) can make it hand out an id it holds.
class TESSEN_EXPORT ObjectFactory
{
public:
    // A new object with the next uid, owned by the caller; null for a type outside the five.
    Object* createObject(ObjectInterface::PrintoutsObject type,
                         ObjectInterface::PrintoutsObjectVariableType variableType,
                         ObjectToProjectInterface* project);
    // A copy on the given project; its uid is the source's, or -1 when resetUid.
    static std::unique_ptr<Object> copyObject(Object* source, ObjectToProjectInterface* project, bool resetUid);

    // A plain object of the class for the type, without a uid or a variable engine, or null for
    // a type outside the five; the project loader makes its objects this way, with the file's uids.
    static std::unique_ptr<Object> makeObject(ObjectInterface::PrintoutsObject type, ObjectToProjectInterface* project);

    // The ids an object may hold: -1 is the program's "no object", and the counter stops below
    // the largest int, so it never wraps round to ids that mean something else.
    static constexpr int highestUsableUid = std::numeric_limits<int>::max() - 1;
    static bool isUsableUid(int uid) { return uid >= 1 && uid <= highestUsableUid; }

    int highestObjectUID() const { return m_highestObjectUid; }
    void setHighestObjectUID(int uid) { m_highestObjectUid = uid; }
    // Raises the highest uid to one an object brought in holds, so no later uid repeats it.
    void recordObjectUID(int uid)
    {
        if (isUsableUid(uid))
            m_highestObjectUid = std::max(m_highestObjectUid, uid);
    }
    // The next uid, for an object that needs one; -1 once the counter has reached the top, and
    // the project then finds a free one itself.
    int takeObjectUID() { return m_highestObjectUid < highestUsableUid ? ++m_highestObjectUid : -1; }

private:
    int m_highestObjectUid = 0;
};
