/*
 * Counts an import's progress and tells the listener when start is called and then whenever the
 * count moves.
 */
#include "importprogress.h"

#include <utility>

ImportProgress::ImportProgress(Listener listener)
    : m_listener(std::move(listener))
{
}

void ImportProgress::start(qint64 total)
{
    m_total = qMax<qint64>(total, 0);
    m_done = 0;
    tell();
}

void ImportProgress::advance(qint64 amount)
{
    // With 90 of 100 done, advancing by 20 gives 100; a negative amount adds nothing.
    const qint64 done = qBound<qint64>(m_done, m_done + qMax<qint64>(amount, 0), m_total);
    if (done == m_done)
        return;
    m_done = done;
    tell();
}

void ImportProgress::finish()
{
    if (m_done == m_total)
        return;
    m_done = m_total;
    tell();
}

void ImportProgress::tell() const
{
    if (m_listener)
        m_listener(m_done, m_total);
}
