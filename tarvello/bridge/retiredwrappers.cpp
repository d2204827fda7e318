#include "retiredwrappers.h"

#include "objectproperty.h"

#include <QMetaProperty>
#include <QSequentialIterable>
#include <QSet>

namespace {

bool pointsAtObjects(QMetaType type)
{
    return type.flags().testFlag(QMetaType::PointerToQObject);
}

// A list of pointers, as the wrappers show their sections and entries, kept by the wrapper itself.
bool listsPointers(QMetaType type)
{
    const QByteArray name = type.name();
    return name.startsWith("QList<") && name.endsWith("*>");
}

// Every property object QML reaches through the wrapper, directly or through the wrappers it holds.
// Only the properties that hand out objects are read: the other getters may ask the library, whose
// object may be gone already.
void detachFromLibrary(QObject* object, QSet<QObject*>& seen)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (auto* property = qobject_cast<ObjectProperty*>(object)) {
        property->detach();
        return;
    }
    const QMetaObject* meta = object->metaObject();
    for (int index = QObject::staticMetaObject.propertyCount(); index < meta->propertyCount(); ++index) {
        const QMetaProperty held = meta->property(index);
        if (pointsAtObjects(held.metaType())) {
            detachFromLibrary(held.read(object).value<QObject*>(), seen);
        } else if (listsPointers(held.metaType())) {
            const QVariant list = held.read(object);
            for (const QVariant& item : list.value<QSequentialIterable>()) {
                if (pointsAtObjects(item.metaType()))
                    detachFromLibrary(item.value<QObject*>(), seen);
            }
        }
    }
}

} // namespace

RetiredWrappers::~RetiredWrappers()
{
    for (const QPointer<QObject>& wrapper : std::as_const(m_waiting))
        delete wrapper.data();
}

void RetiredWrappers::retireObject(QObject* wrapper, const QObject* owner)
{
    QObject::disconnect(wrapper, nullptr, owner, nullptr);
    QObject::disconnect(owner, nullptr, wrapper, nullptr);
    QSet<QObject*> seen;
    detachFromLibrary(wrapper, seen);
    wrapper->deleteLater();
    m_waiting.removeIf([](const QPointer<QObject>& waiting) { return waiting.isNull(); });
    m_waiting.append(wrapper);
}
