/*
 * Adds an image file property to the common ones and sends its reads, writes and edit notices
 * along the same paths.
 */
#include "imageobjectinterfacewrapper.h"

#include "interfaces/imageobjectinterface.h"

ImageObjectInterfaceWrapper::ImageObjectInterfaceWrapper(ObjectInterface* object)
    : ObjectInterfaceWrapper(object)
    , m_image(dynamic_cast<ImageObjectInterface*>(object))
{
    ImageObjectInterface* image = m_image;
    m_imageFile.setGetter([image] { return image->imageFile(); });
    m_imageFile.setSetter([image](const QString& value) { image->setImageFile(value); });
    // The base constructor joins only its own properties, so without this an edit of the file
    // would never reach propertyChanged.
    forwardNotices(m_imageFile);
}

void ImageObjectInterfaceWrapper::reloadProperties()
{
    ObjectInterfaceWrapper::reloadProperties();
    m_imageFile.reload();
}

QList<ObjectInterface::ObjectParameters> ImageObjectInterfaceWrapper::applyValidation()
{
    QList<ObjectInterface::ObjectParameters> invalid = ObjectInterfaceWrapper::applyValidation();
    m_imageFile.setIsValid(!invalid.contains(ObjectInterface::ObjectParameters::ImageFile));
    return invalid;
}
