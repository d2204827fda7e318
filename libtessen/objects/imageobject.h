#pragma once
// An image object: a picture from the images folder, or inline PNG data, at a position.

#include "interfaces/imageobjectinterface.h"
#include "interfaces/tessenexport.h"
#include "object.h"

#include <QImage>
#include <QPoint>
#include <QString>

class TESSEN_EXPORT ImageObject : public Object, public ImageObjectInterface
{
public:
    explicit ImageObject(ObjectToProjectInterface* project);
    ~ImageObject() override;

    // Content naming an image file loads that file; any other content is taken as Base64 PNG data.
    bool setProperties(QJsonObject json) override;
    // The file name when one is set, else the Base64 content.
    QJsonObject writeJson() override;
    // The editor reads the picture's file at every drawing.
    bool drawsOutsideState() const override;
    // The file of the name found elsewhere, gone, replaced or rewritten.
    void followOutsideState() override;
    QString followedFiles() override;
    QByteArray followedStamp() override;
    void render(QImage& target) override;

    QString imageFile() override;
    // Finds the file below the images folder and loads it, unless it is missing or too big.
    void setImageFile(QString fileName) override;
    // Only stores the text; the next setProperties carrying it decodes it.
    void setContent(QString base64Png) override;

    // Prepares the picture: black pixels print, the frame follows the autosize option. A null
    // source keeps the picture.
    void loadImage(QImage& source);

    // False for an empty path and for a picture beyond the image limits; an unreadable file passes.
    static bool imageFileValidation(const QString& path);

protected:
    QList<ObjectParameters> invalidProperties() override;
    // A picture file not found (NoImage) or beyond the image limits (TooBigImage).
    ObjectStatus standingFault() override;

private:
    // Finds the file below the images folder and loads it; the status is left to settle.
    void useImageFile(QString fileName);
    // Back to no picture at all, as a new object has.
    void clearPicture();
    // The file looked up and read anew, with what a load of it gives when it changed.
    void readFileAgain();

    QString m_imageFile;
    QString m_resolvedPath;
    // The resolved file's stamp when it was last judged.
    QByteArray m_fileStamp;
    // The prepared picture, or only its part inside the print area when the whole would be too big.
    QImage m_image;
    // Where m_image starts inside the frame.
    QPoint m_imageOffset;
    QString m_content;
    // The picture the inline data holds, prepared anew for the frame by every editor drawing.
    QImage m_inlinePicture;
    bool m_outside = false;
};
