// Keeps the wrappers an owner has let go of while QML may still hold them, until the event loop deletes them.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class RetiredWrappers
{
public:
    RetiredWrappers() = default;
    RetiredWrappers(const RetiredWrappers&) = delete;
    RetiredWrappers& operator=(const RetiredWrappers&) = delete;
    // What the event loop has not deleted yet goes with the keeper.
    ~RetiredWrappers();

    // Cuts the wrapper off from its owner and, through its property objects, from the library, whose
    // objects may go first; it is deleted once the event loop is back, when no call still on the stack
    // and no QML handler still running can reach it. QML's references to it then turn null.
    template <typename Wrapper>
    void retire(std::unique_ptr<Wrapper> wrapper, const QObject* owner)
    {
        if (wrapper)
            retireObject(wrapper.release(), owner);
    }

private:
    void retireObject(QObject* wrapper, const QObject* owner);

    QList<QPointer<QObject>> m_waiting;
};
