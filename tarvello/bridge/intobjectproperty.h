// An integer value of the open project with the limits its library validator gives.
#pragma once

#include "boundvalue.h"
#include "objectproperty.h"

#include <QIntValidator>

#include <limits>
#include <memory>

class IntObjectProperty : public ObjectProperty
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int value READ value WRITE setUserValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(int min READ min NOTIFY minChanged FINAL)
    Q_PROPERTY(int max READ max NOTIFY maxChanged FINAL)

public:
    using Getter = BoundValue<int>::Getter;
    using Setter = BoundValue<int>::Setter;
    using Validator = std::function<std::unique_ptr<QIntValidator>()>;

    IntObjectProperty() = default;

    int value() const { return m_value.value(); }
    int min() const { return m_min; }
    int max() const { return m_max; }
    void setValue(int value, bool fromUser);

    void setGetter(Getter getter) { m_value.setGetter(std::move(getter)); }
    void setSetter(Setter setter) { m_value.setSetter(std::move(setter)); }
    // Calls the validator at once to read both limits, and again on each reload, so what it
    // captures must stay alive until detach. It has to return a validator, as the result is used
    // without a null check.
    void setValidator(Validator validator);

    void reload() override;
    void detach() override;

signals:
    void minChanged(int min);
    void maxChanged(int max);

private:
    // A property's WRITE function takes the value alone, so this one adds the mark that the write
    // came from the user.
    void setUserValue(int value) { setValue(value, true); }
    void reloadMin();
    void reloadMax();

    BoundValue<int> m_value;
    // Without a validator the range stays that of int, and no limit signal is emitted.
    int m_min = std::numeric_limits<int>::min();
    int m_max = std::numeric_limits<int>::max();
    Validator m_validator;
};
