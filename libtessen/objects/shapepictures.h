#pragma once
// The pictures of one project's shapes by what they are drawn from: shapes drawn alike share one
// picture instead of each keeping a copy, so a project of many like shapes holds few pictures.

#include "interfaces/shapeobjectinterface.h"
#include "interfaces/tessenexport.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>

// Everything a shape's picture depends on: the same inputs draw the same pixels.
struct ShapePictureInputs
{
    ShapeObjectInterface::ShapeType type = ShapeObjectInterface::ShapeType::None;
    int lineWidth = 0;
    bool filled = false;
    bool transparent = false;
    int rotation = 0;
    QSize size;
    // The part of the frame inside the print area, in the frame's coordinates.
    QRect part;
    bool operator==(const ShapePictureInputs&) const = default;
};

size_t qHash(const ShapePictureInputs& inputs, size_t seed = 0);

class TESSEN_EXPORT ShapePictures
{
public:
    // The picture a shape drew from the inputs, null when none is kept.
    QImage find(const ShapePictureInputs& inputs) const;
    // Kept for the next shape drawn alike. Pictures that no shape holds any more go once the
    // pictures kept have doubled since they were last looked through.
    void keep(const ShapePictureInputs& inputs, const QImage& picture);
    // Lets go of the picture kept for the inputs when it is the shape's picture and no other
    // holds it, so that the shape may draw its next picture into the same memory.
    void release(const ShapePictureInputs& inputs, const QImage& picture);
    void clear();

private:
    void dropUnheld();

    QHash<ShapePictureInputs, QImage> m_pictures;
    qsizetype m_lookThroughAt = 64;
};
