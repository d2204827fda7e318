#include "startover.h"

#include <QHash>
#include <QQuickItem>

namespace {

// Whether a kind has a reset of its own, looked up once per kind: the walk meets the same few kinds
// over and over. Kinds are told by name, which stays with the kind; the meta-object of an item made
// from QML may be its own.
bool hasOwnReset(const QMetaObject* kind)
{
    static QHash<QByteArray, bool> found;
    const QByteArray name = QByteArray::fromRawData(kind->className(), qstrlen(kind->className()));
    const auto known = found.constFind(name);
    if (known != found.constEnd())
        return *known;
    const bool has = kind->indexOfMethod("startOver()") >= 0;
    found.insert(QByteArray(name.constData(), name.size()), has);
    return has;
}

void startOver(QObject* object);

void startOverItem(QQuickItem* item)
{
    // A reset may take children away; those it takes are gone only later.
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        startOver(child);
    // Popups are children of their owner, not items of the tree.
    const QObjectList others = item->children();
    for (QObject* other : others) {
        if (other->inherits("QQuickPopup"))
            startOver(other);
    }
    if (item->inherits("QQuickFlickable")) {
        QMetaObject::invokeMethod(item, "cancelFlick");
        item->setProperty("contentX", item->property("originX"));
        item->setProperty("contentY", item->property("originY"));
    } else if (item->inherits("QQuickContainer") && item->property("count").toInt() > 0) {
        item->setProperty("currentIndex", 0);
    }
}

void startOver(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        startOverItem(item);
    } else if (object->inherits("QQuickPopup")) {
        if (auto* content = object->property("contentItem").value<QQuickItem*>())
            startOverItem(content);
        if (object->property("opened").toBool() || object->property("visible").toBool())
            QMetaObject::invokeMethod(object, "close");
    }
    if (hasOwnReset(object->metaObject()))
        QMetaObject::invokeMethod(object, "startOver");
}

// A focus scope inside remembers which of its items had the focus, and views give it to their
// current item as they go back to their first: once everything else has started over, no item keeps it.
void dropFocus(QQuickItem* item)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        dropFocus(child);
    if (item->hasFocus())
        item->setFocus(false);
    if (item->inherits("QQuickControl") || item->inherits("QQuickTextField") || item->inherits("QQuickTextArea"))
        item->setProperty("focusReason", Qt::OtherFocusReason);
}

} // namespace

void StartOver::everythingIn(QQuickItem* root)
{
    if (!root)
        return;
    startOver(root);
    dropFocus(root);
}
