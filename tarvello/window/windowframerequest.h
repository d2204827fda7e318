// One show's question to the X window manager for the frame it will draw around a window: asked as
// the window is shown, answered later as an event, while the program goes on with a guessed frame.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QTimer>

#include <optional>

class QWindow;

class WindowFrameRequest : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The window's own, made with its first use and ending with the window.
    static WindowFrameRequest* of(QWindow* window);
    ~WindowFrameRequest() override;

    // Asks for the frame of the show now starting, where a window manager runs that answers; whether
    // it was asked.
    bool ask();

    // Whether this show's question is still open.
    bool awaitsAnswer() const;

    // The frame the window manager last named in answer to any window's question: the likeliest
    // frame of a dialog it has not framed yet.
    static std::optional<QMargins> lastAnswer();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // The window manager named the frame; WindowManagerFrame::named reads it.
    void answered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static inline std::optional<QMargins> s_lastAnswer;

    explicit WindowFrameRequest(QWindow* window);

    // Listens to the X server's events only while a question is open.
    void arm();
    void disarm();

    QWindow* m_window;
    QTimer m_timeout;
    uint32_t m_id = 0;
    uint32_t m_extentsAtom = 0;
    bool m_armed = false;
    // Until the window manager takes the window on, the places it names are pretended ones.
    bool m_managed = false;
};
