#pragma once
// Makes new objects with process-wide unique ids, and copies objects through their JSON.

#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"

#include <memory>

class Object;
class ObjectToProjectInterface;

class TESSEN_EXPORT ObjectFactory
{
public:
    static ObjectFactory& instance();

    // A new object with the next uid, owned by the caller; null for a type outside the five.
    Object* createObject(ObjectInterface::PrintoutsObject type,
                         ObjectInterface::PrintoutsObjectVariableType variableType,
                         ObjectToProjectInterface* project);
    // A copy on the given project; its uid is the source's, or -1 when resetUid.
    std::unique_ptr<Object> copyObject(Object* source, ObjectToProjectInterface* project, bool resetUid);

    // A plain object of the class for the type, without a uid or a variable engine, or null for
    // a type outside the five; the project loader makes its objects this way, with the file's uids.
    static std::unique_ptr<Object> makeObject(ObjectInterface::PrintoutsObject type, ObjectToProjectInterface* project);

    int highestObjectUID() const { return m_highestObjectUid; }
    void setHighestObjectUID(int uid) { m_highestObjectUid = uid; }

private:
    int m_highestObjectUid = 0;
};
