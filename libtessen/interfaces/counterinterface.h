#pragma once
// A counter variable: its sections, their order and reset, and the global counter it names.

#include "tessenexport.h"

#include <QString>

class CounterSectionInterface;

class TESSEN_EXPORT CounterInterface
{
public:
    virtual void setNumberOfSections(int count) = 0;
    virtual int numberOfSections() = 0;
    virtual CounterSectionInterface* section(int index) = 0;
    virtual QString globalObjectName() = 0;
    virtual void setGlobalObjectName(QString name) = 0;
    virtual bool globalObjectNameValidation(QString name) = 0;
    virtual bool reversedSectionSequence() = 0;
    virtual void setReversedSectionSequence(bool reversed) = 0;
    virtual void reset() = 0;

protected:
    ~CounterInterface() = default;
};
