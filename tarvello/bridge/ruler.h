// A measuring strip for one edge of a zoomed picture: labelled major ticks and minor ticks.
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class Ruler : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged FINAL)
    Q_PROPERTY(int startPoint READ startPoint WRITE setStartPoint NOTIFY startPointChanged FINAL)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged FINAL)

public:
    explicit Ruler(QQuickItem* parent = nullptr);

    double zoom() const { return m_zoom; }
    int startPoint() const { return m_startPoint; }
    Qt::Orientation orientation() const { return m_orientation; }
    void setZoom(double zoom);
    void setStartPoint(int startPoint);
    void setOrientation(Qt::Orientation orientation);

    void paint(QPainter* painter) override;

signals:
    void zoomChanged();
    void startPointChanged();
    void orientationChanged();

private:
    double m_zoom = 0.0;
    int m_startPoint = 0;
    // Neither value of the enumeration until set; anything but Horizontal draws vertically.
    Qt::Orientation m_orientation = static_cast<Qt::Orientation>(0);
};
