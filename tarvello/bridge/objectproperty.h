// One editable value of the open project as seen by QML: the common part, the enabled state.
#pragma once

#include "boundvalue.h"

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
    // Lets go of the library, whose value may be gone before this object is: the value shown stays,
    // and writes and re-reads reach nothing.
    virtual void detach();

signals:
    // The value shown changed, by a write or by a re-read of the library.
    void valueChanged();
    // A write changed the library's value: an edit, which its owner draws and keeps. Re-reads,
    // which only show what the library already holds, never announce one.
    void edited();
    void isEnabledChanged();
    void valueAboutToBeModified();

protected:
    // Hands a value to the library; a user's write first announces the edit to come.
    template <typename T>
    void write(BoundValue<T>& bound, const T& value, bool fromUser)
    {
        if (bound.write(value, [&] {
                if (fromUser)
                    emit valueAboutToBeModified();
            })) {
            emit valueChanged();
            emit edited();
        }
    }
    // Shows what the library holds now.
    template <typename T>
    void reread(BoundValue<T>& bound)
    {
        if (bound.reload())
            emit valueChanged();
    }

private:
    bool m_isEnabled = true;
    EnabledRule m_enabledRule;
};
