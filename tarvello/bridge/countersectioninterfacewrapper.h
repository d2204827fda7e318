// One section of a counter as the counter pages of QML edit it.
#pragma once

#include "boolobjectproperty.h"
#include "intobjectproperty.h"
#include "stringobjectproperty.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CounterSectionInterface;

// The properties are CONSTANT because the pointers they return never change; QML binds to the
// property object once and hears of new values from that object's own signals. The objects are
// members held by value, so those pointers end with the wrapper.
class CounterSectionInterfaceWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // QML names the enumerators with their enumeration, as CounterSectionInterfaceWrapper.CounterStartOption.LastValue.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(IntObjectProperty* min READ min CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* max READ max CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* startValue READ startValue CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* step READ step CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* visible READ visible CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* suffix READ suffix CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* countingDirection READ countingDirection CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* counterStartOption READ counterStartOption CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* counterFillIn READ counterFillIn CONSTANT FINAL)

public:
    // The numbers are the library's; values cross as plain integers.
    enum class CounterFillIn { Without = 0, CharacterZero = 1, Space = 2 };
    // The constructor casts the plain integer straight to the library's enumeration, so a number
    // changed here would still compile but select another fill-in. The same holds for the two
    // enumerations below.
    Q_ENUM(CounterFillIn)
    enum class CounterStartOption { LastValue = 0, StartValue = 1, MinimumValue = 2, MaximumValue = 3 };
    Q_ENUM(CounterStartOption)
    enum class CountingDirection { Up = 0, Down = 1 };
    Q_ENUM(CountingDirection)

    // The section is not owned; the counter wrapper drops this wrapper before the library drops the section.
    explicit CounterSectionInterfaceWrapper(CounterSectionInterface* section);
    ~CounterSectionInterfaceWrapper() override = default;

    IntObjectProperty* min() { return &m_min; }
    IntObjectProperty* max() { return &m_max; }
    IntObjectProperty* startValue() { return &m_startValue; }
    IntObjectProperty* step() { return &m_step; }
    BoolObjectProperty* visible() { return &m_visible; }
    StringObjectProperty* suffix() { return &m_suffix; }
    IntObjectProperty* countingDirection() { return &m_countingDirection; }
    IntObjectProperty* counterStartOption() { return &m_counterStartOption; }
    IntObjectProperty* counterFillIn() { return &m_counterFillIn; }

    // Needed after the section has changed by another way than these properties, which do not
    // watch the section themselves.
    void reloadProperties();

    // The pointer given at construction; it is not reassigned later.
    CounterSectionInterface* section() const { return m_section; }

signals:
    // Relays the edited signal of any of the nine properties, without telling which one it was.
    void propertyChanged();
    // Relays valueAboutToBeModified in the same way, also without naming the property.
    void propertyAboutToBeModified();

private:
    BoolObjectProperty m_visible;
    StringObjectProperty m_suffix;
    IntObjectProperty m_min;
    IntObjectProperty m_max;
    IntObjectProperty m_startValue;
    IntObjectProperty m_step;
    IntObjectProperty m_counterFillIn;
    IntObjectProperty m_counterStartOption;
    IntObjectProperty m_countingDirection;
    // The bindings hold their own copies of this pointer, so assigning it anew would not move the
    // properties to another section.
    CounterSectionInterface* m_section;
};
