// A file name of the open project; its owner says whether the file can be used.
#pragma once

#include "boundvalue.h"
#include "objectproperty.h"

#include <QString>

// The flag does not follow from the name: setValue() leaves it alone, so the owner must call
// setIsValid() after a new name if the answer differs.
class FileObjectProperty : public ObjectProperty
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString value READ value WRITE setUserValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged FINAL)

public:
    using Getter = BoundValue<QString>::Getter;
    using Setter = BoundValue<QString>::Setter;

    FileObjectProperty() = default;

    QString value() const { return m_value.value(); }
    bool isValid() const { return m_isValid; }
    void setValue(const QString &value, bool fromUser);
    void setIsValid(bool isValid);

    void setGetter(Getter getter) { m_value.setGetter(std::move(getter)); }
    void setSetter(Setter setter) { m_value.setSetter(std::move(setter)); }

    void reload() override;
    void detach() override;

signals:
    void isValidChanged();

private:
    // Writes from QML arrive here and are marked as the user's; C++ callers of setValue() state
    // the origin themselves.
    void setUserValue(const QString &value) { setValue(value, true); }

    BoundValue<QString> m_value;
    // A file counts as unusable until the owner has said otherwise.
    bool m_isValid = false;
};
