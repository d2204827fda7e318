// One object of each kind the open project holds, in a project of their own, for pages shown ahead.
#pragma once

#include "objectinterfacewrapper.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class EditorInterface;
class ObjectsListModel;

// The wrappers reach nothing but their own objects: no snapshot, no refresh, no mark of a change,
// so whatever a page does with them never touches the open project.
class ScratchObjects : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScratchObjects(QObject* parent = nullptr);
    ~ScratchObjects() override;

    // A wrapper for each kind (object type and variable) among the list's objects, in the order the
    // kinds first come in the list; those of an earlier call are let go.
    Q_INVOKABLE QList<ObjectInterfaceWrapper*> likeThoseOf(ObjectsListModel* objects);
    Q_INVOKABLE void clear();

private:
    // Declared first, so the wrappers go before their objects.
    std::unique_ptr<EditorInterface> m_editor;
    std::vector<std::unique_ptr<ObjectInterfaceWrapper>> m_wrappers;
};
