/*
 * Describes one section of a counter by its range, step, direction, start and display.
 * CounterInterface hands sections out by index as plain pointers. Min, max, start value and step
 * each have their own validator, and validate returns the ids of the properties found
 * unacceptable.
 */
#pragma once
// One section of a counter: its range, step, direction, start, fill and value.

#include "objectinterface.h"
#include "tessenexport.h"

#include <QIntValidator>
#include <QList>
#include <QString>

#include <memory>

class TESSEN_EXPORT CounterSectionInterface
{
public:
    enum class CountingDirection : int { Up = 0, Down = 1 };
    enum class CounterStartOption : int { LastValue = 0, StartValue = 1, MinimumValue = 2, MaximumValue = 3 };
    enum class CounterFillIn : int { Without = 0, CharacterZero = 1, Space = 2 };

    virtual int min() = 0;
    virtual void setMin(int min) = 0;
    virtual std::unique_ptr<QIntValidator> minValidator() = 0;
    virtual int max() = 0;
    virtual void setMax(int max) = 0;
    virtual std::unique_ptr<QIntValidator> maxValidator() = 0;
    virtual int startValue() = 0;
    virtual void setStartValue(int value) = 0;
    virtual std::unique_ptr<QIntValidator> startValueValidator() = 0;
    virtual int step() = 0;
    virtual void setStep(int step) = 0;
    virtual std::unique_ptr<QIntValidator> stepValidator() = 0;
    virtual CountingDirection countingDirection() = 0;
    virtual void setCountingDirection(CountingDirection direction) = 0;
    virtual CounterStartOption counterStartOption() = 0;
    virtual void setCounterStartOption(CounterStartOption option) = 0;
    virtual CounterFillIn counterFillIn() = 0;
    virtual void setCounterFillIn(CounterFillIn fillIn) = 0;
    virtual bool visible() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual QString suffix() = 0;
    virtual void setSuffix(QString suffix) = 0;
    virtual int value() = 0;
    // Unlike the other setters here, this one returns a bool, so look at the result before relying
    // on the new value.
    virtual bool setValue(int value) = 0;
    virtual QList<ObjectInterface::ObjectParameters> validate() = 0;
    // Returns a reference, not a list by value as validate does, so copy it if it must outlast the
    // section or a later change to the list.
    virtual const QList<ObjectInterface::ObjectParameters>& getInvalidParameters() const = 0;

protected:
    ~CounterSectionInterface() = default;
};
