#pragma once
// One entry of a shift code: when it starts and ends, and what it prints.

#include "tessenexport.h"

#include <QString>
#include <QTime>

class TESSEN_EXPORT ShiftCodeEntryInterface
{
public:
    virtual QTime startTime() = 0;
    virtual bool setStartTime(QTime startTime) = 0;
    virtual QTime endTime() = 0;
    virtual QTime duration() = 0;
    virtual QString content() = 0;
    virtual void setContent(QString content) = 0;

protected:
    ~ShiftCodeEntryInterface() = default;
};
