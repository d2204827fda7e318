/*
 * Binds nine property objects to one counter section through lambdas that read and write the
 * section directly, so a value edited in QML reaches the section through its setter. The
 * constructor does all the binding and then joins the signals of the nine properties into the
 * wrapper's own two. reloadProperties() works the other way and makes each property read the
 * section again.
 */
#include "countersectioninterfacewrapper.h"

#include "interfaces/countersectioninterface.h"

#include <QJSEngine>

#include <array>

using Direction = CounterSectionInterface::CountingDirection;
using StartOption = CounterSectionInterface::CounterStartOption;
using FillIn = CounterSectionInterface::CounterFillIn;

CounterSectionInterfaceWrapper::CounterSectionInterfaceWrapper(CounterSectionInterface* section)
    : m_section(section)
{
    // QML receives section wrappers in lists; only the counter wrapper may delete them.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);

    // The lambdas copy this plain pointer, so the properties stay bound to the section given here
    // for the wrapper's whole life. Another section needs another wrapper.
    CounterSectionInterface* s = section;

    m_visible.setGetter([s] { return s->visible(); });
    m_visible.setSetter([s](bool value) { s->setVisible(value); });

    m_suffix.setGetter([s] { return s->suffix(); });
    m_suffix.setSetter([s](const QString& value) { s->setSuffix(value); });

    m_min.setGetter([s] { return s->min(); });
    m_min.setSetter([s](int value) { s->setMin(value); });
    m_min.setValidator([s] { return s->minValidator(); });

    m_max.setGetter([s] { return s->max(); });
    m_max.setSetter([s](int value) { s->setMax(value); });
    m_max.setValidator([s] { return s->maxValidator(); });

    m_startValue.setGetter([s] { return s->startValue(); });
    m_startValue.setSetter([s](int value) { s->setStartValue(value); });
    m_startValue.setValidator([s] { return s->startValueValidator(); });
    // Only these options start from the start value; the others start from a limit.
    m_startValue.setEnabledRule([s] {
        // With MinimumValue (2) both comparisons fail and the start value is disabled; with
        // StartValue (1) the second one holds and it is enabled.
        const StartOption option = s->counterStartOption();
        return option == StartOption::LastValue || option == StartOption::StartValue;
    });

    m_step.setGetter([s] { return s->step(); });
    m_step.setSetter([s](int value) { s->setStep(value); });
    m_step.setValidator([s] { return s->stepValidator(); });

    // The three enumerations cross as int, and the cast back checks no range, so a writer must
    // pass one of the numbers that the wrapper's enumerations list.
    m_countingDirection.setGetter([s] { return int(s->countingDirection()); });
    m_countingDirection.setSetter([s](int value) { s->setCountingDirection(Direction(value)); });

    m_counterStartOption.setGetter([s] { return int(s->counterStartOption()); });
    m_counterStartOption.setSetter([s](int value) { s->setCounterStartOption(StartOption(value)); });

    m_counterFillIn.setGetter([s] { return int(s->counterFillIn()); });
    m_counterFillIn.setSetter([s](int value) { s->setCounterFillIn(FillIn(value)); });

    // A property missing from this list would still read and write the section, but its edits
    // would not reach the wrapper's signals.
    const std::array<ObjectProperty*, 9> properties{&m_visible, &m_suffix, &m_min, &m_max, &m_startValue, &m_step,
                                                    &m_countingDirection, &m_counterStartOption, &m_counterFillIn};
    for (ObjectProperty* property : properties)
        connect(property, &ObjectProperty::edited, this, &CounterSectionInterfaceWrapper::propertyChanged);
    for (ObjectProperty* property : properties)
        connect(property, &ObjectProperty::valueAboutToBeModified, this,
                &CounterSectionInterfaceWrapper::propertyAboutToBeModified);
}

void CounterSectionInterfaceWrapper::reloadProperties()
{
    m_visible.reload();
    m_suffix.reload();
    // Each reload also re-reads the limits, which the library derives from the other values.
    m_min.reload();
    m_max.reload();
    m_startValue.reload();
    m_step.reload();
    m_countingDirection.reload();
    m_counterStartOption.reload();
    m_counterFillIn.reload();
}
