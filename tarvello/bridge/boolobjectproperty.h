// A yes/no value of the open project, bound to its library getter and setter.
#pragma once

#include "boundvalue.h"
#include "objectproperty.h"

// Pairs a BoundValue with the ObjectProperty machinery, so one bool can be edited from QML and
// from C++.
class BoolObjectProperty : public ObjectProperty
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool value READ value WRITE setUserValue NOTIFY valueChanged FINAL)

public:
    using Getter = BoundValue<bool>::Getter;
    using Setter = BoundValue<bool>::Setter;

    BoolObjectProperty() = default;

    bool value() const { return m_value.value(); }
    void setValue(bool value, bool fromUser);

    // BoundValue calls a non-empty getter at once, so what it captures must already be usable.
    void setGetter(Getter getter) { m_value.setGetter(std::move(getter)); }
    void setSetter(Setter setter) { m_value.setSetter(std::move(setter)); }

    void reload() override;
    void detach() override;

private:
    // QML writes arrive here and count as the user's; C++ callers of setValue state the origin
    // themselves.
    void setUserValue(bool value) { setValue(value, true); }

    BoundValue<bool> m_value;
};
