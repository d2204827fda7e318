// Objects of a project of their own, for pages and list rows shown ahead: one of each kind the open
// project holds, or list rows of every kind.
#pragma once

#include "objectinterfacewrapper.h"
#include "objectslistmodel.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class EditorInterface;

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
    // A wrapper for each kind the library makes; those of an earlier call are let go.
    Q_INVOKABLE QList<ObjectInterfaceWrapper*> ofEveryKind();
    // Rows of an object of every kind, drawn once so that those which have an alert show it; those of
    // an earlier call are let go.
    Q_INVOKABLE ObjectsListModel* rowsOfEveryKind();
    Q_INVOKABLE void clear();

private:
    using KindOfObject = std::pair<ObjectInterface::PrintoutsObject, ObjectInterface::PrintoutsObjectVariableType>;

    void startProject();
    QList<ObjectInterfaceWrapper*> wrappersOf(const std::vector<KindOfObject>& kinds);

    // Declared first, so the wrappers go before their objects.
    std::unique_ptr<EditorInterface> m_editor;
    std::vector<std::unique_ptr<ObjectInterfaceWrapper>> m_wrappers;
    ObjectsListModel m_rows;
};
