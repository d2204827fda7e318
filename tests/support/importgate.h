#pragma once
// Holds a running import at its first step between two writes until released, so that a test can act
// (cancel, look at the window) while the import is surely still running.

#include "corefilehelpers.h"

#include <QObject>
#include <QSemaphore>

#include <atomic>

class ImportGate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ImportGate() override { release(); }

    // The next import stops at its first step.
    Q_INVOKABLE void hold()
    {
        State& gate = state();
        gate.open.tryAcquire(gate.open.available());
        gate.reached = false;
        setCrashPointHandler(&ImportGate::stop);
    }
    // Whether the import stands at the gate.
    Q_INVOKABLE bool reached() const { return state().reached; }
    Q_INVOKABLE void release()
    {
        setCrashPointHandler(nullptr);
        state().open.release();
    }

private:
    struct State
    {
        QSemaphore open;
        std::atomic<bool> reached = false;
    };
    static State& state()
    {
        static State gate;
        return gate;
    }
    static void stop()
    {
        State& gate = state();
        if (gate.reached.exchange(true))
            return;
        // Bounded, so that an import that runs where the test waits (on its own thread) cannot hang it.
        gate.open.tryAcquire(1, 60000);
    }
};
