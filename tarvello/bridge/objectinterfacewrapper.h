// One printable object of the open project as QML edits it: its common properties bound to the library.
#pragma once

#include "boolobjectproperty.h"
#include "intobjectproperty.h"
#include "stringobjectproperty.h"

#include "interfaces/objectinterface.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

class ObjectInterfaceWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // QML names the enumerators with their enumeration, as ObjectInterfaceWrapper.VariableType.Counter.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(int uid READ uid CONSTANT FINAL)
    Q_PROPERTY(ObjectType type READ type CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* autosizeOption READ autosizeOption CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* name READ name CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* x READ x CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* y READ y CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* layer READ layer CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* width READ width CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* height READ height CONSTANT FINAL)
    Q_PROPERTY(IntObjectProperty* rotationAngle READ rotationAngle CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* transparency READ transparency CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* isEditableByAll READ isEditableByAll CONSTANT FINAL)
    Q_PROPERTY(BoolObjectProperty* editBeforeStartPrinting READ editBeforeStartPrinting CONSTANT FINAL)

public:
    // The numbers are the library's; values cross between the two as plain integers.
    enum class ObjectType { None = -1, Text = 0, Barcode = 1, Shape = 2, Image = 3, Special = 4 };
    Q_ENUM(ObjectType)
    enum class VariableType { None = 0, Counter = 1, DateTime = 2, CommunicationPort = 3, TextFile = 4, ShiftCode = 5, Calendar = 6 };
    Q_ENUM(VariableType)
    enum class AutosizeOption { WithoutScaling = 0, FitFrameToContent = 1, FitContentToFrame = 2 };
    Q_ENUM(AutosizeOption)

    // The library object is not owned and must outlive the wrapper.
    explicit ObjectInterfaceWrapper(ObjectInterface* object);
    ~ObjectInterfaceWrapper() override = default;

    int uid() const { return m_object->uid(); }
    ObjectType type() const { return ObjectType(m_object->type()); }
    IntObjectProperty* autosizeOption() { return &m_autosizeOption; }
    StringObjectProperty* name() { return &m_name; }
    IntObjectProperty* x() { return &m_x; }
    IntObjectProperty* y() { return &m_y; }
    IntObjectProperty* layer() { return &m_layer; }
    IntObjectProperty* width() { return &m_width; }
    IntObjectProperty* height() { return &m_height; }
    IntObjectProperty* rotationAngle() { return &m_rotationAngle; }
    BoolObjectProperty* transparency() { return &m_transparency; }
    BoolObjectProperty* isEditableByAll() { return &m_isEditableByAll; }
    BoolObjectProperty* editBeforeStartPrinting() { return &m_editBeforeStartPrinting; }

    // Shows what the library holds now; a re-read announces the values that changed, never an edit.
    virtual void reloadProperties();
    // The library's list of unacceptable properties; typed wrappers also mark their file properties.
    virtual QList<ObjectInterface::ObjectParameters> applyValidation();

    // The library's picture, then a reload, so what rendering changed reaches QML with it.
    QImage preview();
    // After undo or redo restored the object in place: follows it to what the library made anew in it.
    // False when this wrapper cannot show the object any more; it must then make way for a new one.
    bool followRestoredObject();
    // Re-reads everything and the validation, announcing to the pages only the values that changed,
    // as no edit: then it shows what a new wrapper shows.
    void reread();
    // A move of several objects at once: not the user's edit of one value, so no snapshot of its own.
    void moveBy(int dx, int dy);

    ObjectInterface* object() const { return m_object; }

signals:
    // A rename, after its propertyChanged; a re-read of the name is none.
    void nameChanged();
    // An edit changed the object: it is drawn and kept. Re-reads announce what they show only
    // through the property objects' own notices, never as an edit.
    void propertyChanged();
    void propertyAboutToBeModified();

protected:
    // Makes the property's notices the wrapper's own.
    void forwardNotices(ObjectProperty& property);
    // Whether the wrapper's variable wrapper, if any, shows the object's engine now, following it where it can.
    virtual bool followVariableEngine() { return true; }

private:
    void bindProperties();
    // In the order in which they are reloaded.
    std::array<ObjectProperty*, 11> properties();

    StringObjectProperty m_name;
    IntObjectProperty m_x;
    IntObjectProperty m_y;
    IntObjectProperty m_layer;
    IntObjectProperty m_width;
    IntObjectProperty m_height;
    IntObjectProperty m_rotationAngle;
    IntObjectProperty m_autosizeOption;
    BoolObjectProperty m_transparency;
    BoolObjectProperty m_isEditableByAll;
    BoolObjectProperty m_editBeforeStartPrinting;
    ObjectInterface* m_object;
};
