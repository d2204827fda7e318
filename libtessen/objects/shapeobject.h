#pragma once
// A rectangle, ellipse or line in black ink, filled or not, optionally inverting what lies beneath it.

#include "interfaces/shapeobjectinterface.h"
#include "interfaces/tessenexport.h"
#include "object.h"
#include "shapepictures.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;
class ShapeBoard;

class TESSEN_EXPORT ShapeObject : public Object, public ShapeObjectInterface
{
public:
    // The shape type with its JSON texts.
    class TESSEN_EXPORT ObjectType
    {
    public:
        ObjectType(ShapeType type);
        // Any text but the four shape names gives Line.
        explicit ObjectType(const QString& text);

        ShapeType type() const { return m_type; }
        // "" for None and for values outside the four shapes.
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        ShapeType m_type;
    };

    explicit ShapeObject(ObjectToProjectInterface* project);
    ~ShapeObject() override;

    bool setProperties(QJsonObject json) override;
    QJsonObject writeJson() override;
    // Switching transparency off also switches the inversion off.
    void setTransparency(bool transparent) override;
    void render(QImage& target) override;

    ShapeType shapeType() override;
    void setShapeType(ShapeType type) override;
    int lineWidth() override;
    void setLineWidth(int width) override;
    std::unique_ptr<QIntValidator> lineWidthValidator() override;
    bool isFilled() override;
    void setFilled(bool filled) override;
    bool isInverted() override;
    void setInverted(bool inverted) override;

    void setInversion(bool inverted);
    // What render does before drawing: brings the editor's picture up to date and marks a frame
    // reaching past the print area.
    void preparePicture();
    // The prepared picture (null when no part of the frame lies in the print area), and in the
    // editor where its top-left pixel lies in the print area.
    const QImage& preparedPicture() const { return m_shapeImage; }
    QPoint preparedPictureCorner();
    // Draws the shape for the current geometry; a line thicker than its frame grows the frame.
    void createShapeImage();
    // Gives the frame the turn and the line width ask for, as drawing does; drawing nothing.
    void settleFrame();

protected:
    QList<ObjectParameters> invalidProperties() override;

private:
    // The given part of the frame, in frame coordinates, into result (whose memory serves again
    // when its size fits); null when the part is empty.
    void paintPicture(QRect part, QImage& result);
    // Composites a picture whose corner lies at offset inside the frame, inverting when asked.
    void drawPicture(QImage& target, const QImage& picture, QPoint offset);
    // Draws rectangles, and lines as thick as their frame, as blocks of ink straight into the
    // picture's part, the pixels a painter gives them; false, drawing nothing, for ellipses and
    // slanted lines.
    bool fillBlocks(QImage& board, QRect part);
    // The other shapes, with a painter clipped to the part, the board's own where it serves.
    void paintWithPainter(ShapeBoard& kept, QImage& board, QRect part);
    void paintShape(QPainter& painter, int w, int h);

    ShapePictureInputs pictureInputs(const QRect& part);

    ObjectType m_shapeType{ShapeType::Line};
    int m_lineWidth = 1;
    bool m_filled = false;
    bool m_inverted = false;
    int m_drawnRotation = 0;
    // Only the part of the frame inside the print area, so huge frames cost no memory.
    QImage m_shapeImage;
    // Where that part starts inside the frame, and the frame it was cut from: a thick line
    // grows the frame after drawing.
    QPoint m_shapeImageOffset;
    QSize m_shapeImageFrame;
    std::optional<ShapePictureInputs> m_shapeImageInputs;
    bool m_outside = false;
};
