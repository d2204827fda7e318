// How far a running package import has come, and the request to stop it.
#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>

class ImportProgress
{
public:
    // Told every new count, on the importing thread.
    using Listener = std::function<void(qint64 done, qint64 total)>;

    explicit ImportProgress(Listener listener = {});
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;

    // Any thread: the import stops at its next check, unless it has begun to move its files in.
    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }
    const std::atomic<bool>* cancelFlag() const { return &m_cancelled; }

    // The importing thread's side: starts at nothing done, never passes the total, and ends at it.
    void start(qint64 total);
    void advance(qint64 amount);
    void finish();

private:
    void tell() const;

    Listener m_listener;
    std::atomic<bool> m_cancelled{false};
    qint64 m_done = 0;
    qint64 m_total = 0;
};
