/*
 * Every status call ends in one shared field, and the project pointer is handed back exactly as it
 * was given.
 */
#pragma once
// An object stand-in for engine and script tests: it keeps the status they set.

#include "interfaces/variablecontenttoobjectinterface.h"

class FakeOwner : public VariableContentToObjectInterface
{
public:
    explicit FakeOwner(ObjectToProjectInterface* project)
        : m_project(project)
    {
    }
    virtual ~FakeOwner() = default;

    void setStatus(ObjectInterface::ObjectStatus status) override { m_status = status; }
    ObjectInterface::ObjectStatus status() override { return m_status; }
    ObjectToProjectInterface* project() override { return m_project; }
    QString name() override { return QStringLiteral("Text 1"); }
    // Overwrites the same field as setStatus, so the latest call wins: reporting Ok after an error
    // status clears it.
    void reportStatus(ObjectInterface::ObjectStatus status) override { m_status = status; }

private:
    // Not owned: the destructor leaves it alone.
    ObjectToProjectInterface* m_project;
    ObjectInterface::ObjectStatus m_status = ObjectInterface::ObjectStatus::Ok;
};
