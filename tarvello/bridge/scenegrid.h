// Thin lines one picture pixel apart over a picture shown at a high zoom factor.
#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class SceneGrid : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged FINAL)

public:
    explicit SceneGrid(QQuickItem* parent = nullptr);

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

    void paint(QPainter* painter) override;

signals:
    void zoomChanged();

private:
    double m_zoom = 0.0;
};
