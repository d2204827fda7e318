#include "startover.h"

#include <QHash>
#include <QMetaProperty>
#include <QQuickItem>

namespace {

// What the walk does with an object of one kind, found once per kind: the walk meets the same few
// kinds over and over, and asking a kind what it inherits or where a property is by name walks its
// meta-objects each time. Kinds are told by name, which stays with the kind; the meta-object of an
// item made from QML may be its own. Handed out by value: finding a new kind may move the ones found.
struct Kind
{
    bool ownReset = false;
    bool popup = false;
    bool flickable = false;
    bool container = false;
    // The focus reason of a control, or none.
    QMetaProperty focusReason;
};

Kind kindOf(const QObject* object)
{
    static QHash<QByteArray, Kind> found;
    const QMetaObject* meta = object->metaObject();
    const QByteArray name = QByteArray::fromRawData(meta->className(), qstrlen(meta->className()));
    const auto known = found.constFind(name);
    if (known != found.constEnd())
        return *known;
    Kind kind;
    kind.ownReset = meta->indexOfMethod("startOver()") >= 0;
    kind.popup = object->inherits("QQuickPopup");
    kind.flickable = object->inherits("QQuickFlickable");
    kind.container = object->inherits("QQuickContainer");
    if (object->inherits("QQuickControl") || object->inherits("QQuickTextField") || object->inherits("QQuickTextArea"))
        kind.focusReason = meta->property(meta->indexOfProperty("focusReason"));
    return *found.insert(QByteArray(name.constData(), name.size()), kind);
}

void startOver(QObject* object);

void startOverItem(QQuickItem* item, const Kind& kind)
{
    // A reset may take children away; those it takes are gone only later.
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        startOver(child);
    // Popups are children of their owner, not items of the tree.
    const QObjectList others = item->children();
    for (QObject* other : others) {
        if (!qobject_cast<QQuickItem*>(other) && kindOf(other).popup)
            startOver(other);
    }
    if (kind.flickable) {
        QMetaObject::invokeMethod(item, "cancelFlick");
        item->setProperty("contentX", item->property("originX"));
        item->setProperty("contentY", item->property("originY"));
    } else if (kind.container && item->property("count").toInt() > 0) {
        item->setProperty("currentIndex", 0);
    }
}

void startOver(QObject* object)
{
    const Kind kind = kindOf(object);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        startOverItem(item, kind);
    } else if (kind.popup) {
        if (auto* content = object->property("contentItem").value<QQuickItem*>())
            startOverItem(content, kindOf(content));
        if (object->property("opened").toBool() || object->property("visible").toBool())
            QMetaObject::invokeMethod(object, "close");
    }
    if (kind.ownReset)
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
    const QMetaProperty focusReason = kindOf(item).focusReason;
    if (focusReason.isValid() && focusReason.read(item).toInt() != Qt::OtherFocusReason)
        focusReason.write(item, QVariant(int(Qt::OtherFocusReason)));
}

} // namespace

void StartOver::everythingIn(QQuickItem* root)
{
    if (!root)
        return;
    startOver(root);
    dropFocus(root);
}
