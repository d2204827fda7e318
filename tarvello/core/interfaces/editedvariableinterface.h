// A global variable of the registry as QML edits it, as far as the core drives the edit.
#pragma once

#include <QObject>

class EditedVariableInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Shows the variable's values as they are now, after they were set anew under the edit.
    virtual void reloadProperties() = 0;

signals:
    // An edit is about to change the variable.
    void propertyAboutToBeModified();
};
