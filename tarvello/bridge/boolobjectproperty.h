// A yes/no value of the open project, bound to its library getter and setter.
#pragma once

#include "objectproperty.h"

class BoolObjectProperty : public ObjectProperty
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool value READ value WRITE setUserValue NOTIFY valueChanged FINAL)

public:
    using Getter = std::function<bool()>;
    using Setter = std::function<void(bool)>;

    BoolObjectProperty() = default;

    bool value() const { return m_value; }
    void setValue(bool value, bool fromUser);

    void setGetter(Getter getter);
    void setSetter(Setter setter);

    void reload() override;

private:
    void setUserValue(bool value) { setValue(value, true); }

    bool m_value = false;
    Getter m_getter;
    Setter m_setter;
};
