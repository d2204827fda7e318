#pragma once
// Stand-ins for object wrapper tests: a project holding one object, and a log of a wrapper's notices.

#include "objectinterfacewrapper.h"

#include "project/projectmanager.h"

#include <QObject>
#include <QStringList>

// Records the wrapper's notices in the order they come.
class NoticeLog : public QObject
{
public:
    explicit NoticeLog(ObjectInterfaceWrapper& wrapper)
    {
        connect(&wrapper, &ObjectInterfaceWrapper::propertyAboutToBeModified, this, [this] { log.append("about"); });
        connect(&wrapper, &ObjectInterfaceWrapper::propertyChanged, this, [this] { log.append("changed"); });
        connect(&wrapper, &ObjectInterfaceWrapper::nameChanged, this, [this] { log.append("name"); });
    }
    QStringList log;
};

// A new project with one object of the given kind; the object goes with the project.
template <typename Typed>
struct OneObjectProject
{
    explicit OneObjectProject(ObjectInterface::PrintoutsObject kind,
                              ObjectInterface::PrintoutsObjectVariableType variable
                              = ObjectInterface::PrintoutsObjectVariableType::None)
    {
        manager.createProject(PrinterTypes::Halvar, 200, 32);
        object = manager.addObject(kind, variable);
        typed = dynamic_cast<Typed*>(object);
    }
    ProjectManager manager;
    ObjectInterface* object = nullptr;
    Typed* typed = nullptr;
};
