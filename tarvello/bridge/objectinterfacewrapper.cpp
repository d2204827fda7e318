/*
 * Ties the common properties of one library object to getters, setters, validators and enabled
 * rules that all work on the same object pointer. The binding is done once, during construction,
 * and also joins the properties' notices to the wrapper's signals. After that an edit travels from
 * a property to the library and comes out as propertyChanged, while a reload goes the other way
 * and fetches values, limits and enabled states. Previews, re-reads and group moves are built on
 * these two paths.
 */
#include "objectinterfacewrapper.h"

#include "canvaspicture.h"
#include "objectvariables.h"

using Kind = ObjectInterface::PrintoutsObject;
using Autosize = ObjectInterface::AutosizeOption;
using Variable = ObjectInterface::PrintoutsObjectVariableType;

ObjectInterfaceWrapper::ObjectInterfaceWrapper(ObjectInterface* object)
    : m_object(object)
{
    bindProperties();
}

void ObjectInterfaceWrapper::bindProperties()
{
    // Must already point to the object: integer validators and enabled rules are called as soon as
    // they are set below.
    ObjectInterface* o = m_object;

    m_autosizeOption.setGetter([o] { return int(o->autosizeOption()); });
    m_autosizeOption.setSetter([o](int value) { o->setAutosizeOption(Autosize(value)); });
    m_autosizeOption.setEnabledRule([o] { return o->type() != Kind::Shape; });

    m_name.setGetter([o] { return o->name(); });
    m_name.setSetter([o](const QString& value) { o->setName(value); });
    m_name.setValidator([o] { return o->extendedNameValidator(); });

    m_x.setGetter([o] { return o->x(); });
    m_x.setSetter([o](int value) { o->setX(value); });
    m_x.setValidator([o] { return o->xValidator(); });
    m_y.setGetter([o] { return o->y(); });
    m_y.setSetter([o](int value) { o->setY(value); });
    m_y.setValidator([o] { return o->yValidator(); });

    // The frame of an object that fits itself to its content is not the user's to set.
    const auto frameIsEditable = [o] { return o->autosizeOption() != Autosize::FitFrameToContent; };
    m_width.setGetter([o] { return o->width(); });
    m_width.setSetter([o](int value) { o->setWidth(value); });
    m_width.setValidator([o] { return o->widthValidator(); });
    // The rule is run again only on a reload, so a new autosize option unlocks or locks the frame
    // with the next one.
    m_width.setEnabledRule(frameIsEditable);
    m_height.setGetter([o] { return o->height(); });
    m_height.setSetter([o](int value) { o->setHeight(value); });
    m_height.setValidator([o] { return o->heightValidator(); });
    m_height.setEnabledRule(frameIsEditable);

    // No validator is set, so the layer's min and max stay at the full range of int.
    m_layer.setGetter([o] { return o->layer(); });
    m_layer.setSetter([o](int value) { o->setLayer(value); });

    m_rotationAngle.setGetter([o] { return o->rotationAngle(); });
    m_rotationAngle.setSetter([o](int value) { o->setRotationAngle(value); });
    m_rotationAngle.setEnabledRule([o] { return o->type() != Kind::Special; });

    m_transparency.setGetter([o] { return o->transparency(); });
    m_transparency.setSetter([o](bool value) { o->setTransparency(value); });
    m_transparency.setEnabledRule([o] { return o->type() != Kind::Barcode && o->type() != Kind::Special; });

    m_isEditableByAll.setGetter([o] { return o->isEditableByAll(); });
    m_isEditableByAll.setSetter([o](bool value) { o->setEditableByAll(value); });

    // Only a fixed text or a counter can be typed in by the operator before printing starts.
    m_editBeforeStartPrinting.setGetter([o] { return o->editBeforeStartPrinting(); });
    m_editBeforeStartPrinting.setSetter([o](bool value) { o->setEditBeforeStartPrinting(value); });
    m_editBeforeStartPrinting.setEnabledRule([this] {
        const Variable variable = variableTypeOf(m_object);
        const Kind kind = m_object->type();
        // A barcode with a counter passes, one with a date and time does not, and an image fails
        // whatever its variable.
        return (kind == Kind::Text || kind == Kind::Barcode) && (variable == Variable::None || variable == Variable::Counter);
    });

    // Covers the common properties only; a derived wrapper has to forward the ones it adds.
    for (ObjectProperty* property : properties())
        forwardNotices(*property);
    // After propertyChanged, so a rename is first an edit and then a new name for the list.
    connect(&m_name, &ObjectProperty::edited, this, &ObjectInterfaceWrapper::nameChanged);
}

// A new common property needs an entry here and a larger size. A size without its entry would
// leave a null pointer, which the loops over this array dereference.
std::array<ObjectProperty*, 11> ObjectInterfaceWrapper::properties()
{
    return {&m_autosizeOption, &m_name,          &m_x,           &m_y,
            &m_layer,          &m_width,         &m_height,      &m_rotationAngle,
            &m_transparency,   &m_isEditableByAll, &m_editBeforeStartPrinting};
}

void ObjectInterfaceWrapper::forwardNotices(ObjectProperty& property)
{
    connect(&property, &ObjectProperty::edited, this, &ObjectInterfaceWrapper::propertyChanged);
    connect(&property, &ObjectProperty::valueAboutToBeModified, this, &ObjectInterfaceWrapper::propertyAboutToBeModified);
}

void ObjectInterfaceWrapper::reloadProperties()
{
    for (ObjectProperty* property : properties())
        property->reload();
}

QList<ObjectInterface::ObjectParameters> ObjectInterfaceWrapper::applyValidation()
{
    return m_object->validate();
}

QImage ObjectInterfaceWrapper::preview()
{
    QImage picture = canvasPicture(m_object);
    reloadProperties();
    return picture;
}

bool ObjectInterfaceWrapper::followRestoredObject()
{
    return followVariableEngine();
}

void ObjectInterfaceWrapper::reread()
{
    reloadProperties();
    // The list returned is not needed here; the call is made for the validity marks that derived
    // wrappers set in their overrides.
    applyValidation();
}

void ObjectInterfaceWrapper::moveBy(int dx, int dy)
{
    // Passing false only leaves out the notice before the edit. A changed value still counts as an
    // edit, so a move along both axes can emit propertyChanged twice.
    m_x.setValue(m_x.value() + dx, false);
    m_y.setValue(m_y.value() + dy, false);
}
