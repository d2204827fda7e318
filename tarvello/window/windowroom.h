// The largest size a window can take on its screen with its frame on screen too, kept current as the
// window is shown, changes screen and learns the frame the window manager draws.
#pragma once

#include <QObject>
#include <QSize>

class QWindow;

class WindowRoom : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSize room READ room NOTIFY roomChanged)

public:
    // The window's own, made with its first use and ending with the window.
    static WindowRoom* of(QWindow* window);

    QSize room() const;

    // Works the room out again from the window's screen and frame as they are now.
    void refresh();

signals:
    void roomChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowRoom(QWindow* window);

    QWindow* m_window;
    QSize m_room;
};
