/*
 * Fills a scratch project with sample objects and hands them out as wrappers or as rows of a list
 * model. The pairs of type and variable to try come from an existing list or from the full set.
 * Both forms lean on the one project held here, so each request first drops the samples of the one
 * before: earlier wrappers die and the rows are emptied.
 */
#include "scratchobjects.h"

#include "objectslistmodel.h"
#include "objectvariables.h"
#include "objectwrapperfactory.h"

#include "interfaces/editorinterface.h"
#include "project/projectmanagerfactory.h"

#include <QJSEngine>

#include <algorithm>
#include <utility>

using Kind = ObjectInterface::PrintoutsObject;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

namespace {

// Every object type with every variable; the library makes what it can of each.
std::vector<std::pair<Kind, Variable>> everyKind()
{
    std::vector<std::pair<Kind, Variable>> kinds;
    // Five types by seven variables give 35 pairs to try.
    for (const Kind kind : {Kind::Text, Kind::Barcode, Kind::Shape, Kind::Image, Kind::Special}) {
        for (const Variable variable : {Variable::None, Variable::Counter, Variable::DateTime, Variable::CommunicationPort,
                                        Variable::TextFile, Variable::ShiftCode, Variable::Calendar})
            kinds.emplace_back(kind, variable);
    }
    return kinds;
}

} // namespace

ScratchObjects::ScratchObjects(QObject* parent) : QObject(parent)
{
    // The rows are a member, so the JavaScript engine must never collect them as its own.
    QJSEngine::setObjectOwnership(&m_rows, QJSEngine::CppOwnership);
}

ScratchObjects::~ScratchObjects() = default;

QList<ObjectInterfaceWrapper*> ScratchObjects::likeThoseOf(ObjectsListModel* objects)
{
    // Done before the null test, so a missing list still drops the earlier samples.
    clear();
    QList<ObjectInterfaceWrapper*> made;
    if (!objects)
        return made;
    std::vector<std::pair<Kind, Variable>> kinds;
    for (int row = 0; row < objects->rowCount(); ++row) {
        const QModelIndex index = objects->index(row);
        const auto kind = Kind(objects->data(index, ObjectsListModel::objectTypeRole).toInt());
        const auto variable = Variable(objects->data(index, ObjectsListModel::variableTypeRole).toInt());
        // Keeps the first of equal pairs, in row order: three plain texts and a counter text ask
        // for two objects.
        if (std::find(kinds.begin(), kinds.end(), std::pair{kind, variable}) == kinds.end())
            kinds.emplace_back(kind, variable);
    }
    return wrappersOf(kinds);
}

QList<ObjectInterfaceWrapper*> ScratchObjects::ofEveryKind()
{
    clear();
    return wrappersOf(everyKind());
}

QList<ObjectInterfaceWrapper*> ScratchObjects::wrappersOf(const std::vector<KindOfObject>& kinds)
{
    QList<ObjectInterfaceWrapper*> made;
    if (kinds.empty())
        return made;

    startProject();
    std::vector<KindOfObject> madeKinds;
    for (const auto& [kind, variable] : kinds) {
        ObjectInterface* object = m_editor->addObject(kind, variable);
        if (!object)
            continue;
        // One of each kind the library made, whatever was asked.
        const KindOfObject madeKind{object->type(), variableTypeOf(object)};
        // Two requests can yield the same kind. The later object then stays in the project without
        // a wrapper.
        if (std::find(madeKinds.begin(), madeKinds.end(), madeKind) != madeKinds.end())
            continue;
        madeKinds.push_back(madeKind);
        std::unique_ptr<ObjectInterfaceWrapper> wrapper = makeObjectWrapper(object);
        wrapper->applyValidation();
        // The wrapper has no parent here and belongs to m_wrappers; a collection by the engine
        // would delete it twice.
        QJSEngine::setObjectOwnership(wrapper.get(), QJSEngine::CppOwnership);
        made.append(wrapper.get());
        m_wrappers.push_back(std::move(wrapper));
    }
    return made;
}

ObjectsListModel* ScratchObjects::rowsOfEveryKind()
{
    startProject();
    for (const auto& [kind, variable] : everyKind())
        m_editor->addObject(kind, variable);
    // Rendered before the rows are read, since their alerts depend on the render.
    m_editor->render();
    m_rows.resetObjects(m_editor->objects());
    m_rows.refreshRows();
    return &m_rows;
}

void ScratchObjects::startProject()
{
    clear();
    m_editor.reset(ProjectManagerFactory::createScratchProjectManager());
    m_editor->createProject(PrinterTypes::Halvar, 200, 32);
}

void ScratchObjects::clear()
{
    // Rows and wrappers refer to objects of the project, so they let go before it is destroyed.
    m_rows.resetObjects({});
    m_wrappers.clear();
    m_editor.reset();
}
