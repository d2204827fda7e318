// An image of the open project as QML edits it: the common properties plus the image file.
#pragma once

#include "fileobjectproperty.h"
#include "objectinterfacewrapper.h"

class ImageObjectInterface;

class ImageObjectInterfaceWrapper : public ObjectInterfaceWrapper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(FileObjectProperty* imageFile READ imageFile CONSTANT FINAL)

public:
    explicit ImageObjectInterfaceWrapper(ObjectInterface* object);
    ~ImageObjectInterfaceWrapper() override = default;

    FileObjectProperty* imageFile() { return &m_imageFile; }

    void reloadProperties() override;
    QList<ObjectInterface::ObjectParameters> applyValidation() override;

private:
    FileObjectProperty m_imageFile;
    ImageObjectInterface* m_image;
};
