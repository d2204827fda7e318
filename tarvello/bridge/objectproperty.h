// One editable value of the open project as seen by QML: the common part, the enabled state.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class ObjectProperty : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged FINAL)

public:
    using EnabledRule = std::function<bool()>;

    ObjectProperty() = default;

    bool isEnabled() const { return m_isEnabled; }
    void setEnabledRule(EnabledRule rule);

    virtual void reload();

signals:
    void valueChanged();
    void isEnabledChanged();
    void valueAboutToBeModified();

private:
    bool m_isEnabled = true;
    EnabledRule m_enabledRule;
};
