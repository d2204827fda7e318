/*
 * Manages the entries of a shift code and its global name. Entries are made by addEntry and given
 * up through removeEntry, since their own face has a protected destructor.
 */
#pragma once
// A shift-code variable: texts that change with the time of day.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QList>
#include <QString>
#include <QTime>

#include <list>

class ShiftCodeEntryInterface;

class TESSEN_EXPORT ShiftCodeInterface
{
public:
    virtual QString globalObjectName() = 0;
    virtual void setGlobalObjectName(QString name) = 0;
    virtual bool globalObjectNameValidation(QString name) = 0;
    virtual ShiftCodeEntryInterface* addEntry(QTime startTime, QString content) = 0;
    virtual void removeEntry(ShiftCodeEntryInterface* entry) = 0;
    // The list is the caller's own, so removing entries while walking it does not disturb the
    // loop.
    virtual std::list<ShiftCodeEntryInterface*> entries() = 0;
    virtual QList<ObjectInterface::ObjectParameters> validate() = 0;

protected:
    ~ShiftCodeInterface() = default;
};
